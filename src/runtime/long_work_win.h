#pragma once

#include <windows.h>

// Long work in the user's handlers: while one runs, ProcessGUXMessages keeps the windows painted and movable,
// the button that started it cannot start it again, and whatever would close a window (its close box, a
// closing button) waits until the handler has returned, so that no window goes away under the code that runs
// inside its window procedure.

namespace gux::runtime {

// Marks one user handler running for as long as it lives; handlers may nest (a handler that processes
// messages lets another control's handler run). When the outermost ends, the closes that waited are carried
// out.
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// True while a handler of button `button` of window `window` runs.
[[nodiscard]] bool ButtonRunning(int window, int button);

// Marks a button's handler running (inside a HandlerScope) for as long as it lives.
class RunningButton {
public:
    RunningButton(int window, int button);
    ~RunningButton();
    RunningButton(const RunningButton&) = delete;
    RunningButton& operator=(const RunningButton&) = delete;

private:
    int window_;
    int button_;
};

// True while any user handler runs.
[[nodiscard]] bool HandlerRunning();

// Posts `message` to `window` when the outermost handler has returned.
void PostWhenHandlersEnd(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Makes the close box (WM_CLOSE, SC_CLOSE) of a program's window wait while a handler runs.
void WatchClosing(HWND window);

// The active window when it is a dialog: its keyboard navigation goes first.
[[nodiscard]] HWND ActiveDialog();

}  // namespace gux::runtime
