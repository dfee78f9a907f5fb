#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture as the bytes of a PNG file that any viewer opens: 8-bit RGB without interlace, its image data in
// stored (uncompressed) deflate blocks. Plots are small and drawn in few colours, so that a compressor would
// save little that matters; leaving it out keeps the writer short and exact.

namespace gux {

// The pixels of a picture, row after row from the top, each 0x00RRGGBB.
struct RgbPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// The Adler-32 checksum of zlib over `bytes`.
[[nodiscard]] std::uint32_t Adler32(const std::string& bytes);

// The PNG file of `picture`, which must have Width * Height pixels and both sizes at least 1.
[[nodiscard]] std::string PngFileBytes(const RgbPicture& picture);

}  // namespace gux
