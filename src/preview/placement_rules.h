#pragma once

#include "model/records.h"
#include "preview/window_placement.h"

// The mouse rules of the editors' placement previews: which part of the focus rectangle the mouse is
// over, how a drag changes the rectangle, the geometry the edited element takes when the button is
// released, and where the window placement preview puts its window inside the bounding rectangle.

namespace gux::preview {

// What is being placed.
enum class PlacementElement {
    Button = 1,
    Static = 2,
    FixedHeightStatic = 3,  // 10 pixels high in the preview: no top or bottom handle
    FixedWidthStatic = 4,   // 10 pixels wide in the preview: no left or right handle
    EditBox = 5,
    ListBox = 6,
};

// The part of the focus rectangle under the mouse.
enum class PlacementHandle { Left = 1, Right = 2, Top = 3, Bottom = 4, Whole = 5, Outside = 6 };

// The width of the band along each edge that grabs the edge.
inline constexpr std::int32_t kHandleBand = 4;
// The fixed side of elements 3 and 4 in the preview.
inline constexpr std::int32_t kFixedSide = 10;

// The cursor shown over a handle.
enum class PlacementCursor { SizeWe, SizeNs, SizeAll, Arrow };
PlacementCursor CursorOf(PlacementHandle handle);

// An element's geometry as its record keeps it.
struct Geometry {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    friend bool operator==(const Geometry&, const Geometry&) = default;
};

// As PtInRect: the right and bottom edges are outside.
[[nodiscard]] bool Inside(const Rect32& r, Point p);

// The focus rectangle that stands for `geometry` (with the fixed 10-pixel side of elements 3 and 4).
Rect32 FocusRectOf(PlacementElement element, const Geometry& geometry);

PlacementHandle HitTest(PlacementElement element, const Rect32& focus, Point mouse);

// Where the mouse is put when a drag of `handle` starts at `mouse`.
Point GrabPoint(PlacementHandle handle, const Rect32& focus, Point mouse);

// The focus rectangle while `handle` is dragged to `mouse`; an edge dragged past the opposite one turns over.
Rect32 Drag(PlacementHandle handle, Rect32 focus, Point mouse);

// The element's geometry when the button is released at `mouse` after dragging `handle`.
Geometry Release(PlacementHandle handle, Geometry geometry, Point mouse);

// The outer rectangle of the window placement preview's window of `size` inside `bounds`: a cell aligns
// in the bounds, coordinates count from their top-left corner, the default position is that corner.
Rect32 PlaceInBounds(const WindowPlacement& placement, Size size, const Rect32& bounds);

// What the window placement preview hands back: the outer size, and the top-left corner relative to
// the bounds.
Geometry HandBack(const Rect32& outer, const Rect32& bounds);

// The bounding rectangle of a given size, centred on the screen.
Rect32 CentredBounds(Size size, Size screen);

}  // namespace gux::preview
