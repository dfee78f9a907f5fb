/*
 * Holds the rules the small pickers apply before they close and what they preselect. That covers
 * the titles and prompts for each control kind, and the refusal of an empty description or the
 * null brush through a message on the given Ui. It also covers the bounding rectangle check, run
 * through SaveTimeFields, where the first failure silences every later check.
 */
#include "dialogs/picker_rules.h"

#include "model/style_tables.h"

namespace gux {

// Button and any kind not listed fall to the default title, and DescriptionPrompt below does the
// same.
std::string_view DescriptionPickerTitle(ElementKind kind) {
    switch (kind) {
        case ElementKind::Static:
            return "Add New Static Control Now...";
        case ElementKind::EditBox:
            return "Add New Edit Box Now...";
        case ElementKind::ListBox:
            return "Add New ListBox Now...";
        default:
            return "Add New Button Now...";
    }
}

std::string_view DescriptionPrompt(ElementKind kind) {
    switch (kind) {
        case ElementKind::Static:
            return "Enter the description of the static control you create now :";
        case ElementKind::EditBox:
            return "Enter the description of the edit box you create now :";
        case ElementKind::ListBox:
            return "Enter the description of the listbox you create now :";
        default:
            return "Enter the description of the button you create now :";
    }
}

bool AcceptDescription(std::string_view typed, Ui& ui) {
    if (!typed.empty()) return true;
    ui.ShowMessage(kForgottenDescriptionMessage, kForgottenDescriptionCaption, MessageStyle::Error);
    return false;
}

// The index counts list entries from 1, because ListPickerDialog passes its zero-based selection
// plus one, so only the fifth entry is refused.
bool AcceptBrush(int index, Ui& ui) {
    if (index != kNullBrushIndex) return true;
    ui.ShowMessage(kNullBrushMessage, kFieldErrorCaption, MessageStyle::Error);
    return false;
}

// Example: a Brush picker with current kind 3 and value 4 returns 4 when the stock brush table has
// an entry 4. A current kind of 2 gives nothing, and a Custom picker never preselects.
std::optional<int> PreselectedEntry(ColourKind picker, int currentKind, int currentValue) {
    if (currentKind != static_cast<int>(picker)) return std::nullopt;
    const StyleTable& table = picker == ColourKind::Brush ? kStockBrushTable : kSystemColourTable;
    if (picker == ColourKind::Custom || table.ByIndex(currentValue) == nullptr) return std::nullopt;
    return currentValue;
}

std::optional<RectangleSize> CheckBoundingRectangle(std::string_view width, std::string_view height,
                                                    RectangleSize screen, SaveTimeFields& fields) {
    const FieldMessages widthMessages{"Fill the field for rectangle width, please...",
                                      "Check out the field for rectangle width, please..."};
    const FieldMessages heightMessages{"Fill the field for rectangle height, please...",
                                       "Check out the field for rectangle height, please..."};
    // After one check fails, every later Integer and Require call returns without a message, so
    // only the first fault is shown. A width of 0 parses, fails the positive check and stops
    // there.
    const std::optional<int> w = fields.Integer(kRectangleWidthField, width, widthMessages);
    fields.Require(kRectangleWidthField, w && *w > 0, widthMessages.CheckOut);
    fields.Require(kRectangleWidthField, w && *w <= screen.Width,
                   "You can select width bigger than screen resolution...");
    const std::optional<int> h = fields.Integer(kRectangleHeightField, height, heightMessages);
    fields.Require(kRectangleHeightField, h && *h > 0, heightMessages.CheckOut);
    fields.Require(kRectangleHeightField, h && *h <= screen.Height,
                   "You can select height bigger than screen resolution...");
    // Reaching here with Ok means both values parsed, so the dereferences hold.
    if (!fields.Ok()) return std::nullopt;
    return RectangleSize{*w, *h};
}

}  // namespace gux
