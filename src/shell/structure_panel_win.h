#pragma once

#include <windows.h>

#include "win/window_thunk_win.h"

namespace gux {

class Wizard;

inline constexpr int kPanelTreeId = 1;
inline constexpr int kPanelPreviewId = 2;
inline constexpr const char* kPanelTitle = "Program structure";

// "WizardDescriptionWindowClass": the Edit page's left quarter with the title "Program structure", the
// program structure tree and the "Preview" button. Selecting an element opens its property editor.
class StructurePanel : public win::WindowBase<StructurePanel> {
public:
    explicit StructurePanel(Wizard& wizard) : wizard_(wizard) {}
    ~StructurePanel();

    HWND Create(HWND page, const RECT& area);
    [[nodiscard]] HWND Tree() const { return tree_; }
    // Fills the tree again from the current project and selects the item of `codeToSelect`, without
    // opening an editor.
    void Rebuild(int codeToSelect);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT OnCreate();
    void OnPaint();
    LRESULT OnNotify(const NMHDR& header);

    Wizard& wizard_;
    HWND tree_ = nullptr;
    HWND previewButton_ = nullptr;
    // Selections made while the tree is being filled are the tree's, not the user's.
    bool rebuilding_ = false;
};

}  // namespace gux
