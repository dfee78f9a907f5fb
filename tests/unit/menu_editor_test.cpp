// The "Menu" tab's commands on the working copy of a window's menu bar.

#include "editors/window/menu_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include "menu_entries.h"

namespace gux {
namespace {

// &File{&Open#1[Ctrl+O], &Save#2[Ctrl+S], -, &Recent{A#3, B#4}}, &Help#5
WindowMenu Sample() {
    // The first member is the window number, 1. The items are numbered 1 to 5 in the order they
    // appear through the nesting, and the delete cases rely on that when they expect renumbering.
    return {1,
            {Submenu("&File", {Item("&Open", 1, "Ctrl+O"), Item("&Save", 2, "Ctrl+S"), MenuSeparator(),
                               Submenu("&Recent", {Item("A", 3), Item("B", 4)})}),
             Item("&Help", 5)}};
}

// A bar written as the cases write it: items "caption#number[shortcut]", submenus "caption{...}", separators "-".
std::string Written(const std::vector<MenuEntry>& entries) {
    // Recursing into submenus lets a whole bar compare as one string, so a failure shows the full
    // bar. Checked, Disabled, Exit and Description are not written, so the table rows cannot see
    // them.
    std::string text;
    for (const MenuEntry& entry : entries) {
        if (!text.empty()) text += ", ";
        switch (entry.Kind) {
            case MenuEntryKind::Separator:
                text += "-";
                break;
            case MenuEntryKind::Submenu:
                text += entry.Caption + "{" + Written(entry.Entries) + "}";
                break;
            case MenuEntryKind::Item:
                text += entry.Caption + "#" + std::to_string(entry.Number);
                if (!entry.Shortcut.empty()) text += "[" + entry.Shortcut + "]";
                break;
        }
    }
    return text;
}

using Command = std::optional<std::string> (MenuEditor::*)();

// One table row: the path selected before the command, the command, the bar and selection expected
// afterwards, and whether a refusal is expected.
struct CommandCase {
    const char* name;
    MenuPath select;
    Command command;
    const char* bar;         // afterwards
    MenuPath selectedAfter;  // afterwards
    bool refused = false;
};

// The bar as Written(Sample()) prints it, used as the expected bar for rows whose command changes
// nothing.
constexpr const char* kSample = "&File{&Open#1[Ctrl+O], &Save#2[Ctrl+S], -, &Recent{A#3, B#4}}, &Help#5";

class MenuCommands : public ::testing::TestWithParam<CommandCase> {};

// Each command returns nullopt on success or a refusal text. Every row, refused or not, is checked
// for both the bar and the selection.
TEST_P(MenuCommands, ChangeTheBarAsTheCaseSays) {
    const CommandCase& c = GetParam();
    MenuEditor editor(Sample());
    editor.Select(c.select);
    // Calling through a member pointer lets one test body serve every command.
    const std::optional<std::string> refusal = (editor.*c.command)();
    EXPECT_EQ(refusal.has_value(), c.refused) << refusal.value_or("");
    EXPECT_EQ(Written(editor.Menu().Bar), c.bar);
    EXPECT_EQ(editor.Selection(), c.selectedAfter);
}

// Rows show these rules. A new entry goes after the selection in the same list, or at the end of
// the bar with nothing selected. It takes the next number, 6, and becomes selected. Delete
// renumbers later items to close the gap and selects the same index, or the one before if none
// follows. Moves keep numbers. MoveIn appends to the submenu just above. MoveOut places the entry
// right after its parent. A separator may not end up on the bar.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuCommands,
    ::testing::Values(CommandCase{"ItemAtTheEndOfTheBar",
                                  {},
                                  &MenuEditor::AddItem,
                                  "&File{&Open#1[Ctrl+O], &Save#2[Ctrl+S], -, &Recent{A#3, B#4}}, &Help#5, New Item#6",
                                  {2}},
                      CommandCase{"ItemAfterTheSelectedOne",
                                  {0, 1},
                                  &MenuEditor::AddItem,
                                  "&File{&Open#1[Ctrl+O], &Save#2[Ctrl+S], New Item#6, -, &Recent{A#3, B#4}}, &Help#5",
                                  {0, 2}},
                      CommandCase{"ItemDeepInside",
                                  {0, 3, 0},
                                  &MenuEditor::AddItem,
                                  "&File{&Open#1[Ctrl+O], &Save#2[Ctrl+S], -, &Recent{A#3, New Item#6, B#4}}, &Help#5",
                                  {0, 3, 1}},
                      CommandCase{"SubmenuAfterTheSelectedOne",
                                  {0, 1},
                                  &MenuEditor::AddSubmenu,
                                  "&File{&Open#1[Ctrl+O], &Save#2[Ctrl+S], New Menu{}, -, &Recent{A#3, B#4}}, &Help#5",
                                  {0, 2}},
                      CommandCase{"SubmenuOnTheBar",
                                  {0},
                                  &MenuEditor::AddSubmenu,
                                  "&File{&Open#1[Ctrl+O], &Save#2[Ctrl+S], -, &Recent{A#3, B#4}}, New Menu{}, &Help#5",
                                  {1}},
                      CommandCase{"SeparatorInAMenu",
                                  {0, 0},
                                  &MenuEditor::AddSeparator,
                                  "&File{&Open#1[Ctrl+O], -, &Save#2[Ctrl+S], -, &Recent{A#3, B#4}}, &Help#5",
                                  {0, 1}},
                      CommandCase{"SeparatorOnTheBarRefused", {1}, &MenuEditor::AddSeparator, kSample, {1}, true},
                      CommandCase{"SeparatorWithoutSelectionRefused", {}, &MenuEditor::AddSeparator, kSample, {}, true},
                      CommandCase{"DeleteClosesTheNumbers",
                                  {0, 0},
                                  &MenuEditor::Delete,
                                  "&File{&Save#1[Ctrl+S], -, &Recent{A#2, B#3}}, &Help#4",
                                  {0, 0}},
                      CommandCase{"DeleteASubmenuWithItsItems",
                                  {0, 3},
                                  &MenuEditor::Delete,
                                  "&File{&Open#1[Ctrl+O], &Save#2[Ctrl+S], -}, &Help#3",
                                  {0, 2}},
                      CommandCase{"DeleteTheLastEntryOfASubmenu",
                                  {0, 3, 1},
                                  &MenuEditor::Delete,
                                  "&File{&Open#1[Ctrl+O], &Save#2[Ctrl+S], -, &Recent{A#3}}, &Help#4",
                                  {0, 3, 0}},
                      CommandCase{"DeleteTheWholeMenu", {0}, &MenuEditor::Delete, "&Help#1", {0}},
                      CommandCase{"DeleteWithoutSelectionRefused", {}, &MenuEditor::Delete, kSample, {}, true},
                      CommandCase{"MoveUpKeepsTheNumbers",
                                  {0, 1},
                                  &MenuEditor::MoveUp,
                                  "&File{&Save#2[Ctrl+S], &Open#1[Ctrl+O], -, &Recent{A#3, B#4}}, &Help#5",
                                  {0, 0}},
                      CommandCase{"MoveUpTheFirstDoesNothing", {0, 0}, &MenuEditor::MoveUp, kSample, {0, 0}},
                      CommandCase{"MoveDownOnTheBar",
                                  {0},
                                  &MenuEditor::MoveDown,
                                  "&Help#5, &File{&Open#1[Ctrl+O], &Save#2[Ctrl+S], -, &Recent{A#3, B#4}}",
                                  {1}},
                      CommandCase{"MoveDownTheLastDoesNothing", {0, 3, 1}, &MenuEditor::MoveDown, kSample, {0, 3, 1}},
                      CommandCase{"MoveInToTheSubmenuAbove",
                                  {1},
                                  &MenuEditor::MoveIn,
                                  "&File{&Open#1[Ctrl+O], &Save#2[Ctrl+S], -, &Recent{A#3, B#4}, &Help#5}",
                                  {0, 4}},
                      CommandCase{"MoveInBelowAnItemRefused", {0, 1}, &MenuEditor::MoveIn, kSample, {0, 1}, true},
                      CommandCase{"MoveInTheFirstRefused", {0, 3, 0}, &MenuEditor::MoveIn, kSample, {0, 3, 0}, true},
                      CommandCase{"MoveOutASubmenu",
                                  {0, 3},
                                  &MenuEditor::MoveOut,
                                  "&File{&Open#1[Ctrl+O], &Save#2[Ctrl+S], -}, &Recent{A#3, B#4}, &Help#5",
                                  {1}},
                      CommandCase{"MoveOutAnItemKeepsItsNumber",
                                  {0, 3, 0},
                                  &MenuEditor::MoveOut,
                                  "&File{&Open#1[Ctrl+O], &Save#2[Ctrl+S], -, &Recent{B#4}, A#3}, &Help#5",
                                  {0, 4}},
                      CommandCase{
                          "MoveOutASeparatorOntoTheBarRefused", {0, 2}, &MenuEditor::MoveOut, kSample, {0, 2}, true},
                      CommandCase{"MoveOutFromTheBarRefused", {1}, &MenuEditor::MoveOut, kSample, {1}, true}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// A chain of submenus whose last holds one item, `levels` levels with the item's.
WindowMenu Chain(int levels) {
    // The innermost submenu holds X, and the loop wraps it in outer submenus named down to S1.
    // That gives levels - 1 submenus, with X one level deeper: for 8 levels, S7 down to S1 and
    // then X.
    MenuEntry inner = Submenu("S" + std::to_string(levels - 1), {Item("X", 1)});
    for (int level = levels - 2; level >= 1; --level) inner = Submenu("S" + std::to_string(level), {inner});
    return {1, {inner}};
}

// A chain of kMaxMenuDepth levels put into Top would place X one level past the limit, so the move
// is refused, while a chain one shorter lands exactly at it. The expected message names 8, so the
// test assumes kMaxMenuDepth is 8. FindMenuFault confirms that both outcomes leave a valid menu.
TEST(MenuEditor, MovesASubmenuInOnlyWhileItsItemsStayWithinTheDeepestLevel) {
    // The chain moves into "Top" before it: one level more than the chain holds.
    for (const auto& [chain, refused] : {std::pair{kMaxMenuDepth, true}, std::pair{kMaxMenuDepth - 1, false}}) {
        // Top is an empty submenu at index 0, directly above the chain, which is where MoveIn
        // moves to.
        MenuEditor editor({1, {Submenu("Top", {}), Chain(chain).Bar[0]}});
        editor.Select({1});
        EXPECT_EQ(editor.MoveIn().value_or(""), refused ? "Submenus may be nested at most 8 levels deep..." : "");
        EXPECT_EQ(FindMenuFault(editor.Menu()), std::nullopt) << chain;
    }
}

// A shortcut held by another item of the same window is refused, and the message names that item
// by its caption path without the ampersands. Giving an item its own shortcut, clearing one, or
// taking a free key succeeds. A selected submenu is refused because only items have shortcuts.
TEST(MenuEditor, RefusesAShortcutAnotherItemHas) {
    struct Case {
        MenuPath select;
        const char* shortcut;
        const char* refusal;  // empty: taken
        const char* bar;
    };
    const Case cases[] = {
        {{0, 3, 1},
         "Ctrl+S",
         "The shortcut Ctrl+S is already used by the item \"File > Save\" of this window.",
         kSample},
        {{1}, "Ctrl+O", "The shortcut Ctrl+O is already used by the item \"File > Open\" of this window.", kSample},
        {{0, 0}, "Ctrl+O", "", kSample},
        {{0, 0}, "", "", "&File{&Open#1, &Save#2[Ctrl+S], -, &Recent{A#3, B#4}}, &Help#5"},
        {{0, 3, 1}, "F5", "", "&File{&Open#1[Ctrl+O], &Save#2[Ctrl+S], -, &Recent{A#3, B#4[F5]}}, &Help#5"},
        {{0, 3}, "F5", "Select an item of the menu first, please...", kSample},
    };
    for (const Case& c : cases) {
        MenuEditor editor(Sample());
        editor.Select(c.select);
        // value_or("") turns success into an empty string, so one column holds both outcomes.
        EXPECT_EQ(editor.SetShortcut(c.shortcut).value_or(""), c.refusal) << c.shortcut;
        EXPECT_EQ(Written(editor.Menu().Bar), c.bar) << c.shortcut;
    }
}

// The File menu goes to the front of the bar, but its items are numbered after the existing ones,
// 3 to 6 when two exist, so the existing numbers stay. If one of its shortcuts, here Alt+F4, is
// taken, the whole addition is refused and the bar is unchanged.
TEST(MenuEditor, AddsTheStandardFileMenuFirstNumberedAfterTheOthers) {
    struct Case {
        WindowMenu start;
        const char* refusal;
        const char* bar;
    };
    const Case cases[] = {
        {{1, {}}, "", "&File{&Open...#1[Ctrl+O], &Save#2[Ctrl+S], Save &As...#3, -, E&xit#4[Alt+F4]}"},
        {{1, {Item("&Help", 1), Item("&Run", 2, "F5")}},
         "",
         "&File{&Open...#3[Ctrl+O], &Save#4[Ctrl+S], Save &As...#5, -, E&xit#6[Alt+F4]}, &Help#1, &Run#2[F5]"},
        {{1, {Item("&Quit", 1, "Alt+F4")}},
         "The shortcut Alt+F4 is already used by the item \"Quit\" of this window.",
         "&Quit#1[Alt+F4]"},
    };
    for (const Case& c : cases) {
        MenuEditor editor(c.start);
        EXPECT_EQ(editor.AddStandardFileMenu().value_or(""), c.refusal);
        EXPECT_EQ(Written(editor.Menu().Bar), c.bar);
    }
    // Written leaves out the Exit flag, so it is read directly. Index 4 is the last entry, after
    // Open, Save, Save As and the separator.
    MenuEditor editor({1, {}});
    ASSERT_FALSE(editor.AddStandardFileMenu());
    EXPECT_TRUE(editor.Menu().Bar[0].Entries[4].Exit);
    EXPECT_EQ(FindMenuFault(editor.Menu()), std::nullopt);
}

TEST(MenuEditor, ChangesTheFieldsOfTheSelectedItemOnly) {
    MenuEditor editor(Sample());
    editor.Select({0, 1});
    // An empty optional means success, so each ASSERT_FALSE demands acceptance.
    ASSERT_FALSE(editor.SetCaption("Save &All"));
    ASSERT_FALSE(editor.SetChecked(true));
    ASSERT_FALSE(editor.SetDisabled(true));
    ASSERT_FALSE(editor.SetDescription("Saves every file."));
    const MenuEntry& item = editor.Menu().Bar[0].Entries[1];
    // The number and shortcut are kept, while the caption, both flags and the description take the
    // new values.
    EXPECT_EQ(item,
              (MenuEntry{MenuEntryKind::Item, "Save &All", 2, "Ctrl+S", true, true, false, "Saves every file.", {}}));
    editor.Select({0, 2});
    // On a separator the setters return a refusal.
    EXPECT_TRUE(editor.SetCaption("Nothing"));
    EXPECT_TRUE(editor.SetChecked(true));
    editor.Select({0});
    ASSERT_FALSE(editor.SetCaption("&Files"));
    // A submenu takes a new caption but refuses a description.
    EXPECT_TRUE(editor.SetDescription("A submenu has none."));
    EXPECT_EQ(Written(editor.Menu().Bar),
              "&Files{&Open#1[Ctrl+O], Save &All#2[Ctrl+S], -, &Recent{A#3, B#4}}, &Help#5");
}

// A path naming no entry clears the selection rather than keeping the old one. Each round first
// selects {0}, so a kept selection would be caught. The paths run past the end of the bar, past
// the end of File, past the end of Recent, and into the item Help.
TEST(MenuEditor, SelectsNothingForAPathThatNamesNoEntry) {
    MenuEditor editor(Sample());
    for (const MenuPath& path : {MenuPath{2}, MenuPath{0, 4}, MenuPath{0, 3, 2}, MenuPath{1, 0}}) {
        editor.Select({0});
        editor.Select(path);
        EXPECT_TRUE(editor.Selection().empty());
        EXPECT_EQ(editor.Selected(), nullptr);
    }
    // A valid three-level path still resolves after the failed ones.
    editor.Select({0, 3, 1});
    EXPECT_EQ(editor.Selected()->Caption, "B");
}

}  // namespace
}  // namespace gux
