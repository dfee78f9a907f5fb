#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/run_program.h"

// Building a generated program folder into a 64-bit or 32-bit Windows program with the free mingw-w64 tools.

namespace gux {

enum class BuildArchitecture { X86, X64 };

// The sub-folder of the program folder that receives the object files (and the module files of the
// user's own Fortran modules), and the resource script and manifest adapted to the architecture built. It
// is kept, as a compiler's output folder is, and overwritten by the next build; regenerating the project
// deletes only files, so it survives that too.
inline constexpr std::string_view kBuildFolderName = "build";

// The run-time library that programs for `architecture` link, copied into the folder by the generator:
// "GUX.lib" for x86, "GUX64.lib" for x64.
[[nodiscard]] std::string_view RuntimeLibraryFileName(BuildArchitecture architecture);

// The value of guxgen's "--arch" option that names `architecture`: "x86" or "x64".
[[nodiscard]] std::string_view ArchitectureOption(BuildArchitecture architecture);

// A tool of the build, and the Debian package that holds it (empty where Debian packages do not apply).
struct BuildTool {
    std::string Name;
    std::string DebianPackage;
};

// The tools of a build and the architecture they are to make programs for; without one, the build makes
// programs for the architecture that the Fortran compiler makes them for.
struct BuildTools {
    BuildTool ResourceCompiler;
    BuildTool FortranCompiler;
    std::optional<BuildArchitecture> Architecture;
};

// The tools that make programs for `architecture` here. On Windows "windres" and "gfortran" from the PATH,
// which build for the architecture of that gfortran when none is asked for. Elsewhere the mingw-w64 cross
// tools for x86_64 or i686, x86_64 when none is asked for.
[[nodiscard]] BuildTools HostBuildTools(std::optional<BuildArchitecture> architecture);

// What a build did: `Problem` is empty when `Program` was written.
struct BuildResult {
    std::filesystem::path Program;
    std::string Problem;
};

// Builds the generated program in `folder` (an absolute path whose name is the target name). It asks the
// Fortran compiler which machine it makes programs for and refuses one of another architecture. It writes
// "<name>.rc" and the manifest that it names, adapted to the architecture, into the build sub-folder and
// compiles that script to a COFF object and every "*.f90" into the build sub-folder, then links them with
// the run-time library of the architecture and the Windows libraries into "<name>.exe" in `folder`. The
// tools run in `folder`. Every command is written to `out` as one line before it runs; the first failure
// ends the build.
[[nodiscard]] BuildResult BuildProgram(const std::filesystem::path& folder, const BuildTools& tools,
                                       ProgramRunner& runner, std::ostream& out);

}  // namespace gux
