/*
 * Converts between paths, UTF-8 text and wide strings, decoding and encoding UTF-8 with NextUtf8
 * and AppendUtf8 from the Windows-1252 code. Wide text is UTF-16 when wchar_t is two bytes, and
 * one character per unit otherwise.
 */
#include "model/unicode_text.h"

#include <optional>

#include "model/windows_1252.h"

namespace gux {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr bool kWideIsUtf16 = sizeof(wchar_t) == 2;

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

void AppendWide(char32_t character, std::wstring& out) {
    if (kWideIsUtf16 && character >= 0x10000) {
        // A character above U+FFFF in UTF-16 becomes a surrogate pair: U+1F600 minus 0x10000 is
        // 0xF600, which gives 0xD83D and 0xDE00.
        out += static_cast<wchar_t>(0xD800 + ((character - 0x10000) >> 10));
        out += static_cast<wchar_t>(0xDC00 + ((character - 0x10000) & 0x3FF));
    } else {
        out += static_cast<wchar_t>(character);
    }
}

}  // namespace

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::wstring WideFromUtf8(std::string_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (const std::optional<char32_t> character = NextUtf8(text, at)) {
            AppendWide(*character, wide);
        } else {
            AppendWide(kReplacementCharacter, wide);
            // NextUtf8 leaves `at` where it was on failure, so this step skips exactly one bad
            // byte, and each bad byte gets its own U+FFFD.
            ++at;
        }
    }
    return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        auto character = static_cast<char32_t>(text[at]);
        // Joins a high surrogate with the low one right after it. Any other surrogate, including
        // every surrogate when wchar_t is not UTF-16, becomes U+FFFD.
        if (kWideIsUtf16 && IsHighSurrogate(character) && at + 1 < text.size() &&
            IsLowSurrogate(static_cast<char32_t>(text[at + 1]))) {
            character = 0x10000 + ((character - 0xD800) << 10) + (static_cast<char32_t>(text[++at]) - 0xDC00);
        } else if (IsHighSurrogate(character) || IsLowSurrogate(character)) {
            character = kReplacementCharacter;
        }
        AppendUtf8(character, utf8);
    }
    return utf8;
}

}  // namespace gux
