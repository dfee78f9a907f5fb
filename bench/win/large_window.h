#pragma once

// What the wizard benchmarks under Wine share: a message pump with a deadline, and window 1 of a project filled
// with 100 controls of each kind in a grid.

#include <windows.h>

#include <chrono>
#include <functional>

#include "model/new_controls.h"
#include "model/records.h"

namespace bench {

using Clock = std::chrono::steady_clock;
inline constexpr int kPerKind = 100;

inline void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

inline bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (Clock::now() >= end) return false;
        Pump();
        Sleep(1);
    }
    return true;
}

inline double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// The place of control `number` (1-based) of the kind in row band `row`: ten to a line, 98 pixels apart.
inline RECT GridPlace(int number, int row) {
    const int x = (number - 1) % 10 * 98;
    const int y = row * 170 + (number - 1) / 10 * 16;
    return {x, y, x + 90, y + 14};
}

// Window 1 of the project with 100 controls of each kind in a grid, without a wallpaper before it.
inline void FillWindowOne(gux::Project& project) {
    project.Parameters.WallpaperPresent = 0;
    gux::WindowRecord& window = project.Window(1);
    window.ParentMode = 0;
    window.AppearanceAnimated = 0;
    window.WindowWidth = 1000;
    window.WindowHeight = 700;
    (void)window.Buttons.Resize(0);
    (void)window.Statics.Resize(0);
    (void)window.EditBoxes.Resize(0);
    (void)window.ListBoxes.Resize(0);
    for (int number = 1; number <= kPerKind; ++number) {
        auto place = [&](auto record, int row) {
            const RECT at = GridPlace(number, row);
            record.XLeft = at.left;
            record.YTop = at.top;
            record.Width = at.right - at.left;
            record.Height = at.bottom - at.top;
            return record;
        };
        (void)window.Buttons.Add(place(gux::NewButton(1, number), 0));
        (void)window.Statics.Add(place(gux::NewStatic(1, number), 1));
        (void)window.EditBoxes.Add(place(gux::NewEditBox(1, number), 2));
        (void)window.ListBoxes.Add(place(gux::NewListBox(1, number), 3));
    }
}

// The same 400 controls made one after another in a plain window of `style`, shown and painted.
inline HWND MakePlainControls(HINSTANCE instance, DWORD style) {
    HWND window = CreateWindowExA(0, "STATIC", "floor", style, 0, 0, 1000, 700, nullptr, nullptr, instance, nullptr);
    const char* classes[] = {"BUTTON", "STATIC", "EDIT", "LISTBOX"};
    for (int kind = 0; kind < 4; ++kind) {
        for (int number = 1; number <= kPerKind; ++number) {
            const RECT at = GridPlace(number, kind);
            CreateWindowExA(0, classes[kind], "Text", WS_CHILD | WS_VISIBLE | WS_BORDER, at.left, at.top,
                            at.right - at.left, at.bottom - at.top, window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kind * 1000 + number)), instance, nullptr);
        }
    }
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    Pump();
    GdiFlush();
    return window;
}

}  // namespace bench
