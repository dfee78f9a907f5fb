// The backdrop and the main window: placement, title, menu greying, page switching, status bar, the
// About picture and the question before closing with unsaved changes.

#include <gtest/gtest.h>

#include "shell/about_page_win.h"
#include "shell/edit_page_win.h"
#include "shell/file_page_win.h"
#include "shell/main_window_win.h"
#include "shell/startup.h"
#include "wizard_fixture.h"

namespace gux::test {
namespace {

using MainWindowTest = WizardFixture;

// Reads a top-level item's caption by position through a 64-byte buffer. An item with no text
// gives an empty string.
std::string MenuText(HMENU menu, int position) {
    char text[64] = {};
    GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    return text;
}

// Looks the item up by command id in the window's menu and tests only MF_GRAYED. For an id that is
// not in the menu, GetMenuState returns all bits set, so this reports true.
bool Greyed(HWND window, int command) {
    return (GetMenuState(GetMenu(window), static_cast<UINT>(command), MF_BYCOMMAND) & MF_GRAYED) != 0;
}

// SB_GETTEXTA copies the part's text into a 256-byte buffer.
std::string StatusText(HWND bar, int part) {
    char text[256] = {};
    SendMessageA(bar, SB_GETTEXTA, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text));
    return text;
}

TEST_F(MainWindowTest, OpensCentredAtTwoFourWithItsTitleOverAFullScreenBackdrop) {
    // A 1020 x 760 window at (2, 4) on the 1024 x 768 backdrop leaves 2 pixels on the left and
    // right and 4 on the top and bottom, so it sits centred.
    const RECT main = WindowRectOf(Main());
    EXPECT_EQ(main.left, 2);
    EXPECT_EQ(main.top, 4);
    EXPECT_EQ(main.right - main.left, 1020);
    EXPECT_EQ(main.bottom - main.top, 760);
    char title[128] = {};
    GetWindowTextA(Main(), title, sizeof title);
    EXPECT_STREQ(title, "Dazorad EDA Dirarurir for CVF 6.x. Version 3.02.");
    EXPECT_EQ(ClassOf(Main()), "WizardMainWindowClass");
    EXPECT_TRUE(IsWindowVisible(Main()));
    // The main window is owned by the backdrop, not its child: a separate top-level window that
    // always stays above its owner.
    EXPECT_EQ(GetWindow(Main(), GW_OWNER), wizard_->BackdropHwnd());

    const RECT backdrop = WindowRectOf(wizard_->BackdropHwnd());
    EXPECT_EQ(backdrop.left, 0);
    EXPECT_EQ(backdrop.top, 0);
    EXPECT_EQ(backdrop.right, 1024);
    EXPECT_EQ(backdrop.bottom, 768);
    EXPECT_EQ(ClassOf(wizard_->BackdropHwnd()), "WizardWallpaperWindowClass");
    GetWindowTextA(wizard_->BackdropHwnd(), title, sizeof title);
    EXPECT_STREQ(title, "GUX GUI Generator for CVF 6.x.");

    // The preview's switching window waits hidden and disabled at the top right.
    HWND switching = FindWindowA("SwitchingWnd", nullptr);
    ASSERT_NE(switching, nullptr);
    EXPECT_EQ(GetWindow(switching, GW_OWNER), wizard_->BackdropHwnd());
    EXPECT_FALSE(IsWindowVisible(switching));
    EXPECT_FALSE(IsWindowEnabled(switching));
    const RECT back = WindowRectOf(switching);
    EXPECT_EQ(back.left, 1024 - 120);
    EXPECT_EQ(back.top, 0);
    // Asked for 70 x 70; a captioned window is never narrower than the system's minimum tracking width.
    EXPECT_EQ(back.right - back.left, std::max(70, GetSystemMetrics(SM_CXMINTRACK)));
    EXPECT_EQ(back.bottom - back.top, 70);
}

TEST_F(MainWindowTest, StartsWithTheAboutPictureCentredAndTheStatusBarInThreeParts) {
    HMENU menu = GetMenu(Main());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 3);
    EXPECT_EQ(MenuText(menu, 0), "File");
    EXPECT_EQ(MenuText(menu, 1), "Edit");
    EXPECT_EQ(MenuText(menu, 2), "About");
    // The three top-level items carry command ids 1001 to 1003 themselves, so Greyed can address
    // them by id. About, the page shown first, is greyed.
    EXPECT_EQ(GetMenuItemID(menu, 0), 1001u);
    EXPECT_EQ(GetMenuItemID(menu, 1), 1002u);
    EXPECT_EQ(GetMenuItemID(menu, 2), 1003u);
    EXPECT_FALSE(Greyed(Main(), 1001));
    EXPECT_FALSE(Greyed(Main(), 1002));
    EXPECT_TRUE(Greyed(Main(), 1003));
    EXPECT_EQ(wizard_->Main()->Page(), MainPage::About);

    // The status bar is the main window's child with id 10.
    HWND bar = GetDlgItem(Main(), 10);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(ClassOf(bar), "msctls_statusbar32");
    int edges[4] = {};
    // SB_GETPARTS returns the number of parts and fills in their right edges. An edge of -1 means
    // the last part runs to the end of the bar.
    ASSERT_EQ(SendMessageA(bar, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(edges)), 3);
    EXPECT_EQ(edges[0], 550);
    EXPECT_EQ(edges[1], 860);
    EXPECT_EQ(edges[2], -1);
    EXPECT_EQ(StatusText(bar, 0), "GUX Wizard 3.02");
    EXPECT_EQ(StatusText(bar, 1), "Default project");
    EXPECT_EQ(StatusText(bar, 2), "Ready");

    // The page fills the client area above the status bar.
    RECT client{};
    // The page's height is the client height minus the status bar's height, so the two meet with
    // no gap.
    GetClientRect(Main(), &client);
    const RECT status = RectIn(Main(), bar);
    const RECT page = RectIn(Main(), Page());
    EXPECT_EQ(page.left, 0);
    EXPECT_EQ(page.top, 0);
    EXPECT_EQ(page.right, client.right);
    EXPECT_EQ(page.bottom, client.bottom - (status.bottom - status.top));
    EXPECT_EQ(status.bottom, client.bottom);

    auto* about = dynamic_cast<AboutPage*>(wizard_->Main()->CurrentPage());
    ASSERT_NE(about, nullptr);
    RECT pageClient{};
    GetClientRect(Page(), &pageClient);
    const RECT picture = RectIn(Page(), about->Picture());
    const int width = picture.right - picture.left;
    const int height = picture.bottom - picture.top;
    EXPECT_GE(width, 480);  // the 480 x 300 picture and the static's edges
    EXPECT_GE(height, 300);
    // Centring uses integer division. For example, a 480-wide picture in a 1000-wide page has left
    // = (1000 - 480) / 2 = 260.
    EXPECT_EQ(picture.left, (pageClient.right - width) / 2);
    EXPECT_EQ(picture.top, (pageClient.bottom - height) / 2);
    // STM_GETIMAGE returns the static's bitmap handle, nonzero once a picture is set.
    EXPECT_NE(SendMessageA(about->Picture(), STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
}

TEST_F(MainWindowTest, MenuSwitchesPagesAndGreysOnlyTheCurrentItem) {
    struct Step {
        int Command;
        MainPage Expected;
        bool NewPage;  // whether a new page window must appear
    };
    // Choosing the page already shown keeps the same page window. Choosing another page destroys
    // the old window and creates a new one.
    const Step steps[] = {
        {1001, MainPage::File, true},  {1001, MainPage::File, false},  {1002, MainPage::Edit, true},
        {1003, MainPage::About, true}, {1003, MainPage::About, false}, {1002, MainPage::Edit, true},
        {1001, MainPage::File, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("command " + std::to_string(step.Command));
        // The handle is taken before the command so it can be compared with, or checked for
        // destruction after, the switch.
        HWND before = Page();
        ChooseMenu(step.Command);
        EXPECT_EQ(wizard_->Main()->Page(), step.Expected);
        for (int command = 1001; command <= 1003; ++command) {
            EXPECT_EQ(Greyed(Main(), command), command == step.Command) << "menu item " << command;
        }
        if (step.NewPage) {
            EXPECT_FALSE(IsWindow(before));
        } else {
            EXPECT_EQ(Page(), before);
        }
        ASSERT_TRUE(IsWindow(Page()));
        EXPECT_EQ(GetParent(Page()), Main());
        EXPECT_TRUE(IsWindowVisible(Page()));
        auto* page = wizard_->Main()->CurrentPage();
        switch (step.Expected) {
            case MainPage::File:
                EXPECT_NE(dynamic_cast<FilePage*>(page), nullptr);
                break;
            case MainPage::Edit:
                EXPECT_NE(dynamic_cast<EditPage*>(page), nullptr);
                break;
            case MainPage::About:
                EXPECT_NE(dynamic_cast<AboutPage*>(page), nullptr);
                break;
        }
    }
    // The last step shows File, so the previous page is Edit, the page shown before it.
    EXPECT_EQ(wizard_->Main()->PreviousPage(), MainPage::Edit);
}

TEST_F(MainWindowTest, EditPageHasTheStructurePanelOnItsLeftQuarter) {
    ChooseMenu(1002);
    auto* edit = dynamic_cast<EditPage*>(wizard_->Main()->CurrentPage());
    ASSERT_NE(edit, nullptr);
    HWND panel = edit->Panel().Hwnd();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ClassOf(panel), "WizardDescriptionWindowClass");
    RECT page{};
    GetClientRect(Page(), &page);
    const RECT area = RectIn(Page(), panel);
    EXPECT_EQ(area.left, 0);
    EXPECT_EQ(area.top, 0);
    // The panel is the left quarter, using integer division. The editor area starts one pixel to
    // its right and runs to the page's right edge.
    EXPECT_EQ(area.right, page.right / 4);
    EXPECT_EQ(area.bottom, page.bottom);
    const RECT editor = edit->EditorArea();
    EXPECT_EQ(editor.left, area.right + 1);
    EXPECT_EQ(editor.right, page.right);
    EXPECT_EQ(editor.top, 0);
    EXPECT_EQ(editor.bottom, page.bottom);

    RECT client{};
    GetClientRect(panel, &client);
    HWND tree = GetDlgItem(panel, 1);
    HWND preview = GetDlgItem(panel, 2);
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(ClassOf(tree), "SysTreeView32");
    const RECT treeRect = RectIn(panel, tree);
    // The tree is inset 10 pixels on each side and runs from y 30 down to 50 pixels above the
    // client's bottom.
    EXPECT_EQ(treeRect.left, 10);
    EXPECT_EQ(treeRect.top, 30);
    EXPECT_EQ(treeRect.right - treeRect.left, client.right - 20);
    EXPECT_EQ(treeRect.bottom - treeRect.top, client.bottom - 80);
    EXPECT_EQ(SendMessageA(tree, TVM_GETBKCOLOR, 0, 0), static_cast<LRESULT>(RGB(224, 224, 224)));
    // "Preview" on the left half of the row under the tree, "Undo" and "Redo" sharing the right half, edge to edge.
    const int row = client.right - 20;
    const struct {
        int id;
        const char* text;
        int left;
        int right;
    } buttons[]{{kPanelPreviewId, "Preview", 10, 10 + row / 2},
                {kPanelUndoId, "Undo", 10 + row / 2, 10 + row / 2 + (row - row / 2) / 2},
                {kPanelRedoId, "Redo", 10 + row / 2 + (row - row / 2) / 2, 10 + row}};
    for (const auto& b : buttons) {
        HWND button = GetDlgItem(panel, b.id);
        ASSERT_NE(button, nullptr) << b.text;
        EXPECT_EQ(TextOf(button), b.text);
        const RECT place = RectIn(panel, button);
        EXPECT_EQ(place.left, b.left) << b.text;
        EXPECT_EQ(place.right, b.right) << b.text;
        // Each button is 30 pixels tall with its top 40 pixels above the bottom, leaving 10 pixels
        // below it.
        EXPECT_EQ(place.top, client.bottom - 40) << b.text;
        EXPECT_EQ(place.bottom - place.top, 30) << b.text;
    }
    // A project just loaded has nothing to undo or redo.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(panel, kPanelUndoId)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(panel, kPanelRedoId)));
    // The program node is selected, and its editor opens with the page.
    EXPECT_EQ(wizard_->OpenEditorSelection(), (EditorSelection{ElementKind::Program, 0, 0}));
}

TEST_F(MainWindowTest, ClosingWithUnsavedChangesAsksAndYesKeepsTheWizard) {
    // After this, the session reports unsaved changes, which is what makes closing ask.
    wizard_->CurrentSession().History.ForgetSavedPoint();
    // The answer is armed before SC_CLOSE is sent, because the question is modal and SendMessageA
    // returns only after it is answered.
    auto yes = AnswerMessageBoxLater("Warning", IDYES);
    SendMessageA(Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    const SeenMessageBox asked = Await(yes);
    ASSERT_TRUE(asked.Found);
    EXPECT_EQ(asked.Text,
              "Your current project was not saved. Would you like to save it before exiting?\rSelect YES, if you want "
              "to save project, or select NO to exit program\rwithout saving.");
    EXPECT_EQ(asked.Buttons, (std::vector<std::string>{"&Yes", "&No"}));
    // Yes leaves the main window open, the project still unsaved, and the project to load
    // unchanged.
    Pump(50);
    ASSERT_TRUE(IsWindow(Main()));
    EXPECT_TRUE(wizard_->CurrentSession().ProjectNotSaved());
    EXPECT_EQ(wizard_->CurrentSession().ProjectToLoad, "Default project");

    // No closes without saving, and the main window handle becomes null.
    auto no = AnswerMessageBoxLater("Warning", IDNO);
    SendMessageA(Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(Await(no).Found);
    Pump(50);
    EXPECT_EQ(Main(), nullptr);
    // The backdrop goes on its next tick and ends the message loop.
    HWND backdrop = wizard_->BackdropHwnd();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(backdrop); }, 5000));
}

TEST_F(MainWindowTest, ClosingWithoutChangesClosesAtOnce) {
    ASSERT_FALSE(wizard_->CurrentSession().ProjectNotSaved());
    // A watcher is still armed, so that an unexpected question would be answered. Found being
    // false proves none appeared.
    auto unexpected = AnswerMessageBoxLater("Warning", IDNO, 1500);
    SendMessageA(Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(Main(), nullptr);
    EXPECT_FALSE(Await(unexpected).Found);
}

}  // namespace
}  // namespace gux::test
