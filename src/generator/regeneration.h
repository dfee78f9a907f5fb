#pragma once

#include <functional>
#include <string>
#include <vector>

#include "generator/generate_cvf_project.h"
#include "model/local_time.h"
#include "model/records.h"

// Generating a compiler project again into a folder that holds an earlier generation, keeping the code its user
// wrote: the user's lines of the handler sources, the start and end hooks, the CMake project, and the user's own
// Fortran files.

namespace gux {

struct RegenerationOptions {
    LocalTime Now;  // names the sub-folder that receives the previous files
    // Deletes the files of the target folder but those named (sub-folders stay) and returns the names of those it
    // could not delete. Without it nothing is deleted and files of the same names are replaced.
    std::function<std::vector<std::string>(const std::vector<std::string>& kept)> EmptyFolder;
};

struct [[nodiscard]] RegenerationResult {
    GenerationResult Generation;
    std::vector<std::string> NotDeleted;  // files that the emptying could not delete; nothing was generated then
    std::string BackupFolder;             // the sub-folder with the previous files; empty when no user code was found
    int KeptBlocks = 0;                   // blocks of the handler sources that held user lines
    bool CodeRemoved = false;             // user lines went to GUX_Removed_User_Code.f90
};

// Generates the compiler project for `project` into the target folder as GenerateCvfProject does. When the folder
// holds code of the user's, it is first copied, every file of it, into a new sub-folder "Previous sources <date
// time>"; then the hooks, the CMake project and the user's Fortran files stay as they are, the handler sources are
// generated with the user's lines merged in, and those whose window or control is gone are appended to
// GUX_Removed_User_Code.f90. The user's lines are told from generated text by generating the sources in memory from the
// design the folder embeds, GUX_GUI.gux and GUX_GUI.menus.json (from `project` and `menus` when they cannot be read).
// Unless the folder is emptied, a file that already holds exactly what would be written is left as it is. When the
// project has no menus any more, the user's lines of the menu handlers go to GUX_Removed_User_Code.f90 too and the
// source is removed; the run-time library's own MenuItemSelected then takes its place.
RegenerationResult RegenerateCvfProject(const Project& project, const GenerationPaths& paths,
                                        const RegenerationOptions& options, const ProjectMenus& menus = ProjectMenus{});

// The sentences that tell the user what became of their code; none when the folder held none.
std::vector<std::string> UserCodeReport(const RegenerationResult& result);

}  // namespace gux
