#include "model/png_file.h"

#include <algorithm>

#include "model/crc32.h"

namespace gux {
namespace {

// The most a stored deflate block holds.
constexpr std::size_t kStoredBlockLimit = 65535;

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutLittleEndian16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// A chunk: its length, type, data and the CRC of type and data.
void PutChunk(std::string& out, const char (&type)[5], const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    PutBigEndian(out, Crc32(typed));
}

// The rows as PNG filters them: each row after a filter byte of 0 (none), three bytes a pixel.
std::string FilteredRows(const RgbPicture& picture) {
    std::string rows;
    rows.reserve(static_cast<std::size_t>(picture.Height) * (1 + 3 * static_cast<std::size_t>(picture.Width)));
    for (int y = 0; y < picture.Height; ++y) {
        rows.push_back('\0');
        for (int x = 0; x < picture.Width; ++x) {
            const std::uint32_t pixel =
                picture.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width) +
                               static_cast<std::size_t>(x)];
            rows.push_back(static_cast<char>((pixel >> 16) & 0xFF));
            rows.push_back(static_cast<char>((pixel >> 8) & 0xFF));
            rows.push_back(static_cast<char>(pixel & 0xFF));
        }
    }
    return rows;
}

// A zlib stream of stored blocks: the header of a 32 KiB window without dictionary, the blocks, Adler-32.
std::string StoredZlibStream(const std::string& bytes) {
    std::string stream = {'\x78', '\x01'};
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(kStoredBlockLimit, bytes.size() - at);
        const bool last = at + length == bytes.size();
        stream.push_back(last ? '\x01' : '\x00');
        PutLittleEndian16(stream, static_cast<std::uint32_t>(length));
        PutLittleEndian16(stream, static_cast<std::uint32_t>(~length & 0xFFFF));
        stream.append(bytes, at, length);
        at += length;
    } while (at < bytes.size());
    PutBigEndian(stream, Adler32(bytes));
    return stream;
}

}  // namespace

std::uint32_t Adler32(const std::string& bytes) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char byte : bytes) {
        low = (low + static_cast<unsigned char>(byte)) % kModulus;
        high = (high + low) % kModulus;
    }
    return (high << 16) | low;
}

std::string PngFileBytes(const RgbPicture& picture) {
    std::string file = "\x89PNG\r\n\x1A\n";
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(picture.Width));
    PutBigEndian(header, static_cast<std::uint32_t>(picture.Height));
    // 8 bits a sample, colour type 2 (RGB), deflate, adaptive filtering, no interlace.
    header += std::string("\x08\x02\x00\x00\x00", 5);
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", StoredZlibStream(FilteredRows(picture)));
    PutChunk(file, "IEND", "");
    return file;
}

}  // namespace gux
