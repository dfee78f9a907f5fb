/*
 * Runs the structure panel on the Edit page. On creation it lays out the tree, the Preview, Undo
 * and Redo buttons and their tooltips, then fills the tree from the current project. Clicks and
 * selection changes in the tree open the chosen element's property editor through the Wizard; the
 * buttons start the preview or step through the project history. rebuilding_ is raised around each
 * refill so that the selection changes the refill itself causes open no editor. ShowElementLater
 * posts a message so that the refill and the opening of the editor run after the current message
 * is done.
 */
#include "shell/structure_panel_win.h"

#include <commctrl.h>

#include "editors/framework/editor_session.h"
#include "session/editor_selection.h"
#include "shell/main_window_win.h"
#include "shell/wizard_preview_win.h"
#include "shell/wizard_win.h"
#include "win/tooltips_win.h"

namespace gux {

StructurePanel::~StructurePanel() {
    // The window is destroyed only while it still exists, that is, while Hwnd is not null.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

HWND StructurePanel::Create(HWND page, const RECT& area) {
    // `this` goes in as the creation parameter, and WM_CREATE then runs OnCreate with the client
    // area already sized to `area`.
    return CreateWindowExA(WS_EX_CLIENTEDGE, "WizardDescriptionWindowClass", "",
                           WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, area.left, area.top, area.right - area.left,
                           area.bottom - area.top, page, nullptr, wizard_.Instance(), this);
}

LRESULT StructurePanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate();
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_NOTIFY:
            return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
        case kShowElementMessage:
            // wParam holds the item code that ShowElementLater posted; it is decoded back into a
            // selection.
            OnShowElement(DecodeItemCode(static_cast<int>(wParam)));
            return 0;
        case WM_COMMAND:
            // Only button clicks act; any other command notification is ignored.
            if (HIWORD(wParam) != BN_CLICKED) return 0;
            if (LOWORD(wParam) == kPanelPreviewId) preview::StartWizardPreview(wizard_);
            if (LOWORD(wParam) == kPanelUndoId) wizard_.Undo();
            if (LOWORD(wParam) == kPanelRedoId) wizard_.Redo();
            return 0;
        default:
            return Default(message, wParam, lParam);
    }
}

LRESULT StructurePanel::OnCreate() {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    const int l = client.left;
    const int t = client.top;
    const int r = client.right;
    const int b = client.bottom;
    // The tree is inset 10 pixels at the sides and starts 30 pixels down, below the title. Its
    // height of b - t - 80 makes it end 50 pixels above the bottom, which leaves room for the
    // 30-pixel button row at b - 40.
    tree_.Attach(
        CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
                        WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                        l + 10, t + 30, r - l - 20, b - t - 80, Hwnd(),
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPanelTreeId)), wizard_.Instance(), nullptr));
    // "Preview" keeps the left half of its row; "Undo" and "Redo" share the right half.
    const int width = r - l - 20;
    const int half = width / 2;
    // Worked example: with a width of 230, half is 115 and quarter is 57, so Redo gets 230 - 115 -
    // 57 = 58 and the row is filled exactly despite integer division.
    const int quarter = (width - half) / 2;
    previewButton_ = CreateCommandButton("Preview", kPanelPreviewId, l + 10, b - 40, half);
    undoButton_ = CreateCommandButton("Undo", kPanelUndoId, l + 10 + half, b - 40, quarter);
    redoButton_ = CreateCommandButton("Redo", kPanelRedoId, l + 10 + half + quarter, b - 40, width - half - quarter);
    tooltips_ = win::CreateTooltips(wizard_.Instance(), Hwnd());
    // The tooltips start empty; ShowHistory puts in their text just after.
    for (HWND button : {undoButton_, redoButton_}) win::AddControlTooltip(tooltips_, Hwnd(), button, "");
    // With false, the buttons are enabled by the history alone.
    ShowHistory(false);
    SendMessageA(tree_.Hwnd(), TVM_SETBKCOLOR, 0, static_cast<LPARAM>(RGB(224, 224, 224)));
    SendMessageA(tree_.Hwnd(), TVM_SETIMAGELIST, TVSIL_NORMAL,
                 reinterpret_cast<LPARAM>(wizard_.Resources().TreeImages.Get()));
    // At first the program item is selected.
    Rebuild(kProgramItemCode);
    return 0;
}

HWND StructurePanel::CreateCommandButton(const char* caption, int id, int left, int top, int width) {
    HWND button = CreateWindowExA(WS_EX_STATICEDGE | WS_EX_CLIENTEDGE, "button", caption,
                                  WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, left, top, width, 30, Hwnd(),
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), wizard_.Instance(), nullptr);
    // FALSE: the button is not redrawn at once.
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(wizard_.Resources().Font(ShellFont::CommandButton)),
                 FALSE);
    return button;
}

void StructurePanel::Rebuild(int codeToSelect) {
    // The flag stays up for the whole refill, so OnNotify ignores every selection change announced
    // meanwhile.
    rebuilding_ = true;
    tree_.Show(*wizard_.CurrentSession().Current, codeToSelect);
    rebuilding_ = false;
}

void StructurePanel::Rebuild(const EditorSelection& selection) {
    rebuilding_ = true;
    tree_.Show(*wizard_.CurrentSession().Current, selection);
    rebuilding_ = false;
}

void StructurePanel::ShowHistory(bool editing) {
    const ProjectHistory& history = wizard_.CurrentSession().History;
    const auto show = [this, editing](HWND button, bool can, const std::string& step, const char* verb,
                                      const char* keys, const char* nothing) {
        // While an editor is in edit mode both buttons are disabled, even when a step exists.
        EnableWindow(button, can && !editing);
        // For a step named "Move", the Undo tip reads "Undo Move (Ctrl+Z)".
        const std::string tip = can ? std::string(verb) + " " + step + " (" + keys + ")" : nothing;
        TTTOOLINFOA tool{};
        tool.cbSize = TTTOOLINFOA_V2_SIZE;
        // The tool is found by the pair hwnd and uId, which must match how the tooltip was added.
        tool.hwnd = Hwnd();
        tool.uId = reinterpret_cast<UINT_PTR>(button);
        tool.lpszText = const_cast<char*>(tip.c_str());
        SendMessageA(tooltips_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    };
    show(undoButton_, history.CanUndo(), history.UndoName(), "Undo", "Ctrl+Z", "Nothing to undo");
    show(redoButton_, history.CanRedo(), history.RedoName(), "Redo", "Ctrl+Y", "Nothing to redo");
}

void StructurePanel::OnPaint() {
    win::PaintScope paint(Hwnd());
    RECT area{};
    GetClientRect(Hwnd(), &area);
    // The title is drawn centred on one line, 5 pixels from the top, in the strip above the tree.
    area.top = 5;
    SetBkMode(paint.Dc(), TRANSPARENT);
    SetTextColor(paint.Dc(), RGB(15, 15, 15));
    win::SelectionScope font(paint.Dc(), wizard_.Resources().Font(ShellFont::Value));
    DrawTextA(paint.Dc(), kPanelTitle, -1, &area, DT_CENTER | DT_SINGLELINE);
}

void StructurePanel::ShowElementLater(const EditorSelection& element) {
    // The whole selection travels as one item code in wParam, so nothing needs to be stored until
    // the message arrives.
    PostMessageA(Hwnd(), kShowElementMessage,
                 static_cast<WPARAM>(ContentItemCode(element.Kind, element.WndNumber, element.ControlNumber)), 0);
}

void StructurePanel::OnShowElement(const EditorSelection& element) {
    // The element may be gone by the time the posted message is handled, so it is checked against
    // the current project first.
    if (!SelectionExists(*wizard_.CurrentSession().Current, element)) return;
    Rebuild(element);
    // The tree is filled again first so that it shows the element selected when its editor opens.
    wizard_.OpenEditor(element);
}

void StructurePanel::OnTreeClick() {
    // While an editor is open, a click opens nothing.
    if (wizard_.Editor() != nullptr) return;
    TVHITTESTINFO hit{};
    const DWORD at = GetMessagePos();
    // GetMessagePos packs screen coordinates as signed 16-bit halves; the casts keep negative
    // coordinates on monitors left of or above the primary one.
    hit.pt = {static_cast<std::int16_t>(LOWORD(at)), static_cast<std::int16_t>(HIWORD(at))};
    ScreenToClient(tree_.Hwnd(), &hit.pt);
    const auto item =
        reinterpret_cast<HTREEITEM>(SendMessageA(tree_.Hwnd(), TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    // Clicks on buttons, indentation or empty space are ignored.
    if (item == nullptr || (hit.flags & TVHT_ONITEM) == 0) return;
    // NM_CLICK arrives before the selection moves, so a click on another item fails this test and
    // is handled by TVN_SELCHANGED instead.
    if (item != reinterpret_cast<HTREEITEM>(SendMessageA(tree_.Hwnd(), TVM_GETNEXTITEM, TVGN_CARET, 0))) return;
    TVITEMA data{};
    data.mask = TVIF_PARAM;
    data.hItem = item;
    SendMessageA(tree_.Hwnd(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
    // Each item's lParam holds its item code.
    wizard_.OpenEditor(DecodeItemCode(static_cast<int>(data.lParam)));
}

LRESULT StructurePanel::OnNotify(const NMHDR& header) {
    // A notification that the tree's own handler takes goes no further.
    if (tree_.OnNotify(header)) return FALSE;
    if (header.hwndFrom == tree_.Hwnd() && header.code == NM_CLICK) {
        OnTreeClick();
        return 0;
    }
    // Both the ANSI and the wide selection-changed codes are accepted.
    if (header.hwndFrom != tree_.Hwnd() || (header.code != TVN_SELCHANGEDA && header.code != TVN_SELCHANGEDW)) return 0;
    if (rebuilding_) return 0;
    const MainWindow* main = wizard_.Main();
    // A selection change opens an editor only on the Edit page of the main window.
    if (main == nullptr || main->Page() != MainPage::Edit) return 0;
    // The item's lParam sits at the same place in the ANSI and the wide notification.
    const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
    // A change with no new item opens nothing.
    if (change.itemNew.hItem == nullptr) return 0;
    wizard_.OpenEditor(DecodeItemCode(static_cast<int>(change.itemNew.lParam)));
    return 0;
}

}  // namespace gux
