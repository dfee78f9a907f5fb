// What start-up creates before the first window: the eight classes, the fonts and the image lists.

#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <array>
#include <vector>

#include "shell/shell_resources_win.h"
#include "wizard_fixture.h"

namespace gux::test {
namespace {

using ShellResourcesTest = WizardFixture;

// Each class is read back from this module's registration and checked field by field against the
// table. The description class is the only one whose background is neither a system colour nor a
// stock brush: it uses the panel brush held by the resources.
TEST_F(ShellResourcesTest, TheEightClassesAreRegisteredWithTheirStylesAndBackgrounds) {
    struct Expected {
        const char* Name;
        UINT Style;
        bool HasIcon;
        HBRUSH Background;
    };
    // A system-colour background is stored as the colour index plus one, so COLOR_BTNFACE is
    // expected as the handle whose value is COLOR_BTNFACE + 1.
    const auto colour = [](int index) { return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(index + 1)); };
    // Stock brushes are shared, so the class's brush equals a fresh GetStockObject handle only if
    // the class was registered with that same stock object.
    const auto stock = [](int object) { return static_cast<HBRUSH>(GetStockObject(object)); };
    constexpr UINT kRedraw = CS_HREDRAW | CS_VREDRAW;
    const Expected classes[] = {
        {"WizardMainWindowClass", kRedraw, true, colour(COLOR_BTNFACE)},
        {"WizardWallpaperWindowClass", kRedraw | CS_OWNDC | CS_SAVEBITS, true, colour(COLOR_BACKGROUND)},
        {"WizardDescriptionWindowClass", kRedraw | CS_OWNDC | CS_SAVEBITS, false,
         wizard_->Resources().PanelBrush.Get()},
        {"WizardEditWindowClass", kRedraw | CS_OWNDC, false, colour(COLOR_BTNFACE)},
        {"WizardPreviewWindowClass", kRedraw | CS_OWNDC, false, stock(WHITE_BRUSH)},
        {"WizardPreviewControlWindowClass", kRedraw | CS_OWNDC, false, stock(WHITE_BRUSH)},
        {"WizardTransparentWindowClass", kRedraw | CS_OWNDC | CS_SAVEBITS, false, stock(WHITE_BRUSH)},
        {"SwitchingWnd", kRedraw | CS_OWNDC | CS_SAVEBITS, false, stock(BLACK_BRUSH)},
    };
    for (const Expected& e : classes) {
        SCOPED_TRACE(e.Name);
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        // The classes belong to the test executable's own module because start-up ran in this
        // process. A missing class ends the whole test at that row.
        ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), e.Name, &wc));
        EXPECT_EQ(wc.style, e.Style);
        EXPECT_EQ(wc.cbClsExtra, 0);
        EXPECT_EQ(wc.cbWndExtra, 0);
        // Icons come as a pair: a class has both the large and the small icon, or neither.
        EXPECT_EQ(wc.hIcon != nullptr, e.HasIcon);
        EXPECT_EQ(wc.hIconSm != nullptr, e.HasIcon);
        EXPECT_NE(wc.hCursor, nullptr);
        EXPECT_EQ(wc.hbrBackground, e.Background);
    }
    LOGBRUSH panel{};
    // GetObjectA returns 0 for a handle that is not a live GDI object, so this also proves the
    // panel brush still exists.
    ASSERT_NE(GetObjectA(wizard_->Resources().PanelBrush.Get(), sizeof panel, &panel), 0);
    EXPECT_EQ(panel.lbColor, RGB(239, 239, 239));
}

// Each font handle is read back as a LOGFONTA. A weight of 0 is FW_DONTCARE, and a positive height
// asks for that cell height in logical units.
TEST_F(ShellResourcesTest, TheSevenFontsAreAsTabled) {
    struct Expected {
        ShellFont Use;
        const char* Face;
        int Height;
        int Weight;
        BYTE PitchAndFamily;
    };
    const Expected fonts[] = {
        {ShellFont::EditorPage, "Times New Roman", 18, 700, 0x11},
        {ShellFont::CommandButton, "Times New Roman", 16, 0, 0x11},
        {ShellFont::Impact28, "Impact", 28, 0, 0},
        {ShellFont::GroupTitle, "Times New Roman", 22, 700, 0x11},
        {ShellFont::Value, "Times New Roman", 22, 0, 0x11},
        {ShellFont::EditorTitle, "Times New Roman", 24, 700, 0x11},
        {ShellFont::CurrentProjectHeading, "Impact", 30, 0, 0},
    };
    for (const Expected& e : fonts) {
        // The trace shows the enum's number, since no printable name for ShellFont is at hand.
        SCOPED_TRACE(std::to_string(static_cast<int>(e.Use)));
        LOGFONTA font{};
        ASSERT_NE(GetObjectA(wizard_->Resources().Font(e.Use), sizeof font, &font), 0);
        EXPECT_STREQ(font.lfFaceName, e.Face);
        EXPECT_EQ(font.lfHeight, e.Height);
        EXPECT_EQ(font.lfWeight, e.Weight);
        EXPECT_EQ(font.lfPitchAndFamily, e.PitchAndFamily);
        EXPECT_EQ(font.lfQuality, PROOF_QUALITY);
    }
}

// The pixels of one 16 x 16 image of a list.
std::vector<COLORREF> PixelsOf(HIMAGELIST list, int index) {
    // The pixels depend on the display's format, but both lists compared below are drawn through
    // this same path, so the comparison stays like for like.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    ImageList_Draw(list, index, dc, 0, 0, ILD_NORMAL);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    // The old bitmap is selected back in first, because a bitmap still selected into a DC cannot
    // be deleted.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Each slot of the tree list must match, pixel for pixel, the bitmap resource named at that place
// in kOrder. No two slots may look alike, so a swapped or repeated picture fails.
TEST_F(ShellResourcesTest, TreeImageListHoldsTheNinePicturesInTreeOrder) {
    HIMAGELIST tree = wizard_->Resources().TreeImages.Get();
    ASSERT_EQ(ImageList_GetImageCount(tree), 9);
    int width = 0;
    int height = 0;
    ImageList_GetIconSize(tree, &width, &height);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
    constexpr std::array<const char*, 9> kOrder{"PGM_ICON", "WALL_ICON", "IMG_ICON",   "WND_ICON",  "DLG_ICON",
                                                "BUT_ICON", "STA_ICON",  "EDITB_ICON", "LISTB_ICON"};
    std::vector<std::vector<COLORREF>> seen;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(kOrder[i]);
        // The same picture through a list of the same kind, made here from the resource of that name.
        HIMAGELIST single = ImageList_Create(16, 16, ILC_COLOR4, 1, 1);
        HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), kOrder[i], IMAGE_BITMAP, 0, 0, 0));
        ASSERT_NE(bitmap, nullptr);
        // ImageList_Add returns the new image's index, which is 0 for the first image of an empty
        // list, or -1 on failure.
        ASSERT_EQ(ImageList_Add(single, bitmap, nullptr), 0);
        EXPECT_EQ(PixelsOf(tree, i), PixelsOf(single, 0));
        DeleteObject(bitmap);
        ImageList_Destroy(single);
        seen.push_back(PixelsOf(tree, i));
    }
    for (int i = 0; i < 9; ++i) {
        // Each pair with i < j is compared once, which makes 36 comparisons for nine pictures.
        for (int j = i + 1; j < 9; ++j) EXPECT_NE(seen[i], seen[j]) << "pictures " << i << " and " << j << " differ";
    }
    // The editor and size lists are checked by count only.
    EXPECT_EQ(ImageList_GetImageCount(wizard_->Resources().EditorImages.Get()), 8);
    EXPECT_EQ(ImageList_GetImageCount(wizard_->Resources().SizeImages.Get()), 4);
}

}  // namespace
}  // namespace gux::test
