#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A compact, printable form of stored bytes that no one reads as text, such as what follows the NUL of a
// caption: a printable ASCII character stands for itself, "%HH" (two hexadecimal digits) for any byte, and
// "*N" after either for N of that byte in a row. '%' and '*' themselves are written "%25" and "%2A", and so is
// a digit right after a count ("%31" for '1'). "%00*3" is three NULs, "ab *4c" is "ab    c", "x*4%35" is "xxxx5".

namespace gux {

// The escaped form of `bytes`, using "*N" wherever it is shorter than the run written out.
std::string EscapedBytes(std::string_view bytes);

// Decodes `escaped` into `bytes`; the empty string when it is well formed and stands for at most `limit`
// bytes, else what is wrong with it.
std::string UnescapeBytes(std::string_view escaped, std::size_t limit, std::string& bytes);

}  // namespace gux
