/*
 * Prepares a generated program's resource script and manifest for one build architecture by plain
 * text scanning, with no resource or XML parser. FindManifestFileName walks the script line by
 * line and hands each line to ManifestFileNameInLine, which accepts a line whose second word is
 * RT_MANIFEST and that ends in a quoted name. WithProcessorArchitecture rewrites the quoted value
 * of each processorArchitecture attribute it finds. ResourcesForArchitecture chains the two: it
 * points the script at a new manifest path and retargets the manifest.
 */
#include "generator/architecture_resources.h"

#include <algorithm>
#include <utility>

namespace gux {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kManifestType = "RT_MANIFEST";
constexpr std::string_view kArchitectureAttribute = "processorArchitecture";
constexpr std::string_view kXmlBlanks = " \t\r\n";

// Both helpers clamp npos to line.size(), so a line of only blanks, or a word that runs to the
// end, yields size() rather than npos, and the substr arithmetic below stays in range.
std::size_t SkipBlanks(std::string_view line, std::size_t from) {
    return std::min(line.find_first_not_of(kBlanks, from), line.size());
}

std::size_t WordEnd(std::string_view line, std::size_t from) {
    return std::min(line.find_first_of(kBlanks, from), line.size());
}

// The quoted file name that ends a manifest statement, as offset and length in `line`.
std::optional<ScriptFileName> ManifestFileNameInLine(std::string_view line) {
    const std::size_t idStart = SkipBlanks(line, 0);
    const std::size_t idEnd = WordEnd(line, idStart);
    const std::size_t typeStart = SkipBlanks(line, idEnd);
    const std::size_t typeEnd = WordEnd(line, typeStart);
    // The id may be any non-blank word but must exist, and the type must equal RT_MANIFEST
    // exactly, so a lowercase type or a one-word line is rejected.
    if (idStart == idEnd || line.substr(typeStart, typeEnd - typeStart) != kManifestType) return std::nullopt;
    // The name must be the last thing on the line, apart from trailing spaces, tabs or the
    // carriage return of CRLF text. For 1 RT_MANIFEST "app.manifest", typeEnd is 13, close is 27
    // and open is 14, which gives offset 15 and length 12.
    const std::size_t close = line.find_last_not_of(" \t\r");
    if (close == std::string_view::npos || close < typeEnd || line[close] != '"') return std::nullopt;
    // Here close is at least typeEnd, which is above 0, so close - 1 cannot wrap; both quotes must
    // lie after the type word.
    const std::size_t open = line.rfind('"', close - 1);
    if (open == std::string_view::npos || open < typeEnd) return std::nullopt;
    return ScriptFileName{open + 1, close - open - 1};
}

}  // namespace

std::string_view ArchitectureOption(BuildArchitecture architecture) {
    return architecture == BuildArchitecture::X64 ? "x64" : "x86";
}

std::string_view RuntimeLibraryFileName(BuildArchitecture architecture) {
    return architecture == BuildArchitecture::X64 ? "GUX64.lib" : "GUX.lib";
}

std::optional<ScriptFileName> FindManifestFileName(std::string_view script) {
    for (std::size_t start = 0; start < script.size();) {
        const std::size_t end = std::min(script.find('\n', start), script.size());
        if (std::optional<ScriptFileName> name = ManifestFileNameInLine(script.substr(start, end - start))) {
            // The offset found is relative to the line, and adding the line's start makes it index
            // the whole script; only the first matching line counts.
            name->Offset += start;
            return name;
        }
        // When no newline remains, end is size() and start moves past it, which ends the loop; an
        // empty script returns nothing.
        start = end + 1;
    }
    return std::nullopt;
}

std::string WithProcessorArchitecture(std::string_view manifest, std::string_view value) {
    std::string adapted;
    std::size_t copied = 0;
    for (std::size_t at = manifest.find(kArchitectureAttribute); at != std::string_view::npos;
         at = manifest.find(kArchitectureAttribute, at)) {
        // Blanks may stand around the '='. A match with no '=' after it is skipped, and because at
        // has already moved past the name, the next find cannot return the same match.
        at = std::min(manifest.find_first_not_of(kXmlBlanks, at + kArchitectureAttribute.size()), manifest.size());
        if (at == manifest.size() || manifest[at] != '=') continue;
        const std::size_t open = std::min(manifest.find_first_not_of(kXmlBlanks, at + 1), manifest.size());
        if (open == manifest.size() || (manifest[open] != '"' && manifest[open] != '\'')) continue;
        // The value ends at the next quote of the same kind as the opening one; an unclosed value
        // stops the search and the rest is copied unchanged.
        const std::size_t close = manifest.find(manifest[open], open + 1);
        if (close == std::string_view::npos) break;
        // This copies up to and including the opening quote, then the new value, and copied lands
        // on the closing quote so that quote and the rest follow later;
        // processorArchitecture="X86" with amd64 becomes processorArchitecture="amd64".
        adapted.append(manifest.substr(copied, open + 1 - copied)).append(value);
        copied = at = close;
    }
    return adapted.append(manifest.substr(copied));
}

ArchitectureResources ResourcesForArchitecture(std::string script, std::string_view manifest,
                                               std::string_view manifestPath, BuildArchitecture architecture) {
    if (const std::optional<ScriptFileName> named = FindManifestFileName(script)) {
        // The new path may differ in length from the old name; only the bytes between the quotes
        // change.
        script.replace(named->Offset, named->Length, manifestPath);
    }
    // The values Windows knows for the two: "amd64" for x64 programs, "X86" as the generated manifest has it.
    const std::string_view value = architecture == BuildArchitecture::X64 ? "amd64" : "X86";
    return {std::move(script), WithProcessorArchitecture(manifest, value)};
}

}  // namespace gux
