/*
 * Reads the stored Description straight from its fixed place in a project file, without parsing
 * the rest.
 */
#include "model/project_head.h"

#include <fstream>

#include "model/fixed_text.h"

namespace gux {

std::optional<std::string> ReadProjectHeadDescription(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(kHeadDescriptionSize, ' ');
    in.seekg(static_cast<std::streamoff>(kHeadDescriptionOffset));
    // A file shorter than the offset plus 260 bytes fails here.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return std::string(FixedText<kHeadDescriptionSize>(bytes).Visible());
}

}  // namespace gux
