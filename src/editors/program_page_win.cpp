/*
 * Builds the dialog template for the program-parameters page and edits the editor's working
 * ProgramParameters through it. When the dialog starts, the page fits itself onto its area, caps
 * the description length and fills every control from the working copy. From then on, each
 * description edit and radio click is written straight back to that working copy. The `loading_`
 * flag keeps the control notifications raised during `Load` from being read back as user edits.
 * `Save` takes the description once more and then hands the working copy to
 * `SaveProgramParameters`.
 */
#include "editors/program_page_win.h"

#include "editors/integer_field.h"
#include "editors/program_editor.h"
#include "shell/editor_selection.h"
#include "win/dialog_template_win.h"

namespace gux {
namespace {

using win::ChildItem;
using win::ControlAtom;

// Sent as EM_LIMITTEXT, so the edit control refuses typing past 250 characters.
constexpr int kDescriptionLimit = 250;

// Captions never change and are never addressed, so they carry no item id.
win::DialogItem Label(const char* text, std::int16_t x, std::int16_t y, std::int16_t cx) {
    return ChildItem(ControlAtom::Static, text, win::kNoItemId, SS_LEFT, 0, {x, y, cx, 10});
}

// Read-only value fields share one column (x 92, width 252). SS_LEFTNOWORDWRAP clips long text on
// one line, and SS_NOPREFIX shows an `&` in a name literally instead of as an underline marker.
win::DialogItem Value(int id, std::int16_t y) {
    return ChildItem(ControlAtom::Static, "", id, SS_LEFTNOWORDWRAP | SS_NOPREFIX, WS_EX_STATICEDGE, {92, y, 252, 11});
}

// BS_RADIOBUTTON is not an automatic style, so Windows never moves the check mark itself;
// `OnCommand` sets both buttons of each pair.
win::DialogItem Radio(const char* text, int id, std::int16_t x, std::int16_t y, std::int16_t cx) {
    return ChildItem(ControlAtom::Button, text, id, WS_TABSTOP | BS_RADIOBUTTON, 0, {x, y, cx, 10});
}

// Coordinates are dialog units. The three group boxes stack vertically at y 2–58, 62–180 and
// 184–296 inside a width of 348.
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

    items.push_back(ChildItem(ControlAtom::Button, " Help ", win::kNoItemId, BS_GROUPBOX, 0, {4, 184, 348, 112}));
    items.push_back(ChildItem(ControlAtom::Edit, kProgramEditorHelpText, kProgramHelpId,
                              ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE,
                              {10, 196, 336, 94}));
    return dialog;
}

}  // namespace

std::unique_ptr<ProgramPage> ProgramPage::Create(const PageContext& context) {
    return CreateEditorPage(context, ProgramPageTemplate(),
                            std::make_unique<ProgramPage>(*context.Editor, context.Area));
}

// The page may outlive its dialog window, so the window is destroyed only while its handle still
// exists.
ProgramPage::~ProgramPage() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

// For WM_INITDIALOG, the text limit is set before `Load` fills the description, and returning
// FALSE stops the dialog manager from placing its default focus.
INT_PTR ProgramPage::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            MoveOntoArea(Hwnd(), area_);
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

// `SetDlgItemTextA` on the description raises EN_CHANGE; `loading_` makes `OnCommand` ignore it
// until every control is filled. The project file name is the application name plus ".gux", so
// "Demo" shows "Demo.gux".
void ProgramPage::Load() {
    loading_ = true;
    const ProgramParameters& working = editor_.Working<ProgramParameters>();
    const std::string name(working.ApplicationName.Visible());
    SetDlgItemTextA(Hwnd(), kProgramFileNameId, (name + ".gux").c_str());
    SetDlgItemTextA(Hwnd(), kProgramCreatedId, std::string(working.Created.Visible()).c_str());
    SetDlgItemTextA(Hwnd(), kProgramDesignerId, std::string(working.Designer.Visible()).c_str());
    SetDlgItemTextA(Hwnd(), kProgramNameId, name.c_str());
    SetDlgItemTextA(Hwnd(), kProgramDescriptionId, std::string(working.Description.Visible()).c_str());
    // ApplicationType 0 means classic, and any other value checks the dialog-based button, so
    // exactly one of the pair is on.
    Check(kClassicApplicationId, working.ApplicationType == 0);
    Check(kDialogApplicationId, working.ApplicationType != 0);
    Check(kWallpaperPresentId, working.WallpaperPresent != 0);
    Check(kWallpaperAbsentId, working.WallpaperPresent == 0);
    loading_ = false;
}

void ProgramPage::Check(int id, bool on) {
    SendDlgItemMessageA(Hwnd(), id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Each EN_CHANGE copies the whole description into the working copy. A click on either radio of a
// pair stores 1 or 0 and sets both check marks, because the buttons are manual.
void ProgramPage::OnCommand(int id, int notification) {
    if (loading_) return;
    ProgramParameters& working = editor_.Working<ProgramParameters>();
    if (id == kProgramDescriptionId && notification == EN_CHANGE) {
        ReadDescription();
        return;
    }
    if (notification != BN_CLICKED) return;
    switch (id) {
        case kClassicApplicationId:
        case kDialogApplicationId:
            working.ApplicationType = id == kDialogApplicationId ? 1 : 0;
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

// The zeroed buffer holds kTextFieldLength characters plus the terminator; `GetDlgItemTextA` cuts
// longer text to fit.
void ProgramPage::ReadDescription() {
    char typed[kTextFieldLength + 1] = {};
    GetDlgItemTextA(Hwnd(), kProgramDescriptionId, typed, static_cast<int>(sizeof typed));
    StoreTextField(editor_.Working<ProgramParameters>().Description, typed);
}

// The description is read again so the saved value is the control's current text. The page always
// reports success.
bool ProgramPage::Save(Ui& ui) {
    ReadDescription();
    SaveProgramParameters(editor_, ui);
    return true;
}

std::optional<int> ProgramPage::TreeCodeAfterSave() const {
    return kProgramItemCode;
}

}  // namespace gux
