#pragma once

#include <filesystem>

namespace gux {

// Copies `source` to `destination`, replacing an existing file. A file that cannot be copied (its source
// is missing) is simply left out of the generated project, and the generation goes on.
void CopyReplacing(const std::filesystem::path& source, const std::filesystem::path& destination);

}  // namespace gux
