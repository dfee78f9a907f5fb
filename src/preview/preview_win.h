#pragma once

#include <windows.h>

#include "session/session.h"

// The live preview: the designed application shown as real windows while the wizard is hidden.
//
// StartPreview hides the wizard, shows the switching window with its "Back" button, registers one window
// class per standard window ("GUX_Window001 Class", ...) and opens window 1 of the current project, directly
// or, with a wallpaper, from the wallpaper window after its delay. The preview ends when window 1 closes
// (by a button action, its close box or "Back"): the wizard comes back and the classes are unregistered.

namespace gux::preview {

// What the preview needs of the wizard.
struct PreviewHost {
    HINSTANCE Instance = nullptr;
    HWND Backdrop = nullptr;            // owns the preview's windows when there is no wallpaper; told 111 at the end
    HWND MainWindow = nullptr;          // hidden and disabled while the preview runs
    HWND SwitchingWindow = nullptr;     // "SwitchingWnd" with its "Back" button, shown while the preview runs
    Session* CurrentSession = nullptr;  // the project shown; its images are in CurrentProjectFolder()
};

// The backdrop's command at the end of a preview: window 1 (a standard window) has closed.
inline constexpr int kCmdPreviewEnded = 111;
// The "Back" button of the switching window.
inline constexpr int kCmdBack = 174;

// Starts a preview of the session's project. Returns at once, except that a modal window 1 without a
// wallpaper runs here until it is closed. A window class that cannot be registered gives the wizard back
// without a word.
void StartPreview(const PreviewHost& host);

// The backdrop's WM_COMMAND 111: unregisters the preview's window classes when they are registered.
void OnPreviewEnded();

// Window procedure of the "SwitchingWnd" class. WM_CREATE makes the "Back" button (the creation parameter
// may be the HFONT to give it); "Back" closes window 1 of the preview.
LRESULT CALLBACK SwitchingWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Closes whatever is left of a preview and releases the classes and objects it holds; for the end of
// the wizard.
void ShutDownPreview();

// What a running preview shows, for the wizard and its tests.
[[nodiscard]] HWND PreviewWindowHandle(int windowNumber);
[[nodiscard]] HWND WallpaperWindowHandle();
[[nodiscard]] bool PreviewClassesRegistered();
[[nodiscard]] bool PreviewRunning();

}  // namespace gux::preview
