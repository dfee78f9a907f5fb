#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace gux {

// What the editors show and store of a bitmap file: its size in pixels and its colour resolution.
struct BitmapHeader {
    std::int32_t Width = 0;
    std::int32_t Height = 0;  // always positive: top-down bitmaps store it negative
    std::int32_t BitsPerPixel = 0;
    friend bool operator==(const BitmapHeader&, const BitmapHeader&) = default;
};

// The header of a ".bmp" file; nothing when the file cannot be read or is not a Windows bitmap with a
// sensible size.
std::optional<BitmapHeader> ReadBitmapHeader(const std::filesystem::path& file);

// The size and colour resolution of the first image of an ".ico" file; nothing when it is not an icon file.
std::optional<BitmapHeader> ReadIconHeader(const std::filesystem::path& file);

}  // namespace gux
