/*
 * Keeps the design view's selection as an ordered list of control references and turns it into the
 * texts that name it. Clicks, toggles and the rubber band edit that list; band hits are sorted by
 * kind, then number, and appended after whatever was kept, so an earlier first item stays the
 * reference. KeepExisting prunes references missing from the shown controls once the window
 * changes. NextControl, BandBetween and DescribeSelection are free helpers over the same control
 * list and window record.
 */
#include "editors/design/design_selection.h"

#include <algorithm>
#include <tuple>

#include "editors/window/window_contents.h"
#include "session/editor_selection.h"

namespace gux::design {
namespace {

std::string NameOf(ControlRef control) {
    return ControlName(ElementKindOf(control.Kind), control.Number);
}

// A listbox shows no text of its own.
std::string ShownText(const WindowRecord& window, ControlRef control) {
    switch (control.Kind) {
        case ContentKind::Button:
            return std::string(window.Button(control.Number).Text.Visible());
        case ContentKind::Static:
            return std::string(window.Static(control.Number).Text.Visible());
        case ContentKind::EditBox:
            return std::string(window.EditBox(control.Number).Text.Visible());
        case ContentKind::ListBox:
            break;
    }
    return {};
}

// The band holds both points where the drag started and ended, so a click without a move still touches the
// control under it; a frame leaves out its right and bottom edges as Win32 does.
bool Touches(const Rect32& band, const Rect32& frame) {
    return band.Left < frame.Right && band.Right >= frame.Left && band.Top < frame.Bottom && band.Bottom >= frame.Top;
}

// ContentKind lists the kinds in the order of their numbers: buttons, statics, edit boxes, listboxes.
std::tuple<ContentKind, int> NumberOrder(ControlRef control) {
    return {control.Kind, control.Number};
}

bool Lists(const std::vector<DesignControl>& controls, ControlRef control) {
    return std::ranges::any_of(controls, [&](const DesignControl& shown) { return shown.Ref == control; });
}

}  // namespace

bool DesignSelection::Contains(ControlRef control) const {
    return std::ranges::find(items_, control) != items_.end();
}

void DesignSelection::SelectOnly(ControlRef control) {
    items_ = {control};
}

void DesignSelection::Toggle(ControlRef control) {
    if (const auto found = std::ranges::find(items_, control); found != items_.end()) {
        items_.erase(found);
    } else {
        items_.push_back(control);
    }
}

void DesignSelection::SelectTouched(const std::vector<DesignControl>& controls, const Rect32& band, bool add) {
    if (!add) Clear();
    // Hits are gathered apart so that controls already selected are not added twice and only the
    // new ones are sorted, leaving the earlier order untouched.
    std::vector<ControlRef> touched;
    for (const DesignControl& control : controls) {
        if (Touches(band, FrameOf(control.Element, control.Stored)) && !Contains(control.Ref)) {
            touched.push_back(control.Ref);
        }
    }
    std::ranges::sort(touched, {}, NumberOrder);
    items_.insert(items_.end(), touched.begin(), touched.end());
}

void DesignSelection::KeepExisting(const std::vector<DesignControl>& controls) {
    // erase_if keeps the surviving items in their order, so the reference stays first if it still
    // exists.
    std::erase_if(items_, [&](ControlRef control) { return !Lists(controls, control); });
}

std::optional<ControlRef> NextControl(const std::vector<DesignControl>& controls, std::optional<ControlRef> current,
                                      bool backwards) {
    if (controls.empty()) return std::nullopt;
    std::vector<ControlRef> order;
    for (const DesignControl& control : controls) order.push_back(control.Ref);
    std::ranges::sort(order, {}, NumberOrder);
    // A current control that is not among the shown controls is treated like no selection.
    const auto found = current ? std::ranges::find(order, *current) : order.end();
    if (found == order.end()) return backwards ? order.back() : order.front();
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t position = found - order.begin();
    // Adding count - 1 instead of subtracting 1 keeps the operand non-negative. With 4 controls:
    // forward from position 3 gives (3 + 1) % 4 = 0, the first; backwards from 0 gives (0 + 3) % 4
    // = 3, the last.
    return order[static_cast<std::size_t>((position + (backwards ? count - 1 : 1)) % count)];
}

Rect32 BandBetween(Point from, Point to) {
    return {std::min(from.X, to.X), std::min(from.Y, to.Y), std::max(from.X, to.X), std::max(from.Y, to.Y)};
}

std::string DescribeSelection(const WindowRecord& window, const DesignSelection& selection) {
    if (selection.Empty()) return "No control selected";
    // Several controls get only a count, without text or geometry.
    if (selection.Size() > 1) return SelectionObject(selection.Items());
    const ControlRef control = selection.Items().front();
    std::string label = ShownText(window, control);
    // A listbox always falls through to its description, since ShownText gives it no text.
    if (label.empty()) label = DescriptionOf(window, control.Kind, control.Number);
    const Geometry g = StoredGeometry(window, control);
    // The geometry is the stored one from the window record, not what a drag shows meanwhile.
    return NameOf(control) + (label.empty() ? "" : " - " + label) + "; " + std::to_string(g.Width) + " x " +
           std::to_string(g.Height) + " at (" + std::to_string(g.X) + ", " + std::to_string(g.Y) + ")";
}

std::string SelectionObject(const std::vector<ControlRef>& controls) {
    // Exactly one control is named; any other count, zero included, gives "N controls".
    if (controls.size() == 1) return NameOf(controls.front());
    return std::to_string(controls.size()) + " controls";
}

}  // namespace gux::design
