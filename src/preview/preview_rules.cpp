/*
 * Turns the project's stored codings into plain values without touching any window: brush codings,
 * button actions, command ids, initial check states, standard cursors and icons, and stored file
 * names. The table-backed answers all go through LookUp.
 */
#include "preview/preview_rules.h"

#include "model/style_tables.h"

namespace gux::preview {
namespace {

// Gives the constant's value at `index`, or nothing when ByIndex finds no entry there.
std::optional<std::uint32_t> LookUp(const StyleTable& table, std::int32_t index) {
    if (const StyleConstant* constant = table.ByIndex(index)) return constant->Value;
    return std::nullopt;
}

// Switch positions of the button style table that make a box three-state.
constexpr int kThreeStateSwitch = 0;         // BS_3STATE
constexpr int kAutoThreeStateSwitch = 1;     // BS_AUTO3STATE
constexpr std::uint32_t kChecked = 1;        // BST_CHECKED
constexpr std::uint32_t kIndeterminate = 2;  // BST_INDETERMINATE

}  // namespace

// Only kind 1 takes brushValue as the colour itself, with its bits reinterpreted as unsigned.
// Kinds 2 and 3 are looked up in their tables, and an index a table lacks falls through to the
// default BrushChoice, which is Kind::None with value 0.
BrushChoice ResolveBrush(std::int32_t brushKind, std::int32_t brushValue) {
    switch (brushKind) {
        case 1:
            return {BrushChoice::Kind::Solid, static_cast<std::uint32_t>(brushValue)};
        case 2:
            if (auto colour = LookUp(kSystemColourTable, brushValue)) return {BrushChoice::Kind::SystemColour, *colour};
            break;
        case 3:
            if (auto stock = LookUp(kStockBrushTable, brushValue)) return {BrushChoice::Kind::Stock, *stock};
            break;
        default:
            break;
    }
    return {};
}

std::optional<ButtonActionEffect> ButtonAction(std::int32_t action) {
    switch (action) {
        case 0:
            return ButtonActionEffect{"User-provided subroutine was called...", false};
        case 1:
            return ButtonActionEffect{"Current window is closed now...", true};
        case 2:
            return ButtonActionEffect{"Application is closed now...", true};
        default:
            return std::nullopt;
    }
}

// The scan runs in number order, so with duplicate ids the lowest number wins. The result 0 means
// no match, because numbers start at 1.
int ButtonForCommand(const WindowRecord& window, int id) {
    for (int number = 1; number <= window.ButtonCount(); ++number) {
        if (window.Button(number).ControlId == id) return number;
    }
    return 0;
}

std::optional<std::uint32_t> InitialCheck(const ButtonRecord& button) {
    // A box with neither three-state switch set gets no initial check, whatever its CheckState.
    if (button.ButtonStyleFlags[kThreeStateSwitch] == 0 && button.ButtonStyleFlags[kAutoThreeStateSwitch] == 0) {
        return std::nullopt;
    }
    switch (button.CheckState) {
        case 1:
            return kChecked;
        case 2:
            return kIndeterminate;
        default:
            return std::nullopt;
    }
}

std::optional<std::uint32_t> StandardCursor(std::int32_t cursorKind) {
    return LookUp(kStandardCursorTable, cursorKind);
}

std::optional<std::uint32_t> StandardIcon(std::int32_t iconKind) {
    return LookUp(kStandardIconTable, iconKind);
}

// Example: "  ab " followed by a NUL and "xy" is cut to "  ab ", first is 2 and the last non-blank
// is 3, giving "ab". Without a NUL, find gives npos and the whole text is kept. An empty or
// all-blank name gives an empty view.
std::string_view AdjustedName(std::string_view stored) {
    stored = stored.substr(0, stored.find('\0'));
    const auto first = stored.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return stored.substr(first, stored.find_last_not_of(' ') - first + 1);
}

}  // namespace gux::preview
