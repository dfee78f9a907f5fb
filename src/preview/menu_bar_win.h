#pragma once

#include <windows.h>

#include "model/menus.h"

namespace gux::preview {

// The menu bar of `menu` as Win32 builds it: each item's caption with its shortcut after a TAB, checked and grayed
// as it starts, its command id MenuCommandId; submenus as popups; separators. Null when the bar is empty. The
// caller owns it (a window made with it destroys it with itself).
HMENU MenuBarFromModel(const WindowMenu& menu);

}  // namespace gux::preview
