/*
 * Works out where a background or wallpaper image lies in its area and how a bitmap fills that
 * rectangle. PlaceImage gives the image's rectangle for a placement mode. PlanDrawImage turns a
 * draw mode into a DrawPlan. A DrawPlan holds one clipped 1:1 copy built from two Span axes, the
 * tiles from TileImage, a stretch, or nothing. ImageClipRect grows the rectangle by one pixel for
 * clipping and framing.
 */
#include "preview/image_placement.h"

#include <algorithm>

namespace gux::preview {
namespace {

// One axis of a 1:1 copy: where the part starts, how long it is, and where in the bitmap it is taken.
struct Span {
    std::int32_t Start;
    std::int32_t Length;
    std::int32_t Source;
};

// A centred axis: a bitmap larger than the extent shows its middle, a smaller one sits in the middle.
Span Centred(std::int32_t low, std::int32_t extent, std::int32_t bitmap) {
    const std::int32_t offset = (extent - bitmap) / 2;
    if (offset < 0) return {low, extent, -offset};
    return {low + offset, bitmap, 0};
}

// An axis anchored at its low side: the bitmap's first pixels.
Span AtLow(std::int32_t low, std::int32_t extent, std::int32_t bitmap) {
    return {low, std::min(extent, bitmap), 0};
}

// An axis anchored at its high side: the bitmap's last pixels.
Span AtHigh(std::int32_t high, std::int32_t extent, std::int32_t bitmap) {
    const std::int32_t length = std::min(extent, bitmap);
    return {high - length, length, bitmap - length};
}

enum class Anchor { Low, Centre, High };

// The extent is high - low. An Anchor outside the three cases falls through to a value-initialised
// span of zero length.
Span Axis(Anchor anchor, std::int32_t low, std::int32_t high, std::int32_t bitmap) {
    switch (anchor) {
        case Anchor::Low:
            return AtLow(low, high - low, bitmap);
        case Anchor::Centre:
            return Centred(low, high - low, bitmap);
        case Anchor::High:
            return AtHigh(high, high - low, bitmap);
    }
    return {};
}

}  // namespace

// The rectangles returned by Centre, TopCentre, LeftCentre, TopLeft, BottomLeft and TopRight have
// their top edge or left edge at 0, not at area.Left or area.Top. For area (10, 20, 410, 320) and
// a 100 x 50 image, centreX is (400 - 100) / 2 = 150 and centreY is 125. Centre then gives (150,
// 125, 250, 175), while TopRight gives (310, 0, 410, 50).
Rect32 PlaceImage(int placementMode, Rect32 imageRect, const Rect32& area, std::int32_t offsetX, std::int32_t offsetY) {
    const std::int32_t w = imageRect.Right - imageRect.Left;
    const std::int32_t h = imageRect.Bottom - imageRect.Top;
    const std::int32_t areaWidth = area.Right - area.Left;
    const std::int32_t areaHeight = area.Bottom - area.Top;
    const std::int32_t centreX = (areaWidth - w) / 2;
    const std::int32_t centreY = (areaHeight - h) / 2;
    switch (static_cast<ImagePlacement>(placementMode)) {
        case ImagePlacement::Fill:
            return area;
        case ImagePlacement::Centre:
            return {centreX, centreY, centreX + w, centreY + h};
        case ImagePlacement::TopLeft:
            return {0, 0, w, h};
        case ImagePlacement::TopCentre:
            return {centreX, 0, centreX + w, h};
        case ImagePlacement::TopRight:
            return {area.Right - w, 0, area.Right, h};
        case ImagePlacement::RightCentre:
            return {area.Right - w, centreY, area.Right, centreY + h};
        case ImagePlacement::BottomRight:
            return {area.Right - w, area.Bottom - h, area.Right, area.Bottom};
        case ImagePlacement::BottomCentre:
            return {centreX, area.Bottom - h, centreX + w, area.Bottom};
        case ImagePlacement::BottomLeft:
            return {0, area.Bottom - h, w, area.Bottom};
        case ImagePlacement::LeftCentre:
            return {0, centreY, w, centreY + h};
        // Only this mode uses the offsets, shifting both corners of the incoming rectangle.
        case ImagePlacement::Offset:
            return {imageRect.Left + offsetX, imageRect.Top + offsetY, imageRect.Right + offsetX,
                    imageRect.Bottom + offsetY};
    }
    // This is reached only when placementMode is not one of the enum's values.
    return imageRect;
}

std::vector<ImagePiece> TileImage(std::int32_t x0, std::int32_t y0, std::int32_t width, std::int32_t height,
                                  std::int32_t bitmapWidth, std::int32_t bitmapHeight) {
    std::vector<ImagePiece> pieces;
    // A bitmap, width or height below 1 yields no pieces. This also keeps the division in
    // `lengths` away from zero.
    if (bitmapWidth < 1 || bitmapHeight < 1 || width < 1 || height < 1) return pieces;
    // Full tiles along an axis, then the rest; an extent within the bitmap is one piece of that extent.
    auto lengths = [](std::int32_t extent, std::int32_t bitmap) {
        std::vector<std::int32_t> result;
        if (extent <= bitmap) {
            result.push_back(extent);
            return result;
        }
        // A width of 250 with a 100-pixel bitmap gives full = 2 and rest = 50, so the columns are
        // 100, 100 and 50. A width of 200 gives exactly two columns, because the zero remainder is
        // dropped. A width of 80 gives one column of 80.
        const std::int32_t full = extent / bitmap;
        result.assign(static_cast<std::size_t>(full), bitmap);
        if (const std::int32_t rest = extent - full * bitmap; rest >= 1) result.push_back(rest);
        return result;
    };
    const std::vector<std::int32_t> columns = lengths(width, bitmapWidth);
    const std::vector<std::int32_t> rows = lengths(height, bitmapHeight);
    pieces.reserve(columns.size() * rows.size());
    // Pieces run row by row, left to right within each row. Each piece starts where the previous
    // one ended, so the tiles touch without overlap. Every tile uses source (0, 0).
    std::int32_t y = y0;
    for (const std::int32_t rowHeight : rows) {
        std::int32_t x = x0;
        for (const std::int32_t columnWidth : columns) {
            pieces.push_back({x, y, columnWidth, rowHeight, 0, 0});
            x += columnWidth;
        }
        y += rowHeight;
    }
    return pieces;
}

// Tiled and Stretched return early. The nine anchored modes only choose a horizontal Anchor and a
// vertical Anchor, which start out Low, Low (top-left). An unknown mode leaves the plan as
// Kind::Nothing with no pieces.
DrawPlan PlanDrawImage(int drawMode, const Rect32& destination, std::int32_t bitmapWidth, std::int32_t bitmapHeight) {
    DrawPlan plan;
    Anchor horizontal = Anchor::Low;
    Anchor vertical = Anchor::Low;
    switch (static_cast<DrawMode>(drawMode)) {
        case DrawMode::Tiled:
            plan.How = DrawPlan::Kind::Tile;
            plan.Pieces = TileImage(destination.Left, destination.Top, destination.Right - destination.Left,
                                    destination.Bottom - destination.Top, bitmapWidth, bitmapHeight);
            return plan;
        case DrawMode::Stretched:
            plan.How = DrawPlan::Kind::Stretch;
            return plan;
        case DrawMode::Centred:
            horizontal = vertical = Anchor::Centre;
            break;
        case DrawMode::TopLeft:
            break;
        case DrawMode::TopCentre:
            horizontal = Anchor::Centre;
            break;
        case DrawMode::TopRight:
            horizontal = Anchor::High;
            break;
        case DrawMode::RightCentre:
            horizontal = Anchor::High, vertical = Anchor::Centre;
            break;
        case DrawMode::BottomRight:
            horizontal = vertical = Anchor::High;
            break;
        case DrawMode::BottomCentre:
            horizontal = Anchor::Centre, vertical = Anchor::High;
            break;
        case DrawMode::BottomLeft:
            vertical = Anchor::High;
            break;
        case DrawMode::LeftCentre:
            vertical = Anchor::Centre;
            break;
        default:
            return plan;
    }
    const Span x = Axis(horizontal, destination.Left, destination.Right, bitmapWidth);
    const Span y = Axis(vertical, destination.Top, destination.Bottom, bitmapHeight);
    // The anchored modes produce exactly one piece, whose width and height never exceed the
    // destination's.
    plan.How = DrawPlan::Kind::Copy;
    plan.Pieces.push_back({x.Start, y.Start, x.Length, y.Length, x.Source, y.Source});
    return plan;
}

// For (10, 10, 50, 50) the result is (9, 9, 51, 51).
Rect32 ImageClipRect(const Rect32& imageRect) {
    return {imageRect.Left - 1, imageRect.Top - 1, imageRect.Right + 1, imageRect.Bottom + 1};
}

}  // namespace gux::preview
