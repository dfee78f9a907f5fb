#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/bitmap_header.h"

namespace {

std::uint32_t Little32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

// The start of any file a user picks as a bitmap or an icon. What is accepted must be a picture the editors can
// show: a positive size, a colour resolution Windows draws, and for an uncompressed bitmap every row in the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The file's size is taken from the input too, so that files longer than their head are tried.
    const std::uintmax_t fileSize = size + (size > 0 ? data[size - 1] * 4096u : 0u);
    if (const std::optional<gux::BitmapHeader> bitmap =
            gux::BitmapHeaderOf(bytes.substr(0, gux::kBitmapHeadSize), fileSize)) {
        if (bitmap->Width <= 0 || bitmap->Height <= 0) __builtin_trap();
        constexpr std::array<std::int32_t, 6> kDrawable{1, 4, 8, 16, 24, 32};
        if (std::find(kDrawable.begin(), kDrawable.end(), bitmap->BitsPerPixel) == kDrawable.end()) __builtin_trap();
        // An uncompressed bitmap with a full info header has every row in the file.
        if (bytes.size() >= gux::kBitmapHeadSize && Little32(bytes, 14) >= 40 && Little32(bytes, 30) == 0) {
            const std::uint64_t stride =
                (static_cast<std::uint64_t>(bitmap->Width) * static_cast<std::uint64_t>(bitmap->BitsPerPixel) + 31) /
                32 * 4;
            if (Little32(bytes, 10) + stride * static_cast<std::uint64_t>(bitmap->Height) > fileSize) __builtin_trap();
        }
    }
    if (const std::optional<gux::BitmapHeader> icon = gux::IconHeaderOf(bytes.substr(0, gux::kIconHeadSize))) {
        if (icon->Width < 1 || icon->Width > 256 || icon->Height < 1 || icon->Height > 256) __builtin_trap();
    }
    return 0;
}
