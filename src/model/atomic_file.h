#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>
#include <system_error>

#include "model/file_status.h"

namespace gux {

// Writes in binary to "<file>.tmp~" in the same folder, then renames it over `file`, so that a full
// disk or a crash never destroys the last good file.
FileStatus WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The same, with the contents produced by `writeContents` into the temporary file's stream.
FileStatus WriteFileAtomically(const std::filesystem::path& file,
                               const std::function<void(std::ostream&)>& writeContents);

// Copies `source` to a temporary file beside `destination`, then renames it over `destination`: the copy
// replaces the old file whole (copy_file of libstdc++ on Windows cannot overwrite an existing file).
std::error_code CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& destination);

}  // namespace gux
