#pragma once

#include <array>
#include <string>

#include "model/file_status.h"

// What the wizard says while it starts and ends, and the checks behind it.

namespace gux {

inline constexpr int kMinimumScreenWidth = 1024;
inline constexpr int kMinimumScreenHeight = 768;

inline constexpr const char* kScreenTooSmallMessage =
    "Recommended screen resolution must be at least 1024x768 pixels\rProgram terminates now...";
inline constexpr const char* kErrorCaption = "Error";
inline constexpr const char* kCriticalErrorCaption = "Critical Error";
inline constexpr const char* kCommonControlsFailure = "Can't initialize the common controls library";
inline constexpr const char* kDamagedInitialDataMessage = "Initial data file is damaged or corrupted...";
inline constexpr const char* kUnreadableInitialDataMessage = "Initial data file cannot be read...";
inline constexpr const char* kDefaultProjectInUseMessage =
    "The default project is open in another GUX Wizard\rProgram terminates now...";

inline constexpr const char* kMainWindowTitle = "Dazorad EDA Dirarurir for CVF 6.x. Version " GUX_VERSION ".";
inline constexpr const char* kBackdropTitle = "GUX GUI Generator for CVF 6.x.";

inline constexpr const char* kUnsavedProjectQuestion =
    "Your current project was not saved. Would you like to save it before exiting?\rSelect YES, if you want to "
    "save project, or select NO to exit program\rwithout saving.";
inline constexpr const char* kWarningCaption = "Warning";
inline constexpr const char* kLeaveUnsavedProjectQuestion =
    "Your current project was not saved. Would you like to save it first?\rSelect YES to save it, select NO to "
    "discard its changes, or select CANCEL to go on with it.";

// The wizard's window classes in the order they are registered, with the message shown when one fails.
struct WizardClassName {
    const char* Name;
    const char* RegistrationFailure;
};
inline constexpr std::array<WizardClassName, 8> kWizardClasses{{
    {"WizardMainWindowClass", "System Error - Can't register main window..."},
    {"WizardWallpaperWindowClass", "System Error - Can't register background window..."},
    {"WizardDescriptionWindowClass", "System Error - Can't register description window..."},
    {"WizardEditWindowClass", "System Error - Can't register edit window..."},
    {"WizardPreviewWindowClass", "System Error - Can't register preview window..."},
    {"WizardPreviewControlWindowClass", "System Error - Can't register control preview window..."},
    {"WizardTransparentWindowClass", "System Error - Can't register window for transparent color selection..."},
    {"SwitchingWnd", "System Error - Can't register window for switching window..."},
}};

// The wizard's pages need a screen of at least 1024 x 768 pixels.
[[nodiscard]] bool ScreenIsLargeEnough(int width, int height);

// The critical error for a default project that cannot be read: the fixed text (damaged only when its bytes were
// read and are wrong), then the reason.
std::string DefaultProjectFailure(const FileStatus& status);

}  // namespace gux
