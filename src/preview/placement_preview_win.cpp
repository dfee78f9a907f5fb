/*
 * Runs at most one placement preview at a time: the PlacementWindow held by openWindow. Open
 * closes any earlier preview, hides the main window and shows the switching window. It then
 * registers the class with this window's class style and creates the window with the object as its
 * creation parameter. The Control and Image variants draw an XOR focus rectangle that the user
 * drags: hover hit-tests for a handle, a press clips the cursor and moves it to the grab point,
 * moves redraw the rectangle, and the release applies it. The Window variant is moved and sized by
 * its own frame inside an outline of its bounds. On destruction the final geometry goes into the
 * caller's Geometry, the main window returns and kCmdPlacementClosed is posted to the editor.
 */
#include "preview/placement_preview_win.h"

#include <memory>

#include "model/style_tables.h"
#include "preview/window_contents_win.h"
#include "preview/window_placement.h"
#include "win/handles_win.h"
#include "win/window_thunk_win.h"

namespace gux::preview {
namespace {

// This text is shown when RegisterClassExA fails in Open.
constexpr const char* kClassError = "Error while registering edit window class";

// Arrow falls through to the default, as does any value outside the listed cases.
HCURSOR CursorFor(PlacementHandle handle) {
    switch (CursorOf(handle)) {
        case PlacementCursor::SizeWe:
            return LoadCursorA(nullptr, IDC_SIZEWE);
        case PlacementCursor::SizeNs:
            return LoadCursorA(nullptr, IDC_SIZENS);
        case PlacementCursor::SizeAll:
            return LoadCursorA(nullptr, IDC_SIZEALL);
        case PlacementCursor::Arrow:
            break;
    }
    return LoadCursorA(nullptr, IDC_ARROW);
}

// Elements other than Button, EditBox and ListBox are looked up among the static controls.
WindowContents::Kind KindOf(PlacementElement element) {
    switch (element) {
        case PlacementElement::Button:
            return WindowContents::Kind::Button;
        case PlacementElement::EditBox:
            return WindowContents::Kind::EditBox;
        case PlacementElement::ListBox:
            return WindowContents::Kind::ListBox;
        default:
            return WindowContents::Kind::Static;
    }
}

// The outline of the bounding rectangle while the window placement preview is open: four thin bars, so
// that the user sees the area the window is placed in.
class BoundsOutline {
public:
    // The bars lie just outside `bounds`, each kThickness thick. The top and bottom bars also
    // cover the corners. For bounds (100, 100, 500, 400), the top bar is (98, 98, 502, 100) and
    // the left bar is (98, 100, 100, 400).
    void Show(const Rect32& bounds, HWND owner, HINSTANCE instance) {
        constexpr int kThickness = 2;
        const Rect32 bars[4] = {
            {bounds.Left - kThickness, bounds.Top - kThickness, bounds.Right + kThickness, bounds.Top},
            {bounds.Left - kThickness, bounds.Bottom, bounds.Right + kThickness, bounds.Bottom + kThickness},
            {bounds.Left - kThickness, bounds.Top, bounds.Left, bounds.Bottom},
            {bounds.Right, bounds.Top, bounds.Right + kThickness, bounds.Bottom},
        };
        for (int i = 0; i < 4; ++i) {
            const Rect32& bar = bars[i];
            bars_[i].Reset(CreateWindowExA(
                WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE | SS_WHITERECT, bar.Left,
                bar.Top, bar.Right - bar.Left, bar.Bottom - bar.Top, owner, nullptr, instance, nullptr));
        }
    }
    void Hide() {
        for (win::UniqueWindow& bar : bars_) bar.Reset();
    }

private:
    win::UniqueWindow bars_[4];
};

// A single file-scope outline is shared. Every variant's OnDestroy calls Hide, so it disappears
// with whichever preview closes.
BoundsOutline outline;

enum class Variant { Control, Image, Window };

// The one placement window: its request, what is placed and the drag under way.
class PlacementWindow final : public win::WindowBase<PlacementWindow> {
public:
    // placesControl_ is true for the Control and Image variants. Only those answer the mouse and
    // draw the focus rectangle. geometry_ refers to the caller's Geometry, which must outlive the
    // window.
    PlacementWindow(const PlacementRequest& request, Variant variant, PlacementElement element, int number,
                    Geometry& geometry, Rect32 bounds)
        : request_(request),
          variant_(variant),
          placesControl_(variant != Variant::Window),
          element_(element),
          number_(number),
          geometry_(geometry),
          bounds_(bounds) {}

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_CREATE:
                OnCreate();
                return 0;
            case WM_PAINT:
                // The focus rectangle is drawn after the contents so that it lies on top of them.
                contents_.Paint(Hwnd());
                if (placesControl_) DrawFocus();
                return 0;
            case WM_SETCURSOR:
                // Outside the client area, and in the Window variant, the default handling keeps
                // the frame's own sizing cursors. In the client area, the cursor follows handle_,
                // which the last mouse move set.
                if (!placesControl_ || LOWORD(lParam) != HTCLIENT) return Default(message, wParam, lParam);
                SetCursor(CursorFor(handle_));
                return TRUE;
            case WM_MOUSEMOVE:
                if (placesControl_) OnMouseMove(MouseAt(lParam));
                return 0;
            case WM_LBUTTONDOWN:
                if (placesControl_) OnButtonDown(MouseAt(lParam));
                return 0;
            case WM_LBUTTONUP:
                if (placesControl_) OnButtonUp(MouseAt(lParam));
                return 0;
            case WM_CTLCOLOREDIT:
            case WM_CTLCOLORLISTBOX:
            case WM_CTLCOLORSTATIC: {
                const auto brush =
                    contents_.AnswerColour(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
                // When contents_ supplies no brush, the message goes to the default handling.
                return brush ? reinterpret_cast<LRESULT>(*brush) : Default(message, wParam, lParam);
            }
            case WM_DESTROY:
                OnDestroy();
                return 0;
            default:
                return Default(message, wParam, lParam);
        }
    }

private:
    void OnCreate() {
        // The Image variant creates no controls. Placed is left empty, so the image is drawn at
        // its own rectangle, and the drawing fills edited.Placed with that rectangle.
        if (variant_ == Variant::Image) {
            EditedImage edited{number_, std::nullopt, {}};
            DrawBackBuffer(&edited);
            focus_ = edited.Placed;  // the image's own rectangle until it is dragged
            return;
        }
        // Control and Window variants draw the background without an edited image, then create the
        // window's controls over it.
        DrawBackBuffer(nullptr);
        const std::filesystem::path folder = request_.Host.CurrentSession->CurrentProjectFolder();
        contents_.CreateControls(Hwnd(), request_.Host.Instance, *request_.Window, folder);
        // Nothing in the window answers the mouse but the window itself.
        for (HWND child = GetWindow(Hwnd(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            EnableWindow(child, FALSE);
        }
        // The Window variant gets a focus rectangle as well, but never draws it.
        focus_ = FocusRectOf(element_, geometry_);
    }

    void DrawBackBuffer(EditedImage* edited) {
        RECT client{};
        GetClientRect(Hwnd(), &client);
        // Client right and bottom serve as width and height because the client rectangle starts at
        // (0, 0). Images load relative to the current project folder.
        contents_.PrepareBackBuffer(Hwnd(), *request_.Window, {client.right, client.bottom},
                                    GetSysColorBrush(COLOR_BACKGROUND),
                                    request_.Host.CurrentSession->CurrentProjectFolder(), edited);
    }

    // DrawFocusRect inverts pixels, so drawing the same rectangle twice erases it. It takes its
    // own DC so it can be called outside WM_PAINT.
    void DrawFocus() const {
        HDC dc = GetDC(Hwnd());
        const RECT r{focus_.Left, focus_.Top, focus_.Right, focus_.Bottom};
        DrawFocusRect(dc, &r);
        ReleaseDC(Hwnd(), dc);
    }

    void OnMouseMove(Point mouse) {
        // Without a drag, a move only records the handle under the mouse, for WM_SETCURSOR.
        if (!dragging_) {
            handle_ = HitTest(element_, focus_, mouse);
            return;
        }
        DrawFocus();  // XOR: the old rectangle goes
        focus_ = Drag(handle_, focus_, mouse);
        DrawFocus();
    }

    void OnButtonDown(Point mouse) {
        // A press outside every handle starts no drag.
        handle_ = HitTest(element_, focus_, mouse);
        if (handle_ == PlacementHandle::Outside) {
            dragging_ = false;
            return;
        }
        dragging_ = true;
        RECT client{};
        GetClientRect(Hwnd(), &client);
        // The two client corners are mapped to screen coordinates as two POINTs, so ClipCursor
        // keeps the cursor inside the client area for the drag.
        MapWindowPoints(Hwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
        ClipCursor(&client);
        // The cursor jumps to the handle's grab point, so the drag starts from that point rather
        // than from wherever the press landed.
        const Point grab = GrabPoint(handle_, focus_, mouse);
        POINT onScreen{grab.X, grab.Y};
        ClientToScreen(Hwnd(), &onScreen);
        SetCursorPos(onScreen.x, onScreen.y);
    }

    void OnButtonUp(Point mouse) {
        // The clip is released on every button-up, even one that ends no drag.
        ClipCursor(nullptr);
        if (!dragging_) return;
        dragging_ = false;
        if (variant_ == Variant::Image) {
            // The image is drawn anew in the dragged rectangle.
            DrawFocus();
            EditedImage edited{number_, focus_, {}};
            DrawBackBuffer(&edited);
            InvalidateRect(Hwnd(), nullptr, TRUE);
            return;
        }
        // Each release writes the new geometry into the caller's Geometry and moves the real
        // control to match. focus_ is then rebuilt from that geometry.
        geometry_ = Release(handle_, geometry_, mouse);
        if (HWND control = contents_.ControlHandle(KindOf(element_), number_)) {
            MoveWindow(control, geometry_.X, geometry_.Y, geometry_.Width, geometry_.Height, TRUE);
        }
        focus_ = FocusRectOf(element_, geometry_);
        InvalidateRect(Hwnd(), nullptr, TRUE);
    }

    void OnDestroy() {
        // The Window variant hands back its outer rectangle relative to bounds_. The Image variant
        // converts focus_ to x, y, width, height. The Control variant's geometry is already
        // current from its last release.
        if (variant_ == Variant::Window) {
            RECT outer{};
            GetWindowRect(Hwnd(), &outer);
            geometry_ = HandBack({outer.left, outer.top, outer.right, outer.bottom}, bounds_);
        } else if (variant_ == Variant::Image) {
            geometry_ = {focus_.Left, focus_.Top, focus_.Right - focus_.Left, focus_.Bottom - focus_.Top};
        }
        ClipCursor(nullptr);
        contents_.Release();
        outline.Hide();
        const PreviewHost& host = request_.Host;
        EnableWindow(host.MainWindow, TRUE);
        ShowWindow(host.MainWindow, SW_SHOW);
        EnableWindow(host.SwitchingWindow, FALSE);
        ShowWindow(host.SwitchingWindow, SW_HIDE);
        // The editor is told only when the request names one.
        if (request_.Editor != nullptr) PostMessageA(request_.Editor, WM_COMMAND, kCmdPlacementClosed, 0);
    }

    PlacementRequest request_;
    Variant variant_;
    bool placesControl_;
    PlacementElement element_;
    int number_;
    Geometry& geometry_;
    Rect32 bounds_;
    WindowContents contents_;
    Rect32 focus_;
    PlacementHandle handle_ = PlacementHandle::Outside;
    bool dragging_ = false;
};

// Owns the single PlacementWindow. It is replaced in Open and reset in ClosePlacementPreview.
std::unique_ptr<PlacementWindow> openWindow;

bool RegisterPlacementClass(const PreviewHost& host, const WindowRecord& window) {
    // The class is removed first so that it can be registered again with this window's class
    // style. Open has already destroyed any window of the class by then.
    UnregisterClassA(kPlacementClassName, host.Instance);
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = ComposeStyle(kClassStyleTable, window.ClassStyleFlags);
    wc.lpfnWndProc = PlacementWindow::Procedure;
    wc.hInstance = host.Instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BACKGROUND);
    wc.lpszClassName = kPlacementClassName;
    return RegisterClassExA(&wc) != 0;
}

// Hides the wizard, shows "Back" and creates the window at `rect` with `style`.
void Open(const PlacementRequest& request, std::unique_ptr<PlacementWindow> window, DWORD style, const Rect32& rect) {
    // Any earlier preview is destroyed first. Its OnDestroy restores the main window before this
    // call hides it again.
    ClosePlacementPreview();
    const PreviewHost& host = request.Host;
    EnableWindow(host.MainWindow, FALSE);
    ShowWindow(host.MainWindow, SW_HIDE);
    EnableWindow(host.SwitchingWindow, TRUE);
    ShowWindow(host.SwitchingWindow, SW_SHOW);
    // When registration fails, the main window and the switching window are put back as they were.
    // The PlacementWindow is dropped when `window` goes out of scope.
    if (!RegisterPlacementClass(host, *request.Window)) {
        MessageBoxA(nullptr, kClassError, "Error", MB_ICONERROR | MB_TASKMODAL);
        EnableWindow(host.MainWindow, TRUE);
        ShowWindow(host.MainWindow, SW_SHOW);
        EnableWindow(host.SwitchingWindow, FALSE);
        ShowWindow(host.SwitchingWindow, SW_HIDE);
        return;
    }
    // The object is stored before CreateWindowExA, which passes it as the creation parameter and
    // delivers WM_CREATE before it returns.
    openWindow = std::move(window);
    const std::string title(request.Window->WindowTitle.Visible());
    const DWORD exStyle = ComposeStyle(kExStyleTable, request.Window->ExStyleFlags);
    CreateWindowExA(exStyle, kPlacementClassName, title.c_str(), style | WS_VISIBLE, rect.Left, rect.Top,
                    rect.Right - rect.Left, rect.Bottom - rect.Top, host.Backdrop, nullptr, host.Instance,
                    openWindow.get());
    // The switching window is raised above the new preview without taking activation, so "Back"
    // stays reachable.
    SetWindowPos(host.SwitchingWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// WS_CHILD is cleared so the preview, created with the backdrop as parent, is an owned top-level
// window rather than a child of it.
DWORD WindowStyle(const WindowRecord& window) {
    // Captioned and closable whatever the design says, so that the user can always close it.
    return (ComposeStyle(kWindowStyleTable, window.WindowStyleFlags) & ~static_cast<DWORD>(WS_CHILD)) | WS_CAPTION |
           WS_SYSMENU;
}

// The window centred on the screen at the size the preview gives it: its outer size, or in the client size
// modes a client area of its width and height (the size its image gives it is stored there).
Rect32 CentredOnScreen(const WindowRecord& window, DWORD style) {
    Size size{window.WindowWidth, window.WindowHeight};
    // In the client size modes, AdjustWindowRectEx converts the client size into the outer size
    // for this style and extended style.
    if (static_cast<SizeMode>(window.SizeMode) != SizeMode::Outer) {
        RECT outer{0, 0, size.Width, size.Height};
        AdjustWindowRectEx(&outer, style, FALSE, ComposeStyle(kExStyleTable, window.ExStyleFlags));
        size = {outer.right - outer.left, outer.bottom - outer.top};
    }
    const Size screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return PlaceInBounds({0, 4, 0, 0}, size, {0, 0, screen.Width, screen.Height});
}

}  // namespace

void OpenControlPlacementPreview(const PlacementRequest& request, PlacementElement element, int number,
                                 Geometry& geometry) {
    const WindowRecord& window = *request.Window;
    // The focus rectangle shows over the disabled controls.
    const DWORD style = WindowStyle(window) & ~static_cast<DWORD>(WS_CLIPCHILDREN);
    const Rect32 rect = CentredOnScreen(window, style);
    // Rect32{} is passed because the bounds are used only by the Window variant.
    Open(request, std::make_unique<PlacementWindow>(request, Variant::Control, element, number, geometry, Rect32{}),
         style, rect);
}

void OpenImagePlacementPreview(const PlacementRequest& request, int number, Geometry& placed) {
    const WindowRecord& window = *request.Window;
    const DWORD style = WindowStyle(window) & ~static_cast<DWORD>(WS_CLIPCHILDREN);
    const Rect32 rect = CentredOnScreen(window, style);
    Open(request,
         std::make_unique<PlacementWindow>(request, Variant::Image, PlacementElement::Button, number, placed, Rect32{}),
         style, rect);
}

void OpenWindowPlacementPreview(const PlacementRequest& request, const Rect32& bounds, Geometry& handedBack) {
    const WindowRecord& window = *request.Window;
    DWORD style = WindowStyle(window);
    if (window.SizeMode == 1) {
        style &= ~static_cast<DWORD>(WS_THICKFRAME);  // the image gives the size
    } else {
        style |= WS_THICKFRAME;
    }
    // handedBack gets the starting placement at once. OnDestroy overwrites it with the final
    // placement.
    const Rect32 rect = PlaceInBounds(PlacementOf(window), {window.WindowWidth, window.WindowHeight}, bounds);
    handedBack = HandBack(rect, bounds);
    ClosePlacementPreview();  // an earlier window would take the new outline with it
    outline.Show(bounds, request.Host.Backdrop, request.Host.Instance);
    Open(request,
         std::make_unique<PlacementWindow>(request, Variant::Window, PlacementElement::Button, 0, handedBack, bounds),
         style, rect);
}

HWND PlacementPreviewWindow() {
    return openWindow ? openWindow->Hwnd() : nullptr;
}

void ClosePlacementPreview() {
    // DestroyWindow runs OnDestroy while the object is still alive. The object is freed only
    // afterwards.
    if (HWND window = PlacementPreviewWindow()) DestroyWindow(window);
    openWindow.reset();
}

}  // namespace gux::preview
