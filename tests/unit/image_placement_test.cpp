// Background and wallpaper images: where the image rectangle lies (PlaceImage), which part of the bitmap
// each draw mode shows, and the pieces of a tiling.

#include "preview/image_placement.h"

#include <gtest/gtest.h>

#include "rect_printer.h"

namespace gux::preview {
namespace {

TEST(PlaceImage, EveryPlacementMode) {
    // A 100 x 60 image in a 401 x 301 area: (W - w) / 2 = 150, (H - h) / 2 = 120.
    const Rect32 area{0, 0, 401, 301};
    const Rect32 image{0, 0, 100, 60};
    const struct {
        int mode;
        Rect32 expected;
    } cases[] = {
        {0, {0, 0, 401, 301}},      // fill
        {1, {150, 120, 250, 180}},  // centre
        {2, {0, 0, 100, 60}},       // top left
        {3, {150, 0, 250, 60}},     // top centre
        {4, {301, 0, 401, 60}},     // top right
        {5, {301, 120, 401, 180}},  // right centre
        {6, {301, 241, 401, 301}},  // bottom right
        {7, {150, 241, 250, 301}},  // bottom centre
        {8, {0, 241, 100, 301}},    // bottom left
        {9, {0, 120, 100, 180}},    // left centre
        {10, {-7, 25, 93, 85}},     // offset
        {11, {0, 0, 100, 60}},      // unknown: unchanged
        {-1, {0, 0, 100, 60}},
    };
    for (const auto& c : cases) {
        const Rect32 placed = PlaceImage(c.mode, image, area, -7, 25);
        EXPECT_EQ(placed, c.expected) << "mode " << c.mode << " gave " << testing::PrintToString(placed);
    }
}

TEST(PlaceImage, ImageLargerThanTheAreaCentresAtNegativeOffsetsRoundedTowardZero) {
    EXPECT_EQ(PlaceImage(1, {0, 0, 301, 201}, {0, 0, 200, 100}, 0, 0), (Rect32{-50, -50, 251, 151}));
}

TEST(TileImage, FullTilesThenStripsThenTheCorner) {
    // 64 x 48 over 200 x 100 at (10, 20): three full tiles and an 8-pixel strip per row, two full rows
    // and a 4-pixel bottom row.
    const std::vector<ImagePiece> pieces = TileImage(10, 20, 200, 100, 64, 48);
    const std::vector<ImagePiece> expected{
        {10, 20, 64, 48, 0, 0}, {74, 20, 64, 48, 0, 0}, {138, 20, 64, 48, 0, 0}, {202, 20, 8, 48, 0, 0},
        {10, 68, 64, 48, 0, 0}, {74, 68, 64, 48, 0, 0}, {138, 68, 64, 48, 0, 0}, {202, 68, 8, 48, 0, 0},
        {10, 116, 64, 4, 0, 0}, {74, 116, 64, 4, 0, 0}, {138, 116, 64, 4, 0, 0}, {202, 116, 8, 4, 0, 0},
    };
    EXPECT_EQ(pieces, expected);
}

TEST(TileImage, SmallerRectanglesAndExactFits) {
    // Within the bitmap: one piece of the rectangle's size.
    EXPECT_EQ(TileImage(5, 6, 30, 20, 64, 48), (std::vector<ImagePiece>{{5, 6, 30, 20, 0, 0}}));
    // Wider only: full tiles across with the rectangle's height, then the rest.
    EXPECT_EQ(TileImage(0, 0, 70, 20, 32, 48),
              (std::vector<ImagePiece>{{0, 0, 32, 20, 0, 0}, {32, 0, 32, 20, 0, 0}, {64, 0, 6, 20, 0, 0}}));
    // Higher only.
    EXPECT_EQ(TileImage(0, 0, 20, 100, 32, 48),
              (std::vector<ImagePiece>{{0, 0, 20, 48, 0, 0}, {0, 48, 20, 48, 0, 0}, {0, 96, 20, 4, 0, 0}}));
    // An exact multiple leaves no strip.
    EXPECT_EQ(TileImage(0, 0, 64, 96, 32, 48).size(), 4u);
    // An image that could not be loaded, or an empty rectangle, tiles nothing.
    EXPECT_TRUE(TileImage(0, 0, 200, 100, 0, 0).empty());
    EXPECT_TRUE(TileImage(0, 0, 0, 100, 64, 48).empty());
}

TEST(PlanDrawImage, SourceAndDestinationOfEveryCopyingMode) {
    // A 300 x 200 bitmap in the 200 x 100 rectangle (10, 20, 210, 120): larger on both axes.
    const Rect32 d{10, 20, 210, 120};
    const struct {
        int mode;
        ImagePiece expected;
    } large[] = {
        {0, {10, 20, 200, 100, 50, 50}},    // centred: the middle part
        {3, {10, 20, 200, 100, 0, 0}},      // top left
        {4, {10, 20, 200, 100, 50, 0}},     // top centre
        {5, {10, 20, 200, 100, 100, 0}},    // top right
        {6, {10, 20, 200, 100, 100, 50}},   // right centre
        {7, {10, 20, 200, 100, 100, 100}},  // bottom right: the bitmap's bottom-right corner
        {8, {10, 20, 200, 100, 50, 100}},   // bottom centre
        {9, {10, 20, 200, 100, 0, 100}},    // bottom left
        {10, {10, 20, 200, 100, 0, 50}},    // left centre
    };
    for (const auto& c : large) {
        const DrawPlan plan = PlanDrawImage(c.mode, d, 300, 200);
        ASSERT_EQ(plan.How, DrawPlan::Kind::Copy) << "mode " << c.mode;
        EXPECT_EQ(plan.Pieces, std::vector<ImagePiece>{c.expected}) << "mode " << c.mode;
    }
    // A 51 x 31 bitmap, smaller on both axes: (200 - 51) / 2 = 74, (100 - 31) / 2 = 34.
    const struct {
        int mode;
        ImagePiece expected;
    } small[] = {
        {0, {84, 54, 51, 31, 0, 0}},  {3, {10, 20, 51, 31, 0, 0}},  {4, {84, 20, 51, 31, 0, 0}},
        {5, {159, 20, 51, 31, 0, 0}}, {6, {159, 54, 51, 31, 0, 0}}, {7, {159, 89, 51, 31, 0, 0}},
        {8, {84, 89, 51, 31, 0, 0}},  {9, {10, 89, 51, 31, 0, 0}},  {10, {10, 54, 51, 31, 0, 0}},
    };
    for (const auto& c : small) {
        const DrawPlan plan = PlanDrawImage(c.mode, d, 51, 31);
        ASSERT_EQ(plan.How, DrawPlan::Kind::Copy) << "mode " << c.mode;
        EXPECT_EQ(plan.Pieces, std::vector<ImagePiece>{c.expected}) << "mode " << c.mode;
    }
}

TEST(PlanDrawImage, TiledStretchedAndUnknownModes) {
    const Rect32 d{10, 20, 210, 120};
    const DrawPlan tiled = PlanDrawImage(1, d, 64, 48);
    EXPECT_EQ(tiled.How, DrawPlan::Kind::Tile);
    EXPECT_EQ(tiled.Pieces, TileImage(10, 20, 200, 100, 64, 48));
    const DrawPlan stretched = PlanDrawImage(2, d, 64, 48);
    EXPECT_EQ(stretched.How, DrawPlan::Kind::Stretch);
    EXPECT_TRUE(stretched.Pieces.empty());
    EXPECT_EQ(PlanDrawImage(11, d, 64, 48).How, DrawPlan::Kind::Nothing);
    EXPECT_EQ(PlanDrawImage(-1, d, 64, 48).How, DrawPlan::Kind::Nothing);
}

TEST(ImageClipRect, GrowsByOnePixelOnEverySide) {
    EXPECT_EQ(ImageClipRect({10, 20, 210, 120}), (Rect32{9, 19, 211, 121}));
}

}  // namespace
}  // namespace gux::preview
