#include "model/bitmap_header.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace gux {
namespace {

std::uint32_t Little(const unsigned char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

}  // namespace

std::optional<BitmapHeader> ReadBitmapHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The 14-byte file header, then at least the 12 bytes of the oldest info header.
    std::array<unsigned char, 30> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (head[0] != 'B' || head[1] != 'M') return std::nullopt;
    const std::uint32_t infoSize = Little(&head[14], 4);
    BitmapHeader header;
    bool uncompressed = false;
    if (infoSize == 12) {  // BITMAPCOREHEADER: 16-bit sizes
        header.Width = static_cast<std::int32_t>(Little(&head[18], 2));
        header.Height = static_cast<std::int32_t>(Little(&head[20], 2));
        header.BitsPerPixel = static_cast<std::int32_t>(Little(&head[24], 2));
    } else if (infoSize >= 40) {
        header.Width = static_cast<std::int32_t>(Little(&head[18], 4));
        const auto height = static_cast<std::int32_t>(Little(&head[22], 4));
        if (height == INT32_MIN) return std::nullopt;
        header.Height = height < 0 ? -height : height;
        header.BitsPerPixel = static_cast<std::int32_t>(Little(&head[28], 2));
        std::array<unsigned char, 4> compression{};
        if (!in.read(reinterpret_cast<char*>(compression.data()), compression.size())) return std::nullopt;
        uncompressed = Little(compression.data(), 4) == 0;  // BI_RGB
    } else {
        return std::nullopt;
    }
    if (header.Width <= 0 || header.Height <= 0) return std::nullopt;
    switch (header.BitsPerPixel) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            break;
        default:
            return std::nullopt;
    }
    // Every row of an uncompressed bitmap must be in the file (rows are padded to four bytes): a file cut
    // short is damaged and cannot be drawn.
    if (uncompressed) {
        const std::uint64_t stride =
            (static_cast<std::uint64_t>(header.Width) * static_cast<std::uint64_t>(header.BitsPerPixel) + 31) / 32 * 4;
        const std::uint64_t end = Little(&head[10], 4) + stride * static_cast<std::uint64_t>(header.Height);
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        if (error || size < end) return std::nullopt;
    }
    return header;
}

std::optional<BitmapHeader> ReadIconHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // ICONDIR (reserved 0, type 1, count), then the first ICONDIRENTRY.
    std::array<unsigned char, 22> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (Little(&head[0], 2) != 0 || Little(&head[2], 2) != 1 || Little(&head[4], 2) == 0) return std::nullopt;
    BitmapHeader header;
    header.Width = head[6] == 0 ? 256 : head[6];  // a byte: 0 stands for 256
    header.Height = head[7] == 0 ? 256 : head[7];
    header.BitsPerPixel = static_cast<std::int32_t>(Little(&head[12], 2));
    return header;
}

}  // namespace gux
