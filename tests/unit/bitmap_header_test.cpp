// Reading the size and colour resolution of bitmap files, and refusing damaged ones.

#include "model/bitmap_header.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "bitmap_files.h"
#include "file_bytes.h"
#include "temp_folder.h"

namespace gux {
namespace {

// A 2 x 2 monochrome bitmap written out byte by byte: file header, info header, two palette entries, and two
// rows of one byte each padded to four.
const std::string kMonochrome2x2(
    "BM"
    "\x46\0\0\0"  // file size 70
    "\0\0\0\0"
    "\x3E\0\0\0"  // pixels at 62
    "\x28\0\0\0"  // info header size 40
    "\x02\0\0\0"  // width
    "\x02\0\0\0"  // height
    "\x01\0"      // planes
    "\x01\0"      // bits per pixel
    "\0\0\0\0"    // BI_RGB
    "\x08\0\0\0"  // image size
    "\x13\x0B\0\0"
    "\x13\x0B\0\0"
    "\x02\0\0\0"  // colours used
    "\0\0\0\0"
    "\0\0\0\0"
    "\xFF\xFF\xFF\0"
    "\x80\0\0\0"
    "\x40\0\0\0",
    70);

// An OS/2 bitmap: a 12-byte core header with 16-bit sizes and a palette of three-byte entries.
std::string CoreBitmap(std::uint16_t width, std::uint16_t height) {
    // The file header (14 bytes), the core header (12) and 256 three-byte palette entries for 8
    // bits come to 794 bytes before the pixels.
    std::string bytes(14 + 12 + 256 * 3, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The size is still 794 at this point, which is where the pixels will start.
    PutIntAt(bytes, 10, static_cast<std::int32_t>(bytes.size()));
    PutIntAt(bytes, 14, 12);
    // The core header holds the width and height as little-endian 16-bit values at 18 and 20.
    // Planes are at 22 and bits per pixel at 24.
    bytes[18] = static_cast<char>(width & 0xFF);
    bytes[19] = static_cast<char>(width >> 8);
    bytes[20] = static_cast<char>(height & 0xFF);
    bytes[21] = static_cast<char>(height >> 8);
    bytes[22] = 1;
    bytes[24] = 8;
    // One byte per pixel, with rows padded to four bytes: 300 x 2 gives 600 bytes and a zero width
    // gives none.
    bytes.append(static_cast<std::size_t>((width + 3) / 4 * 4 * height), '\x11');
    // The file size is written only after the pixels are appended, so it counts them.
    PutIntAt(bytes, 2, static_cast<std::int32_t>(bytes.size()));
    return bytes;
}

// `bytes` with the 32-bit field at `offset` replaced, or the 16-bit one when `narrow`.
std::string With(std::string bytes, std::size_t offset, std::int32_t value, bool narrow = false) {
    // `narrow` is for 16-bit fields such as the magic and the bits per pixel at 28. A 32-bit write
    // there would also overwrite the next field.
    if (narrow) {
        bytes[offset] = static_cast<char>(value & 0xFF);
        bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
    } else {
        PutIntAt(bytes, offset, value);
    }
    return bytes;
}

struct HeaderCase {
    const char* name;
    std::string bytes;
    std::optional<BitmapHeader> header;
};

// Each case is written to its own file named after the case and read back from disk. Case names
// therefore have to be usable as file names.
void ExpectHeaders(const std::vector<HeaderCase>& cases) {
    TempFolder folder;
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = folder.Path() / (std::string(c.name) + ".bmp");
        PutFileBytes(file, c.bytes);
        EXPECT_EQ(ReadBitmapHeader(file), c.header);
    }
}

// For a top-down bitmap the expected height is the magnitude, so -4 is read as 4.
TEST(BitmapHeader, EveryDepthAndOrientationGivesItsSizeAndResolution) {
    ExpectHeaders({
        {"monochrome written out", kMonochrome2x2, BitmapHeader{2, 2, 1}},
        {"1 bit, rows padded past a word", BitmapFile(33, 5, 1), BitmapHeader{33, 5, 1}},
        {"4 bits", BitmapFile(7, 3, 4), BitmapHeader{7, 3, 4}},
        {"8 bits", BitmapFile(120, 80, 8), BitmapHeader{120, 80, 8}},
        {"16 bits", BitmapFile(5, 2, 16), BitmapHeader{5, 2, 16}},
        {"24 bits, rows padded", BitmapFile(3, 2, 24), BitmapHeader{3, 2, 24}},
        {"32 bits", BitmapFile(4, 4, 32), BitmapHeader{4, 4, 32}},
        {"top-down", BitmapFile(10, -4, 24), BitmapHeader{10, 4, 24}},
        {"top-down 8 bits", BitmapFile(640, -1, 8), BitmapHeader{640, 1, 8}},
        {"core header", CoreBitmap(300, 2), BitmapHeader{300, 2, 8}},
    });
}

TEST(BitmapHeader, DamagedOrForeignFilesAreRefused) {
    // This 4 x 4 bitmap at 24 bits has 12-byte rows: 54 header bytes plus 48 pixel bytes, 102 in
    // all.
    const std::string valid = BitmapFile(4, 4, 24);
    ExpectHeaders({
        {"wrong magic", With(valid, 0, 'B' | ('A' << 8), true), std::nullopt},
        {"another format", "GIF89a" + valid.substr(6), std::nullopt},
        {"empty", "", std::nullopt},
        {"only the file header", valid.substr(0, 14), std::nullopt},
        {"cut inside the info header", valid.substr(0, 29), std::nullopt},
        {"unknown info header size", With(valid, 14, 20), std::nullopt},
        {"zero width", BitmapFile(0, 4, 24), std::nullopt},
        {"negative width", With(valid, 18, -4), std::nullopt},
        {"zero height", BitmapFile(4, 0, 24), std::nullopt},
        {"height without a magnitude", With(valid, 22, INT32_MIN), std::nullopt},
        {"no bits per pixel", With(valid, 28, 0, true), std::nullopt},
        {"2 bits per pixel", With(valid, 28, 2, true), std::nullopt},
        {"7 bits per pixel", With(valid, 28, 7, true), std::nullopt},
        {"48 bits per pixel", With(valid, 28, 48, true), std::nullopt},
        {"core header of zero width", CoreBitmap(0, 2), std::nullopt},
        {"pixel data cut short", valid.substr(0, valid.size() - 1), std::nullopt},
        {"row padding missing", BitmapFile(3, 2, 24).substr(0, 69), std::nullopt},
    });
    TempFolder folder;
    EXPECT_EQ(ReadBitmapHeader(folder.Path() / "missing.bmp"), std::nullopt);
    // A missing file and a folder are both refused, the same as a damaged file.
    EXPECT_EQ(ReadBitmapHeader(folder.Path()), std::nullopt);  // a folder
}

TEST(IconHeader, TheFirstImagesSizeAndResolutionOrNothing) {
    // IconFile writes only the 22 bytes of the directory and its first entry, which is all the
    // readers look at.
    const std::string icon = IconFile(32, 32, 8);
    const struct {
        const char* name;
        std::string bytes;
        std::optional<BitmapHeader> header;
    } cases[] = {
        {"32 x 32, 8 bits", icon, BitmapHeader{32, 32, 8}},
        {"a size byte of 0 is 256", IconFile(256, 48, 32, 2), BitmapHeader{256, 48, 32}},
        {"a cursor file", With(icon, 2, 2, true), std::nullopt},
        {"no image", IconFile(16, 16, 4, 0), std::nullopt},
        {"reserved word set", With(icon, 0, 1, true), std::nullopt},
        {"cut inside the first entry", icon.substr(0, 21), std::nullopt},
        {"empty", "", std::nullopt},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same bytes must give the same answer whether they are read from memory or from a
        // file.
        EXPECT_EQ(IconHeaderOf(c.bytes), c.header);
        const std::filesystem::path file = folder.Path() / (std::string(c.name) + ".ico");
        PutFileBytes(file, c.bytes);
        EXPECT_EQ(ReadIconHeader(file), c.header);
    }
}

}  // namespace
}  // namespace gux
