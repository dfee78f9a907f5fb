#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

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

// How many bytes of its start the readers above look at.
inline constexpr std::size_t kBitmapHeadSize = 34;
inline constexpr std::size_t kIconHeadSize = 22;

// The same from the first bytes of a file (up to the sizes above; fewer when the file is shorter) and, for a
// bitmap, the size of the whole file.
std::optional<BitmapHeader> BitmapHeaderOf(std::string_view head, std::uintmax_t fileSize);
std::optional<BitmapHeader> IconHeaderOf(std::string_view head);

}  // namespace gux
