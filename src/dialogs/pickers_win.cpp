/*
 * Builds three small modal dialogs from in-memory templates and runs them over an owner window: a
 * description prompt, a list of style table constants, and a width and height form. The list shows
 * colours and brushes as plain names and shows cursors and icons with their pictures. Each Run
 * function creates a dialog object on its stack, hands its address to the template runner together
 * with the class's Procedure, and reads back the result the object stored once the modal run
 * returns. The checks live in picker_rules, and each dialog shows their messages through a Win32Ui
 * owned by the dialog itself, so the boxes sit over the picker.
 */
#include "dialogs/pickers_win.h"

#include <commctrl.h>

#include "dialogs/picker_rules.h"
#include "dialogs/win32_ui_win.h"
#include "model/style_tables.h"
#include "win/dialog_template_win.h"
#include "win/handles_win.h"
#include "win/window_appearance_win.h"
#include "win/window_thunk_win.h"

namespace gux {
namespace {

using win::ChildItem;
using win::ControlAtom;

// Buffer size for FieldText, terminator included, so longer text comes back cut to 299 characters.
constexpr int kTextLength = 300;

// Sizes are in dialog units. The origin is left at 0,0 because each dialog centres itself on its
// owner in WM_INITDIALOG.
win::DialogDescription PickerDialog(std::string caption, std::int16_t width, std::int16_t height) {
    win::DialogDescription dialog;
    dialog.Caption = std::move(caption);
    dialog.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK;
    dialog.FontName = "Arial";
    dialog.PointSize = 10;
    dialog.Rect = {0, 0, width, height};
    return dialog;
}

// Places buttons 15 units high at `y` and reads the width from the dialog, so call it after
// PickerDialog. A single button is centred: at width 260 it sits at x = 100. Two buttons sit 16
// units apart around the middle: at width 200, confirm spans 32 to 92 and Cancel spans 108 to 168.
void AddButtons(win::DialogDescription& dialog, const char* confirm, bool cancel, std::int16_t y) {
    const std::int16_t width = dialog.Rect.Cx;
    if (!cancel) {
        dialog.Items.push_back(ChildItem(ControlAtom::Button, confirm, kPickerConfirmId, WS_TABSTOP | BS_DEFPUSHBUTTON,
                                         0, {static_cast<std::int16_t>((width - 60) / 2), y, 60, 15}));
        return;
    }
    dialog.Items.push_back(ChildItem(ControlAtom::Button, confirm, kPickerConfirmId, WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
                                     {static_cast<std::int16_t>(width / 2 - 68), y, 60, 15}));
    dialog.Items.push_back(ChildItem(ControlAtom::Button, "Cancel", kPickerCancelId, WS_TABSTOP | BS_PUSHBUTTON, 0,
                                     {static_cast<std::int16_t>(width / 2 + 8), y, 60, 15}));
}

// The buffer starts zeroed, so if nothing is written the result is an empty string.
std::string FieldText(HWND dialog, int id) {
    char text[kTextLength] = {};
    GetDlgItemTextA(dialog, id, text, static_cast<int>(sizeof text));
    return text;
}

// --- The control description -------------------------------------------------------------------------------

class DescriptionPicker : public win::DialogBase<DescriptionPicker> {
public:
    explicit DescriptionPicker(HINSTANCE instance) : instance_(instance) {}
    [[nodiscard]] const std::string& Description() const { return description_; }

    // Builds a prompt above a single-line edit, with a lone OK button. With the system menu
    // removed, the caption has no close box.
    static win::DialogDescription Template(ElementKind kind) {
        win::DialogDescription dialog = PickerDialog(std::string(DescriptionPickerTitle(kind)), 260, 62);
        dialog.Style &= ~static_cast<DWORD>(WS_SYSMENU);  // no way out but a description
        dialog.Items.push_back(ChildItem(ControlAtom::Static, std::string(DescriptionPrompt(kind)), win::kNoItemId,
                                         SS_LEFT, 0, {8, 6, 244, 10}));
        dialog.Items.push_back(ChildItem(ControlAtom::Edit, "", kPickerDescriptionId, WS_TABSTOP | ES_AUTOHSCROLL,
                                         WS_EX_CLIENTEDGE, {8, 20, 244, 13}));
        AddButtons(dialog, "OK", false, 41);
        return dialog;
    }

    // Every WM_COMMAND is reported as handled, but only OK acts, so Escape and any other command
    // leave the dialog open.
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM) {
        switch (message) {
            case WM_INITDIALOG:
                win::CentreOnOwner(Hwnd());
                // Caps typed input at 250 characters, below the 300-character FieldText buffer.
                SendDlgItemMessageA(Hwnd(), kPickerDescriptionId, EM_LIMITTEXT, 250, 0);
                return TRUE;
            case WM_COMMAND:
                if (LOWORD(wParam) == kPickerConfirmId || LOWORD(wParam) == IDOK) OnOk();
                return TRUE;
            default:
                return FALSE;
        }
    }

private:
    // On a refusal, focus goes back to the edit for another try, and the description is stored
    // only when accepted. The Win32Ui has an empty program folder, which is enough because only
    // ShowMessage is used.
    void OnOk() {
        const std::string typed = FieldText(Hwnd(), kPickerDescriptionId);
        win::Win32Ui ui(instance_, Hwnd(), {});
        if (!AcceptDescription(typed, ui)) {
            SetFocus(GetDlgItem(Hwnd(), kPickerDescriptionId));
            return;
        }
        description_ = typed;
        EndDialog(Hwnd(), kPickerConfirmId);
    }

    HINSTANCE instance_;
    std::string description_;
};

// --- The lookup table pickers ------------------------------------------------------------------------------

const StyleTable& TableOf(ListPicker picker) {
    switch (picker) {
        case ListPicker::SystemColour:
            return kSystemColourTable;
        case ListPicker::SystemBrush:
            return kStockBrushTable;
        case ListPicker::StandardCursor:
            return kStandardCursorTable;
        case ListPicker::StandardIcon:
            return kStandardIconTable;
    }
    return kSystemColourTable;
}

// Cursors and icons are shown with their pictures in an extended combo box; colours and brushes in a list.
bool ShowsPictures(ListPicker picker) {
    return picker == ListPicker::StandardCursor || picker == ListPicker::StandardIcon;
}

// Shows one style table and returns the chosen entry counted from 1; `preselected` uses the same
// count. Entries are added in table order with no sorting style, so list index i matches table
// entry i + 1.
class ListPickerDialog : public win::DialogBase<ListPickerDialog> {
public:
    ListPickerDialog(HINSTANCE instance, ListPicker picker, std::optional<int> preselected)
        : instance_(instance), picker_(picker), preselected_(preselected) {}
    [[nodiscard]] std::optional<int> Chosen() const { return chosen_; }

    // For the combo box, the 150-unit height includes its drop-down list, so the dialog itself
    // stays 62 high. The plain list needs the taller 170-unit dialog.
    static win::DialogDescription Template(ListPicker picker, std::string_view title) {
        if (ShowsPictures(picker)) {
            win::DialogDescription dialog = PickerDialog(std::string(title), 200, 62);
            dialog.Items.push_back(ChildItem(std::string(WC_COMBOBOXEXA), "", kPickerListId,
                                             WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, {8, 8, 184, 150}));
            AddButtons(dialog, "Select", true, 40);
            return dialog;
        }
        win::DialogDescription dialog = PickerDialog(std::string(title), 200, 170);
        dialog.Items.push_back(ChildItem(ControlAtom::ListBox, "", kPickerListId,
                                         WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
                                         {8, 8, 184, 132}));
        AddButtons(dialog, "Select", true, 148);
        return dialog;
    }

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM) {
        switch (message) {
            case WM_INITDIALOG:
                OnInitDialog();
                return TRUE;
            case WM_COMMAND:
                OnCommand(LOWORD(wParam), HIWORD(wParam));
                return TRUE;
            default:
                return FALSE;
        }
    }

private:
    HWND List() const { return GetDlgItem(Hwnd(), kPickerListId); }

    void OnInitDialog() {
        win::CentreOnOwner(Hwnd());
        const StyleTable& table = TableOf(picker_);
        if (ShowsPictures(picker_)) {
            FillWithPictures(table);
        } else {
            for (const StyleConstant& entry : table.Constants) {
                // The temporary string lives until SendMessageA returns, and the list box keeps
                // its own copy of the text.
                SendMessageA(List(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::string(entry.Name).c_str()));
            }
        }
        // Converts the 1-based preselection to a 0-based index. With no preselection, the combo
        // box shows its first entry while the list box selects nothing (-1), so Select does
        // nothing until the user picks.
        const int index = preselected_ ? *preselected_ - 1 : (ShowsPictures(picker_) ? 0 : -1);
        SendMessageA(List(), ShowsPictures(picker_) ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }

    void FillWithPictures(const StyleTable& table) {
        const int side = 32;
        // Creates 32-pixel masked images with room for the whole table, growing by one. The list
        // is held in pictures_, which lives as long as the dialog object, and that object outlives
        // the modal run and so the combo box.
        pictures_.Reset(ImageList_Create(side, side, ILC_COLOR32 | ILC_MASK, table.Size(), 1));
        for (const StyleConstant& entry : table.Constants) {
            // A null instance with the constant's value loads the shared system cursor or icon.
            const auto resource = MAKEINTRESOURCEA(entry.Value);
            HICON picture =
                picker_ == ListPicker::StandardCursor ? LoadCursorA(nullptr, resource) : LoadIconA(nullptr, resource);
            ImageList_AddIcon(pictures_.Get(), picture);  // shared system pictures: not destroyed
        }
        SendMessageA(List(), CBEM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(pictures_.Get()));
        // Image i was added for table entry i above, so each item uses its own index for both its
        // normal and selected image. `name` must live until the insert message returns.
        for (int i = 0; i < table.Size(); ++i) {
            std::string name(table.Constants[static_cast<std::size_t>(i)].Name);
            COMBOBOXEXITEMA item{};
            item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
            item.iItem = i;
            item.pszText = name.data();
            item.iImage = i;
            item.iSelectedImage = i;
            SendMessageA(List(), CBEM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        }
    }

    void OnCommand(int id, int notification) {
        // Only the plain list turns a double click into Select.
        if (id == kPickerListId && notification == LBN_DBLCLK && !ShowsPictures(picker_)) id = kPickerConfirmId;
        if (id == kPickerCancelId || id == IDCANCEL) {
            EndDialog(Hwnd(), kPickerCancelId);
        } else if (id == kPickerConfirmId || id == IDOK) {
            OnSelect();
        }
    }

    void OnSelect() {
        const auto index =
            static_cast<int>(SendMessageA(List(), ShowsPictures(picker_) ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
        // With nothing selected, Select is ignored and the dialog stays open.
        if (index < 0) return;  // nothing chosen yet
        if (picker_ == ListPicker::SystemBrush) {
            win::Win32Ui ui(instance_, Hwnd(), {});
            // index + 1 turns the list position into the 1-based entry that AcceptBrush checks,
            // and a refusal keeps the dialog open.
            if (!AcceptBrush(index + 1, ui)) return;
        }
        chosen_ = index + 1;
        EndDialog(Hwnd(), kPickerConfirmId);
    }

    HINSTANCE instance_;
    ListPicker picker_;
    std::optional<int> preselected_;
    std::optional<int> chosen_;
    win::UniqueImageList pictures_;
};

// --- The bounding rectangle --------------------------------------------------------------------------------

class BoundingRectanglePicker : public win::DialogBase<BoundingRectanglePicker> {
public:
    explicit BoundingRectanglePicker(HINSTANCE instance) : instance_(instance) {}
    [[nodiscard]] std::optional<RectangleSize> Chosen() const { return chosen_; }

    static win::DialogDescription Template() {
        win::DialogDescription dialog = PickerDialog(kBoundingRectangleCaption, 200, 92);
        auto& items = dialog.Items;
        items.push_back(ChildItem(ControlAtom::Button, "Define the rectangle width and height", win::kNoItemId,
                                  BS_GROUPBOX, 0, {6, 4, 188, 60}));
        items.push_back(ChildItem(ControlAtom::Static, " Bounding Rectangle Width =", win::kNoItemId, SS_LEFT, 0,
                                  {12, 22, 110, 10}));
        items.push_back(ChildItem(ControlAtom::Edit, "", kRectangleWidthField, WS_TABSTOP | ES_AUTOHSCROLL,
                                  WS_EX_CLIENTEDGE, {126, 20, 60, 13}));
        items.push_back(ChildItem(ControlAtom::Static, " Bounding Rectangle Height =", win::kNoItemId, SS_LEFT, 0,
                                  {12, 42, 110, 10}));
        items.push_back(ChildItem(ControlAtom::Edit, "", kRectangleHeightField, WS_TABSTOP | ES_AUTOHSCROLL,
                                  WS_EX_CLIENTEDGE, {126, 40, 60, 13}));
        AddButtons(dialog, "OK", true, 71);
        return dialog;
    }

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM) {
        switch (message) {
            case WM_INITDIALOG:
                win::CentreOnOwner(Hwnd());
                return TRUE;
            case WM_COMMAND:
                if (LOWORD(wParam) == kPickerConfirmId || LOWORD(wParam) == IDOK) OnOk();
                // Cancel leaves chosen_ empty even after a refused OK, because OnOk stores the
                // empty result of a failed check.
                if (LOWORD(wParam) == kPickerCancelId || LOWORD(wParam) == IDCANCEL) EndDialog(Hwnd(), kPickerCancelId);
                return TRUE;
            default:
                return FALSE;
        }
    }

private:
    void OnOk() {
        win::Win32Ui ui(instance_, Hwnd(), {});
        SaveTimeFields fields(ui);
        // The limits are the primary screen's size in pixels at the moment OK is pressed.
        const RectangleSize screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        chosen_ = CheckBoundingRectangle(FieldText(Hwnd(), kRectangleWidthField),
                                         FieldText(Hwnd(), kRectangleHeightField), screen, fields);
        if (!chosen_) {
            // CheckBoundingRectangle returns nothing only after a failure, and a failure always
            // records its field, so this dereference holds.
            SetFocus(GetDlgItem(Hwnd(), *fields.FailedField()));
            return;
        }
        EndDialog(Hwnd(), kPickerConfirmId);
    }

    HINSTANCE instance_;
    std::optional<RectangleSize> chosen_;
};

}  // namespace

// The dialog object lives on this stack frame for the whole modal run. Its address reaches
// Procedure as the creation parameter, and its description is read after the run returns.
std::string RunDescriptionPicker(HINSTANCE instance, HWND owner, ElementKind kind) {
    DescriptionPicker dialog(instance);
    win::RunDialogFromDescription(instance, owner, DescriptionPicker::Template(kind), DescriptionPicker::Procedure,
                                  reinterpret_cast<LPARAM>(&dialog));
    return dialog.Description();
}

// Returns the 1-based entry, or nothing when the picker is cancelled.
std::optional<int> RunListPicker(HINSTANCE instance, HWND owner, ListPicker picker, std::string_view title,
                                 std::optional<int> preselected) {
    ListPickerDialog dialog(instance, picker, preselected);
    win::RunDialogFromDescription(instance, owner, ListPickerDialog::Template(picker, title),
                                  ListPickerDialog::Procedure, reinterpret_cast<LPARAM>(&dialog));
    return dialog.Chosen();
}

// Returns the checked width and height, or nothing when the picker is cancelled.
std::optional<RectangleSize> RunBoundingRectanglePicker(HINSTANCE instance, HWND owner) {
    BoundingRectanglePicker dialog(instance);
    win::RunDialogFromDescription(instance, owner, BoundingRectanglePicker::Template(),
                                  BoundingRectanglePicker::Procedure, reinterpret_cast<LPARAM>(&dialog));
    return dialog.Chosen();
}

}  // namespace gux
