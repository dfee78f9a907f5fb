// What the management routines of the Fortran side need from the running windows: a control's handle, its
// text, messages sent to it, and the directory of a listbox not yet made. Windows and controls are named by
// their numbers; a number that names nothing is ignored, and what returns a value reports the failure.

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "preview/preview_state_win.h"

namespace {

using gux::preview::ControlKind;
using gux::preview::Preview;

// The kinds as the Fortran side numbers them.
HWND ControlOf(std::int32_t kind, std::int32_t window, std::int32_t number) {
    if (kind < 1 || kind > 4) return nullptr;
    return Preview::Instance().ControlHandle(window, static_cast<ControlKind>(kind - 1), number);
}

}  // namespace

extern "C" {

// Sets the text of a control; 0 when done, 1 when the control does not exist.
std::int32_t gux_rt_set_text(std::int32_t kind, std::int32_t window, std::int32_t number, const char* text,
                             std::int32_t length) {
    HWND control = ControlOf(kind, window, number);
    if (control == nullptr) return 1;
    const std::string value(text, static_cast<std::size_t>(length > 0 ? length : 0));
    SetWindowTextA(control, value.c_str());
    return 0;
}

// Copies the text of a control into `text` (blank-filled, as Fortran keeps strings); the length of the text, or
// -1 when the control does not exist.
std::int32_t gux_rt_get_text(std::int32_t kind, std::int32_t window, std::int32_t number, char* text,
                             std::int32_t capacity) {
    for (std::int32_t i = 0; i < capacity; ++i) text[i] = ' ';
    HWND control = ControlOf(kind, window, number);
    if (control == nullptr) return -1;
    const int length = GetWindowTextLengthA(control);
    std::string value(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowTextA(control, value.data(), length + 1);
    const std::int32_t copied = std::min<std::int32_t>(length, capacity);
    for (std::int32_t i = 0; i < copied; ++i) text[i] = value[static_cast<std::size_t>(i)];
    return length;
}

// SendMessage to a control; `sent` is 0 when the control does not exist.
std::int32_t gux_rt_send_message(std::int32_t kind, std::int32_t window, std::int32_t number, std::int32_t message,
                                 std::int32_t wparam, std::int32_t lparam, std::int32_t* sent) {
    HWND control = ControlOf(kind, window, number);
    *sent = control != nullptr ? 1 : 0;
    if (control == nullptr) return 0;
    return static_cast<std::int32_t>(SendMessageA(control, static_cast<UINT>(message),
                                                  static_cast<WPARAM>(static_cast<std::uint32_t>(wparam)),
                                                  static_cast<LPARAM>(lparam)));
}

// The directory (with its file pattern) a directory listbox lists; for GUX_ListBox_PreCreate, before the
// listbox is made. 0 when done, 1 when the listbox does not exist.
std::int32_t gux_rt_set_directory_path(std::int32_t window, std::int32_t number, const char* path,
                                       std::int32_t length) {
    if (!Preview::Instance().Running()) return 1;
    gux::Project& project = Preview::Instance().CurrentProject();
    if (window < 1 || window > project.WindowCount()) return 1;
    gux::WindowRecord& record = project.Window(window);
    if (number < 1 || number > record.ListBoxCount()) return 1;
    record.ListBox(number).DirPath.Assign(std::string(path, static_cast<std::size_t>(length > 0 ? length : 0)));
    return 0;
}

}  // extern "C"
