#pragma once

#include <string>
#include <vector>

#include "editors/window/window_contents.h"
#include "model/records.h"
#include "session/session.h"
#include "session/ui.h"

// The application's list of windows and the commands that add, reorder and delete windows at once. The
// pictures named after a window's number (its icons and cursor "Wnd_001", its background images "Back_001_01",
// its controls' images "Button_001_001", "Static_001_001") follow the window when its number changes, and the
// records' names with them. Window 1 is always the application's main frame.

namespace gux {

// "Window_001 - " and the window's title, for each window in number order.
std::vector<std::string> WindowListItems(const Project& project);

// The commands; `selection` is the 1-based number of the window selected in the list. The files are in the
// session's project folder. Every change marks the project unsaved; the caller rebuilds the tree and the list.
// A rename that fails puts back what was renamed, changes nothing and names the file.
//
// A new standard window, owned by window 1; the selection is its number.
ContentChange AddWindow(Session& session, Ui& ui);
// A window and its neighbour exchange their numbers; the selection follows the moved window.
ContentChange MoveWindowUp(Session& session, int selection, Ui& ui);
ContentChange MoveWindowDown(Session& session, int selection, Ui& ui);
// After a question, the window goes with its files; the following windows move down one number. The windows
// it owned are then owned by window 1. The selection keeps its position.
ContentChange DeleteWindow(Session& session, int selection, Ui& ui);

}  // namespace gux
