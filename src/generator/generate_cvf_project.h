#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gux {

// The name under which the project file is embedded in every generated project.
inline constexpr std::string_view kEmbeddedProjectFileName = "GUX_GUI.gux";

// Where a generation reads and writes.
struct GenerationPaths {
    std::filesystem::path ProgramFolder;  // the wizard's folder, holding "Projects", "LIBRARIES", "FORTRAN PROGRAMS"
    std::string ProjectName;              // trimmed; the current project's folder and file name
    std::string TargetName;               // trimmed; the generated project's folder and the name of its resource script
};

// Fills the generated project's folder, which the caller has created: the saved project file as
// "GUX_GUI.gux", then the support files from "LIBRARIES".
void GenerateCvfProject(const GenerationPaths& paths);

}  // namespace gux
