#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/records.h"

// The decisions of the preview that need no window: what a brush coding stands for, what a button
// action says and does, which button answers a command id.

namespace gux::preview {

// A brush coding (BrushKind, BrushValue) resolved against the lookup tables.
struct BrushChoice {
    enum class Kind { None, Solid, SystemColour, Stock };
    Kind What = Kind::None;
    std::uint32_t Value = 0;  // Solid: the COLORREF; SystemColour: COLOR_*; Stock: *_BRUSH
    friend bool operator==(const BrushChoice&, const BrushChoice&) = default;
};
// Kind 1 solid colour, 2 system colour, 3 stock brush (1-based indices into the alphabetical tables);
// kind 0, unknown kinds and indices outside a table choose no brush.
[[nodiscard]] BrushChoice ResolveBrush(std::int32_t brushKind, std::int32_t brushValue);

inline constexpr std::string_view kButtonActionCaption = "Button Action";

struct ButtonActionEffect {
    std::string_view Message;  // shown with MB_ICONINFORMATION, captioned "Button Action"
    bool ClosesWindow = false;
};
// Action 0 calls the user's subroutine, 1 closes the current window, 2 closes the application (which in
// the preview also closes only the current window); other actions do nothing.
[[nodiscard]] std::optional<ButtonActionEffect> ButtonAction(std::int32_t action);

// The number of the first button (in number order) whose ControlId is `id`, or 0.
[[nodiscard]] int ButtonForCommand(const WindowRecord& window, int id);

// Check state sent at creation: only three-state boxes (switch 1 BS_3STATE or 2 BS_AUTO3STATE) get one;
// CheckState 1 checked, 2 indeterminate. Returns BST_CHECKED (1), BST_INDETERMINATE (2) or nothing.
[[nodiscard]] std::optional<std::uint32_t> InitialCheck(const ButtonRecord& button);

// Standard cursor / icon of the lookup tables (1-based), or nothing for the file, "none" and unknown kinds.
[[nodiscard]] std::optional<std::uint32_t> StandardCursor(std::int32_t cursorKind);
[[nodiscard]] std::optional<std::uint32_t> StandardIcon(std::int32_t iconKind);

// A stored file name made usable: cut at the first NUL, leading and trailing blanks removed.
[[nodiscard]] std::string_view AdjustedName(std::string_view stored);

}  // namespace gux::preview
