#pragma once

#include "model/records.h"

namespace gux {

inline constexpr const char* kDefaultProjectName = "Default project";

// Overwrites the whole project with the default project.
void FillDefaultProject(Project& project);

}  // namespace gux
