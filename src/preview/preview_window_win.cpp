/*
 * Handles the messages of the preview's standard windows and dialogs. On creation each one records
 * its handle with the Preview, tags itself with a property holding its number, prepares its back
 * buffer and controls, and tells the host. Paint, colour, cursor and mouse messages go to its
 * contents, and commands go to the host, whose answer decides whether it closes. On the way out
 * the same steps run in reverse. Only window 1 then ends the preview or, with a wallpaper, clears
 * the first-window handle.
 */
#include "preview/preview_window_win.h"

#include "preview/preview_rules.h"

namespace gux::preview {
namespace {

// The size the back buffer gets: the client area as created for an outer size, else the client size the
// window is fitted to.
SIZE BackBufferSize(HWND window, const WindowRecord& record) {
    if (static_cast<SizeMode>(record.SizeMode) == SizeMode::Outer) {
        RECT client{};
        GetClientRect(window, &client);
        return {client.right - client.left, client.bottom - client.top};
    }
    return {record.WindowWidth, record.WindowHeight};
}

// SetPropA stores a HANDLE, so the window number travels in that pointer-sized value.
HANDLE NumberAsProperty(int number) {
    return reinterpret_cast<HANDLE>(static_cast<INT_PTR>(number));
}

// Templated on the result type because windows return LRESULT and dialogs INT_PTR. `answered`
// tells the caller whether the contents chose a brush or default handling must run.
template <class Result>
Result ColourResult(const WindowContents& contents, UINT message, WPARAM wParam, LPARAM lParam, bool& answered) {
    const auto brush = contents.AnswerColour(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    answered = brush.has_value();
    return answered ? reinterpret_cast<Result>(*brush) : Result{};
}

}  // namespace

// ---- WindowType 0

void PreviewWindow::Close() {
    // Destroying the window sends WM_DESTROY, where OnDestroy does the clean-up.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

LRESULT PreviewWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate();
        case WM_PAINT:
            contents_.Paint(Hwnd(), &Preview::Instance().Host(), Number());
            return 0;
        case WM_COMMAND:
            // The host returns true when the command should close this window.
            if (Preview::Instance().Host().OnCommand(Hwnd(), Number(), wParam, lParam)) Close();
            return 0;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC: {
            bool answered = false;
            const LRESULT brush = ColourResult<LRESULT>(contents_, message, wParam, lParam, answered);
            return answered ? brush : Default(message, wParam, lParam);
        }
        case WM_SETCURSOR:
            // The contents hear of the hover, yet the default procedure still sets the class
            // cursor.
            contents_.OnMouseOver(Hwnd());
            return Default(message, wParam, lParam);
        case WM_MOUSEMOVE:
            contents_.RelayMouseMove(Hwnd(), wParam, lParam);
            Preview::Instance().Host().OnMouseMove(Number(), Hwnd(), wParam, lParam);
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        default:
            return Default(message, wParam, lParam);
    }
}

LRESULT PreviewWindow::OnCreate() {
    Preview& preview = Preview::Instance();
    const int number = Number();
    // Only window 1 under a wallpaper becomes the wallpaper's first window.
    if (preview.WallpaperPresent() && number == 1) preview.SetFirstWindow(Hwnd());
    preview.SetWindowHandle(number, Hwnd());
    SetPropA(Hwnd(), kWindowProperty, NumberAsProperty(number));
    const WindowRecord& record = preview.Window(number);
    // A window of the default brush shows its class background, COLOR_BACKGROUND.
    contents_.PrepareBackBuffer(Hwnd(), record, BackBufferSize(Hwnd(), record), GetSysColorBrush(COLOR_BACKGROUND),
                                preview.Folder());
    contents_.CreateControls(Hwnd(), preview.Host().Instance(), record, preview.Folder(), &preview.Host(), number);
    preview.Host().OnWindowCreated(number, Hwnd());
    return 0;
}

// The host is told first, while the handle and contents are still valid. The handle slot is
// cleared last, so lookups find the window until then. A standard window 1 ends the preview with
// posted set to true.
void PreviewWindow::OnDestroy() {
    Preview& preview = Preview::Instance();
    const int number = Number();
    preview.Host().OnWindowDestroyed(number, Hwnd());
    contents_.Release();
    RemovePropA(Hwnd(), kWindowProperty);
    preview.SetWindowHandle(number, nullptr);
    if (number != 1) return;
    if (preview.WallpaperPresent()) {
        preview.SetFirstWindow(nullptr);  // the wallpaper goes at its next tick
    } else {
        preview.End(true);
    }
}

// ---- WindowType 1 and 2

void PreviewDialog::Close() {
    if (Hwnd() == nullptr) return;
    if (modal_) {
        // Goes through OnSysCommand, so a modal dialog is ended by OnEnd and EndDialog rather than
        // destroyed directly.
        SendMessageA(Hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
    } else {
        DestroyWindow(Hwnd());
    }
}

// Returning FALSE hands a message to the dialog manager's default handling; TRUE marks it handled.
INT_PTR PreviewDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog();
        case WM_PAINT:
            contents_.Paint(Hwnd(), &Preview::Instance().Host(), Number());
            return TRUE;
        case WM_CTLCOLORDLG: {
            // Text the dialog draws on its own background is green on a transparent background.
            const HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, RGB(0, 255, 0));
            // dialogBrush_, made from the record's brush coding, paints the dialog's own
            // background.
            return reinterpret_cast<INT_PTR>(dialogBrush_.Get());
        }
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC: {
            bool answered = false;
            const INT_PTR brush = ColourResult<INT_PTR>(contents_, message, wParam, lParam, answered);
            // With no brush from the contents, the dialog manager colours the control.
            return answered ? brush : FALSE;
        }
        case WM_COMMAND:
            if (Preview::Instance().Host().OnCommand(Hwnd(), Number(), wParam, lParam)) Close();
            return TRUE;
        case WM_SETCURSOR:
            contents_.OnMouseOver(Hwnd());
            return FALSE;
        case WM_MOUSEMOVE:
            contents_.RelayMouseMove(Hwnd(), wParam, lParam);
            Preview::Instance().Host().OnMouseMove(Number(), Hwnd(), wParam, lParam);
            return FALSE;
        case WM_SYSCOMMAND:
            // Windows uses the low four bits of WM_SYSCOMMAND's wParam, so they are masked off
            // before comparing.
            return OnSysCommand(static_cast<UINT>(wParam & 0xFFF0));
        case WM_DESTROY:
            OnDestroy();
            return TRUE;
        default:
            return FALSE;
    }
}

// Returning TRUE lets the system give focus to the first control.
INT_PTR PreviewDialog::OnInitDialog() {
    Preview& preview = Preview::Instance();
    const int number = Number();
    if (preview.WallpaperPresent() && number == 1) preview.SetFirstWindow(Hwnd());
    preview.SetWindowHandle(number, Hwnd());
    SetPropA(Hwnd(), kDialogProperty, NumberAsProperty(number));
    WindowRecord& record = preview.Window(number);
    // The menu bar comes before the placing, which measures the client area with it and keeps that as designed.
    if ((GetWindowLongPtrA(Hwnd(), GWL_STYLE) & WS_CHILD) == 0) {
        // Child dialogs get no menu bar.
        if (const HMENU menuBar = preview.Host().MenuBarOf(number)) SetMenu(Hwnd(), menuBar);
    }
    // The template's dialog units follow the dialog's own font, so the pixel size is set here; the back
    // buffer is made after that, at the size the dialog really has.
    PlaceDialog(record);
    contents_.PrepareBackBuffer(Hwnd(), record, BackBufferSize(Hwnd(), record), GetSysColorBrush(COLOR_3DFACE),
                                preview.Folder());
    contents_.CreateControls(Hwnd(), preview.Host().Instance(), record, preview.Folder(), &preview.Host(), number);
    dialogBrush_ = MakeBrush(record.BrushKind, record.BrushValue);
    preview.Host().OnWindowCreated(number, Hwnd());
    return TRUE;
}

// Under system-default placement the dialog keeps the position its template gave it, read back
// here; otherwise origin_ from creation is used. The first move sets the designed outer size.
// Unless the size mode is Outer, the measured client area is then fitted and the dialog moved
// again.
void PreviewDialog::PlaceDialog(WindowRecord& record) {
    const WindowPlacement placement = PlacementOf(record);
    if (static_cast<PlacementMode>(placement.Mode) == PlacementMode::SystemDefault) {
        RECT where{};
        GetWindowRect(Hwnd(), &where);
        origin_ = {where.left, where.top};
    }
    MoveWindow(Hwnd(), origin_.X, origin_.Y, record.WindowWidth, record.WindowHeight, TRUE);
    if (static_cast<SizeMode>(record.SizeMode) == SizeMode::Outer) return;
    RECT client{};
    GetClientRect(Hwnd(), &client);
    const Rect32 fitted = FitClientArea(
        placement, {origin_.X, origin_.Y, origin_.X + record.WindowWidth, origin_.Y + record.WindowHeight},
        {client.right - client.left, client.bottom - client.top}, origin_);
    MoveWindow(Hwnd(), fitted.Left, fitted.Top, fitted.Right - fitted.Left, fitted.Bottom - fitted.Top, TRUE);
}

INT_PTR PreviewDialog::OnSysCommand(UINT command) {
    // Other system commands, such as minimize, get default handling.
    if (command != SC_CLOSE) return FALSE;
    if (modal_) {
        // OnEnd runs before EndDialog, while the dialog is still intact. Its ended_ flag keeps the
        // later WM_DESTROY from repeating it.
        OnEnd();
        EndDialog(Hwnd(), 0);
    } else {
        // The close box closes a modeless dialog as it closes a window.
        DestroyWindow(Hwnd());
    }
    return TRUE;
}

void PreviewDialog::OnEnd() {
    // Runs once per dialog, whether reached from SC_CLOSE or WM_DESTROY. A dialog as window 1 ends
    // the preview with posted false.
    if (ended_) return;
    ended_ = true;
    Preview& preview = Preview::Instance();
    preview.Host().OnWindowDestroyed(Number(), Hwnd());
    contents_.Release();
    dialogBrush_.Reset();
    RemovePropA(Hwnd(), kDialogProperty);
    if (Number() != 1) return;
    if (preview.WallpaperPresent()) {
        preview.SetFirstWindow(nullptr);
    } else {
        preview.End(false);
    }
}

// The handle slot is cleared only at WM_DESTROY, so a modal dialog ended by EndDialog still counts
// as open until it is destroyed.
void PreviewDialog::OnDestroy() {
    OnEnd();
    Preview::Instance().SetWindowHandle(Number(), nullptr);
}

}  // namespace gux::preview
