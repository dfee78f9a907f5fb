// The menus of a project in its generated program: the menu and accelerator resources of the script and the menu
// handlers source, written by hand from the rules, and the user's code of the menu handlers kept, moved with an item
// and removed with it when the project is generated again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "expected_text.h"
#include "generation_folder.h"
#include "generator/regeneration.h"
#include "generator/removed_user_code.h"
#include "model/default_project.h"
#include "menu_entries.h"

namespace gux {
namespace {

// Every regeneration in these tests passes this same fixed time instead of reading the clock.
constexpr LocalTime kNow{2026, 12, 14, 11, 5, 0};
constexpr std::string_view kMenuSource = "GUX_Menu_Handlers.f90";

// Window 1: File (Open..., Recent with a checked item and an empty submenu, a separator, Exit) and Run (Start,
// a disabled Stop, Delete), items numbered apart from their order; window 2 has no menu; window 3 has one item on
// its bar and no shortcut.
ProjectMenus NestedMenus() {
    // Checked is written as CHECKED and Disabled as GRAYED. The Exit flag gives the item an id of
    // 50000 plus its number instead of 40000 plus it, and adds a note about closing the window to
    // its handler. The quotes and backslash in this caption are doubled in the script but kept
    // plain in the handler comments.
    MenuEntry recent = Item("Say \"hi\" C:\\data", 6);
    recent.Checked = true;
    MenuEntry exit = Item("E&xit", 3, "Alt+F4", "Ends the program.");
    exit.Exit = true;
    MenuEntry stop = Item("St&op", 4, "Ctrl+Shift+S", "Stops the run.");
    stop.Disabled = true;
    ProjectMenus menus;
    menus.Set({1,
               {Submenu("&File", {Item("&Open...", 1, "Ctrl+O", "Opens a data file."),
                                  Submenu("&Recent", {recent, Submenu("Empty", {})}), MenuSeparator(), exit}),
                Submenu("&Run", {Item("&Start", 2, "F5"), stop, Item("&Delete", 5, "Del", "Deletes the run.")})}});
    menus.Set({3, {Item("&Help", 1)}});
    return menus;
}

// This uses EXPECT_TRUE instead of ASSERT_TRUE because googletest's ASSERT macros only work in
// functions returning void.
std::unique_ptr<Project> ThreeWindows() {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    EXPECT_TRUE(project->Windows.Resize(3));
    return project;
}

// Lines of a resource script: a leading blank each, CR LF after each. The script's "\t" is a backslash and a t.
std::string ScriptLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines) text.append(" ").append(line).append("\r\n");
    return text;
}

// The empty submenu gets a single SEPARATOR so that no POPUP is left empty. Letter shortcuts are
// quoted keys; F5, F4 and Del are written as hex key codes (0x74, 0x73, 0x2E). Window 2, with no
// menu, gets nothing. Window 3, with no shortcut, gets a menu and no ACCELERATORS block.
const std::string kNestedMenuScript = ScriptLines({
    R"(GUX_MENU_1 MENU DISCARDABLE)",
    R"(BEGIN)",
    R"(    POPUP "&File")",
    R"(    BEGIN)",
    R"(        MENUITEM "&Open...\tCtrl+O", 40001)",
    R"(        POPUP "&Recent")",
    R"(        BEGIN)",
    R"(            MENUITEM "Say ""hi"" C:\\data", 40006, CHECKED)",
    R"(            POPUP "Empty")",
    R"(            BEGIN)",
    R"(                MENUITEM SEPARATOR)",
    R"(            END)",
    R"(        END)",
    R"(        MENUITEM SEPARATOR)",
    R"(        MENUITEM "E&xit\tAlt+F4", 50003)",
    R"(    END)",
    R"(    POPUP "&Run")",
    R"(    BEGIN)",
    R"(        MENUITEM "&Start\tF5", 40002)",
    R"(        MENUITEM "St&op\tCtrl+Shift+S", 40004, GRAYED)",
    R"(        MENUITEM "&Delete\tDel", 40005)",
    R"(    END)",
    R"(END)",
    R"(GUX_ACCEL_1 ACCELERATORS DISCARDABLE)",
    R"(BEGIN)",
    R"(    "O", 40001, VIRTKEY, CONTROL)",
    R"(    0x74, 40002, VIRTKEY)",
    R"(    0x73, 50003, VIRTKEY, ALT)",
    R"(    "S", 40004, VIRTKEY, CONTROL, SHIFT)",
    R"(    0x2E, 40005, VIRTKEY)",
    R"(END)",
    R"(GUX_MENU_3 MENU DISCARDABLE)",
    R"(BEGIN)",
    R"(    MENUITEM "&Help", 40001)",
    R"(END)",
});

// Cases follow item numbers, not menu order, and window 2 has no case. The path line takes the
// captions without their & marks, while the caption line keeps them. A missing shortcut prints as
// "none", and a missing description as "== |".
const std::string kNestedMenuHandlers = ExpectedText(R"(
 subroutine MenuItemSelected(WndNumber,ItemNumber)
 integer*4 WndNumber,ItemNumber
 {R67}
 ! Purpose - handler for the items of the windows' menu bars, called when
 !           an item is clicked or its shortcut is pressed
 ! Parameters:
 !\t\t       WndNumber     - current window number
 !\t\t       ItemNumber    - current menu item number
 {R67}
 \tselect case(WndNumber)
 \t\tcase(1)
 \t\t\tselect case(ItemNumber)
 \t\t\t\tcase(1)
 {R56}
 \t\t\t\t!  Put here your handler/subroutine for menu item #1
 \t\t\t\t!  File > Open...
 \t\t\t\t!  Item caption:
 \t\t\t\t!  <<&Open...>>
 \t\t\t\t!  Shortcut: Ctrl+O
 \t\t\t\t!  Item description:
 \t\t\t\t!  == Opens a data file.
 \t\t\t\t!
 {P}
 {P}  You can use the next subroutines for menu item management :
 {P}\t\tcall CheckGUXMenuItem(1,1,on)
 {P}\t\tcall EnableGUXMenuItem(1,1,on)
 {P}
 {R56}
 \t\t\t\tcase(2)
 {R56}
 \t\t\t\t!  Put here your handler/subroutine for menu item #2
 \t\t\t\t!  Run > Start
 \t\t\t\t!  Item caption:
 \t\t\t\t!  <<&Start>>
 \t\t\t\t!  Shortcut: F5
 \t\t\t\t!  Item description:
 \t\t\t\t!  == |
 \t\t\t\t!
 {P}
 {P}  You can use the next subroutines for menu item management :
 {P}\t\tcall CheckGUXMenuItem(1,2,on)
 {P}\t\tcall EnableGUXMenuItem(1,2,on)
 {P}
 {R56}
 \t\t\t\tcase(3)
 {R56}
 \t\t\t\t!  Put here your handler/subroutine for menu item #3
 \t\t\t\t!  File > Exit
 \t\t\t\t!  Item caption:
 \t\t\t\t!  <<E&xit>>
 \t\t\t\t!  Shortcut: Alt+F4
 \t\t\t\t!  Item description:
 \t\t\t\t!  == Ends the program.
 \t\t\t\t!
 \t\t\t\t!  Remember, please, that after this code runs
 \t\t\t\t!  this item will close window #1 (and the application).
 {P}
 {P}  You can use the next subroutines for menu item management :
 {P}\t\tcall CheckGUXMenuItem(1,3,on)
 {P}\t\tcall EnableGUXMenuItem(1,3,on)
 {P}
 {R56}
 \t\t\t\tcase(4)
 {R56}
 \t\t\t\t!  Put here your handler/subroutine for menu item #4
 \t\t\t\t!  Run > Stop
 \t\t\t\t!  Item caption:
 \t\t\t\t!  <<St&op>>
 \t\t\t\t!  Shortcut: Ctrl+Shift+S
 \t\t\t\t!  Item description:
 \t\t\t\t!  == Stops the run.
 \t\t\t\t!
 {P}
 {P}  You can use the next subroutines for menu item management :
 {P}\t\tcall CheckGUXMenuItem(1,4,on)
 {P}\t\tcall EnableGUXMenuItem(1,4,on)
 {P}
 {R56}
 \t\t\t\tcase(5)
 {R56}
 \t\t\t\t!  Put here your handler/subroutine for menu item #5
 \t\t\t\t!  Run > Delete
 \t\t\t\t!  Item caption:
 \t\t\t\t!  <<&Delete>>
 \t\t\t\t!  Shortcut: Del
 \t\t\t\t!  Item description:
 \t\t\t\t!  == Deletes the run.
 \t\t\t\t!
 {P}
 {P}  You can use the next subroutines for menu item management :
 {P}\t\tcall CheckGUXMenuItem(1,5,on)
 {P}\t\tcall EnableGUXMenuItem(1,5,on)
 {P}
 {R56}
 \t\t\t\tcase(6)
 {R56}
 \t\t\t\t!  Put here your handler/subroutine for menu item #6
 \t\t\t\t!  File > Recent > Say "hi" C:\data
 \t\t\t\t!  Item caption:
 \t\t\t\t!  <<Say "hi" C:\data>>
 \t\t\t\t!  Shortcut: none
 \t\t\t\t!  Item description:
 \t\t\t\t!  == |
 \t\t\t\t!
 {P}
 {P}  You can use the next subroutines for menu item management :
 {P}\t\tcall CheckGUXMenuItem(1,6,on)
 {P}\t\tcall EnableGUXMenuItem(1,6,on)
 {P}
 {R56}
 \t\t\tend select
 \t\tcase(3)
 \t\t\tselect case(ItemNumber)
 \t\t\t\tcase(1)
 {R56}
 \t\t\t\t!  Put here your handler/subroutine for menu item #1
 \t\t\t\t!  Help
 \t\t\t\t!  Item caption:
 \t\t\t\t!  <<&Help>>
 \t\t\t\t!  Shortcut: none
 \t\t\t\t!  Item description:
 \t\t\t\t!  == |
 \t\t\t\t!
 {P}
 {P}  You can use the next subroutines for menu item management :
 {P}\t\tcall CheckGUXMenuItem(3,1,on)
 {P}\t\tcall EnableGUXMenuItem(3,1,on)
 {P}
 {R56}
 \t\t\tend select
 \tend select
 return
 end
)");

// The menu resources must be inserted just before this line of the script.
constexpr std::string_view kResourcesEnd = " #endif    // English (U.S.) resources\r\n";

class GenerateMenus : public ::testing::Test {
protected:
    // The second member of the options is left empty. The result carries the generation's status
    // and written files, whether user code was removed, and the backup folder.
    RegenerationResult Generate(const ProjectMenus& menus) const {
        return RegenerateCvfProject(*project_, folder_.Paths(), {kNow, {}}, menus);
    }

    // The generated text with `lines` inserted after the line that begins with `after`, searched from the line
    // that begins with `from`.
    [[nodiscard]] static std::string WithLinesAfter(std::string text, std::string_view from, std::string_view after,
                                                    std::string_view lines) {
        const std::size_t start = text.find(from);
        const std::size_t line = text.find(after, start);
        const std::size_t end = text.find("\r\n", line) + 2;
        return text.insert(end, lines);
    }

    std::unique_ptr<Project> project_ = ThreeWindows();
    GenerationFolder folder_;
};

// The script made with menus must equal the script made without them, plus the menu block before
// the resources' end. Without menus, neither the handler source nor GUX_GUI.menus.json is written.
TEST_F(GenerateMenus, TheScriptHoldsEachWindowsMenuAndShortcutsAfterItsOtherResources) {
    GenerationFolder withoutMenus;
    ASSERT_TRUE(GenerateCvfProject(*project_, withoutMenus.Paths()).Status.Ok());
    ASSERT_TRUE(GenerateCvfProject(*project_, folder_.Paths(), NestedMenus()).Status.Ok());

    std::string expected = withoutMenus.Generated("Demo.rc");
    expected.insert(expected.find(kResourcesEnd), kNestedMenuScript);
    EXPECT_EQ(folder_.Generated("Demo.rc"), expected);
    EXPECT_EQ(folder_.Generated(kMenuSource), kNestedMenuHandlers);
    EXPECT_FALSE(withoutMenus.TargetFiles().contains(std::string(kMenuSource)));
    EXPECT_FALSE(withoutMenus.TargetFiles().contains("GUX_GUI.menus.json"));
}

TEST_F(GenerateMenus, CodeOfAMovedItemStaysWithItsNumberAndCodeOfARemovedItemIsRemoved) {
    // User code is placed below the "Put here" lines of items 4 (Stop) and 6 (the Recent item), as
    // a user would edit the source.
    ASSERT_TRUE(Generate(NestedMenus()).Generation.Status.Ok());
    const std::string stopCode = "\t\t\t\tcall stop_run()\r\n";
    const std::string recentCode = "\t\t\t\tcall open_recent()\r\n";
    std::string source = folder_.Generated(kMenuSource);
    source = WithLinesAfter(source, " \t\t\t\tcase(4)", " \t\t\t\t!  Put here", stopCode);
    source = WithLinesAfter(source, " \t\t\t\tcase(6)", " \t\t\t\t!  Put here", recentCode);
    PutFileBytes(folder_.Target() / kMenuSource, source);

    // Stop goes from Run to File, keeping its number; the item of Recent goes.
    ProjectMenus changed = NestedMenus();
    // The test edits a copy of window 1's menu, and Set puts it back in place of the old one.
    WindowMenu menu = *changed.For(1);
    MenuEntry& file = menu.Bar[0];
    MenuEntry& run = menu.Bar[1];
    // file.Entries[1] is Recent. Erasing its first entry removes item 6 and leaves only the Empty
    // submenu.
    file.Entries[1].Entries.erase(file.Entries[1].Entries.begin());
    // Stop is copied into File at index 1 before it is erased from Run. Erasing it first would
    // move Delete to run.Entries[1].
    file.Entries.insert(file.Entries.begin() + 1, run.Entries[1]);
    run.Entries.erase(run.Entries.begin() + 1);
    changed.Set(menu);
    const RegenerationResult result = Generate(changed);

    ASSERT_TRUE(result.Generation.Status.Ok()) << result.Generation.Status.Reason;
    EXPECT_TRUE(result.CodeRemoved);
    GenerationFolder fresh;
    ASSERT_TRUE(GenerateCvfProject(*project_, fresh.Paths(), changed).Status.Ok());
    const std::string moved = fresh.Generated(kMenuSource);
    ASSERT_NE(moved.find("!  File > Stop"), std::string::npos);
    // Item 4 keeps its code at its new place, and the rest equals a fresh generation of the
    // changed menus.
    EXPECT_EQ(folder_.Generated(kMenuSource), WithLinesAfter(moved, " \t\t\t\tcase(4)", " \t\t\t\t!  Put here", stopCode));
    // Removed code is written under a line naming its source, subroutine, window and item. Each
    // code line is prefixed with "!" so it compiles as a comment.
    EXPECT_EQ(folder_.Generated(kRemovedUserCodeFileName),
              RemovedUserCodeHeader() +
                  " ! From GUX_Menu_Handlers.f90, subroutine MenuItemSelected, window 1, item 6:\r\n"
                  "!\t\t\t\tcall open_recent()\r\n");
}

// With all menus gone, the script equals one generated without menus, and the handler source and
// menu file are deleted. Item 1 of window 3's code moves to the removed-code file, and the old
// source stays in the backup folder.
TEST_F(GenerateMenus, AProjectThatLosesItsMenusMovesTheirCodeToTheRemovedCodeAndLosesTheSource) {
    ASSERT_TRUE(Generate(NestedMenus()).Generation.Status.Ok());
    const std::string helpCode = "\t\t\t\tcall show_help()\r\n";
    PutFileBytes(folder_.Target() / kMenuSource, WithLinesAfter(folder_.Generated(kMenuSource), " \t\tcase(3)",
                                                                " \t\t\t\t!  Put here", helpCode));

    const RegenerationResult result = Generate(ProjectMenus{});

    ASSERT_TRUE(result.Generation.Status.Ok()) << result.Generation.Status.Reason;
    GenerationFolder withoutMenus;
    ASSERT_TRUE(GenerateCvfProject(*project_, withoutMenus.Paths()).Status.Ok());
    EXPECT_EQ(folder_.Generated("Demo.rc"), withoutMenus.Generated("Demo.rc"));
    EXPECT_FALSE(folder_.TargetFiles().contains(std::string(kMenuSource)));
    EXPECT_FALSE(folder_.TargetFiles().contains("GUX_GUI.menus.json"));
    EXPECT_EQ(folder_.Generated(kRemovedUserCodeFileName),
              RemovedUserCodeHeader() +
                  " ! From GUX_Menu_Handlers.f90, subroutine MenuItemSelected, window 3, item 1:\r\n"
                  "!\t\t\t\tcall show_help()\r\n");
    EXPECT_TRUE(std::filesystem::exists(folder_.Target() / result.BackupFolder / kMenuSource));
}

// Identical menus regenerate to the same bytes, and no backup folder is made when nothing changes.
TEST_F(GenerateMenus, GeneratingTheSameMenusAgainChangesNothing) {
    ASSERT_TRUE(Generate(NestedMenus()).Generation.Status.Ok());
    const std::string source = folder_.Generated(kMenuSource);

    const RegenerationResult again = Generate(NestedMenus());

    ASSERT_TRUE(again.Generation.Status.Ok());
    EXPECT_TRUE(again.BackupFolder.empty());
    EXPECT_EQ(folder_.Generated(kMenuSource), source);
}

}  // namespace
}  // namespace gux
