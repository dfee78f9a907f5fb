/*
 * Tests the project's JSON menus file and the menu helpers. MenuFileText writes ProjectMenus in
 * one fixed layout, and ReadMenuText or ReadMenuFile read it back, checked against the project's
 * window count. A faulty text is refused with a reason that names the place, and the menus being
 * read into stay as they were. The file lives beside the project file and is removed when no menu
 * is left. The later tests cover item paths, numbering, shortcut conflicts, command ids, the
 * standard File menu and the following of renumbered windows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/file_reading.h"
#include "model/menu_file.h"
#include "model/menus.h"
#include "menu_entries.h"

namespace gux {
namespace {

// Window 2's bar: File (Open, Recent > (One, Two), separator, Exit) and Run, an item on the bar itself.
WindowMenu NestedMenu() {
    // Exit, Checked, Disabled and a non-ASCII description are set here, so the text shows each of
    // them in a non-default form.
    MenuEntry exit = Item("E&xit", 5, "Alt+F4");
    exit.Exit = true;
    exit.Description = "Ends the program. \xE9t\xE9";  // Windows-1252 letters
    MenuEntry open = Item("&Open...", 1, "Ctrl+O");
    open.Checked = true;
    open.Disabled = true;
    // Run on the bar has number 2 yet comes after items 3 to 5, so writing and reading must keep
    // the given numbers rather than derive them from position. "&&" stands for a literal
    // ampersand, as the paths tested later show.
    return {2,
            {Submenu("&File", {open, Submenu("&Recent", {Item("One", 3), Item("Two && more", 4, "F5")}), MenuSeparator(),
                               exit}),
             Item("&Run", 2, "Ctrl+Shift+R")}};
}

// The text written by hand for NestedMenu: every member of an item always, in this order, UTF-8.
constexpr std::string_view kNestedMenuText = R"({
  "Format": "GUX Wizard menus",
  "Version": 1,
  "Windows": [
    {
      "Window": 2,
      "Bar": [
        {
          "Menu": "&File",
          "Entries": [
            {
              "Item": "&Open...",
              "Number": 1,
              "Shortcut": "Ctrl+O",
              "Checked": true,
              "Disabled": true,
              "Exit": false,
              "Description": ""
            },
            {
              "Menu": "&Recent",
              "Entries": [
                {
                  "Item": "One",
                  "Number": 3,
                  "Shortcut": "",
                  "Checked": false,
                  "Disabled": false,
                  "Exit": false,
                  "Description": ""
                },
                {
                  "Item": "Two && more",
                  "Number": 4,
                  "Shortcut": "F5",
                  "Checked": false,
                  "Disabled": false,
                  "Exit": false,
                  "Description": ""
                }
              ]
            },
            {
              "Separator": true
            },
            {
              "Item": "E&xit",
              "Number": 5,
              "Shortcut": "Alt+F4",
              "Checked": false,
              "Disabled": false,
              "Exit": true,
              "Description": "Ends the program. été"
            }
          ]
        },
        {
          "Item": "&Run",
          "Number": 2,
          "Shortcut": "Ctrl+Shift+R",
          "Checked": false,
          "Disabled": false,
          "Exit": false,
          "Description": ""
        }
      ]
    }
  ]
}
)";

// Comparing the whole text pins the layout: two-space indents, every item member in a fixed order,
// separators as {"Separator": true}, and the description converted from Windows-1252 to UTF-8.
TEST(MenuFile, WritesTheTextWrittenByHandAndReadsItBack) {
    ProjectMenus menus;
    menus.Set(NestedMenu());
    EXPECT_EQ(MenuFileText(menus), kNestedMenuText);

    ProjectMenus read;
    // The window count is 2, so window 2 exists.
    const FileStatus status = ReadMenuText(kNestedMenuText, 2, read);
    ASSERT_TRUE(status.Ok()) << status.Reason;
    EXPECT_EQ(read, menus);
}

// Only Item and Number are required. The members left out take the same values a default Item(...)
// has.
TEST(MenuFile, OptionalMembersOfAnItemMayBeLeftOut) {
    ProjectMenus read;
    const FileStatus status = ReadMenuText(
        R"({"Format": "GUX Wizard menus", "Version": 1, "Windows": [{"Window": 1, "Bar": [{"Item": "Go", "Number": 1}]}]})",
        1, read);
    ASSERT_TRUE(status.Ok()) << status.Reason;
    // For gives nullptr for a window without a menu, so it is checked before being dereferenced.
    ASSERT_NE(read.For(1), nullptr);
    EXPECT_EQ(read.For(1)->Bar, std::vector<MenuEntry>{Item("Go", 1)});
}

// Wraps a bar in the smallest valid document, with window 1, for faults that lie inside entries.
std::string InWindow1(std::string_view bar) {
    return R"({"Format": "GUX Wizard menus", "Version": 1, "Windows": [{"Window": 1, "Bar": )" + std::string(bar) +
           "}]}";
}

// Reasons give the place as a member path with indices from 1, or as line and column for a JSON
// syntax error. The rules seen here: a number must be a JSON integer from 1 to the item count and
// be unique, a shortcut must be one a menu item can have and be unused in the window, a caption
// may hold no TAB or line end, and a separator cannot stand on the bar.
TEST(MenuFile, RefusesAFaultyTextNamingThePlaceAndLeavesTheMenusAlone) {
    const std::string faults[][2] = {
        {R"({"Format": "GUX Wizard menus", "Version": 1, "Windows": [)",
         "line 1, column 58: syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
         "literal"},
        {R"({"Format": "Other", "Version": 1, "Windows": []})", "Format: must be \"GUX Wizard menus\""},
        {R"({"Format": "GUX Wizard menus", "Version": 2, "Windows": []})",
         "Version: must be 1: the file was written by a newer GUX Wizard"},
        {R"({"Format": "GUX Wizard menus", "Version": 1})", "Windows: is missing"},
        {R"({"Format": "GUX Wizard menus", "Version": 1, "Windows": [], "Colour": 1})",
         "Colour: is not a member this file can have"},
        {R"({"Format": "GUX Wizard menus", "Version": 1, "Windows": [{"Window": 4, "Bar": []}]})",
         "Windows[1].Window: the project has no such window"},
        {R"({"Format": "GUX Wizard menus", "Version": 1, "Windows": [{"Window": 1, "Bar": []}, {"Window": 1, "Bar": []}]})",
         "Windows[2].Window: the window has a menu bar already"},
        {InWindow1(R"([{"Item": "Go", "Number": 1, "Shortcut": "Ctrl+Alt+Q"}])"),
         "Windows[1].Bar[1].Shortcut: \"Ctrl+Alt+Q\" is not a shortcut a menu item can have"},
        {InWindow1(R"([{"Menu": "File", "Entries": [{"Item": "Go", "Number": "1"}]}])"),
         "Windows[1].Bar[1].Entries[1].Number: must be a whole number from 1 to 500"},
        {InWindow1(R"([{"Menu": "File", "Entries": [{"Item": "\u4e2d", "Number": 1}]}])"),
         "Windows[1].Bar[1].Entries[1].Item: holds a character that Windows-1252 cannot hold"},
        {InWindow1(R"([{"Menu": "File", "Entries": [{"Separator": true, "Item": "x"}]}])"),
         "Windows[1].Bar[1].Entries[1].Item: is not a member this file can have"},
        {InWindow1(R"([{"Menu": "File"}])"), "Windows[1].Bar[1].Entries: is missing"},
        {InWindow1(R"([{"Checked": true}])"), "Windows[1].Bar[1]: must be an \"Item\", a \"Menu\" or a \"Separator\""},
        {InWindow1(R"([{"Separator": true}])"), "Windows[1].Bar: a separator cannot stand on the menu bar"},
        {InWindow1(R"([{"Item": "A", "Number": 1}, {"Item": "B", "Number": 1}])"),
         "Windows[1].Bar: the number 1 is given to more than one item"},
        {InWindow1(R"([{"Item": "A", "Number": 2}])"),
         "Windows[1].Bar: the item \"A\" has the number 2; the items of a window are numbered from 1 to 1"},
        {InWindow1(R"([{"Menu": "&File", "Entries": [{"Item": "&Save", "Number": 1, "Shortcut": "Ctrl+S"}]},
                      {"Item": "Store", "Number": 2, "Shortcut": "Ctrl+S"}])"),
         "Windows[1].Bar: The shortcut Ctrl+S is already used by the item \"File > Save\" of this window."},
        {InWindow1(R"([{"Item": "A\tB", "Number": 1}])"), "Windows[1].Bar: the caption \"A\tB\" holds a TAB or a line end"},
    };
    for (const auto& [text, reason] : faults) {
        SCOPED_TRACE(text);
        ProjectMenus menus;
        menus.Set(NestedMenu());
        const ProjectMenus before = menus;
        // With a count of 3, windows 1 to 3 may hold bars and window 4 is the first one missing.
        const FileStatus status = ReadMenuText(text, 3, menus);
        EXPECT_EQ(status.Kind, FileErrorKind::Damaged);
        EXPECT_EQ(status.Reason, reason);
        // The read menus must equal the copy taken before, so a refused text leaves no partial
        // result.
        EXPECT_EQ(menus, before);
    }
}

TEST(MenuFile, RefusesSubmenusNestedTooDeep) {
    std::string bar = R"([{"Item": "Deep", "Number": 1}])";
    // The loop wraps the item in kMaxMenuDepth - 1 submenus, placing it exactly at the deepest
    // allowed level. That text must read, and one more wrapper must not.
    for (int level = 1; level < kMaxMenuDepth; ++level) bar = R"([{"Menu": "M", "Entries": )" + bar + "}]";
    ProjectMenus menus;
    EXPECT_TRUE(ReadMenuText(InWindow1(bar), 1, menus).Ok());

    const std::string deeper = InWindow1(R"([{"Menu": "M", "Entries": )" + bar + "}]");
    const FileStatus status = ReadMenuText(deeper, 1, menus);
    EXPECT_EQ(status.Kind, FileErrorKind::Damaged);
    // Only part of the reason is matched, and it names 8 levels, so the test assumes kMaxMenuDepth
    // is 8.
    EXPECT_NE(status.Reason.find("nested deeper than 8 levels"), std::string::npos) << status.Reason;
}

TEST(MenuFile, LivesBesideTheProjectFileAndGoesWhenNoMenuIsLeft) {
    // The folder name holds non-ASCII bytes, so the path handling is exercised with them.
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "menu file \xC3\xA9";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path project = folder / "Demo.gux";
    // The menus file takes the project's name, with ".menus.json" in place of ".gux", in the same
    // folder.
    EXPECT_EQ(MenuFilePath(project), folder / "Demo.menus.json");

    ProjectMenus menus;
    menus.Set(NestedMenu());
    // Reading when no file exists succeeds, and it empties menus that were already held.
    ASSERT_TRUE(ReadMenuFile(project, 2, menus).Ok());
    EXPECT_TRUE(menus.Empty()) << "no file: no menus";

    menus.Set(NestedMenu());
    ASSERT_TRUE(WriteMenuFile(project, menus).Ok());
    // The written file equals the hand-written text byte for byte, final newline included.
    EXPECT_EQ(ReadFileBytes(folder / "Demo.menus.json"), std::string(kNestedMenuText));
    ProjectMenus read;
    ASSERT_TRUE(ReadMenuFile(project, 2, read).Ok());
    EXPECT_EQ(read, menus);

    // Writing empty menus removes the file instead of writing one with no windows.
    ASSERT_TRUE(WriteMenuFile(project, ProjectMenus{}).Ok());
    EXPECT_FALSE(std::filesystem::exists(folder / "Demo.menus.json"));
    std::filesystem::remove_all(folder);
}

TEST(Menus, ItemPathsNumbersAndShortcutConflicts) {
    const WindowMenu menu = NestedMenu();
    // Only items are counted: 5, without submenus or separators.
    EXPECT_EQ(MenuItemCount(menu), 5);
    // Paths join captions with " > ", drop single ampersands and turn "&&" into "&". A number no
    // item has gives "".
    EXPECT_EQ(MenuItemPath(menu, 4), "File > Recent > Two & more");
    EXPECT_EQ(MenuItemPath(menu, 2), "Run");
    EXPECT_EQ(MenuItemPath(menu, 9), "");
    ASSERT_NE(FindMenuItem(menu, 3), nullptr);
    EXPECT_EQ(FindMenuItem(menu, 3)->Caption, "One");

    EXPECT_EQ(ShortcutConflict(menu, 3, "F5"),
              "The shortcut F5 is already used by the item \"File > Recent > Two & more\" of this window.");
    // The second argument is the number of the item asking, which is skipped. An empty shortcut
    // never conflicts.
    EXPECT_EQ(ShortcutConflict(menu, 4, "F5"), std::nullopt) << "an item does not conflict with itself";
    EXPECT_EQ(ShortcutConflict(menu, 3, ""), std::nullopt);
    EXPECT_EQ(FindMenuFault(menu), std::nullopt);

    // Ordinary items get 40000 plus their number and the Exit item 50000 plus its number.
    // MenuCommandOfId reverses this, accepting 40001 to 40500 for numbers 1 to 500. 40000, 40501
    // and 1001 give nullopt.
    EXPECT_EQ(MenuCommandId(*FindMenuItem(menu, 4)), 40004);
    EXPECT_EQ(MenuCommandId(*FindMenuItem(menu, 5)), 50005) << "the Exit item";
    struct IdCase {
        int id;
        std::optional<int> number;
        bool exit;
    };
    for (const IdCase& c : {IdCase{40001, 1, false}, IdCase{40500, 500, false}, IdCase{50003, 3, true},
                            IdCase{40000, std::nullopt, false}, IdCase{40501, std::nullopt, false},
                            IdCase{1001, std::nullopt, false}}) {
        SCOPED_TRACE(c.id);
        const std::optional<MenuCommand> command = MenuCommandOfId(c.id);
        ASSERT_EQ(command.has_value(), c.number.has_value());
        if (!command) continue;
        EXPECT_EQ(command->Number, *c.number);
        EXPECT_EQ(command->Exit, c.exit);
    }
}

TEST(Menus, NumbersCloseUpAfterAnItemIsRemovedAndItemsKeepTheirNumbersWhenMoved) {
    // Exit is copied before pop_back removes it from File.
    WindowMenu menu = NestedMenu();
    // Remove "Run" (2) and move "Exit" (5) to the bar's front.
    MenuEntry exit = menu.Bar[0].Entries[3];
    menu.Bar.pop_back();
    menu.Bar[0].Entries.pop_back();
    menu.Bar.insert(menu.Bar.begin(), exit);
    // Closing gaps renumbers by the old numbers, not by position: 3, 4 and 5 become 2, 3 and 4, so
    // Exit is still 4 although it now stands first on the bar.
    CloseMenuNumberGaps(menu);
    EXPECT_EQ(MenuItemPath(menu, 1), "File > Open...");
    EXPECT_EQ(MenuItemPath(menu, 2), "File > Recent > One");
    EXPECT_EQ(MenuItemPath(menu, 3), "File > Recent > Two & more");
    EXPECT_EQ(MenuItemPath(menu, 4), "Exit");
    EXPECT_EQ(FindMenuFault(menu), std::nullopt);
}

TEST(Menus, TheStandardFileMenuAndTheShortcutList) {
    // StandardFileMenu(2) numbers its items from 2: Open 2, Save 3, Save As 4, Exit 5. A separator
    // sits at index 3, before Exit.
    WindowMenu menu{1, {Item("&Help", 1), StandardFileMenu(2)}};
    EXPECT_EQ(FindMenuFault(menu), std::nullopt);
    EXPECT_EQ(MenuItemPath(menu, 2), "File > Open...");
    EXPECT_EQ(MenuItemPath(menu, 4), "File > Save As...");
    const MenuEntry* exit = FindMenuItem(menu, 5);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->Caption, "E&xit");
    EXPECT_EQ(exit->Shortcut, "Alt+F4");
    EXPECT_TRUE(exit->Exit);
    EXPECT_EQ(menu.Bar[1].Entries[3].Kind, MenuEntryKind::Separator);

    struct Expected {
        std::string_view name;
        int key;
        bool control, shift, alt;
    };
    for (const Expected& expected : {Expected{"Ctrl+S", 'S', true, false, false},
                                     Expected{"Ctrl+Shift+Z", 'Z', true, true, false},
                                     Expected{"F1", 0x70, false, false, false},
                                     Expected{"Ctrl+F12", 0x7B, true, false, false},
                                     Expected{"Alt+F4", 0x73, false, false, true},
                                     Expected{"Del", 0x2E, false, false, false}}) {
        SCOPED_TRACE(expected.name);
        // FindMenuShortcut returns an entry of a fixed list holding the virtual key and the three
        // modifier flags. Letter keys hold the letter's code.
        const MenuShortcut* shortcut = FindMenuShortcut(expected.name);
        ASSERT_NE(shortcut, nullptr);
        EXPECT_EQ(shortcut->VirtualKey, expected.key);
        EXPECT_EQ(shortcut->Control, expected.control);
        EXPECT_EQ(shortcut->Shift, expected.shift);
        EXPECT_EQ(shortcut->Alt, expected.alt);
    }
    // Lookup is exact and case-sensitive, so "Ctrl+s" is not in the list.
    EXPECT_EQ(FindMenuShortcut("Ctrl+s"), nullptr);
}

TEST(Menus, FollowTheirWindowsWhenWindowsAreRenumbered) {
    ProjectMenus menus;
    menus.Set(WindowMenu{1, {Item("A", 1)}});
    menus.Set(WindowMenu{3, {Item("C", 1)}});
    menus.Set(WindowMenu{2, {Item("B", 1)}});
    // Set keeps Windows sorted by window number, whatever order the calls come in.
    ASSERT_EQ(menus.Windows.size(), 3u);
    EXPECT_EQ(menus.Windows[1].Window, 2) << "kept in window order";

    // Window 2 deleted: 3 becomes 2.
    const int afterDelete[] = {1, 0, 2};
    // The table is read by old number minus one and gives the new number, with 0 for a deleted
    // window: old 1 stays 1, old 2 is dropped with its menu, and old 3 becomes 2.
    const ProjectMenus renumbered = RenumberMenuWindows(menus, afterDelete);
    ASSERT_EQ(renumbered.Windows.size(), 2u);
    EXPECT_EQ(renumbered.For(2)->Bar[0].Caption, "C");
    EXPECT_EQ(renumbered.For(3), nullptr);

    // Setting an empty bar removes the window's menu instead of storing an empty one.
    menus.Set(WindowMenu{1, {}});
    EXPECT_EQ(menus.For(1), nullptr) << "an empty bar removes the window's menu";
}

}  // namespace
}  // namespace gux
