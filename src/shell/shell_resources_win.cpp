/*
 * Fills ShellResources at start-up with the five system cursors, three image lists built from
 * named bitmap resources, the seven fonts in kFontSpecs and four solid brushes. The first image
 * list, font or brush that cannot be made stops the work and returns a message naming it. Objects
 * made before that stay in `resources`, held by their owning handles. An empty text means
 * everything was made.
 */
#include "shell/shell_resources_win.h"

#include <span>

namespace gux {
namespace {

// The CreateFontA arguments of one font: Height is the first argument, a Weight of 700 is bold and
// 0 the default weight.
struct FontSpec {
    const char* Face;
    int Height;
    int Weight;
    BYTE PitchAndFamily;
};

// In ShellFont order.
constexpr std::array<FontSpec, kShellFontCount> kFontSpecs{{
    {"Times New Roman", 18, 700, 0x11},
    {"Times New Roman", 16, 0, 0x11},
    {"Impact", 28, 0, 0},
    {"Times New Roman", 22, 700, 0x11},
    {"Times New Roman", 22, 0, 0x11},
    {"Times New Roman", 24, 700, 0x11},
    {"Impact", 30, 0, 0},
}};

// An image list of 16 x 16 pictures, 16 colours, filled from bitmap strips in the given order.
win::UniqueImageList ImageListOf(HINSTANCE instance, std::span<const char* const> bitmaps, int initial) {
    // `initial` is the number of images reserved at creation; the list grows by one image at a
    // time beyond that.
    win::UniqueImageList list(ImageList_Create(16, 16, ILC_COLOR4, initial, 1));
    if (!list) return list;
    for (const char* name : bitmaps) {
        // Each strip is loaded by resource name from `instance`; a strip wider than 16 pixels adds
        // several images in one ImageList_Add call.
        win::UniqueBitmap bitmap(static_cast<HBITMAP>(LoadImageA(instance, name, IMAGE_BITMAP, 0, 0, 0)));
        // A missing bitmap or a failed add returns an empty list and drops the partly filled one,
        // so the caller needs only one check.
        if (!bitmap || ImageList_Add(list.Get(), bitmap.Get(), nullptr) < 0) return win::UniqueImageList{};
    }
    return list;
}

}  // namespace

std::string CreateShellPictures(HINSTANCE instance, ShellResources& resources) {
    const std::array<LPCSTR, 5> kCursorIds{IDC_ARROW, IDC_SIZEALL, IDC_SIZEWE, IDC_SIZENS, IDC_SIZENWSE};
    // System cursors are loaded with a null instance, in ShellCursor order; no failure is checked
    // here.
    for (std::size_t i = 0; i < kCursorIds.size(); ++i) resources.Cursors[i] = LoadCursorA(nullptr, kCursorIds[i]);

    constexpr std::array<const char*, 2> kEditorBitmaps{"BMP4", "BMP4S"};
    constexpr std::array<const char*, 1> kSizeBitmaps{"SIZES"};
    // The reserved counts are 9, 8 and 4.
    resources.TreeImages = ImageListOf(instance, kTreeBitmapNames, 9);
    resources.EditorImages = ImageListOf(instance, kEditorBitmaps, 8);
    resources.SizeImages = ImageListOf(instance, kSizeBitmaps, 4);
    if (!resources.TreeImages || !resources.EditorImages || !resources.SizeImages) {
        return "Can't build the image lists from the program's bitmaps";
    }

    for (std::size_t i = 0; i < kShellFontCount; ++i) {
        const FontSpec& font = kFontSpecs[i];
        // Italic, underline, strikeout and the precisions are 0; the charset is 0 (ANSI_CHARSET).
        resources.Fonts[i].Reset(CreateFontA(font.Height, 0, 0, 0, font.Weight, 0, 0, 0, 0, 0, 0, PROOF_QUALITY,
                                             font.PitchAndFamily, font.Face));
        if (!resources.Fonts[i]) return std::string("Can't create the font ") + font.Face;
    }
    // The same order as SolidBrushes in the header: navy, maroon, green, grey.
    constexpr std::array<COLORREF, 4> kSolid{RGB(0, 0, 128), RGB(128, 0, 0), RGB(0, 128, 0), RGB(112, 112, 112)};
    for (std::size_t i = 0; i < kSolid.size(); ++i) {
        resources.SolidBrushes[i].Reset(CreateSolidBrush(kSolid[i]));
        if (!resources.SolidBrushes[i]) return "Can't create the brushes";
    }
    return {};
}

}  // namespace gux
