/*
 * Shows new windows and places dialogs: ShowAppearing shows or animates a window, and
 * CentreOnOwner moves a dialog over its owner or the work area while keeping its size.
 */
#include "win/window_appearance_win.h"

namespace gux::win {

void ShowAppearing(HWND window, DWORD animationMs) {
    if (animationMs != 0) {
        // AW_CENTER combined with AW_SLIDE expands the window outward from its centre.
        AnimateWindow(window, animationMs, AW_ACTIVATE | AW_SLIDE | AW_CENTER);
    } else {
        ShowWindow(window, SW_SHOWNORMAL);
    }
}

void CentreOnOwner(HWND dialog) {
    HWND owner = GetWindow(dialog, GW_OWNER);
    RECT area{};
    if (owner != nullptr) {
        GetWindowRect(owner, &area);
    } else {
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    }
    RECT own{};
    GetWindowRect(dialog, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    // With an owner 800 wide and a dialog 300 wide, left is (800 - 300) / 2 = 250 past the owner's
    // left edge; a dialog wider than the area gets a negative offset.
    SetWindowPos(dialog, nullptr, area.left + ((area.right - area.left) - width) / 2,
                 area.top + ((area.bottom - area.top) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace gux::win
