// The File page: its controls as laid out, the current-project panel, and the name dialogs of the project
// commands answered from a second thread while the page's command runs.

#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <string>
#include <vector>

#include "model/project_file.h"
#include "shell/file_page_win.h"
#include "shell/main_window_win.h"
#include "tree_view_items.h"
#include "wizard_fixture.h"

namespace gux::test {
namespace {

class FilePageTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        ChooseMenu(kCmdFile);
        page_ = dynamic_cast<FilePage*>(wizard_->Main()->CurrentPage());
        ASSERT_NE(page_, nullptr);
    }

    // Presses a button of the page and dispatches messages until `watcher` (which answers the dialogs the
    // command opens) is done.
    template <class T>
    T Press(int id, std::future<T>& watcher) {
        PostMessageA(GetDlgItem(Page(), id), BM_CLICK, 0, 0);
        return Await(watcher);
    }

    FilePage* page_ = nullptr;
};

struct Expected {
    const char* Class;
    std::string Text;
    int X, Y, Width, Height;
    DWORD Style;    // bits that must be set
    DWORD ExStyle;  // bits that must be set
    const char* Face;
    int FontHeight;
    int FontWeight;
    int Slack = 0;  // pixels the control itself may add to its size
};

// Each child of the page is matched to the table row at the same index, so the rows must stay in
// the order GetWindow walks the children.
TEST_F(FilePageTest, ControlsAreLaidOutAsTabled) {
    RECT client{};
    GetClientRect(Page(), &client);
    // r and b are the client width and height that the stretching rows are measured against.
    const int r = client.right;
    const int b = client.bottom;
    // The right-hand column spans from x 515 to 15 pixels short of the client edge; a client width
    // of 830 gives w = 300, so the group boxes end at 815.
    const int w = r - 530;
    // Both edge bits are required together, because the style check below tests that every listed
    // bit is set.
    constexpr DWORD kSunken = WS_EX_STATICEDGE | WS_EX_CLIENTEDGE;
    constexpr const char* kTnr = "Times New Roman";
    // Rows with a null Face have their font left unchecked.
    const std::vector<Expected> expected{
        {"Static", "", 195, 5, r - 200, b - 10, SS_ETCHEDFRAME, kSunken, nullptr, 0, 0},
        {"Button", "Create New Project", 5, 5, 185, 50, WS_TABSTOP, kSunken, kTnr, 16, 400},
        {"Button", "Load Project From Archive", 5, 60, 185, 50, WS_TABSTOP, kSunken, kTnr, 16, 400},
        {"Button", "Save Current Project As...", 5, 115, 185, 50, WS_TABSTOP, kSunken, kTnr, 16, 400},
        {"Button", "Generate FORTRAN Program", 5, 170, 185, 50, WS_TABSTOP, kSunken, kTnr, 16, 400},
        {"Button", "Preview Program", 5, 225, 185, 50, WS_TABSTOP, kSunken, kTnr, 16, 400},
        {"Static", "C u r r e n t    P r o j e c t", 225, 15, r - 255, 35, SS_CENTER, 0, "Impact", 30, 400},
        // An etched line gives itself a static edge, which Wine draws outside the requested width.
        {"Static", "", 225, 52, r - 255, 2, SS_ETCHEDHORZ, 0, nullptr, 0, 0, 2},
        {"Static", "Program Stucture", 205, 74, 300, 25, SS_CENTER, WS_EX_STATICEDGE, kTnr, 22, 700},
        {"SysTreeView32", "", 205, 101, 300, b - 126, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, WS_EX_STATICEDGE,
         nullptr, 0, 0},
        {"Button", " Project Name ", 515, 62, w, 100, BS_GROUPBOX | BS_CENTER, 0, kTnr, 22, 700},
        {"Static", "Default project", 525, 102, w - 20, 25, SS_CENTER, WS_EX_STATICEDGE, kTnr, 22, 400},
        {"Button", " Project Description ", 515, 172, w, 260, BS_GROUPBOX | BS_CENTER, 0, kTnr, 22, 700},
        {"Edit",
         "Standard/default project - starting point for beginners. It could serve as initial template for new "
         "applications.",
         535, 212, w - 40, 190, ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL, WS_EX_STATICEDGE, kTnr, 22,
         400},
        {"Button", " Author ", 515, 442, w, 100, BS_GROUPBOX | BS_CENTER, 0, kTnr, 22, 700},
        {"Static", "Gregori T.Halvorsenkov", 525, 482, w - 20, 25, SS_CENTER, WS_EX_STATICEDGE, kTnr, 22, 400},
        {"Button", " Created ", 515, 552, w, b - 577, BS_GROUPBOX | BS_CENTER, 0, kTnr, 22, 700},
        {"Static", "01 December 2001", 525, 592, w - 20, 25, SS_CENTER, 0, kTnr, 22, 400},
        {"Static", "Recent projects", 5, 290, 185, 22, SS_CENTER, 0, kTnr, 22, 700},
        {"ListBox", "", 5, 315, 185, 110, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE, kTnr, 16, 400},
    };
    std::vector<HWND> controls;
    // GW_CHILD gives the first child and GW_HWNDNEXT each following sibling, until null ends the
    // walk.
    for (HWND child = GetWindow(Page(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        controls.push_back(child);
    }
    // This is an ASSERT rather than an EXPECT so the indexed loop below never reads past either
    // vector.
    ASSERT_EQ(controls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        HWND control = controls[i];
        // Every failure inside this iteration is labelled with the index and text of the row it
        // came from.
        SCOPED_TRACE("control " + std::to_string(i) + " \"" + e.Text + "\"");
        // A case-insensitive compare is used because a window's class name may come back in
        // another case, such as "LISTBOX" for "ListBox".
        EXPECT_STRCASEEQ(ClassOf(control).c_str(), e.Class);
        EXPECT_EQ(TextOf(control), e.Text);
        const RECT rect = RectIn(Page(), control);
        EXPECT_EQ(rect.left, e.X);
        EXPECT_EQ(rect.top, e.Y);
        // With the default Slack of 0 this demands an exact size; only the etched line is allowed
        // 2 pixels either way.
        EXPECT_NEAR(rect.right - rect.left, e.Width, e.Slack);
        EXPECT_NEAR(rect.bottom - rect.top, e.Height, e.Slack);
        const auto style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
        const auto exStyle = static_cast<DWORD>(GetWindowLongA(control, GWL_EXSTYLE));
        // Only the listed bits must be present, so extra style bits on a control do not fail the
        // test.
        EXPECT_EQ(style & e.Style, e.Style);
        EXPECT_EQ(exStyle & e.ExStyle, e.ExStyle);
        EXPECT_TRUE(style & WS_VISIBLE);
        if (e.Face == nullptr) continue;
        LOGFONTA font{};
        // WM_GETFONT returns the control's font handle, and GetObjectA returns 0 if it cannot
        // describe that handle, which stops this test.
        ASSERT_NE(GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font, &font), 0);
        EXPECT_STREQ(font.lfFaceName, e.Face);
        EXPECT_EQ(font.lfHeight, e.FontHeight);
        // A weight of 0 (FW_DONTCARE) is counted as the normal weight 400.
        EXPECT_EQ(font.lfWeight == 0 ? 400 : font.lfWeight, e.FontWeight);
    }
    // TVM_GETBKCOLOR returns the tree's background as a COLORREF, so it is compared with the same
    // RGB packing.
    EXPECT_EQ(SendMessageA(page_->Tree(), TVM_GETBKCOLOR, 0, 0), static_cast<LRESULT>(RGB(238, 238, 238)));
}

// What the load dialog showed before it was answered.
struct LoadDialogSeen {
    bool Found = false;
    std::vector<std::string> Items;
    // Stays -1 if the dialog never appeared; LB_GETCURSEL also returns -1 when nothing is
    // selected.
    int Selected = -1;
    std::string NameBefore;
    std::string DescriptionBefore;
    std::string DescriptionOfPicked;
};

TEST_F(FilePageTest, LoadDialogShowsDescriptionsAndLoadingRefreshesThePanelTreeAndStatusBar) {
    // A second project in the archive, with a description of its own and three buttons.
    auto beams = std::make_unique<Project>(CurrentProject());
    beams->Parameters.ApplicationName.Assign("Beams");
    beams->Parameters.Description.AssignCaption("Shear forces and bending moments");
    // The three buttons are what make the later tree count come to 8 items.
    ASSERT_TRUE(beams->Window(1).Buttons.Resize(3));
    const auto folder = program_.Projects() / "Beams";
    std::filesystem::create_directories(folder);
    // Writing the file into its own folder under Projects() is what puts "Beams" into the load
    // dialog's list.
    ASSERT_TRUE(WriteProjectFile(*beams, ProjectFilePath(folder, "Beams")).Ok());

    // The answering runs on another thread because the page's command shows a modal dialog; the
    // main thread keeps dispatching messages inside Press until this future is ready.
    auto watcher = std::async(std::launch::async, [] {
        LoadDialogSeen seen;
        HWND dialog = nullptr;
        // The assignment inside the predicate keeps the handle it found; if the dialog never
        // shows, dialog stays null and seen goes back with Found false.
        WaitUntil([&] { return (dialog = FindTopLevel("#32770", "Load Project...", GetCurrentProcessId())); });
        if (dialog == nullptr) return seen;
        seen.Found = true;
        Sleep(100);
        HWND list = GetDlgItem(dialog, 33);
        const auto count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[256] = {};
            SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            seen.Items.push_back(text);
        }
        // This reads the selection the dialog made on opening, before the test changes it.
        seen.Selected = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
        seen.NameBefore = TextOf(GetDlgItem(dialog, 34));
        seen.DescriptionBefore = TextOf(GetDlgItem(dialog, 97));
        // Click "Beams" as the list reports a click to its dialog.
        SendMessageA(list, LB_SETCURSEL, 0, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(33, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
        // A cross-thread SendMessageA returns only after the dialog has handled the notification,
        // so the description read here is the one for "Beams".
        seen.DescriptionOfPicked = TextOf(GetDlgItem(dialog, 97));
        EXPECT_EQ(TextOf(GetDlgItem(dialog, 34)), "Beams");
        EXPECT_EQ(TextOf(GetDlgItem(dialog, 25)), "Load");
        // Posting instead of sending keeps this thread from blocking while the main thread runs
        // the load the click starts.
        PostMessageA(GetDlgItem(dialog, 25), BM_CLICK, 0, 0);
        // Waiting for the dialog to be destroyed makes the future ready only after the load has
        // gone past the dialog.
        WaitUntil([&] { return !IsWindow(dialog); });
        return seen;
    });
    const LoadDialogSeen seen = Press(kCmdLoadProjectFromArchive, watcher);
    ASSERT_TRUE(seen.Found);
    // "Beams" comes before "Default project", which is why index 0 selects "Beams" above.
    EXPECT_EQ(seen.Items, (std::vector<std::string>{"Beams", "Default project"}));
    // Index 1 is "Default project", the project that was open before the load.
    EXPECT_EQ(seen.Selected, 1) << "the current project is picked";
    EXPECT_EQ(seen.NameBefore, "Default project");
    EXPECT_EQ(seen.DescriptionBefore,
              "Standard/default project - starting point for beginners. It could serve as initial template for new "
              "applications.");
    EXPECT_EQ(seen.DescriptionOfPicked, "Shear forces and bending moments");

    // Lets the messages that refresh the page after the load be dispatched before the page is
    // inspected.
    Pump(50);
    EXPECT_EQ(wizard_->CurrentSession().ProjectToLoad, "Beams");
    // A freshly loaded project is reported as not yet saved.
    EXPECT_TRUE(wizard_->CurrentSession().ProjectNotSaved());
    EXPECT_NE(FindChild(Page(), "Static", "Beams"), nullptr);
    EXPECT_NE(FindChild(Page(), "Edit", "Shear forces and bending moments"), nullptr);
    HWND tree = page_->Tree();
    char text[128] = {};
    TVITEMA root{};
    root.mask = TVIF_TEXT;
    root.hItem = TreeView_GetRoot(tree);
    root.pszText = text;
    root.cchTextMax = sizeof text;
    // TVM_GETITEMA copies the root's text into the buffer named by pszText, within cchTextMax
    // characters.
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&root));
    EXPECT_STREQ(text, "GUX Program - Beams");
    EXPECT_EQ(OpenedTreeItemsOf(tree).size(), 8u) << "program, wallpaper, its image, window, 3 buttons, 1 static";
    char status[128] = {};
    SendMessageA(wizard_->Main()->StatusBar(), SB_GETTEXTA, 1, reinterpret_cast<LPARAM>(status));
    EXPECT_STREQ(status, "Beams");
    // equivalent() compares the two paths by the file system entry they name, so a different
    // spelling of the same folder still passes.
    const std::filesystem::path current = win::CurrentFolder();
    EXPECT_EQ(std::filesystem::equivalent(current, folder), true) << current;
}

TEST_F(FilePageTest, AProjectNamingAFileOutsideItsFolderIsRefusedAndTheOpenProjectStays) {
    // The copy differs from the current project only in its name and in window 1's icon file,
    // which names a path climbing out of the project's folder.
    auto crafted = std::make_unique<Project>(CurrentProject());
    crafted->Parameters.ApplicationName.Assign("Crafted");
    crafted->Window(1).IconKind = 0;
    crafted->Window(1).IconFile.Assign("..\\..\\Windows\\win");
    const auto folder = program_.Projects() / "Crafted";
    std::filesystem::create_directories(folder);
    // The project file is written as-is, so the refusal has to come from loading it, not from
    // writing it.
    ASSERT_TRUE(WriteProjectFile(*crafted, ProjectFilePath(folder, "Crafted")).Ok());

    auto watcher = std::async(std::launch::async, [] {
        HWND dialog = nullptr;
        WaitUntil([&] { return (dialog = FindTopLevel("#32770", "Load Project...", GetCurrentProcessId())); });
        if (dialog == nullptr) return SeenMessageBox{};
        Sleep(100);
        HWND list = GetDlgItem(dialog, 33);
        SendMessageA(list, LB_SETCURSEL, 0, 0);
        // The same hand-sent selection change as in the load test picks the crafted project at
        // index 0.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(33, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
        PostMessageA(GetDlgItem(dialog, 25), BM_CLICK, 0, 0);
        WaitUntil([&] { return !IsWindow(dialog); });
        // The refusal shows up only after the name dialog has closed, so the message box is waited
        // for after that.
        return AnswerMessageBox("Load Project...", IDOK, GetCurrentProcessId());
    });
    const SeenMessageBox refused = Press(kCmdLoadProjectFromArchive, watcher);
    ASSERT_TRUE(refused.Found);
    // The dialog text joins its two parts with a carriage return.
    EXPECT_EQ(refused.Text,
              "The project <<Crafted>> cannot be loaded:\rThe project file is damaged: window 1: IconFile "
              "\"..\\..\\Windows\\win\" is not a plain file name.");
    Pump(20);
    // After the refusal the session still names the default project, and window 1 keeps its icon
    // file.
    EXPECT_EQ(wizard_->CurrentSession().ProjectToLoad, "Default project");
    EXPECT_EQ(wizard_->CurrentSession().Current->Window(1).IconFile.Visible(),
              CurrentProject().Window(1).IconFile.Visible());
    EXPECT_NE(FindChild(Page(), "Static", "Default project"), nullptr);
}

TEST_F(FilePageTest, SaveDialogOffersTheCurrentNameAndTheDefaultProjectIsRefused) {
    auto watcher = std::async(std::launch::async, [] {
        std::vector<std::string> seen;
        HWND dialog = nullptr;
        // Found by class "#32770", the standard dialog class, and by title within this process.
        WaitUntil([&] { return (dialog = FindTopLevel("#32770", "Save Project...", GetCurrentProcessId())); });
        if (dialog == nullptr) return seen;
        Sleep(100);
        // The name field is read before any change, so it shows what the dialog offers by default.
        seen.push_back(TextOf(GetDlgItem(dialog, 34)));
        seen.push_back(TextOf(GetDlgItem(dialog, 25)));
        PostMessageA(GetDlgItem(dialog, 25), BM_CLICK, 0, 0);
        // The refusal box carries a different title from the dialog that raised it.
        const SeenMessageBox refused = AnswerMessageBox("Save Current Project...", IDOK, GetCurrentProcessId());
        seen.push_back(refused.Text);
        return seen;
    });
    const std::vector<std::string> seen = Press(kCmdSaveCurrentProjectAs, watcher);
    EXPECT_EQ(seen, (std::vector<std::string>{"Default project", "Save",
                                              "Sorry, but you can't overwrite the default project..."}));
    Pump(20);
    // Nothing was saved, so the session still points at the default project.
    EXPECT_EQ(wizard_->CurrentSession().ProjectToLoad, "Default project");
}

TEST_F(FilePageTest, CancelledCreateSaysSoAndChangesNothing) {
    auto watcher = std::async(std::launch::async, [] {
        HWND dialog = nullptr;
        WaitUntil([&] { return (dialog = FindTopLevel("#32770", "Create New Project...", GetCurrentProcessId())); });
        if (dialog == nullptr) return SeenMessageBox{};
        Sleep(100);
        // Clicking this item cancels the dialog; the watcher then waits for it to close before
        // answering the notice that follows.
        PostMessageA(GetDlgItem(dialog, 26), BM_CLICK, 0, 0);
        WaitUntil([&] { return !IsWindow(dialog); });
        return AnswerMessageBox("Create New Project...", IDOK, GetCurrentProcessId());
    });
    const SeenMessageBox canceled = Press(kCmdCreateNewProject, watcher);
    ASSERT_TRUE(canceled.Found);
    EXPECT_EQ(canceled.Text, "Operation was canceled...");
    Pump(20);
    // A cancelled create leaves the session marked as saved.
    EXPECT_FALSE(wizard_->CurrentSession().ProjectNotSaved());
    // The projects folder still holds exactly one entry, the default project's folder, so no
    // project folder was created.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(program_.Projects()), std::filesystem::directory_iterator()),
        1);
}

TEST_F(FilePageTest, GenerateAsksForATargetNameAndWritesTheCompilerProject) {
    auto watcher = std::async(std::launch::async, [] {
        std::vector<std::string> seen;
        HWND dialog = nullptr;
        WaitUntil([&] {
            return (dialog = FindTopLevel("#32770", "Create FORTRAN Project Directory...", GetCurrentProcessId()));
        });
        if (dialog == nullptr) return seen;
        Sleep(100);
        seen.push_back(TextOf(GetDlgItem(dialog, 25)));
        // The target name is typed straight into the dialog's name field before the button is
        // clicked.
        SetWindowTextA(GetDlgItem(dialog, 34), "Beams CVF");
        PostMessageA(GetDlgItem(dialog, 25), BM_CLICK, 0, 0);
        seen.push_back(AnswerMessageBox("Create Fortran Project...", IDOK, GetCurrentProcessId(), dialog).Text);
        return seen;
    });
    const std::vector<std::string> seen = Press(kCmdGenerateFortranProgram, watcher);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "Create Project");
    // Only the first 30 characters, exactly the phrase "Fortran Project was created...", are
    // compared; anything after them in the box's text is not checked.
    EXPECT_EQ(seen[1].substr(0, 30), "Fortran Project was created...");
    // The generated files go under "FORTRAN PROGRAMS" in the program folder, in a folder named
    // after the typed target.
    const auto target = program_.Path() / "FORTRAN PROGRAMS" / "Beams CVF";
    EXPECT_TRUE(std::filesystem::exists(target / "Beams CVF.rc"));
    EXPECT_TRUE(std::filesystem::exists(target / "GUX_Button_Handlers.f90"));
    Pump(20);
    const std::filesystem::path current = win::CurrentFolder();
    // After generating, the process's current folder is back on the default project's folder.
    EXPECT_TRUE(std::filesystem::equivalent(current, program_.Projects() / "Default project")) << current;
}

}  // namespace
}  // namespace gux::test
