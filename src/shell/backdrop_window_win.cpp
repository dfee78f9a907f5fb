/*
 * Runs the full-screen backdrop window. Create makes and shows it; OnCreate stretches it over the
 * screen, adds the hidden, disabled switching window for previews, and starts a timer whose ticks
 * go to the Wizard. Its WM_COMMAND handler passes preview-ended notices to the preview code. Its
 * destruction stops the timer and ends the message loop.
 */
#include "shell/backdrop_window_win.h"

#include "preview/preview_win.h"
#include "shell/startup.h"
#include "shell/wizard_win.h"
#include "win/window_appearance_win.h"

namespace gux {

BackdropWindow::~BackdropWindow() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

HWND BackdropWindow::Create(bool animate) {
    // `this` goes as the creation parameter. The 800×600 size is replaced in OnCreate by the
    // screen's size.
    HWND window = CreateWindowExA(0, "WizardWallpaperWindowClass", kBackdropTitle,
                                  WS_POPUP | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 800, 600, nullptr,
                                  nullptr, wizard_.Instance(), this);
    if (window == nullptr) return nullptr;
    win::ShowAppearing(window, animate ? kAppearanceMs : 0);
    return window;
}

LRESULT BackdropWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate();
        case WM_TIMER:
            OnTimer(static_cast<UINT_PTR>(wParam));
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == preview::kCmdPreviewEnded) preview::OnPreviewEnded();
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        default:
            return Default(message, wParam, lParam);
    }
}

LRESULT BackdropWindow::OnCreate() {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // For example, on a 1920×1080 screen the window covers 0,0 to 1920,1080.
    MoveWindow(Hwnd(), 0, 0, width, height, TRUE);
    // The preview's "Back" window: it waits hidden and disabled until a preview starts.
    switching_ = CreateWindowExA(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE,
                                 "SwitchingWnd", "", WS_VISIBLE | WS_CAPTION, width - 120, 0, 70, 70, Hwnd(), nullptr,
                                 wizard_.Instance(), wizard_.Resources().Font(ShellFont::CommandButton));
    if (switching_ != nullptr) {
        EnableWindow(switching_, FALSE);
        ShowWindow(switching_, SW_HIDE);
    }
    SetTimer(Hwnd(), kBackdropTimerId, kBackdropTimerMs, nullptr);
    return 0;
}

void BackdropWindow::OnTimer(UINT_PTR id) {
    if (id == kBackdropTimerId) wizard_.OnBackdropTick();
}

void BackdropWindow::OnDestroy() {
    KillTimer(Hwnd(), kBackdropTimerId);
    switching_ = nullptr;
    // Posting WM_QUIT here ends the message loop once the backdrop is gone.
    PostQuitMessage(0);
}

}  // namespace gux
