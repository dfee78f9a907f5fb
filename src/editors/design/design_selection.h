#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editors/design/design_geometry.h"

// What is selected in the design view, in the order it was selected: the first is the reference of the arrange
// commands. The view and its commands name the selection with these texts.

namespace gux::design {

class DesignSelection {
public:
    [[nodiscard]] const std::vector<ControlRef>& Items() const { return items_; }
    [[nodiscard]] bool Empty() const { return items_.empty(); }
    [[nodiscard]] std::size_t Size() const { return items_.size(); }
    [[nodiscard]] bool Contains(ControlRef control) const;

    void Clear() { items_.clear(); }
    // A click: the control alone.
    void SelectOnly(ControlRef control);
    // Ctrl+click or Shift+click: added at the end, or removed when it was selected.
    void Toggle(ControlRef control);
    void Select(std::vector<ControlRef> controls) { items_ = std::move(controls); }
    // The rubber band: the controls whose frames the band touches, in number order (the first is the reference),
    // instead of the selection or added to it.
    void SelectTouched(const std::vector<DesignControl>& controls, const Rect32& band, bool add);
    // After the window changed under the view (an undo, a delete): what no longer exists is dropped.
    void KeepExisting(const std::vector<DesignControl>& controls);

private:
    std::vector<ControlRef> items_;
};

// Tab and Shift+Tab: the control after (before) `current` in number order (buttons, statics, edit boxes,
// listboxes, each by number), going round; the first (last) when nothing is selected; nothing without controls.
std::optional<ControlRef> NextControl(const std::vector<DesignControl>& controls, std::optional<ControlRef> current,
                                      bool backwards);

// The band between the point where a drag started and the mouse, whichever way it was drawn.
Rect32 BandBetween(Point from, Point to);

// The line that names the selection: "Button_002 - Start; 80 x 25 at (10, 10)" (the control's text, or its
// description when it has no text, after the dash; no dash when both are empty), "3 controls", or
// "No control selected".
std::string DescribeSelection(const WindowRecord& window, const DesignSelection& selection);

// "Button_002" for one control, "3 controls" for several: the object of a step's name ("Move Button_002",
// "Move 3 controls", "Paste Static_004").
std::string SelectionObject(const std::vector<ControlRef>& controls);

}  // namespace gux::design
