#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace gux {

inline constexpr std::size_t kHeadDescriptionOffset = 508;
inline constexpr std::size_t kHeadDescriptionSize = 260;

// The Description stored in the head of a project file (its visible text: cut at the first NUL, trailing
// blanks removed), read without verifying anything else, so that a list of projects can show it cheaply.
// Nothing when the file cannot be opened or ends before the description does.
std::optional<std::string> ReadProjectHeadDescription(const std::filesystem::path& file);

}  // namespace gux
