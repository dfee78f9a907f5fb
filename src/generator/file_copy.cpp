#include "generator/file_copy.h"

#include <system_error>

namespace gux {

void CopyReplacing(const std::filesystem::path& source, const std::filesystem::path& destination) {
    std::error_code ignored;
    std::filesystem::copy_file(source, destination, std::filesystem::copy_options::overwrite_existing, ignored);
}

}  // namespace gux
