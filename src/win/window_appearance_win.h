#pragma once

#include <windows.h>

namespace gux::win {

// Shows a new window: through AnimateWindow (centre, slide) when it has an appearance time, else at once.
void ShowAppearing(HWND window, DWORD animationMs);

// Centres a dialog on its owner, or on the work area when it has none.
void CentreOnOwner(HWND dialog);

}  // namespace gux::win
