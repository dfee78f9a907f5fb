#pragma once

#include <filesystem>

#include "model/file_status.h"

namespace gux {

// Why `file`, which could not be opened for reading, cannot be: it does not exist, the user may not read it, or it
// cannot be read otherwise (a folder, a file another program holds). Never "damaged": its bytes were not seen.
FileStatus OpenFailure(const std::filesystem::path& file);

}  // namespace gux
