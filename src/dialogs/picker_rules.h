#pragma once

#include <optional>
#include <string_view>

#include "dialogs/save_time_fields.h"
#include "session/editor_selection.h"
#include "session/ui.h"

// What the small pickers of the editor pages check before they end, and what they preselect.

namespace gux {

inline constexpr int kPickerConfirmId = 25;
inline constexpr int kPickerCancelId = 26;

// The control description picker: its title and prompt for a control kind (Button, Static, EditBox, ListBox).
std::string_view DescriptionPickerTitle(ElementKind kind);
std::string_view DescriptionPrompt(ElementKind kind);
inline constexpr const char* kForgottenDescriptionMessage =
    "Sorry, but you forgot to enter description. Try again, please...";
inline constexpr const char* kForgottenDescriptionCaption = "Enter description, please ...";
// True when the description can be taken; an empty one is refused with its message.
[[nodiscard]] bool AcceptDescription(std::string_view typed, Ui& ui);

// The system brush picker refuses NULL_BRUSH (its fifth entry) as a background.
inline constexpr int kNullBrushIndex = 5;
inline constexpr const char* kNullBrushMessage = "You can't select the NULL_BRUSH for background...";
[[nodiscard]] bool AcceptBrush(int index, Ui& ui);

// A colour choice as the pages keep it.
enum class ColourKind { Custom = 1, System = 2, Brush = 3 };
// The entry a list picker of `picker`'s kind preselects: the current value when the current colour is of
// that kind and names an entry of its table, else nothing.
std::optional<int> PreselectedEntry(ColourKind picker, int currentKind, int currentValue);

// The bounding rectangle picker's fields and result.
inline constexpr int kRectangleWidthField = 10;
inline constexpr int kRectangleHeightField = 11;
inline constexpr const char* kRectangleCanceledCaption = "Bounding rectangle selection...";
// The seven checks in their order; on a failure `fields` names the field to focus.
std::optional<RectangleSize> CheckBoundingRectangle(std::string_view width, std::string_view height,
                                                    RectangleSize screen, SaveTimeFields& fields);

}  // namespace gux
