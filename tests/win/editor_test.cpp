// The property editor in real windows: opening from the Edit page's tree, view and edit mode, the program
// parameters page, and the project file that "Save Current Project As..." writes afterwards.

#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <future>
#include <string>
#include <vector>

#include "dialogs/picker_rules.h"
#include "dialogs/pickers_win.h"
#include "editor_fixture.h"
#include "editors/controls/button_editor.h"
#include "editors/controls/edit_box_editor.h"
#include "editors/controls/list_box_editor.h"
#include "editors/controls/static_editor.h"
#include "editors/editor_window_win.h"
#include "editors/framework/style_selector.h"
#include "editors/program/program_editor.h"
#include "editors/program/program_page_win.h"
#include "editors/window/window_contents.h"
#include "editors/window/window_editor.h"
#include "editors/window/window_pages_win.h"
#include "model/new_controls.h"
#include "model/project_file.h"
#include "model/style_tables.h"
#include "preview/placement_preview_win.h"
#include "preview/preview_win.h"
#include "shell/edit_page_win.h"
#include "shell/file_page_win.h"
#include "shell/structure_tree_items.h"
#include "shell/wizard_preview_win.h"

namespace gux::test {
namespace {

// Row 3 is the first window's row. The test opens that window's editor and checks its class, its
// parent, its placement, its frame styles, its three bottom buttons and its popup menus. It then
// checks that selecting another row replaces the editor and that leaving the Edit page destroys
// it.
TEST_F(EditorTest, SelectingAnElementOpensItsEditorInTheEditorArea) {
    SelectRow(3);  // the window
    EditorWindow* editor = wizard_->Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(ClassOf(editor->Hwnd()), "WizardEditWindowClass");
    EXPECT_EQ(GetParent(editor->Hwnd()), Page());
    // The editor's rectangle is compared with EditorArea one edge at a time, so a failure shows
    // which side is off.
    const RECT placed = RectIn(Page(), editor->Hwnd());
    const RECT area = edit_->EditorArea();
    EXPECT_EQ(placed.left, area.left);
    EXPECT_EQ(placed.top, area.top);
    EXPECT_EQ(placed.right, area.right);
    EXPECT_EQ(placed.bottom, area.bottom);
    const LONG_PTR exStyle = GetWindowLongPtrA(editor->Hwnd(), GWL_EXSTYLE);
    // Masking with all three bits and comparing against all three means each bit must be set. Any
    // other extended style bits may also be present without failing the check.
    EXPECT_EQ(exStyle & (WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE),
              WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE);
    // The three buttons share the bottom strip: 10 pixels in, a third of the rest each, 30 high, 40 up.
    RECT client{};
    GetClientRect(editor->Hwnd(), &client);
    // Worked example: a client width of 620 gives (620 - 20) / 3 = 200, so the buttons start at x
    // = 10, 210 and 410 and are 200 wide each. Integer division drops the remainder, so the right
    // margin can be a pixel or two wider than 10.
    const int width = (client.right - 20) / 3;
    const struct {
        int id;
        const char* caption;
    } buttons[] = {{kCmdEditParameters, "Edit Parameters"},
                   {kCmdRestoreParameters, "Restore Previous Parameters"},
                   {kCmdSaveParameters, "Save Parameters Values"}};
    for (int i = 0; i < 3; ++i) {
        // SCOPED_TRACE adds the caption to any failure inside this iteration, so the message names
        // which of the three buttons is wrong.
        SCOPED_TRACE(buttons[i].caption);
        HWND button = GetDlgItem(editor->Hwnd(), buttons[i].id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(TextOf(button), buttons[i].caption);
        const RECT at = RectIn(editor->Hwnd(), button);
        // Each left edge is one width past the previous one, with no gap, so neighbouring buttons
        // touch.
        EXPECT_EQ(at.left, 10 + i * width);
        EXPECT_EQ(at.right - at.left, width);
        // The top is measured up from the client bottom. Being 40 up and 30 high leaves 10 pixels
        // below each button.
        EXPECT_EQ(at.top, client.bottom - 40);
        EXPECT_EQ(at.bottom - at.top, 30);
    }
    // The popup menus of the pages' select buttons.
    HMENU colours = editor->Menu(EditorMenu::Colour);
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(GetMenuItemCount(colours), 5);
    EXPECT_EQ(GetMenuItemID(colours, 0), static_cast<UINT>(kCmdSystemColor));
    EXPECT_EQ(GetMenuItemID(colours, 4), static_cast<UINT>(kCmdSystemBrush));
    EXPECT_EQ(GetMenuItemCount(editor->Menu(EditorMenu::SmallIcon)), 3);
    // Item index 4 being kCmdNoCursor means the cursor menu has at least five items.
    EXPECT_EQ(GetMenuItemID(editor->Menu(EditorMenu::Cursor), 4), static_cast<UINT>(kCmdNoCursor));

    // Another element replaces it; leaving the page closes it.
    SelectRow(4);
    ASSERT_NE(wizard_->Editor(), nullptr);
    EXPECT_EQ(wizard_->Editor()->Editor().Selection().Kind, ElementKind::Button);
    // Choosing the File command leaves the Edit page, and the wizard then reports no open editor.
    ChooseMenu(kCmdFile);
    EXPECT_EQ(wizard_->Editor(), nullptr);
}

// The program page's add, move and delete commands change the window list and the tree rows
// together. They also work in view mode but not in edit mode.
TEST_F(EditorTest, WindowsAreAddedMovedAndDeletedOnTheProgramPageAndTheTreeFollows) {
    // Selecting a different row first makes the later selection of row 0 a real change of
    // selection.
    SelectRow(1);
    SelectRow(0);  // the program, selected at first, opens when selected again
    ASSERT_NE(wizard_->Editor(), nullptr);
    // Reads the program page's window list back, in display order, into a 160-byte zeroed buffer
    // per item.
    const auto listed = [&] {
        std::vector<std::string> items;
        const HWND list = PageItem(kWindowListId);
        for (int i = 0; i < static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)); ++i) {
            char text[160] = {};
            SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            items.emplace_back(text);
        }
        return items;
    };
    // Counts only the tree rows whose text is exactly "GUX Window", so rows for other elements do
    // not count.
    const auto windowItems = [&] {
        const std::vector<std::string> texts = TreeTexts();
        return std::count(texts.begin(), texts.end(), "GUX Window");
    };
    EXPECT_TRUE(IsWindowEnabled(PageItem(kAddWindowId))) << "the window commands work in view mode";
    EXPECT_EQ(listed(), std::vector<std::string>{"Window_001 - First Application Window"});

    // The watcher is started before the click. The click is posted, so this call returns before
    // the handler shows its box, and the test reaches Await while the box is up.
    auto added = AnswerMessageBoxLater("Add New Window...", IDOK);
    PostMessageA(PageItem(kAddWindowId), BM_CLICK, 0, 0);
    EXPECT_TRUE(Await(added).Found);
    Pump(20);
    // The new window gets the next number and the title "Window 2". The existing entry is
    // unchanged.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Window_001 - First Application Window", "Window_002 - Window 2"}));
    EXPECT_EQ(windowItems(), 2);
    EXPECT_TRUE(wizard_->CurrentSession().ProjectNotSaved());

    // LB_SETCURSEL does not notify the parent. The LBN_SELCHANGE that a user's click would produce
    // is therefore sent by hand so the page learns which window is selected.
    SendMessageA(PageItem(kWindowListId), LB_SETCURSEL, 1, 0);
    SendMessageA(wizard_->Editor()->PageHwnd(), WM_COMMAND, MAKEWPARAM(kWindowListId, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(PageItem(kWindowListId)));
    SendMessageA(PageItem(kMoveWindowUpId), BM_CLICK, 0, 0);
    Pump(20);
    // The numbers stay with the positions while the titles swap, so the window moved up becomes
    // Window_001.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Window_001 - Window 2", "Window_002 - First Application Window"}));
    EXPECT_EQ(CurrentProject().Window(1).ParentMode, CurrentProject().Parameters.WallpaperPresent)
        << "the new window 1 takes window 1's rules";

    // Deleting asks a yes/no question. IDYES confirms it, after which both the list and the tree
    // are back to one window.
    auto asked = AnswerMessageBoxLater("Delete Selected Window...", IDYES);
    PostMessageA(PageItem(kDeleteWindowId), BM_CLICK, 0, 0);
    EXPECT_TRUE(Await(asked).Found);
    Pump(20);
    EXPECT_EQ(listed(), std::vector<std::string>{"Window_001 - First Application Window"});
    EXPECT_EQ(windowItems(), 1);

    Command(kCmdEditParameters);
    // Restore follows at once so the test ends in view mode without keeping the edit.
    EXPECT_FALSE(IsWindowEnabled(PageItem(kAddWindowId))) << "not while the parameters are edited";
    Command(kCmdRestoreParameters);
}

// The project is saved under a name of its own, its program parameters are edited, thrown away and
// edited again, and the saved file is read back to check the kept values.
TEST_F(EditorTest, ProgramEditorEditsSavesAndTheProjectFileKeepsIt) {
    // A project of the user's own, saved under its name: a later save in place keeps what was edited.
    SaveProjectAs("Beams");
    ChooseMenu(kCmdEdit);
    // edit_ from SetUp is taken again from the current page after returning to Edit, so the later
    // Panel() calls use the page now shown.
    edit_ = dynamic_cast<EditPage*>(wizard_->Main()->CurrentPage());
    ASSERT_NE(edit_, nullptr);
    SelectRow(1);
    SelectRow(0);
    ASSERT_NE(wizard_->Editor(), nullptr);
    // The file name field shows the ".gux" extension and the name field does not. Created shows
    // the session's Today().
    EXPECT_EQ(TextOf(PageItem(kProgramFileNameId)), "Beams.gux");
    EXPECT_EQ(TextOf(PageItem(kProgramNameId)), "Beams");
    EXPECT_EQ(TextOf(PageItem(kProgramCreatedId)), wizard_->CurrentSession().Today());
    EXPECT_EQ(TextOf(PageItem(kProgramDesignerId)), "Gregori T.Halvorsenkov");
    EXPECT_TRUE(Checked(kClassicApplicationId));
    EXPECT_TRUE(Checked(kWallpaperPresentId));
    // Only the first 60 characters of the help text are compared.
    EXPECT_EQ(TextOf(PageItem(kProgramHelpId)).substr(0, 60), std::string(kProgramEditorHelpText).substr(0, 60));
    ExpectViewMode();

    Command(kCmdEditParameters);
    EXPECT_FALSE(ButtonEnabled(kCmdEditParameters));
    EXPECT_TRUE(ButtonEnabled(kCmdRestoreParameters));
    EXPECT_TRUE(ButtonEnabled(kCmdSaveParameters));
    EXPECT_TRUE(IsWindowEnabled(PageItem(kProgramDescriptionId)));
    EXPECT_FALSE(IsWindowEnabled(edit_->Panel().Hwnd())) << "the tree cannot change in edit mode";

    // A change thrown away.
    SendMessageA(PageItem(kDialogApplicationId), BM_CLICK, 0, 0);
    EXPECT_TRUE(Checked(kDialogApplicationId));
    EXPECT_FALSE(Checked(kClassicApplicationId));
    Command(kCmdRestoreParameters);
    EXPECT_TRUE(Checked(kClassicApplicationId));
    ExpectViewMode();
    EXPECT_EQ(CurrentProject().Parameters.ApplicationType, 0);

    // Changes kept.
    Command(kCmdEditParameters);
    // Selecting from 0 to -1 selects all the text, so the replacement overwrites the whole
    // description instead of inserting at the caret.
    SendMessageA(PageItem(kProgramDescriptionId), EM_SETSEL, 0, -1);
    SendMessageA(PageItem(kProgramDescriptionId), EM_REPLACESEL, TRUE,
                 reinterpret_cast<LPARAM>("Beam deflection under load"));
    SendMessageA(PageItem(kDialogApplicationId), BM_CLICK, 0, 0);
    SendMessageA(PageItem(kWallpaperAbsentId), BM_CLICK, 0, 0);
    // Saving maps the dialog choice to ApplicationType 1 and to window 1's WindowType 2, and maps
    // "wallpaper absent" to ParentMode 0. It also rebuilds the tree, which loses its wallpaper
    // rows and shows the project name on the program row.
    Command(kCmdSaveParameters);
    ExpectViewMode();
    EXPECT_EQ(CurrentProject().Parameters.Description.Visible(), "Beam deflection under load");
    EXPECT_EQ(CurrentProject().Window(1).WindowType, 2);
    EXPECT_EQ(CurrentProject().Window(1).ParentMode, 0);
    EXPECT_TRUE(wizard_->CurrentSession().ProjectNotSaved());
    EXPECT_EQ(TreeTexts(),
              (std::vector<std::string>{"GUX Program - Beams", "GUX Window", "GUX Button", "GUX Static Control"}));
    // Reads the image index of the root's first child, which is the window row, to check that it
    // now uses the dialog window image.
    TVITEMA window{};
    window.mask = TVIF_IMAGE;
    window.hItem = TreeView_GetChild(Tree(), TreeView_GetRoot(Tree()));
    SendMessageA(Tree(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&window));
    EXPECT_EQ(window.iImage, static_cast<int>(TreeImage::DialogWindow));
    ASSERT_NE(wizard_->Editor(), nullptr) << "the rebuilt tree leaves the editor open";

    // Saved in place, the project file holds what was saved.
    SaveProjectAs("Beams");
    EXPECT_FALSE(wizard_->CurrentSession().ProjectNotSaved());
    std::unique_ptr<Project> saved;
    // The file sits in a folder named after the project inside the projects directory, and has the
    // same name plus ".gux".
    const auto file = program_.Projects() / "Beams" / "Beams.gux";
    // ASSERT stops the test before `saved` is dereferenced if reading failed. Streaming `file`
    // puts the path in the failure message.
    ASSERT_TRUE(ReadProjectFile(file, saved).Ok()) << file;
    EXPECT_EQ(saved->Parameters.Description.Visible(), "Beam deflection under load");
    EXPECT_EQ(saved->Parameters.ApplicationType, 1);
    EXPECT_EQ(saved->Parameters.WallpaperPresent, 0);
    EXPECT_EQ(saved->Window(1).WindowType, 2);
}

// Opens window 1's editor through tree row 3 and checks its kind. Window1 reads the project's
// record, which the tests use to see what a save committed.
class WindowEditorTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        SelectRow(3);
        ASSERT_NE(wizard_->Editor(), nullptr);
        ASSERT_EQ(wizard_->Editor()->Editor().Selection().Kind, ElementKind::Window);
    }
    WindowRecord& Window1() { return CurrentProject().Window(1); }
};

TEST_F(WindowEditorTest, TypeAndSizePageSavesTheTitleSizeAndTypeAndRefusesAnEmptyWidth) {
    EXPECT_EQ(TabCtrl_GetItemCount(Tabs()), 8) << "the window's six pages, its menu and its design view";
    EXPECT_TRUE(IsWindowEnabled(Tabs())) << "the window editor's tabs work in view mode too";
    // The title field is a child of the editor window itself rather than of the page, so it is
    // looked up from Hwnd() and not through PageItem.
    EXPECT_EQ(TextOf(GetDlgItem(wizard_->Editor()->Hwnd(), kWindowTitleField)), "First Application Window");
    EXPECT_TRUE(Checked(kAnimatedId));
    EXPECT_FALSE(IsWindowEnabled(PageItem(kWindowWidthField)));

    Command(kCmdEditParameters);
    EXPECT_TRUE(IsWindowEnabled(PageItem(kWindowWidthField)));
    EXPECT_FALSE(IsWindowEnabled(PageItem(kClientWidthField))) << "client size only in its size mode";
    // Choosing a modal dialog switches on the immediate appearance option. Switching back to a
    // standard window keeps that, which is why AppearanceAnimated is 0 after the save.
    Click(kModalDialogId);
    EXPECT_TRUE(Checked(kImmediatelyId)) << "a modal dialog appears at once";
    Click(kStandardWindowId);
    SetWindowTextA(GetDlgItem(wizard_->Editor()->Hwnd(), kWindowTitleField), "Beam Window");
    SetWindowTextA(PageItem(kWindowWidthField), "");
    // The watcher must start first because Command sends the message and only returns after the
    // error box shown during the save has been answered.
    auto refused = AnswerMessageBoxLater("Error", IDOK);
    Command(kCmdSaveParameters);
    EXPECT_EQ(Await(refused).Text, "Fill the field for window width, please...");
    // After the refusal, focus is on the empty width field and the committed width is still 300,
    // so nothing from the failed save reached the project.
    EXPECT_EQ(GetFocus(), PageItem(kWindowWidthField));
    EXPECT_TRUE(ButtonEnabled(kCmdSaveParameters)) << "edit mode stays on";
    EXPECT_EQ(Window1().WindowWidth, 300);

    SetWindowTextA(PageItem(kWindowWidthField), "420");
    // Coordinate placement lets XLeft be typed. The negative value is stored as it stands, with
    // PlacementMode 1.
    Click(kCoordinatesPlacementId);
    SetWindowTextA(PageItem(kXLeftField), "-30");
    Command(kCmdSaveParameters);
    EXPECT_FALSE(ButtonEnabled(kCmdSaveParameters));
    EXPECT_EQ(Window1().WindowTitle.Visible(), "Beam Window");
    EXPECT_EQ(Window1().WindowWidth, 420);
    EXPECT_EQ(Window1().WindowType, 0);
    EXPECT_EQ(Window1().AppearanceAnimated, 0);
    EXPECT_EQ(Window1().PlacementMode, 1);
    EXPECT_EQ(Window1().XLeft, -30);
    EXPECT_TRUE(wizard_->CurrentSession().ProjectNotSaved());
}

// A style moved from the available list to the selected list is saved as a flag and appears in the
// preview window's GWL_STYLE.
TEST_F(WindowEditorTest, AStyleMovedToTheSelectedListReachesThePreviewWindow) {
    OpenTab(2);
    // The selector's controls use consecutive IDs: the available list at the base, the selected
    // list at +1 and the ">>>" button at +2.
    const int available = kWindowStyleSelectorId;
    const int selected = kWindowStyleSelectorId + 1;
    // A wParam of -1 makes LB_FINDSTRINGEXACT search the whole list from the start. It returns
    // LB_ERR when the string is absent.
    const auto index = SendMessageA(PageItem(available), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                    reinterpret_cast<LPARAM>("WS_THICKFRAME"));
    ASSERT_NE(index, LB_ERR);
    Command(kCmdEditParameters);
    SendMessageA(PageItem(available), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    Click(kWindowStyleSelectorId + 2);  // ">>>"
    // The move leaves the style in exactly one of the two lists.
    EXPECT_NE(SendMessageA(PageItem(selected), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>("WS_THICKFRAME")),
              LB_ERR);
    EXPECT_EQ(SendMessageA(PageItem(available), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>("WS_THICKFRAME")),
              LB_ERR);
    Command(kCmdSaveParameters);
    // The table index is shifted down by one to index WindowStyleFlags, so an IndexOf of 1 maps to
    // flag 0.
    const std::size_t thickFrame = static_cast<std::size_t>(kWindowStyleTable.IndexOf("WS_THICKFRAME") - 1);
    EXPECT_EQ(Window1().WindowStyleFlags[thickFrame], 1);

    // The structure panel's "Preview" shows window 1 with the style.
    HWND panel = edit_->Panel().Hwnd();
    // The Preview click is delivered as the BN_CLICKED WM_COMMAND a real button sends, with the
    // button's handle in lParam.
    SendMessageA(panel, WM_COMMAND, MAKEWPARAM(kPanelPreviewId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(panel, kPanelPreviewId)));
    ASSERT_TRUE(PumpUntil([] { return preview::PreviewWindowHandle(1) != nullptr; }, 5000));
    // The extra pump lets the preview finish creating window 1 before its style is read.
    Pump(100);
    HWND window = preview::PreviewWindowHandle(1);
    EXPECT_NE(GetWindowLongPtrA(window, GWL_STYLE) & WS_THICKFRAME, 0);
    HWND switching = wizard_->SwitchingHwnd();
    // "Back" on the switching window returns to the wizard. The test waits until the main window
    // is visible again.
    SendMessageA(switching, WM_COMMAND, MAKEWPARAM(preview::kCmdBack, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(switching, preview::kCmdBack)));
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(Main()) != FALSE; }, 5000));
}

TEST_F(WindowEditorTest, ASystemColourChosenFromTheColourMenuReachesThePreviewsClassBrush) {
    OpenTab(1);
    Command(kCmdEditParameters);
    // The popup menu and the picker run modal loops inside the click handler, so a second thread
    // drives them. The page handle is captured by value when the thread starts.
    auto chooser = std::async(std::launch::async, [page = wizard_->Editor()->PageHwnd()] {
        HWND menu = nullptr;
        // "#32768" is the window class of popup menus and "#32770" is the dialog class. The search
        // is limited to this process's windows.
        WaitUntil([&] { return (menu = FindTopLevel("#32768", "", GetCurrentProcessId())) != nullptr; });
        if (menu == nullptr) return false;
        Sleep(100);
        // One Down key highlights the first menu item, which the first test shows is
        // kCmdSystemColor, and Return chooses it.
        PostMessageA(page, WM_KEYDOWN, VK_DOWN, 0);  // "System Color"
        PostMessageA(page, WM_KEYDOWN, VK_RETURN, 0);
        HWND picker = nullptr;
        WaitUntil([&] { return (picker = FindTopLevel("#32770", "Select system color", GetCurrentProcessId())); });
        if (picker == nullptr) return false;
        Sleep(100);
        SendDlgItemMessageA(picker, kPickerListId, LB_SETCURSEL, 16, 0);  // COLOR_WINDOW
        // Confirming closes the picker. The thread's result is whether the picker's window went
        // away.
        PostMessageA(GetDlgItem(picker, kPickerConfirmId), BM_CLICK, 0, 0);
        return WaitUntil([&] { return !IsWindow(picker); });
    });
    PostMessageA(PageItem(kSelectBackgroundColourId), BM_CLICK, 0, 0);
    ASSERT_TRUE(Await(chooser));
    Pump(50);
    Command(kCmdSaveParameters);
    EXPECT_EQ(Window1().BrushKind, 2);
    EXPECT_EQ(Window1().BrushValue, 17);

    HWND panel = edit_->Panel().Hwnd();
    SendMessageA(panel, WM_COMMAND, MAKEWPARAM(kPanelPreviewId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(panel, kPanelPreviewId)));
    ASSERT_TRUE(PumpUntil([] { return preview::PreviewWindowHandle(1) != nullptr; }, 5000));
    // A class brush given as a system colour is stored as the colour index plus one, the Win32
    // convention for WNDCLASS backgrounds.
    EXPECT_EQ(GetClassLongPtrA(preview::PreviewWindowHandle(1), GCLP_HBRBACKGROUND), COLOR_WINDOW + 1);
    HWND switching = wizard_->SwitchingHwnd();
    SendMessageA(switching, WM_COMMAND, MAKEWPARAM(preview::kCmdBack, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(switching, preview::kCmdBack)));
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(Main()) != FALSE; }, 5000));
}

// The contents tab adds a button at once, in view mode, through a description dialog and a
// confirmation box. Moving the button then renumbers it and adds a tree row.
TEST_F(WindowEditorTest, ButtonsAreAddedAndMovedOnTheContentsTabAndTheTreeFollows) {
    OpenTab(4);
    ASSERT_NE(wizard_->Editor()->PageHwnd(), nullptr);
    EXPECT_EQ(TextOf(PageItem(86)), " Number of buttons for this window = 1");
    EXPECT_TRUE(IsWindowEnabled(PageItem(kLeftAddId))) << "the contents pages act at once, in view mode";
    // On the contents pages the Edit Parameters button is hidden, since those pages act without
    // edit mode.
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(wizard_->Editor()->Hwnd(), kCmdEditParameters)));
    auto picker = std::async(std::launch::async, [] {
        HWND dialog = nullptr;
        WaitUntil([&] { return (dialog = FindTopLevel("#32770", "Add New Button Now...", GetCurrentProcessId())); });
        // If the dialog never appears, the thread returns an empty SeenMessageBox, so the text
        // check fails instead of waiting for a box that will not come.
        if (dialog == nullptr) return SeenMessageBox{};
        Sleep(100);
        SetDlgItemTextA(dialog, kPickerDescriptionId, "Runs the model");
        PostMessageA(GetDlgItem(dialog, kPickerConfirmId), BM_CLICK, 0, 0);
        WaitUntil([&] { return !IsWindow(dialog); });
        // The confirmation box appears after the dialog closes and is answered from the same
        // thread. Its text is returned for the check.
        return AnswerMessageBox("Add New Button...", IDOK, GetCurrentProcessId());
    });
    PostMessageA(PageItem(kLeftAddId), BM_CLICK, 0, 0);
    EXPECT_NE(Await(picker).Text.find("New button was added."), std::string::npos);
    Pump(50);
    ASSERT_EQ(Window1().ButtonCount(), 2);
    EXPECT_EQ(Window1().Button(2).Description.Visible(), "Runs the model");
    // Control IDs follow positions: the new second button gets 2, and after moving up it gets 1.
    EXPECT_EQ(Window1().Button(2).ControlId, 2);
    EXPECT_EQ(TextOf(PageItem(86)), " Number of buttons for this window = 2");
    // The new button is selected in the list, at zero-based index 1.
    EXPECT_EQ(SendMessageA(PageItem(kLeftListId), LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(TextOf(PageItem(84)), "Runs the model");

    Click(kLeftMoveUpId);
    EXPECT_EQ(Window1().Button(1).Description.Visible(), "Runs the model");
    EXPECT_EQ(Window1().Button(1).ControlId, 1);
    EXPECT_EQ(SendMessageA(PageItem(kLeftListId), LB_GETCURSEL, 0, 0), 0);
    // The window now has two button rows. The default project also has wallpaper and background
    // image rows before the window.
    EXPECT_EQ(TreeTexts(),
              (std::vector<std::string>{"GUX Program - Default project", "GUX Wallpaper", "GUX Background Image",
                                        "GUX Window", "GUX Button", "GUX Button", "GUX Static Control"}));
    EXPECT_TRUE(wizard_->CurrentSession().ProjectNotSaved());
}

TEST_F(WindowEditorTest, AContentsCommandOnTheFirstOfTwoWindowsKeepsThatWindowSelectedInTheTree) {
    (void)CurrentProject().Windows.Add(NewWindow(2));
    edit_->Panel().Rebuild(kProgramItemCode);
    wizard_->OpenEditor({ElementKind::Window, 1, 0});
    OpenTab(4);
    // As on the program page, LB_SETCURSEL sends no notification, so LBN_SELCHANGE is sent by
    // hand.
    SendMessageA(PageItem(kLeftListId), LB_SETCURSEL, 0, 0);
    SendMessageA(wizard_->Editor()->PageHwnd(), WM_COMMAND, MAKEWPARAM(kLeftListId, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(PageItem(kLeftListId)));
    Click(kLeftDeleteId);
    ASSERT_EQ(Window1().ButtonCount(), 0);
    // Reads a row's lParam, the item code the tree stores for each row.
    const auto codeOf = [&](HTREEITEM item) {
        TVITEMA read{};
        read.mask = TVIF_PARAM;
        read.hItem = item;
        SendMessageA(Tree(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&read));
        return read.lParam;
    };
    // The first window item, right after the wallpaper's, not the second window's.
    const HTREEITEM selected = TreeView_GetSelection(Tree());
    EXPECT_EQ(codeOf(selected), kWindowItemCode);
    EXPECT_EQ(codeOf(TreeView_GetPrevSibling(Tree(), selected)), kWallpaperItemCode);
    EXPECT_EQ(wizard_->OpenEditorSelection(), (EditorSelection{ElementKind::Window, 1, 0}));
}

TEST_F(WindowEditorTest, ClassStylesOfADialogBasedApplicationAreNotOffered) {
    // ApplicationType is changed directly and the tree rebuilt, so reselecting row 3 now opens an
    // editor of kind DialogWindow.
    CurrentProject().Parameters.ApplicationType = 1;
    edit_->Panel().Rebuild(kProgramItemCode);
    SelectRow(3);
    ASSERT_EQ(wizard_->Editor()->Editor().Selection().Kind, ElementKind::DialogWindow);
    OpenTab(1);
    // Both class style lists stay empty, and the control at +4 shows the kNoClassStylesForDialogs
    // text instead.
    EXPECT_EQ(SendMessageA(PageItem(kClassStyleSelectorId), LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(PageItem(kClassStyleSelectorId + 1), LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(TextOf(PageItem(kClassStyleSelectorId + 4)), kNoClassStylesForDialogs);
    OpenTab(2);
    // The second selector's selected list, at +1, already holds DS_SETFONT.
    EXPECT_NE(SendMessageA(PageItem(kSecondStyleSelectorId + 1), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>("DS_SETFONT")),
              LB_ERR);
    // The font name combo box is filled with the installed fonts, and Arial at size 16 is shown.
    EXPECT_NE(SendMessageA(PageItem(kDialogFontNameId), CB_GETCOUNT, 0, 0), 0) << "the installed fonts";
    EXPECT_EQ(TextOf(PageItem(kDialogFontNameId)), "Arial");
    EXPECT_EQ(TextOf(PageItem(kDialogFontSizeField)), "16");
}

}  // namespace
}  // namespace gux::test
namespace gux::test {
namespace {

// Opens the editor of window 1's first button directly through OpenEditor rather than through the
// tree.
class ButtonEditorTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        wizard_->OpenEditor({ElementKind::Button, 1, 1});
        ASSERT_NE(wizard_->Editor(), nullptr);
    }
};

// In view mode only the first tab works and the kind options can be chosen. In edit mode the
// caption, type, width and action are changed, the page's preview follows them, and after saving
// the whole-project preview shows the button.
TEST_F(ButtonEditorTest, CaptionTypeAndActionAreSavedAndThePreviewShowsThem) {
    HWND page = wizard_->Editor()->PageHwnd();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(wizard_->Editor()->Hwnd(), 41))) << "one page only in view mode";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(wizard_->Editor()->Hwnd(), kXpButtonId))) << "the kind can be chosen";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(wizard_->Editor()->Hwnd(), kUserDrawnButtonId)));
    // The options explain their constants.
    // The page's tooltip control is a popup owned by the main window: the one that knows the option answers.
    char tip[512] = {};
    // Walks the top-level tooltip windows until one returns text for the option. The tool is
    // identified by the page window and the control's handle. The version 1 size covers hwnd, uId
    // and lpszText, the only fields this query uses.
    for (HWND tips = FindWindowExA(nullptr, nullptr, TOOLTIPS_CLASSA, nullptr); tips != nullptr && tip[0] == 0;
         tips = FindWindowExA(nullptr, tips, TOOLTIPS_CLASSA, nullptr)) {
        TTTOOLINFOA tool{};
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        tool.hwnd = page;
        tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(page, 81));
        tool.lpszText = tip;
        SendMessageA(tips, TTM_GETTEXTA, sizeof tip, reinterpret_cast<LPARAM>(&tool));
    }
    // Only the first 16 characters are compared: the constant's name and the separator.
    EXPECT_EQ(std::string(tip).substr(0, 16), "BS_PUSHBUTTON - ");

    Command(kCmdEditParameters);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(wizard_->Editor()->Hwnd(), 41)));
    // The page handle is read again after entering edit mode, and again after the tab change,
    // rather than reusing the earlier value.
    page = wizard_->Editor()->PageHwnd();
    SendMessageA(GetDlgItem(page, kButtonCaptionId), EM_SETSEL, 0, -1);
    SendMessageA(GetDlgItem(page, kButtonCaptionId), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("Run"));
    SendMessageA(GetDlgItem(page, 87), BM_CLICK, 0, 0);  // " Radio Button"
    EXPECT_EQ(SendMessageA(GetDlgItem(page, 87), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(GetDlgItem(page, 81), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    SendMessageA(GetDlgItem(page, kFieldWidthId), EM_SETSEL, 0, -1);
    SendMessageA(GetDlgItem(page, kFieldWidthId), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("9x"));
    HWND tabs = GetDlgItem(wizard_->Editor()->Hwnd(), 41);
    SendMessageA(tabs, TCM_SETCURSEL, 1, 0);
    NMHDR change{tabs, 41, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageA(wizard_->Editor()->Hwnd(), WM_NOTIFY, 41, reinterpret_cast<LPARAM>(&change));
    page = wizard_->Editor()->PageHwnd();
    // The preview button is found by the new caption "Run" before any save, so the page draws from
    // the values being edited.
    HWND previewButton = FindChild(page, "Button", "Run");
    ASSERT_NE(previewButton, nullptr) << "the page's preview follows the working copy";
    EXPECT_EQ(GetWindowLongPtrA(previewButton, GWL_STYLE) & BS_TYPEMASK, BS_RADIOBUTTON);
    SendMessageA(GetDlgItem(page, 124), BM_CLICK, 0, 0);  // " Close application"
    Command(kCmdSaveParameters);
    const ButtonRecord& saved = CurrentProject().Window(1).Button(1);
    EXPECT_EQ(saved.Text.Visible(), "Run");
    EXPECT_EQ(saved.Width, 5) << "an unreadable width stores 5";
    EXPECT_EQ(saved.Action, 2);
    // ComposeStyle builds style bits from the saved flags. Masking with BS_TYPEMASK isolates the
    // button type.
    EXPECT_EQ(ComposeStyle(kButtonStyleTable, saved.ButtonStyleFlags) & BS_TYPEMASK, BS_RADIOBUTTON);

    // The whole-project preview shows it.
    SendMessageA(Main(), WM_COMMAND, kCmdEdit, 0);
    preview::StartWizardPreview(*wizard_);
    ASSERT_TRUE(PumpUntil([] { return preview::PreviewWindowHandle(1) != nullptr; }, 5000));
    Pump(100);
    HWND shown = FindChild(preview::PreviewWindowHandle(1), "Button", "Run");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(GetWindowLongPtrA(shown, GWL_STYLE) & BS_TYPEMASK, BS_RADIOBUTTON);
    HWND switching = wizard_->SwitchingHwnd();
    SendMessageA(switching, WM_COMMAND, MAKEWPARAM(preview::kCmdBack, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(switching, preview::kCmdBack)));
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(Main()) != FALSE; }, 5000));
}

// A window is added on the program page and given a static. Window 1's "Start" button is set to
// open that window, and the preview shows it owned by window 1 and opened only once.
TEST_F(EditorTest, AButtonOpensTheWindowAddedOnTheProgramPageInThePreview) {
    SelectRow(1);
    SelectRow(0);
    auto added = AnswerMessageBoxLater("Add New Window...", IDOK);
    PostMessageA(PageItem(kAddWindowId), BM_CLICK, 0, 0);
    ASSERT_TRUE(Await(added).Found);
    Pump(20);
    // The static is added straight to window 2's record, so the preview can show that window's
    // contents.
    StaticRecord note = NewStatic(2, 1);
    note.Text.AssignCaption("Second window");
    ASSERT_TRUE(CurrentProject().Window(2).Statics.Add(note));

    // Window 1's "Start" opens a window: the first other window is chosen, and the menu offers it.
    wizard_->OpenEditor({ElementKind::Button, 1, 1});
    ASSERT_NE(wizard_->Editor(), nullptr);
    Command(kCmdEditParameters);
    OpenTab(1);
    HWND page = wizard_->Editor()->PageHwnd();
    // Choosing the open-window action picks the first window other than window 1.
    SendMessageA(GetDlgItem(page, kOpenWindowActionId), BM_CLICK, 0, 0);
    Pump(20);
    EXPECT_EQ(TextOf(GetDlgItem(page, kWindowToOpenTextId)), "Opens Window_002 - Window 2");
    // With a single other window, choosing the menu's first item leaves the same text. The thread
    // waits for the menu to close before returning.
    auto chooser = std::async(std::launch::async, [page] {
        HWND menu = nullptr;
        WaitUntil([&] { return (menu = FindTopLevel("#32768", "", GetCurrentProcessId())) != nullptr; });
        if (menu == nullptr) return false;
        Sleep(100);
        PostMessageA(page, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageA(page, WM_KEYDOWN, VK_RETURN, 0);
        return WaitUntil([] { return FindTopLevel("#32768", "", GetCurrentProcessId()) == nullptr; });
    });
    PostMessageA(GetDlgItem(page, kSelectWindowToOpenId), BM_CLICK, 0, 0);
    ASSERT_TRUE(Await(chooser));
    Pump(50);
    EXPECT_EQ(TextOf(GetDlgItem(page, kWindowToOpenTextId)), "Opens Window_002 - Window 2");
    Command(kCmdSaveParameters);
    // The open-window choice is saved as Action 3 with the target window's number.
    EXPECT_EQ(CurrentProject().Window(1).Button(1).Action, 3);
    EXPECT_EQ(CurrentProject().Window(1).Button(1).WindowToOpen, 2);

    // In the preview, "Start" opens window 2 owned by window 1, in the middle of window 1's client area.
    SendMessageA(Main(), WM_COMMAND, kCmdEdit, 0);
    preview::StartWizardPreview(*wizard_);
    ASSERT_TRUE(PumpUntil([] { return preview::PreviewWindowHandle(1) != nullptr; }, 5000));
    Pump(100);
    HWND first = preview::PreviewWindowHandle(1);
    // Window 2 is not created when the preview starts; it appears only when "Start" is clicked.
    EXPECT_EQ(preview::PreviewWindowHandle(2), nullptr);
    HWND start = FindChild(first, "Button", "Start");
    ASSERT_NE(start, nullptr);
    PostMessageA(start, BM_CLICK, 0, 0);
    ASSERT_TRUE(PumpUntil([] { return preview::PreviewWindowHandle(2) != nullptr; }, 5000));
    Pump(50);
    HWND second = preview::PreviewWindowHandle(2);
    EXPECT_EQ(TextOf(second), "Window 2");
    EXPECT_EQ(GetWindow(second, GW_OWNER), first);
    EXPECT_NE(FindChild(second, "Static", "Second window"), nullptr);
    EXPECT_EQ(WindowRectOf(second), CentredInClientArea(first, 300, 200));
    PostMessageA(start, BM_CLICK, 0, 0);
    Pump(100);
    // The second click is checked after a pump; the handle is unchanged, so no second window was
    // created.
    EXPECT_EQ(preview::PreviewWindowHandle(2), second) << "an open window is not opened twice";

    HWND switching = wizard_->SwitchingHwnd();
    SendMessageA(switching, WM_COMMAND, MAKEWPARAM(preview::kCmdBack, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(switching, preview::kCmdBack)));
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(Main()) != FALSE; }, 5000));
}

// Changing the button kind rebuilds the tab control and returns to view mode. The change stays in
// the working copy, so Restore returns to the committed classic kind.
TEST_F(ButtonEditorTest, AKindChangeRebuildsTheTabsAndRestoreBringsTheCommittedKindBack) {
    HWND editor = wizard_->Editor()->Hwnd();
    Command(kCmdEditParameters);
    // A kind option's ID is sent as an editor command, as its click would send it.
    Command(kXpButtonId);
    EXPECT_EQ(TabCtrl_GetItemCount(GetDlgItem(editor, 41)), 3);
    EXPECT_EQ(wizard_->Editor()->Editor().Mode(), EditorMode::View) << "a kind change returns to view mode";
    EXPECT_EQ(SendMessageA(GetDlgItem(editor, kXpButtonId), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_NE(FindChild(wizard_->Editor()->PageHwnd(), "Button", "Select Button Size/Position in Preview Mode"),
              nullptr);
    // The second kind change is made in view mode, straight after the first.
    Command(kWindowsDrawnButtonId);
    EXPECT_EQ(TabCtrl_GetItemCount(GetDlgItem(editor, 41)), 4);
    Command(kCmdEditParameters);
    Command(kCmdRestoreParameters);
    EXPECT_EQ(TabCtrl_GetItemCount(GetDlgItem(editor, 41)), 2);
    EXPECT_EQ(SendMessageA(GetDlgItem(editor, kClassicButtonId), BM_GETCHECK, 0, 0), BST_CHECKED);
    // ButtonKind is still 0 in the project, so neither kind change was committed.
    EXPECT_EQ(CurrentProject().Window(1).Button(1).ButtonKind, 0);
}

TEST_F(ButtonEditorTest, TheButtonIsPlacedByDraggingItInThePlacementPreview) {
    Command(kCmdEditParameters);
    // The default button lies at (10, 10), 50 x 35: its bottom edge is dragged down to 80.
    DragInPlacementPreview(kButtonPlacementId, {30, 44}, {30, 80});
    EXPECT_EQ(TextOf(PageItem(kFieldHeightId)), "70");
    // The working copy already has the new height before the save, and the project gets it only
    // after.
    EXPECT_EQ(wizard_->Editor()->Editor().Working<ButtonRecord>().Height, 70);
    Command(kCmdSaveParameters);
    EXPECT_EQ(CurrentProject().Window(1).Button(1).Height, 70);
}

}  // namespace
}  // namespace gux::test

namespace gux::test {
namespace {

// The editors of edit boxes, listboxes and statics on a window that has one of each.
class BoxAndStaticEditorTest : public EditorTest {
protected:
    // Adds one edit box and one listbox to window 1. Add returns false on failure, which stops the
    // test.
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(CurrentProject().Window(1).EditBoxes.Add(NewEditBox(1, 1)));
        ASSERT_TRUE(CurrentProject().Window(1).ListBoxes.Add(NewListBox(1, 1)));
    }
    // Opens the editor of the first element of the given kind on window 1, and requires a page to
    // be shown.
    void Open(ElementKind kind) {
        wizard_->OpenEditor({kind, 1, 1});
        ASSERT_NE(wizard_->Editor(), nullptr);
        ASSERT_NE(wizard_->Editor()->PageHwnd(), nullptr);
    }
    // Selecting all before replacing means an empty text clears the field.
    void Type(int id, const char* text) {
        HWND field = PageItem(id);
        SendMessageA(field, EM_SETSEL, 0, -1);
        SendMessageA(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
    }
};

TEST_F(BoxAndStaticEditorTest, EditBoxAlignmentSizeFallbackAndCaptionAreSaved) {
    Open(ElementKind::EditBox);
    EXPECT_EQ(TabCtrl_GetItemCount(GetDlgItem(wizard_->Editor()->Hwnd(), 41)), 2);
    Command(kCmdEditParameters);
    Type(kCaptionFieldId, "0.75");
    Click(kReadOnlySchemeCustomId);
    OpenTab(1);
    // The option 191 clears the option 190, so the alignment options form one group.
    Click(191);  // " Centered text"
    EXPECT_EQ(SendMessageA(PageItem(190), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    // An empty width is saved as 10.
    Type(kFieldWidthId, "");
    HWND preview = FindChild(wizard_->Editor()->PageHwnd(), "Edit", "0.75");
    ASSERT_NE(preview, nullptr) << "the preview shows the caption";
    // The preview edit control is found by the caption typed into the editor, and already carries
    // ES_CENTER.
    EXPECT_NE(GetWindowLongPtrA(preview, GWL_STYLE) & ES_CENTER, 0);
    Command(kCmdSaveParameters);
    const EditBoxRecord& saved = CurrentProject().Window(1).EditBox(1);
    EXPECT_EQ(saved.Text.Visible(), "0.75");
    EXPECT_EQ(saved.Width, 10);
    EXPECT_EQ(saved.ReadOnlyColours.CustomColors, 1);
    EXPECT_EQ(saved.Colours.CustomColors, 0);
    // The mask covers both alignment bits, so the check requires centred text and no right
    // alignment.
    EXPECT_EQ(ComposeStyle(kEditStyleTable, saved.EditStyleFlags) & (ES_CENTER | ES_RIGHT), ES_CENTER);
}

TEST_F(BoxAndStaticEditorTest, AListboxWithDirectoryContentListsTheProjectFolderInThePreview) {
    Open(ElementKind::ListBox);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(wizard_->Editor()->Hwnd(), kOwnerDrawnListBoxId)));
    EXPECT_NE(FindChild(wizard_->Editor()->PageHwnd(), "ListBox", ""), nullptr);
    Command(kCmdEditParameters);
    OpenTab(1);
    Click(kDirectoryContentId);
    Type(kCaptionFieldId, "*.bmp");
    // An empty column width is saved as 50.
    Type(kFieldWidthId, "");  // " Column Width ="
    Command(kCmdSaveParameters);
    const ListBoxRecord& saved = CurrentProject().Window(1).ListBox(1);
    EXPECT_EQ(saved.DirList, 1);
    EXPECT_EQ(saved.DirPath.Visible(), "*.bmp");
    EXPECT_EQ(saved.ColumnWidth, 50);

    preview::StartWizardPreview(*wizard_);
    ASSERT_TRUE(PumpUntil([] { return preview::PreviewWindowHandle(1) != nullptr; }, 5000));
    Pump(100);
    // The preview's listbox is found as a child of preview window 1 by the saved ControlId.
    HWND list = GetDlgItem(preview::PreviewWindowHandle(1), saved.ControlId);
    ASSERT_NE(list, nullptr);
    EXPECT_GE(SendMessageA(list, LB_GETCOUNT, 0, 0), 5) << "the default project's bitmaps";
    HWND switching = wizard_->SwitchingHwnd();
    SendMessageA(switching, WM_COMMAND, MAKEWPARAM(preview::kCmdBack, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(switching, preview::kCmdBack)));
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(Main()) != FALSE; }, 5000));
}

TEST_F(BoxAndStaticEditorTest, AStaticBecomesAnEtchedLineOfOneTab) {
    Open(ElementKind::Static);
    HWND editor = wizard_->Editor()->Hwnd();
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(editor, kOwnerDrawnStaticId)));
    Command(kCmdEditParameters);
    // The graphics kind leaves one tab and returns to view mode, so edit mode is entered again
    // before the style options are clicked.
    Command(kGraphicsStaticId);
    EXPECT_EQ(TabCtrl_GetItemCount(GetDlgItem(editor, 41)), 1);
    Command(kCmdEditParameters);
    Click(162);  // " Etched horizontal line"
    // Clicking another option and then 162 again checks that the last choice decides the saved
    // style.
    Click(167);  // after the rectangles, SS_GRAYFRAME all the same
    Click(162);
    Command(kCmdSaveParameters);
    const StaticRecord& saved = CurrentProject().Window(1).Static(1);
    EXPECT_EQ(saved.StaticKind, 1);
    // SS_TYPEMASK isolates the static type bits of the composed style.
    EXPECT_EQ(ComposeStyle(kStaticStyleTable, saved.StaticStyleFlags) & SS_TYPEMASK, static_cast<DWORD>(SS_ETCHEDHORZ));
    // The saved etched line is placed as a fixed-height static in the placement preview.
    EXPECT_EQ(PlacementElementOf(saved), preview::PlacementElement::FixedHeightStatic);
}

}  // namespace
}  // namespace gux::test
