// The design view's geometry: what the mouse is over, snapping, moving, sizing, arranging, and the selection
// with its names.

#include "editors/design/design_geometry.h"

#include <gtest/gtest.h>

#include <ostream>

#include "editors/design/design_selection.h"
#include "model/new_controls.h"
#include "model/style_tables.h"
#include "rect_printer.h"

namespace gux::design {

// Internal linkage: other test files may print placed controls their own way.
static void PrintTo(const PlacedControl& c, std::ostream* out) {
    *out << "(" << c.Geometry.X << ", " << c.Geometry.Y << ", " << c.Geometry.Width << " x " << c.Geometry.Height
         << ")";
}

namespace {

using Element = PlacementElement;

// Each ref pairs a content kind with a record number. The two lines are statics 2 and 3, made as
// etched lines by DesignWindow, so removing an earlier static renumbers them.
constexpr ControlRef kButton1{ContentKind::Button, 1};
constexpr ControlRef kButton2{ContentKind::Button, 2};
constexpr ControlRef kStatic1{ContentKind::Static, 1};
constexpr ControlRef kHorizontalLine{ContentKind::Static, 2};
constexpr ControlRef kVerticalLine{ContentKind::Static, 3};
constexpr ControlRef kEditBox1{ContentKind::EditBox, 1};
constexpr ControlRef kListBox1{ContentKind::ListBox, 1};

// Copies the record and overwrites its four placement fields from `g`. Any record type with XLeft,
// YTop, Width and Height fields fits, so one helper places buttons, statics, edit boxes and list
// boxes alike.
template <class Record>
Record At(Record record, Geometry g) {
    record.XLeft = g.X;
    record.YTop = g.Y;
    record.Width = g.Width;
    record.Height = g.Height;
    return record;
}

// Builds static `number` at `g` as an etched line. It sets StaticKind to 1 and switches on the
// named style's flag. The text is emptied, so the description stands in for it when the selection
// is described.
StaticRecord EtchedLine(int number, const char* style, Geometry g, const char* description) {
    StaticRecord line = At(NewStatic(1, number), g);
    line.StaticKind = 1;
    // The flag array is addressed at the style table's index less one, so the style named by
    // `style` is the one switched on.
    line.StaticStyleFlags[static_cast<std::size_t>(kStaticStyleTable.IndexOf(style) - 1)] = 1;
    // An empty text makes DescribeSelection fall back to the description: "Separator line" for
    // Static_002, and the bare name for Static_003, whose description is empty too.
    line.Text.Assign("");
    line.Description.Assign(description);
    return line;
}

// Frames:  Static_001 (20, 20)-(210, 45)    Static_002, horizontal line, (10, 100)-(210, 110)
//          Static_003, vertical line, (250, 10)-(260, 130)    EditBox_001 (30, 60)-(130, 80)
//          Listbox_001 (150, 150)-(250, 250)    Button_001 (10, 10)-(60, 45)    Button_002 (60, 30)-(120, 50)
WindowRecord DesignWindow() {
    // Each Add is wrapped in EXPECT_TRUE, so a refused add fails the calling test instead of
    // quietly leaving fewer controls for the later expectations.
    WindowRecord window = NewWindow(1);
    EXPECT_TRUE(window.Buttons.Add(NewButton(1, 1)));  // 50 x 35 at (10, 10), "Start"
    // Button_002 starts at x 60, exactly where Button_001's frame ends. Their frames share no
    // pixel, but their grips overlap, which the hit test cases rely on.
    EXPECT_TRUE(window.Buttons.Add(At(NewButton(1, 2), {60, 30, 60, 20})));
    EXPECT_TRUE(window.Statics.Add(NewStatic(1, 1)));  // 190 x 25 at (20, 20)
    // Stored as 200 x 2, yet its frame is ten pixels high, (10, 100)-(210, 110). The vertical line
    // below is likewise stored 3 wide but framed 10 wide.
    EXPECT_TRUE(window.Statics.Add(EtchedLine(2, "SS_ETCHEDHORZ", {10, 100, 200, 2}, "Separator line")));
    EXPECT_TRUE(window.Statics.Add(EtchedLine(3, "SS_ETCHEDVERT", {250, 10, 3, 120}, "")));
    EditBoxRecord box = At(NewEditBox(1, 1), {30, 60, 100, 20});
    // The trailing blanks are dropped when the selection is described, which gives "EditBox_001 -
    // Name".
    box.Text.AssignCaption("Name   ");
    EXPECT_TRUE(window.EditBoxes.Add(box));
    EXPECT_TRUE(window.ListBoxes.Add(At(NewListBox(1, 1), {150, 150, 100, 100})));
    return window;
}

// Keeps the controls' order, so a whole stacking order can be compared in one expectation.
std::vector<ControlRef> RefsOf(const std::vector<DesignControl>& controls) {
    std::vector<ControlRef> refs;
    for (const DesignControl& control : controls) refs.push_back(control.Ref);
    return refs;
}

// `start` with new geometries, in its order.
Placement Reshaped(Placement start, const std::vector<Geometry>& geometries) {
    // A size mismatch fails the test. The loop below then stops at the shorter of the two, so no
    // index runs past either vector.
    EXPECT_EQ(start.size(), geometries.size());
    // Only geometries are replaced; refs and elements stay, so an expected placement differs from
    // `start` in geometry alone.
    for (std::size_t i = 0; i < start.size() && i < geometries.size(); ++i) start[i].Geometry = geometries[i];
    return start;
}

// Checks the stacking order and element kinds DesignControlsOf reports, how stored geometry widens
// into a frame, and that a placement read from a window can be written back.
TEST(DesignControls, BottomFirstOrderElementsAndStoredGeometry) {
    WindowRecord window = DesignWindow();
    const std::vector<DesignControl> controls = DesignControlsOf(window);
    // Made statics first and buttons last, each under the ones before: the last button lies at the bottom.
    EXPECT_EQ(RefsOf(controls), (std::vector<ControlRef>{kButton2, kButton1, kListBox1, kEditBox1, kVerticalLine,
                                                         kHorizontalLine, kStatic1}));
    // Etched lines get their own elements. The horizontal one is FixedHeightStatic and the
    // vertical one FixedWidthStatic, while an ordinary static is plain Static.
    std::vector<Element> elements;
    for (const DesignControl& control : controls) elements.push_back(control.Element);
    EXPECT_EQ(elements, (std::vector<Element>{Element::Button, Element::Button, Element::ListBox, Element::EditBox,
                                              Element::FixedWidthStatic, Element::FixedHeightStatic, Element::Static}));
    // Stored keeps the record's own 3 x 120. FrameOf widens the thin side to ten pixels: x 250 +
    // 10 = 260, while the height gives 10 + 120 = 130.
    EXPECT_EQ(controls[4].Stored, (Geometry{250, 10, 3, 120}));
    EXPECT_EQ(FrameOf(controls[4].Element, controls[4].Stored), (Rect32{250, 10, 260, 130}));
    // The horizontal line's frame: 10 + 200 = 210 across and 100 + 10 = 110 down, the stored
    // height of 2 replaced by ten.
    EXPECT_EQ(FrameOf(controls[5].Element, controls[5].Stored), (Rect32{10, 100, 210, 110}));

    // Entries come back in the order the refs were asked for, edit box before button, not in the
    // window's stacking order.
    const Placement placement = PlacementOf(window, {kEditBox1, kButton2});
    EXPECT_EQ(placement, (Placement{{kEditBox1, Element::EditBox, {30, 60, 100, 20}},
                                    {kButton2, Element::Button, {60, 30, 60, 20}}}));
    // The negative left edge of -5 is written as is; StorePlacement does not clamp to the window.
    StorePlacement(window, Reshaped(placement, {{-5, 7, 90, 21}, {1, 2, 3, 4}}));
    const EditBoxRecord& box = window.EditBox(1);
    // The edit box is read back through the window, so this checks the record itself and not the
    // placement passed in.
    EXPECT_EQ((Geometry{box.XLeft, box.YTop, box.Width, box.Height}), (Geometry{-5, 7, 90, 21}));
    const ButtonRecord& button = window.Button(2);
    EXPECT_EQ((Geometry{button.XLeft, button.YTop, button.Width, button.Height}), (Geometry{1, 2, 3, 4}));
    // A control absent from the placement keeps its stored position.
    EXPECT_EQ(window.Button(1).XLeft, 10);  // the others keep theirs
}

// Grip squares are 7 x 7, spanning from three pixels before a point to four after it. The left
// grip of a frame starting at x 10 covers x 7-14, and the side middle y (20 + 70) / 2 = 45 gives y
// 42-49.
TEST(DesignGrips, SquaresOfSevenOnCornersAndSideMiddles) {
    // An ordinary control shows all eight grips, corners and side middles.
    EXPECT_EQ(GripsOf(Element::EditBox).size(), 8u);
    // The lines' grips sit only on their long axis, so their thin side cannot be dragged.
    EXPECT_EQ(GripsOf(Element::FixedHeightStatic), (std::vector<Grip>{Grip::Left, Grip::Right}));
    EXPECT_EQ(GripsOf(Element::FixedWidthStatic), (std::vector<Grip>{Grip::Top, Grip::Bottom}));
    const Rect32 frame{10, 20, 110, 70};  // middles at x 60 and y 45
    const struct {
        Grip grip;
        Rect32 square;
    } cases[] = {
        {Grip::Left, {7, 42, 14, 49}},       {Grip::Right, {107, 42, 114, 49}},
        {Grip::Top, {57, 17, 64, 24}},       {Grip::Bottom, {57, 67, 64, 74}},
        {Grip::TopLeft, {7, 17, 14, 24}},    {Grip::TopRight, {107, 17, 114, 24}},
        {Grip::BottomLeft, {7, 67, 14, 74}}, {Grip::BottomRight, {107, 67, 114, 74}},
    };
    // The grip's number goes into the trace so a failing case can be told apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.grip));
        // The corner grips reuse the same spans: TopLeft is the left span 7-14 crossed with the
        // top span 17-24.
        EXPECT_EQ(GripRect(frame, c.grip), c.square);
    }
    // An odd width puts the middle on the pixel left of the centre.
    EXPECT_EQ(GripRect({0, 0, 7, 5}, Grip::Top), (Rect32{0, -3, 7, 4}));
}

// HitTest checks the grips of selected controls before any frame, then takes the topmost frame
// holding the point. Frames are half open: the right and bottom edges lie outside, which (120, 40)
// and (130, 70) show.
TEST(DesignHitTest, SelectedGripsThenTopmostFrame) {
    const std::vector<DesignControl> controls = DesignControlsOf(DesignWindow());
    const struct {
        std::vector<ControlRef> selection;
        Point mouse;
        std::optional<ControlRef> control;
        std::optional<Grip> grip;
    } cases[] = {
        // Nothing selected: the topmost of the frames holding the point.
        {{}, {45, 35}, kStatic1, {}},   // Static_001 lies over Button_001
        {{}, {65, 35}, kStatic1, {}},   // and over Button_002
        {{}, {120, 40}, kStatic1, {}},  // Button_002's right edge is outside it
        {{}, {119, 49}, kButton2, {}},  // below Static_001
        {{}, {15, 15}, kButton1, {}},   // Button_001 out of Static_001's way
        {{}, {130, 70}, {}, {}},        // EditBox_001's right edge
        {{}, {300, 300}, {}, {}},
        {{}, {22, 22}, kStatic1, {}},
        // The grip of a selected control wins over a control drawn on top of it, even outside its frame.
        {{kStatic1}, {22, 22}, kStatic1, Grip::TopLeft},
        {{kStatic1}, {213, 48}, kStatic1, Grip::BottomRight},
        {{kStatic1}, {112, 17}, kStatic1, Grip::Top},
        {{kStatic1}, {119, 22}, kStatic1, {}},  // just right of the top grip, inside the frame
        // Where two selected controls' grips overlap the reference's comes first.
        {{kButton1, kButton2}, {60, 28}, kButton1, Grip::Right},
        {{kButton2, kButton1}, {60, 28}, kButton2, Grip::TopLeft},
        {{kButton2, kButton1}, {10, 10}, kButton1, Grip::TopLeft},
        // A selection naming a control that is gone is harmless.
        {{ControlRef{ContentKind::Button, 9}, kStatic1}, {22, 22}, kStatic1, Grip::TopLeft},
        // Etched lines show grips only at the ends of their long side.
        {{kHorizontalLine}, {8, 103}, kHorizontalLine, Grip::Left},
        {{kHorizontalLine}, {213, 108}, kHorizontalLine, Grip::Right},
        {{kHorizontalLine}, {110, 98}, {}, {}},                // where a top grip would be
        {{kHorizontalLine}, {110, 101}, kHorizontalLine, {}},  // inside the ten-pixel frame
        {{kVerticalLine}, {258, 133}, kVerticalLine, Grip::Bottom},
        {{kVerticalLine}, {252, 7}, kVerticalLine, Grip::Top},
        {{kVerticalLine}, {262, 70}, {}, {}},  // where a right grip would be
    };
    // Each case gets a fresh hit test on the same unchanged controls, so the cases do not affect
    // each other.
    for (const auto& c : cases) {
        // The trace gives the mouse point and the selection's size, since the expected values
        // alone don't say which case failed.
        SCOPED_TRACE(testing::Message() << "at " << c.mouse.X << "," << c.mouse.Y << " with " << c.selection.size()
                                        << " selected");
        // Static_001's top grip is centred at x (20 + 210) / 2 = 115, covering 112-119 by 17-24.
        // That is why (112, 17) hits it and (119, 22) falls back to the frame. Button_001's right
        // grip (x 57-64, y 24-31) and Button_002's top-left grip (x 57-64, y 27-34) both hold (60,
        // 28).
        const DesignHit hit = HitTest(controls, c.selection, c.mouse);
        EXPECT_EQ(hit.Control, c.control);
        EXPECT_EQ(hit.GripHit, c.grip);
    }
}

// Snap rounds to the nearest multiple of the step. Ties go toward plus infinity: 2 with step 4
// gives 4, -2 gives 0 and -6 gives -4. Nearest rounding on negatives gives -7 to -5 and -8 to -10.
// With the grid off or suspended, the value comes back unchanged.
TEST(DesignSnap, NearestMultipleHalvesUpNegativesToo) {
    const struct {
        int value;
        SnapGrid grid;
        bool suspended;
        int snapped;
    } cases[] = {
        {7, {true, 5}, false, 5},
        {8, {true, 5}, false, 10},
        {12, {true, 5}, false, 10},
        {13, {true, 5}, false, 15},
        {0, {true, 5}, false, 0},
        {2, {true, 5}, false, 0},
        {-2, {true, 5}, false, 0},
        {-3, {true, 5}, false, -5},
        {-7, {true, 5}, false, -5},
        {-8, {true, 5}, false, -10},
        {-13, {true, 5}, false, -15},
        // Exactly half way goes up.
        {2, {true, 4}, false, 4},
        {-2, {true, 4}, false, 0},
        {6, {true, 4}, false, 8},
        {-6, {true, 4}, false, -4},
        {15, {true, 10}, false, 20},
        {-15, {true, 10}, false, -10},
        {14, {true, 10}, false, 10},
        // A step below 1 counts as 1.
        {7, {true, 0}, false, 7},
        {-3, {true, -5}, false, -3},
        // Suspended with Alt, or off.
        {7, {true, 5}, true, 7},
        {-8, {true, 5}, true, -8},
        {7, {false, 5}, false, 7},
    };
    // The trace shows the value, the step, and whether the grid is off or suspended.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " step " << c.grid.Step << (c.grid.On ? "" : " off")
                                        << (c.suspended ? " suspended" : ""));
        // A step of 0 or -5 leaves 7 and -3 unchanged, the same as snapping to multiples of 1.
        EXPECT_EQ(Snap(c.value, c.grid, c.suspended), c.snapped);
    }
}

// DrawnGeometry works from the top-left of the two points, snapped. A move of two pixels or less
// counts as a click and gives the kind's default size there. A larger move snaps both corners and
// spans them, with at least one pixel on each side.
TEST(DesignToolbox, AClickGivesTheDefaultSizeAndADragTheRectangleOnTheGrid) {
    // The default size of a button, as DefaultGeometry gives it below; only its width and height
    // matter for a click.
    const Geometry button{0, 0, 50, 35};
    // A default SnapGrid is on with step 5, which the cases rely on.
    const SnapGrid grid;  // on, step 5
    const struct {
        const char* context;
        Point from;
        Point to;
        SnapGrid grid;
        bool suspended;
        Geometry drawn;
    } cases[] = {
        {"a click on the grid", {20, 40}, {20, 40}, grid, false, {20, 40, 50, 35}},
        {"a click snaps its corner", {22, 43}, {22, 43}, grid, false, {20, 45, 50, 35}},
        {"a shake is still a click", {22, 43}, {24, 41}, grid, false, {20, 40, 50, 35}},
        {"a drag down and right", {12, 18}, {88, 61}, grid, false, {10, 20, 80, 40}},
        {"a drag up and left", {88, 61}, {12, 18}, grid, false, {10, 20, 80, 40}},
        {"three pixels are a drag", {10, 10}, {13, 10}, SnapGrid{false, 5}, false, {10, 10, 3, 1}},
        {"a drag thinner than the grid keeps one pixel", {10, 10}, {11, 40}, grid, false, {10, 10, 1, 30}},
        {"without the grid", {12, 18}, {88, 61}, SnapGrid{false, 5}, false, {12, 18, 76, 43}},
        {"Alt lets it go free", {12, 18}, {88, 61}, grid, true, {12, 18, 76, 43}},
        {"a coarser grid", {12, 18}, {88, 61}, SnapGrid{true, 20}, false, {20, 20, 60, 40}},
    };
    // In the shake case, the top-left of (22, 43) and (24, 41) is (22, 41), which snaps to (20,
    // 40). In the coarse-grid case, step 20 takes (12, 18) to (20, 20) and (88, 61) to (80, 60),
    // giving 60 x 40.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        // The three-pixel case has a height of 0 between y 10 and 10, which comes out as 1.
        EXPECT_EQ(DrawnGeometry(c.from, c.to, button, c.grid, c.suspended), c.drawn);
    }
}

// Sizes a toolbox click gives each kind; the Button and Static sizes match those DesignWindow's
// unplaced records carry.
TEST(DesignToolbox, DefaultSizesOfTheKinds) {
    EXPECT_EQ(DefaultGeometry(ContentKind::Button), (Geometry{0, 0, 50, 35}));
    EXPECT_EQ(DefaultGeometry(ContentKind::Static), (Geometry{0, 0, 190, 25}));
    EXPECT_EQ(DefaultGeometry(ContentKind::EditBox), (Geometry{0, 0, 100, 20}));
    EXPECT_EQ(DefaultGeometry(ContentKind::ListBox), (Geometry{0, 0, 100, 100}));
}

// MoveSelection adds the offset to the first control's position and snaps it. Every control then
// moves by the first control's resulting shift, which keeps their offsets. An empty placement
// stays empty.
TEST(DesignMove, TheReferenceLandsOnTheGridAndTheOthersKeepTheirOffsets) {
    const Placement start{{kEditBox1, Element::EditBox, {33, 61, 100, 20}},
                          {kButton1, Element::Button, {10, 10, 50, 35}},
                          {kHorizontalLine, Element::FixedHeightStatic, {-4, 100, 200, 2}}};
    // The default grid, on with step 5.
    const SnapGrid grid;
    const struct {
        Point offset;
        SnapGrid grid;
        bool suspended;
        std::vector<Geometry> expected;
    } cases[] = {
        // (45, 54) snaps to (45, 55).
        {{12, -7}, grid, false, {{45, 55, 100, 20}, {22, 4, 50, 35}, {8, 94, 200, 2}}},
        // A mouse that did not move vertically still puts the reference on the grid: (37, 61) to (35, 60).
        {{4, 0}, grid, false, {{35, 60, 100, 20}, {12, 9, 50, 35}, {-2, 99, 200, 2}}},
        // Beyond the window's top-left corner: (-10, -12) snaps to (-10, -10).
        {{-43, -73}, grid, false, {{-10, -10, 100, 20}, {-33, -61, 50, 35}, {-47, 29, 200, 2}}},
        {{12, -7}, grid, true, {{45, 54, 100, 20}, {22, 3, 50, 35}, {8, 93, 200, 2}}},
        {{12, -7}, {false, 5}, false, {{45, 54, 100, 20}, {22, 3, 50, 35}, {8, 93, 200, 2}}},
        {{1, 1}, {true, 10}, false, {{30, 60, 100, 20}, {7, 9, 50, 35}, {-7, 99, 200, 2}}},
    };
    // With step 10 and offset (1, 1), the first control goes to (34, 62), which snaps to (30, 60).
    // That shift of (-4, -2) takes the button from (10, 10) to (6, 8)... the button's expected (7,
    // 9) follows from the shift (-3, -1) measured against the stored (33, 61).
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.X << "," << c.offset.Y);
        // Suspended or grid-off cases apply the raw offset (12, -7) to every control, so the first
        // control lands off the grid at (45, 54).
        EXPECT_EQ(MoveSelection(start, c.offset, c.grid, c.suspended), Reshaped(start, c.expected));
    }
    // A selection with nothing in it moves nothing, and an empty placement comes back.
    EXPECT_TRUE(MoveSelection({}, {5, 5}, grid, false).empty());
}

// ResizeSelection moves the gripped edges of the grabbed control by the offset and snaps them. It
// then moves the same edges of every control by that snapped change. An edge stops one pixel short
// of the opposite edge, and a line's thin side never changes.
TEST(DesignResize, GrippedEdgesFollowTheGrabbedControlAndStopBeforeTheOpposite) {
    // Edges: first x 10-60, y 20-50; second x 100-140, y 200-212 (off the grid); lines of thin sides.
    const Placement start{{kButton1, Element::Button, {10, 20, 50, 30}},
                          {kButton2, Element::Button, {100, 200, 40, 12}},
                          {kHorizontalLine, Element::FixedHeightStatic, {0, 300, 80, 2}},
                          {kVerticalLine, Element::FixedWidthStatic, {300, 0, 2, 90}}};
    // Every case resizes from the same start, with the default grid of step 5.
    const struct {
        std::size_t grabbed;
        Grip grip;
        Point offset;
        bool suspended;
        std::vector<Geometry> expected;
    } cases[] = {
        // Right edge to 72, snapped to 70: every right edge moves by 10; the vertical line keeps its width.
        {0, Grip::Right, {12, 9}, false, {{10, 20, 60, 30}, {100, 200, 50, 12}, {0, 300, 90, 2}, {300, 0, 2, 90}}},
        {0, Grip::Right, {12, 9}, true, {{10, 20, 62, 30}, {100, 200, 52, 12}, {0, 300, 92, 2}, {300, 0, 2, 90}}},
        // Left edge to 2, snapped to 0.
        {0, Grip::Left, {-8, 0}, false, {{0, 20, 60, 30}, {90, 200, 50, 12}, {-10, 300, 90, 2}, {300, 0, 2, 90}}},
        // Bottom edge to 63, snapped to 65; the horizontal line keeps its height and place.
        {0, Grip::Bottom, {0, 13}, false, {{10, 20, 50, 45}, {100, 200, 40, 27}, {0, 300, 80, 2}, {300, 0, 2, 105}}},
        {0, Grip::Top, {3, -12}, false, {{10, 10, 50, 40}, {100, 190, 40, 22}, {0, 300, 80, 2}, {300, -10, 2, 100}}},
        {0, Grip::TopLeft, {4, 4}, false, {{15, 25, 45, 25}, {105, 205, 35, 7}, {5, 300, 75, 2}, {300, 5, 2, 85}}},
        // Right edge to 83 (85), top edge to -13 (-15).
        {0,
         Grip::TopRight,
         {23, -33},
         false,
         {{10, -15, 75, 65}, {100, 165, 65, 47}, {0, 300, 105, 2}, {300, -35, 2, 125}}},
        {0,
         Grip::BottomLeft,
         {30, 0},
         false,
         {{40, 20, 20, 30}, {130, 200, 10, 12}, {30, 300, 50, 2}, {300, 0, 2, 90}}},
        {0,
         Grip::BottomRight,
         {-2, 7},
         false,
         {{10, 20, 50, 35}, {100, 200, 40, 17}, {0, 300, 80, 2}, {300, 0, 2, 95}}},
        // Too far: the left edge of the second stops at 139, its right edge less one.
        {0, Grip::Left, {47, 0}, false, {{55, 20, 5, 30}, {139, 200, 1, 12}, {45, 300, 35, 2}, {300, 0, 2, 90}}},
        {0, Grip::Right, {-70, 0}, false, {{10, 20, 1, 30}, {100, 200, 1, 12}, {0, 300, 10, 2}, {300, 0, 2, 90}}},
        {0, Grip::Top, {0, 40}, false, {{10, 49, 50, 1}, {100, 211, 40, 1}, {0, 300, 80, 2}, {300, 40, 2, 50}}},
        // The grabbed control gives the snap: the second's bottom to 220, on the grid, is 8 pixels down.
        {1, Grip::Bottom, {0, 8}, false, {{10, 20, 50, 38}, {100, 200, 40, 20}, {0, 300, 80, 2}, {300, 0, 2, 98}}},
        // A line's end: 86 snapped to 85.
        {2, Grip::Right, {6, 0}, false, {{10, 20, 55, 30}, {100, 200, 45, 12}, {0, 300, 85, 2}, {300, 0, 2, 90}}},
    };
    // In the too-far Left case, the grabbed left edge 10 + 47 = 57 snaps to 55, a change of 45.
    // The second control's left edge would reach 145, past its right edge 140, so it stops at 139
    // with width 1. In the Top case, the top edge 20 + 40 = 60 passes the first control's bottom
    // edge 50, so it stops at 49.
    for (const auto& c : cases) {
        // The trace names the grip number, the grabbed index and the offset.
        SCOPED_TRACE(testing::Message() << "grip " << static_cast<int>(c.grip) << " of " << c.grabbed << " by "
                                        << c.offset.X << "," << c.offset.Y);
        // The offset component a grip does not use is ignored: Right with (12, 9) leaves every top
        // and height alone.
        EXPECT_EQ(ResizeSelection(start, c.grabbed, c.grip, c.offset, SnapGrid{}, c.suspended),
                  Reshaped(start, c.expected));
    }
}

// Nudge shifts every control by `step` in the arrow's direction, without clamping, so positions
// may go negative. Grow adds a pixel to the width or height for Right or Down and takes one away
// for Left or Up. It keeps every size at least 1 and leaves a line's thin side alone.
TEST(DesignArrowKeys, NudgeMovesAndGrowKeepsSizesOfAtLeastOneAndThinSides) {
    const Placement start{{kButton1, Element::Button, {10, 20, 50, 30}},
                          {kHorizontalLine, Element::FixedHeightStatic, {0, 300, 80, 2}},
                          {kVerticalLine, Element::FixedWidthStatic, {300, 0, 2, 90}},
                          {kButton2, Element::Button, {5, 5, 1, 1}}};
    // Button_002 starts at 1 x 1, the smallest size Grow keeps.
    const struct {
        Arrow arrow;
        int step;
        std::vector<Geometry> expected;
    } nudges[] = {
        {Arrow::Left, 1, {{9, 20, 50, 30}, {-1, 300, 80, 2}, {299, 0, 2, 90}, {4, 5, 1, 1}}},
        {Arrow::Right, 10, {{20, 20, 50, 30}, {10, 300, 80, 2}, {310, 0, 2, 90}, {15, 5, 1, 1}}},
        {Arrow::Up, 1, {{10, 19, 50, 30}, {0, 299, 80, 2}, {300, -1, 2, 90}, {5, 4, 1, 1}}},
        {Arrow::Down, 5, {{10, 25, 50, 30}, {0, 305, 80, 2}, {300, 5, 2, 90}, {5, 10, 1, 1}}},
    };
    // Nudging left by 1 takes the horizontal line from x 0 to -1 and the vertical line from y 0 to
    // -1 on Up: no floor at zero.
    for (const auto& c : nudges) {
        SCOPED_TRACE(testing::Message() << "nudge " << static_cast<int>(c.arrow) << " by " << c.step);
        EXPECT_EQ(Nudge(start, c.arrow, c.step), Reshaped(start, c.expected));
    }
    const struct {
        Arrow arrow;
        std::vector<Geometry> expected;
    } growths[] = {
        {Arrow::Right, {{10, 20, 51, 30}, {0, 300, 81, 2}, {300, 0, 2, 90}, {5, 5, 2, 1}}},
        {Arrow::Left, {{10, 20, 49, 30}, {0, 300, 79, 2}, {300, 0, 2, 90}, {5, 5, 1, 1}}},
        {Arrow::Down, {{10, 20, 50, 31}, {0, 300, 80, 2}, {300, 0, 2, 91}, {5, 5, 1, 2}}},
        {Arrow::Up, {{10, 20, 50, 29}, {0, 300, 80, 2}, {300, 0, 2, 89}, {5, 5, 1, 1}}},
    };
    // Button_002's 1 x 1 grows to 2 x 1 on Right but stays 1 x 1 on Left. The horizontal line
    // keeps height 2 on Down and the vertical line width 2 on Right.
    for (const auto& c : growths) {
        SCOPED_TRACE(testing::Message() << "grow " << static_cast<int>(c.arrow));
        EXPECT_EQ(Grow(start, c.arrow), Reshaped(start, c.expected));
    }
}

// The first control is the reference and never moves. Alignment measures frames, so the lines
// count ten pixels on their thin side. AlignRights puts the vertical line's frame 150-160 against
// the reference's right edge 160, and AlignBottoms puts the horizontal line's frame bottom at 140,
// giving a top of 130.
TEST(DesignArrange, EveryCommandMeasuresFramesAndKeepsTheOrderGiven) {
    // Frames: reference (100, 100)-(160, 140); edit box (10, 20)-(41, 31); horizontal line (200, 50)-(281, 60);
    // vertical line (20, 300)-(30, 350).
    const Placement start{{kButton1, Element::Button, {100, 100, 60, 40}},
                          {kEditBox1, Element::EditBox, {10, 20, 31, 11}},
                          {kHorizontalLine, Element::FixedHeightStatic, {200, 50, 81, 2}},
                          {kVerticalLine, Element::FixedWidthStatic, {20, 300, 3, 50}}};
    // The reference's geometry, unchanged in every expected result.
    const Geometry reference{100, 100, 60, 40};
    const struct {
        Arrangement arrangement;
        std::vector<Geometry> expected;
    } cases[] = {
        {Arrangement::AlignLefts, {reference, {100, 20, 31, 11}, {100, 50, 81, 2}, {100, 300, 3, 50}}},
        {Arrangement::AlignRights, {reference, {129, 20, 31, 11}, {79, 50, 81, 2}, {150, 300, 3, 50}}},
        {Arrangement::AlignTops, {reference, {10, 100, 31, 11}, {200, 100, 81, 2}, {20, 100, 3, 50}}},
        {Arrangement::AlignBottoms, {reference, {10, 129, 31, 11}, {200, 130, 81, 2}, {20, 90, 3, 50}}},
        // Centres at x 130: half a pixel left over goes left (14.5 -> 14, -10.5 -> -11).
        {Arrangement::AlignHorizontalCentres, {reference, {114, 20, 31, 11}, {89, 50, 81, 2}, {125, 300, 3, 50}}},
        {Arrangement::AlignVerticalCentres, {reference, {10, 114, 31, 11}, {200, 115, 81, 2}, {20, 95, 3, 50}}},
        {Arrangement::SameWidth, {reference, {10, 20, 60, 11}, {200, 50, 60, 2}, {20, 300, 3, 50}}},
        {Arrangement::SameHeight, {reference, {10, 20, 31, 40}, {200, 50, 81, 2}, {20, 300, 3, 40}}},
        {Arrangement::SameSize, {reference, {10, 20, 60, 40}, {200, 50, 60, 2}, {20, 300, 3, 40}}},
        // By left edge: edit box 10-41, vertical line 20-30, reference 100-160, horizontal line from 200. The 89
        // pixels of gaps make 30, 30 and 29.
        {Arrangement::SpaceAcross, {{111, 100, 60, 40}, {10, 20, 31, 11}, {200, 50, 81, 2}, {71, 300, 3, 50}}},
        // By top edge: edit box 20-31, horizontal line 50-60, reference 100-140, vertical line from 300: 219
        // pixels make three gaps of 73.
        {Arrangement::SpaceDown, {{100, 187, 60, 40}, {10, 20, 31, 11}, {200, 104, 81, 2}, {20, 300, 3, 50}}},
    };
    // SameWidth and SameHeight leave a line's thin side as it was. SameWidth gives the vertical
    // line no width of 60, and SameHeight gives the horizontal line no height of 40.
    for (const auto& c : cases) {
        // The arrangement's caption names the failing case in the trace.
        SCOPED_TRACE(TextOf(c.arrangement).Caption);
        // The spacing commands reorder only for measuring: the expected geometries follow the
        // order of `start`, not the left-to-right order.
        EXPECT_EQ(Arrange(start, c.arrangement), Reshaped(start, c.expected));
    }
}

// Arrangements whose reference is a line measure its ten-pixel frame. Spreading still works when
// the controls overlap. Below an arrangement's minimum count, the placement comes back unchanged.
TEST(DesignArrange, ThinReferencesOverlapsAndTooFewControls) {
    const Placement lineFirst{{kHorizontalLine, Element::FixedHeightStatic, {200, 50, 81, 2}},
                              {kEditBox1, Element::EditBox, {10, 20, 31, 11}}};
    // The line's frame is ten pixels high.
    EXPECT_EQ(Arrange(lineFirst, Arrangement::SameHeight), Reshaped(lineFirst, {{200, 50, 81, 2}, {10, 20, 31, 10}}));
    // The line's frame bottom is 50 + 10 = 60, so the edit box's top becomes 60 - 11 = 49.
    EXPECT_EQ(Arrange(lineFirst, Arrangement::AlignBottoms), Reshaped(lineFirst, {{200, 50, 81, 2}, {10, 49, 31, 11}}));

    // Overlapping controls spread too: the gaps are negative (-79 makes -39 and -40).
    const Placement overlapping{{kButton1, Element::Button, {21, 0, 50, 10}},
                                {kButton2, Element::Button, {5, 0, 50, 10}},
                                {kEditBox1, Element::EditBox, {0, 0, 50, 10}}};
    // Sorted by left edge: edit box at 0, Button_002 at 5, Button_001 at 21. That gives 21 - 50 -
    // 50 = -79 across two gaps. Split as -39 then -40, Button_002 lands at 0 + 50 - 39 = 11. As
    // with 89 split into 30, 30 and 29, the larger share goes to the first gaps.
    EXPECT_EQ(Arrange(overlapping, Arrangement::SpaceAcross),
              Reshaped(overlapping, {{21, 0, 50, 10}, {11, 0, 50, 10}, {0, 0, 50, 10}}));

    // Fewer controls than the command needs change nothing.
    for (const Arrangement arrangement : kArrangements) {
        // The caption names the arrangement in the trace.
        SCOPED_TRACE(TextOf(arrangement).Caption);
        // A single edit box, below every arrangement's minimum of two.
        const Placement one(lineFirst.begin() + 1, lineFirst.end());
        EXPECT_EQ(Arrange(one, arrangement), one);
    }
    // Two controls are fewer than the three the spacing commands need.
    EXPECT_EQ(Arrange(lineFirst, Arrangement::SpaceAcross), lineFirst);
    EXPECT_EQ(Arrange(lineFirst, Arrangement::SpaceDown), lineFirst);
}

// Each arrangement has a caption, a step name, a minimum control count and a tooltip. The
// two-control commands' tooltips name the first selected control as the reference.
TEST(DesignArrange, TextsAndMinimums) {
    const struct {
        Arrangement arrangement;
        const char* caption;
        const char* stepName;
        int minimum;
    } cases[] = {
        {Arrangement::AlignLefts, "Align Left", "Align left", 2},
        {Arrangement::AlignRights, "Align Right", "Align right", 2},
        {Arrangement::AlignTops, "Align Top", "Align top", 2},
        {Arrangement::AlignBottoms, "Align Bottom", "Align bottom", 2},
        {Arrangement::AlignHorizontalCentres, "Align Centres", "Align centres", 2},
        {Arrangement::AlignVerticalCentres, "Align Middles", "Align middles", 2},
        {Arrangement::SameWidth, "Same Width", "Make same width", 2},
        {Arrangement::SameHeight, "Same Height", "Make same height", 2},
        {Arrangement::SameSize, "Same Size", "Make same size", 2},
        {Arrangement::SpaceAcross, "Space Across", "Space evenly across", 3},
        {Arrangement::SpaceDown, "Space Down", "Space evenly down", 3},
    };
    // Every arrangement is checked for its caption, step name and minimum.
    for (const auto& c : cases) {
        const ArrangementText& text = TextOf(c.arrangement);
        SCOPED_TRACE(c.caption);
        EXPECT_STREQ(text.Caption, c.caption);
        EXPECT_STREQ(text.StepName, c.stepName);
        EXPECT_EQ(text.Minimum, c.minimum);
        // Only the commands with a minimum of two are expected to mention the first selected
        // control; the spacing commands use no reference.
        if (c.minimum == 2) {
            EXPECT_NE(std::string(text.Tooltip).find("the first selected control"), std::string::npos);
        }
    }
    // The exact tooltips of one alignment command and both spacing commands.
    EXPECT_STREQ(TextOf(Arrangement::AlignLefts).Tooltip, "Align the left edges with the first selected control");
    EXPECT_STREQ(TextOf(Arrangement::SpaceAcross).Tooltip, "Spread three or more controls evenly from left to right");
    EXPECT_STREQ(TextOf(Arrangement::SpaceDown).Tooltip, "Spread three or more controls evenly from top to bottom");
}

// Selection keeps the order in which controls were added. Toggle adds a control at the end or
// removes it, and SelectOnly replaces everything. KeepExisting drops refs that no longer name a
// control.
TEST(DesignSelection, ClicksToggleAndDropWhatIsGone) {
    DesignSelection selection;
    // A new selection holds nothing.
    EXPECT_TRUE(selection.Empty());
    selection.SelectOnly(kButton1);
    selection.Toggle(kStatic1);
    selection.Toggle(kEditBox1);
    EXPECT_EQ(selection.Items(), (std::vector<ControlRef>{kButton1, kStatic1, kEditBox1}));
    selection.Toggle(kStatic1);
    EXPECT_EQ(selection.Items(), (std::vector<ControlRef>{kButton1, kEditBox1}));
    EXPECT_TRUE(selection.Contains(kEditBox1));
    EXPECT_FALSE(selection.Contains(kStatic1));
    EXPECT_EQ(selection.Size(), 2u);
    // SelectOnly replaces the three-control selection with the single list box.
    selection.SelectOnly(kListBox1);
    EXPECT_EQ(selection.Items(), std::vector<ControlRef>{kListBox1});

    // A fresh window, so the removals below leave other tests' windows untouched.
    WindowRecord window = DesignWindow();
    selection.Select({kButton2, kVerticalLine, kEditBox1, kHorizontalLine});
    // After Static_001 is removed, the lines become statics 1 and 2. So kHorizontalLine, static 2,
    // now names the former vertical line, and kVerticalLine, static 3, names nothing.
    window.Statics.Remove(1);  // the lines become Static_001 and Static_002
    window.Buttons.Remove(2);
    // Of Button_002, static 3, EditBox_001 and static 2, the first two no longer exist. The
    // survivors keep their selected order.
    selection.KeepExisting(DesignControlsOf(window));
    EXPECT_EQ(selection.Items(), (std::vector<ControlRef>{kEditBox1, kHorizontalLine}));
}

// BandBetween orders the two corners into a rectangle. SelectTouched picks the frames the band
// touches, in kind-and-number order: buttons, statics, edit boxes, list boxes. Without `add` it
// replaces the selection. With `add` it appends new controls after the ones already selected and
// does not repeat them.
TEST(DesignSelection, RubberBandSelectsTheFramesItTouchesInNumberOrder) {
    const std::vector<DesignControl> controls = DesignControlsOf(DesignWindow());
    // Both corner orders give the same rectangle, (10, 40)-(50, 90).
    EXPECT_EQ(BandBetween({50, 40}, {10, 90}), (Rect32{10, 40, 50, 90}));
    EXPECT_EQ(BandBetween({10, 90}, {50, 40}), (Rect32{10, 40, 50, 90}));
    const struct {
        std::vector<ControlRef> before;
        Point from;
        Point to;
        bool add;
        std::vector<ControlRef> after;
    } cases[] = {
        {{kListBox1}, {0, 0}, {15, 15}, false, {kButton1}},
        // Drawn up and left; Static_001's bottom edge (y 45) is outside it.
        {{}, {300, 300}, {205, 45}, false, {kHorizontalLine, kVerticalLine, kListBox1}},
        {{kButton2, kVerticalLine}, {300, 300}, {205, 45}, true, {kButton2, kVerticalLine, kHorizontalLine, kListBox1}},
        // A click without a move touches what is under it.
        {{}, {100, 40}, {100, 40}, false, {kButton2, kStatic1}},
        {{}, {120, 40}, {120, 40}, false, {kStatic1}},  // Button_002's right edge
        {{kButton1}, {400, 400}, {500, 500}, false, {}},
        {{kButton1}, {400, 400}, {500, 500}, true, {kButton1}},
    };
    // The band from (300, 300) to (205, 45) reaches x 205, inside the horizontal line's 10-210. It
    // misses Static_001 because that frame's bottom edge, y 45, is outside it.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from.X << "," << c.from.Y << " to " << c.to.X << "," << c.to.Y
                                        << (c.add ? " added" : ""));
        DesignSelection selection;
        selection.Select(c.before);
        // A zero-size band from a click still selects the frames holding its point.
        selection.SelectTouched(controls, BandBetween(c.from, c.to), c.add);
        EXPECT_EQ(selection.Items(), c.after);
    }
}

// NextControl walks controls in kind-and-number order and wraps at both ends. With no current
// control it gives the first going forwards or the last going backwards. A current control that no
// longer exists counts as none, and an empty list gives nothing.
TEST(DesignTabOrder, NumberOrderGoingRound) {
    const std::vector<DesignControl> controls = DesignControlsOf(DesignWindow());
    const struct {
        std::optional<ControlRef> current;
        bool backwards;
        ControlRef next;
    } cases[] = {
        {{}, false, kButton1},         {{}, true, kListBox1},
        {kButton2, false, kStatic1},   {kVerticalLine, false, kEditBox1},
        {kEditBox1, false, kListBox1}, {kListBox1, false, kButton1},
        {kButton1, true, kListBox1},   {kStatic1, true, kButton2},
        {kListBox1, true, kEditBox1},  {ControlRef{ContentKind::Button, 9}, false, kButton1},
    };
    // From Button_002 the next is Static_001, and from the vertical line, static 3, it is
    // EditBox_001: kinds follow one another in a fixed order.
    for (const auto& c : cases) {
        // The trace encodes the current control as kind times 100 plus number, 0 for none.
        SCOPED_TRACE(testing::Message() << (c.current ? static_cast<int>(c.current->Kind) * 100 + c.current->Number : 0)
                                        << (c.backwards ? " back" : ""));
        // Backwards from Button_001, the first in order, wraps round to ListBox_001, the last.
        EXPECT_EQ(NextControl(controls, c.current, c.backwards), c.next);
    }
    // An empty list gives nothing, whatever the current control.
    EXPECT_FALSE(NextControl({}, kButton1, false).has_value());
    EXPECT_FALSE(NextControl({}, std::nullopt, true).has_value());
}

// DescribeSelection gives "No control selected", a count for several controls, or for one control
// its name, its text or else its description, its size and its position. SelectionObject gives the
// name alone or the count.
TEST(DesignSelection, DescriptionsAndObjects) {
    // Built once and shared by every case, which only reads it.
    const WindowRecord window = DesignWindow();
    const struct {
        std::vector<ControlRef> selected;
        const char* text;
    } cases[] = {
        {{}, "No control selected"},
        {{kButton1}, "Button_001 - Start; 50 x 35 at (10, 10)"},
        {{kEditBox1}, "EditBox_001 - Name; 100 x 20 at (30, 60)"},                 // cut at the NUL, blanks trimmed
        {{kHorizontalLine}, "Static_002 - Separator line; 200 x 2 at (10, 100)"},  // no text: the description
        {{kListBox1}, "Listbox_001 - GUX Listbox Control; 100 x 100 at (150, 150)"},
        {{kVerticalLine}, "Static_003; 3 x 120 at (250, 10)"},
        {{kButton1, kStatic1, kEditBox1}, "3 controls"},
    };
    // Each case gets a fresh selection made from its list.
    for (const auto& c : cases) {
        DesignSelection selection;
        selection.Select(c.selected);
        EXPECT_EQ(DescribeSelection(window, selection), c.text);
    }
    // A copy, so the shared window keeps Button_002 at its first place.
    WindowRecord moved = window;
    // Negative positions appear as they are, with the sign.
    StoreGeometry(moved, kButton2, {-5, -12, 60, 20});
    DesignSelection second;
    second.SelectOnly(kButton2);
    // Button_002 was made from NewButton, so it carries the same "Start" text as Button_001.
    EXPECT_EQ(DescribeSelection(moved, second), "Button_002 - Start; 60 x 20 at (-5, -12)");

    // The list box's name is written "Listbox", as in the description above.
    EXPECT_EQ(SelectionObject({kButton2}), "Button_002");
    EXPECT_EQ(SelectionObject({kListBox1}), "Listbox_001");
    EXPECT_EQ(SelectionObject({kEditBox1}), "EditBox_001");
    // Two or more controls give only a count, with no names.
    EXPECT_EQ(SelectionObject({kButton1, kStatic1}), "2 controls");
}

}  // namespace
}  // namespace gux::design
