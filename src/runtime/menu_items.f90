!-------------------------------------------------------------------------------------
! The management routines of the menu items, which GUX_Menu_Handlers.f90 names: an
! item of a window's menu bar checked or unchecked, enabled or grayed (on non-zero:
! checked, enabled). A window that is not open, or has no such item, changes nothing.
!-------------------------------------------------------------------------------------
subroutine CheckGUXMenuItem(WndNumber, ItemNumber, on)
    use iso_c_binding
    implicit none
    integer*4 WndNumber, ItemNumber, on
    interface
        subroutine gux_rt_check_menu_item(window, item, on) bind(C, name='gux_rt_check_menu_item')
            import :: c_int32_t
            integer(c_int32_t), value :: window, item, on
        end subroutine
    end interface
    call gux_rt_check_menu_item(WndNumber, ItemNumber, on)
end subroutine

subroutine EnableGUXMenuItem(WndNumber, ItemNumber, on)
    use iso_c_binding
    implicit none
    integer*4 WndNumber, ItemNumber, on
    interface
        subroutine gux_rt_enable_menu_item(window, item, on) bind(C, name='gux_rt_enable_menu_item')
            import :: c_int32_t
            integer(c_int32_t), value :: window, item, on
        end subroutine
    end interface
    call gux_rt_enable_menu_item(WndNumber, ItemNumber, on)
end subroutine
