#pragma once

#include <windows.h>

#include <memory>

#include "shell/page_window_win.h"
#include "shell/structure_panel_win.h"
#include "win/window_thunk_win.h"

namespace gux {

class Wizard;

// The Edit page: the structure panel over its left quarter and, right of it, the editor area where the
// property editor of the selected element opens.
class EditPage : public PageWindow, public win::DialogBase<EditPage> {
public:
    static std::unique_ptr<EditPage> Create(Wizard& wizard, HWND mainWindow);
    explicit EditPage(Wizard& wizard) : wizard_(wizard), panel_(wizard) {}
    ~EditPage() override;

    [[nodiscard]] HWND PageHwnd() const override { return Hwnd(); }
    [[nodiscard]] const StructurePanel& Panel() const { return panel_; }
    [[nodiscard]] StructurePanel& Panel() { return panel_; }
    // The page's client area right of the panel, from one pixel after the panel's right edge.
    [[nodiscard]] RECT EditorArea() const { return editorArea_; }

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void OnInitDialog();

    Wizard& wizard_;
    StructurePanel panel_;
    RECT editorArea_{};
};

}  // namespace gux
