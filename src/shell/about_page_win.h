#pragma once

#include <windows.h>

#include <memory>

#include "shell/page_window_win.h"
#include "win/handles_win.h"
#include "win/window_thunk_win.h"

namespace gux {

class Wizard;

// The About page: the picture "ABOUT" centred in the page.
class AboutPage : public PageWindow, public win::DialogBase<AboutPage> {
public:
    static std::unique_ptr<AboutPage> Create(Wizard& wizard, HWND mainWindow);
    explicit AboutPage(Wizard& wizard) : wizard_(wizard) {}
    ~AboutPage() override;

    [[nodiscard]] HWND PageHwnd() const override { return Hwnd(); }
    [[nodiscard]] HWND Picture() const { return picture_; }

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void OnInitDialog();

    Wizard& wizard_;
    HWND picture_ = nullptr;
    win::UniqueBitmap bitmap_;  // outlives the static that shows it
};

}  // namespace gux
