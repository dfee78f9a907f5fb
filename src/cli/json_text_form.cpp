/*
 * Converts a fixed-width text field between its stored Windows-1252 bytes and its JSON form.
 * FillJsonTextForm splits the bytes at the first NUL, drops trailing blanks from both parts,
 * converts the visible part to UTF-8 and escapes the rest. StoredBytesOf reverses this and checks
 * the result against the field's width.
 */
#include "cli/json_text_form.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "cli/escaped_bytes.h"
#include "model/windows_1252.h"

namespace gux {
namespace {

std::string CharacterName(char32_t c) {
    char name[16];
    // At least four hex digits, more when needed: 0xE9 gives U+00E9 and 0x1F600 gives U+1F600.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

std::string_view WithoutTrailingBlanks(std::string_view bytes) {
    std::size_t end = bytes.size();
    // Eight blanks at a time: a stored field is mostly the blanks that pad it.
    constexpr std::uint64_t kEightBlanks = 0x2020202020202020;
    // A word that is not all blanks stops the loop before `end` moves past it, and so does a
    // remainder under eight bytes; the byte loop then finishes. Example: "ab" and 17 blanks leaves
    // end at 11, then 3, then 2.
    for (std::uint64_t word = 0; end >= sizeof word; end -= sizeof word) {
        std::memcpy(&word, bytes.data() + end - sizeof word, sizeof word);
        if (word != kEightBlanks) break;
    }
    while (end > 0 && bytes[end - 1] == ' ') --end;
    return bytes.substr(0, end);
}

}  // namespace

JsonTextForm JsonTextFormOf(std::string_view stored) {
    JsonTextForm form;
    FillJsonTextForm(stored, form);
    return form;
}

void FillJsonTextForm(std::string_view stored, JsonTextForm& form) {
    const std::string_view visible = WithoutTrailingBlanks(stored.substr(0, stored.find('\0')));
    form.Visible.clear();
    AppendUtf8FromWindows1252(visible, form.Visible);
    // Starts at the stored byte right after the visible text, so it keeps the blanks dropped
    // before a NUL: "AB  \0x" gives Visible "AB" and After the escape of "  \0x".
    const std::string_view after = WithoutTrailingBlanks(stored.substr(visible.size()));
    if (after.empty()) {
        form.After.clear();
    } else {
        form.After = EscapedBytes(after);
    }
}

std::string StoredBytesOf(std::string_view visible, std::string_view after, std::size_t width, std::string& bytes,
                          bool& afterProblem) {
    afterProblem = false;
    bytes.clear();
    for (std::size_t i = 0; i < visible.size();) {
        // ASCII stands for itself in both encodings, and most texts are nothing else: a run of it is taken whole.
        const std::size_t asciiStart = i;
        while (i < visible.size() && static_cast<unsigned char>(visible[i]) < 0x80) ++i;
        bytes.append(visible, asciiStart, i - asciiStart);
        if (i == visible.size()) break;
        const std::optional<char32_t> c = NextUtf8(visible, i);
        if (!c) return "is not UTF-8";
        const std::optional<unsigned char> byte = Windows1252Byte(*c);
        if (!byte)
            return "the character " + CharacterName(*c) + " cannot be stored: project files hold Windows-1252 text";
        bytes += static_cast<char>(*byte);
    }
    // The width is counted in stored bytes: "é" takes two bytes of UTF-8 but one byte of the
    // field.
    if (bytes.size() > width) {
        return "the text is " + std::to_string(bytes.size()) + " characters long; the field holds " +
               std::to_string(width);
    }
    if (after.empty()) return {};
    std::string afterBytes;
    // This cannot underflow, because `bytes` fits the width here; the After part gets only the
    // room left.
    const std::string problem = UnescapeBytes(after, width - bytes.size(), afterBytes);
    if (!problem.empty()) {
        afterProblem = true;
        return problem;
    }
    bytes += afterBytes;
    return {};
}

}  // namespace gux
