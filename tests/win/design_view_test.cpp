// The window editor's design view in the real wizard: dragging with the snap, the rubber band and the arrange
// commands, copy and paste into another window with the pictures, deleting several controls with one question,
// double-click to the control's editor, each change one step that Ctrl+Z takes back inside the view.

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <vector>

#include "dialogs/picker_rules.h"
#include "dialogs/pickers_win.h"
#include "editor_fixture.h"
#include "editors/design/design_page_win.h"
#include "editors/framework/image_files.h"
#include "editors/window/window_editor.h"
#include "file_bytes.h"
#include "model/new_controls.h"
#include "preview/preview_win.h"
#include "shell/main_window_win.h"

namespace gux::test {
namespace {

namespace fs = std::filesystem;
using design::ControlRef;

// Packs surface client coordinates into the LPARAM of a mouse message, x in the low word and y in
// the high word, as WM_LBUTTONDOWN, WM_MOUSEMOVE and WM_LBUTTONUP read them.
LPARAM At(int x, int y) {
    return MAKELPARAM(x, y);
}

// Drives the design surface by sending messages straight to its window and pumping afterwards, so
// each helper returns only when the view has finished with the input.
class DesignViewTest : public EditorTest {
protected:
    void SetUp() override {
        // The base SetUp must run first, because the preview setting and every helper below act on
        // the wizard it creates.
        EditorTest::SetUp();
        PreviewWindowOneAtOnce();
    }

    fs::path Folder() const { return wizard_->CurrentSession().CurrentProjectFolder(); }
    WindowRecord& Window(int number) { return CurrentProject().Window(number); }

    // Window `number`'s editor on its "Design" tab.
    design::DesignPage& OpenDesign(int number) {
        // EXPECT_NE is used rather than ASSERT_NE because gtest's ASSERT macros only work in
        // functions that return void.
        wizard_->OpenEditor(WindowSelection(CurrentProject(), number));
        EXPECT_NE(wizard_->Editor(), nullptr);
        OpenTab(kDesignTab);
        auto* page = dynamic_cast<design::DesignPage*>(wizard_->Editor()->Page());
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Surface and Design look up the page again on every call, so they follow whichever editor is
    // open at that moment, for example after OpenDesign(2) or an undo.
    HWND Surface() { return dynamic_cast<design::DesignPage&>(*wizard_->Editor()->Page()).Surface().Hwnd(); }
    design::DesignPage& Design() { return dynamic_cast<design::DesignPage&>(*wizard_->Editor()->Page()); }

    // The move at the midpoint lets the view see a drag in progress before the end point. For (15,
    // 15) to (28, 23) the midpoint is (21, 19), using integer halves. SendMessageA runs each
    // handler before returning; the pump then handles whatever those handlers posted.
    void DragOnSurface(POINT from, POINT to) {
        SendMessageA(Surface(), WM_LBUTTONDOWN, MK_LBUTTON, At(from.x, from.y));
        SendMessageA(Surface(), WM_MOUSEMOVE, MK_LBUTTON, At((from.x + to.x) / 2, (from.y + to.y) / 2));
        SendMessageA(Surface(), WM_MOUSEMOVE, MK_LBUTTON, At(to.x, to.y));
        SendMessageA(Surface(), WM_LBUTTONUP, 0, At(to.x, to.y));
        Pump(20);
    }
    // A click is a drag of zero length: down, two moves and up, all at the same point.
    void ClickOnSurface(POINT at) { DragOnSurface(at, at); }
    void Key(UINT key, std::initializer_list<int> held = {}) {
        // keys lives until the function returns, so whatever it holds covers both the WM_KEYDOWN
        // and the pump. Only a key-down is sent, with no WM_KEYUP or WM_CHAR.
        const KeysHeld keys(held);
        SendMessageA(Surface(), WM_KEYDOWN, key, 0);
        Pump(20);
    }
    // Ctrl+Z or Ctrl+Y as the wizard's message loop sees them with the design surface focused.
    void History(char key) {
        {
            // The inner scope releases Ctrl before the pump. The uppercase letter doubles as its
            // virtual-key code, and the test requires the wizard to claim the key.
            const KeysHeld keys{VK_CONTROL};
            EXPECT_TRUE(wizard_->TranslateHistoryKey(MSG{Surface(), WM_KEYDOWN, static_cast<WPARAM>(key), 0, 0, {}}));
        }
        Pump(20);
    }
    // Returns the label of the step Ctrl+Z would take back, such as "Move Button_001 of
    // Window_001".
    std::string UndoName() const { return wizard_->CurrentSession().History.UndoName(); }
    std::string SelectionLine() { return TextOf(GetDlgItem(Design().Hwnd(), design::kSelectionLineId)); }

    // Where a control's window stands in the surface.
    RECT ControlRect(ContentKind kind, int number) {
        return RectIn(Surface(), Design().Surface().ControlHandle(ControlRef{kind, number}));
    }
    // The right and bottom edges are exclusive: Expected(10, 10, 50, 35) is {10, 10, 60, 45}.
    static RECT Expected(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }
};

TEST_F(DesignViewTest, TheEditPageOpensWithTheProgramEditorAndTheDesignTabShowsTheWindowAtItsClientSize) {
    ChooseMenu(kCmdFile);
    ChooseMenu(kCmdEdit);
    // edit_ is taken again from the page the menus made current, so later calls through it reach
    // that page.
    edit_ = dynamic_cast<EditPage*>(wizard_->Main()->CurrentPage());
    ASSERT_NE(wizard_->Editor(), nullptr) << "the selected program node's editor opens with the page";
    EXPECT_EQ(wizard_->OpenEditorSelection(), (EditorSelection{ElementKind::Program, 0, 0}));
    // With no editor open, a real click on the item already selected opens its editor.
    wizard_->CloseEditor();
    // Real input, unlike SendMessage, goes through the system's hit testing and focus. The wizard
    // is brought to the front and pumped first so the synthesised click lands on it.
    SetForegroundWindow(Main());
    Pump(50);
    RECT row{};
    // With TRUE the rectangle covers only the item's text. Its centre is converted to screen
    // coordinates because SetCursorPos takes screen positions.
    TreeView_GetItemRect(Tree(), TreeView_GetSelection(Tree()), &row, TRUE);
    POINT on{(row.left + row.right) / 2, (row.top + row.bottom) / 2};
    ClientToScreen(Tree(), &on);
    SetCursorPos(on.x, on.y);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return wizard_->Editor() != nullptr; }, 3000));
    EXPECT_EQ(wizard_->OpenEditorSelection(), (EditorSelection{ElementKind::Program, 0, 0}));

    design::DesignPage& page = OpenDesign(1);
    char caption[64] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption;
    item.cchTextMax = sizeof caption;
    // TCM_GETITEMA copies at most cchTextMax characters of the tab caption into the 64-byte
    // buffer.
    SendMessageA(Tabs(), TCM_GETITEMA, kDesignTab, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(caption, "Design");
    EXPECT_EQ(wizard_->Editor()->CurrentTab(), kDesignTab);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(wizard_->Editor()->Hwnd(), kCmdSaveParameters)));

    // The surface has the client size of a 300 x 200 captioned window with a client edge and a static edge.
    RECT outer{0, 0, 0, 0};
    // Adjusting an empty rectangle yields just the non-client extra, with left and top going
    // negative. The surface's client size is then 300 and 200 minus that extra; an extra of 10 by
    // 31, for example, leaves 290 x 169.
    AdjustWindowRectEx(&outer, WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_VISIBLE, FALSE,
                       WS_EX_CLIENTEDGE | WS_EX_STATICEDGE);
    RECT surface{};
    GetClientRect(page.Surface().Hwnd(), &surface);
    EXPECT_EQ(surface.right, 300 - (outer.right - outer.left));
    EXPECT_EQ(surface.bottom, 200 - (outer.bottom - outer.top));
    // Every control stands where its record puts it, with its own text.
    EXPECT_EQ(ControlRect(ContentKind::Button, 1), Expected(10, 10, 50, 35));
    EXPECT_EQ(ControlRect(ContentKind::Static, 1), Expected(20, 20, 190, 25));
    EXPECT_EQ(TextOf(page.Surface().ControlHandle({ContentKind::Button, 1})), "Start");
    // The static, made before the button, lies over it: the order the design view's hit test takes them in.
    std::vector<HWND> fromTop;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT steps downward, so a smaller index means
    // higher in the z order.
    for (HWND child = GetWindow(page.Surface().Hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        fromTop.push_back(child);
    }
    const auto place = [&](ContentKind kind) {
        return std::find(fromTop.begin(), fromTop.end(), page.Surface().ControlHandle({kind, 1})) - fromTop.begin();
    };
    EXPECT_LT(place(ContentKind::Static), place(ContentKind::Button));
    EXPECT_EQ(SelectionLine(), "No control selected");
}

TEST_F(DesignViewTest, ARealClickOnAControlSelectsItInsteadOfPressingIt) {
    OpenDesign(1);
    SetForegroundWindow(Main());
    Pump(50);
    // The static's right part, which the button does not cover.
    POINT on{150, 30};
    ClientToScreen(Surface(), &on);
    SetCursorPos(on.x, on.y);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    // The wait's result is not checked; the expectations that follow report any failure.
    PumpUntil([&] { return !Design().Selection().empty(); }, 3000);
    EXPECT_EQ(Design().Selection(), (std::vector<ControlRef>{{ContentKind::Static, 1}}));
    EXPECT_EQ(SelectionLine(), "Static_001 - Text Static Control; 190 x 25 at (20, 20)");
    EXPECT_EQ(GetFocus(), Surface()) << "the view, not a control, takes the keyboard";
    ASSERT_EQ(Design().Surface().Frames().size(), 1u);
    // The static covers 20..210 by 20..45, and its selection frame lies 4 pixels outside it on
    // every side.
    EXPECT_EQ(RectIn(Surface(), Design().Surface().Frames()[0].Get()), (RECT{16, 16, 214, 49}));
}

// The view shows a control as the program makes it, disabled if so designed; its controls lie under the selection
// frames and carry no tooltips, which no mouse reaches there.
TEST_F(DesignViewTest, AControlDesignedDisabledStaysDisabledAndNoControlHasATooltip) {
    constexpr int kDisabledSwitch = 6;  // WS_DISABLED in the window style table
    // The flag is set on the record before the view opens, so the view builds the button from it.
    Window(1).Button(1).WindowStyleFlags[kDisabledSwitch] = 1;
    ASSERT_EQ(Window(1).Button(1).Tooltip, 1) << "the new button has a tooltip in the program";
    OpenDesign(1);
    HWND button = Design().Surface().ControlHandle({ContentKind::Button, 1});
    HWND text = Design().Surface().ControlHandle({ContentKind::Static, 1});
    EXPECT_FALSE(IsWindowEnabled(button));
    EXPECT_TRUE(IsWindowEnabled(text));
    for (HWND control : {button, text}) {
        EXPECT_NE(GetWindowLongPtrA(control, GWL_STYLE) & WS_CLIPSIBLINGS, 0) << TextOf(control);
    }
    struct Search {
        HWND Owner;
        int Found;
    } search{Surface(), 0};
    // EnumThreadWindows visits only this thread's top-level windows, which is where tooltip
    // windows live, each owned by the window it serves. The captureless lambda converts to
    // WNDENUMPROC, the Search travels through the LPARAM, and returning TRUE keeps the enumeration
    // going.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM parameter) {
            auto& in = *reinterpret_cast<Search*>(parameter);
            char name[64] = {};
            GetClassNameA(window, name, sizeof name);
            if (lstrcmpiA(name, TOOLTIPS_CLASSA) == 0 && GetWindow(window, GW_OWNER) == in.Owner) ++in.Found;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    EXPECT_EQ(search.Found, 0);
}

TEST_F(DesignViewTest, AStaticDrawnWithTheToolboxLandsOnTheGridInOneStepAndEscLeavesTheTool) {
    OpenDesign(1);
    // The first tool is Button and the next is Static.
    HWND staticTool = GetDlgItem(Design().Hwnd(), design::kToolFirstId + 1);
    ASSERT_NE(staticTool, nullptr);
    EXPECT_EQ(TextOf(staticTool), "Static");
    SendMessageA(staticTool, BM_CLICK, 0, 0);
    Pump(20);
    EXPECT_EQ(Design().Tool(), ContentKind::Static);
    EXPECT_EQ(SendMessageA(staticTool, BM_GETCHECK, 0, 0), BST_CHECKED);

    // The drag opens a modal dialog that blocks the main thread inside SendMessageA, so another
    // thread must answer it. It fills in the description and posts the Confirm click, then reports
    // whether the dialog closed.
    auto describe = std::async(std::launch::async, [] {
        HWND dialog = nullptr;
        WaitUntil(
            [&] { return (dialog = FindTopLevel("#32770", "Add New Static Control Now...", GetCurrentProcessId())); });
        if (dialog == nullptr) return false;
        Sleep(100);
        SetDlgItemTextA(dialog, kPickerDescriptionId, "Result");
        PostMessageA(GetDlgItem(dialog, kPickerConfirmId), BM_CLICK, 0, 0);
        return WaitUntil([&] { return !IsWindow(dialog); });
    });
    // Over empty ground below the static: (42, 83) to (168, 121) snaps to (40, 85) and (170, 120).
    DragOnSurface({42, 83}, {168, 121});
    ASSERT_TRUE(Await(describe));
    Pump(50);
    ASSERT_EQ(Window(1).StaticCount(), 2);
    const StaticRecord& drawn = Window(1).Static(2);
    EXPECT_EQ(drawn.XLeft, 40);
    EXPECT_EQ(drawn.YTop, 85);
    EXPECT_EQ(drawn.Width, 130);
    EXPECT_EQ(drawn.Height, 35);
    EXPECT_EQ(drawn.Description.Visible(), "Result");
    EXPECT_EQ(ControlRect(ContentKind::Static, 2), Expected(40, 85, 130, 35));
    EXPECT_EQ(Design().Selection(), (std::vector<ControlRef>{{ContentKind::Static, 2}}));
    EXPECT_EQ(UndoName(), "Add Static_002 to Window_001");
    EXPECT_EQ(Design().Tool(), ContentKind::Static) << "the tool stays for the next control";

    History('Z');
    EXPECT_EQ(Window(1).StaticCount(), 1);
    // After the undo, reopening the design tab gives a page with no selection frames.
    OpenDesign(1);
    EXPECT_EQ(Design().Surface().Frames().size(), 0u);

    SendMessageA(GetDlgItem(Design().Hwnd(), design::kToolFirstId), BM_CLICK, 0, 0);  // Button
    Pump(20);
    EXPECT_EQ(Design().Tool(), ContentKind::Button);
    // Esc drops the tool and unchecks its button. The click at (250, 150) lands on empty ground,
    // so no second button is made.
    Key(VK_ESCAPE);
    EXPECT_EQ(Design().Tool(), std::nullopt);
    EXPECT_EQ(SendMessageA(GetDlgItem(Design().Hwnd(), design::kToolFirstId), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    ClickOnSurface({250, 150});
    EXPECT_EQ(Window(1).ButtonCount(), 1) << "without a tool a click selects";
}

TEST_F(DesignViewTest, ADragWithTheSnapLandsOnTheGridIsSavedShownInThePreviewAndUndoneInTheView) {
    OpenDesign(1);
    // A drag on the button where the static does not lie over it moves it by (13, 8): (23, 18) snaps to (25, 20).
    DragOnSurface({15, 15}, {28, 23});
    EXPECT_EQ(Window(1).Button(1).XLeft, 25);
    EXPECT_EQ(Window(1).Button(1).YTop, 20);
    EXPECT_EQ(Window(1).Static(1).XLeft, 20) << "only the selection moves";
    EXPECT_EQ(ControlRect(ContentKind::Button, 1), Expected(25, 20, 50, 35));
    EXPECT_EQ(UndoName(), "Move Button_001 of Window_001");
    EXPECT_TRUE(wizard_->CurrentSession().ProjectNotSaved());
    EXPECT_EQ(SelectionLine(), "Button_001 - Start; 50 x 35 at (25, 20)");

    // The preview shows the button where the design view put it.
    SendMessageA(edit_->Panel().Hwnd(), WM_COMMAND, MAKEWPARAM(kPanelPreviewId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(edit_->Panel().Hwnd(), kPanelPreviewId)));
    ASSERT_TRUE(PumpUntil([] { return preview::PreviewWindowHandle(1) != nullptr; }, 5000));
    HWND shown = preview::PreviewWindowHandle(1);
    EXPECT_EQ(RectIn(shown, GetDlgItem(shown, 1)), Expected(25, 20, 50, 35));
    // The main window stays hidden while the preview is up, so its return to view shows that the
    // preview has closed.
    SendMessageA(shown, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(Main()) != FALSE; }, 5000));
    Pump(50);

    // With the snap off a drag keeps the pixel; the arrow keys move by one, Shift by the grid step, Ctrl sizes.
    OpenDesign(1);
    SendMessageA(GetDlgItem(Design().Hwnd(), design::kSnapToGridId), BM_CLICK, 0, 0);
    // Offset (3, -1) moves (25, 20) to (28, 19) with no rounding.
    DragOnSurface({30, 50}, {33, 49});  // below the static, which lies over the button
    EXPECT_EQ(Window(1).Button(1).XLeft, 28);
    EXPECT_EQ(Window(1).Button(1).YTop, 19);
    SendMessageA(GetDlgItem(Design().Hwnd(), design::kSnapToGridId), BM_CLICK, 0, 0);
    // Right moves 28 to 29, Shift+Down moves 19 by one grid step to 24, and Ctrl+Left narrows the
    // width from 50 to 49.
    Key(VK_RIGHT);
    Key(VK_DOWN, {VK_SHIFT});
    Key(VK_LEFT, {VK_CONTROL});
    EXPECT_EQ(Window(1).Button(1).XLeft, 29);
    EXPECT_EQ(Window(1).Button(1).YTop, 24);
    EXPECT_EQ(Window(1).Button(1).Width, 49);
    EXPECT_EQ(UndoName(), "Resize Button_001 of Window_001");

    // Ctrl+Z inside the view: each step back, the view still open on the design tab with the button selected.
    for (const RECT& before : {Expected(29, 24, 50, 35), Expected(29, 19, 50, 35), Expected(28, 19, 50, 35),
                               Expected(25, 20, 50, 35), Expected(10, 10, 50, 35)}) {
        History('Z');
        ASSERT_NE(wizard_->Editor(), nullptr);
        EXPECT_EQ(wizard_->Editor()->CurrentTab(), kDesignTab);
        EXPECT_EQ(ControlRect(ContentKind::Button, 1), before);
    }
    EXPECT_EQ(Design().Selection(), (std::vector<ControlRef>{{ContentKind::Button, 1}}));
    // With every step taken back, the project counts as unchanged again.
    EXPECT_FALSE(wizard_->CurrentSession().ProjectNotSaved());
    History('Y');
    EXPECT_EQ(Window(1).Button(1).XLeft, 25);

    // Alt held during a drag lets it go free of the grid, which is on again.
    {
        const KeysHeld alt{VK_MENU};
        // Offset (2, 1) takes (25, 20) to (27, 21), which is off the grid.
        DragOnSurface({30, 50}, {32, 51});
    }
    EXPECT_EQ(Window(1).Button(1).XLeft, 27);
    EXPECT_EQ(Window(1).Button(1).YTop, 21);
}

TEST_F(DesignViewTest, TheRubberBandSelectsBothControlsWhichAlignLeftAndTakeTheSameWidth) {
    OpenDesign(1);
    RECT client{};
    GetClientRect(Surface(), &client);
    // From the empty bottom-right corner up to the top-left: the band touches both controls.
    DragOnSurface({client.right - 2, client.bottom - 2}, {2, 2});
    EXPECT_EQ(Design().Selection(), (std::vector<ControlRef>{{ContentKind::Button, 1}, {ContentKind::Static, 1}}));
    EXPECT_EQ(SelectionLine(), "2 controls");
    EXPECT_EQ(Design().Surface().Frames().size(), 2u);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Design().Hwnd(), design::kArrangeFirstId)));

    // The band selects in number order: the button, first, is the reference.
    SendMessageA(GetDlgItem(Design().Hwnd(), design::kArrangeFirstId), BM_CLICK, 0, 0);  // Align Left
    Pump(20);
    // The static moves to the button's left edge, 10.
    EXPECT_EQ(Window(1).Static(1).XLeft, 10);
    EXPECT_EQ(Window(1).Button(1).XLeft, 10);
    EXPECT_EQ(UndoName(), "Align left 2 controls of Window_001");
    Design().RunCommand(design::kArrangeFirstId + 6);  // Same Width
    Pump(20);
    // The static takes the reference button's width, 50.
    EXPECT_EQ(Window(1).Static(1).Width, 50);
    EXPECT_EQ(ControlRect(ContentKind::Static, 1), Expected(10, 20, 50, 25));
    EXPECT_EQ(UndoName(), "Make same width 2 controls of Window_001");

    History('Z');
    EXPECT_EQ(ControlRect(ContentKind::Static, 1), Expected(10, 20, 190, 25));
    History('Z');
    EXPECT_EQ(ControlRect(ContentKind::Static, 1), Expected(20, 20, 190, 25));
    EXPECT_EQ(Design().Selection().size(), 2u) << "the selection survives the undo";

    // Esc clears the selection; Tab walks the controls in number order, buttons first.
    Key(VK_ESCAPE);
    EXPECT_TRUE(Design().Selection().empty());
    Key(VK_TAB);
    EXPECT_EQ(Design().Selection(), (std::vector<ControlRef>{{ContentKind::Button, 1}}));
    Key(VK_TAB);
    EXPECT_EQ(Design().Selection(), (std::vector<ControlRef>{{ContentKind::Static, 1}}));
}

TEST_F(DesignViewTest, AStaticWithAPictureIsCopiedIntoWindowTwoWithItsFileAndTheTreeFollows) {
    StaticRecord& picture = Window(1).Static(1);
    picture.StaticKind = 2;
    picture.ImageKind = 1;
    // The picture settings are made before FilesOf is called, so the path it gives is the
    // picture's file.
    const fs::path original = FilesOf(picture, Folder()).front();
    PutFileBytes(original, "the static's bitmap");
    (void)CurrentProject().Windows.Add(NewWindow(2));
    // The setup edits are made before the history starts, and the tree is rebuilt so it shows
    // Window 2.
    wizard_->CurrentSession().StartHistory(true);
    edit_->Panel().Rebuild(kProgramItemCode);

    OpenDesign(1);
    ClickOnSurface({150, 30});
    Key('C', {VK_CONTROL});
    OpenDesign(2);
    Key('V', {VK_CONTROL});
    ASSERT_EQ(Window(2).StaticCount(), 1);
    const StaticRecord& pasted = Window(2).Static(1);
    EXPECT_EQ(pasted.XLeft, 20) << "into another window at the same place";
    EXPECT_EQ(pasted.YTop, 20);
    EXPECT_EQ(pasted.WndNumber, 2);
    EXPECT_EQ(pasted.Text.Visible(), "Text Static Control");
    const fs::path copy = FilesOf(pasted, Folder()).front();
    // rfind with position 0 only matches at the start, so this is a prefix test on the copied
    // file's name.
    EXPECT_EQ(copy.filename().string().rfind("Static_002_001", 0), 0u) << copy;
    EXPECT_EQ(FileBytes(copy), "the static's bitmap");
    EXPECT_EQ(FileBytes(original), "the static's bitmap");
    EXPECT_EQ(Design().Selection(), (std::vector<ControlRef>{{ContentKind::Static, 1}}));
    EXPECT_EQ(UndoName(), "Paste Static_001 of Window_002");
    const std::vector<std::string> tree{"GUX Program - Default project",
                                        "GUX Window",
                                        "GUX Button",
                                        "GUX Static Control",
                                        "GUX Window",
                                        "GUX Static Control"};
    EXPECT_EQ(TreeTexts(), tree);

    History('Z');
    EXPECT_EQ(Window(2).StaticCount(), 0);
    // Undoing the paste also removes the copied file.
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(wizard_->Editor()->CurrentTab(), kDesignTab);
}

TEST_F(DesignViewTest, ThreeControlsAreDeletedAfterOneQuestionWithTheirFilesAndComeBackWithUndo) {
    (void)Window(1).EditBoxes.Add(NewEditBox(1, 1));
    // The edit box is placed on empty ground, at 100, 100 with a size of 100 x 20, so the band
    // reaches it along with the other two.
    Window(1).EditBox(1).XLeft = 100;
    Window(1).EditBox(1).YTop = 100;
    const std::vector<fs::path> buttonFiles = FilesOf(Window(1).Button(1), Folder());
    PutFileBytes(buttonFiles.front(), "button bitmap");
    wizard_->CurrentSession().StartHistory(true);
    edit_->Panel().Rebuild(kProgramItemCode);

    OpenDesign(1);
    RECT client{};
    GetClientRect(Surface(), &client);
    DragOnSurface({client.right - 1, client.bottom - 1}, {0, 0});
    ASSERT_EQ(Design().Selection().size(), 3u);
    // The message box is answered from another thread, because Delete blocks the main thread
    // inside the question. Answering No leaves every control in place.
    auto declined = AnswerMessageBoxLater("Delete Controls...", IDNO);
    Key(VK_DELETE);
    EXPECT_EQ(Await(declined).Text, "Delete the 3 selected controls?");
    EXPECT_EQ(Window(1).ButtonCount(), 1);

    auto question = AnswerMessageBoxLater("Delete Controls...", IDYES);
    Key(VK_DELETE);
    EXPECT_TRUE(Await(question).Found);
    EXPECT_EQ(Window(1).ButtonCount() + Window(1).StaticCount() + Window(1).EditBoxCount(), 0);
    EXPECT_FALSE(fs::exists(buttonFiles.front()));
    EXPECT_EQ(UndoName(), "Delete 3 controls of Window_001");
    EXPECT_EQ(TreeTexts(), (std::vector<std::string>{"GUX Program - Default project", "GUX Window"}));
    EXPECT_EQ(SelectionLine(), "No control selected");

    History('Z');
    EXPECT_EQ(Window(1).EditBoxCount(), 1);
    // The undo restores the deleted file with its bytes.
    EXPECT_EQ(FileBytes(buttonFiles.front()), "button bitmap");
    EXPECT_EQ(ControlRect(ContentKind::EditBox, 1), Expected(100, 100, 100, 20));
}

TEST_F(DesignViewTest, ADoubleClickOpensTheControlsEditorWhichShowsWhatTheViewChanged) {
    OpenDesign(1);
    // A drag by (25, 25) moves the button from (10, 10) to (35, 35), which is already on the grid.
    DragOnSurface({15, 15}, {40, 40});
    // The point (50, 50) lies on the moved button, which now spans 35..85 by 35..70.
    SendMessageA(Surface(), WM_LBUTTONDBLCLK, MK_LBUTTON, At(50, 50));
    ASSERT_TRUE(PumpUntil(
        [&] {
            return wizard_->OpenEditorSelection() == EditorSelection{ElementKind::Button, 1, 1};
        },
        3000));
    // The editor's working record shows the position the view gave the button, 35.
    EXPECT_EQ(wizard_->Editor()->Editor().Working<ButtonRecord>().XLeft, 35);
    TVITEMA item{};
    item.mask = TVIF_PARAM;
    item.hItem = TreeView_GetSelection(Tree());
    // The tree's selected item carries the button's item code in its lParam.
    SendMessageA(Tree(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.lParam, ContentItemCode(ElementKind::Button, 1, 1));
}

}  // namespace
}  // namespace gux::test
