#pragma once

#include <string>

#include "model/records.h"

// How the wizard and the generated sources name a window, and which window a button opens.

namespace gux {

// "Window_001".
std::string WindowName(int number);
// "Window_001 - " and the window's title.
std::string WindowLabel(const Project& project, int number);

// The window that `button` opens when pressed: its chosen window when its Action is 3 and that window exists,
// else 0.
int WindowOpenedBy(const Project& project, const ButtonRecord& button);

}  // namespace gux
