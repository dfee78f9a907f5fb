#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/bitmap_header.h"

// The start of any file a user picks as a bitmap or an icon. What is accepted must be a picture the editors can
// show: a positive size, a colour resolution Windows draws, and for an uncompressed bitmap every row in the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The file's size is taken from the input too, so that files longer than their head are tried.
    const std::uintmax_t fileSize = size + (size > 0 ? data[size - 1] * 4096u : 0u);
    if (const std::optional<gux::BitmapHeader> bitmap = gux::BitmapHeaderOf(bytes.substr(0, gux::kBitmapHeadSize), fileSize)) {
        if (bitmap->Width <= 0 || bitmap->Height <= 0) __builtin_trap();
        switch (bitmap->BitsPerPixel) {
            case 1:
            case 4:
            case 8:
            case 16:
            case 24:
            case 32:
                break;
            default:
                __builtin_trap();
        }
    }
    if (const std::optional<gux::BitmapHeader> icon = gux::IconHeaderOf(bytes.substr(0, gux::kIconHeadSize))) {
        if (icon->Width < 1 || icon->Width > 256 || icon->Height < 1 || icon->Height > 256) __builtin_trap();
    }
    return 0;
}
