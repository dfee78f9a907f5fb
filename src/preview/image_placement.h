#pragma once

#include <cstdint>
#include <vector>

#include "model/records.h"

// Where a background or wallpaper image lies in its area (PlaceImage) and which part of the bitmap goes
// where inside that rectangle for each draw mode (DrawImage, TileImage). Portable: the Win32 side only
// carries out the plan with StretchBlt or TransparentBlt.

namespace gux::preview {

enum class ImagePlacement {
    Fill = 0,
    Centre = 1,
    TopLeft = 2,
    TopCentre = 3,
    TopRight = 4,
    RightCentre = 5,
    BottomRight = 6,
    BottomCentre = 7,
    BottomLeft = 8,
    LeftCentre = 9,
    Offset = 10,
};

enum class DrawMode {
    Centred = 0,
    Tiled = 1,
    Stretched = 2,
    TopLeft = 3,
    TopCentre = 4,
    TopRight = 5,
    RightCentre = 6,
    BottomRight = 7,
    BottomCentre = 8,
    BottomLeft = 9,
    LeftCentre = 10,
};

// `imageRect` is (0, 0, w, h) on entry; `area` is (l, t, r, b). Returns the placed rectangle; unknown
// modes leave it as it is. Halves round toward zero.
[[nodiscard]] Rect32 PlaceImage(int placementMode, Rect32 imageRect, const Rect32& area, std::int32_t offsetX,
                                std::int32_t offsetY);

// One 1:1 copy: `Width` x `Height` pixels from (SourceX, SourceY) of the bitmap to (X, Y) of the target.
struct ImagePiece {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t SourceX = 0;
    std::int32_t SourceY = 0;
    friend bool operator==(const ImagePiece&, const ImagePiece&) = default;
};

// The pieces that tile a `width` x `height` rectangle at (x0, y0) with a bitmap of `bitmapWidth` x
// `bitmapHeight`, row by row, each from the bitmap's top-left corner. A bitmap smaller than 1 x 1 (an image
// that could not be loaded) tiles nothing; pieces without area are left out.
[[nodiscard]] std::vector<ImagePiece> TileImage(std::int32_t x0, std::int32_t y0, std::int32_t width,
                                                std::int32_t height, std::int32_t bitmapWidth,
                                                std::int32_t bitmapHeight);

// How DrawImage fills `destination` with a bitmap for one draw mode.
struct DrawPlan {
    enum class Kind { Nothing, Copy, Stretch, Tile };
    Kind How = Kind::Nothing;
    // Copy: one piece; Tile: the tiles; Stretch: none (the whole bitmap goes onto `destination`).
    std::vector<ImagePiece> Pieces;
};
[[nodiscard]] DrawPlan PlanDrawImage(int drawMode, const Rect32& destination, std::int32_t bitmapWidth,
                                     std::int32_t bitmapHeight);

// The region DrawImage clips to and frames: the image rectangle grown by one pixel on every side.
[[nodiscard]] Rect32 ImageClipRect(const Rect32& imageRect);

}  // namespace gux::preview
