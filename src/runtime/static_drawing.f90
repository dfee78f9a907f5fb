!-------------------------------------------------------------------------------------
! The run-time library's plots and progress bars in static controls, plots saved as
! pictures and data, and its handling of waiting messages during long work, for the
! management routines.
!-------------------------------------------------------------------------------------
module gux_static_drawing
    use iso_c_binding
    implicit none
    private
    public :: gux_rt_plot_xy, gux_rt_add_xy, gux_rt_clear_plot, gux_rt_plot_log_y, gux_rt_static_progress
    public :: gux_rt_process_messages, gux_rt_save_plot_picture, gux_rt_save_plot_data

    interface
        subroutine gux_rt_plot_xy(window, number, x, y, count, title, length) bind(C, name='gux_rt_plot_xy')
            import :: c_int32_t, c_double, c_char
            integer(c_int32_t), value :: window, number, count, length
            real(c_double), dimension(*) :: x, y
            character(kind=c_char), dimension(*) :: title
        end subroutine
        subroutine gux_rt_add_xy(window, number, x, y, count) bind(C, name='gux_rt_add_xy')
            import :: c_int32_t, c_double
            integer(c_int32_t), value :: window, number, count
            real(c_double), dimension(*) :: x, y
        end subroutine
        subroutine gux_rt_clear_plot(window, number) bind(C, name='gux_rt_clear_plot')
            import :: c_int32_t
            integer(c_int32_t), value :: window, number
        end subroutine
        subroutine gux_rt_plot_log_y(window, number, on) bind(C, name='gux_rt_plot_log_y')
            import :: c_int32_t
            integer(c_int32_t), value :: window, number, on
        end subroutine
        subroutine gux_rt_static_progress(window, number, fraction) bind(C, name='gux_rt_static_progress')
            import :: c_int32_t, c_double
            integer(c_int32_t), value :: window, number
            real(c_double), value :: fraction
        end subroutine
        subroutine gux_rt_process_messages() bind(C, name='gux_rt_process_messages')
        end subroutine
        integer(c_int32_t) function gux_rt_save_plot_picture(window, number, path, length) &
                bind(C, name='gux_rt_save_plot_picture')
            import :: c_int32_t, c_char
            integer(c_int32_t), value :: window, number, length
            character(kind=c_char), dimension(*) :: path
        end function
        integer(c_int32_t) function gux_rt_save_plot_data(window, number, path, length) &
                bind(C, name='gux_rt_save_plot_data')
            import :: c_int32_t, c_char
            integer(c_int32_t), value :: window, number, length
            character(kind=c_char), dimension(*) :: path
        end function
    end interface

end module gux_static_drawing
