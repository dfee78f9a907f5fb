// The window editor's "Menu" tab in the real wizard: a File menu with a submenu and a shortcut built through the
// page's buttons and fields, a shortcut used twice refused in a message box, the menu file written by the save and
// taken back by the undo; the menu bar of the preview's windows, read as Win32 holds it.

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "editors/window/menu_page_win.h"
#include "editors/window/window_editor.h"
#include "model/menu_file.h"
#include "model/program_folders.h"
#include "preview/menu_bar_win.h"
#include "preview/preview_win.h"
#include "preview/wizard_engine_host_win.h"
#include "session/session.h"
#include "menu_entries.h"

namespace gux::test {
namespace {

namespace fs = std::filesystem;

// Each test starts in window 1's editor on the Menu tab, in view mode.
class MenuEditorTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        wizard_->OpenEditor(WindowSelection(CurrentProject(), 1));
        ASSERT_NE(wizard_->Editor(), nullptr);
        OpenTab(kMenuTab);
    }

    HWND PageTree() const { return PageItem(kMenuTreeId); }

    std::vector<std::string> PageTreeTexts() const { return TreeTextsOf(PageTree()); }

    // Typing into a field: its text set, which tells the page as typing does.
    void Type(int field, const char* text) {
        SetWindowTextA(PageItem(field), text);
        Pump(10);
    }
    // A shortcut chosen in the dropdown, as a click on its line tells the page.
    void ChooseShortcut(const char* name) {
        const HWND box = PageItem(kMenuShortcutId);
        // CB_SELECTSTRING selects the first line beginning with name (-1 searches the whole list)
        // but sends no CBN_SELCHANGE, so the notification is sent to the page by hand.
        SendMessageA(box, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
        SendMessageA(wizard_->Editor()->PageHwnd(), WM_COMMAND, MAKEWPARAM(kMenuShortcutId, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(box));
        Pump(10);
    }
    // The combo's text is the chosen line, and it reads "(none)" when no shortcut is set.
    std::string ChosenShortcut() const { return TextOf(PageItem(kMenuShortcutId)); }

    // The menu file's path is derived from the current project file, and the file exists only
    // after a save.
    fs::path MenuFile() const { return MenuFilePath(wizard_->CurrentSession().CurrentProjectFile()); }
};

TEST_F(MenuEditorTest, BuildsAFileMenuWithASubmenuAndAShortcutThatTheSaveWritesAndTheUndoTakesBack) {
    EXPECT_TRUE(PageTreeTexts().empty());
    EXPECT_FALSE(IsWindowEnabled(PageItem(kMenuAddItemId))) << "view mode";
    Command(kCmdEditParameters);
    ASSERT_TRUE(IsWindowEnabled(PageItem(kMenuAddItemId)));

    // Move In puts the item just added inside the submenu above it, as the saved structure below
    // shows.
    Click(kMenuAddSubmenuId);
    Type(kMenuCaptionField, "&File");
    Click(kMenuAddItemId);
    Click(kMenuMoveInId);
    Type(kMenuCaptionField, "&Open...");
    ChooseShortcut("Ctrl+O");
    // The number field shows 1 for Open and 2 for One. These are the numbers the saved entries
    // carry.
    EXPECT_EQ(TextOf(PageItem(kMenuNumberField)), "1");
    Click(kMenuCheckedId);
    Type(kMenuDescriptionField, "Opens a file.");
    Click(kMenuAddSubmenuId);
    Type(kMenuCaptionField, "&Recent");
    Click(kMenuAddItemId);
    Click(kMenuMoveInId);
    Type(kMenuCaptionField, "One");
    EXPECT_EQ(TextOf(PageItem(kMenuNumberField)), "2");
    // The page tree lists lines depth first, with a tab and the shortcut appended to an item's
    // caption.
    EXPECT_EQ(PageTreeTexts(), (std::vector<std::string>{"&File", "&Open...\tCtrl+O", "&Recent", "One"}));

    // The shortcut of "Open..." again, for "One": refused, and "One" keeps none.
    auto box = AnswerMessageBoxLater("Menu...", IDOK);
    ChooseShortcut("Ctrl+O");
    const SeenMessageBox seen = Await(box);
    EXPECT_EQ(seen.Text, "The shortcut Ctrl+O is already used by the item \"File > Open...\" of this window.");
    EXPECT_EQ(ChosenShortcut(), "(none)");
    ChooseShortcut("F5");
    EXPECT_FALSE(fs::exists(MenuFile())) << "nothing is written before the save";

    // Only the save writes the menu file and records an undo step named after the window.
    Command(kCmdSaveParameters);
    EXPECT_TRUE(ButtonEnabled(kCmdEditParameters)) << "view mode after the save";
    EXPECT_EQ(wizard_->CurrentSession().History.UndoName(), "Save menu of Window_001");
    MenuEntry open = Item("&Open...", 1, "Ctrl+O");
    open.Checked = true;
    open.Description = "Opens a file.";
    ProjectMenus expected;
    // Window 1's expected menus: File holds Open (number 1, Ctrl+O, checked, with its description)
    // and the Recent submenu, which holds One (number 2, F5).
    expected.Set({1, {Submenu("&File", {open, Submenu("&Recent", {Item("One", 2, "F5")})})}});
    ProjectMenus onDisk;
    const FileStatus read = ReadMenuFile(wizard_->CurrentSession().CurrentProjectFile(), 1, onDisk);
    ASSERT_TRUE(read.Ok()) << read.Reason;
    EXPECT_EQ(onDisk, expected);
    EXPECT_EQ(PageTreeTexts(), (std::vector<std::string>{"&File", "&Open...\tCtrl+O", "&Recent", "One\tF5"}));

    // Undo removes the file and empties the session's menus while the editor stays on the Menu
    // tab. Redo brings back exactly the saved menus.
    wizard_->Undo();
    Pump(20);
    EXPECT_FALSE(fs::exists(MenuFile()));
    EXPECT_TRUE(wizard_->CurrentSession().Menus.Empty());
    ASSERT_NE(wizard_->Editor(), nullptr);
    EXPECT_EQ(wizard_->Editor()->CurrentTab(), kMenuTab);
    EXPECT_TRUE(PageTreeTexts().empty());
    wizard_->Redo();
    Pump(20);
    EXPECT_EQ(wizard_->CurrentSession().Menus, expected);
    EXPECT_EQ(PageTreeTexts(), (std::vector<std::string>{"&File", "&Open...\tCtrl+O", "&Recent", "One\tF5"}));
}

TEST_F(MenuEditorTest, RestoreDropsWhatWasNotSavedAndASeparatorIsRefusedOnTheBar) {
    Command(kCmdEditParameters);
    auto box = AnswerMessageBoxLater("Menu...", IDOK);
    // A separator at the top level is refused with a box. The standard File button then fills the
    // tree with a File menu of four items and a separator.
    Click(kMenuAddSeparatorId);
    EXPECT_EQ(Await(box).Text, "A separator cannot stand on the menu bar: it belongs in a menu...");
    Click(kMenuStandardFileId);
    EXPECT_EQ(PageTreeTexts(), (std::vector<std::string>{"&File", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...",
                                                         "----------------", "E&xit\tAlt+F4"}));
    // Restore throws away the unsaved build: the tree is empty, no file is written and no undo
    // step exists.
    Command(kCmdRestoreParameters);
    EXPECT_TRUE(PageTreeTexts().empty());
    EXPECT_FALSE(fs::exists(MenuFile()));
    EXPECT_TRUE(wizard_->CurrentSession().History.UndoName().empty());
}

// The preview's window 1 is made with the session's menu bar; choosing an item does nothing but close the menu.
TEST_F(MenuEditorTest, ThePreviewShowsTheMenuBarAndAnItemChosenThereDoesNothing) {
    PreviewWindowOneAtOnce();
    MenuEntry open = Item("&Open...", 1, "Ctrl+O");
    open.Disabled = true;
    MenuEntry exit = Item("E&xit", 2);
    exit.Exit = true;
    ProjectMenus menus;
    menus.Set({1, {Submenu("&File", {open, MenuSeparator(), exit}), Item("&Help", 3, "F1")}});
    // The menus go into the session through ChangeMenus under the save's undo name, without using
    // the editor page.
    ASSERT_TRUE(ChangeMenus(wizard_->CurrentSession(), menus, "Save menu of Window_001", {}).Ok());
    ChooseMenu(kCmdFile);
    const HWND button = GetDlgItem(Page(), kCmdPreviewProgram);
    SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(kCmdPreviewProgram, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    // The test pumps until the preview's window 1 exists before reading its menu bar.
    ASSERT_TRUE(PumpUntil([] { return preview::PreviewWindowHandle(1) != nullptr; }, 5000));
    Pump(100);
    const HWND window = preview::PreviewWindowHandle(1);
    const HMENU bar = GetMenu(window);
    ASSERT_NE(bar, nullptr);
    const auto text = [](HMENU menu, int index) {
        char read[64] = {};
        GetMenuStringA(menu, static_cast<UINT>(index), read, sizeof read, MF_BYPOSITION);
        return std::string(read);
    };
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(text(bar, 0), "&File");
    EXPECT_EQ(text(bar, 1), "&Help\tF1");
    // Ids seen here are 40000 plus an item's number (Help 3 gives 40003, Open 1 gives 40001), and
    // 50000 plus the number for the Exit item (2 gives 50002).
    EXPECT_EQ(GetMenuItemID(bar, 1), 40003u);
    const HMENU file = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(text(file, 0), "&Open...\tCtrl+O");
    EXPECT_EQ(GetMenuItemID(file, 0), 40001u);
    EXPECT_TRUE(GetMenuState(file, 0, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(file, 2), 50002u);

    // Not even the Exit item closes the window, as it does in the generated program.
    for (const int id : {40001, 40003, 50002}) {
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
        Pump(50);
        EXPECT_EQ(preview::PreviewWindowHandle(1), window) << id;
    }
    PressBack();
}

// A line of a Win32 menu as GetMenuItemInfo reads it (the id of a submenu's line left 0).
struct Line {
    std::string Text;
    // 0 for a submenu's line.
    UINT Id;
    UINT Type;
    bool Checked;
    bool Grayed;  // a separator's state is not read: Wine reports it grayed
    bool Popup;
    friend bool operator==(const Line&, const Line&) = default;
    // gtest calls this to print Line values when a comparison of them fails.
    friend void PrintTo(const Line& line, std::ostream* out) {
        *out << "{\"" << line.Text << "\", " << line.Id << ", " << line.Type << ", " << line.Checked << ", "
             << line.Grayed << ", " << line.Popup << "}";
    }
};

// The preview's host builds each window's menu bar from the session's menus.
TEST(PreviewMenuBar, IsBuiltFromTheSessionsMenusWithCaptionsShortcutsStatesAndIds) {
    // A standalone session with menus for window 2 only. The host is built from it with the module
    // handle and null for its other three inputs.
    Session session;
    MenuEntry open = Item("&Open...", 1, "Ctrl+O");
    open.Checked = true;
    MenuEntry save = Item("&Save", 2);
    save.Disabled = true;
    MenuEntry exit = Item("E&xit", 4, "Alt+F4");
    exit.Exit = true;
    session.Menus.Set({2,
                       {Submenu("&File", {open, save, MenuSeparator(), Submenu("&Recent", {Item("One", 3)}), exit}),
                        Item("&Help", 5, "F1")}});
    const std::unique_ptr<preview::EngineHost> host =
        preview::MakeWizardEngineHost({GetModuleHandleA(nullptr), nullptr, nullptr, nullptr, &session});
    // Window 1 has no menus in the session, so it gets no bar.
    EXPECT_EQ(host->MenuBarOf(1), nullptr) << "window 1 has no menu";
    const HMENU bar = host->MenuBarOf(2);
    ASSERT_NE(bar, nullptr);

    // Reads every line by position with one GetMenuItemInfoA call for type, id, state, text and
    // submenu. A submenu line's id is recorded as 0, and a separator's grey state as false.
    const auto lines = [](HMENU menu) {
        std::vector<Line> read;
        for (int index = 0; index < GetMenuItemCount(menu); ++index) {
            char text[128] = {};
            MENUITEMINFOA info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
            info.dwTypeData = text;
            info.cch = sizeof text;
            EXPECT_TRUE(GetMenuItemInfoA(menu, static_cast<UINT>(index), TRUE, &info));
            const bool separator = (info.fType & MFT_SEPARATOR) != 0;
            read.push_back({text, info.hSubMenu != nullptr ? 0U : info.wID, info.fType,
                            (info.fState & MFS_CHECKED) != 0, !separator && (info.fState & MF_GRAYED) != 0,
                            info.hSubMenu != nullptr});
        }
        return read;
    };
    // The same id rule holds here: Help 5 gives 40005, Exit 4 gives 50004, and One, inside Recent
    // at index 3 of File, gives 40003.
    EXPECT_EQ(lines(bar), (std::vector<Line>{{"&File", 0, MFT_STRING, false, false, true},
                                             {"&Help\tF1", 40005, MFT_STRING, false, false, false}}));
    const HMENU file = GetSubMenu(bar, 0);
    EXPECT_EQ(lines(file), (std::vector<Line>{{"&Open...\tCtrl+O", 40001, MFT_STRING, true, false, false},
                                              {"&Save", 40002, MFT_STRING, false, true, false},
                                              {"", 0, MFT_SEPARATOR, false, false, false},
                                              {"&Recent", 0, MFT_STRING, false, false, true},
                                              {"E&xit\tAlt+F4", 50004, MFT_STRING, false, false, false}}));
    EXPECT_EQ(lines(GetSubMenu(file, 3)), (std::vector<Line>{{"One", 40003, MFT_STRING, false, false, false}}));
    // The bar was made for this test and is destroyed here; DestroyMenu also destroys its
    // submenus.
    DestroyMenu(bar);
    // A model whose window 3 has an empty entry list yields no menu bar at all.
    EXPECT_EQ(preview::MenuBarFromModel({3, {}}), nullptr);
}

}  // namespace
}  // namespace gux::test
