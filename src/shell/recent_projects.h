#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The projects the wizard loaded or saved last, most recent first, kept per user in a small text file (one project
// name a line, Windows-1252 as the project file holds it) under the user's application data, never in the program
// folder, which may be read-only.

namespace gux {

inline constexpr std::size_t kRecentProjectCount = 5;
inline constexpr const char* kRecentProjectsTitle = "Recent projects";

// `name` first, once (in any letter case), then the others in their order; five at most.
[[nodiscard]] std::vector<std::string> WithRecentProject(std::vector<std::string> recent, const std::string& name);

// The names whose project file is in the archive of `programFolder`; the others were deleted or renamed.
[[nodiscard]] std::vector<std::string> ExistingRecentProjects(const std::vector<std::string>& recent,
                                                              const std::filesystem::path& programFolder);

// The list as the file holds it, and back: lines end in CR LF; blank lines, names that are not plain folder names
// (which could lead outside the archive) and lines beyond five are left out.
[[nodiscard]] std::vector<std::string> ParseRecentProjects(std::string_view text);
[[nodiscard]] std::string FormatRecentProjects(const std::vector<std::string>& recent);

// The list in `file` (none when the file is missing or cannot be read), and `name` remembered in it. A file that
// cannot be written leaves the list as it was: the wizard works on without it.
[[nodiscard]] std::vector<std::string> ReadRecentProjects(const std::filesystem::path& file);
void RememberRecentProject(const std::filesystem::path& file, const std::string& name);

}  // namespace gux
