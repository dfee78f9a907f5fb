#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "generator/handler_sources.h"
#include "model/file_status.h"
#include "model/menus.h"
#include "model/records.h"

namespace gux {

// The name under which the project file is embedded in every generated project.
inline constexpr std::string_view kEmbeddedProjectFileName = "GUX_GUI.gux";
// Beside it, for a project with menus, its menu file: what a later generation tells the generated lines of the menu
// handlers by.
inline constexpr std::string_view kEmbeddedMenuFileName = "GUX_GUI.menus.json";

// The support files the user writes into: the start and end hooks, and the CMake project, where the user adds
// compile options and libraries. The first generation copies them; later ones keep them as the user left them.
inline constexpr std::array<std::string_view, 3> kUserSupportFileNames{"GUX_User_On_Init.f90", "GUX_User_On_Exit.f90",
                                                                       "CMakeLists.txt"};

// The sub-folder of the generated project that holds what its CMake project needs besides the sources: the
// resource script and manifest for each architecture ("<name>-x86.rc", "<name>-x64.exe.manifest", ...) and the
// toolchain files for building on Linux with the mingw-w64 cross tools. A generation replaces them.
inline constexpr std::string_view kCMakeFolderName = "cmake";

// The support file of the module GUX_Dialogs, the named kinds and answers of the run-time library's message
// boxes: the library's own, copied again by every generation.
inline constexpr std::string_view kDialogsModuleFileName = "GUX_Dialogs.f90";

// Where a generation reads and writes. The names of the project and of the generated project are the
// names of their folders.
struct GenerationPaths {
    std::filesystem::path ProgramFolder;  // the installation: its "LIBRARIES" folder holds the support files
    std::filesystem::path ProjectFolder;  // the images, icons and cursors the project names
    std::filesystem::path TargetFolder;   // the generated project; it must exist
};

struct [[nodiscard]] GenerationResult {
    // The first file that could not be written or copied; the generation stopped there.
    FileStatus Status;
    // File names placed in the target folder, in the order they were written or copied, each once.
    std::vector<std::string> Written;
    // Paths of files that should have been copied but do not exist; the generation went on without them.
    std::vector<std::string> Missing;
};

// Fills the target folder with a complete compiler project for `project` and its `menus`: the project as it is in
// memory written as "GUX_GUI.gux" (and the menus as "GUX_GUI.menus.json"), the support files from "LIBRARIES", the
// resource script with the images it names and the menus, the manifest, the nine Fortran handler sources (and the
// tenth of the menu items), and the CMake sub-folder. Existing files of the same names are replaced; without menus
// the menu file and the menu handlers an earlier generation left are removed.
GenerationResult GenerateCvfProject(const Project& project, const GenerationPaths& paths,
                                    const ProjectMenus& menus = ProjectMenus{});

// What a generation into a folder that holds an earlier one writes differently: it keeps the user's code, and it
// leaves alone what would be written again as it is.
struct KeptUserCode {
    std::vector<std::string> SupportFiles;     // support files the target folder holds, which stay as they are
    std::vector<HandlerSource> MergedSources;  // handler sources that hold user lines, with those lines merged in
    std::vector<std::string> UpToDate;         // generated files the folder holds exactly as they would be written
};

// The same generation, but the support files named in `kept` are not copied, the handler sources of `kept` are
// written as they are instead of being generated, and the files it names up to date are not written.
GenerationResult GenerateCvfProject(const Project& project, const GenerationPaths& paths, const KeptUserCode& kept,
                                    const ProjectMenus& menus);

}  // namespace gux
