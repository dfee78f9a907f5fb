/*
 * Connects the portable template builder to Win32. It widens ANSI texts with MultiByteToWideChar,
 * builds the template bytes and passes them to CreateDialogIndirectParamA or
 * DialogBoxIndirectParamA. The byte vector lives only for the duration of that call.
 */
#include "win/dialog_template_win.h"

#include <vector>

#include "win/window_appearance_win.h"

namespace gux::win {

std::u16string WidenAnsi(std::string_view text) {
    // Returns early because MultiByteToWideChar fails on an input length of 0.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // The first call, with no buffer, returns the number of UTF-16 units needed; the second fills
    // exactly that many.
    const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    std::u16string wide(static_cast<std::size_t>(units), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, reinterpret_cast<wchar_t*>(wide.data()), units);
    return wide;
}

HWND CreateDialogFromDescription(HINSTANCE instance, HWND parent, DialogDescription dialog, DLGPROC procedure,
                                 LPARAM parameter, DWORD animationMs) {
    // The description is taken by value, so clearing WS_VISIBLE leaves the caller's copy alone;
    // AnimateWindow then brings the window up.
    if (animationMs != 0) dialog.Style &= ~static_cast<std::uint32_t>(WS_VISIBLE);
    const std::vector<std::uint8_t> bytes = BuildDialogTemplate(dialog, WidenAnsi);
    HWND window = CreateDialogIndirectParamA(instance, reinterpret_cast<LPCDLGTEMPLATEA>(bytes.data()), parent,
                                             procedure, parameter);
    if (window == nullptr) return nullptr;
    // Without an animation time this shows the window at once with SW_SHOWNORMAL.
    ShowAppearing(window, animationMs);
    UpdateWindow(window);
    return window;
}

INT_PTR RunDialogFromDescription(HINSTANCE instance, HWND parent, const DialogDescription& dialog, DLGPROC procedure,
                                 LPARAM parameter) {
    const std::vector<std::uint8_t> bytes = BuildDialogTemplate(dialog, WidenAnsi);
    return DialogBoxIndirectParamA(instance, reinterpret_cast<LPCDLGTEMPLATEA>(bytes.data()), parent, procedure,
                                   parameter);
}

}  // namespace gux::win
