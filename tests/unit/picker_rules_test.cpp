// What the pickers of the editor pages accept, refuse and preselect.

#include "dialogs/picker_rules.h"

#include <gtest/gtest.h>

#include "scripted_ui.h"

namespace gux {
namespace {

using Shown = ScriptedUi::Shown;

// Each side is checked in the same order: the field is empty, then it is not a positive number,
// then it is larger than the screen. Width is checked before height and only the first failure is
// reported, so a bad width leaves the height unchecked. The rows with an empty height show this.
TEST(BoundingRectangle, SevenChecksInOrderOnA1024By768Screen) {
    const RectangleSize screen{1024, 768};
    const struct {
        const char* width;
        const char* height;
        const char* message;  // nullptr: accepted
        int field;
    } cases[] = {
        {"1024", "768", nullptr, 0},
        {" 1 ", "+1", nullptr, 0},
        {"", "", "Fill the field for rectangle width, please...", kRectangleWidthField},
        {"wide", "", "Check out the field for rectangle width, please...", kRectangleWidthField},
        {"0", "", "Check out the field for rectangle width, please...", kRectangleWidthField},
        {"-5", "", "Check out the field for rectangle width, please...", kRectangleWidthField},
        {"1025", "", "You can select width bigger than screen resolution...", kRectangleWidthField},
        {"300", "", "Fill the field for rectangle height, please...", kRectangleHeightField},
        {"300", "1x", "Check out the field for rectangle height, please...", kRectangleHeightField},
        {"300", "0", "Check out the field for rectangle height, please...", kRectangleHeightField},
        {"300", "769", "You can select height bigger than screen resolution...", kRectangleHeightField},
    };
    // Each case gets a fresh ScriptedUi and SaveTimeFields, so messages and the failed field from
    // one case cannot carry into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.width) + "|" + c.height);
        ScriptedUi ui;
        SaveTimeFields fields(ui);
        const auto size = CheckBoundingRectangle(c.width, c.height, screen, fields);
        if (c.message == nullptr) {
            ASSERT_TRUE(size.has_value());
            // An accepted size shows no message at all.
            EXPECT_TRUE(ui.shown.empty());
            continue;
        }
        EXPECT_FALSE(size.has_value());
        // A refusal shows exactly one message, captioned "Error" in the error style, and records
        // which of the two fields failed.
        EXPECT_EQ(ui.shown, (std::vector<Shown>{{c.message, "Error", MessageStyle::Error}}));
        EXPECT_EQ(fields.FailedField(), c.field);
    }
    ScriptedUi ui;
    SaveTimeFields fields(ui);
    // Blanks around a number are ignored here, and "+1" was accepted above. The parsed numbers
    // come back unchanged as the size.
    EXPECT_EQ(CheckBoundingRectangle("640", " 480 ", screen, fields), (RectangleSize{640, 480}));
}

TEST(DescriptionPicker, AnEmptyDescriptionIsRefused) {
    ScriptedUi ui;
    EXPECT_FALSE(AcceptDescription("", ui));
    // The empty description gets its own caption rather than "Error", unlike the other pickers in
    // this file.
    EXPECT_EQ(ui.shown, (std::vector<Shown>{{"Sorry, but you forgot to enter description. Try again, please...",
                                             "Enter description, please ...", MessageStyle::Error}}));
    ui.shown.clear();
    EXPECT_TRUE(AcceptDescription("Runs the model", ui));
    EXPECT_TRUE(ui.shown.empty());
    // The prompt names the element kind, and the list box is written as one word, "listbox",
    // unlike "edit box" and "static control".
    EXPECT_EQ(DescriptionPrompt(ElementKind::Button), "Enter the description of the button you create now :");
    EXPECT_EQ(DescriptionPrompt(ElementKind::Static), "Enter the description of the static control you create now :");
    EXPECT_EQ(DescriptionPrompt(ElementKind::EditBox), "Enter the description of the edit box you create now :");
    EXPECT_EQ(DescriptionPrompt(ElementKind::ListBox), "Enter the description of the listbox you create now :");
}

TEST(BrushPicker, NullBrushIsRefusedAsABackground) {
    ScriptedUi ui;
    // Among brush indices 1 to 6, only 5 is refused; its message calls it NULL_BRUSH.
    EXPECT_FALSE(AcceptBrush(5, ui));
    EXPECT_EQ(
        ui.shown,
        (std::vector<Shown>{{"You can't select the NULL_BRUSH for background...", "Error", MessageStyle::Error}}));
    ui.shown.clear();
    for (int index : {1, 2, 3, 4, 6}) EXPECT_TRUE(AcceptBrush(index, ui)) << index;
    EXPECT_TRUE(ui.shown.empty());
}

// The System picker preselects entry 4 with code 2 but nothing with code 1. The Brush picker
// preselects 6 with code 3 but nothing with code 2 or with entry 7. Entry 0 preselects nothing
// even with the matching code.
TEST(ListPickers, PreselectTheCurrentChoiceOnlyWhenItIsOfTheirKind) {
    EXPECT_EQ(PreselectedEntry(ColourKind::System, 2, 4), 4);
    EXPECT_EQ(PreselectedEntry(ColourKind::Brush, 3, 6), 6);
    EXPECT_EQ(PreselectedEntry(ColourKind::Brush, 2, 4), std::nullopt);
    EXPECT_EQ(PreselectedEntry(ColourKind::System, 1, 4), std::nullopt);
    EXPECT_EQ(PreselectedEntry(ColourKind::Brush, 3, 7), std::nullopt);  // beyond the six brushes
    EXPECT_EQ(PreselectedEntry(ColourKind::System, 2, 0), std::nullopt);
}

}  // namespace
}  // namespace gux
