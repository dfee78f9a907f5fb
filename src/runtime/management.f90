!-------------------------------------------------------------------------------------
! The management routines that the generated handler sources name, for static
! controls, edit boxes, listboxes and buttons: captions set and cleared, numbers
! written (with a Fortran format, or list-directed) and read, messages sent, the
! directory of a directory listbox, plots and progress bars in statics, plots saved
! as files, and the messages handled during long work. A window or control number
! that names nothing changes nothing; a routine that returns a value reports it
! (ierror non-zero, iret -1).
! A message whose lparam is an address goes with the text itself (SendTextMessageTo...)
! or with an address-sized integer (SendAddressMessageTo..., lparam from LOC): the
! integer*4 lparam of SendMessageTo... cannot hold an address in a 64-bit program,
! which therefore refuses such a message there (iret -1, nothing sent).
!-------------------------------------------------------------------------------------
module gux_control_values
    use gux_control_access
    implicit none
    private
    public :: write_real, write_double, write_integer, read_real, read_double, read_integer

contains

    ! The text of a number: with the format when one is given, else list-directed without its leading blanks.
    subroutine write_real(kind, window, number, value, format)
        integer, intent(in) :: kind, window, number
        real*4, intent(in) :: value
        character(len=*), intent(in), optional :: format
        character(len=text_length) :: text
        integer :: status
        if (present(format)) then
            write(text, format, iostat=status) value
        else
            write(text, *, iostat=status) value
            text = adjustl(text)
        end if
        if (status /= 0) text = repeat('*', 8)
        if (put_text(kind, window, number, text)) continue
    end subroutine

    subroutine write_double(kind, window, number, value, format)
        integer, intent(in) :: kind, window, number
        real*8, intent(in) :: value
        character(len=*), intent(in), optional :: format
        character(len=text_length) :: text
        integer :: status
        if (present(format)) then
            write(text, format, iostat=status) value
        else
            write(text, *, iostat=status) value
            text = adjustl(text)
        end if
        if (status /= 0) text = repeat('*', 8)
        if (put_text(kind, window, number, text)) continue
    end subroutine

    subroutine write_integer(kind, window, number, value, format)
        integer, intent(in) :: kind, window, number
        integer*4, intent(in) :: value
        character(len=*), intent(in), optional :: format
        character(len=text_length) :: text
        integer :: status
        if (present(format)) then
            write(text, format, iostat=status) value
        else
            write(text, *, iostat=status) value
            text = adjustl(text)
        end if
        if (status /= 0) text = repeat('*', 8)
        if (put_text(kind, window, number, text)) continue
    end subroutine

    ! The number in the control's text; ierror 0 when it was read, else non-zero (value unchanged).
    subroutine read_real(kind, window, number, value, ierror)
        integer, intent(in) :: kind, window, number
        real*4, intent(inout) :: value
        integer, intent(out) :: ierror
        character(len=text_length) :: text
        real*4 :: found
        ierror = 1
        if (.not. get_text(kind, window, number, text)) return
        if (len_trim(text) == 0) return
        read(text, *, iostat=ierror) found
        if (ierror == 0) value = found
    end subroutine

    subroutine read_double(kind, window, number, value, ierror)
        integer, intent(in) :: kind, window, number
        real*8, intent(inout) :: value
        integer, intent(out) :: ierror
        character(len=text_length) :: text
        real*8 :: found
        ierror = 1
        if (.not. get_text(kind, window, number, text)) return
        if (len_trim(text) == 0) return
        read(text, *, iostat=ierror) found
        if (ierror == 0) value = found
    end subroutine

    subroutine read_integer(kind, window, number, value, ierror)
        integer, intent(in) :: kind, window, number
        integer*4, intent(inout) :: value
        integer, intent(out) :: ierror
        character(len=text_length) :: text
        integer*4 :: found
        ierror = 1
        if (.not. get_text(kind, window, number, text)) return
        if (len_trim(text) == 0) return
        read(text, *, iostat=ierror) found
        if (ierror == 0) value = found
    end subroutine

end module gux_control_values

!---- Static controls ----------------------------------------------------------------

subroutine SetGUXStaticCaption(WndNumber, StaticNumber, text_string)
    use gux_control_access
    integer*4 WndNumber, StaticNumber
    character*(*) text_string
    if (put_text(GUX_STATIC, WndNumber, StaticNumber, text_string)) continue
end subroutine

subroutine ClearGUXStaticCaption(WndNumber, StaticNumber)
    use gux_control_access
    integer*4 WndNumber, StaticNumber
    if (put_text(GUX_STATIC, WndNumber, StaticNumber, '')) continue
end subroutine

subroutine WriteRealToGUXStaticAsFormatted(WndNumber, StaticNumber, value, fmt_string)
    use gux_control_access
    use gux_control_values
    integer*4 WndNumber, StaticNumber
    real*4 value
    character*(*) fmt_string
    call write_real(GUX_STATIC, WndNumber, StaticNumber, value, fmt_string)
end subroutine

subroutine WriteRealToGUXStaticUnFormatted(WndNumber, StaticNumber, value)
    use gux_control_access
    use gux_control_values
    integer*4 WndNumber, StaticNumber
    real*4 value
    call write_real(GUX_STATIC, WndNumber, StaticNumber, value)
end subroutine

subroutine WriteDRealToGUXStaticAsFormatted(WndNumber, StaticNumber, value, fmt_string)
    use gux_control_access
    use gux_control_values
    integer*4 WndNumber, StaticNumber
    real*8 value
    character*(*) fmt_string
    call write_double(GUX_STATIC, WndNumber, StaticNumber, value, fmt_string)
end subroutine

subroutine WriteDRealToGUXStaticUnFormatted(WndNumber, StaticNumber, value)
    use gux_control_access
    use gux_control_values
    integer*4 WndNumber, StaticNumber
    real*8 value
    call write_double(GUX_STATIC, WndNumber, StaticNumber, value)
end subroutine

subroutine WriteIntegerToGUXStaticAsFormatted(WndNumber, StaticNumber, value, fmt_string)
    use gux_control_access
    use gux_control_values
    integer*4 WndNumber, StaticNumber, value
    character*(*) fmt_string
    call write_integer(GUX_STATIC, WndNumber, StaticNumber, value, fmt_string)
end subroutine

subroutine WriteIntegerToGUXStaticUnFormatted(WndNumber, StaticNumber, value)
    use gux_control_access
    use gux_control_values
    integer*4 WndNumber, StaticNumber, value
    call write_integer(GUX_STATIC, WndNumber, StaticNumber, value)
end subroutine

!---- Edit boxes ---------------------------------------------------------------------

subroutine SetGUXEditBoxCaption(WndNumber, EditBoxNumber, text_string)
    use gux_control_access
    integer*4 WndNumber, EditBoxNumber
    character*(*) text_string
    if (put_text(GUX_EDITBOX, WndNumber, EditBoxNumber, text_string)) continue
end subroutine

subroutine ClearGUXEditBoxCaption(WndNumber, EditBoxNumber)
    use gux_control_access
    integer*4 WndNumber, EditBoxNumber
    if (put_text(GUX_EDITBOX, WndNumber, EditBoxNumber, '')) continue
end subroutine

subroutine WriteRealToGUXEditBoxAsFormatted(WndNumber, EditBoxNumber, value, fmt_string)
    use gux_control_access
    use gux_control_values
    integer*4 WndNumber, EditBoxNumber
    real*4 value
    character*(*) fmt_string
    call write_real(GUX_EDITBOX, WndNumber, EditBoxNumber, value, fmt_string)
end subroutine

subroutine WriteRealToGUXEditBoxUnFormatted(WndNumber, EditBoxNumber, value)
    use gux_control_access
    use gux_control_values
    integer*4 WndNumber, EditBoxNumber
    real*4 value
    call write_real(GUX_EDITBOX, WndNumber, EditBoxNumber, value)
end subroutine

subroutine WriteDRealToGUXEditBoxAsFormatted(WndNumber, EditBoxNumber, value, fmt_string)
    use gux_control_access
    use gux_control_values
    integer*4 WndNumber, EditBoxNumber
    real*8 value
    character*(*) fmt_string
    call write_double(GUX_EDITBOX, WndNumber, EditBoxNumber, value, fmt_string)
end subroutine

subroutine WriteDRealToGUXEditBoxUnFormatted(WndNumber, EditBoxNumber, value)
    use gux_control_access
    use gux_control_values
    integer*4 WndNumber, EditBoxNumber
    real*8 value
    call write_double(GUX_EDITBOX, WndNumber, EditBoxNumber, value)
end subroutine

subroutine WriteIntegerToGUXEditBoxAsFormatted(WndNumber, EditBoxNumber, value, fmt_string)
    use gux_control_access
    use gux_control_values
    integer*4 WndNumber, EditBoxNumber, value
    character*(*) fmt_string
    call write_integer(GUX_EDITBOX, WndNumber, EditBoxNumber, value, fmt_string)
end subroutine

subroutine WriteIntegerToGUXEditBoxUnFormatted(WndNumber, EditBoxNumber, value)
    use gux_control_access
    use gux_control_values
    integer*4 WndNumber, EditBoxNumber, value
    call write_integer(GUX_EDITBOX, WndNumber, EditBoxNumber, value)
end subroutine

subroutine ReadRealFromGUXEditBox(WndNumber, EditBoxNumber, value, ierror)
    use gux_control_access
    use gux_control_values
    integer*4 WndNumber, EditBoxNumber, ierror
    real*4 value
    call read_real(GUX_EDITBOX, WndNumber, EditBoxNumber, value, ierror)
end subroutine

subroutine ReadDRealFromGUXEditBox(WndNumber, EditBoxNumber, value, ierror)
    use gux_control_access
    use gux_control_values
    integer*4 WndNumber, EditBoxNumber, ierror
    real*8 value
    call read_double(GUX_EDITBOX, WndNumber, EditBoxNumber, value, ierror)
end subroutine

subroutine ReadIntegerFromGUXEditBox(WndNumber, EditBoxNumber, value, ierror)
    use gux_control_access
    use gux_control_values
    integer*4 WndNumber, EditBoxNumber, value, ierror
    call read_integer(GUX_EDITBOX, WndNumber, EditBoxNumber, value, ierror)
end subroutine

!---- Listboxes ----------------------------------------------------------------------

subroutine SetGUXDirectoryListBoxPath(WndNumber, ListBoxNumber, text_string)
    use gux_control_access
    integer*4 WndNumber, ListBoxNumber
    character*(*) text_string
    if (set_directory_path(WndNumber, ListBoxNumber, text_string)) continue
end subroutine

subroutine GetGUXListBoxString(WndNumber, ListBoxNumber, index, text_string, iret)
    use gux_control_access
    integer*4 WndNumber, ListBoxNumber, index, iret
    character*(*) text_string
    iret = get_list_box_string(WndNumber, ListBoxNumber, index, text_string)
end subroutine

!---- Messages to any control --------------------------------------------------------

subroutine SendMessageToGUXButton(WndNumber, ButtonNumber, message, wparam, lparam, iret)
    use gux_control_access
    integer*4 WndNumber, ButtonNumber, message, wparam, lparam, iret
    iret = send_to_control(GUX_BUTTON, WndNumber, ButtonNumber, message, wparam, lparam)
end subroutine

subroutine SendMessageToGUXStatic(WndNumber, StaticNumber, message, wparam, lparam, iret)
    use gux_control_access
    integer*4 WndNumber, StaticNumber, message, wparam, lparam, iret
    iret = send_to_control(GUX_STATIC, WndNumber, StaticNumber, message, wparam, lparam)
end subroutine

subroutine SendMessageToGUXEditBox(WndNumber, EditBoxNumber, message, wparam, lparam, iret)
    use gux_control_access
    integer*4 WndNumber, EditBoxNumber, message, wparam, lparam, iret
    iret = send_to_control(GUX_EDITBOX, WndNumber, EditBoxNumber, message, wparam, lparam)
end subroutine

subroutine SendMessageToGUXListBox(WndNumber, ListBoxNumber, message, wparam, lparam, iret)
    use gux_control_access
    integer*4 WndNumber, ListBoxNumber, message, wparam, lparam, iret
    iret = send_to_control(GUX_LISTBOX, WndNumber, ListBoxNumber, message, wparam, lparam)
end subroutine

subroutine SendTextMessageToGUXButton(WndNumber, ButtonNumber, message, wparam, text_string, iret)
    use gux_control_access
    integer*4 WndNumber, ButtonNumber, message, wparam, iret
    character*(*) text_string
    iret = send_text_to_control(GUX_BUTTON, WndNumber, ButtonNumber, message, wparam, text_string)
end subroutine

subroutine SendAddressMessageToGUXButton(WndNumber, ButtonNumber, message, wparam, address, iret)
    use iso_c_binding, only: c_intptr_t
    use gux_control_access
    integer*4 WndNumber, ButtonNumber, message, wparam, iret
    integer(c_intptr_t) address
    iret = send_address_to_control(GUX_BUTTON, WndNumber, ButtonNumber, message, wparam, address)
end subroutine

subroutine SendTextMessageToGUXStatic(WndNumber, StaticNumber, message, wparam, text_string, iret)
    use gux_control_access
    integer*4 WndNumber, StaticNumber, message, wparam, iret
    character*(*) text_string
    iret = send_text_to_control(GUX_STATIC, WndNumber, StaticNumber, message, wparam, text_string)
end subroutine

subroutine SendAddressMessageToGUXStatic(WndNumber, StaticNumber, message, wparam, address, iret)
    use iso_c_binding, only: c_intptr_t
    use gux_control_access
    integer*4 WndNumber, StaticNumber, message, wparam, iret
    integer(c_intptr_t) address
    iret = send_address_to_control(GUX_STATIC, WndNumber, StaticNumber, message, wparam, address)
end subroutine

subroutine SendTextMessageToGUXEditBox(WndNumber, EditBoxNumber, message, wparam, text_string, iret)
    use gux_control_access
    integer*4 WndNumber, EditBoxNumber, message, wparam, iret
    character*(*) text_string
    iret = send_text_to_control(GUX_EDITBOX, WndNumber, EditBoxNumber, message, wparam, text_string)
end subroutine

subroutine SendAddressMessageToGUXEditBox(WndNumber, EditBoxNumber, message, wparam, address, iret)
    use iso_c_binding, only: c_intptr_t
    use gux_control_access
    integer*4 WndNumber, EditBoxNumber, message, wparam, iret
    integer(c_intptr_t) address
    iret = send_address_to_control(GUX_EDITBOX, WndNumber, EditBoxNumber, message, wparam, address)
end subroutine

subroutine SendTextMessageToGUXListBox(WndNumber, ListBoxNumber, message, wparam, text_string, iret)
    use gux_control_access
    integer*4 WndNumber, ListBoxNumber, message, wparam, iret
    character*(*) text_string
    iret = send_text_to_control(GUX_LISTBOX, WndNumber, ListBoxNumber, message, wparam, text_string)
end subroutine

subroutine SendAddressMessageToGUXListBox(WndNumber, ListBoxNumber, message, wparam, address, iret)
    use iso_c_binding, only: c_intptr_t
    use gux_control_access
    integer*4 WndNumber, ListBoxNumber, message, wparam, iret
    integer(c_intptr_t) address
    iret = send_address_to_control(GUX_LISTBOX, WndNumber, ListBoxNumber, message, wparam, address)
end subroutine

!---- Plots and progress bars in static controls, long work --------------------------
! A plot is kept with its static and drawn again whenever the static paints. NaN and
! infinite values break the curve; n <= 0 or a static that does not exist changes
! nothing.

subroutine PlotGUXStaticXY(WndNumber, StaticNumber, x, y, n, title)
    use gux_static_drawing
    integer*4 WndNumber, StaticNumber, n
    real*8 x(*), y(*)
    character*(*) title
    call gux_rt_plot_xy(WndNumber, StaticNumber, x, y, n, title, len_trim(title))
end subroutine

subroutine AddGUXStaticXY(WndNumber, StaticNumber, x, y, n)
    use gux_static_drawing
    integer*4 WndNumber, StaticNumber, n
    real*8 x(*), y(*)
    call gux_rt_add_xy(WndNumber, StaticNumber, x, y, n)
end subroutine

subroutine ClearGUXStaticPlot(WndNumber, StaticNumber)
    use gux_static_drawing
    integer*4 WndNumber, StaticNumber
    call gux_rt_clear_plot(WndNumber, StaticNumber)
end subroutine

! on: 1 for a logarithmic y axis (all y must then be > 0), 0 for a linear one.
subroutine SetGUXStaticPlotLogY(WndNumber, StaticNumber, on)
    use gux_static_drawing
    integer*4 WndNumber, StaticNumber, on
    call gux_rt_plot_log_y(WndNumber, StaticNumber, on)
end subroutine

! fraction from 0 to 1 (clamped); the bar shows its percentage.
subroutine SetGUXStaticProgress(WndNumber, StaticNumber, fraction)
    use gux_static_drawing
    integer*4 WndNumber, StaticNumber
    real*8 fraction
    call gux_rt_static_progress(WndNumber, StaticNumber, fraction)
end subroutine

! The plot as a PNG picture at the static's size, and its curves as CSV text (a header
! line, a line a point, an x and a y column a curve, 17 significant digits). ierror: 0
! written, 1 the static shows no plot, 2 the file cannot be written (nothing is left
! there). The file is written whole or not at all.
subroutine SaveGUXStaticPlot(WndNumber, StaticNumber, path, ierror)
    use gux_static_drawing
    integer*4 WndNumber, StaticNumber, ierror
    character*(*) path
    ierror = gux_rt_save_plot_picture(WndNumber, StaticNumber, path, len_trim(path))
end subroutine

subroutine SaveGUXStaticPlotData(WndNumber, StaticNumber, path, ierror)
    use gux_static_drawing
    integer*4 WndNumber, StaticNumber, ierror
    character*(*) path
    ierror = gux_rt_save_plot_data(WndNumber, StaticNumber, path, len_trim(path))
end subroutine

! Call it every so often during long work: the windows stay painted and movable. The
! button whose handler runs cannot start it again, and a window closed meanwhile
! closes when the handler has returned.
subroutine ProcessGUXMessages()
    use gux_static_drawing
    call gux_rt_process_messages()
end subroutine
