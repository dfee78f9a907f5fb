/*
 * Maps the mouse on a placement preview to an edge handle or the whole rectangle, and turns a drag
 * into a new outline or stored geometry. The functions fit a drag in this order: HitTest on the
 * rectangle from FocusRectOf, GrabPoint to move the mouse, Drag on each move for the outline, and
 * Release at the end for the geometry. Drag works on edge coordinates and Release on position and
 * length, and both let a dragged edge cross the opposite one and flip. PlaceInBounds and HandBack
 * convert between coordinates relative to a bounding rectangle and absolute ones.
 */
#include "preview/placement_rules.h"

namespace gux::preview {
namespace {

bool Within(std::int32_t value, std::int32_t low, std::int32_t high) {
    // Both ends are inclusive, unlike Inside, so a band includes its inner boundary pixel; HitTest
    // tests the interior first, so that pixel goes to Whole.
    return value >= low && value <= high;
}

constexpr std::int32_t B = kHandleBand;

// The side bands stop B short of the bottom, and the top and bottom bands stop B short of each
// side. In {0, 0, 100, 50}, the point (2, 48) near a bottom corner falls in no band and is
// Outside, while (2, 2) near a top corner is Left.
bool InLeftBand(const Rect32& r, Point p) {
    return Within(p.X, r.Left, r.Left + B) && Within(p.Y, r.Top, r.Bottom - B);
}
bool InRightBand(const Rect32& r, Point p) {
    return Within(p.X, r.Right - B, r.Right) && Within(p.Y, r.Top, r.Bottom - B);
}
bool InTopBand(const Rect32& r, Point p) {
    return Within(p.Y, r.Top, r.Top + B) && Within(p.X, r.Left + B, r.Right - B);
}
bool InBottomBand(const Rect32& r, Point p) {
    return Within(p.Y, r.Bottom - B, r.Bottom) && Within(p.X, r.Left + B, r.Right - B);
}

// One axis of a drag: the dragged edge follows the mouse and turns over when it passes the other edge.
void DragLowEdge(std::int32_t& low, std::int32_t& high, std::int32_t mouse) {
    // Past the other edge, the old high edge becomes low and the mouse becomes high: low 10, high
    // 50, mouse 60 gives 50..60, and mouse 20 gives 20..50.
    if (mouse >= high) {
        low = high;
        high = mouse;
    } else {
        low = mouse;
    }
}
void DragHighEdge(std::int32_t& low, std::int32_t& high, std::int32_t mouse) {
    if (mouse <= low) {
        high = low;
        low = mouse;
    } else {
        high = mouse;
    }
}

// The same on a position and a length.
void ReleaseLowEdge(std::int32_t& position, std::int32_t& length, std::int32_t mouse) {
    // Crossing the far end (position 10, length 40, mouse 60) moves the position to 50 and leaves
    // length 10; with mouse 20 the far end stays at 50 and the length becomes 30.
    if (position + length <= mouse) {
        position += length;
        length = mouse - position;
    } else {
        length = position + length - mouse;
        position = mouse;
    }
}
void ReleaseHighEdge(std::int32_t& position, std::int32_t& length, std::int32_t mouse) {
    // At or before the position the element flips to start at the mouse: position 10, mouse 5
    // gives position 5, length 5; mouse 30 gives length 20.
    if (position >= mouse) {
        length = position - mouse;
        position = mouse;
    } else {
        length = mouse - position;
    }
}

}  // namespace

bool Inside(const Rect32& r, Point p) {
    return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

PlacementCursor CursorOf(PlacementHandle handle) {
    switch (handle) {
        case PlacementHandle::Left:
        case PlacementHandle::Right:
            return PlacementCursor::SizeWe;
        case PlacementHandle::Top:
        case PlacementHandle::Bottom:
            return PlacementCursor::SizeNs;
        case PlacementHandle::Whole:
            return PlacementCursor::SizeAll;
        case PlacementHandle::Outside:
            break;
    }
    return PlacementCursor::Arrow;
}

Rect32 FocusRectOf(PlacementElement element, const Geometry& g) {
    // Only the fixed side is shortened, so the stored Height or Width of elements 3 and 4 does not
    // affect their rectangle.
    Rect32 focus{g.X, g.Y, g.X + g.Width, g.Y + g.Height};
    if (element == PlacementElement::FixedHeightStatic) focus.Bottom = g.Y + kFixedSide;
    if (element == PlacementElement::FixedWidthStatic) focus.Right = g.X + kFixedSide;
    return focus;
}

PlacementHandle HitTest(PlacementElement element, const Rect32& r, Point p) {
    switch (element) {
        case PlacementElement::FixedHeightStatic:
            // Here Whole spans the full height, so only the left and right bands remain as
            // handles.
            if (Inside({r.Left + B, r.Top, r.Right - B, r.Bottom}, p)) return PlacementHandle::Whole;
            if (InLeftBand(r, p)) return PlacementHandle::Left;
            if (InRightBand(r, p)) return PlacementHandle::Right;
            return PlacementHandle::Outside;
        case PlacementElement::FixedWidthStatic:
            if (Inside({r.Left, r.Top + B, r.Right, r.Bottom - B}, p)) return PlacementHandle::Whole;
            if (InTopBand(r, p)) return PlacementHandle::Top;
            if (InBottomBand(r, p)) return PlacementHandle::Bottom;
            return PlacementHandle::Outside;
        default:
            break;
    }
    if (Inside({r.Left + B, r.Top + B, r.Right - B, r.Bottom - B}, p)) return PlacementHandle::Whole;
    if (InLeftBand(r, p)) return PlacementHandle::Left;
    if (InRightBand(r, p)) return PlacementHandle::Right;
    if (InTopBand(r, p)) return PlacementHandle::Top;
    if (InBottomBand(r, p)) return PlacementHandle::Bottom;
    return PlacementHandle::Outside;
}

Point GrabPoint(PlacementHandle handle, const Rect32& r, Point mouse) {
    // The mouse is snapped onto the grabbed edge so the first Drag leaves the rectangle in place;
    // for Whole it goes to the top-left corner, which Drag and Release take as the new position.
    switch (handle) {
        case PlacementHandle::Left:
            return {r.Left, mouse.Y};
        case PlacementHandle::Right:
            return {r.Right, mouse.Y};
        case PlacementHandle::Top:
            return {mouse.X, r.Top};
        case PlacementHandle::Bottom:
            return {mouse.X, r.Bottom};
        case PlacementHandle::Whole:
            return {r.Left, r.Top};
        case PlacementHandle::Outside:
            break;
    }
    return mouse;
}

Rect32 Drag(PlacementHandle handle, Rect32 r, Point mouse) {
    switch (handle) {
        case PlacementHandle::Left:
            DragLowEdge(r.Left, r.Right, mouse.X);
            break;
        case PlacementHandle::Right:
            DragHighEdge(r.Left, r.Right, mouse.X);
            break;
        case PlacementHandle::Top:
            DragLowEdge(r.Top, r.Bottom, mouse.Y);
            break;
        case PlacementHandle::Bottom:
            DragHighEdge(r.Top, r.Bottom, mouse.Y);
            break;
        case PlacementHandle::Whole:
            // The mouse becomes the new top-left corner and the size is kept.
            r = {mouse.X, mouse.Y, mouse.X + (r.Right - r.Left), mouse.Y + (r.Bottom - r.Top)};
            break;
        case PlacementHandle::Outside:
            break;
    }
    return r;
}

Geometry Release(PlacementHandle handle, Geometry g, Point mouse) {
    switch (handle) {
        case PlacementHandle::Left:
            ReleaseLowEdge(g.X, g.Width, mouse.X);
            break;
        case PlacementHandle::Right:
            ReleaseHighEdge(g.X, g.Width, mouse.X);
            break;
        case PlacementHandle::Top:
            ReleaseLowEdge(g.Y, g.Height, mouse.Y);
            break;
        case PlacementHandle::Bottom:
            ReleaseHighEdge(g.Y, g.Height, mouse.Y);
            break;
        case PlacementHandle::Whole:
            g.X = mouse.X;
            g.Y = mouse.Y;
            break;
        case PlacementHandle::Outside:
            break;
    }
    return g;
}

Rect32 PlaceInBounds(const WindowPlacement& placement, Size size, const Rect32& bounds) {
    const Size area{bounds.Right - bounds.Left, bounds.Bottom - bounds.Top};
    // ComputeWindowRect sees only the bounds' size, and the result is shifted by the bounds'
    // corner: bounds at 100,50 and size 200 x 100 in the default mode give {100, 50, 300, 150}.
    Rect32 rect{0, 0, size.Width, size.Height};
    // The default position is the bounds' top-left corner.
    if (static_cast<PlacementMode>(placement.Mode) != PlacementMode::SystemDefault) {
        rect = ComputeWindowRect(placement, rect, area);
    }
    return {rect.Left + bounds.Left, rect.Top + bounds.Top, rect.Right + bounds.Left, rect.Bottom + bounds.Top};
}

Geometry HandBack(const Rect32& outer, const Rect32& bounds) {
    // Undoes the shift of PlaceInBounds: {100, 50, 300, 150} in bounds at 100,50 gives 0, 0, 200,
    // 100.
    return {outer.Left - bounds.Left, outer.Top - bounds.Top, outer.Right - outer.Left, outer.Bottom - outer.Top};
}

Rect32 CentredBounds(Size size, Size screen) {
    // Integer halves of the free space: 800 x 600 on 1920 x 1080 gives 560, 240; a size larger
    // than the screen gives a negative corner.
    const std::int32_t left = (screen.Width - size.Width) / 2;
    const std::int32_t top = (screen.Height - size.Height) / 2;
    return {left, top, left + size.Width, top + size.Height};
}

}  // namespace gux::preview
