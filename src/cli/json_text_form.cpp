#include "cli/json_text_form.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "cli/escaped_bytes.h"
#include "model/windows_1252.h"

namespace gux {
namespace {

void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {  // every character of the code page lies in the Basic Multilingual Plane
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next character of UTF-8 `text` at `i`, moving `i` past it; nothing when the bytes are not UTF-8.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
    char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return c;
}

std::string CharacterName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

std::string WithoutTrailingBlanks(std::string_view bytes) {
    const auto last = bytes.find_last_not_of(' ');
    return std::string(last == std::string_view::npos ? std::string_view{} : bytes.substr(0, last + 1));
}

}  // namespace

JsonTextForm JsonTextFormOf(std::string_view stored) {
    const std::string visible = WithoutTrailingBlanks(stored.substr(0, stored.find('\0')));
    JsonTextForm form;
    for (const char byte : visible) AppendUtf8(Windows1252Character(static_cast<unsigned char>(byte)), form.Visible);
    form.After = EscapedBytes(WithoutTrailingBlanks(stored.substr(visible.size())));
    return form;
}

std::string StoredBytesOf(const JsonTextForm& form, std::size_t width, std::string& bytes, bool& afterProblem) {
    afterProblem = false;
    bytes.clear();
    for (std::size_t i = 0; i < form.Visible.size();) {
        const std::optional<char32_t> c = NextUtf8(form.Visible, i);
        if (!c) return "is not UTF-8";
        const std::optional<unsigned char> byte = Windows1252Byte(*c);
        if (!byte)
            return "the character " + CharacterName(*c) + " cannot be stored: project files hold Windows-1252 text";
        bytes += static_cast<char>(*byte);
    }
    if (bytes.size() > width) {
        return "the text is " + std::to_string(bytes.size()) + " characters long; the field holds " +
               std::to_string(width);
    }
    std::string after;
    const std::string problem = UnescapeBytes(form.After, width - bytes.size(), after);
    if (!problem.empty()) {
        afterProblem = true;
        return problem;
    }
    bytes += after;
    return {};
}

}  // namespace gux
