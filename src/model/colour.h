#pragma once

#include <cstdint>

namespace gux {

// A Win32 COLORREF (0x00BBGGRR) held in a stored 32-bit integer.
constexpr std::int32_t Rgb(int red, int green, int blue) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(red & 0xFF) | (static_cast<std::uint32_t>(green & 0xFF) << 8) |
                                     (static_cast<std::uint32_t>(blue & 0xFF) << 16));
}

}  // namespace gux
