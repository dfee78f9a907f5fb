/*
 * Holds the design view's geometry: which controls are hit where, their grips and frames, and the
 * new placements that drags, resizes, arrow keys, drawing and arrange commands produce. A
 * Placement is the selection's controls, each with its element kind and geometry. The functions
 * that work on a Placement return a changed copy, which callers write back with StorePlacement.
 * Snap rounds to the grid unless the grid is off or suspended. Moving snaps only the first control
 * and shifts the rest by the same amount, while resizing snaps the grabbed control's edge and
 * applies that delta to all. Etched lines keep their thin side throughout, and frames come from
 * the preview's focus rectangle, so hits and grips match what the preview draws.
 */
#include "editors/design/design_geometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <numeric>

#include "editors/controls/static_editor.h"
#include "model/new_controls.h"

namespace gux::design {
namespace {

using preview::Inside;

// Rounds toward minus infinity, so that positions left of or above the window round as the others do.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    // Integer division truncates toward zero. For -7 / 2 it gives -3, and -3 * 2 = -6 > -7
    // corrects the result to -4. Callers here always pass a positive divisor.
    const std::int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

std::int32_t WidthOf(const Rect32& r) {
    return r.Right - r.Left;
}
std::int32_t HeightOf(const Rect32& r) {
    return r.Bottom - r.Top;
}

// Calls `visit` with the record of `control`; every kind keeps its geometry in fields of the same names.
template <class Window, class Visit>
auto OnRecord(Window& window, ControlRef control, Visit&& visit) {
    // A Kind outside the first three cases falls through to the listbox.
    switch (control.Kind) {
        case ContentKind::Button:
            return visit(window.Button(control.Number));
        case ContentKind::Static:
            return visit(window.Static(control.Number));
        case ContentKind::EditBox:
            return visit(window.EditBox(control.Number));
        case ContentKind::ListBox:
            break;
    }
    return visit(window.ListBox(control.Number));
}

// The thin side of an etched line keeps its size whatever the selection does.
bool KeepsWidth(PlacementElement element) {
    return element == PlacementElement::FixedWidthStatic;
}
bool KeepsHeight(PlacementElement element) {
    return element == PlacementElement::FixedHeightStatic;
}

// The frame is the preview's focus rectangle, which need not equal the stored geometry.
Rect32 PlacedFrame(const PlacedControl& control) {
    return FrameOf(control.Element, control.Geometry);
}

// Which edge of an axis a grip drags.
enum class Edge { None, Low, High };
struct GripEdges {
    Edge Horizontal;
    Edge Vertical;
};

// BottomRight falls through to the final return.
GripEdges EdgesOf(Grip grip) {
    switch (grip) {
        case Grip::Left:
            return {Edge::Low, Edge::None};
        case Grip::Right:
            return {Edge::High, Edge::None};
        case Grip::Top:
            return {Edge::None, Edge::Low};
        case Grip::Bottom:
            return {Edge::None, Edge::High};
        case Grip::TopLeft:
            return {Edge::Low, Edge::Low};
        case Grip::TopRight:
            return {Edge::High, Edge::Low};
        case Grip::BottomLeft:
            return {Edge::Low, Edge::High};
        case Grip::BottomRight:
            break;
    }
    return {Edge::High, Edge::High};
}

// How far the grabbed control's edge moves when the mouse moved by `offset`: to the grid position nearest to where
// the mouse took it.
std::int32_t EdgeDelta(Edge edge, std::int32_t position, std::int32_t size, std::int32_t offset, const SnapGrid& grid,
                       bool suspended) {
    // A grip that does not drag this axis leaves it unchanged.
    if (edge == Edge::None) return 0;
    // With X 10, Width 50, the high edge, offset 7 and grid step 10: at = 60, Snap(67) = 70, so
    // the delta is 10.
    const std::int32_t at = edge == Edge::Low ? position : position + size;
    return Snap(at + offset, grid, suspended) - at;
}

// One axis of a control moves its edge by `delta`; the moving edge stops one pixel short of the other.
void MoveEdge(Edge edge, std::int32_t delta, std::int32_t& position, std::int32_t& size) {
    // With X 10, Width 50 (high 60) and delta 55, position becomes min(65, 59) = 59 and size
    // becomes 1.
    if (edge == Edge::Low) {
        const std::int32_t high = position + size;
        position = std::min(position + delta, high - 1);
        size = high - position;
    } else if (edge == Edge::High) {
        // Shrinking below one pixel stops at 1; for example, width 5 with delta -10 gives 1.
        size = std::max(size + delta, 1);
    }
}

Point DirectionOf(Arrow arrow) {
    switch (arrow) {
        case Arrow::Left:
            return {-1, 0};
        case Arrow::Right:
            return {1, 0};
        case Arrow::Up:
            return {0, -1};
        case Arrow::Down:
            break;
    }
    return {0, 1};
}

void TakeWidth(PlacedControl& control, const Rect32& reference) {
    // Etched lines that keep their width are skipped by SameWidth and SameSize.
    if (!KeepsWidth(control.Element)) control.Geometry.Width = WidthOf(reference);
}
void TakeHeight(PlacedControl& control, const Rect32& reference) {
    if (!KeepsHeight(control.Element)) control.Geometry.Height = HeightOf(reference);
}

// Centring rounds toward the top-left when the difference of the sizes is odd.
void AlignOrSize(PlacedControl& control, const Rect32& reference, Arrangement arrangement) {
    // Sizes come from this control's frame, while the reference is the first selected control's
    // frame.
    const Rect32 frame = PlacedFrame(control);
    Geometry& g = control.Geometry;
    switch (arrangement) {
        case Arrangement::AlignLefts:
            g.X = reference.Left;
            break;
        case Arrangement::AlignRights:
            g.X = reference.Right - WidthOf(frame);
            break;
        case Arrangement::AlignTops:
            g.Y = reference.Top;
            break;
        case Arrangement::AlignBottoms:
            g.Y = reference.Bottom - HeightOf(frame);
            break;
        case Arrangement::AlignHorizontalCentres:
            // A reference width of 100 and a frame width of 31 give floor(69 / 2) = 34. A
            // difference of -3 gives -2, so both cases round toward the left.
            g.X = reference.Left + static_cast<std::int32_t>(FloorDiv(WidthOf(reference) - WidthOf(frame), 2));
            break;
        case Arrangement::AlignVerticalCentres:
            g.Y = reference.Top + static_cast<std::int32_t>(FloorDiv(HeightOf(reference) - HeightOf(frame), 2));
            break;
        case Arrangement::SameWidth:
            TakeWidth(control, reference);
            break;
        case Arrangement::SameHeight:
            TakeHeight(control, reference);
            break;
        case Arrangement::SameSize:
            TakeWidth(control, reference);
            TakeHeight(control, reference);
            break;
        // Spacing needs the whole selection and is done by SpaceEvenly, never here.
        case Arrangement::SpaceAcross:
        case Arrangement::SpaceDown:
            break;
    }
}

// The axis along which spacing works: the geometry's position and the frame's edges on it.
struct Axis {
    // Member pointers let one spacing routine serve both axes.
    std::int32_t Geometry::*Position;
    std::int32_t Rect32::*Low;
    std::int32_t Rect32::*High;
};
constexpr Axis kAcross{&Geometry::X, &Rect32::Left, &Rect32::Right};
constexpr Axis kDown{&Geometry::Y, &Rect32::Top, &Rect32::Bottom};

// Expects at least three controls, which Arrange ensures through the arrangement's Minimum.
Placement SpaceEvenly(const Placement& selection, const Axis& axis) {
    std::vector<Rect32> frames;
    for (const PlacedControl& control : selection) frames.push_back(PlacedFrame(control));
    std::vector<std::size_t> order(selection.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The stable sort keeps selection order among controls whose low edges are equal.
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return frames[index].*axis.Low; });
    const auto sizeOf = [&](std::size_t index) { return frames[index].*axis.High - frames[index].*axis.Low; };

    // The first and last controls along the axis stay where they are; only the ones between them
    // move.
    const std::size_t last = order.size() - 1;
    // Frames [0,10], [12,22], [50,60] and [100,110] give 100 - 10 - 10 - 10 = 70. With 3 gaps that
    // is a gap of 23 plus 1 left over, so the gaps become 24, 23 and 23.
    std::int64_t total = frames[order[last]].*axis.Low - frames[order.front()].*axis.High;
    for (std::size_t k = 1; k < last; ++k) total -= sizeOf(order[k]);
    const auto gaps = static_cast<std::int64_t>(last);
    // When the inner controls need more room than there is, the total and the gap go negative and
    // the controls overlap evenly.
    const std::int64_t gap = FloorDiv(total, gaps);
    // The pixels that do not share out go to the first gaps, one each.
    const std::int64_t widerGaps = total - gap * gaps;

    Placement spaced = selection;
    std::int64_t next = frames[order.front()].*axis.High;
    for (std::size_t k = 1; k < last; ++k) {
        next += gap + (static_cast<std::int64_t>(k) <= widerGaps ? 1 : 0);
        spaced[order[k]].Geometry.*axis.Position = static_cast<std::int32_t>(next);
        next += sizeOf(order[k]);
    }
    return spaced;
}

}  // namespace

// Listed from the bottom-most control to the top-most: the highest button first and static 1 last.
// HitTest walks the list backwards, so the top-most control is found first.
std::vector<DesignControl> DesignControlsOf(const WindowRecord& window) {
    std::vector<DesignControl> controls;
    // The preview makes statics, edit boxes, listboxes and buttons in number order, and each new child window goes
    // under those made before it.
    for (const ContentKind kind :
         {ContentKind::Button, ContentKind::ListBox, ContentKind::EditBox, ContentKind::Static}) {
        for (int number = CountOf(window, kind); number >= 1; --number) {
            const ControlRef control{kind, number};
            controls.push_back({control, ElementOf(window, control), StoredGeometry(window, control)});
        }
    }
    return controls;
}

PlacementElement ElementOf(const WindowRecord& window, ControlRef control) {
    switch (control.Kind) {
        case ContentKind::Button:
            return PlacementElement::Button;
        case ContentKind::Static:
            return PlacementElementOf(window.Static(control.Number));
        case ContentKind::EditBox:
            return PlacementElement::EditBox;
        case ContentKind::ListBox:
            break;
    }
    return PlacementElement::ListBox;
}

Geometry StoredGeometry(const WindowRecord& window, ControlRef control) {
    return OnRecord(window, control, [](const auto& record) {
        return Geometry{record.XLeft, record.YTop, record.Width, record.Height};
    });
}

void StoreGeometry(WindowRecord& window, ControlRef control, const Geometry& geometry) {
    OnRecord(window, control, [&](auto& record) {
        record.XLeft = geometry.X;
        record.YTop = geometry.Y;
        record.Width = geometry.Width;
        record.Height = geometry.Height;
    });
}

Rect32 FrameOf(PlacementElement element, const Geometry& geometry) {
    return preview::FocusRectOf(element, geometry);
}

std::vector<Grip> GripsOf(PlacementElement element) {
    switch (element) {
        case PlacementElement::FixedHeightStatic:
            return {Grip::Left, Grip::Right};
        case PlacementElement::FixedWidthStatic:
            return {Grip::Top, Grip::Bottom};
        default:
            return {Grip::Left,    Grip::Right,    Grip::Top,        Grip::Bottom,
                    Grip::TopLeft, Grip::TopRight, Grip::BottomLeft, Grip::BottomRight};
    }
}

Rect32 GripRect(const Rect32& frame, Grip grip) {
    const GripEdges edges = EdgesOf(grip);
    const auto along = [](Edge edge, std::int32_t low, std::int32_t high) {
        // The middle grips sit at the midpoint of their side, rounded toward the low edge.
        return edge == Edge::Low ? low : edge == Edge::High ? high : low + (high - low) / 2;
    };
    const std::int32_t x = along(edges.Horizontal, frame.Left, frame.Right);
    const std::int32_t y = along(edges.Vertical, frame.Top, frame.Bottom);
    constexpr std::int32_t before = kGripSize / 2;
    return {x - before, y - before, x - before + kGripSize, y - before + kGripSize};
}

DesignHit HitTest(const std::vector<DesignControl>& controls, const std::vector<ControlRef>& selection, Point mouse) {
    // Grips of selected controls win over any control body, even one lying on top; among
    // overlapping grips, the earlier selected control wins.
    for (const ControlRef selected : selection) {
        const auto found = std::ranges::find(controls, selected, &DesignControl::Ref);
        // Selected references with no matching control are skipped.
        if (found == controls.end()) continue;
        const Rect32 frame = FrameOf(found->Element, found->Stored);
        for (const Grip grip : GripsOf(found->Element)) {
            if (Inside(GripRect(frame, grip), mouse)) return {selected, grip};
        }
    }
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        if (Inside(FrameOf(control->Element, control->Stored), mouse)) return {control->Ref, std::nullopt};
    }
    // An empty hit means the mouse is over no control.
    return {};
}

int Snap(int value, const SnapGrid& grid, bool suspended) {
    if (!grid.On || suspended) return value;
    // A step of zero or less is treated as 1.
    const std::int64_t step = std::max(grid.Step, 1);
    // The nearest multiple, a value half way going up: floor((value + step / 2) / step) in whole numbers.
    return static_cast<int>(FloorDiv(2 * std::int64_t{value} + step, 2 * step) * step);
}

Placement PlacementOf(const WindowRecord& window, const std::vector<ControlRef>& selection) {
    Placement placement;
    for (const ControlRef control : selection) {
        placement.push_back({control, ElementOf(window, control), StoredGeometry(window, control)});
    }
    return placement;
}

void StorePlacement(WindowRecord& window, const Placement& placement) {
    for (const PlacedControl& control : placement) StoreGeometry(window, control.Ref, control.Geometry);
}

Placement MoveSelection(const Placement& start, Point offset, const SnapGrid& grid, bool suspended) {
    if (start.empty()) return start;
    // Only the first control lands on the grid; the others keep their distances from it, so they
    // may sit off the grid.
    const Geometry& reference = start.front().Geometry;
    const std::int32_t dx = Snap(reference.X + offset.X, grid, suspended) - reference.X;
    const std::int32_t dy = Snap(reference.Y + offset.Y, grid, suspended) - reference.Y;
    Placement moved = start;
    for (PlacedControl& control : moved) {
        control.Geometry.X += dx;
        control.Geometry.Y += dy;
    }
    return moved;
}

Placement ResizeSelection(const Placement& start, std::size_t grabbed, Grip grip, Point offset, const SnapGrid& grid,
                          bool suspended) {
    const GripEdges edges = EdgesOf(grip);
    // `at` throws when `grabbed` is out of range.
    const Geometry& held = start.at(grabbed).Geometry;
    const std::int32_t dx = EdgeDelta(edges.Horizontal, held.X, held.Width, offset.X, grid, suspended);
    const std::int32_t dy = EdgeDelta(edges.Vertical, held.Y, held.Height, offset.Y, grid, suspended);
    Placement resized = start;
    for (PlacedControl& control : resized) {
        Geometry& g = control.Geometry;
        if (!KeepsWidth(control.Element)) MoveEdge(edges.Horizontal, dx, g.X, g.Width);
        if (!KeepsHeight(control.Element)) MoveEdge(edges.Vertical, dy, g.Y, g.Height);
    }
    return resized;
}

Placement Nudge(const Placement& start, Arrow arrow, int step) {
    const Point direction = DirectionOf(arrow);
    Placement moved = start;
    for (PlacedControl& control : moved) {
        // Arrow nudges never snap.
        control.Geometry.X += direction.X * step;
        control.Geometry.Y += direction.Y * step;
    }
    return moved;
}

Placement Grow(const Placement& start, Arrow arrow) {
    const Point direction = DirectionOf(arrow);
    Placement grown = start;
    for (PlacedControl& control : grown) {
        Geometry& g = control.Geometry;
        // Only the high edge moves, so Left and Up shrink the control by one pixel, down to a
        // minimum of 1.
        if (direction.X != 0 && !KeepsWidth(control.Element)) MoveEdge(Edge::High, direction.X, g.X, g.Width);
        if (direction.Y != 0 && !KeepsHeight(control.Element)) MoveEdge(Edge::High, direction.Y, g.Y, g.Height);
    }
    return grown;
}

Geometry DrawnGeometry(Point from, Point to, const Geometry& defaultSize, const SnapGrid& grid, bool suspended) {
    const std::int32_t left = Snap(std::min(from.X, to.X), grid, suspended);
    const std::int32_t top = Snap(std::min(from.Y, to.Y), grid, suspended);
    // A drag shorter than the threshold on both axes counts as a click and gives the kind's
    // default size at the snapped corner.
    if (std::abs(to.X - from.X) < kDrawThreshold && std::abs(to.Y - from.Y) < kDrawThreshold) {
        return {left, top, defaultSize.Width, defaultSize.Height};
    }
    // Each far edge is snapped but kept at least one pixel past the near edge, so the size is
    // never zero.
    const std::int32_t right = std::max(Snap(std::max(from.X, to.X), grid, suspended), left + 1);
    const std::int32_t bottom = std::max(Snap(std::max(from.Y, to.Y), grid, suspended), top + 1);
    return {left, top, right - left, bottom - top};
}

Geometry DefaultGeometry(ContentKind kind) {
    // The default size is read from a freshly made record; the numbers 1, 1 only serve to build
    // that record.
    const auto size = [](const auto& record) { return Geometry{0, 0, record.Width, record.Height}; };
    switch (kind) {
        case ContentKind::Button:
            return size(NewButton(1, 1));
        case ContentKind::Static:
            return size(NewStatic(1, 1));
        case ContentKind::EditBox:
            return size(NewEditBox(1, 1));
        case ContentKind::ListBox:
            break;
    }
    return size(NewListBox(1, 1));
}

const ArrangementText& TextOf(Arrangement arrangement) {
    // In the order of the enumeration.
    static const ArrangementText kTexts[] = {
        {"Align Left", "Align the left edges with the first selected control", "Align left", 2},
        {"Align Right", "Align the right edges with the first selected control", "Align right", 2},
        {"Align Top", "Align the top edges with the first selected control", "Align top", 2},
        {"Align Bottom", "Align the bottom edges with the first selected control", "Align bottom", 2},
        {"Align Centres", "Centre the controls horizontally on the first selected control", "Align centres", 2},
        {"Align Middles", "Centre the controls vertically on the first selected control", "Align middles", 2},
        {"Same Width", "Give the controls the width of the first selected control", "Make same width", 2},
        {"Same Height", "Give the controls the height of the first selected control", "Make same height", 2},
        {"Same Size", "Give the controls the width and height of the first selected control", "Make same size", 2},
        {"Space Across", "Spread three or more controls evenly from left to right", "Space evenly across", 3},
        {"Space Down", "Spread three or more controls evenly from top to bottom", "Space evenly down", 3},
    };
    static_assert(std::size(kTexts) == std::size(kArrangements));
    return kTexts[static_cast<std::size_t>(arrangement)];
}

Placement Arrange(const Placement& selection, Arrangement arrangement) {
    // The last field is the minimum selection size: 2 for aligning and sizing, 3 for spacing. A
    // smaller selection is returned unchanged.
    if (selection.size() < static_cast<std::size_t>(TextOf(arrangement).Minimum)) return selection;
    if (arrangement == Arrangement::SpaceAcross) return SpaceEvenly(selection, kAcross);
    if (arrangement == Arrangement::SpaceDown) return SpaceEvenly(selection, kDown);
    // Every control, the first one included, is aligned or sized against the first selected
    // control's frame.
    const Rect32 reference = PlacedFrame(selection.front());
    Placement arranged = selection;
    for (PlacedControl& control : arranged) AlignOrSize(control, reference, arrangement);
    return arranged;
}

}  // namespace gux::design
