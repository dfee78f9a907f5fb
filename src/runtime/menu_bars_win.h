#pragma once

#include <windows.h>

// The menu bars of a generated program's windows and their shortcuts, both from the program's resources: menu
// "GUX_MENU_<window>" and accelerator table "GUX_ACCEL_<window>", which the resource script has for every window
// with a menu bar.

namespace gux::runtime {

// A new menu bar for window `number`, or null when the program has none for it.
[[nodiscard]] HMENU LoadMenuBar(int number);

// Passes a key of `message` that is a shortcut of the active window's menu on to that window as its WM_COMMAND;
// true when it was one.
[[nodiscard]] bool TranslateMenuShortcut(MSG& message);

// The menu command with id `id` (one MenuCommandOfId knows), sent by a menu or a shortcut to window `number`: the
// user's MenuItemSelected, then, for the standard Exit item, window 1 closed as its close box closes it.
void RunMenuCommand(int number, int id);

}  // namespace gux::runtime
