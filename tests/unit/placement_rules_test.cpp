// The mouse rules of the placement previews.

#include "preview/placement_rules.h"

#include <gtest/gtest.h>

#include "rect_printer.h"

namespace gux::preview {

// Defining PrintTo in Geometry's namespace lets gtest find it by argument-dependent lookup, so
// failed Geometry comparisons print readably.
inline void PrintTo(const Geometry& g, std::ostream* out) {
    *out << "(" << g.X << ", " << g.Y << ", " << g.Width << " x " << g.Height << ")";
}

namespace {

// Each edge grabs a band of four pixels just inside the rectangle. For this button, x 100 to 103
// is the left band and x 104 is already the body, while y 51 and 53 fall in the top band. Points
// at or beyond the outline, such as x 99 or x 201, are Outside.
TEST(PlacementHitTest, BandsOfFourPixelsGrabTheEdges) {
    const Rect32 button{100, 50, 200, 80};  // 100 x 30
    const struct {
        PlacementElement element;
        Point mouse;
        PlacementHandle handle;
    } cases[] = {
        {PlacementElement::Button, {102, 60}, PlacementHandle::Left},
        {PlacementElement::Button, {103, 60}, PlacementHandle::Left},
        {PlacementElement::Button, {104, 60}, PlacementHandle::Whole},  // four pixels in
        {PlacementElement::Button, {150, 65}, PlacementHandle::Whole},
        {PlacementElement::Button, {198, 60}, PlacementHandle::Right},
        {PlacementElement::Button, {150, 51}, PlacementHandle::Top},
        {PlacementElement::Button, {150, 79}, PlacementHandle::Bottom},
        {PlacementElement::Button, {101, 78}, PlacementHandle::Outside},  // the bottom-left corner belongs to no edge
        {PlacementElement::Button, {99, 60}, PlacementHandle::Outside},
        {PlacementElement::ListBox, {201, 60}, PlacementHandle::Outside},
        {PlacementElement::EditBox, {150, 53}, PlacementHandle::Top},
        {PlacementElement::EditBox, {150, 54}, PlacementHandle::Whole},
        // A static of fixed height: its top and bottom bands are inside or outside, never a handle.
        {PlacementElement::FixedHeightStatic, {150, 51}, PlacementHandle::Whole},
        {PlacementElement::FixedHeightStatic, {102, 60}, PlacementHandle::Left},
        {PlacementElement::FixedHeightStatic, {150, 81}, PlacementHandle::Outside},
        // A static of fixed width: its left and right bands likewise.
        {PlacementElement::FixedWidthStatic, {101, 60}, PlacementHandle::Whole},
        {PlacementElement::FixedWidthStatic, {150, 52}, PlacementHandle::Top},
        {PlacementElement::FixedWidthStatic, {150, 78}, PlacementHandle::Bottom},
        {PlacementElement::FixedWidthStatic, {99, 60}, PlacementHandle::Outside},
    };
    for (const auto& c : cases) {
        // The element is traced as its enum value.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.element) << " at " << c.mouse.X << "," << c.mouse.Y);
        EXPECT_EQ(HitTest(c.element, button, c.mouse), c.handle);
    }
    // The horizontal edges map to the west-east sizing cursor, the vertical edges to the
    // north-south one, and the body to the move cursor.
    EXPECT_EQ(CursorOf(PlacementHandle::Left), PlacementCursor::SizeWe);
    EXPECT_EQ(CursorOf(PlacementHandle::Right), PlacementCursor::SizeWe);
    EXPECT_EQ(CursorOf(PlacementHandle::Top), PlacementCursor::SizeNs);
    EXPECT_EQ(CursorOf(PlacementHandle::Bottom), PlacementCursor::SizeNs);
    EXPECT_EQ(CursorOf(PlacementHandle::Whole), PlacementCursor::SizeAll);
    EXPECT_EQ(CursorOf(PlacementHandle::Outside), PlacementCursor::Arrow);
}

// The result is (left, top, right, bottom) from (x, y, width, height). A fixed-height static takes
// a height of 10 whatever g.Height says, so its bottom is 20 + 10 = 30. A fixed-width static takes
// a width of 10, so its right is 10 + 10 = 20.
TEST(PlacementFocusRect, FixedSidesAreTenPixels) {
    const Geometry g{10, 20, 100, 30};
    EXPECT_EQ(FocusRectOf(PlacementElement::Static, g), (Rect32{10, 20, 110, 50}));
    EXPECT_EQ(FocusRectOf(PlacementElement::FixedHeightStatic, g), (Rect32{10, 20, 110, 30}));
    EXPECT_EQ(FocusRectOf(PlacementElement::FixedWidthStatic, g), (Rect32{10, 20, 20, 50}));
}

// Drag gives the rectangle during the drag and Release the final Geometry. Dragging the left edge
// of 100..200 to x 250 turns it over: left becomes the old right, 200, right becomes 250, and the
// width is 50. Whole moves the top-left corner to the mouse and keeps the size, and Outside
// changes nothing.
TEST(PlacementDrag, EdgesFollowTheMouseAndTurnOverPastTheOppositeEdge) {
    const Rect32 r{100, 50, 200, 80};
    const struct {
        PlacementHandle handle;
        Point mouse;
        Rect32 dragged;
        Geometry released;  // from (100, 50, 100 x 30)
    } cases[] = {
        {PlacementHandle::Left, {120, 0}, {120, 50, 200, 80}, {120, 50, 80, 30}},
        {PlacementHandle::Left, {250, 0}, {200, 50, 250, 80}, {200, 50, 50, 30}},  // past the right edge
        {PlacementHandle::Right, {260, 0}, {100, 50, 260, 80}, {100, 50, 160, 30}},
        {PlacementHandle::Right, {40, 0}, {40, 50, 100, 80}, {40, 50, 60, 30}},  // past the left edge
        {PlacementHandle::Top, {0, 30}, {100, 30, 200, 80}, {100, 30, 100, 50}},
        {PlacementHandle::Top, {0, 95}, {100, 80, 200, 95}, {100, 80, 100, 15}},
        {PlacementHandle::Bottom, {0, 120}, {100, 50, 200, 120}, {100, 50, 100, 70}},
        {PlacementHandle::Bottom, {0, 20}, {100, 20, 200, 50}, {100, 20, 100, 30}},
        {PlacementHandle::Whole, {7, 9}, {7, 9, 107, 39}, {7, 9, 100, 30}},
        {PlacementHandle::Outside, {7, 9}, {100, 50, 200, 80}, {100, 50, 100, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.handle));
        EXPECT_EQ(Drag(c.handle, r, c.mouse), c.dragged);
        EXPECT_EQ(Release(c.handle, {100, 50, 100, 30}, c.mouse), c.released);
    }
    // GrabPoint moves the pressed point onto the grabbed edge along that edge's axis and keeps the
    // other coordinate. For Whole it gives the rectangle's top-left corner.
    EXPECT_EQ(GrabPoint(PlacementHandle::Left, r, {103, 66}), (Point{100, 66}));
    EXPECT_EQ(GrabPoint(PlacementHandle::Right, r, {197, 66}), (Point{200, 66}));
    EXPECT_EQ(GrabPoint(PlacementHandle::Top, r, {150, 52}), (Point{150, 50}));
    EXPECT_EQ(GrabPoint(PlacementHandle::Bottom, r, {150, 78}), (Point{150, 80}));
    EXPECT_EQ(GrabPoint(PlacementHandle::Whole, r, {150, 66}), (Point{100, 50}));
}

TEST(WindowPlacementPreview, PlacesInsideTheBoundsAndHandsBackRelativeToThem) {
    // The bounds are centred: (1024 - 600) / 2 = 212 and (768 - 400) / 2 = 184.
    const Rect32 bounds = CentredBounds({600, 400}, {1024, 768});
    EXPECT_EQ(bounds, (Rect32{212, 184, 812, 584}));
    const Size size{300, 200};
    // Cell 4 centres the window: 212 + (600 - 300) / 2 = 362 and 184 + (400 - 200) / 2 = 284.
    EXPECT_EQ(PlaceInBounds({0, 4, 0, 0}, size, bounds), (Rect32{362, 284, 662, 484}));  // centre cell
    EXPECT_EQ(PlaceInBounds({0, 8, 0, 0}, size, bounds), (Rect32{512, 384, 812, 584}));  // bottom right
    // With a first field of 1, the last two fields offset the window from the bounds' corner: 212
    // + 30 = 242 and 184 - 10 = 174. With 2, the window sits at the corner, and the cell and
    // offsets play no part.
    EXPECT_EQ(PlaceInBounds({1, 4, 30, -10}, size, bounds), (Rect32{242, 174, 542, 374}));
    EXPECT_EQ(PlaceInBounds({2, 4, 30, 40}, size, bounds), (Rect32{212, 184, 512, 384}));
    // HandBack returns the position relative to the bounds, 250 - 212 = 38 and 200 - 184 = 16,
    // with width 610 - 250 = 360 and height 450 - 200 = 250.
    EXPECT_EQ(HandBack({250, 200, 610, 450}, bounds), (Geometry{38, 16, 360, 250}));
}

}  // namespace
}  // namespace gux::preview
