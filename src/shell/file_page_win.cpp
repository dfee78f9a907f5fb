/*
 * Builds and runs the File page dialog. OnInitDialog lays out the command buttons with their
 * tooltips, the recent-projects list, the structure tree and the particulars, then ShowProject
 * fills them from the Wizard's current session. Button clicks and list selections go back to the
 * Wizard as project commands, a recent-project load or a preview. Tree notifications are handed to
 * the StructureTree. The page keeps the recent names it shows, so a selected row maps back to a
 * name.
 */
#include "shell/file_page_win.h"

#include <commctrl.h>

#include <string>

#include "session/editor_selection.h"
#include "shell/recent_projects.h"
#include "shell/wizard_preview_win.h"
#include "shell/wizard_win.h"
#include "win/dialog_template_win.h"
#include "win/tooltips_win.h"

namespace gux {

std::unique_ptr<FilePage> FilePage::Create(Wizard& wizard, HWND mainWindow) {
    return CreatePage(wizard.Instance(), mainWindow, true, std::make_unique<FilePage>(wizard));
}

FilePage::~FilePage() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

INT_PTR FilePage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            OnInitDialog();
            return TRUE;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return TRUE;
        case WM_NOTIFY:
            // The tree decides whether it handled the notification; FALSE leaves it to the dialog
            // manager.
            return tree_.OnNotify(*reinterpret_cast<const NMHDR*>(lParam)) ? TRUE : FALSE;
        default:
            return FALSE;
    }
}

HWND FilePage::AddControl(DWORD exStyle, const char* className, const char* text, DWORD style, int x, int y, int width,
                          int height, int id, HFONT font) {
    // A child window takes its control id in the menu parameter, hence the cast through INT_PTR.
    HWND control = CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, Hwnd(),
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), wizard_.Instance(), nullptr);
    // The font is set without a redraw; controls without a font keep the default.
    if (control != nullptr && font != nullptr) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

void FilePage::OnInitDialog() {
    FitPageToMainWindow(Hwnd());
    RECT page{};
    GetClientRect(Hwnd(), &page);
    const int l = page.left;
    const int t = page.top;
    const int r = page.right;
    const int b = page.bottom;
    const ShellResources& res = wizard_.Resources();
    const HFONT buttonFont = res.Font(ShellFont::CommandButton);
    const HFONT titleFont = res.Font(ShellFont::GroupTitle);
    const HFONT valueFont = res.Font(ShellFont::Value);
    constexpr DWORD kSunken = WS_EX_STATICEDGE | WS_EX_CLIENTEDGE;

    // The etched frame spans from x 195 to 5 pixels short of the right and bottom edges.
    AddControl(kSunken, "static", "", SS_ETCHEDFRAME, l + 195, t + 5, (r - l) - 200, (b - t) - 10, 0, nullptr);
    struct CommandButton {
        const char* Caption;
        int Id;
        std::optional<ProjectKeyCommand> Key;
    };
    // Generate FORTRAN Program has no key, so it gets no tooltip.
    const CommandButton kButtons[] = {
        {"Create New Project", kCmdCreateNewProject, ProjectKeyCommand::Create},
        {"Load Project From Archive", kCmdLoadProjectFromArchive, ProjectKeyCommand::Load},
        {"Save Current Project As...", kCmdSaveCurrentProjectAs, ProjectKeyCommand::SaveAs},
        {"Generate FORTRAN Program", kCmdGenerateFortranProgram, std::nullopt},
        {"Preview Program", kCmdPreviewProgram, ProjectKeyCommand::Preview},
    };
    tooltips_ = win::CreateTooltips(wizard_.Instance(), Hwnd());
    // Tips wider than 300 pixels wrap over several lines.
    SendMessageA(tooltips_, TTM_SETMAXTIPWIDTH, 0, 300);
    int y = 5;
    for (const CommandButton& button : kButtons) {
        HWND control = AddControl(kSunken, "button", button.Caption, WS_TABSTOP, 5, y, 185, 50, button.Id, buttonFont);
        if (button.Key) win::AddControlTooltip(tooltips_, Hwnd(), control, CommandButtonTooltip(*button.Key).c_str());
        // Buttons are 50 high at a 55-pixel step: tops 5, 60, 115, 170 and 225, so the last ends
        // at 275, above the recent list's title at 290.
        y += 55;
    }
    AddControl(0, "static", "C u r r e n t    P r o j e c t", SS_CENTER, 225, 15, r - 255, 35, 0,
               res.Font(ShellFont::CurrentProjectHeading));
    AddControl(0, "static", "", SS_ETCHEDHORZ, 225, 52, r - 255, 2, 0, nullptr);
    AddControl(WS_EX_STATICEDGE, "static", "Program Stucture", SS_CENTER, 205, 74, 300, 25, 0, titleFont);
    // A height of b - 126 from top 101 puts the tree's bottom 25 pixels above the page's.
    tree_.Attach(AddControl(WS_EX_STATICEDGE, WC_TREEVIEWA, "", TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 205,
                            101, 300, b - 126, kFileTreeId, nullptr));
    SendMessageA(tree_.Hwnd(), TVM_SETBKCOLOR, 0, static_cast<LPARAM>(RGB(238, 238, 238)));
    SendMessageA(tree_.Hwnd(), TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(res.TreeImages.Get()));

    // The particulars: a group box each, the value inset in it.
    const int groupX = 515;
    const int groupWidth = r - 530;
    // Each group box starts at x 515 and ends 15 pixels from the right edge; its value sits 40
    // pixels below the group's top.
    auto group = [&](const char* title, int top, int height) {
        AddControl(0, "button", title, BS_GROUPBOX | BS_CENTER, groupX, top, groupWidth, height, 0, titleFont);
    };
    group(" Project Name ", 62, 100);
    nameValue_ =
        AddControl(WS_EX_STATICEDGE, "static", "", SS_CENTER, groupX + 10, 102, groupWidth - 20, 25, 0, valueFont);
    group(" Project Description ", 172, 260);
    descriptionValue_ =
        AddControl(WS_EX_STATICEDGE, "edit", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL, groupX + 20,
                   212, groupWidth - 40, 190, 0, valueFont);
    group(" Author ", 442, 100);
    designerValue_ =
        AddControl(WS_EX_STATICEDGE, "static", "", SS_CENTER, groupX + 10, 482, groupWidth - 20, 25, 0, valueFont);
    // A height of b - 577 from 552 ends this box 25 pixels above the bottom, level with the tree.
    group(" Created ", 552, b - 577);
    createdValue_ = AddControl(0, "static", "", SS_CENTER, groupX + 10, 592, groupWidth - 20, 25, 0, valueFont);

    AddControl(0, "static", kRecentProjectsTitle, SS_CENTER, 5, 290, 185, 22, 0, titleFont);
    recentList_ =
        AddControl(WS_EX_CLIENTEDGE, "listbox", "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, 5, 315,
                   185, 110, kRecentProjectsListId, buttonFont);
    // Fills the controls just created, so the page opens showing the current project.
    ShowProject();
}

void FilePage::ShowProject() {
    // The names are kept in `recent_` so a selected row can be mapped back without reading the
    // list.
    recent_ = wizard_.RecentProjects();
    SendMessageA(recentList_, LB_RESETCONTENT, 0, 0);
    for (const std::string& name : recent_)
        SendMessageA(recentList_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    RefreshProjectPanel();
    // Dereferences the session's Current, so a project must be current whenever the page is shown.
    tree_.Show(*wizard_.CurrentSession().Current, kProgramItemCode);
}

void FilePage::RefreshProjectPanel() {
    const ProgramParameters& parameters = wizard_.CurrentSession().Current->Parameters;
    // A std::string is built from each visible text to hand SetWindowTextA a terminated string.
    SetWindowTextA(nameValue_, std::string(parameters.ApplicationName.Visible()).c_str());
    SetWindowTextA(descriptionValue_, std::string(parameters.Description.Visible()).c_str());
    SetWindowTextA(designerValue_, std::string(parameters.Designer.Visible()).c_str());
    SetWindowTextA(createdValue_, std::string(parameters.Created.Visible()).c_str());
}

void FilePage::OnCommand(int id, int notification, HWND control) {
    if (id == kRecentProjectsListId && notification == LBN_SELCHANGE) {
        // LB_GETCURSEL gives LB_ERR (-1) when nothing is selected. Cast to size_t, that becomes
        // the largest value and fails the size check below.
        const auto index = static_cast<std::size_t>(SendMessageA(recentList_, LB_GETCURSEL, 0, 0));
        // A copy: loading fills the list anew.
        if (index < recent_.size()) wizard_.LoadRecentProject(std::string(recent_[index]));
        return;
    }
    // Only clicks of the page's own buttons; the dialog manager's IDOK (1) has no control.
    if (notification != BN_CLICKED || control == nullptr) return;
    switch (id) {
        case kCmdCreateNewProject:
            // Each button but Preview passes its command function to the Wizard's
            // RunProjectCommand.
            wizard_.RunProjectCommand(CreateNewProject);
            break;
        case kCmdLoadProjectFromArchive:
            wizard_.RunProjectCommand(LoadProjectFromArchive);
            break;
        case kCmdSaveCurrentProjectAs:
            wizard_.RunProjectCommand(SaveCurrentProjectAs);
            break;
        case kCmdGenerateFortranProgram:
            wizard_.RunProjectCommand(GenerateFortranProgram);
            break;
        case kCmdPreviewProgram:
            preview::StartWizardPreview(wizard_);
            break;
        default:
            break;
    }
}

}  // namespace gux
