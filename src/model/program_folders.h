#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The folders beside the wizard's program: the archive of projects, the generated compiler projects and
// the files that every generated project receives.

namespace gux {

inline constexpr std::string_view kProjectsFolderName = "Projects";
inline constexpr std::string_view kFortranProgramsFolderName = "FORTRAN PROGRAMS";
inline constexpr std::string_view kLibrariesFolderName = "LIBRARIES";

// A project's own folder: it holds the project file and the images, icons and cursors the project names.
inline std::filesystem::path ProjectFolder(const std::filesystem::path& programFolder, std::string_view projectName) {
    return programFolder / kProjectsFolderName / projectName;
}

// The folder of a generated compiler project.
inline std::filesystem::path FortranProgramFolder(const std::filesystem::path& programFolder,
                                                  std::string_view targetName) {
    return programFolder / kFortranProgramsFolderName / targetName;
}

// The name of a folder, also when its path ends in a separator.
inline std::string FolderName(const std::filesystem::path& folder) {
    return (folder.has_filename() ? folder.filename() : folder.parent_path().filename()).string();
}

inline std::filesystem::path LibrariesFolder(const std::filesystem::path& programFolder) {
    return programFolder / kLibrariesFolderName;
}

}  // namespace gux
