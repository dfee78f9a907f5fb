#pragma once

#include <cstdint>

// The subroutines of a generated program's Fortran sources, as gfortran names them (lower case and one
// trailing underscore), every argument an integer*4 passed by reference. Window and control handles fit an
// integer*4 in 32-bit and in 64-bit programs alike (64-bit Windows keeps them within 32 bits).

extern "C" {
void gux_user_on_init_();
void gux_user_on_exit_();

void gux_window_on_wm_create_(std::int32_t* window, std::int32_t* hwnd);
void gux_window_on_wm_command_(std::int32_t* window, std::int32_t* hwnd, std::int32_t* wparam, std::int32_t* lparam);
void gux_window_on_wm_mousemove_(std::int32_t* window, std::int32_t* hwnd, std::int32_t* wparam, std::int32_t* lparam);
void gux_window_on_wm_paint_(std::int32_t* window, std::int32_t* hwnd, std::int32_t* hdc);
void gux_window_on_wm_destroy_(std::int32_t* window, std::int32_t* hwnd);

void gux_button_oninit_(std::int32_t* window, std::int32_t* button, std::int32_t* hwnd, std::int32_t* control);
void buttondefinedaction_(std::int32_t* window, std::int32_t* button, std::int32_t* control, std::int32_t* wparam,
                          std::int32_t* lparam);
void gux_staticcontrol_oninit_(std::int32_t* window, std::int32_t* number, std::int32_t* hwnd, std::int32_t* control);
void gux_editbox_oninit_(std::int32_t* window, std::int32_t* number, std::int32_t* hwnd, std::int32_t* control);
void editboxdefinedaction_(std::int32_t* window, std::int32_t* number, std::int32_t* control, std::int32_t* wparam,
                           std::int32_t* lparam);
void gux_listbox_precreate_(std::int32_t* window, std::int32_t* number);
void gux_listbox_oninit_(std::int32_t* window, std::int32_t* number, std::int32_t* hwnd, std::int32_t* control);
void listboxdefinedaction_(std::int32_t* window, std::int32_t* number, std::int32_t* control, std::int32_t* wparam,
                           std::int32_t* lparam);
// GUX_Menu_Handlers.f90, which only a program with menus has; the library's own does nothing for the others.
void menuitemselected_(std::int32_t* window, std::int32_t* item);
}
