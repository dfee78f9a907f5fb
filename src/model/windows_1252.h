#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The model keeps its texts in Windows-1252, the code page of the wizard's windows and of the resource
// scripts it writes. These map its bytes to the characters they stand for and back, one to one: the five
// codes the code page leaves undefined stand for the control characters of the same number, as Windows maps
// them.

namespace gux {

// The Unicode character that a byte of a text stands for.
char32_t Windows1252Character(unsigned char byte);

// The byte that stands for `character`, or nothing when the code page cannot hold it.
std::optional<unsigned char> Windows1252Byte(char32_t character);

// `character` appended to `out` in UTF-8.
void AppendUtf8(char32_t character, std::string& out);

// The next character of UTF-8 `text` at `i`, moving `i` past it; nothing when the bytes are not UTF-8.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& i);

// Windows-1252 text in UTF-8.
std::string Utf8FromWindows1252(std::string_view text);
// The same, appended to `out`.
void AppendUtf8FromWindows1252(std::string_view text, std::string& out);

// UTF-8 `text` in Windows-1252, or nothing when it is not UTF-8 or holds a character the code page cannot hold.
std::optional<std::string> Windows1252FromUtf8(std::string_view text);

}  // namespace gux
