#include "model/bitmap_header.h"

#include <climits>
#include <cstdint>
#include <fstream>
#include <string>

namespace gux {
namespace {

std::uint32_t Little(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The first `count` bytes of `file`, or fewer when it is shorter.
std::string FileHead(const std::filesystem::path& file, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::string head(count, '\0');
    in.read(head.data(), static_cast<std::streamsize>(count));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

bool IsBitmapColourResolution(std::int32_t bitsPerPixel) {
    switch (bitsPerPixel) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<BitmapHeader> BitmapHeaderOf(std::string_view head, std::uintmax_t fileSize) {
    // The 14-byte file header, then at least the 12 bytes of the oldest info header.
    if (head.size() < 30 || head[0] != 'B' || head[1] != 'M') return std::nullopt;
    const std::uint32_t infoSize = Little(head, 14, 4);
    BitmapHeader header;
    bool uncompressed = false;
    if (infoSize == 12) {  // BITMAPCOREHEADER: 16-bit sizes
        header.Width = static_cast<std::int32_t>(Little(head, 18, 2));
        header.Height = static_cast<std::int32_t>(Little(head, 20, 2));
        header.BitsPerPixel = static_cast<std::int32_t>(Little(head, 24, 2));
    } else if (infoSize >= 40) {
        header.Width = static_cast<std::int32_t>(Little(head, 18, 4));
        const auto height = static_cast<std::int32_t>(Little(head, 22, 4));
        if (height == INT32_MIN) return std::nullopt;
        header.Height = height < 0 ? -height : height;
        header.BitsPerPixel = static_cast<std::int32_t>(Little(head, 28, 2));
        if (head.size() < kBitmapHeadSize) return std::nullopt;
        uncompressed = Little(head, 30, 4) == 0;  // BI_RGB
    } else {
        return std::nullopt;
    }
    if (header.Width <= 0 || header.Height <= 0 || !IsBitmapColourResolution(header.BitsPerPixel)) return std::nullopt;
    // Every row of an uncompressed bitmap must be in the file (rows are padded to four bytes): a file cut
    // short is damaged and cannot be drawn.
    if (uncompressed) {
        const std::uint64_t stride =
            (static_cast<std::uint64_t>(header.Width) * static_cast<std::uint64_t>(header.BitsPerPixel) + 31) / 32 * 4;
        const std::uint64_t end = Little(head, 10, 4) + stride * static_cast<std::uint64_t>(header.Height);
        if (fileSize < end) return std::nullopt;
    }
    return header;
}

std::optional<BitmapHeader> IconHeaderOf(std::string_view head) {
    // ICONDIR (reserved 0, type 1, count), then the first ICONDIRENTRY.
    if (head.size() < kIconHeadSize) return std::nullopt;
    if (Little(head, 0, 2) != 0 || Little(head, 2, 2) != 1 || Little(head, 4, 2) == 0) return std::nullopt;
    BitmapHeader header;
    header.Width = head[6] == 0 ? 256 : static_cast<unsigned char>(head[6]);  // a byte: 0 stands for 256
    header.Height = head[7] == 0 ? 256 : static_cast<unsigned char>(head[7]);
    header.BitsPerPixel = static_cast<std::int32_t>(Little(head, 12, 2));
    return header;
}

std::optional<BitmapHeader> ReadBitmapHeader(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return BitmapHeaderOf(FileHead(file, kBitmapHeadSize), size);
}

std::optional<BitmapHeader> ReadIconHeader(const std::filesystem::path& file) {
    return IconHeaderOf(FileHead(file, kIconHeadSize));
}

}  // namespace gux
