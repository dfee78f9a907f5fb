// The shipped pictures: every bitmap, icon and cursor has headers that LoadImageA accepts, and the
// pictures whose size other code relies on have that size. One row per file.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace gux {
namespace {

// GUX_DATA_DIR must be a string literal from the build, because kResourceDir is formed by joining
// literals.
const std::string kDataDir = GUX_DATA_DIR;
const std::string kResourceDir = GUX_DATA_DIR "/../resources";
const std::string kDefaultProjectDir = kDataDir + "/Projects/Default project";
const std::string kTemplateDir = kDataDir + "/Templates";

enum class Kind { Bitmap, Icon, Cursor };

struct Size {
    int width;
    int height;
};

// Each row of the parameterised test gives the file's place, its kind and the size it must have.
struct PictureFile {
    std::string folder;
    std::string name;
    Kind kind;
    Size size;                     // bitmaps: {0, 0} when the picture's size is free
    std::vector<Size> iconImages;  // icons and cursors: the images in file order
};

// Little-endian reads that tolerate reading past the end (they return 0 and the
// size checks then fail with a readable message).
std::uint32_t U16(const std::string& bytes, std::size_t offset) {
    // A read past the end gives 0 instead of failing, so a truncated file trips a later EXPECT
    // with a readable message.
    if (offset + 2 > bytes.size()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + offset);
    // The low byte comes first: bytes 0x36 0x00 read as 54.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}

std::uint32_t U32(const std::string& bytes, std::size_t offset) {
    // The low half is read first. A field whose upper half lies past the end keeps only its low
    // half, because that read gives 0.
    return U16(bytes, offset) | (U16(bytes, offset + 2) << 16);
}

std::int32_t I32(const std::string& bytes, std::size_t offset) {
    // The same bits are reinterpreted as signed, so a top-down bitmap's negative height stays
    // negative and fails the height > 0 check.
    return static_cast<std::int32_t>(U32(bytes, offset));
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file gives an empty string rather than an error, which the test then
    // reports as missing.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const Size kTreePicture{16, 16};
const Size kStrip{64, 16};
const Size kStartButton{50, 35};
const Size kTemplateButton{64, 32};
const Size kStaticPicture{64, 48};
const Size kWallpaper{400, 300};
const Size kBackground{160, 120};
// Icon image lists are compared position by position, so large-then-small and small-then-large are
// different expectations.
const std::vector<Size> kLargeThenSmall{{32, 32}, {16, 16}};
const std::vector<Size> kSmallThenLarge{{16, 16}, {32, 32}};
const std::vector<Size> kSmallOnly{{16, 16}};
const std::vector<Size> kCursorImage{{32, 32}};

std::vector<PictureFile> AllPictureFiles() {
    const std::string& project = kDefaultProjectDir;
    const std::string& templates = kTemplateDir;
    const std::string& resources = kResourceDir;
    const std::string libraries = kDataDir + "/LIBRARIES";
    // about.bmp has size {0, 0}, so only its headers and layout are checked, not its dimensions.
    return {
        {project, "Wallpaper.bmp", Kind::Bitmap, kWallpaper, {}},
        {project, "Wnd_001.ico", Kind::Icon, {}, kLargeThenSmall},
        {project, "Wnd_001s.ico", Kind::Icon, {}, kSmallThenLarge},
        {project, "Wnd_001.cur", Kind::Cursor, {}, kCursorImage},
        {project, "Button_001_001.bmp", Kind::Bitmap, kStartButton, {}},
        {project, "Button_001_001_Focus.bmp", Kind::Bitmap, kStartButton, {}},
        {project, "Button_001_001_Down.bmp", Kind::Bitmap, kStartButton, {}},
        {project, "Button_001_001_Dis.bmp", Kind::Bitmap, kStartButton, {}},
        {project, "Static_001_001.bmp", Kind::Bitmap, kStaticPicture, {}},
        {project, "Static_001_001.ico", Kind::Icon, {}, kLargeThenSmall},

        {templates, "XP_BUTTON_UP.bmp", Kind::Bitmap, kTemplateButton, {}},
        {templates, "XP_BUTTON_FOCUS.bmp", Kind::Bitmap, kTemplateButton, {}},
        {templates, "XP_BUTTON_DOWN.bmp", Kind::Bitmap, kTemplateButton, {}},
        {templates, "XP_BUTTON_DIS.bmp", Kind::Bitmap, kTemplateButton, {}},
        {templates, "BUTTON_BITMAP.bmp", Kind::Bitmap, kTemplateButton, {}},
        {templates, "BUTTON_ICON.ico", Kind::Icon, {}, kLargeThenSmall},
        {templates, "STATIC_BITMAP.bmp", Kind::Bitmap, kStaticPicture, {}},
        {templates, "STATIC_ICON.ico", Kind::Icon, {}, kLargeThenSmall},
        {templates, "WND_BACKGROUND.bmp", Kind::Bitmap, kBackground, {}},

        {libraries, "GUX_W.ico", Kind::Icon, {}, kLargeThenSmall},

        {resources, "pgm_icon.bmp", Kind::Bitmap, kTreePicture, {}},
        {resources, "wnd_icon.bmp", Kind::Bitmap, kTreePicture, {}},
        {resources, "dlg_icon.bmp", Kind::Bitmap, kTreePicture, {}},
        {resources, "wall_icon.bmp", Kind::Bitmap, kTreePicture, {}},
        {resources, "img_icon.bmp", Kind::Bitmap, kTreePicture, {}},
        {resources, "but_icon.bmp", Kind::Bitmap, kTreePicture, {}},
        {resources, "sta_icon.bmp", Kind::Bitmap, kTreePicture, {}},
        {resources, "editb_icon.bmp", Kind::Bitmap, kTreePicture, {}},
        {resources, "listb_icon.bmp", Kind::Bitmap, kTreePicture, {}},
        {resources, "bmp4.bmp", Kind::Bitmap, kStrip, {}},
        {resources, "bmp4s.bmp", Kind::Bitmap, kStrip, {}},
        {resources, "sizes.bmp", Kind::Bitmap, kStrip, {}},
        {resources, "about.bmp", Kind::Bitmap, {0, 0}, {}},
        {resources, "gux_tm.ico", Kind::Icon, {}, kLargeThenSmall},
        {resources, "kzq_tms.ico", Kind::Icon, {}, kSmallOnly},
        {resources, "gux_w.ico", Kind::Icon, {}, kLargeThenSmall},
        {resources, "sel_cur.cur", Kind::Cursor, {}, kCursorImage},
    };
}

void CheckBitmap(const std::string& bytes, const PictureFile& file) {
    // 54 is the 14-byte file header plus the 40-byte BITMAPINFOHEADER.
    ASSERT_GE(bytes.size(), 54u) << "too short for the two headers";
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(U32(bytes, 2), bytes.size()) << "file size field";
    // Only the 40-byte info header is accepted, so files with the larger V4 or V5 headers fail
    // here.
    EXPECT_EQ(U32(bytes, 14), 40u) << "BITMAPINFOHEADER size";
    const std::int32_t width = I32(bytes, 18);
    const std::int32_t height = I32(bytes, 22);
    EXPECT_EQ(U16(bytes, 26), 1u) << "planes";
    const std::uint32_t bits = U16(bytes, 28);
    // Only 8-bit palette bitmaps and 24-bit bitmaps pass; every other depth fails.
    EXPECT_TRUE(bits == 24 || bits == 8) << "bit count " << bits;
    EXPECT_EQ(U32(bytes, 30), 0u) << "compression (BI_RGB)";
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0) << "bottom-up rows";
    if (file.size.width != 0) {
        EXPECT_EQ(width, file.size.width);
        EXPECT_EQ(height, file.size.height);
    }
    // Palette (8-bit only) and pixel rows, each padded to 4 bytes, fill the rest of the file exactly.
    const std::uint32_t colours = bits == 8 ? (U32(bytes, 46) == 0 ? 256u : U32(bytes, 46)) : 0u;
    const std::uint32_t offset = U32(bytes, 10);
    // A 24-bit file has no palette, so its pixels start at 54. An 8-bit file with 256 colours
    // starts at 54 + 1024 = 1078.
    EXPECT_EQ(offset, 54u + 4u * colours) << "pixel data offset";
    // Rows are rounded up to whole 32-bit words, computed in 64 bits so that no product overflows.
    // A 50-pixel 24-bit row is 1200 bits, and (1200 + 31) / 32 = 38 words gives 152 bytes. A 50 by
    // 35 start button is then 54 + 152 * 35 = 5374 bytes.
    const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
    EXPECT_EQ(offset + stride * static_cast<std::uint64_t>(height), bytes.size()) << "pixel rows";
}

void CheckIconContainer(const std::string& bytes, const PictureFile& file) {
    // The ICONDIR is three 16-bit fields: reserved, type and image count.
    ASSERT_GE(bytes.size(), 6u) << "too short for ICONDIR";
    EXPECT_EQ(U16(bytes, 0), 0u) << "reserved";
    // Type 2 marks a cursor file and 1 an icon file.
    EXPECT_EQ(U16(bytes, 2), file.kind == Kind::Cursor ? 2u : 1u) << "type";
    const std::uint32_t count = U16(bytes, 4);
    ASSERT_GE(count, 1u);
    // Each directory entry is 16 bytes. The ASSERT stops the test before any entry past the end is
    // read, which matters because the width and height bytes below are indexed directly, not
    // through U16.
    ASSERT_GE(bytes.size(), 6u + 16u * count) << "too short for the directory entries";
    EXPECT_EQ(count, file.iconImages.size()) << "number of images";
    for (std::uint32_t k = 0; k < count; ++k) {
        SCOPED_TRACE("image " + std::to_string(k));
        const std::size_t entry = 6 + 16 * k;
        // Width and height are single bytes, read unsigned.
        const std::uint32_t width = static_cast<unsigned char>(bytes[entry]);
        const std::uint32_t height = static_cast<unsigned char>(bytes[entry + 1]);
        const std::uint32_t size = U32(bytes, entry + 8);
        const std::uint32_t offset = U32(bytes, entry + 12);
        EXPECT_EQ(static_cast<unsigned char>(bytes[entry + 3]), 0u) << "entry reserved";
        // When the file has more images than the row expects, the extra ones skip the size
        // comparison instead of indexing past iconImages; the count mismatch is already reported
        // above.
        if (k < file.iconImages.size()) {
            EXPECT_EQ(width, static_cast<std::uint32_t>(file.iconImages[k].width));
            EXPECT_EQ(height, static_cast<std::uint32_t>(file.iconImages[k].height));
        }
        if (file.kind == Kind::Cursor) {
            // In a cursor entry, the fields that hold planes and bit count in an icon hold the
            // hotspot instead, which must lie inside the image.
            EXPECT_LT(U16(bytes, entry + 4), width) << "hotspot x";
            EXPECT_LT(U16(bytes, entry + 6), height) << "hotspot y";
        } else {
            EXPECT_EQ(U16(bytes, entry + 4), 1u) << "planes";
        }
        ASSERT_GE(size, 40u) << "image smaller than its header";
        // The sum is computed in 64 bits, so a huge offset cannot wrap around and pass.
        ASSERT_LE(static_cast<std::uint64_t>(offset) + size, bytes.size()) << "image lies outside the file";
        EXPECT_EQ(U32(bytes, offset), 40u) << "BITMAPINFOHEADER size";
        EXPECT_EQ(static_cast<std::uint32_t>(I32(bytes, offset + 4)), width) << "DIB width";
        // The DIB height covers both the colour image and the AND mask stacked together, so it is
        // twice the entry's height.
        EXPECT_EQ(static_cast<std::uint32_t>(I32(bytes, offset + 8)), 2 * height) << "DIB height (colour + mask)";
        EXPECT_EQ(U16(bytes, offset + 12), 1u) << "DIB planes";
        const std::uint32_t bits = U16(bytes, offset + 14);
        EXPECT_EQ(bits, 32u) << "DIB bit count";
        // A 32 by 32 image has 4096 colour bytes and 32 mask rows of 4 bytes each (128), giving 40
        // + 4096 + 128 = 4264. A 16 by 16 image has mask rows still padded to 4 bytes, giving 40 +
        // 1024 + 64 = 1128.
        const std::uint32_t colourBytes = width * height * 4;
        const std::uint32_t maskBytes = ((width + 31) / 32) * 4 * height;
        EXPECT_EQ(size, 40 + colourBytes + maskBytes) << "header, BGRA pixels and AND mask";
    }
}

class PictureFileTest : public testing::TestWithParam<PictureFile> {};

TEST_P(PictureFileTest, HasHeadersThatLoadImageAccepts) {
    const PictureFile& file = GetParam();
    const std::string path = file.folder + "/" + file.name;
    SCOPED_TRACE(path);
    const std::string bytes = ReadWholeFile(path);
    ASSERT_FALSE(bytes.empty()) << "missing or empty";
    if (file.kind == Kind::Bitmap) {
        CheckBitmap(bytes, file);
    } else {
        CheckIconContainer(bytes, file);
    }
}

std::string RowName(const testing::TestParamInfo<PictureFile>& info) {
    // gtest row names may hold only letters, digits and underscores, so every other character
    // becomes '_'. For example, "Default project" with "Wnd_001.ico" becomes
    // "Default_project_Wnd_001_ico". The folder prefix keeps resources/gux_w.ico apart from
    // LIBRARIES/GUX_W.ico.
    std::string name = info.param.folder.substr(info.param.folder.find_last_of('/') + 1) + "_" + info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// The rows are built once, when the suite is registered, so the file paths are fixed before any
// test runs.
INSTANTIATE_TEST_SUITE_P(PictureFiles, PictureFileTest, testing::ValuesIn(AllPictureFiles()), RowName);

TEST(PictureFiles, WizardCarriesTheGeneratedProgramsIcon) {
    const std::string library = ReadWholeFile(kDataDir + "/LIBRARIES/GUX_W.ico");
    ASSERT_FALSE(library.empty());
    // The two copies must match byte for byte, and a missing resource copy reads as empty and
    // fails.
    EXPECT_EQ(ReadWholeFile(kResourceDir + "/gux_w.ico"), library);
}

}  // namespace
}  // namespace gux
