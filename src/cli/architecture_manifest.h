#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The manifest of a generated program declares the processor architecture it was built for. The folder's
// own resource script and manifest declare 32-bit x86 for the other compiler project and stay as they are;
// the build embeds a copy adapted to the architecture it builds.

namespace gux {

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

}  // namespace gux
