!-------------------------------------------------------------------------------------
! The dialogs that a program's own code shows: the Open, Save As and folder dialogs
! and message boxes, with Fortran strings and integers only. The named kinds of
! message and answers are in the module GUX_Dialogs (GUX_Dialogs.f90, beside the
! program's sources).
!-------------------------------------------------------------------------------------
module gux_user_dialogs
    use iso_c_binding
    implicit none
    private
    public :: gux_rt_choose_file, gux_rt_choose_folder, gux_rt_show_message

    interface
        integer(c_int32_t) function gux_rt_choose_file(save, title, title_length, filter, filter_length, &
                extension, extension_length, path, capacity) bind(C, name='gux_rt_choose_file')
            import :: c_int32_t, c_char
            integer(c_int32_t), value :: save, title_length, filter_length, extension_length, capacity
            character(kind=c_char), dimension(*) :: title, filter, extension, path
        end function
        integer(c_int32_t) function gux_rt_choose_folder(title, title_length, path, capacity) &
                bind(C, name='gux_rt_choose_folder')
            import :: c_int32_t, c_char
            integer(c_int32_t), value :: title_length, capacity
            character(kind=c_char), dimension(*) :: title, path
        end function
        integer(c_int32_t) function gux_rt_show_message(text, text_length, caption, caption_length, kind) &
                bind(C, name='gux_rt_show_message')
            import :: c_int32_t, c_char
            integer(c_int32_t), value :: text_length, caption_length, kind
            character(kind=c_char), dimension(*) :: text, caption
        end function
    end interface

end module gux_user_dialogs

! path: on entry a file or folder to start from (blank for none), on return the chosen
! file, blank-filled. ok: 1 chosen, 0 cancelled, -1 chosen but longer than path (which
! is then blank). The filter as 'Data files (*.dat)|*.dat|All files (*.*)|*.*'.
subroutine GetGUXOpenFileName(title, filter, path, ok)
    use gux_user_dialogs
    character*(*) title, filter, path
    integer*4 ok
    ok = gux_rt_choose_file(0, title, len(title), filter, len(filter), '', 0, path, len(path))
end subroutine

! The same with the Save As dialog, which asks before it replaces a file and adds
! default_extension (such as 'csv', blank for none) to a name typed without one.
subroutine GetGUXSaveFileName(title, filter, default_extension, path, ok)
    use gux_user_dialogs
    character*(*) title, filter, default_extension, path
    integer*4 ok
    ok = gux_rt_choose_file(1, title, len(title), filter, len(filter), default_extension, len(default_extension), &
                            path, len(path))
end subroutine

! The same with a folder chooser; path on entry the folder to start from.
subroutine GetGUXFolderName(title, path, ok)
    use gux_user_dialogs
    character*(*) title, path
    integer*4 ok
    ok = gux_rt_choose_folder(title, len(title), path, len(path))
end subroutine

! A message box modal to the active window. kind: GUX_MB_INFORMATION, GUX_MB_WARNING,
! GUX_MB_ERROR, GUX_MB_QUESTION_YESNO, GUX_MB_QUESTION_YESNOCANCEL or GUX_MB_OKCANCEL;
! answer: GUX_ANSWER_OK, GUX_ANSWER_CANCEL, GUX_ANSWER_YES or GUX_ANSWER_NO (0 when kind
! names none of them, and nothing is shown). A new_line('a') in text starts a line.
subroutine ShowGUXMessage(text, caption, kind, answer)
    use gux_user_dialogs
    character*(*) text, caption
    integer*4 kind, answer
    answer = gux_rt_show_message(text, len(text), caption, len(caption), kind)
end subroutine
