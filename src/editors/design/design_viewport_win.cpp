/*
 * Scrolls one child window, the design surface, inside a bordered child window that has both
 * scroll bars. Hold records the child and its size and resets the offset. UpdateBars sets each
 * bar's range to the child's size and its page to the client area. ScrollTo clamps the offset and
 * moves the child to the negative of it. Bar clicks, thumb drags, the wheel and resizing all end
 * in ScrollTo, which is the only place the child moves.
 */
#include "editors/design/design_viewport_win.h"

#include <algorithm>

namespace gux::design {
namespace {

// Pixels moved by one arrow click on a bar, and by each wheel message whatever its delta.
constexpr int kLineStep = 20;

// GetClientRect puts the origin at 0,0, so right and bottom are the width and height.
SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

}  // namespace

DesignViewport::~DesignViewport() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

HWND DesignViewport::Create(HWND parent, HINSTANCE instance, const RECT& place, int id) {
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    // The class is registered by the first viewport of an instance; later ones find it here and
    // reuse it.
    if (!GetClassInfoExA(instance, kDesignViewportClass, &existing)) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = Procedure;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        // The system-colour form of a class brush (index plus one); it paints the room around a
        // surface smaller than the view.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_APPWORKSPACE + 1));
        wc.lpszClassName = kDesignViewportClass;
        RegisterClassExA(&wc);
    }
    return CreateWindowExA(WS_EX_CLIENTEDGE, kDesignViewportClass, "",
                           WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
}

// The bars get the new size before ScrollTo, so the reset offset of 0,0 is clamped against the new
// child and not the old one.
void DesignViewport::Hold(HWND surface, SIZE size) {
    surface_ = surface;
    size_ = size;
    scroll_ = {};
    UpdateBars();
    ScrollTo(scroll_);
}

void DesignViewport::UpdateBars() {
    // Showing one bar narrows the room for the other, so the bars are set twice.
    for (int pass = 0; pass < 2; ++pass) {
        const SIZE view = ClientSize(Hwnd());
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        // With nMin left at 0, the range covers exactly size_ pixels: a surface 800 wide in a view
        // 500 wide gets page 500, and the thumb reaches 300.
        info.nMax = size_.cx - 1;
        // Clamped at zero before the cast to the unsigned page size.
        info.nPage = static_cast<UINT>(std::max<LONG>(view.cx, 0));
        info.nPos = scroll_.x;
        SetScrollInfo(Hwnd(), SB_HORZ, &info, TRUE);
        info.nMax = size_.cy - 1;
        info.nPage = static_cast<UINT>(std::max<LONG>(view.cy, 0));
        info.nPos = scroll_.y;
        SetScrollInfo(Hwnd(), SB_VERT, &info, TRUE);
    }
}

void DesignViewport::ScrollTo(POINT position) {
    const SIZE view = ClientSize(Hwnd());
    // Example: size 800, view 500, request 400 gives 300; a surface narrower than the view gives a
    // maximum of 0, so it stays at the left edge.
    scroll_.x = std::clamp<LONG>(position.x, 0, std::max<LONG>(size_.cx - view.cx, 0));
    scroll_.y = std::clamp<LONG>(position.y, 0, std::max<LONG>(size_.cy - view.cy, 0));
    SetScrollPos(Hwnd(), SB_HORZ, scroll_.x, TRUE);
    SetScrollPos(Hwnd(), SB_VERT, scroll_.y, TRUE);
    if (surface_ != nullptr) {
        // Only the child's position changes; SWP_NOSIZE keeps the size it was given.
        SetWindowPos(surface_, nullptr, -scroll_.x, -scroll_.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Example: view 500 wide, offset 0, area from 450 to 620: the right test moves the offset to 120
// and the left test keeps it. For an area wider than the view the left test runs last, so its left
// edge wins.
void DesignViewport::ScrollIntoView(const RECT& area) {
    const SIZE view = ClientSize(Hwnd());
    POINT position = scroll_;
    if (area.right > position.x + view.cx) position.x = area.right - view.cx;
    if (area.left < position.x) position.x = area.left;
    if (area.bottom > position.y + view.cy) position.y = area.bottom - view.cy;
    if (area.top < position.y) position.y = area.top;
    if (position.x != scroll_.x || position.y != scroll_.y) ScrollTo(position);
}

void DesignViewport::OnScroll(int bar, int request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    // SIF_ALL also brings nTrackPos, the thumb's place while it is being dragged.
    GetScrollInfo(Hwnd(), bar, &info);
    int position = info.nPos;
    // The new position may fall outside the range here; ScrollTo clamps it.
    switch (request) {
        case SB_LINEUP:
            position -= kLineStep;
            break;
        case SB_LINEDOWN:
            position += kLineStep;
            break;
        case SB_PAGEUP:
            position -= static_cast<int>(info.nPage);
            break;
        case SB_PAGEDOWN:
            position += static_cast<int>(info.nPage);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            position = info.nTrackPos;
            break;
        case SB_TOP:
            position = 0;
            break;
        case SB_BOTTOM:
            // nMax is the size minus one, which ScrollTo clamps to the size minus the view.
            position = info.nMax;
            break;
        // SB_ENDSCROLL and any other request leave the offset alone.
        default:
            return;
    }
    ScrollTo(bar == SB_HORZ ? POINT{position, scroll_.y} : POINT{scroll_.x, position});
}

LRESULT DesignViewport::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_HSCROLL:
            OnScroll(SB_HORZ, LOWORD(wParam));
            return 0;
        case WM_VSCROLL:
            OnScroll(SB_VERT, LOWORD(wParam));
            return 0;
        case WM_MOUSEWHEEL:
            // Only the sign of the delta counts: a positive delta, rolled away from the user,
            // scrolls up one line step.
            OnScroll(SB_VERT, static_cast<short>(HIWORD(wParam)) > 0 ? SB_LINEUP : SB_LINEDOWN);
            return 0;
        case WM_SIZE:
            // A larger view may lower the largest offset, so the bars are set again and the offset
            // is clamped again.
            UpdateBars();
            ScrollTo(scroll_);
            return 0;
        default:
            return Default(message, wParam, lParam);
    }
}

}  // namespace gux::design
