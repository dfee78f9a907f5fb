#include "preview/window_placement.h"

#include <cstdio>

namespace gux::preview {
namespace {

// The column (0 left, 1 centre, 2 right) and row (0 top, 1 centre, 2 bottom) of a cell.
constexpr int Column(int cell) {
    return cell % 3;
}
constexpr int Row(int cell) {
    return cell / 3;
}
constexpr bool IsCell(int cell) {
    return cell >= 0 && cell <= 8;
}

// Where an extent of `size` starts inside `area` when aligned at `alignment` (0 start, 1 centre, 2 end).
// C++ division truncates toward zero, as the halves must.
std::int32_t Align(int alignment, std::int32_t area, std::int32_t size) {
    switch (alignment) {
        case 0:
            return 0;
        case 1:
            return (area - size) / 2;
        default:
            return area - size;
    }
}

// Grows the extent [low, high] by `extra` keeping the anchored side (or the centre) fixed. A centred
// extent takes half (rounded toward zero) on the low side and the rest on the high side, so that an odd
// extra still gives the whole client size.
void Grow(int alignment, std::int32_t extra, std::int32_t& low, std::int32_t& high) {
    switch (alignment) {
        case 0:
            high += extra;
            break;
        case 1:
            low -= extra / 2;
            high += extra - extra / 2;
            break;
        default:
            low -= extra;
            break;
    }
}

}  // namespace

WindowPlacement PlacementOf(const WindowRecord& window) {
    return {window.PlacementMode, window.PlacementPosition, window.XLeft, window.YTop};
}

std::string PreviewClassName(int windowNumber) {
    char name[32];
    std::snprintf(name, sizeof name, "GUX_Window%03d Class", windowNumber);
    return name;
}

Rect32 ComputeWindowRect(const WindowPlacement& placement, Rect32 rect, Size area) {
    const std::int32_t w = rect.Right - rect.Left;
    const std::int32_t h = rect.Bottom - rect.Top;
    switch (static_cast<PlacementMode>(placement.Mode)) {
        case PlacementMode::SystemDefault:
            // right - left and bottom - top still give the size; the sums wrap as the 32-bit integers do.
            return {kUseDefault, kUseDefault, static_cast<std::int32_t>(static_cast<std::uint32_t>(w) + 0x80000000u),
                    static_cast<std::int32_t>(static_cast<std::uint32_t>(h) + 0x80000000u)};
        case PlacementMode::Coordinates:
            return {placement.XLeft, placement.YTop, placement.XLeft + w, placement.YTop + h};
        case PlacementMode::Cell: {
            if (!IsCell(placement.Position)) return rect;
            const std::int32_t left = Align(Column(placement.Position), area.Width, w);
            const std::int32_t top = Align(Row(placement.Position), area.Height, h);
            return {left, top, left + w, top + h};
        }
    }
    return rect;
}

Rect32 MoveOnto(const WindowPlacement& placement, Rect32 rect, Point origin) {
    if (static_cast<PlacementMode>(placement.Mode) == PlacementMode::SystemDefault) return rect;
    return {rect.Left + origin.X, rect.Top + origin.Y, rect.Right + origin.X, rect.Bottom + origin.Y};
}

Rect32 FitClientArea(const WindowPlacement& placement, Rect32 rect, Size client, Point systemOrigin) {
    switch (static_cast<PlacementMode>(placement.Mode)) {
        case PlacementMode::SystemDefault: {
            const std::int32_t w = static_cast<std::int32_t>(static_cast<std::uint32_t>(rect.Right) -
                                                             static_cast<std::uint32_t>(rect.Left));
            const std::int32_t h = static_cast<std::int32_t>(static_cast<std::uint32_t>(rect.Bottom) -
                                                             static_cast<std::uint32_t>(rect.Top));
            rect = {systemOrigin.X, systemOrigin.Y, systemOrigin.X + w, systemOrigin.Y + h};
            break;
        }
        case PlacementMode::Coordinates:
        case PlacementMode::Cell:
            break;
        default:
            return rect;
    }
    const std::int32_t dx = (rect.Right - rect.Left) - client.Width;
    const std::int32_t dy = (rect.Bottom - rect.Top) - client.Height;
    if (static_cast<PlacementMode>(placement.Mode) != PlacementMode::Cell) {
        rect.Right += dx;
        rect.Bottom += dy;
        return rect;
    }
    if (!IsCell(placement.Position)) return rect;
    Grow(Column(placement.Position), dx, rect.Left, rect.Right);
    Grow(Row(placement.Position), dy, rect.Top, rect.Bottom);
    return rect;
}

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) return -1;
    std::int64_t multiplicand = a;
    std::int64_t divisor = c;
    if (divisor < 0) {
        multiplicand = -multiplicand;
        divisor = -divisor;
    }
    const std::int64_t product = multiplicand * b;
    const std::int64_t result = product >= 0 ? (product + divisor / 2) / divisor : (product - divisor / 2) / divisor;
    if (result > 2147483647 || result < -2147483647) return -1;
    return static_cast<std::int32_t>(result);
}

DialogUnitRect ToDialogUnits(const Rect32& pixels, std::int32_t baseX, std::int32_t baseY) {
    const std::int32_t x = MulDiv(pixels.Left, 4, baseX);
    const std::int32_t y = MulDiv(pixels.Top, 8, baseY);
    return {x, y, MulDiv(pixels.Right, 4, baseX) - x, MulDiv(pixels.Bottom, 8, baseY) - y};
}

}  // namespace gux::preview
