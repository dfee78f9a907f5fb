#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>

#include "editors/framework/style_selector.h"
#include "win/dialog_template_win.h"

namespace gux {

// The captions of a two-list selector.
struct SelectorTexts {
    const char* Group;        // " Window Styles "
    const char* Available;    // "Available Styles :"
    const char* Selected;     // "Selected Styles :"
    const char* Description;  // "Style Description :"
};

// The controls of a two-list selector inside a page, with ids from `baseId`: the available list, the selected
// list, ">>>", "<<<" and the description box.
class StyleSelectorControls {
public:
    using SwitchesOf = std::function<std::span<std::int32_t>()>;
    StyleSelectorControls(int baseId, const StyleTable& table, SwitchesOf switches)
        : baseId_(baseId), table_(table), switches_(std::move(switches)) {}

    // Adds the selector's items to a page template inside `area` (dialog units).
    void AddItems(win::DialogDescription& dialog, const SelectorTexts& texts, win::DialogRect area) const;
    // Fills both lists from the switches.
    void Fill(HWND page) const;
    // Leaves both lists empty and shows `notice` in the description box (class styles of a dialog).
    void ShowUnavailable(HWND page, const char* notice) const;
    // Handles a command of the selector's controls; false for other ids.
    bool OnCommand(HWND page, int id, int notification) const;

    [[nodiscard]] int AvailableId() const { return baseId_; }
    [[nodiscard]] int SelectedId() const { return baseId_ + 1; }
    [[nodiscard]] int MoveRightId() const { return baseId_ + 2; }
    [[nodiscard]] int MoveLeftId() const { return baseId_ + 3; }
    [[nodiscard]] int DescriptionId() const { return baseId_ + 4; }

private:
    [[nodiscard]] StyleSelector Selector() const { return StyleSelector(table_, switches_()); }
    void Move(HWND page, int fromList, bool right) const;
    void Describe(HWND page, int list) const;

    int baseId_;
    const StyleTable& table_;
    SwitchesOf switches_;
};

}  // namespace gux
