#pragma once

#include <windows.h>

#include "win/dialog_template.h"

namespace gux {

// A page of the main window: a modeless child dialog that fills the main window above the status bar.
class PageWindow {
public:
    virtual ~PageWindow() = default;
    [[nodiscard]] virtual HWND PageHwnd() const = 0;
};

// The template of a page: a child dialog in "Arial", with a modal frame for the File and About pages.
win::DialogDescription PageDialogDescription(bool modalFrame);

// Moves the page to (0, 0) with the main window's client width and its client height minus the status bar.
void FitPageToMainWindow(HWND page);

}  // namespace gux
