// What the management routines of the Fortran side need from the running windows: a control's handle, its
// text, messages sent to it (with a number, an address or a text), a listbox's item, and the directory of a
// listbox not yet made. Windows and controls are named by their numbers; a number that names nothing is
// ignored, and what returns a value reports the failure.

#include <windows.h>
// commctrl.h needs the types of windows.h.
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "preview/preview_state_win.h"
#include "runtime/fortran_strings.h"

namespace {

using gux::preview::ControlKind;
using gux::preview::Preview;
using gux::runtime::FromFortran;
using gux::runtime::PutFortranString;

// The kinds as the Fortran side numbers them.
HWND ControlOf(std::int32_t kind, std::int32_t window, std::int32_t number) {
    if (kind < 1 || kind > 4) return nullptr;
    return Preview::Instance().ControlHandle(window, static_cast<ControlKind>(kind - 1), number);
}

constexpr bool kAddressesNeedMoreThan32Bits = sizeof(LPARAM) > sizeof(std::int32_t);

// The messages of buttons, statics, edit boxes and listboxes whose `lparam` is an address (of a text, a
// buffer, a rectangle or a structure).
bool LParamIsAnAddress(std::int32_t message) {
    static constexpr UINT kAddressMessages[] = {
        WM_SETTEXT,        WM_GETTEXT,       EM_GETSEL,        EM_GETRECT,
        EM_SETRECT,        EM_SETRECTNP,     EM_REPLACESEL,    EM_GETLINE,
        EM_SETTABSTOPS,    EM_SETCUEBANNER,  EM_GETCUEBANNER,  EM_SHOWBALLOONTIP,
        BCM_GETIDEALSIZE,  BCM_SETIMAGELIST, BCM_GETIMAGELIST, BCM_SETTEXTMARGIN,
        BCM_GETTEXTMARGIN, BCM_SETSPLITINFO, BCM_GETSPLITINFO, BCM_SETNOTE,
        BCM_GETNOTE,       LB_ADDSTRING,     LB_INSERTSTRING,  LB_GETTEXT,
        LB_SELECTSTRING,   LB_DIR,           LB_FINDSTRING,    LB_GETSELITEMS,
        LB_SETTABSTOPS,    LB_ADDFILE,       LB_GETITEMRECT,   LB_FINDSTRINGEXACT};
    return std::find(std::begin(kAddressMessages), std::end(kAddressMessages), static_cast<UINT>(message)) !=
           std::end(kAddressMessages);
}

std::int32_t Send(std::int32_t kind, std::int32_t window, std::int32_t number, std::int32_t message,
                  std::int32_t wparam, LPARAM lparam, std::int32_t* sent) {
    HWND control = ControlOf(kind, window, number);
    *sent = control != nullptr ? 1 : 0;
    if (control == nullptr) return 0;
    // EM_GETSEL's wparam may be an address as well, which an integer*4 cannot hold in a 64-bit program.
    if (kAddressesNeedMoreThan32Bits && static_cast<UINT>(message) == EM_GETSEL && wparam != 0) {
        *sent = 0;
        return 0;
    }
    return static_cast<std::int32_t>(SendMessageA(control, static_cast<UINT>(message),
                                                  static_cast<WPARAM>(static_cast<std::uint32_t>(wparam)), lparam));
}

}  // namespace

extern "C" {

// Sets the text of a control; 0 when done, 1 when the control does not exist.
std::int32_t gux_rt_set_text(std::int32_t kind, std::int32_t window, std::int32_t number, const char* text,
                             std::int32_t length) {
    HWND control = ControlOf(kind, window, number);
    if (control == nullptr) return 1;
    const std::string value = FromFortran(text, length);
    SetWindowTextA(control, value.c_str());
    return 0;
}

// Copies the text of a control into `text` (blank-filled, as Fortran keeps strings); the length of the text, or
// -1 when the control does not exist.
std::int32_t gux_rt_get_text(std::int32_t kind, std::int32_t window, std::int32_t number, char* text,
                             std::int32_t capacity) {
    HWND control = ControlOf(kind, window, number);
    if (control == nullptr) {
        PutFortranString({}, text, capacity);
        return -1;
    }
    const int length = GetWindowTextLengthA(control);
    std::string value(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowTextA(control, value.data(), length + 1);
    PutFortranString(std::string_view(value.data(), static_cast<std::size_t>(length)), text, capacity);
    return length;
}

// SendMessage to a control with the `lparam` of the Fortran side's integer*4; `sent` is 0 when nothing was
// sent: the control does not exist, or, in a 64-bit program, the message carries an address that an integer*4
// cannot hold (it would be cut, and the control would read or write through what is left of it).
std::int32_t gux_rt_send_message(std::int32_t kind, std::int32_t window, std::int32_t number, std::int32_t message,
                                 std::int32_t wparam, std::int32_t lparam, std::int32_t* sent) {
    if (kAddressesNeedMoreThan32Bits && lparam != 0 && LParamIsAnAddress(message)) {
        *sent = 0;
        return 0;
    }
    return Send(kind, window, number, message, wparam, lparam, sent);
}

// SendMessage to a control with an address-sized `lparam` (an address the program took with LOC).
std::int32_t gux_rt_send_address_message(std::int32_t kind, std::int32_t window, std::int32_t number,
                                         std::int32_t message, std::int32_t wparam, std::intptr_t lparam,
                                         std::int32_t* sent) {
    return Send(kind, window, number, message, wparam, lparam, sent);
}

// SendMessage to a control with the address of `text` (its `length` bytes and a NUL) as `lparam`.
std::int32_t gux_rt_send_text_message(std::int32_t kind, std::int32_t window, std::int32_t number, std::int32_t message,
                                      std::int32_t wparam, const char* text, std::int32_t length, std::int32_t* sent) {
    const std::string value = FromFortran(text, length);
    return Send(kind, window, number, message, wparam, reinterpret_cast<LPARAM>(value.c_str()), sent);
}

// Copies the text of a listbox's item `index` (from 0) into `text` (blank-filled, cut at `capacity`); its
// length, or -1 when there is no such listbox or item.
std::int32_t gux_rt_get_list_box_string(std::int32_t window, std::int32_t number, std::int32_t index, char* text,
                                        std::int32_t capacity) {
    PutFortranString({}, text, capacity);
    HWND list = Preview::Instance().ControlHandle(window, ControlKind::ListBox, number);
    if (list == nullptr || index < 0) return -1;
    const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return -1;
    std::string value(static_cast<std::size_t>(length) + 1, '\0');
    if (SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(value.data())) < 0) {
        return -1;
    }
    PutFortranString(std::string_view(value.data(), static_cast<std::size_t>(length)), text, capacity);
    return static_cast<std::int32_t>(length);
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
    record.ListBox(number).DirPath.Assign(FromFortran(path, length));
    return 0;
}

}  // extern "C"
