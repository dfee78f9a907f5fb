#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/run_program.h"
#include "generator/architecture_resources.h"

// Building a generated program folder into a 64-bit or 32-bit Windows program with the free mingw-w64 tools.

namespace gux {

// The sub-folder of the program folder that receives the object files (and the module files of the
// user's own Fortran modules), and the resource script and manifest adapted to the architecture built, of a
// release build; a debug build keeps its own in its "debug" sub-folder, so that the two never mix. It is
// kept, as a compiler's output folder is, so that the next build compiles only what changed; regenerating
// the project deletes only files, so it survives that too.
inline constexpr std::string_view kBuildFolderName = "build";

// How a build compiles and links, besides what every build of a generated program needs.
struct BuildOptions {
    bool Debug = false;                     // unoptimised, with run-time checks and debugging information
    std::vector<std::string> CompileFlags;  // after the default compile options
    std::vector<std::string> LinkFlags;     // after the default link options, before the objects
    std::vector<std::string> Libraries;     // at the end of the link line, after the run-time library
};

// The options of a build, `debug` or not, with the words of the variables FFLAGS (compile options), LDFLAGS
// (link options) and LDLIBS (libraries) that `variable` reads (nothing when one is not set), each split as a
// POSIX shell splits words; or why one cannot be split.
[[nodiscard]] std::variant<BuildOptions, std::string> BuildOptionsFrom(
    bool debug, const std::function<std::optional<std::string>(const char*)>& variable);

// The folder, taken from the program folder, of a build's objects: "build", or "build/debug" for a debug build.
[[nodiscard]] std::string ObjectFolderName(const BuildOptions& options);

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
// "<name>.rc" and the manifest that it names, adapted to the architecture, into the object folder and
// compiles that script to a COFF object and every "*.f90" into the object folder with the default options
// ("-O2", or "-O0 -g -fcheck=all -fbacktrace" for a debug build) and the options given, then links them with
// the run-time library of the architecture, the Windows libraries and the libraries given into "<name>.exe" in
// `folder`. Only what changed is done again: a stamp file in the object folder holds the tools, architecture
// and compile options, and one in the build folder the link command, so that a change of either redoes
// everything it decides; otherwise a source is compiled when its object is missing or older than it, or when
// a source defining a module that it uses was compiled or has a newer object; the script when its adapted
// files changed or a file it names is newer than its object; the program is linked when anything was
// compiled, or it is missing or older than an object or the run-time library. The tools run in `folder`.
// Every command is written to `out` as one line before it runs, and a line says so when nothing needed to be
// done; the first failure ends the build.
[[nodiscard]] BuildResult BuildProgram(const std::filesystem::path& folder, const BuildTools& tools,
                                       const BuildOptions& options, ProgramRunner& runner, std::ostream& out);

}  // namespace gux
