/*
 * Helpers for building and checking byte layouts in tests: 32-bit little-endian integers read and
 * written at a byte offset, a copied sub-string, and text padded with blanks to a fixed width.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Little-endian reads at an offset of a byte string, for checking file layouts.
inline std::int32_t IntAt(std::string_view bytes, std::size_t offset) {
    // Going through unsigned char keeps high bytes from sign-extending; bytes 01 02 00 00 give
    // 513. Four bytes from offset must exist, as nothing checks.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + offset);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                     (static_cast<std::uint32_t>(p[2]) << 16) |
                                     (static_cast<std::uint32_t>(p[3]) << 24));
}

inline std::string TextAt(std::string_view bytes, std::size_t offset, std::size_t size) {
    return std::string(bytes.substr(offset, size));
}

// `text` followed by blanks up to `width`.
inline std::string Padded(std::string_view text, std::size_t width) {
    std::string result(text);
    // resize also cuts text longer than width.
    result.resize(width, ' ');
    return result;
}

// Writes over bytes already there; the string must hold offset + 4 bytes, as it is not grown.
inline void PutIntAt(std::string& bytes, std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}
