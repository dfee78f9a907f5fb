!-------------------------------------------------------------------------------------
! The run-time library's access to the controls of the running windows, for the
! management routines. Controls are named by kind, window number and control number.
!-------------------------------------------------------------------------------------
module gux_control_access
    use iso_c_binding
    implicit none
    private
    public :: GUX_BUTTON, GUX_STATIC, GUX_EDITBOX, GUX_LISTBOX
    public :: put_text, get_text, send_to_control, send_address_to_control, send_text_to_control
    public :: get_list_box_string, set_directory_path, text_length

    integer, parameter :: GUX_BUTTON = 1, GUX_STATIC = 2, GUX_EDITBOX = 3, GUX_LISTBOX = 4
    ! Longest text a control gives to a read; longer texts are cut.
    integer, parameter :: text_length = 1024

    interface
        integer(c_int32_t) function gux_rt_set_text(kind, window, number, text, length) &
                bind(C, name='gux_rt_set_text')
            import :: c_int32_t, c_char
            integer(c_int32_t), value :: kind, window, number, length
            character(kind=c_char), dimension(*) :: text
        end function
        integer(c_int32_t) function gux_rt_get_text(kind, window, number, text, capacity) &
                bind(C, name='gux_rt_get_text')
            import :: c_int32_t, c_char
            integer(c_int32_t), value :: kind, window, number, capacity
            character(kind=c_char), dimension(*) :: text
        end function
        integer(c_int32_t) function gux_rt_send_message(kind, window, number, message, wparam, lparam, sent) &
                bind(C, name='gux_rt_send_message')
            import :: c_int32_t
            integer(c_int32_t), value :: kind, window, number, message, wparam, lparam
            integer(c_int32_t) :: sent
        end function
        integer(c_int32_t) function gux_rt_send_address_message(kind, window, number, message, wparam, lparam, &
                sent) bind(C, name='gux_rt_send_address_message')
            import :: c_int32_t, c_intptr_t
            integer(c_int32_t), value :: kind, window, number, message, wparam
            integer(c_intptr_t), value :: lparam
            integer(c_int32_t) :: sent
        end function
        integer(c_int32_t) function gux_rt_send_text_message(kind, window, number, message, wparam, text, length, &
                sent) bind(C, name='gux_rt_send_text_message')
            import :: c_int32_t, c_char
            integer(c_int32_t), value :: kind, window, number, message, wparam, length
            character(kind=c_char), dimension(*) :: text
            integer(c_int32_t) :: sent
        end function
        integer(c_int32_t) function gux_rt_get_list_box_string(window, number, index, text, capacity) &
                bind(C, name='gux_rt_get_list_box_string')
            import :: c_int32_t, c_char
            integer(c_int32_t), value :: window, number, index, capacity
            character(kind=c_char), dimension(*) :: text
        end function
        integer(c_int32_t) function gux_rt_set_directory_path(window, number, path, length) &
                bind(C, name='gux_rt_set_directory_path')
            import :: c_int32_t, c_char
            integer(c_int32_t), value :: window, number, length
            character(kind=c_char), dimension(*) :: path
        end function
    end interface

contains

    ! The control's text becomes `text` without its trailing blanks; false when there is no such control.
    logical function put_text(kind, window, number, text)
        integer, intent(in) :: kind, window, number
        character(len=*), intent(in) :: text
        put_text = gux_rt_set_text(kind, window, number, text, len_trim(text)) == 0
    end function

    ! The control's text, blank-filled; false when there is no such control.
    logical function get_text(kind, window, number, text)
        integer, intent(in) :: kind, window, number
        character(len=text_length), intent(out) :: text
        get_text = gux_rt_get_text(kind, window, number, text, text_length) >= 0
    end function

    ! SendMessage to the control: its answer, or -1 when nothing was sent (no such control, or in a 64-bit
    ! program a message whose lparam is an address, which an integer*4 cannot hold).
    integer function send_to_control(kind, window, number, message, wparam, lparam)
        integer, intent(in) :: kind, window, number, message, wparam, lparam
        integer(c_int32_t) :: sent
        send_to_control = gux_rt_send_message(kind, window, number, message, wparam, lparam, sent)
        if (sent == 0) send_to_control = -1
    end function

    ! The same with an address-sized lparam, as LOC gives it in 32-bit and 64-bit programs alike.
    integer function send_address_to_control(kind, window, number, message, wparam, address)
        integer, intent(in) :: kind, window, number, message, wparam
        integer(c_intptr_t), intent(in) :: address
        integer(c_int32_t) :: sent
        send_address_to_control = gux_rt_send_address_message(kind, window, number, message, wparam, address, sent)
        if (sent == 0) send_address_to_control = -1
    end function

    ! The same with the address of `text` without its trailing blanks, ended by a NUL, as lparam.
    integer function send_text_to_control(kind, window, number, message, wparam, text)
        integer, intent(in) :: kind, window, number, message, wparam
        character(len=*), intent(in) :: text
        integer(c_int32_t) :: sent
        send_text_to_control = gux_rt_send_text_message(kind, window, number, message, wparam, text, &
                                                        len_trim(text), sent)
        if (sent == 0) send_text_to_control = -1
    end function

    ! The text of a listbox's item `index` (from 0), blank-filled and cut to the length of `text`: its length,
    ! or -1 when there is no such listbox or item.
    integer function get_list_box_string(window, number, index, text)
        integer, intent(in) :: window, number, index
        character(len=*), intent(out) :: text
        get_list_box_string = gux_rt_get_list_box_string(window, number, index, text, len(text))
    end function

    logical function set_directory_path(window, number, path)
        integer, intent(in) :: window, number
        character(len=*), intent(in) :: path
        set_directory_path = gux_rt_set_directory_path(window, number, path, len_trim(path)) == 0
    end function

end module gux_control_access
