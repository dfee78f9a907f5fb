#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "win/dialog_template.h"

namespace gux::win {

// An item that is a visible child control.
inline DialogItem ChildItem(std::variant<ControlAtom, std::string> controlClass, std::string text, int id, DWORD style,
                            DWORD exStyle, DialogRect rect) {
    return {std::move(controlClass),       std::move(text), static_cast<std::uint16_t>(id),
            WS_CHILD | WS_VISIBLE | style, exStyle,         rect};
}

// The id of items that are never addressed (group boxes, labels).
inline constexpr int kNoItemId = 0xFFFF;

// MultiByteToWideChar of the ANSI code page.
std::u16string WidenAnsi(std::string_view text);

// A modeless dialog from `dialog`. With an animation time it appears through AnimateWindow (WS_VISIBLE is
// taken out of the style for that); otherwise it is shown and updated at once. Null on failure.
HWND CreateDialogFromDescription(HINSTANCE instance, HWND parent, DialogDescription dialog, DLGPROC procedure,
                                 LPARAM parameter, DWORD animationMs = 0);

// A modal dialog from `dialog`; returns what the dialog ended with (-1 when it could not be created).
INT_PTR RunDialogFromDescription(HINSTANCE instance, HWND parent, const DialogDescription& dialog, DLGPROC procedure,
                                 LPARAM parameter);

}  // namespace gux::win
