!-------------------------------------------------------------------------------------
! The run-time library's access to the controls of the running windows, for the
! management routines. Controls are named by kind, window number and control number.
!-------------------------------------------------------------------------------------
module gux_control_access
    use iso_c_binding
    implicit none
    private
    public :: GUX_BUTTON, GUX_STATIC, GUX_EDITBOX, GUX_LISTBOX
    public :: put_text, get_text, send_to_control, set_directory_path, text_length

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

    ! SendMessage to the control: its answer, or -1 when there is no such control.
    integer function send_to_control(kind, window, number, message, wparam, lparam)
        integer, intent(in) :: kind, window, number, message, wparam, lparam
        integer(c_int32_t) :: sent
        send_to_control = gux_rt_send_message(kind, window, number, message, wparam, lparam, sent)
        if (sent == 0) send_to_control = -1
    end function

    logical function set_directory_path(window, number, path)
        integer, intent(in) :: window, number
        character(len=*), intent(in) :: path
        set_directory_path = gux_rt_set_directory_path(window, number, path, len_trim(path)) == 0
    end function

end module gux_control_access
