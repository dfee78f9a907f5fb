#pragma once

#include <windows.h>

#include "win/window_thunk_win.h"

namespace gux {

class Wizard;

// The full-screen window behind the wizard ("WizardWallpaperWindowClass"). It owns the main window and the
// preview's switching window, opens the main window on its first timer tick and ends the message loop
// when it is destroyed.
class BackdropWindow : public win::WindowBase<BackdropWindow> {
public:
    explicit BackdropWindow(Wizard& wizard) : wizard_(wizard) {}
    ~BackdropWindow();

    // Creates the window; null on failure.
    HWND Create(bool animate);
    [[nodiscard]] HWND SwitchingWindow() const { return switching_; }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT OnCreate();
    void OnTimer(UINT_PTR id);
    void OnDestroy();

    Wizard& wizard_;
    HWND switching_ = nullptr;
};

}  // namespace gux
