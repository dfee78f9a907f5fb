/*
 * Refuses names that could leave or misname the folder they are joined to, and converts names
 * between Windows-1252 text and paths through UTF-8. StoredFileIn joins only names that pass, so a
 * refused name gives the empty path.
 */
#include "model/plain_file_name.h"

#include <array>

#include "model/ascii_case.h"
#include "model/unicode_text.h"
#include "model/windows_1252.h"

namespace gux {
namespace {

// The bytes a plain file name cannot hold: the control characters and those Windows keeps for paths.
constexpr std::array<bool, 256> kForbiddenBytes = [] {
    std::array<bool, 256> forbidden{};
    for (int c = 0; c < 0x20; ++c) forbidden[c] = true;
    forbidden[0x7F] = true;
    for (const char c : std::string_view("\\/:<>\"|?*")) forbidden[static_cast<unsigned char>(c)] = true;
    return forbidden;
}();

// CON, PRN, AUX, NUL, COM1-COM9 and LPT1-LPT9 name devices in every folder, with any extension.
bool IsDeviceName(std::string_view name) {
    // Only the part before the first dot counts, and trailing blanks are dropped: "nul .txt" gives
    // "nul". An all-blank stem trims to empty, since npos + 1 is 0.
    const std::string_view stem = name.substr(0, name.find('.'));
    const std::string_view trimmed = stem.substr(0, stem.find_last_not_of(' ') + 1);
    if (trimmed.size() != 3 && trimmed.size() != 4) return false;
    static constexpr std::array<std::string_view, 4> kDevices{"CON", "PRN", "AUX", "NUL"};
    const std::string upper = AsciiUppercase(trimmed);
    for (const std::string_view device : kDevices) {
        if (upper == device) return true;
    }
    // "COM7" and "lpt1" pass; "COM0" and "COMX" do not.
    if (upper.size() != 4 || upper[3] < '1' || upper[3] > '9') return false;
    return upper.starts_with("COM") || upper.starts_with("LPT");
}

}  // namespace

std::string PlainFileNameFault(std::string_view name) {
    if (name.empty()) return "is empty";
    if (name == "." || name == "..") return "is not a plain file name";
    for (const char byte : name) {
        const auto code = static_cast<unsigned char>(byte);
        if (!kForbiddenBytes[code]) continue;
        // The first forbidden byte decides the reason. The checks on the last character below run
        // only when no byte is forbidden.
        return code < 0x20 || code == 0x7F ? "holds a control character" : "is not a plain file name";
    }
    if (name.back() == '.' || name.back() == ' ') return "ends in a dot or a blank";
    if (IsDeviceName(name)) return "names a device";
    return {};
}

std::filesystem::path Windows1252Path(std::string_view text) {
    return PathFromUtf8(Utf8FromWindows1252(text));
}

std::optional<std::string> Windows1252Text(const std::filesystem::path& element) {
    const std::string utf8 = Utf8FromPath(element);
    std::string text;
    text.reserve(utf8.size());
    // The loop has no step of its own: NextUtf8 moves `at` forward.
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> character = NextUtf8(utf8, at);
        const std::optional<unsigned char> byte = character ? Windows1252Byte(*character) : std::nullopt;
        // A character the code page lacks, or bytes NextUtf8 does not accept, fails the whole
        // element.
        if (!byte) return std::nullopt;
        text += static_cast<char>(*byte);
    }
    return text;
}

std::filesystem::path StoredFileIn(const std::filesystem::path& folder, std::string_view name,
                                   std::string_view extension) {
    if (!IsPlainFileName(name)) return {};
    std::string file(name);
    file += extension;
    return folder / Windows1252Path(file);
}

}  // namespace gux
