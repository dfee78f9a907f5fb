#pragma once

#include <filesystem>
#include <string>

// The project the wizard is started with: a path to a ".gux" file, or a project folder, as its argument (a
// double-click on a project file in Explorer, once the user chose the wizard to open them).

namespace gux {

struct StartProject {
    std::filesystem::path File;  // the project file the argument names
    std::string Name;            // its project's name (Windows-1252), as its folder in the archive would be named
    bool InArchive = false;      // the file is "<name>.gux" in the folder "Projects\<name>" of the program folder
};

// A folder stands for the project file named after it; anything else is taken as the project file itself.
[[nodiscard]] StartProject StartProjectOf(const std::filesystem::path& argument,
                                          const std::filesystem::path& programFolder);

}  // namespace gux
