// The PNG files of plots saved by generated programs: every byte of a small picture (signature, chunks, their
// CRCs, the zlib stream of stored blocks and its Adler-32), and how a large picture's data is cut into stored
// blocks of at most 65535 bytes.

#include "model/png_file.h"

#include <gtest/gtest.h>

#include <string>

namespace gux {
namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes.push_back(static_cast<char>(value));
    return bytes;
}

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(PngFileTest, Adler32OfKnownTexts) {
    EXPECT_EQ(Adler32(""), 1u);
    EXPECT_EQ(Adler32("Wikipedia"), 0x11E60398u);
    EXPECT_EQ(Adler32(std::string(1, '\xFF')), 0x01000100u);  // bytes count unsigned
}

TEST(PngFileTest, ARedAndABluePixelAreWrittenByteForByte) {
    const RgbPicture picture{2, 1, {0xFF0000, 0x0000FF}};
    const std::string expected =
        Bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}) +
        // IHDR: 2 x 1, 8 bits, RGB, deflate, adaptive filters, no interlace.
        Bytes({0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 2, 0, 0, 0, 1, 8, 2, 0, 0, 0, 0x7B, 0x40, 0xE8, 0xDD}) +
        // IDAT: zlib header, the last stored block of 7 bytes (filter 0, red, blue), Adler-32.
        Bytes({0, 0,    0, 18, 'I', 'D', 'A',  'T',  0x78, 0x01, 0x01, 0x07, 0x00, 0xF8, 0xFF,
               0, 0xFF, 0, 0,  0,   0,   0xFF, 0x07, 0x00, 0x01, 0xFF, 0x55, 0x36, 0xBA, 0xC7}) +
        Bytes({0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82});
    EXPECT_EQ(PngFileBytes(picture), expected);
}

TEST(PngFileTest, ImageDataLongerThanAStoredBlockIsCutIntoBlocks) {
    // 300 rows of a filter byte and 100 pixels of 3 bytes: 90300 bytes, a full block of 65535 and a last one of
    // 24765.
    const RgbPicture picture{100, 300, std::vector<std::uint32_t>(30000, 0x123456)};
    const std::string file = PngFileBytes(picture);
    constexpr std::size_t kData = 8 + 25 + 8;  // signature, IHDR, IDAT's length and type
    EXPECT_EQ(BigEndianAt(file, kData - 8), 2u + 5 + 65535 + 5 + 24765 + 4);
    const struct {
        std::size_t offset;
        std::string bytes;
    } expected[] = {
        {kData, Bytes({0x78, 0x01})},
        {kData + 2, Bytes({0x00, 0xFF, 0xFF, 0x00, 0x00})},          // not last, 65535
        {kData + 7, Bytes({0x00, 0x12, 0x34, 0x56})},                // the first row's filter and first pixel
        {kData + 7 + 65535, Bytes({0x01, 0xBD, 0x60, 0x42, 0x9F})},  // last, 24765
    };
    for (const auto& piece : expected) {
        SCOPED_TRACE(piece.offset);
        EXPECT_EQ(file.substr(piece.offset, piece.bytes.size()), piece.bytes);
    }
    EXPECT_EQ(file.substr(file.size() - 12), Bytes({0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
}

}  // namespace
}  // namespace gux
