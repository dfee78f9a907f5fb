#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/page_window_win.h"
#include "shell/project_keys.h"
#include "shell/structure_tree_win.h"
#include "win/window_thunk_win.h"

namespace gux {

class Wizard;

// Button ids of the File page, named after their captions.
inline constexpr int kCmdCreateNewProject = 1;
inline constexpr int kCmdLoadProjectFromArchive = 2;
inline constexpr int kCmdSaveCurrentProjectAs = 3;
inline constexpr int kCmdGenerateFortranProgram = 4;
inline constexpr int kCmdPreviewProgram = 5;
inline constexpr int kFileTreeId = 1;
inline constexpr int kRecentProjectsListId = 6;

// The File page: the project commands and the recent projects (one click loads one) on the left, the current project's
// structure and particulars
// (`CurrentProjectPanel`) on the right.
class FilePage : public PageWindow, public win::DialogBase<FilePage> {
public:
    static std::unique_ptr<FilePage> Create(Wizard& wizard, HWND mainWindow);
    explicit FilePage(Wizard& wizard) : wizard_(wizard) {}
    ~FilePage() override;

    [[nodiscard]] HWND PageHwnd() const override { return Hwnd(); }
    [[nodiscard]] HWND Tree() const { return tree_.Hwnd(); }
    [[nodiscard]] StructureTree& ProjectTree() { return tree_; }
    [[nodiscard]] HWND RecentList() const { return recentList_; }
    // The tooltips of the command buttons, which name their keys.
    [[nodiscard]] HWND Tooltips() const { return tooltips_; }

    // Copies the current project's name, description, author and date into the panel.
    void RefreshProjectPanel();
    // The panel and the structure tree of the project now current.
    void ShowProject() override;

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void OnInitDialog();
    void OnCommand(int id, int notification, HWND control);

    HWND AddControl(DWORD exStyle, const char* className, const char* text, DWORD style, int x, int y, int width,
                    int height, int id, HFONT font);

    Wizard& wizard_;
    StructureTree tree_;
    HWND tooltips_ = nullptr;
    HWND recentList_ = nullptr;
    std::vector<std::string> recent_;  // the names the list shows, in its order
    HWND nameValue_ = nullptr;
    HWND descriptionValue_ = nullptr;
    HWND designerValue_ = nullptr;
    HWND createdValue_ = nullptr;
};

}  // namespace gux
