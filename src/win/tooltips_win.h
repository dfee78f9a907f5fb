#pragma once

#include <windows.h>

namespace gux::win {

// A tooltip window (always shown, over the other windows) for controls of `owner`, which owns and destroys it.
HWND CreateTooltips(HINSTANCE instance, HWND owner);

// `control`'s tooltip `text`, shown when the mouse rests over it; the tooltip window keeps its own copy of the text.
void AddControlTooltip(HWND tooltips, HWND owner, HWND control, const char* text);

}  // namespace gux::win
