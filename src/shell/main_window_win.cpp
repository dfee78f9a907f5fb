/*
 * Runs the wizard's main window: a centred, captioned window with a File/Edit/About menu, a
 * three-part status bar with a tooltip on the project part, and one page window at a time. Menu
 * commands map to MainPage values through a 1000 offset. SwitchTo greys the chosen item,
 * re-enables the old one and rebuilds the page, closing the Wizard's property editor first.
 * Closing through the system menu asks about an unsaved project and, unless the user keeps the
 * window open, discards its folder changes, refusing to close if that fails.
 */
#include "shell/main_window_win.h"

#include <commctrl.h>

#include <string>

#include "dialogs/win32_ui_win.h"
#include "session/unsaved_changes.h"
#include "shell/about_page_win.h"
#include "shell/edit_page_win.h"
#include "shell/file_page_win.h"
#include "shell/startup.h"
#include "win/tooltips_win.h"
#include "win/window_appearance_win.h"

namespace gux {
namespace {

int CommandOf(MainPage page) {
    // For example, a MainPage with value 1 maps to command 1001; OnCommand undoes this by
    // subtracting 1000.
    return 1000 + static_cast<int>(page);
}

}  // namespace

MainWindow::~MainWindow() {
    // The page window goes before the main window it is a child of.
    pageWindow_.reset();
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

HWND MainWindow::Create(HWND backdrop, bool animate) {
    // For example, a 1920-pixel screen and a 1000-pixel window give x = 460.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - kMainWindowWidth) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - kMainWindowHeight) / 2;
    HWND window = CreateWindowExA(WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE, "WizardMainWindowClass",
                                  kMainWindowTitle, WS_CAPTION | WS_SYSMENU, x, y, kMainWindowWidth, kMainWindowHeight,
                                  backdrop, nullptr, wizard_.Instance(), this);
    if (window == nullptr) return nullptr;
    win::ShowAppearing(window, animate ? kAppearanceMs : 0);
    UpdateWindow(window);
    return window;
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate();
        case WM_COMMAND:
            OnCommand(LOWORD(wParam));
            return 0;
        case WM_SYSCOMMAND:
            // The system uses the low four bits of a system command, so they are masked off. A
            // false result from OnSysCommandClose swallows the close.
            if ((wParam & 0xFFF0) == SC_CLOSE && !OnSysCommandClose()) return 0;
            return Default(message, wParam, lParam);
        case WM_DESTROY:
            OnDestroy();
            return 0;
        default:
            return Default(message, wParam, lParam);
    }
}

LRESULT MainWindow::OnCreate() {
    menu_ = CreateMenu();
    AppendMenuA(menu_, MF_STRING, kCmdFile, "File");
    AppendMenuA(menu_, MF_STRING, kCmdEdit, "Edit");
    AppendMenuA(menu_, MF_STRING, kCmdAbout, "About");
    // The About page opens first, so its item starts greyed, as the current page's item is after
    // SwitchTo.
    EnableMenuItem(menu_, kCmdAbout, MF_BYCOMMAND | MF_GRAYED);
    SetMenu(Hwnd(), menu_);
    page_ = MainPage::About;

    // Tooltips show a part's whole text where it is cut, as a long step name is.
    statusBar_ = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | SBT_TOOLTIPS, "", Hwnd(), kStatusBarId);
    // Three parts: 0 holds the program text, 1 the project name, 2 the status text.
    SendMessageA(statusBar_, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(kStatusPartEdges));
    SendMessageA(statusBar_, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(kStatusProgramText));
    SendMessageA(statusBar_, SB_SETTEXTA, 2, reinterpret_cast<LPARAM>(kStatusReadyText));
    // The project part says in a tooltip of its own whether the project is as saved; the status bar's tooltips
    // show only texts that are cut.
    projectTip_ = win::CreateTooltips(wizard_.Instance(), Hwnd());
    TTTOOLINFOA tool = ProjectPartTool();
    tool.lpszText = const_cast<char*>(kSavedTip);
    // The tool starts with the saved tip; ShowProjectName below sets the right one at once.
    SendMessageA(projectTip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    ShowProjectName();
    OpenPage(MainPage::About);
    return 0;
}

void MainWindow::ShowProjectName() {
    const Session& session = wizard_.CurrentSession();
    const bool unsaved = session.HasUnsavedChanges();
    // A trailing " *" marks unsaved changes.
    const std::string name = session.ProjectToLoad + (unsaved ? " *" : "");
    SendMessageA(statusBar_, SB_SETTEXTA, 1, reinterpret_cast<LPARAM>(name.c_str()));
    TTTOOLINFOA tool = ProjectPartTool();
    tool.lpszText = const_cast<char*>(unsaved ? kUnsavedChangesTip : kSavedTip);
    SendMessageA(projectTip_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
}

TTTOOLINFOA MainWindow::ProjectPartTool() const {
    TTTOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    // TTF_SUBCLASS lets the tooltip watch the status bar's mouse moves itself; the rect limits it
    // to the project part.
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = statusBar_;
    tool.uId = kStatusProjectPart;
    SendMessageA(statusBar_, SB_GETRECT, kStatusProjectPart, reinterpret_cast<LPARAM>(&tool.rect));
    return tool;
}

void MainWindow::ShowStatus(const std::string& text) {
    SendMessageA(statusBar_, SB_SETTEXTA, 2, reinterpret_cast<LPARAM>(text.c_str()));
}

void MainWindow::OnCommand(int id) {
    // Any other command is ignored.
    if (id == kCmdFile || id == kCmdEdit || id == kCmdAbout) SwitchTo(static_cast<MainPage>(id - 1000));
}

void MainWindow::SwitchTo(MainPage page) {
    if (page == page_) return;
    EnableMenuItem(menu_, CommandOf(page), MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(menu_, CommandOf(page_), MF_BYCOMMAND | MF_ENABLED);
    // A changed menu bar is redrawn only on request.
    DrawMenuBar(Hwnd());
    previousPage_ = page_;
    page_ = page;
    OpenPage(page);
}

void MainWindow::OpenPage(MainPage page) {
    // The property editor lives on the Edit page and goes with it.
    wizard_.CloseEditor();
    // The old page is destroyed before the new one is created, so only one page window exists at a
    // time.
    pageWindow_.reset();
    switch (page) {
        case MainPage::File:
            pageWindow_ = FilePage::Create(wizard_, Hwnd());
            break;
        case MainPage::Edit:
            pageWindow_ = EditPage::Create(wizard_, Hwnd());
            // The tree starts with the program selected, and its editor opens with the page.
            wizard_.OpenEditor(EditorSelection{});
            break;
        case MainPage::About:
            pageWindow_ = AboutPage::Create(wizard_, Hwnd());
            break;
    }
}

bool MainWindow::OnSysCommandClose() {
    Session& session = wizard_.CurrentSession();
    if (!session.ProjectNotSaved()) return true;
    const int answer =
        MessageBoxA(Hwnd(), kUnsavedProjectQuestion, kWarningCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
    // Yes keeps the wizard open; any other answer throws the changes away.
    if (answer == IDYES) return false;
    // The changes are thrown away: the folder goes back to the saved project file, or the wizard stays open.
    win::Win32Ui ui(wizard_.Instance(), Hwnd(), session.ProgramFolder);
    // True lets the close go on; false, after the error is shown, keeps the window open.
    return DiscardFolderChanges(session, ui, kErrorCaption);
}

void MainWindow::OnDestroy() {
    wizard_.CloseEditor();
    // The editor and page go before the Wizard is told the main window is gone.
    pageWindow_.reset();
    wizard_.OnMainWindowDestroyed();
}

}  // namespace gux
