#pragma once

#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <memory>

#include "shell/page_window_win.h"
#include "shell/wizard_win.h"
#include "win/window_thunk_win.h"

namespace gux {

inline constexpr int kCmdFile = 1001;
inline constexpr int kCmdEdit = 1002;
inline constexpr int kCmdAbout = 1003;
inline constexpr int kStatusBarId = 10;

// The status bar's three parts: right edges, the last one at the window's edge.
inline constexpr int kStatusPartEdges[3] = {550, 860, -1};
inline constexpr const char* kStatusProgramText = "GUX Wizard " GUX_VERSION;
inline constexpr const char* kStatusReadyText = "Ready";
// The part that names the current project, with " *" after it while the project has unsaved changes.
inline constexpr int kStatusProjectPart = 1;
inline constexpr const char* kUnsavedChangesTip = "Unsaved changes";
inline constexpr const char* kSavedTip = "Saved";

// "WizardMainWindowClass": the menu "File" / "Edit" / "About", the page shown, the status bar and the
// question asked before the wizard closes with unsaved changes.
class MainWindow : public win::WindowBase<MainWindow> {
public:
    explicit MainWindow(Wizard& wizard) : wizard_(wizard) {}
    ~MainWindow();

    // Creates the window centred on the screen, owned by `backdrop`; null on failure.
    HWND Create(HWND backdrop, bool animate);

    [[nodiscard]] MainPage Page() const { return page_; }
    [[nodiscard]] MainPage PreviousPage() const { return previousPage_; }
    [[nodiscard]] HWND PageHwnd() const { return pageWindow_ ? pageWindow_->PageHwnd() : nullptr; }
    [[nodiscard]] HWND StatusBar() const { return statusBar_; }
    [[nodiscard]] PageWindow* CurrentPage() const { return pageWindow_.get(); }

    // Shows the current project's name in the status bar, marked while it has unsaved changes.
    void ShowProjectName();
    // The tooltip of the status bar's project part: "Unsaved changes" or "Saved".
    [[nodiscard]] HWND ProjectTooltip() const { return projectTip_; }
    // The status bar's last part: "Ready", or what was undone or redone.
    void ShowStatus(const std::string& text);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT OnCreate();
    void OnCommand(int id);
    // True when the close goes on; false when the user keeps the wizard open to save first.
    bool OnSysCommandClose();
    void OnDestroy();

    [[nodiscard]] TTTOOLINFOA ProjectPartTool() const;
    void SwitchTo(MainPage page);
    void OpenPage(MainPage page);

    Wizard& wizard_;
    HMENU menu_ = nullptr;  // owned by the window once set
    HWND statusBar_ = nullptr;
    HWND projectTip_ = nullptr;  // owned by the window
    MainPage page_ = MainPage::About;
    MainPage previousPage_ = MainPage::About;
    std::unique_ptr<PageWindow> pageWindow_;
};

}  // namespace gux
