#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/file_status.h"
#include "model/menus.h"

// The menu file of a project: "<name>.menus.json" beside "<name>.gux", a JSON text in UTF-8. A project without
// it has no menus; a project whose menus are all removed loses the file.

namespace gux {

inline constexpr std::string_view kMenuFileSuffix = ".menus.json";

// The menu file of the project file `projectFile`.
std::filesystem::path MenuFilePath(const std::filesystem::path& projectFile);

// The text of the menu file that holds `menus`.
std::string MenuFileText(const ProjectMenus& menus);

// `text` read into `menus`, for a project of `windowCount` windows. On a fault `menus` is left as it was and the
// reason names the place ("Windows[1].Bar[2].Entries[3].Shortcut: ...") or the line and column.
FileStatus ReadMenuText(std::string_view text, int windowCount, ProjectMenus& menus);

// The menu file of `projectFile` read into `menus`: no file gives no menus.
FileStatus ReadMenuFile(const std::filesystem::path& projectFile, int windowCount, ProjectMenus& menus);

// Writes the menu file of `projectFile` atomically, or removes it when `menus` is empty.
FileStatus WriteMenuFile(const std::filesystem::path& projectFile, const ProjectMenus& menus);

}  // namespace gux
