#pragma once

#include <filesystem>

#include "generator/generate_cvf_project.h"

namespace gux {

// Copies `source` into `targetFolder` under `name`, replacing an existing file (one that already holds the same
// bytes is left as it is), and records the outcome in `result`: a copied file once in Written, a missing source
// once in Missing (the generation goes on without it), a copy that fails although its source exists as the
// failure in Status.
void CopyInto(const std::filesystem::path& source, const std::filesystem::path& targetFolder, std::string_view name,
              GenerationResult& result);

}  // namespace gux
