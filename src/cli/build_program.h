#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/run_program.h"

// Building a generated program folder into a 32-bit Windows program with the free mingw-w64 tools.

namespace gux {

// The sub-folder of the program folder that receives the object files (and the module files of the
// user's own Fortran modules). It is kept, as a compiler's output folder is, and overwritten by the next
// build; regenerating the project deletes only files, so it survives that too.
inline constexpr std::string_view kBuildFolderName = "build";

// The run-time library that every generated program links, copied into the folder by the generator.
inline constexpr std::string_view kRuntimeLibraryFileName = "GUX.lib";

// A tool of the build, and the Debian package that holds it (empty where Debian packages do not apply).
struct BuildTool {
    std::string Name;
    std::string DebianPackage;
};

struct BuildTools {
    BuildTool ResourceCompiler;
    BuildTool FortranCompiler;
};

// The tools that make 32-bit Windows programs here: on Windows "windres" and "gfortran" from the PATH,
// elsewhere the mingw-w64 cross tools for i686. The generated manifest declares the program 32-bit, and
// Windows refuses to start a 64-bit program with that manifest.
[[nodiscard]] BuildTools HostBuildTools();

// What a build did: `Problem` is empty when `Program` was written.
struct BuildResult {
    std::filesystem::path Program;
    std::string Problem;
};

// Builds the generated program in `folder` (an absolute path whose name is the target name): compiles
// "<name>.rc" to a COFF object and every "*.f90" into the build sub-folder, then links them with GUX.lib
// and the Windows libraries into "<name>.exe" in `folder`. The tools run in `folder`. Every command is
// written to `out` as one line before it runs; the first failure ends the build.
[[nodiscard]] BuildResult BuildProgram(const std::filesystem::path& folder, const BuildTools& tools,
                                       ProgramRunner& runner, std::ostream& out);

}  // namespace gux
