!-------------------------------------------------------------------------------------
! The menu handler of a program without menus, which has no GUX_Menu_Handlers.f90.
! Alone in its source, it is a member of the library of its own: the linker takes
! it only when the program's objects do not define MenuItemSelected.
!-------------------------------------------------------------------------------------
subroutine MenuItemSelected(WndNumber, ItemNumber)
    implicit none
    integer*4 WndNumber, ItemNumber
end subroutine
