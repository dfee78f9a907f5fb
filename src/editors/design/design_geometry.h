#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editors/window/window_contents.h"
#include "preview/placement_rules.h"

// The design view's arithmetic: which controls a window shows and where, what the mouse is over, and how
// moving, sizing, snapping and arranging change their geometry. Nothing here touches the project; the
// commands write back what it computes.

namespace gux::design {

using preview::Geometry;
using preview::PlacementElement;
using preview::Point;

// A control of the window being designed.
struct ControlRef {
    ContentKind Kind = ContentKind::Button;
    int Number = 0;
    friend bool operator==(const ControlRef&, const ControlRef&) = default;
};

// A control as the design view shows it: its element (an etched line has a thin side) and its stored geometry.
struct DesignControl {
    ControlRef Ref;
    PlacementElement Element = PlacementElement::Button;
    Geometry Stored;
};

// The window's controls in the order they lie, bottom first. The preview makes statics, edit boxes, listboxes and
// buttons, each kind in number order, and a child window made later lies under those made before it: so the last
// button lies at the bottom and the first static on top.
std::vector<DesignControl> DesignControlsOf(const WindowRecord& window);

// The element of a control: a simple graphics static with SS_ETCHEDHORZ or SS_ETCHEDVERT is an etched line.
PlacementElement ElementOf(const WindowRecord& window, ControlRef control);
Geometry StoredGeometry(const WindowRecord& window, ControlRef control);
void StoreGeometry(WindowRecord& window, ControlRef control, const Geometry& geometry);

// The rectangle framed for a control: its stored rectangle, with the 10-pixel thin side of an etched line.
Rect32 FrameOf(PlacementElement element, const Geometry& geometry);

// The grips of a selected control's frame.
enum class Grip { Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
// The side of a grip's square, centred on the frame's corner or on the middle of its side.
inline constexpr int kGripSize = 7;
// The grips an element shows: all eight, or an etched line's two at the ends of its long side (a horizontal line
// Left and Right, a vertical one Top and Bottom).
std::vector<Grip> GripsOf(PlacementElement element);
Rect32 GripRect(const Rect32& frame, Grip grip);

// What the mouse is over: a grip of a selected control (the selection's grips come first, the reference's
// before the others'), else the topmost control whose frame holds the point, else nothing.
struct DesignHit {
    std::optional<ControlRef> Control;
    std::optional<Grip> GripHit;  // set only on a selected control's grip
};
DesignHit HitTest(const std::vector<DesignControl>& controls, const std::vector<ControlRef>& selection, Point mouse);

// The snap: positions and dragged edges land on multiples of the step (the nearest one; negative values too).
struct SnapGrid {
    bool On = true;
    int Step = 5;  // at least 1
};
inline constexpr int kDefaultGridStep = 5;
// `value` on the grid; unchanged when the snap is off or suspended (Alt held during a drag).
int Snap(int value, const SnapGrid& grid, bool suspended);

// A control drawn with a tool of the toolbox. A click (the mouse moved less than kDrawThreshold pixels either way)
// gives the kind's default size with the top-left corner at the point; a drag spans the rectangle between the two
// points. The corners land on the grid (unless it is suspended); the size is never below 1 x 1.
inline constexpr int kDrawThreshold = 3;
Geometry DrawnGeometry(Point from, Point to, const Geometry& defaultSize, const SnapGrid& grid, bool suspended);
// The size a new control of the kind has, at (0, 0).
Geometry DefaultGeometry(ContentKind kind);

// The geometry of selected controls, reference first.
struct PlacedControl {
    ControlRef Ref;
    PlacementElement Element = PlacementElement::Button;
    preview::Geometry Geometry;  // qualified: the member takes the name of its type
    friend bool operator==(const PlacedControl&, const PlacedControl&) = default;
};
using Placement = std::vector<PlacedControl>;
Placement PlacementOf(const WindowRecord& window, const std::vector<ControlRef>& selection);
void StorePlacement(WindowRecord& window, const Placement& placement);

// A drag that started with `start` and has moved the mouse by `offset`: every control moves by the same
// amount; with the snap, the reference's top-left corner lands on the grid. Positions may go negative.
Placement MoveSelection(const Placement& start, Point offset, const SnapGrid& grid, bool suspended);
// A drag of grip `grip` of the control at `grabbed` (an index of `start`): the grabbed control's edges under the grip
// follow the mouse (snapped) and every selected control's same edges move by as much. An edge stops one pixel
// before the opposite one (sizes never fall below 1); an etched line's thin side does not change.
Placement ResizeSelection(const Placement& start, std::size_t grabbed, Grip grip, Point offset, const SnapGrid& grid,
                          bool suspended);

// The arrow keys: a move by `step` pixels (1, or the grid step with Shift); with Ctrl a size change by one pixel
// (Right and Down grow, Left and Up shrink, never below 1; an etched line's thin side does not change).
enum class Arrow { Left, Right, Up, Down };
Placement Nudge(const Placement& start, Arrow arrow, int step);
Placement Grow(const Placement& start, Arrow arrow);

// The arrange commands; the reference (the first selected) stays where it is and gives the measure.
enum class Arrangement {
    AlignLefts,
    AlignRights,
    AlignTops,
    AlignBottoms,
    AlignHorizontalCentres,  // the centres on one vertical line (same x of the centre)
    AlignVerticalCentres,    // the centres on one horizontal line (same y of the centre)
    SameWidth,
    SameHeight,
    SameSize,
    SpaceAcross,  // the first and the last (by left edge) stay; the gaps between neighbours become equal
    SpaceDown,    // the same by top edge
};
struct ArrangementText {
    const char* Caption;   // the button and the context menu item: "Align Left"
    const char* Tooltip;   // "Align the left edges with the first selected control"
    const char* StepName;  // the step of the history: "Align left"
    int Minimum;           // the number of selected controls it needs: 2, or 3 for spacing
};
const ArrangementText& TextOf(Arrangement arrangement);
inline constexpr Arrangement kArrangements[] = {Arrangement::AlignLefts,
                                                Arrangement::AlignRights,
                                                Arrangement::AlignTops,
                                                Arrangement::AlignBottoms,
                                                Arrangement::AlignHorizontalCentres,
                                                Arrangement::AlignVerticalCentres,
                                                Arrangement::SameWidth,
                                                Arrangement::SameHeight,
                                                Arrangement::SameSize,
                                                Arrangement::SpaceAcross,
                                                Arrangement::SpaceDown};
// The selection arranged; unchanged when fewer controls are selected than the arrangement needs. Measures are
// taken on the frames (an etched line's thin side counts as 10 pixels) and a thin side is never resized.
Placement Arrange(const Placement& selection, Arrangement arrangement);

}  // namespace gux::design
