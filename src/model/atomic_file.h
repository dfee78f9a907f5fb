#pragma once

#include <filesystem>
#include <string_view>

#include "model/file_status.h"

namespace gux {

// Writes `bytes` in binary to "<file>.tmp~" in the same folder, then renames it over `file`, so that a full
// disk or a crash never destroys the last good file.
FileStatus WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace gux
