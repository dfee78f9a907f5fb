/*
 * Builds and runs the modal dialog in which a project name is picked or typed, in several kinds.
 * NameDialogTemplate lays out the controls in dialog units for the kind. NameDialog fills the list
 * from the caller's entries and copies a picked entry into the name field. On OK it passes the
 * field's text to CheckTypedName and ends only when the name is accepted. The load kind shows the
 * name in a static with a description; the create kind shows columns without selection.
 */
#include "dialogs/name_dialog_win.h"

#include <algorithm>

#include "win/dialog_template_win.h"
#include "win/handles_win.h"
#include "win/window_appearance_win.h"
#include "win/window_thunk_win.h"

namespace gux {
namespace {

constexpr int kNoId = win::kNoItemId;  // group boxes
using win::ChildItem;

// Dialog units; the dialogs are 240 wide, their lists 212. The load dialog has room for the description.
win::DialogDescription NameDialogTemplate(NameDialogKind kind) {
    const NameDialogTexts& texts = TextsOf(kind);
    const bool load = kind == NameDialogKind::LoadProject;
    win::DialogDescription dialog;
    dialog.Caption = texts.Caption;
    dialog.Style = WS_VISIBLE | WS_CAPTION | DS_SETFONT | DS_3DLOOK;
    dialog.ExStyle = WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE;
    dialog.FontName = "Arial";
    dialog.PointSize = 10;

    // Every list keeps its template height and takes a tab stop. Create adds columns without
    // selection and a horizontal scroll bar. The other kinds send the notifications that OnCommand
    // uses for picking and double clicks.
    DWORD listStyle = WS_TABSTOP | LBS_NOINTEGRALHEIGHT;
    switch (kind) {
        case NameDialogKind::CreateProject:
            listStyle |= LBS_MULTICOLUMN | LBS_NOSEL | WS_HSCROLL;
            break;
        case NameDialogKind::LoadProject:
            listStyle |= LBS_NOTIFY | WS_VSCROLL | WS_HSCROLL;
            break;
        default:
            listStyle |= LBS_NOTIFY | WS_VSCROLL;
            break;
    }
    // Each top follows from the one above. For load, the list is 72 high, the name group starts at
    // 98, the description group at 136 and the buttons at 214, so the dialog is 238 high. The
    // other kinds use an 84-high list, a name edit at 123 and buttons at 152, so the dialog is 176
    // high.
    const std::int16_t listHeight = load ? 72 : 84;
    auto& items = dialog.Items;
    items.push_back(ChildItem(win::ControlAtom::Button, texts.ListGroup, kNoId, BS_GROUPBOX, 0,
                              {7, 4, 226, static_cast<std::int16_t>(listHeight + 18)}));
    items.push_back(
        ChildItem(win::ControlAtom::ListBox, "", kNameListId, listStyle, WS_EX_CLIENTEDGE, {14, 16, 212, listHeight}));
    std::int16_t y = static_cast<std::int16_t>(listHeight + 26);
    items.push_back(ChildItem(win::ControlAtom::Button, texts.NameGroup, kNoId, BS_GROUPBOX, 0, {7, y, 226, 34}));
    if (load) {
        items.push_back(ChildItem(win::ControlAtom::Static, "", kNameFieldId, SS_LEFTNOWORDWRAP | SS_NOPREFIX,
                                  WS_EX_STATICEDGE, {14, static_cast<std::int16_t>(y + 14), 212, 12}));
        y = static_cast<std::int16_t>(y + 38);
        items.push_back(
            ChildItem(win::ControlAtom::Button, " Project Description : ", kNoId, BS_GROUPBOX, 0, {7, y, 226, 70}));
        items.push_back(ChildItem(win::ControlAtom::Edit, "", kNameDescriptionId,
                                  ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE,
                                  {14, static_cast<std::int16_t>(y + 13), 212, 50}));
        y = static_cast<std::int16_t>(y + 78);
    } else {
        items.push_back(ChildItem(win::ControlAtom::Edit, "", kNameFieldId, WS_TABSTOP | ES_AUTOHSCROLL,
                                  WS_EX_CLIENTEDGE, {14, static_cast<std::int16_t>(y + 13), 212, 14}));
        y = static_cast<std::int16_t>(y + 42);
    }
    items.push_back(ChildItem(win::ControlAtom::Button, texts.OkButton, kNameOkId, WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
                              {40, y, 70, 16}));
    items.push_back(
        ChildItem(win::ControlAtom::Button, "Cancel", kNameCancelId, WS_TABSTOP | BS_PUSHBUTTON, 0, {130, y, 70, 16}));
    dialog.Rect = {0, 0, 240, static_cast<std::int16_t>(y + 24)};
    return dialog;
}

// Records the result of OK or Cancel in outcome_ just before EndDialog, so it is ready when the
// dialog run returns to RunNameDialogWindow.
class NameDialog : public win::DialogBase<NameDialog> {
public:
    NameDialog(NameDialogKind kind, const std::vector<std::string>& entries, std::string_view preselected,
               const ProjectDescriber& describe)
        : kind_(kind), entries_(entries), preselected_(preselected), describe_(describe) {}

    [[nodiscard]] const NameDialogOutcome& Outcome() const { return outcome_; }

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM) {
        switch (message) {
            case WM_INITDIALOG:
                return OnInitDialog();
            case WM_COMMAND:
                OnCommand(LOWORD(wParam), HIWORD(wParam));
                return TRUE;
            default:
                return FALSE;
        }
    }

private:
    HWND List() const { return GetDlgItem(Hwnd(), kNameListId); }
    HWND NameField() const { return GetDlgItem(Hwnd(), kNameFieldId); }

    INT_PTR OnInitDialog() {
        win::CentreOnOwner(Hwnd());
        // Limits typing in the name field; in the load kind that field is a static.
        SendMessageA(NameField(), EM_LIMITTEXT, kMaxTypedNameLength, 0);
        const int widest = FillList();
        if (kind_ == NameDialogKind::CreateProject) {
            // Three columns side by side, wider when a name needs it.
            RECT list{};
            GetClientRect(List(), &list);
            // The column width is a third of the list, or the widest name if wider, but never more
            // than the whole list. With a 318-pixel list, names 80 wide give 106, 200 give 200 and
            // 400 give 318.
            const int width =
                std::min<int>(list.right - list.left, std::max<int>((list.right - list.left) / 3, widest));
            SendMessageA(List(), LB_SETCOLUMNWIDTH, static_cast<WPARAM>(width), 0);
        } else if (!preselected_.empty()) {
            // Picked as if clicked, so that OK at once keeps the current project.
            if (const int index = FindEntry(entries_, preselected_); index >= 0) {
                SendMessageA(List(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
                Pick(index);
            }
        }
        if (kind_ == NameDialogKind::LoadProject) return TRUE;  // focus to the list
        SetFocus(NameField());
        SendMessageA(NameField(), EM_SETSEL, 0, -1);
        return FALSE;
    }

    // Fills the list with the entries; returns the width in pixels the widest one needs.
    int FillList() {
        HWND list = List();
        SendMessageA(list, LB_RESETCONTENT, 0, 0);
        // Redraw is held off while strings are added, then turned back on with an invalidation, so
        // the list paints once.
        SendMessageA(list, WM_SETREDRAW, FALSE, 0);
        int widest = 0;
        {
            win::WindowDcScope dc(list);
            // Measured with the list's own font, so the widths match what the list draws.
            win::SelectionScope font(dc.Dc(), reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0)));
            for (const std::string& entry : entries_) {
                SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
                SIZE size{};
                GetTextExtentPoint32A(dc.Dc(), entry.c_str(), static_cast<int>(entry.size()), &size);
                widest = std::max(widest, static_cast<int>(size.cx));
            }
        }
        // 12 pixels of padding. The horizontal extent lets a list with WS_HSCROLL scroll sideways
        // to a name wider than itself.
        widest += 12;
        SendMessageA(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest), 0);
        SendMessageA(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
        return widest;
    }

    // A list item picked: its name goes into the name field; the load dialog also shows its description.
    void Pick(int index) {
        // LB_GETCURSEL gives LB_ERR, which is -1, when nothing is selected; that and any stale
        // index are ignored here.
        if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
        const std::string& name = entries_[static_cast<std::size_t>(index)];
        SetWindowTextA(NameField(), name.c_str());
        if (kind_ == NameDialogKind::LoadProject && describe_) {
            SetDlgItemTextA(Hwnd(), kNameDescriptionId, describe_(name).c_str());
        }
    }

    void OnCommand(int id, int notification) {
        switch (id) {
            case kNameListId:
                if (notification == LBN_SELCHANGE) {
                    Pick(static_cast<int>(SendMessageA(List(), LB_GETCURSEL, 0, 0)));
                } else if (notification == LBN_DBLCLK) {
                    OnOk();  // a double click picks and confirms
                }
                break;
            case kNameOkId:
            // Escape arrives as IDCANCEL, and IDOK is handled as well, so key commands and the
            // buttons take the same paths.
            case IDOK:
                OnOk();
                break;
            case kNameCancelId:
            case IDCANCEL:
                outcome_ = {kNameDialogCancelled, {}};
                EndDialog(Hwnd(), kNameDialogCancelled);
                break;
            default:
                break;
        }
    }

    void OnOk() {
        // GetWindowTextA copies at most sizeof typed minus one characters. That is one character
        // more than the limit set on the field, plus the terminator.
        char typed[kMaxTypedNameLength + 2] = {};
        GetWindowTextA(NameField(), typed, static_cast<int>(sizeof typed));
        const NameCheck check = CheckTypedName(kind_, typed, entries_);
        // A rejected name shows the check's message and leaves the dialog open. Focus goes back to
        // the name field except in the load kind, whose field is a static.
        if (!check.Accepted) {
            MessageBoxA(Hwnd(), check.Message.c_str(), TextsOf(kind_).MessageCaption, MB_ICONHAND | MB_TASKMODAL);
            if (kind_ != NameDialogKind::LoadProject) SetFocus(NameField());
            return;
        }
        outcome_ = {check.Result, check.Name};
        EndDialog(Hwnd(), check.Result);
    }

    NameDialogKind kind_;
    // These refer to the caller's entries, preselected name and describer without copying. They
    // must outlive the dialog, which holds while it lives inside RunNameDialogWindow.
    const std::vector<std::string>& entries_;
    std::string_view preselected_;
    const ProjectDescriber& describe_;
    NameDialogOutcome outcome_;
};

}  // namespace

NameDialogOutcome RunNameDialogWindow(HINSTANCE instance, HWND owner, NameDialogKind kind,
                                      const std::vector<std::string>& entries, std::string_view preselected,
                                      const ProjectDescriber& describe) {
    NameDialog dialog(kind, entries, preselected, describe);
    // A run result of -1 gives a default-constructed outcome instead of the one the dialog
    // recorded.
    if (win::RunDialogFromDescription(instance, owner, NameDialogTemplate(kind), NameDialog::Procedure,
                                      reinterpret_cast<LPARAM>(&dialog)) == -1) {
        return {};
    }
    return dialog.Outcome();
}

}  // namespace gux
