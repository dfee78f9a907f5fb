#include "preview/wizard_engine_host_win.h"

#include <string>

#include "model/window_names.h"
#include "preview/menu_bar_win.h"
#include "preview/preview_rules.h"
#include "preview/preview_state_win.h"

namespace gux::preview {
namespace {

class WizardEngineHost final : public EngineHost {
public:
    explicit WizardEngineHost(const PreviewHost& host) : host_(host) {}

    [[nodiscard]] HINSTANCE Instance() const override { return host_.Instance; }
    [[nodiscard]] Project& ShownProject() const override { return *host_.CurrentSession->Current; }
    [[nodiscard]] std::filesystem::path PictureFolder() const override {
        return host_.CurrentSession->CurrentProjectFolder();
    }
    [[nodiscard]] HWND DefaultOwner() const override { return host_.Backdrop; }

    void OnStart() override {
        EnableWindow(host_.MainWindow, FALSE);
        ShowWindow(host_.MainWindow, SW_HIDE);
        EnableWindow(host_.SwitchingWindow, TRUE);
        ShowWindow(host_.SwitchingWindow, SW_SHOW);
    }

    void OnEnd(bool posted) override {
        EnableWindow(host_.MainWindow, TRUE);
        ShowWindow(host_.MainWindow, SW_SHOW);
        EnableWindow(host_.SwitchingWindow, FALSE);
        ShowWindow(host_.SwitchingWindow, SW_HIDE);
        if (posted) PostMessageA(host_.Backdrop, WM_COMMAND, kCmdPreviewEnded, 0);
    }

    void OnWallpaperShown() override {
        // Wine without a window manager puts the window it showed last on top of the screen even over a
        // topmost window, so "Back" is shown once more over the full-screen wallpaper.
        SetWindowPos(host_.SwitchingWindow, HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_HIDEWINDOW);
        SetWindowPos(host_.SwitchingWindow, HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }

    // The session's menu bar of the window, as a generated program shows it.
    [[nodiscard]] HMENU MenuBarOf(int number) override {
        const WindowMenu* menu = host_.CurrentSession->Menus.For(number);
        return menu != nullptr ? MenuBarFromModel(*menu) : nullptr;
    }

    // A button's action is told in a message box; only clicks count (focus and double-click notifications of
    // BS_NOTIFY buttons carry the same id). A menu item (no control: lParam 0) does nothing in the preview.
    bool OnCommand(HWND window, int windowNumber, WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) != BN_CLICKED || lParam == 0) return false;
        const WindowRecord& record = ShownProject().Window(windowNumber);
        const int number = ButtonForCommand(record, LOWORD(wParam));
        if (number == 0) return false;
        if (const int target = WindowOpenedBy(ShownProject(), record.Button(number)); target != 0) {
            Preview::Instance().OpenWindowFrom(target, windowNumber);
            return false;
        }
        const auto effect = ButtonAction(record.Button(number).Action);
        if (!effect) return false;
        const std::string message(effect->Message);
        const std::string caption(kButtonActionCaption);
        MessageBoxA(window, message.c_str(), caption.c_str(), MB_ICONINFORMATION);
        return effect->ClosesWindow;
    }

private:
    PreviewHost host_;
};

}  // namespace

std::unique_ptr<EngineHost> MakeWizardEngineHost(const PreviewHost& host) {
    return std::make_unique<WizardEngineHost>(host);
}

}  // namespace gux::preview
