/*
 * Creates a tooltip window and registers controls as tools keyed by their window handles, so the
 * tooltip follows the mouse over each control by itself.
 */
#include "win/tooltips_win.h"

// commctrl.h needs the types of windows.h
#include <commctrl.h>

namespace gux::win {

HWND CreateTooltips(HINSTANCE instance, HWND owner) {
    return CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, nullptr);
}

void AddControlTooltip(HWND tooltips, HWND owner, HWND control, const char* text) {
    TTTOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    // TTF_IDISHWND makes uId the control's handle; TTF_SUBCLASS lets the tooltip see the control's
    // mouse messages without the owner relaying them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    // The cast is needed only because the field is not const.
    tool.lpszText = const_cast<char*>(text);
    SendMessageA(tooltips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace gux::win
