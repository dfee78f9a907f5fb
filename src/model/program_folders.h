#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/plain_file_name.h"
#include "model/unicode_text.h"

// The folders beside the wizard's program: the archive of projects, the generated compiler projects and
// the files that every generated project receives.

namespace gux {

inline constexpr std::string_view kProjectsFolderName = "Projects";
inline constexpr std::string_view kFortranProgramsFolderName = "FORTRAN PROGRAMS";
inline constexpr std::string_view kLibrariesFolderName = "LIBRARIES";

// A project's own folder: it holds the project file and the images, icons and cursors the project names.
inline std::filesystem::path ProjectFolder(const std::filesystem::path& programFolder, std::string_view projectName) {
    return programFolder / kProjectsFolderName / Windows1252Path(projectName);
}

// The folder of a generated compiler project.
inline std::filesystem::path FortranProgramFolder(const std::filesystem::path& programFolder,
                                                  std::string_view targetName) {
    return programFolder / kFortranProgramsFolderName / Windows1252Path(targetName);
}

// The name of a folder as Windows-1252 text, also when its path ends in a separator; a letter the code page lacks
// is kept in UTF-8.
inline std::string FolderName(const std::filesystem::path& folder) {
    const std::filesystem::path name = folder.has_filename() ? folder.filename() : folder.parent_path().filename();
    if (std::optional<std::string> text = Windows1252Text(name)) return *text;
    return Utf8FromPath(name);
}

inline std::filesystem::path LibrariesFolder(const std::filesystem::path& programFolder) {
    return programFolder / kLibrariesFolderName;
}

}  // namespace gux
