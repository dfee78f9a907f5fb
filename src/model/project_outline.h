#pragma once

#include <string>

#include "model/records.h"

namespace gux {

// A readable outline of a project: its parameters, wallpaper, and every window with its controls.
std::string OutlineProject(const Project& project);

}  // namespace gux
