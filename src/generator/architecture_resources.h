#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The resource script and manifest of a generated program as a build for one processor architecture compiles
// them. The folder's own pair declares 32-bit x86 for the other compiler project and stays as it is; a build
// embeds a copy whose manifest declares the architecture it builds. guxgen's build makes that copy as it builds,
// and a generation writes one for each architecture for a CMake build, with these same functions.

namespace gux {

enum class BuildArchitecture { X86, X64 };

inline constexpr std::array<BuildArchitecture, 2> kBuildArchitectures{BuildArchitecture::X86, BuildArchitecture::X64};

// The short name of `architecture`, as guxgen's "--arch" option and the CMake build's file names give it:
// "x86" or "x64".
[[nodiscard]] std::string_view ArchitectureOption(BuildArchitecture architecture);

// The run-time library that programs for `architecture` link, copied into the folder by the generator:
// "GUX.lib" for x86, "GUX64.lib" for x64.
[[nodiscard]] std::string_view RuntimeLibraryFileName(BuildArchitecture architecture);

// Where in a resource script the file name of its manifest stands: the bytes between the quotes of the
// first statement "<id> RT_MANIFEST ... "<file name>"".
struct ScriptFileName {
    std::size_t Offset = 0;
    std::size_t Length = 0;
};

// The manifest's file name in `script`, or nothing when the script embeds no manifest.
[[nodiscard]] std::optional<ScriptFileName> FindManifestFileName(std::string_view script);

// `manifest` with the value of every processorArchitecture attribute replaced by `value`, everything else
// byte for byte.
[[nodiscard]] std::string WithProcessorArchitecture(std::string_view manifest, std::string_view value);

struct ArchitectureResources {
    std::string Script;
    std::string Manifest;
};

// The pair a build for `architecture` compiles: `script` naming `manifestPath` in its manifest statement
// (a script without one stays as it is), and `manifest`, the manifest the statement named, declaring
// `architecture`.
[[nodiscard]] ArchitectureResources ResourcesForArchitecture(std::string script, std::string_view manifest,
                                                             std::string_view manifestPath,
                                                             BuildArchitecture architecture);

}  // namespace gux
