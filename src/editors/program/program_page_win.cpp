/*
 * The program parameters page is a hand-built dialog. ProgramPageTemplate lays out its controls,
 * and HandleMessage sets the page up on WM_INITDIALOG and sends WM_COMMAND to OnCommand. Edits go
 * straight into the editor's working ProgramParameters: the description on every change, the two
 * option pairs on click. Save reads the description once more before SaveProgramParameters
 * commits. The window-list commands instead change the session's project at once and may ask for a
 * tree rebuild. loading_ is raised while the page itself fills controls, and selectedWindow_ holds
 * the 1-based number of the chosen window.
 */
#include "editors/program/program_page_win.h"

#include <algorithm>

#include "dialogs/integer_field.h"
#include "editors/program/program_editor.h"
#include "editors/program/window_list.h"
#include "session/editor_selection.h"
#include "win/dialog_template_win.h"

namespace gux {
namespace {

using win::ChildItem;
using win::ControlAtom;

// EM_LIMITTEXT uses this limit to stop typing at 250 characters; ReadDescription's buffer is sized
// by kTextFieldLength instead.
constexpr int kDescriptionLimit = 250;

win::DialogItem Label(const char* text, std::int16_t x, std::int16_t y, std::int16_t cx) {
    return ChildItem(ControlAtom::Static, text, win::kNoItemId, SS_LEFT, 0, {x, y, cx, 10});
}

win::DialogItem Value(int id, std::int16_t y) {
    // SS_NOPREFIX makes an ampersand in a name or designer show literally instead of as a
    // mnemonic.
    return ChildItem(ControlAtom::Static, "", id, SS_LEFTNOWORDWRAP | SS_NOPREFIX, WS_EX_STATICEDGE, {92, y, 252, 11});
}

win::DialogItem Radio(const char* text, int id, std::int16_t x, std::int16_t y, std::int16_t cx) {
    // These are plain BS_RADIOBUTTON controls, which do not check themselves, so OnCommand sets
    // both radios of each pair.
    return ChildItem(ControlAtom::Button, text, id, WS_TABSTOP | BS_RADIOBUTTON, 0, {x, y, cx, 10});
}

win::DialogDescription ProgramPageTemplate() {
    win::DialogDescription dialog = EditorPageTemplate();
    auto& items = dialog.Items;
    items.push_back(
        ChildItem(ControlAtom::Button, " Standard Parameters ", win::kNoItemId, BS_GROUPBOX, 0, {4, 2, 348, 56}));
    items.push_back(Label(" Project filename -", 10, 15, 80));
    items.push_back(Value(kProgramFileNameId, 14));
    items.push_back(Label(" Created -", 10, 29, 80));
    items.push_back(Value(kProgramCreatedId, 28));
    items.push_back(Label(" Designer -", 10, 43, 80));
    items.push_back(Value(kProgramDesignerId, 42));

    items.push_back(ChildItem(ControlAtom::Button, " Application Dependent Parameters ", win::kNoItemId, BS_GROUPBOX, 0,
                              {4, 62, 348, 118}));
    items.push_back(Label(" Application name -", 10, 76, 80));
    items.push_back(Value(kProgramNameId, 75));
    items.push_back(Label(" Description -", 10, 92, 80));
    items.push_back(ChildItem(ControlAtom::Edit, "", kProgramDescriptionId,
                              WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE,
                              {92, 91, 252, 40}));
    items.push_back(Label(" Application type :", 10, 140, 80));
    items.push_back(Radio(" Classic (uses window as main frame)", kClassicApplicationId, 92, 139, 140));
    items.push_back(Radio(" Dialog based application", kDialogApplicationId, 236, 139, 108));
    items.push_back(Label(" Wallpaper presence -", 10, 160, 80));
    items.push_back(Radio(" Present", kWallpaperPresentId, 92, 159, 80));
    items.push_back(Radio(" Absent", kWallpaperAbsentId, 236, 159, 80));

    items.push_back(ChildItem(ControlAtom::Button, " Help ", win::kNoItemId, BS_GROUPBOX, 0, {4, 184, 348, 56}));
    items.push_back(ChildItem(ControlAtom::Edit, kProgramEditorHelpText, kProgramHelpId,
                              ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE,
                              {10, 196, 336, 38}));

    items.push_back(
        ChildItem(ControlAtom::Button, " Application Windows ", win::kNoItemId, BS_GROUPBOX, 0, {4, 244, 348, 52}));
    items.push_back(ChildItem(ControlAtom::ListBox, "", kWindowListId,
                              WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
                              {10, 256, 220, 34}));
    const struct {
        const char* caption;
        int id;
        std::int16_t x, y, cx;
    } commands[] = {{"Add New Window", kAddWindowId, 236, 255, 110},
                    {"Move Up", kMoveWindowUpId, 236, 266, 53},
                    {"Move Down", kMoveWindowDownId, 293, 266, 53},
                    {"Delete Window", kDeleteWindowId, 236, 277, 110}};
    for (const auto& command : commands) {
        items.push_back(ChildItem(ControlAtom::Button, command.caption, command.id, WS_TABSTOP | BS_PUSHBUTTON, 0,
                                  {command.x, command.y, command.cx, 11}));
    }
    return dialog;
}

}  // namespace

std::unique_ptr<ProgramPage> ProgramPage::Create(const PageContext& context) {
    return CreateEditorPage(context, ProgramPageTemplate(), std::make_unique<ProgramPage>(context));
}

ProgramPage::~ProgramPage() {
    // If the dialog window still exists, it is destroyed together with the page object.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

INT_PTR ProgramPage::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            // Returning FALSE from WM_INITDIALOG keeps the system from moving focus to a control.
            // WM_COMMAND returns TRUE as handled.
            MoveOntoArea(Hwnd(), context_.Area);
            SendDlgItemMessageA(Hwnd(), kProgramDescriptionId, EM_LIMITTEXT, kDescriptionLimit, 0);
            Load();
            return FALSE;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        default:
            return FALSE;
    }
}

void ProgramPage::Load() {
    loading_ = true;
    const ProgramParameters& working = editor_.Working<ProgramParameters>();
    const std::string name(working.ApplicationName.Visible());
    // The shown file name is the application name plus ".gux"; for example, "Demo" gives
    // "Demo.gux".
    SetDlgItemTextA(Hwnd(), kProgramFileNameId, (name + ".gux").c_str());
    SetDlgItemTextA(Hwnd(), kProgramCreatedId, std::string(working.Created.Visible()).c_str());
    SetDlgItemTextA(Hwnd(), kProgramDesignerId, std::string(working.Designer.Visible()).c_str());
    SetDlgItemTextA(Hwnd(), kProgramNameId, name.c_str());
    SetDlgItemTextA(Hwnd(), kProgramDescriptionId, std::string(working.Description.Visible()).c_str());
    Check(kClassicApplicationId, working.ApplicationType == 0);
    // Any non-zero ApplicationType or WallpaperPresent checks the second radio, matching the
    // normalisation done on save.
    Check(kDialogApplicationId, working.ApplicationType != 0);
    Check(kWallpaperPresentId, working.WallpaperPresent != 0);
    Check(kWallpaperAbsentId, working.WallpaperPresent == 0);
    loading_ = false;
    // ShowWindows comes after loading_ is cleared, because it sets and clears the flag itself.
    ShowWindows();
}

// The list of windows; its commands work in view mode only, where the editor has just disabled the page.
void ProgramPage::ShowWindows() {
    const Project& project = *editor_.CurrentSession().Current;
    const HWND list = GetDlgItem(Hwnd(), kWindowListId);
    loading_ = true;
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : WindowListItems(project)) {
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    // selectedWindow_ is 1-based and the list is 0-based, so window 3 is row 2.
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(selectedWindow_ - 1), 0);
    loading_ = false;
    const bool viewing = editor_.Mode() == EditorMode::View;
    // Each of these controls is enabled exactly when the editor is in view mode, and disabled
    // otherwise.
    for (int id : {kWindowListId, kAddWindowId, kMoveWindowUpId, kMoveWindowDownId, kDeleteWindowId}) {
        EnableWindow(GetDlgItem(Hwnd(), id), viewing);
    }
}

void ProgramPage::RunWindowCommand(int id) {
    const std::unique_ptr<Ui> ui = context_.MakeUi(Hwnd());
    Session& session = editor_.CurrentSession();
    ContentChange change;
    switch (id) {
        case kAddWindowId:
            change = AddWindow(session, *ui);
            break;
        case kMoveWindowUpId:
            change = MoveWindowUp(session, selectedWindow_, *ui);
            break;
        case kMoveWindowDownId:
            change = MoveWindowDown(session, selectedWindow_, *ui);
            break;
        default:
            // Only ids 31 to 34 arrive here from OnCommand, so the default branch handles
            // kDeleteWindowId.
            change = DeleteWindow(session, selectedWindow_, *ui);
            break;
    }
    // The returned selection is clamped to 1 through WindowCount; for example, 4 with three
    // windows gives 3, and 0 gives 1. With no windows left, the result is 1.
    selectedWindow_ = std::max(1, std::min(change.Selection, session.Current->WindowCount()));
    // The tree is rebuilt only when the command reported a change and a rebuild callback is set.
    if (change.Changed && context_.RebuildTree) context_.RebuildTree(kProgramItemCode);
    ShowWindows();
}

void ProgramPage::Check(int id, bool on) {
    SendDlgItemMessageA(Hwnd(), id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

void ProgramPage::OnCommand(int id, int notification) {
    // Notifications caused by Load or ShowWindows writing into controls stop here.
    if (loading_) return;
    ProgramParameters& working = editor_.Working<ProgramParameters>();
    if (id == kProgramDescriptionId && notification == EN_CHANGE) {
        ReadDescription();
        return;
    }
    if (id == kWindowListId) {
        if (notification == LBN_SELCHANGE) {
            selectedWindow_ = static_cast<int>(SendDlgItemMessageA(Hwnd(), id, LB_GETCURSEL, 0, 0)) + 1;
        }
        return;
    }
    if (notification != BN_CLICKED) return;
    // This range test covers the four list commands only because their ids are consecutive.
    if (id >= kAddWindowId && id <= kDeleteWindowId) {
        RunWindowCommand(id);
        return;
    }
    switch (id) {
        case kClassicApplicationId:
        case kDialogApplicationId:
            working.ApplicationType = id == kDialogApplicationId ? 1 : 0;
            // Both radios of the pair are set by hand because they are plain radio buttons.
            Check(kClassicApplicationId, id == kClassicApplicationId);
            Check(kDialogApplicationId, id == kDialogApplicationId);
            break;
        case kWallpaperPresentId:
        case kWallpaperAbsentId:
            working.WallpaperPresent = id == kWallpaperPresentId ? 1 : 0;
            Check(kWallpaperPresentId, id == kWallpaperPresentId);
            Check(kWallpaperAbsentId, id == kWallpaperAbsentId);
            break;
        default:
            break;
    }
}

void ProgramPage::ReadDescription() {
    // The buffer is zeroed and has room for the terminator. GetDlgItemTextA copies at most its
    // size less one, so longer text is cut off there.
    char typed[kTextFieldLength + 1] = {};
    GetDlgItemTextA(Hwnd(), kProgramDescriptionId, typed, static_cast<int>(sizeof typed));
    StoreTextField(editor_.Working<ProgramParameters>().Description, typed);
}

bool ProgramPage::Save(Ui& ui) {
    // The description is read again so the last typed text is stored even without a pending change
    // notification. Save returns true even after the empty-description warning.
    ReadDescription();
    SaveProgramParameters(editor_, ui);
    return true;
}

std::optional<int> ProgramPage::TreeCodeAfterSave() const {
    return kProgramItemCode;
}

}  // namespace gux
