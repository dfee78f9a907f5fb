#pragma once

// Hexadecimal digits as the JSON twin of a project writes them (upper case) and reads them (either case).

namespace gux {

inline char HexDigit(unsigned value) {
    return "0123456789ABCDEF"[value & 0xF];
}

// The value of a digit, or -1 when `c` is none.
inline int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace gux
