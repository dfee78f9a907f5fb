#pragma once

// What the wizard benchmarks under Wine share: a message pump with a deadline, window 1 of a project filled with 100
// controls of each kind in a grid, and the same controls made by plain calls.

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "model/new_controls.h"
#include "model/records.h"
#include "model/style_tables.h"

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

// The controls of `record` made one after another by plain CreateWindowEx calls, each with its class, styles, text and
// place, in a plain window of `style`, shown and painted: what the controls themselves cost, without fonts, colours,
// pictures, tooltips or a back buffer.
inline HWND MakePlainControls(HINSTANCE instance, DWORD style, const gux::WindowRecord& record) {
    HWND window = CreateWindowExA(0, "STATIC", "floor", style, 0, 0, 1000, 700, nullptr, nullptr, instance, nullptr);
    const auto make = [&](const char* className, const auto& control, std::uint32_t controlStyle,
                          const std::string& text, DWORD visible) {
        CreateWindowExA(
            gux::ComposeStyle(gux::kExStyleTable, control.ExStyleFlags), className, text.c_str(),
            controlStyle | gux::ComposeStyle(gux::kWindowStyleTable, control.WindowStyleFlags) | WS_CHILD | visible,
            control.XLeft, control.YTop, control.Width, control.Height, window, nullptr, instance, nullptr);
    };
    for (int k = 1; k <= record.StaticCount(); ++k) {
        const gux::StaticRecord& item = record.Static(k);
        make("STATIC", item, gux::ComposeStyle(gux::kStaticStyleTable, item.StaticStyleFlags),
             std::string(item.Text.Visible()), WS_VISIBLE);
    }
    for (int k = 1; k <= record.EditBoxCount(); ++k) {
        const gux::EditBoxRecord& item = record.EditBox(k);
        make("EDIT", item, gux::ComposeStyle(gux::kEditStyleTable, item.EditStyleFlags),
             std::string(item.Text.Visible()), 0);
    }
    for (int k = 1; k <= record.ListBoxCount(); ++k) {
        const gux::ListBoxRecord& item = record.ListBox(k);
        make("LISTBOX", item, gux::ComposeStyle(gux::kListBoxStyleTable, item.ListBoxStyleFlags), std::string(), 0);
    }
    for (int k = 1; k <= record.ButtonCount(); ++k) {
        const gux::ButtonRecord& item = record.Button(k);
        make("BUTTON", item, gux::ComposeStyle(gux::kButtonStyleTable, item.ButtonStyleFlags),
             std::string(item.Text.Visible()), 0);
    }
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    Pump();
    GdiFlush();
    return window;
}

// The floor of showing the controls of `record`: made by plain calls, shown and painted, then destroyed.
inline double TimePlainControls(HINSTANCE instance, DWORD style, const gux::WindowRecord& record) {
    const auto start = Clock::now();
    HWND window = MakePlainControls(instance, style, record);
    const double seconds = Seconds(Clock::now() - start);
    DestroyWindow(window);
    Pump();
    return seconds;
}

}  // namespace bench
