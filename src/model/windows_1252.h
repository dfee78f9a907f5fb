#pragma once

#include <optional>

// The model keeps its texts in Windows-1252, the code page of the wizard's windows and of the resource
// scripts it writes. These map its bytes to the characters they stand for and back, one to one: the five
// codes the code page leaves undefined stand for the control characters of the same number, as Windows maps
// them.

namespace gux {

// The Unicode character that a byte of a text stands for.
char32_t Windows1252Character(unsigned char byte);

// The byte that stands for `character`, or nothing when the code page cannot hold it.
std::optional<unsigned char> Windows1252Byte(char32_t character);

}  // namespace gux
