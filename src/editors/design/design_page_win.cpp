/*
 * The design page of the window editor: a dialog with two rows of arrange buttons, a snap check
 * box and grid step, a selection line and a toolbox, above a scrolling viewport holding a surface
 * that draws the window's controls. The surface's mouse and key handlers turn presses, drags and
 * releases into selection changes, a rubber band, a drawn control, or a move or resize computed by
 * the design geometry functions. During a drag only the surface is moved; the button-up commits
 * the geometry to the session under a named history step, and ShowCommitted then reloads controls_
 * from the project and redraws. The grid, the selection and the clipboard live in the shared
 * DesignViewState, and OnInit restores the selection from it when it belongs to the same window.
 */
#include "editors/design/design_page_win.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>

#include "editors/framework/image_files.h"
#include "model/bitmap_header.h"
#include "model/style_tables.h"
#include "model/window_types.h"
#include "win/tooltips_win.h"

namespace gux::design {
namespace {

// Layout measures in pixels for the command rows above the viewport.
constexpr int kMargin = 4;
constexpr int kRowHeight = 24;
constexpr int kLineHeight = 18;
constexpr int kGridRoom = 190;  // the second row's right part: the snap check box and the grid step
constexpr int kLargestGridStep = 100;
constexpr int kToolWidth = 64;

// The client area the window will have: its stored client size, the size of its first image, or its outer size
// less the frame its styles give it.
SIZE ClientSizeOf(const WindowRecord& window, const std::filesystem::path& folder) {
    switch (static_cast<SizeMode>(window.SizeMode)) {
        case SizeMode::Client:
            return {window.WindowWidth, window.WindowHeight};
        case SizeMode::ClientFromImage:
            if (window.ImageCount() > 0) {
                if (const auto header = ReadBitmapHeader(ImageFileOf(window.Image(1), folder))) {
                    return {header->Width, header->Height};
                }
            }
            return {window.WindowWidth, window.WindowHeight};
        case SizeMode::Outer:
            break;
    }
    // Outer size: the frame is measured by letting AdjustWindowRectEx grow an empty rectangle,
    // then subtracted; e.g. an outer width of 300 with a 16-pixel frame gives 284, and the result
    // is never below 1. Dialogs add their dialog styles but take no extended styles here.
    const bool dialog = window.WindowType != static_cast<int>(WindowType::Window);
    DWORD style = ComposeStyle(kWindowStyleTable, window.WindowStyleFlags);
    if (dialog) style |= ComposeStyle(kDialogStyleTable, window.DialogStyleFlags);
    const DWORD exStyle = dialog ? 0 : ComposeStyle(kExStyleTable, window.ExStyleFlags);
    RECT outer{0, 0, 0, 0};
    AdjustWindowRectEx(&outer, style & ~static_cast<DWORD>(WS_CHILD), FALSE, exStyle);
    return {std::max<LONG>(window.WindowWidth - (outer.right - outer.left), 1),
            std::max<LONG>(window.WindowHeight - (outer.bottom - outer.top), 1)};
}

HBRUSH DefaultBackground(const WindowRecord& window) {
    // A window that names no brush shows its class background; a dialog the dialog colour.
    return GetSysColorBrush(window.WindowType == static_cast<int>(WindowType::Window) ? COLOR_BACKGROUND
                                                                                      : COLOR_3DFACE);
}

// Diagonal grips share cursors: top-left with bottom-right, top-right with bottom-left; any value
// not named in the switch also gets the north-east/south-west cursor.
HCURSOR GripCursor(Grip grip) {
    switch (grip) {
        case Grip::Left:
        case Grip::Right:
            return LoadCursorA(nullptr, IDC_SIZEWE);
        case Grip::Top:
        case Grip::Bottom:
            return LoadCursorA(nullptr, IDC_SIZENS);
        case Grip::TopLeft:
        case Grip::BottomRight:
            return LoadCursorA(nullptr, IDC_SIZENWSE);
        case Grip::TopRight:
        case Grip::BottomLeft:
            break;
    }
    return LoadCursorA(nullptr, IDC_SIZENESW);
}

// Keys other than the four arrows give nothing, which KeyMove treats as "not a move".
std::optional<Arrow> ArrowOf(UINT key) {
    switch (key) {
        case VK_LEFT:
            return Arrow::Left;
        case VK_RIGHT:
            return Arrow::Right;
        case VK_UP:
            return Arrow::Up;
        case VK_DOWN:
            return Arrow::Down;
        default:
            return std::nullopt;
    }
}

// GetKeyState sets the high bit for a key that is down, which makes the returned SHORT negative.
bool Pressed(int key) {
    return GetKeyState(key) < 0;
}

}  // namespace

DesignPage::DesignPage(const PageContext& context, DesignViewState& state)
    : context_(context), state_(state), surface_(*this) {}

DesignPage::~DesignPage() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

// Read from the session on each call rather than cached, so after a commit it already shows the
// new state.
const WindowRecord& DesignPage::Committed() const {
    return context_.Editor->CurrentSession().Current->Window(WindowNumber());
}

// WM_COMMAND is ignored while loading_ is set, so the check box and step edit being filled in by
// code (SetDlgItemInt sends EN_CHANGE) are not taken as user changes.
INT_PTR DesignPage::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            OnInit();
            return FALSE;
        case WM_COMMAND:
            if (!loading_) OnCommand(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        default:
            return FALSE;
    }
}

void DesignPage::OnInit() {
    // The order matters: the command rows come first, the viewport fills the rest below them, and
    // the surface starts at 1 x 1 until Load sizes it to the window's client area.
    MoveOntoArea(Hwnd(), context_.Area);
    RECT page{};
    GetClientRect(Hwnd(), &page);
    CreateCommandRows(page);
    // Below the margin, two command rows and the selection line: 4 + 2 * (24 + 4) + 18 + 4 = 82.
    const int top = kMargin + 2 * (kRowHeight + kMargin) + kLineHeight + kMargin;
    viewport_.Create(Hwnd(), context_.Instance, {kMargin, top, page.right - kMargin, page.bottom - kMargin},
                     kDesignViewportId);
    surface_.Create(viewport_.Hwnd(), context_.Instance, {1, 1});
    // The stored selection is restored before Load, which prunes it against the controls the
    // window actually has.
    if (state_.SelectionWindow == WindowNumber()) selection_.Select(state_.Selection);
    Load();
}

void DesignPage::CreateCommandRows(const RECT& page) {
    const HFONT font = reinterpret_cast<HFONT>(SendMessageA(Hwnd(), WM_GETFONT, 0, 0));
    const auto child = [&](const char* className, const char* text, DWORD style, DWORD exStyle, int id, int x, int y,
                           int width, int height) {
        HWND made =
            CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, Hwnd(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), context_.Instance, nullptr);
        SendMessageA(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return made;
    };
    tooltips_ = win::CreateTooltips(context_.Instance, Hwnd());
    // The first row splits the width into six align buttons; the second splits what is left after
    // kGridRoom into five; e.g. a page 808 wide gives width 800, alignWidth 133, sizeWidth (800 -
    // 190) / 5 = 122, and the grid controls start at 4 + 610 + 8 = 622.
    const int width = page.right - 2 * kMargin;
    const int alignWidth = width / 6;
    const int sizeWidth = (width - kGridRoom) / 5;
    for (std::size_t i = 0; i < std::size(kArrangements); ++i) {
        const ArrangementText& text = TextOf(kArrangements[i]);
        const bool firstRow = i < 6;
        const int x = kMargin + (firstRow ? static_cast<int>(i) * alignWidth : static_cast<int>(i - 6) * sizeWidth);
        const int y = firstRow ? kMargin : kMargin + kRowHeight + kMargin;
        HWND button =
            child("button", text.Caption, WS_TABSTOP | BS_PUSHBUTTON, 0, kArrangeFirstId + static_cast<int>(i), x, y,
                  (firstRow ? alignWidth : sizeWidth) - 2, kRowHeight);
        win::AddControlTooltip(tooltips_, Hwnd(), button, text.Tooltip);
    }
    const int gridLeft = kMargin + 5 * sizeWidth + 8;
    const int secondRow = kMargin + kRowHeight + kMargin;
    child("button", "Snap to grid", WS_TABSTOP | BS_AUTOCHECKBOX, 0, kSnapToGridId, gridLeft, secondRow + 3, 95, 18);
    child("static", "Step :", SS_RIGHT, 0, -1, gridLeft + 95, secondRow + 5, 40, 16);
    child("edit", "", WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, kGridStepId, gridLeft + 140,
          secondRow + 2, 40, 20);
    // Three digits are enough for the largest accepted step of 100.
    SendDlgItemMessageA(Hwnd(), kGridStepId, EM_LIMITTEXT, 3, 0);
    // The toolbox shares the third row with the selection line, at its right end.
    const int lineRow = secondRow + kRowHeight + kMargin;
    // The tools are right-aligned; the selection line takes the width left of them.
    const int toolboxLeft = kMargin + width - kToolCount * kToolWidth;
    child("static", "", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, 0, kSelectionLineId, kMargin, lineRow,
          toolboxLeft - kMargin - kMargin, kLineHeight);
    // The captions are in the order of ContentKind's values, since RunCommand casts id -
    // kToolFirstId to ContentKind and ChooseTool compares the kind's value with the index.
    static constexpr const char* kToolCaptions[kToolCount] = {"Button", "Static", "Edit Box", "Listbox"};
    for (int i = 0; i < kToolCount; ++i) {
        HWND tool = child("button", kToolCaptions[i], WS_TABSTOP | BS_CHECKBOX | BS_PUSHLIKE, 0, kToolFirstId + i,
                          toolboxLeft + i * kToolWidth, lineRow - 1, kToolWidth - 2, kLineHeight + 2);
        win::AddControlTooltip(tooltips_, Hwnd(), tool,
                               "Click on the window for the default size, or drag a rectangle; Esc ends");
    }
    loading_ = true;
    SendDlgItemMessageA(Hwnd(), kSnapToGridId, BM_SETCHECK, state_.Grid.On ? BST_CHECKED : BST_UNCHECKED, 0);
    SetDlgItemInt(Hwnd(), kGridStepId, static_cast<UINT>(state_.Grid.Step), FALSE);
    loading_ = false;
}

void DesignPage::Load() {
    // Nothing is redrawn when the shown copy already equals the committed window.
    if (shown_ && *shown_ == Committed()) return;
    ShowCommitted(true);
}

void DesignPage::ShowCommitted(bool rebuild) {
    const WindowRecord& window = Committed();
    std::vector<DesignControl> controls = DesignControlsOf(window);
    // A rebuild resizes the surface and redraws everything. Otherwise controls are paired by index
    // and only those whose stored geometry changed are moved, which suits commits that only change
    // geometry; drawing, cutting, pasting, deleting and reordering all rebuild.
    if (rebuild || !shown_) {
        const std::filesystem::path folder = context_.Editor->CurrentSession().CurrentProjectFolder();
        const SIZE size = ClientSizeOf(window, folder);
        SetWindowPos(surface_.Hwnd(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        viewport_.Hold(surface_.Hwnd(), size);
        surface_.Show(window, folder, DefaultBackground(window), state_.Grid);
    } else {
        for (std::size_t i = 0; i < controls.size() && i < controls_.size(); ++i) {
            if (!(controls[i].Stored == controls_[i].Stored)) surface_.MoveControl(controls[i].Ref, controls[i].Stored);
        }
    }
    shown_ = window;
    controls_ = std::move(controls);
    // Selected controls that no longer exist are dropped from the selection.
    selection_.KeepExisting(controls_);
    ShowSelection();
}

void DesignPage::ShowSelection() {
    surface_.ShowSelection(controls_, selection_.Items());
    SetDlgItemTextA(Hwnd(), kSelectionLineId, DescribeSelection(Committed(), selection_).c_str());
    for (std::size_t i = 0; i < std::size(kArrangements); ++i) {
        // An arrange button is enabled only with at least its Minimum of selected controls: 2, or
        // 3 for spacing.
        EnableWindow(GetDlgItem(Hwnd(), kArrangeFirstId + static_cast<int>(i)),
                     static_cast<int>(selection_.Size()) >= TextOf(kArrangements[i]).Minimum);
    }
    // The selection is written back to the shared state so that a page made again for this window
    // starts with it.
    state_.SelectionWindow = WindowNumber();
    state_.Selection = selection_.Items();
}

// While a drag is under way the frames follow the dragged geometry, which is not committed yet.
void DesignPage::ShowDraggedSelection() {
    // A copy, so controls_ keeps the committed geometry that ShowCommitted compares against.
    std::vector<DesignControl> shown = controls_;
    for (DesignControl& control : shown) {
        for (const PlacedControl& placed : dragged_) {
            if (placed.Ref == control.Ref) control.Stored = placed.Geometry;
        }
    }
    surface_.ShowSelection(shown, selection_.Items());
}

void DesignPage::OnCommand(int id, int notification) {
    if (id == kSnapToGridId && notification == BN_CLICKED) {
        state_.Grid.On = SendDlgItemMessageA(Hwnd(), kSnapToGridId, BM_GETCHECK, 0, 0) == BST_CHECKED;
        OnGridChanged();
    } else if (id == kGridStepId && notification == EN_CHANGE) {
        BOOL valid = FALSE;
        const UINT step = GetDlgItemInt(Hwnd(), kGridStepId, &valid, FALSE);
        // A step being typed may pass through values that are no step; the last good one stays.
        if (!valid || step < 1 || step > kLargestGridStep) return;
        state_.Grid.Step = static_cast<int>(step);
        OnGridChanged();
    } else if (notification == BN_CLICKED) {
        RunCommand(id);
    }
}

void DesignPage::OnGridChanged() {
    // Only the grid is redrawn; the controls stay as they are.
    surface_.ShowGrid(state_.Grid, Committed());
}

void DesignPage::ChooseTool(std::optional<ContentKind> tool) {
    // The tools are BS_CHECKBOX, not auto check boxes, so their checks are set here to match
    // tool_.
    tool_ = tool;
    for (int i = 0; i < kToolCount; ++i) {
        const bool chosen = tool && static_cast<int>(*tool) == i;
        SendDlgItemMessageA(Hwnd(), kToolFirstId + i, BM_SETCHECK, chosen ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

void DesignPage::DrawWithTool(Point from, Point to) {
    // Holding Alt suspends the snap for the drawn rectangle too.
    const Geometry geometry = DrawnGeometry(from, to, DefaultGeometry(*tool_), state_.Grid, Pressed(VK_MENU));
    const std::unique_ptr<Ui> ui = context_.MakeUi(Hwnd());
    const std::optional<ControlRef> drawn =
        design::DrawControl(context_.Editor->CurrentSession(), WindowNumber(), *tool_, geometry, *ui);
    // When the session makes no control, the selection and display are left as they were.
    if (!drawn) return;
    selection_.SelectOnly(*drawn);
    ShowCommitted(true);
    ShowWindowInTree();
}

void DesignPage::RunCommand(int id) {
    if (id >= kArrangeFirstId && id < kArrangeFirstId + static_cast<int>(std::size(kArrangements))) {
        Arrange(kArrangements[id - kArrangeFirstId]);
        return;
    }
    if (id >= kToolFirstId && id < kToolFirstId + kToolCount) {
        const auto kind = static_cast<ContentKind>(id - kToolFirstId);
        // Clicking the chosen tool again leaves it, so no tool is chosen.
        ChooseTool(tool_ == kind ? std::nullopt : std::optional<ContentKind>(kind));
        return;
    }
    switch (id) {
        case kCmdCutControls:
            Cut();
            break;
        case kCmdCopyControls:
            Copy();
            break;
        case kCmdPasteControls:
            Paste(state_.Clipboard, "Paste");
            break;
        case kCmdDuplicateControls:
            if (!selection_.Empty()) {
                Paste(CopyControls(context_.Editor->CurrentSession(), WindowNumber(), selection_.Items()), "Duplicate");
            }
            break;
        case kCmdDeleteControls:
            Delete();
            break;
        case kCmdBringForward:
        case kCmdSendBackward:
            ChangeOrder(id == kCmdBringForward);
            break;
        default:
            break;
    }
}

void DesignPage::CommitGeometry(const Placement& placement, const std::string& stepName) {
    // Nothing is committed when nothing changed; either way the controls stand where the project has them.
    CommitPlacement(context_.Editor->CurrentSession(), WindowNumber(), placement, stepName);
    ShowCommitted(false);
}

void DesignPage::Arrange(Arrangement arrangement) {
    // Arrangements start from the committed geometry of the selection, reference first.
    const Placement placement = PlacementOf(Committed(), selection_.Items());
    CommitGeometry(design::Arrange(placement, arrangement),
                   DesignStepName(TextOf(arrangement).StepName, WindowNumber(), selection_.Items()));
}

void DesignPage::KeyMove(UINT key, bool control, bool shift) {
    const std::optional<Arrow> arrow = ArrowOf(key);
    if (!arrow || selection_.Empty()) return;
    const Placement placement = PlacementOf(Committed(), selection_.Items());
    // Ctrl changes the size by a pixel; otherwise the selection moves by 1 pixel, or by the grid
    // step with Shift.
    if (control) {
        CommitGeometry(Grow(placement, *arrow), DesignStepName("Resize", WindowNumber(), selection_.Items()));
    } else {
        CommitGeometry(Nudge(placement, *arrow, shift ? state_.Grid.Step : 1),
                       DesignStepName("Move", WindowNumber(), selection_.Items()));
    }
}

void DesignPage::Copy() {
    if (selection_.Empty()) return;
    state_.Clipboard = CopyControls(context_.Editor->CurrentSession(), WindowNumber(), selection_.Items());
}

void DesignPage::Cut() {
    if (selection_.Empty()) return;
    // The copy is taken before the deletion, while the controls still exist; the clipboard is
    // replaced only if the deletion goes through.
    const DesignClipboard copied = CopyControls(context_.Editor->CurrentSession(), WindowNumber(), selection_.Items());
    const std::unique_ptr<Ui> ui = context_.MakeUi(Hwnd());
    if (!DeleteControls(context_.Editor->CurrentSession(), WindowNumber(), selection_.Items(), *ui, "Cut")) return;
    state_.Clipboard = copied;
    selection_.Clear();
    ShowCommitted(true);
    ShowWindowInTree();
}

void DesignPage::Paste(const DesignClipboard& clipboard, const std::string& verb) {
    if (clipboard.Empty()) return;
    const std::unique_ptr<Ui> ui = context_.MakeUi(Hwnd());
    const std::optional<std::vector<ControlRef>> pasted =
        PasteControls(context_.Editor->CurrentSession(), WindowNumber(), clipboard, state_.Grid.Step, *ui, verb);
    if (!pasted) return;
    selection_.Select(*pasted);
    ShowCommitted(true);
    ShowWindowInTree();
}

void DesignPage::Delete() {
    if (selection_.Empty()) return;
    const std::unique_ptr<Ui> ui = context_.MakeUi(Hwnd());
    if (!DeleteControls(context_.Editor->CurrentSession(), WindowNumber(), selection_.Items(), *ui)) return;
    selection_.Clear();
    ShowCommitted(true);
    ShowWindowInTree();
}

void DesignPage::ChangeOrder(bool forward) {
    // Stacking order changes apply to exactly one selected control.
    if (selection_.Size() != 1) return;
    const std::unique_ptr<Ui> ui = context_.MakeUi(Hwnd());
    Session& session = context_.Editor->CurrentSession();
    const ControlRef control = selection_.Items().front();
    // Order follows control numbers, so the moved control may come back under another reference;
    // the same reference means nothing moved.
    const ControlRef moved = forward ? BringForward(session, WindowNumber(), control, *ui)
                                     : SendBackward(session, WindowNumber(), control, *ui);
    if (moved == control) return;
    selection_.SelectOnly(moved);
    ShowCommitted(true);
    ShowWindowInTree();
}

void DesignPage::ShowWindowInTree() {
    // The tree callback is optional; without it the tree is not told.
    if (context_.ShowInTree) {
        context_.ShowInTree(WindowSelection(*context_.Editor->CurrentSession().Current, WindowNumber()));
    }
}

// --- The mouse and the keyboard on the surface -------------------------------------------------------------

void DesignPage::OnDesignButtonDown(Point at, WPARAM keys) {
    // A press with a tool always starts a draw, whatever lies under the mouse.
    dragStart_ = at;
    if (tool_) {
        drag_ = Drag::Draw;
        return;
    }
    // Ctrl or Shift adds to or takes from the selection instead of replacing it; with them a grip
    // is treated as a plain hit.
    const bool adding = (keys & (MK_CONTROL | MK_SHIFT)) != 0;
    const DesignHit hit = HitTest(controls_, selection_.Items(), at);
    drag_ = Drag::None;
    if (hit.Control && hit.GripHit && !adding) {
        const auto& items = selection_.Items();
        // Grips are hit only on selected controls, so the find succeeds; the index into the
        // selection serves as the index into startPlacement_, which lists the selected controls
        // reference first.
        grabbed_ = static_cast<std::size_t>(std::find(items.begin(), items.end(), *hit.Control) - items.begin());
        grip_ = *hit.GripHit;
        drag_ = Drag::Resize;
    } else if (hit.Control) {
        if (adding) {
            selection_.Toggle(*hit.Control);
            ShowSelection();
            return;
        }
        // Pressing a selected control keeps the whole selection so all of it moves; an unselected
        // one becomes the only selection.
        if (!selection_.Contains(*hit.Control)) selection_.SelectOnly(*hit.Control);
        drag_ = Drag::Move;
    } else {
        drag_ = Drag::Band;
        bandAdds_ = adding;
        if (!adding) selection_.Clear();
    }
    // Taken after the selection change, so the drag works on the controls now selected.
    startPlacement_ = PlacementOf(Committed(), selection_.Items());
    dragged_ = startPlacement_;
    ShowSelection();
}

void DesignPage::OnDesignMouseMove(Point at) {
    if (drag_ == Drag::None) return;
    if (drag_ == Drag::Band || drag_ == Drag::Draw) {
        surface_.ShowBand(BandBetween(dragStart_, at));
        return;
    }
    // The offset is always from the press point, not from the last move, so snapping does not pile
    // up; e.g. a press at (10, 10) and the mouse at (17, 12) give (7, 2).
    const Point offset{at.X - dragStart_.X, at.Y - dragStart_.Y};
    const bool suspended = Pressed(VK_MENU);
    const Placement next = drag_ == Drag::Move
                               ? MoveSelection(startPlacement_, offset, state_.Grid, suspended)
                               : ResizeSelection(startPlacement_, grabbed_, grip_, offset, state_.Grid, suspended);
    // Unchanged geometry, such as a move still within one grid step, skips the redraw.
    if (next == dragged_) return;
    dragged_ = next;
    for (const PlacedControl& placed : dragged_) surface_.MoveControl(placed.Ref, placed.Geometry);
    ShowDraggedSelection();
}

void DesignPage::OnDesignButtonUp(Point at) {
    // The drag state is cleared first, so a later move or release without a press does nothing.
    const Drag ended = std::exchange(drag_, Drag::None);
    switch (ended) {
        case Drag::Band:
            surface_.ShowBand(std::nullopt);
            selection_.SelectTouched(controls_, BandBetween(dragStart_, at), bandAdds_);
            ShowSelection();
            break;
        case Drag::Draw:
            surface_.ShowBand(std::nullopt);
            DrawWithTool(dragStart_, at);
            break;
        case Drag::Move:
        case Drag::Resize:
            // A click on a control that did not move it commits nothing.
            if (dragged_ == startPlacement_) return;
            CommitGeometry(dragged_,
                           DesignStepName(ended == Drag::Move ? "Move" : "Resize", WindowNumber(), selection_.Items()));
            break;
        case Drag::None:
            break;
    }
}

void DesignPage::OnDesignDoubleClick(Point at) {
    const DesignHit hit = HitTest(controls_, selection_.Items(), at);
    // A double click on empty space, or without an opener, does nothing.
    if (!hit.Control || !context_.OpenElement) return;
    context_.OpenElement({ElementKindOf(hit.Control->Kind), WindowNumber(), hit.Control->Number});
}

void DesignPage::OnDesignContextMenu(Point at, POINT screen) {
    const DesignHit hit = HitTest(controls_, selection_.Items(), at);
    // A right click on an unselected control selects only it; one inside the selection keeps the
    // selection for the menu's commands.
    if (hit.Control && !selection_.Contains(*hit.Control)) {
        selection_.SelectOnly(*hit.Control);
        ShowSelection();
    }
    const bool some = !selection_.Empty();
    const win::UniqueMenu menu(CreatePopupMenu());
    const auto add = [&](int id, const char* caption, bool enabled) {
        AppendMenuA(menu.Get(), MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), static_cast<UINT_PTR>(id), caption);
    };
    add(kCmdCutControls, "Cu&t\tCtrl+X", some);
    add(kCmdCopyControls, "&Copy\tCtrl+C", some);
    add(kCmdPasteControls, "&Paste\tCtrl+V", !state_.Clipboard.Empty());
    add(kCmdDuplicateControls, "D&uplicate\tCtrl+D", some);
    add(kCmdDeleteControls, "&Delete\tDel", some);
    AppendMenuA(menu.Get(), MF_SEPARATOR, 0, nullptr);
    for (std::size_t i = 0; i < std::size(kArrangements); ++i) {
        const ArrangementText& text = TextOf(kArrangements[i]);
        add(kArrangeFirstId + static_cast<int>(i), text.Caption, static_cast<int>(selection_.Size()) >= text.Minimum);
    }
    AppendMenuA(menu.Get(), MF_SEPARATOR, 0, nullptr);
    add(kCmdBringForward, "Bring &Forward", selection_.Size() == 1);
    add(kCmdSendBackward, "Send &Backward", selection_.Size() == 1);
    // With TPM_RETURNCMD the chosen id is returned instead of posted, and 0 means the menu was
    // dismissed.
    const int chosen = static_cast<int>(
        TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0, Hwnd(), nullptr));
    if (chosen != 0) RunCommand(chosen);
}

void DesignPage::OnDesignKey(UINT key) {
    const bool control = Pressed(VK_CONTROL);
    const bool shift = Pressed(VK_SHIFT);
    // Ctrl with any other key falls through, so Ctrl with an arrow reaches KeyMove as a resize.
    if (control) {
        switch (key) {
            case 'C':
                Copy();
                return;
            case 'X':
                Cut();
                return;
            case 'V':
                Paste(state_.Clipboard, "Paste");
                return;
            case 'D':
                RunCommand(kCmdDuplicateControls);
                return;
            default:
                break;
        }
    }
    switch (key) {
        case VK_ESCAPE:
            // Esc first leaves the tool, then clears the selection.
            if (tool_) {
                ChooseTool(std::nullopt);
                break;
            }
            selection_.Clear();
            ShowSelection();
            break;
        case VK_TAB: {
            // Tab moves on from the first selected control, or from nothing when the selection is
            // empty; Shift goes backwards. The new control is scrolled into view by its frame.
            const std::optional<ControlRef> current =
                selection_.Empty() ? std::nullopt : std::optional<ControlRef>(selection_.Items().front());
            if (const std::optional<ControlRef> next = NextControl(controls_, current, shift)) {
                selection_.SelectOnly(*next);
                ShowSelection();
                for (const DesignControl& shown : controls_) {
                    if (!(shown.Ref == *next)) continue;
                    const Rect32 frame = FrameOf(shown.Element, shown.Stored);
                    viewport_.ScrollIntoView({frame.Left, frame.Top, frame.Right, frame.Bottom});
                }
            }
            break;
        }
        case VK_DELETE:
            Delete();
            break;
        default:
            KeyMove(key, control, shift);
            break;
    }
}

HCURSOR DesignPage::CursorAt(Point at) const {
    // With a tool the cross shows everywhere; otherwise a grip shows its sizing cursor, a control
    // the move cursor.
    if (tool_) return LoadCursorA(nullptr, IDC_CROSS);
    const DesignHit hit = HitTest(controls_, selection_.Items(), at);
    if (hit.GripHit) return GripCursor(*hit.GripHit);
    return LoadCursorA(nullptr, hit.Control ? IDC_SIZEALL : IDC_ARROW);
}

std::unique_ptr<EditorPage> CreateDesignPage(const PageContext& context, DesignViewState& state) {
    return CreateEditorPage(context, EditorPageTemplate(), std::make_unique<DesignPage>(context, state));
}

}  // namespace gux::design
