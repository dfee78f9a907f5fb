#include "editors/design/design_surface_win.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>

#include "preview/placement_preview_win.h"
#include "preview/preview_handles_win.h"

namespace gux::design {
namespace {

using preview::MouseAt;

constexpr const char* kFrameClass = "GUX_DesignFrame";
constexpr const char* kReferenceFrameClass = "GUX_DesignReferenceFrame";
// The frame window reaches this far beyond the control's frame, so that the grips fit in it.
constexpr int kFrameMargin = kGripSize / 2 + 1;

preview::ControlKind EngineKindOf(ContentKind kind) {
    switch (kind) {
        case ContentKind::Button:
            return preview::ControlKind::Button;
        case ContentKind::Static:
            return preview::ControlKind::Static;
        case ContentKind::EditBox:
            return preview::ControlKind::EditBox;
        case ContentKind::ListBox:
            break;
    }
    return preview::ControlKind::ListBox;
}

// Frames, the band and the controls let the mouse through to the surface, which decides what it is over.
LRESULT CALLBACK TransparentFrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCHITTEST) return HTTRANSPARENT;
    return DefWindowProcA(window, message, wParam, lParam);
}

// The controls of one kind all come from one window class, so one procedure per kind hands the rest of their messages
// to the class's own procedure: one call per control makes it inert, where a subclass with its data took three.
template <preview::ControlKind Kind>
WNDPROC classProcedure = nullptr;

template <preview::ControlKind Kind>
LRESULT CALLBACK InertControlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCHITTEST) return HTTRANSPARENT;
    return CallWindowProcA(classProcedure<Kind>, control, message, wParam, lParam);
}

template <preview::ControlKind Kind>
void MakeInert(const preview::WindowContents& contents) {
    for (int number = 1;; ++number) {
        HWND control = contents.ControlHandle(Kind, number);
        if (control == nullptr) return;
        classProcedure<Kind> = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&InertControlProcedure<Kind>)));
    }
}

void RegisterOnce(HINSTANCE instance, const char* name, WNDPROC procedure, UINT style, HBRUSH background) {
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExA(instance, name, &existing)) return;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClassExA(&wc);
}

void RegisterDesignClasses(HINSTANCE instance) {
    RegisterOnce(instance, kDesignSurfaceClass, DesignSurface::Procedure, CS_DBLCLKS, nullptr);
    RegisterOnce(instance, kFrameClass, TransparentFrameProcedure, 0, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // The reference of the arrange commands is framed in blue.
    static const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 192));
    RegisterOnce(instance, kReferenceFrameClass, TransparentFrameProcedure, 0, blue);
}

HRGN RectRegion(const Rect32& r, Point origin) {
    return CreateRectRgn(r.Left - origin.X, r.Top - origin.Y, r.Right - origin.X, r.Bottom - origin.Y);
}

// Adds to `region` the rectangle `outer` less the rectangle `inner`: a one-pixel outline, or a filled square when
// `inner` is empty.
void AddOutline(HRGN region, const Rect32& outer, const Rect32* inner, Point origin) {
    HRGN part = RectRegion(outer, origin);
    if (inner != nullptr) {
        HRGN hole = RectRegion(*inner, origin);
        CombineRgn(part, part, hole, RGN_DIFF);
        DeleteObject(hole);
    }
    CombineRgn(region, region, part, RGN_OR);
    DeleteObject(part);
}

// The shape of a selected control's frame: a line around the control and its grips, filled for the reference and
// hollow for the others.
HRGN FrameRegion(const DesignControl& control, bool reference, Point origin) {
    const Rect32 frame = FrameOf(control.Element, control.Stored);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const Rect32 line{frame.Left - 1, frame.Top - 1, frame.Right + 1, frame.Bottom + 1};
    AddOutline(region, line, &frame, origin);
    for (const Grip grip : GripsOf(control.Element)) {
        const Rect32 square = GripRect(frame, grip);
        const Rect32 inside{square.Left + 1, square.Top + 1, square.Right - 1, square.Bottom - 1};
        AddOutline(region, square, reference ? nullptr : &inside, origin);
    }
    return region;
}

HWND CreateShapedWindow(HWND parent, HINSTANCE instance, const char* className, const Rect32& place, HRGN region) {
    HWND window =
        CreateWindowExA(0, className, "", WS_CHILD | WS_DISABLED, place.Left, place.Top, place.Right - place.Left,
                        place.Bottom - place.Top, parent, nullptr, instance, nullptr);
    SetWindowRgn(window, region, FALSE);  // the window owns the region from now on
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return window;
}

// The grid's dots, dark on light ground and light on dark, so that they show on any background. The pixels are
// changed in a copy of the picture whose bits are at hand, which is far quicker than a GDI call per dot.
void DrawGridDots(HDC target, SIZE size, int step) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;  // top-down: row y starts at y * width
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const win::UniqueBitmap copy(CreateDIBSection(target, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const preview::UniqueDc dc(CreateCompatibleDC(target));
    if (copy.Get() == nullptr || dc.Get() == nullptr) return;
    const win::SelectionScope selected(dc.Get(), copy.Get());
    BitBlt(dc.Get(), 0, 0, size.cx, size.cy, target, 0, 0, SRCCOPY);
    GdiFlush();
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < size.cy; y += step) {
        for (int x = 0; x < size.cx; x += step) {
            std::uint32_t& pixel = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.cx) + x];
            const int light = ((pixel >> 16) & 0xFF) * 3 + ((pixel >> 8) & 0xFF) * 6 + (pixel & 0xFF);
            pixel = light > 1280 ? 0x000000u : 0xFFFFFFu;
        }
    }
    BitBlt(target, 0, 0, size.cx, size.cy, dc.Get(), 0, 0, SRCCOPY);
}

}  // namespace

DesignSurface::~DesignSurface() {
    frames_.clear();
    band_.Reset();
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

HWND DesignSurface::Create(HWND parent, HINSTANCE instance, SIZE size) {
    instance_ = instance;
    contents_.ForDesignView();
    RegisterDesignClasses(instance);
    return CreateWindowExA(0, kDesignSurfaceClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP, 0, 0,
                           size.cx, size.cy, parent, nullptr, instance, this);
}

void DesignSurface::Show(const WindowRecord& window, const std::filesystem::path& folder, HBRUSH defaultBrush,
                         const SnapGrid& grid) {
    frames_.clear();
    band_.Reset();
    for (HWND child = GetWindow(Hwnd(), GW_CHILD); child != nullptr; child = GetWindow(Hwnd(), GW_CHILD)) {
        DestroyWindow(child);
    }
    contents_.Release();
    folder_ = folder;
    defaultBrush_ = defaultBrush;
    grid_ = grid;
    PrepareBackground(window);
    // Controls made in a surface that is redrawn meanwhile each cost twice as much. Redrawing on again leaves
    // nothing to paint, so the surface and every control are marked for it.
    SendMessageA(Hwnd(), WM_SETREDRAW, FALSE, 0);
    contents_.CreateControls(Hwnd(), instance_, window, folder);
    MakeControlsInert();
    SendMessageA(Hwnd(), WM_SETREDRAW, TRUE, 0);
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void DesignSurface::PrepareBackground(const WindowRecord& window) {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    contents_.PrepareBackBuffer(Hwnd(), window, {client.right, client.bottom}, defaultBrush_, folder_);
    if (grid_.On) DrawGridDots(contents_.Buffer().Dc(), {client.right, client.bottom}, std::max(grid_.Step, 1));
}

void DesignSurface::MakeControlsInert() {
    MakeInert<preview::ControlKind::Button>(contents_);
    MakeInert<preview::ControlKind::Static>(contents_);
    MakeInert<preview::ControlKind::EditBox>(contents_);
    MakeInert<preview::ControlKind::ListBox>(contents_);
}

void DesignSurface::MoveControl(ControlRef control, const Geometry& geometry) {
    if (HWND handle = ControlHandle(control)) {
        SetWindowPos(handle, nullptr, geometry.X, geometry.Y, geometry.Width, geometry.Height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void DesignSurface::ShowSelection(const std::vector<DesignControl>& controls,
                                  const std::vector<ControlRef>& selection) {
    std::vector<const DesignControl*> shown;
    std::vector<Rect32> places;
    for (const ControlRef& selected : selection) {
        for (const DesignControl& control : controls) {
            if (!(control.Ref == selected)) continue;
            const Rect32 frame = FrameOf(control.Element, control.Stored);
            shown.push_back(&control);
            places.push_back({frame.Left - kFrameMargin, frame.Top - kFrameMargin, frame.Right + kFrameMargin,
                              frame.Bottom + kFrameMargin});
        }
    }
    // While a drag moves the selection the frames keep their shapes: moving them is enough, and much quicker.
    const auto sameShape = [&](std::size_t i) {
        return shown[i]->Ref == frameRefs_[i] &&
               places[i].Right - places[i].Left == framePlaces_[i].Right - framePlaces_[i].Left &&
               places[i].Bottom - places[i].Top == framePlaces_[i].Bottom - framePlaces_[i].Top;
    };
    bool movable = shown.size() == frames_.size();
    for (std::size_t i = 0; movable && i < shown.size(); ++i) movable = sameShape(i);
    if (!movable) frames_.clear();
    frameRefs_.clear();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Rect32& place = places[i];
        if (movable) {
            SetWindowPos(frames_[i].Get(), nullptr, place.Left, place.Top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
            const bool reference = i == 0;
            frames_.emplace_back(CreateShapedWindow(Hwnd(), instance_, reference ? kReferenceFrameClass : kFrameClass,
                                                    place, FrameRegion(*shown[i], reference, {place.Left, place.Top})));
        }
        frameRefs_.push_back(shown[i]->Ref);
    }
    framePlaces_ = std::move(places);
}

void DesignSurface::ShowBand(std::optional<Rect32> band) {
    band_.Reset();
    if (!band) return;
    const Rect32 place{band->Left, band->Top, std::max(band->Right, band->Left + 1),
                       std::max(band->Bottom, band->Top + 1)};
    const Rect32 inside{place.Left + 1, place.Top + 1, place.Right - 1, place.Bottom - 1};
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    AddOutline(region, place, &inside, {place.Left, place.Top});
    band_.Reset(CreateShapedWindow(Hwnd(), instance_, kFrameClass, place, region));
}

void DesignSurface::ShowGrid(const SnapGrid& grid, const WindowRecord& window) {
    grid_ = grid;
    PrepareBackground(window);
    InvalidateRect(Hwnd(), nullptr, FALSE);
}

HWND DesignSurface::ControlHandle(ControlRef control) const {
    return contents_.ControlHandle(EngineKindOf(control.Kind), control.Number);
}

LRESULT DesignSurface::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            contents_.Paint(Hwnd());
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the back buffer covers everything
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC: {
            const auto brush =
                contents_.AnswerColour(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
            return brush ? reinterpret_cast<LRESULT>(*brush) : Default(message, wParam, lParam);
        }
        case WM_GETDLGCODE:
            return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
            SetFocus(Hwnd());
            SetCapture(Hwnd());
            dragging_ = true;
            altDragged_ = GetKeyState(VK_MENU) < 0;
            listener_.OnDesignButtonDown(MouseAt(lParam), wParam);
            return 0;
        case WM_MOUSEMOVE:
            lastMouse_ = MouseAt(lParam);
            listener_.OnDesignMouseMove(lastMouse_);
            return 0;
        case WM_LBUTTONUP:
            if (dragging_) {
                dragging_ = false;
                ReleaseCapture();
                listener_.OnDesignButtonUp(MouseAt(lParam));
            }
            return 0;
        case WM_CAPTURECHANGED:
            // Capture taken away in the middle of a drag (a message box, another window): the drag ends there.
            if (dragging_) {
                dragging_ = false;
                listener_.OnDesignButtonUp(lastMouse_);
            }
            return 0;
        case WM_LBUTTONDBLCLK:
            listener_.OnDesignDoubleClick(MouseAt(lParam));
            return 0;
        case WM_RBUTTONDOWN:
            SetFocus(Hwnd());
            return 0;
        case WM_CONTEXTMENU: {
            POINT screen{static_cast<std::int16_t>(LOWORD(lParam)), static_cast<std::int16_t>(HIWORD(lParam))};
            POINT at = screen;
            if (lParam == -1) {  // the menu key: the menu opens at the surface's corner
                at = {0, 0};
                screen = at;
                ClientToScreen(Hwnd(), &screen);
            } else {
                ScreenToClient(Hwnd(), &at);
            }
            listener_.OnDesignContextMenu({at.x, at.y}, screen);
            return 0;
        }
        case WM_SETCURSOR:
            if (LOWORD(lParam) != HTCLIENT || dragging_) return Default(message, wParam, lParam);
            {
                POINT at{};
                GetCursorPos(&at);
                ScreenToClient(Hwnd(), &at);
                SetCursor(listener_.CursorAt({at.x, at.y}));
            }
            return TRUE;
        case WM_KEYDOWN:
            listener_.OnDesignKey(static_cast<UINT>(wParam));
            return 0;
        case WM_SYSKEYDOWN:
            if (wParam == VK_MENU && dragging_) {
                altDragged_ = true;
                return 0;
            }
            return Default(message, wParam, lParam);
        case WM_SYSKEYUP:
            // Alt held during a drag frees it from the grid; letting it go must not open the wizard's menu.
            if (wParam == VK_MENU && (altDragged_ || dragging_)) {
                altDragged_ = false;
                return 0;
            }
            altDragged_ = false;
            return Default(message, wParam, lParam);
        case WM_DESTROY:
            frames_.clear();
            band_.Reset();
            contents_.Release();
            return 0;
        default:
            return Default(message, wParam, lParam);
    }
}

}  // namespace gux::design
