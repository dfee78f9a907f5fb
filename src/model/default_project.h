#pragma once

#include "model/records.h"

namespace gux {

inline constexpr const char* kDefaultProjectName = "Default project";

// The LOGFONT of every new control: Arial, 13 pixels, normal weight.
LogFont DefaultLogFont();

// Overwrites the whole project with the default project.
void FillDefaultProject(Project& project);

}  // namespace gux
