#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "editors/design/design_surface_win.h"
#include "editors/design/design_view_state.h"
#include "editors/design/design_viewport_win.h"
#include "editors/framework/editor_page_win.h"
#include "win/window_thunk_win.h"

// The window editor's "Design" tab: the window's controls placed, sized, aligned, copied, pasted and deleted with
// the mouse and the keyboard on a live picture of the window. Every change is made at once as one step of the
// history; the page has no "Edit Parameters" / "Save" buttons.

namespace gux::design {

// The arrange buttons, in the order of kArrangements.
inline constexpr int kArrangeFirstId = 200;
inline constexpr int kSnapToGridId = 220;
inline constexpr int kGridStepId = 221;
inline constexpr int kSelectionLineId = 222;
inline constexpr int kDesignViewportId = 223;
// The toolbox's buttons, in the order of ContentKind: "Button", "Static", "Edit Box", "Listbox".
inline constexpr int kToolFirstId = 240;
inline constexpr int kToolCount = 4;
// The context menu's commands (the arrange commands keep their buttons' ids).
inline constexpr int kCmdCutControls = 230;
inline constexpr int kCmdCopyControls = 231;
inline constexpr int kCmdPasteControls = 232;
inline constexpr int kCmdDuplicateControls = 233;
inline constexpr int kCmdDeleteControls = 234;
inline constexpr int kCmdBringForward = 235;
inline constexpr int kCmdSendBackward = 236;

class DesignPage final : public EditorPage, public win::DialogBase<DesignPage>, private DesignSurfaceListener {
public:
    DesignPage(const PageContext& context, DesignViewState& state);
    ~DesignPage() override;

    [[nodiscard]] HWND PageHwnd() const override { return Hwnd(); }
    // The committed window shown again, when it differs from what is shown.
    void Load() override;
    bool Save(Ui&) override { return true; }
    [[nodiscard]] bool HasCommands() const override { return false; }

    // A command of the arrange buttons or of the context menu.
    void RunCommand(int id);

    [[nodiscard]] const DesignSurface& Surface() const { return surface_; }
    [[nodiscard]] const std::vector<ControlRef>& Selection() const { return selection_.Items(); }
    // The kind the toolbox draws, or nothing while the mouse selects.
    [[nodiscard]] std::optional<ContentKind> Tool() const { return tool_; }

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    enum class Drag { None, Move, Resize, Band, Draw };

    void OnInit();
    void CreateCommandRows(const RECT& page);
    void OnCommand(int id, int notification);
    void OnGridChanged();
    // The toolbox's kind chosen (again: left), its button shown pressed.
    void ChooseTool(std::optional<ContentKind> tool);
    // A control of the tool's kind drawn from `from` to `to`: selected and shown when it was added.
    void DrawWithTool(Point from, Point to);

    void OnDesignButtonDown(Point at, WPARAM keys) override;
    void OnDesignMouseMove(Point at) override;
    void OnDesignButtonUp(Point at) override;
    void OnDesignDoubleClick(Point at) override;
    void OnDesignContextMenu(Point at, POINT screen) override;
    void OnDesignKey(UINT key) override;
    [[nodiscard]] HCURSOR CursorAt(Point at) const override;

    [[nodiscard]] int WindowNumber() const { return context_.Editor->Selection().WndNumber; }
    [[nodiscard]] const WindowRecord& Committed() const;
    // The surface follows the committed window: rebuilt when controls came or went, else its controls moved.
    void ShowCommitted(bool rebuild);
    // The frames, the selection line and the buttons after the selection changed.
    void ShowSelection();
    void ShowDraggedSelection();
    // A new geometry of the selection as one step.
    void CommitGeometry(const Placement& placement, const std::string& stepName);
    void Arrange(Arrangement arrangement);
    void KeyMove(UINT key, bool control, bool shift);
    void Copy();
    void Cut();
    void Paste(const DesignClipboard& clipboard, const std::string& verb);
    void Delete();
    void ChangeOrder(bool forward);
    // After the window's numbers changed: the tree shows them, with the window selected.
    void ShowWindowInTree();

    PageContext context_;
    DesignViewState& state_;
    DesignViewport viewport_;
    DesignSurface surface_;
    HWND tooltips_ = nullptr;
    std::optional<WindowRecord> shown_;
    std::vector<DesignControl> controls_;
    DesignSelection selection_;
    bool loading_ = false;

    Drag drag_ = Drag::None;
    Point dragStart_;
    Placement startPlacement_;
    Placement dragged_;
    std::size_t grabbed_ = 0;
    Grip grip_ = Grip::Right;
    bool bandAdds_ = false;
    std::optional<ContentKind> tool_;
};

std::unique_ptr<EditorPage> CreateDesignPage(const PageContext& context, DesignViewState& state);

}  // namespace gux::design
