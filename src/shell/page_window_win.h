#pragma once

#include <windows.h>

#include <memory>

#include "win/dialog_template.h"
#include "win/dialog_template_win.h"

namespace gux {

// A page of the main window: a modeless child dialog that fills the main window above the status bar.
class PageWindow {
public:
    virtual ~PageWindow() = default;
    [[nodiscard]] virtual HWND PageHwnd() const = 0;
    // After the current project was replaced or renamed: the page shows the project now current.
    virtual void ShowProject() {}
};

// The template of a page: a child dialog in "Arial", with a modal frame for the File and About pages.
win::DialogDescription PageDialogDescription(bool modalFrame);

// Creates `page`'s modeless dialog under the main window; null when the dialog cannot be created.
template <class Page>
std::unique_ptr<Page> CreatePage(HINSTANCE instance, HWND mainWindow, bool modalFrame, std::unique_ptr<Page> page) {
    const HWND window = win::CreateDialogFromDescription(instance, mainWindow, PageDialogDescription(modalFrame),
                                                         Page::Procedure, reinterpret_cast<LPARAM>(page.get()));
    if (window == nullptr) return nullptr;
    return page;
}

// Moves the page to (0, 0) with the main window's client width and its client height minus the status bar.
void FitPageToMainWindow(HWND page);

}  // namespace gux
