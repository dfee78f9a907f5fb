#pragma once

#include <string>

#include "model/menus.h"
#include "model/records.h"

namespace gux {

// A readable outline of a project: its parameters, wallpaper, and every window with its controls.
std::string OutlineProject(const Project& project);

// A readable outline of the menu bars of a project's windows: every entry on a line of its own, indented by its
// depth, items with their numbers, shortcuts and states. Empty for a project without menus.
std::string OutlineMenus(const ProjectMenus& menus);

}  // namespace gux
