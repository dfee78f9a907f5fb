// What the preview decides without a window: brushes, button actions, the button that answers a command,
// initial check states, standard cursors and icons, and the paths of image files.

#include "preview/preview_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/style_tables.h"

namespace gux::preview {
namespace {

using Kind = BrushChoice::Kind;

// Kind 0 and any value outside a kind's table give the default BrushChoice. Kind 1 passes the
// colour through unchanged. For kinds 2 and 3 the value indexes a table where 0 and values past
// the end find nothing. Kind 4 is not a kind at all.
TEST(ResolveBrush, KindsAndTableIndices) {
    const struct {
        int kind;
        int value;
        BrushChoice expected;
    } cases[] = {
        {0, 5, {}},
        {1, 0x00FF00, {Kind::Solid, 0x00FF00}},
        {2, 4, {Kind::SystemColour, 1}},   // COLOR_BACKGROUND, the default project's window
        {2, 5, {Kind::SystemColour, 15}},  // COLOR_BTNFACE
        {2, 19, {Kind::SystemColour, 8}},  // COLOR_WINDOWTEXT, the last entry
        {2, 20, {}},
        {2, 0, {}},
        {3, 1, {Kind::Stock, 4}},  // BLACK_BRUSH
        {3, 5, {Kind::Stock, 5}},  // NULL_BRUSH
        {3, 6, {Kind::Stock, 0}},  // WHITE_BRUSH
        {3, 7, {}},
        {4, 1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveBrush(c.kind, c.value), c.expected) << "kind " << c.kind << " value " << c.value;
    }
}

// ButtonAction returns an empty result outside 0 .. 2. Only action 0 leaves the window open.
TEST(ButtonAction, MessagesAndWhetherTheWindowCloses) {
    ASSERT_TRUE(ButtonAction(0));
    EXPECT_EQ(ButtonAction(0)->Message, "User-provided subroutine was called...");
    EXPECT_FALSE(ButtonAction(0)->ClosesWindow);
    ASSERT_TRUE(ButtonAction(1));
    EXPECT_EQ(ButtonAction(1)->Message, "Current window is closed now...");
    EXPECT_TRUE(ButtonAction(1)->ClosesWindow);
    ASSERT_TRUE(ButtonAction(2));
    EXPECT_EQ(ButtonAction(2)->Message, "Application is closed now...");
    EXPECT_TRUE(ButtonAction(2)->ClosesWindow);
    EXPECT_FALSE(ButtonAction(3));
    EXPECT_FALSE(ButtonAction(-1));
    EXPECT_EQ(kButtonActionCaption, "Button Action");
}

// The result is the 1-based number of the first button with that control id, or 0 when none
// matches. With ids 7, 9 and 9, the id 9 resolves to button 2.
TEST(ButtonForCommand, TheLowerNumberWinsAndAnUnknownIdFindsNone) {
    auto window = std::make_unique<WindowRecord>();
    // Resize reports success; three default buttons are made before their ids are set.
    ASSERT_TRUE(window->Buttons.Resize(3));
    window->Button(1).ControlId = 7;
    window->Button(2).ControlId = 9;
    window->Button(3).ControlId = 9;
    EXPECT_EQ(ButtonForCommand(*window, 7), 1);
    EXPECT_EQ(ButtonForCommand(*window, 9), 2);
    EXPECT_EQ(ButtonForCommand(*window, 11), 0);
    EXPECT_EQ(ButtonForCommand(*window, 0), 0);
}

// CheckState is read only for three-state styles. A plain auto check box starts at 0 even with a
// state of 1 stored, while BS_3STATE keeps the stored 2 just like BS_AUTO3STATE.
TEST(InitialCheck, OnlyThreeStateBoxesGetOne) {
    auto button = std::make_unique<ButtonRecord>();
    button->CheckState = 1;
    SetSwitch(kButtonStyleTable, button->ButtonStyleFlags, "BS_AUTOCHECKBOX");
    EXPECT_FALSE(InitialCheck(*button));  // a plain check box starts unchecked
    SetSwitch(kButtonStyleTable, button->ButtonStyleFlags, "BS_AUTO3STATE");
    EXPECT_EQ(InitialCheck(*button), 1u);
    button->CheckState = 2;
    EXPECT_EQ(InitialCheck(*button), 2u);
    button->CheckState = 0;
    EXPECT_FALSE(InitialCheck(*button));
    button->CheckState = 2;
    SetSwitch(kButtonStyleTable, button->ButtonStyleFlags, "BS_AUTO3STATE", false);
    SetSwitch(kButtonStyleTable, button->ButtonStyleFlags, "BS_3STATE");
    EXPECT_EQ(InitialCheck(*button), 2u);
}

// Both lookups return an empty result at index 0 and past their last entry.
TEST(StandardCursorAndIcon, NoneAndFileKindsIndexNoEntry) {
    EXPECT_EQ(StandardCursor(2), 32512u);   // IDC_ARROW
    EXPECT_EQ(StandardCursor(13), 32514u);  // IDC_WAIT
    EXPECT_FALSE(StandardCursor(0));
    EXPECT_FALSE(StandardCursor(14));
    EXPECT_EQ(StandardIcon(1), 32512u);  // IDI_APPLICATION
    EXPECT_EQ(StandardIcon(6), 32517u);  // IDI_WINLOGO
    EXPECT_FALSE(StandardIcon(0));
    EXPECT_FALSE(StandardIcon(7));
}

// Raw gives the stored form of a PathText. The expected names show surrounding spaces removed, and
// an empty PathText gives "".
TEST(AdjustedName, TrimsBothEndsAndCutsAtTheNul) {
    EXPECT_EQ(AdjustedName(PathText("Wallpaper").Raw()), "Wallpaper");
    EXPECT_EQ(AdjustedName(PathText("  Wnd_001 ").Raw()), "Wnd_001");
    PathText caption;
    caption.AssignCaption("Button_001_001");
    EXPECT_EQ(AdjustedName(caption.Raw()), "Button_001_001");
    EXPECT_EQ(AdjustedName(PathText().Raw()), "");
}

}  // namespace
}  // namespace gux::preview
