/*
 * Maps between Windows-1252 bytes and Unicode characters, and between UTF-8 and that code page.
 * Bytes 0x80 to 0x9F go through the 32-entry table, and every other byte is the character of the
 * same number. NextUtf8 and AppendUtf8 are the UTF-8 decoder and encoder that these conversions
 * and the wide-text conversions build on.
 */
#include "model/windows_1252.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace gux {
namespace {

// The characters of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1, byte for character.
constexpr std::array<char16_t, 32> kHighCharacters{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t Windows1252Character(unsigned char byte) {
    // The table is indexed from 0x80, so byte 0x85 reads kHighCharacters[5].
    return byte >= 0x80 && byte <= 0x9F ? kHighCharacters[byte - 0x80u] : byte;
}

std::optional<unsigned char> Windows1252Byte(char32_t character) {
    // Characters 0x00 to 0x7F and 0xA0 to 0xFF map straight back. Others are found only by
    // scanning the table, where position i gives byte 0x80 + i.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<unsigned char>(character);
    for (std::size_t i = 0; i < kHighCharacters.size(); ++i) {
        if (kHighCharacters[i] == character) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

void AppendUtf8(char32_t character, std::string& out) {
    // One to four bytes, chosen by range: U+00E9 gives 0xC0 | 0x3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3, 11110xxx is 4,
    // and anything else is 0, meaning invalid. The caller must keep i below text.size().
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
    // 0x7F >> length keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // `i` moves only on success, so a failed read leaves it on the bad lead byte.
    i += static_cast<std::size_t>(length);
    return c;
}

std::string Utf8FromWindows1252(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    AppendUtf8FromWindows1252(text, utf8);
    return utf8;
}

void AppendUtf8FromWindows1252(std::string_view text, std::string& out) {
    // Runs of ASCII, most of any text, are the same bytes in both.
    const auto ascii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    for (auto at = text.begin(); at != text.end();) {
        const auto run = std::find_if_not(at, text.end(), ascii);
        out.append(at, run);
        if (run == text.end()) break;
        // Each non-ASCII byte becomes two or three UTF-8 bytes, three for the characters from the
        // table above U+07FF.
        AppendUtf8(Windows1252Character(static_cast<unsigned char>(*run)), out);
        at = run + 1;
    }
}

std::optional<std::string> Windows1252FromUtf8(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> character = NextUtf8(text, at);
        // All or nothing: the first invalid sequence or unmappable character discards everything
        // converted so far.
        if (!character) return std::nullopt;
        const std::optional<unsigned char> byte = Windows1252Byte(*character);
        if (!byte) return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

}  // namespace gux
