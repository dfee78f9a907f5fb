#include "win/window_appearance_win.h"

namespace gux::win {

void ShowAppearing(HWND window, DWORD animationMs) {
    if (animationMs != 0) {
        AnimateWindow(window, animationMs, AW_ACTIVATE | AW_SLIDE | AW_CENTER);
    } else {
        ShowWindow(window, SW_SHOWNORMAL);
    }
}

}  // namespace gux::win
