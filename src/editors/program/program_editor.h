#pragma once

#include "editors/framework/editor_session.h"
#include "session/ui.h"

namespace gux {

// The program parameters page's option ids.
inline constexpr int kClassicApplicationId = 11;
inline constexpr int kDialogApplicationId = 12;
inline constexpr int kWallpaperPresentId = 13;
inline constexpr int kWallpaperAbsentId = 14;

inline constexpr const char* kEmptyDescriptionMessage = "You didn't fill the field for application description...";
inline constexpr const char* kEmptyDescriptionCaption = "Warning";

// The help band's text.
extern const char* const kProgramEditorHelpText;

// "Save Parameters Values" of the program editor: an empty description is stored as blanks after a
// warning; the working copy is committed; window 1 follows the application type and the wallpaper
// (modal dialog of a dialog-based application, child of the wallpaper when there is one). The tree must
// be rebuilt afterwards.
void SaveProgramParameters(EditorSession& editor, Ui& ui);

// Window 1 is the application's main frame, whichever window holds that place: a modal dialog in a
// dialog-based application, else a standard window; the wallpaper's child when there is one, else without
// parent.
void ApplyMainWindowRules(Project& project);

}  // namespace gux
