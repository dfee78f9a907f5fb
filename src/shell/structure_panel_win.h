#pragma once

#include <windows.h>

#include "session/editor_selection.h"
#include "shell/structure_tree_win.h"
#include "win/window_thunk_win.h"

namespace gux {

class Wizard;

inline constexpr int kPanelTreeId = 1;
inline constexpr int kPanelPreviewId = 2;
inline constexpr int kPanelUndoId = 3;
inline constexpr int kPanelRedoId = 4;
inline constexpr const char* kPanelTitle = "Program structure";
// Posted by ShowElementLater. WPARAM: the structure tree item code of the element; LPARAM: 0.
inline constexpr UINT kShowElementMessage = WM_APP + 1;

// "WizardDescriptionWindowClass": the Edit page's left quarter with the title "Program structure", the
// program structure tree, the "Preview" button and beside it "Undo" and "Redo". Selecting an element opens its
// property editor.
class StructurePanel : public win::WindowBase<StructurePanel> {
public:
    explicit StructurePanel(Wizard& wizard) : wizard_(wizard) {}
    ~StructurePanel();

    HWND Create(HWND page, const RECT& area);
    [[nodiscard]] HWND Tree() const { return tree_.Hwnd(); }
    // Fills the tree again from the current project and selects the item of `codeToSelect`, without
    // opening an editor.
    void Rebuild(int codeToSelect);
    // The same, selecting the item that shows `selection`.
    void Rebuild(const EditorSelection& selection);
    // Once the current message is done: the tree filled again with `element` selected and its editor opened. The
    // editor that asks is closed by it, so it cannot be done at once.
    void ShowElementLater(const EditorSelection& element);
    // "Undo" and "Redo" enabled when there is a step to take back or do again and no editor is in edit mode; their
    // tooltips name the step.
    void ShowHistory(bool editing);
    [[nodiscard]] HWND UndoButton() const { return undoButton_; }
    [[nodiscard]] HWND RedoButton() const { return redoButton_; }
    [[nodiscard]] HWND Tooltips() const { return tooltips_; }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT OnCreate();
    void OnPaint();
    LRESULT OnNotify(const NMHDR& header);
    void OnShowElement(const EditorSelection& element);
    // A click on the item already selected opens its editor when none is open.
    void OnTreeClick();
    HWND CreateCommandButton(const char* caption, int id, int left, int top, int width);

    Wizard& wizard_;
    StructureTree tree_;
    HWND previewButton_ = nullptr;
    HWND undoButton_ = nullptr;
    HWND redoButton_ = nullptr;
    HWND tooltips_ = nullptr;
    // Selections made while the tree is being filled are the tree's, not the user's.
    bool rebuilding_ = false;
};

}  // namespace gux
