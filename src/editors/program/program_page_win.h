#pragma once

#include <windows.h>

#include <memory>

#include "editors/framework/editor_page_win.h"
#include "win/window_thunk_win.h"

namespace gux {

// Ids of the program page's fields (its options are 11 to 14).
inline constexpr int kProgramFileNameId = 20;
inline constexpr int kProgramCreatedId = 21;
inline constexpr int kProgramDesignerId = 22;
inline constexpr int kProgramNameId = 23;
inline constexpr int kProgramDescriptionId = 24;
inline constexpr int kProgramHelpId = 27;
// Ids of its list of the application's windows, whose commands act at once.
inline constexpr int kWindowListId = 30;
inline constexpr int kAddWindowId = 31;
inline constexpr int kMoveWindowUpId = 32;
inline constexpr int kMoveWindowDownId = 33;
inline constexpr int kDeleteWindowId = 34;

// The program parameters editor's one page: the project's fixed data, its description, application type
// and wallpaper presence, and the application's windows. The application name is shown, not edited: it is
// the project's folder and file name and changes only when the project is saved under another name. The
// windows are added, moved and deleted at once, in view mode.
class ProgramPage final : public EditorPage, public win::DialogBase<ProgramPage> {
public:
    static std::unique_ptr<ProgramPage> Create(const PageContext& context);
    explicit ProgramPage(const PageContext& context) : context_(context), editor_(*context.Editor) {}
    ~ProgramPage() override;

    [[nodiscard]] HWND PageHwnd() const override { return Hwnd(); }
    void Load() override;
    bool Save(Ui& ui) override;
    [[nodiscard]] std::optional<int> TreeCodeAfterSave() const override;

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void OnCommand(int id, int notification);
    void Check(int id, bool on);
    void ReadDescription();
    void ShowWindows();
    void RunWindowCommand(int id);

    PageContext context_;
    EditorSession& editor_;
    bool loading_ = false;
    int selectedWindow_ = 1;
};

}  // namespace gux
