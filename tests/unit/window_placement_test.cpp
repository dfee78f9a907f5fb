// Placement of preview windows: cells against the screen or a parent, coordinates, the system default,
// the client-area correction, the dialog-unit conversion and the class names.

#include "preview/window_placement.h"

#include <gtest/gtest.h>

#include "rect_printer.h"

namespace gux::preview {
namespace {

constexpr Size kScreen{1024, 768};

TEST(ComputeWindowRect, CellsAgainstTheArea) {
    // 300 x 200 on the 1024 x 768 screen: (W - w) / 2 = 362, (H - h) / 2 = 284.
    const struct {
        int cell;
        Rect32 expected;
    } cases[] = {
        {0, {0, 0, 300, 200}},      {1, {362, 0, 662, 200}},    {2, {724, 0, 1024, 200}}, {3, {0, 284, 300, 484}},
        {4, {362, 284, 662, 484}},  {5, {724, 284, 1024, 484}}, {6, {0, 568, 300, 768}},  {7, {362, 568, 662, 768}},
        {8, {724, 568, 1024, 768}}, {9, {0, 0, 300, 200}},      {-1, {0, 0, 300, 200}},  // unknown cells leave the
                                                                                         // rectangle alone
    };
    for (const auto& c : cases) {
        const Rect32 rect = ComputeWindowRect({0, c.cell, 50, 100}, {0, 0, 300, 200}, kScreen);
        EXPECT_EQ(rect, c.expected) << "cell " << c.cell << " gave " << testing::PrintToString(rect);
    }
}

TEST(ComputeWindowRect, HalvesRoundTowardZero) {
    // W - w = 101 gives 50; a window wider than its area centres at a negative left, rounded toward zero.
    EXPECT_EQ(ComputeWindowRect({0, 4, 0, 0}, {0, 0, 100, 100}, {201, 301}), (Rect32{50, 100, 150, 200}));
    EXPECT_EQ(ComputeWindowRect({0, 4, 0, 0}, {0, 0, 301, 100}, {200, 100}), (Rect32{-50, 0, 251, 100}));
    EXPECT_EQ(ComputeWindowRect({0, 8, 0, 0}, {0, 0, 301, 100}, {200, 100}), (Rect32{-101, 0, 200, 100}));
}

TEST(ComputeWindowRect, CoordinatesAndSystemDefault) {
    EXPECT_EQ(ComputeWindowRect({1, 4, 50, 100}, {0, 0, 300, 200}, kScreen), (Rect32{50, 100, 350, 300}));
    const Rect32 byTheSystem = ComputeWindowRect({2, 4, 50, 100}, {0, 0, 300, 200}, kScreen);
    EXPECT_EQ(byTheSystem.Left, kUseDefault);
    EXPECT_EQ(byTheSystem.Top, kUseDefault);
    EXPECT_EQ(static_cast<std::int32_t>(static_cast<std::uint32_t>(byTheSystem.Right) - byTheSystem.Left), 300);
    EXPECT_EQ(static_cast<std::int32_t>(static_cast<std::uint32_t>(byTheSystem.Bottom) - byTheSystem.Top), 200);
    EXPECT_EQ(ComputeWindowRect({3, 4, 50, 100}, {0, 0, 300, 200}, kScreen), (Rect32{0, 0, 300, 200}));
}

TEST(MoveOnto, PutsAParentsAreaWhereTheParentIsButLeavesTheSystemPositionAlone) {
    // Centred in a 400 x 300 client area whose corner is at (500, 120) on the screen.
    const Rect32 inParent = ComputeWindowRect({0, 4, 0, 0}, {0, 0, 300, 200}, {400, 300});
    EXPECT_EQ(MoveOnto({0, 4, 0, 0}, inParent, {500, 120}), (Rect32{550, 170, 850, 370}));
    EXPECT_EQ(MoveOnto({1, 4, 10, 20}, {10, 20, 310, 220}, {500, 120}), (Rect32{510, 140, 810, 340}));
    const Rect32 byTheSystem = ComputeWindowRect({2, 4, 0, 0}, {0, 0, 300, 200}, {400, 300});
    EXPECT_EQ(MoveOnto({2, 4, 0, 0}, byTheSystem, {500, 120}), byTheSystem);
}

TEST(FitClientArea, KeepsTheAnchoredSidesOfTheCell) {
    // The window measured a client area 10 pixels narrower and 31 pixels lower than its rectangle.
    const Size client{290, 169};
    const struct {
        int cell;
        Rect32 expected;
    } cases[] = {
        {0, {100, 100, 410, 331}},
        {1, {95, 100, 405, 331}},
        {2, {90, 100, 400, 331}},
        // An odd extra: half toward zero above, the rest below.
        {3, {100, 85, 410, 316}},
        {4, {95, 85, 405, 316}},
        {5, {90, 85, 400, 316}},
        {6, {100, 69, 410, 300}},
        {7, {95, 69, 405, 300}},
        {8, {90, 69, 400, 300}},
    };
    for (const auto& c : cases) {
        const Rect32 rect = FitClientArea({0, c.cell, 0, 0}, {100, 100, 400, 300}, client, {});
        EXPECT_EQ(rect, c.expected) << "cell " << c.cell << " gave " << testing::PrintToString(rect);
    }
}

TEST(FitClientArea, CentredClientSizeIsExactAndStaysCentredWithinAPixel) {
    // SizeMode 2, cell 4: the rectangle is the client size, then grown by whatever the frame takes.
    const struct {
        Size clientWanted;
        Size frame;  // non-client extra of the created window
    } cases[] = {{{300, 200}, {10, 31}}, {{300, 200}, {7, 29}}, {{301, 199}, {4, 4}}, {{640, 480}, {0, 0}}};
    for (const auto& c : cases) {
        const WindowPlacement centre{0, 4, 0, 0};
        const Rect32 placed = ComputeWindowRect(centre, {0, 0, c.clientWanted.Width, c.clientWanted.Height}, kScreen);
        const Size measured{c.clientWanted.Width - c.frame.Width, c.clientWanted.Height - c.frame.Height};
        const Rect32 fitted = FitClientArea(centre, placed, measured, {});
        // The new outer size minus the same frame gives the wanted client size.
        EXPECT_EQ(fitted.Right - fitted.Left - c.frame.Width, c.clientWanted.Width);
        EXPECT_EQ(fitted.Bottom - fitted.Top - c.frame.Height, c.clientWanted.Height);
        // Centred on the screen within one pixel.
        EXPECT_LE(std::abs((fitted.Left + fitted.Right) - kScreen.Width), 2) << testing::PrintToString(fitted);
        EXPECT_LE(std::abs((fitted.Top + fitted.Bottom) - kScreen.Height), 2) << testing::PrintToString(fitted);
    }
}

TEST(FitClientArea, CoordinatesGrowRightAndDown) {
    EXPECT_EQ(FitClientArea({1, 4, 50, 100}, {50, 100, 350, 300}, {290, 169}, {}), (Rect32{50, 100, 360, 331}));
}

TEST(FitClientArea, SystemDefaultKeepsThePositionTheSystemChose) {
    const WindowPlacement byTheSystem{2, 4, 0, 0};
    const Rect32 marker = ComputeWindowRect(byTheSystem, {0, 0, 300, 200}, kScreen);
    EXPECT_EQ(FitClientArea(byTheSystem, marker, {290, 169}, {26, 39}), (Rect32{26, 39, 336, 270}));
}

TEST(MulDiv, RoundsHalfAwayFromZeroLikeWindows) {
    EXPECT_EQ(MulDiv(10, 4, 8), 5);
    EXPECT_EQ(MulDiv(3, 4, 8), 2);    // 1.5 -> 2
    EXPECT_EQ(MulDiv(-3, 4, 8), -2);  // -1.5 -> -2
    EXPECT_EQ(MulDiv(5, 4, 7), 3);    // 2.86
    EXPECT_EQ(MulDiv(5, 1, 3), 2);    // 1.67
    EXPECT_EQ(MulDiv(4, 1, 3), 1);    // 1.33
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    EXPECT_EQ(MulDiv(0x40000000, 4, 1), -1);  // overflow
    EXPECT_EQ(MulDiv(7, 4, -2), -14);
}

TEST(ToDialogUnits, UsesTheBaseUnitsOfBothAxes) {
    // Base units 8 x 16 (an 8 x 16 system font): 4 units per 8 pixels across, 8 units per 16 pixels down.
    EXPECT_EQ(ToDialogUnits({362, 284, 662, 484}, 8, 16), (DialogUnitRect{181, 142, 150, 100}));
    // The size is the difference of the converted corners, so rounding happens at the corners.
    EXPECT_EQ(ToDialogUnits({1, 1, 4, 4}, 8, 16), (DialogUnitRect{1, 1, 1, 1}));
    EXPECT_EQ(ToDialogUnits({0, 0, 300, 200}, 7, 15), (DialogUnitRect{0, 0, 171, 107}));
}

TEST(PreviewClassName, ThreeDigitsWithLeadingZeros) {
    EXPECT_EQ(PreviewClassName(1), "GUX_Window001 Class");
    EXPECT_EQ(PreviewClassName(7), "GUX_Window007 Class");
    EXPECT_EQ(PreviewClassName(12), "GUX_Window012 Class");
    EXPECT_EQ(PreviewClassName(100), "GUX_Window100 Class");
}

}  // namespace
}  // namespace gux::preview
