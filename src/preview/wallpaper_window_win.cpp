/*
 * Runs the full-screen wallpaper window that comes before preview window 1 and outlives it.
 * Creation sizes it to the screen, draws the optional image once into a back buffer and starts the
 * timer, after which WM_PAINT only copies that buffer. The first timer tick opens window 1. Later
 * ticks destroy the wallpaper once the preview reports no first window. WM_DESTROY then ends the
 * preview and unregisters the preview classes.
 */
#include "preview/wallpaper_window_win.h"

#include "preview/preview_state_win.h"
#include "win/window_appearance_win.h"

namespace gux::preview {

WallpaperWindow::~WallpaperWindow() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

HWND WallpaperWindow::Create(HINSTANCE instance, const char* title, HWND owner) {
    HWND window =
        CreateWindowExA(0, kWallpaperClassName, title, WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER,
                        CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, owner, nullptr, instance, this);
    if (window == nullptr) return nullptr;
    win::ShowAppearing(window, record_.AppearanceAnimated != 0 ? static_cast<DWORD>(record_.AppearanceTime) : 0);
    return window;
}

LRESULT WallpaperWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate();
        case WM_TIMER:
            OnTimer(static_cast<UINT_PTR>(wParam));
            return 0;
        case WM_PAINT:
            // Without an image the back buffer was never created, so the message goes to default
            // handling instead of OnPaint.
            if (record_.ImagePresent != 1) return Default(message, wParam, lParam);
            OnPaint();
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        default:
            return Default(message, wParam, lParam);
    }
}

LRESULT WallpaperWindow::OnCreate() {
    MoveWindow(Hwnd(), 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), TRUE);
    // Starts with no first window recorded; later timer ticks read a null first window as window 1
    // having closed.
    Preview::Instance().SetFirstWindow(nullptr);
    if (record_.ImagePresent == 1) {
        RECT client{};
        GetClientRect(Hwnd(), &client);
        buffer_.Create(Hwnd(), client.right, client.bottom);
        FillRect(buffer_.Dc(), &client, reinterpret_cast<HBRUSH>(GetClassLongPtrA(Hwnd(), GCLP_HBRBACKGROUND)));
        const WallpaperRecord& w = record_;
        LoadAndDrawImage(Preview::Instance().PathOf(w.Image.ImageFile, ".bmp"), w.Image, w.PlacementMode,
                         w.SizeFromImage == 1, w.Width, w.Height, w.OffsetX, w.OffsetY,
                         {0, 0, client.right, client.bottom}, buffer_.Dc());
    }
    // The same timer keeps running after window 1 opens, so it also sets how often the wallpaper
    // checks whether window 1 is gone.
    timer_ = SetTimer(Hwnd(), kWallpaperTimerId, static_cast<UINT>(record_.TimeDelay), nullptr);
    return 0;
}

void WallpaperWindow::OnTimer(UINT_PTR id) {
    // A modal window 1 runs its own message loop inside CreatePreviewWindow, and timer messages
    // still arrive there; the flag makes those ticks return so they neither reopen window 1 nor
    // destroy the wallpaper under it.
    if (id != kWallpaperTimerId || openingFirstWindow_) return;
    if (!firstWindowOpened_) {
        firstWindowOpened_ = true;
        openingFirstWindow_ = true;
        Preview::Instance().CreatePreviewWindow(1);  // a modal window 1 returns only when it has ended
        openingFirstWindow_ = false;
        return;
    }
    // Destroying here runs OnDestroy, which ends the whole preview.
    if (Preview::Instance().FirstWindow() == nullptr) DestroyWindow(Hwnd());
}

void WallpaperWindow::OnPaint() {
    win::PaintScope paint(Hwnd());
    RECT client{};
    GetClientRect(Hwnd(), &client);
    buffer_.Paint(paint.Dc(), client);
}

void WallpaperWindow::OnDestroy() {
    buffer_.Release();
    if (timer_ != 0) KillTimer(Hwnd(), kWallpaperTimerId);
    timer_ = 0;
    Preview& preview = Preview::Instance();
    preview.End();
    if (preview.ClassesRegistered()) preview.UnregisterPreviewClasses();
}

}  // namespace gux::preview
