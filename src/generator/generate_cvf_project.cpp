#include "generator/generate_cvf_project.h"

#include <array>

#include "generator/file_copy.h"
#include "model/program_folders.h"
#include "model/project_file.h"

namespace gux {
namespace {

// Copied from "LIBRARIES" in this order, under the same names.
constexpr std::array<std::string_view, 6> kSupportFiles{
    "MSImg32.Lib", "GUX.lib", "resource.h", "resource.fd", "GUX_User_On_Init.f90", "GUX_User_On_Exit.f90",
};

}  // namespace

void GenerateCvfProject(const GenerationPaths& paths) {
    const std::filesystem::path target = FortranProgramFolder(paths.ProgramFolder, paths.TargetName);
    const std::filesystem::path projectFolder = ProjectFolder(paths.ProgramFolder, paths.ProjectName);
    CopyReplacing(ProjectFilePath(projectFolder, paths.ProjectName), target / kEmbeddedProjectFileName);
    const std::filesystem::path libraries = LibrariesFolder(paths.ProgramFolder);
    for (const std::string_view name : kSupportFiles) CopyReplacing(libraries / name, target / name);
}

}  // namespace gux
