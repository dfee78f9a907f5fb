/*
 * Saving program parameters first turns both flags into 0 or 1 and warns on an empty description.
 * It then commits and applies the main-window rules to the session's current project. The result
 * is that window 1 follows the application type and the wallpaper setting.
 */
#include "editors/program/program_editor.h"

namespace gux {

const char* const kProgramEditorHelpText =
    "   Here you can correct the basic parameters of the application created/edited now. Some of these "
    "parameters are standard, and they cannot be changed here. Others are application dependent, so you can "
    "change their values.\r\n"
    "\r\n"
    "   Some details:\r\n"
    "   Application Name - the name of the application, shown in the taskbar; at most 100 characters. It is "
    "also the name of the project's folder and file, so it changes when the project is saved under another "
    "name.\r\n"
    "   Description - a description of the application, stored for your convenience in the projects archive; "
    "at most 250 characters.\r\n"
    "   Application Type - a classic application uses a window as its main frame; a dialog based application "
    "uses a modal dialog.\r\n"
    "   Wallpaper - a special full-screen background for the application, shown behind its windows.\r\n"
    "\r\n"
    "   To start the corrections, simply push \"Edit Parameters\" button. After completing corrections, don't "
    "forget, please, to push \"Save Parameters\" button. Otherwise, your corrections will be ignored...";

void SaveProgramParameters(EditorSession& editor, Ui& ui) {
    ProgramParameters& working = editor.Working<ProgramParameters>();
    // Any non-zero value becomes 1, so a stored 2 is saved as 1, and later tests can compare with
    // 1.
    working.WallpaperPresent = working.WallpaperPresent != 0 ? 1 : 0;
    working.ApplicationType = working.ApplicationType != 0 ? 1 : 0;
    if (working.Description.Visible().empty()) {
        // The warning does not stop the save; the commit still follows.
        working.Description.Assign("");
        ui.ShowMessage(kEmptyDescriptionMessage, kEmptyDescriptionCaption, MessageStyle::Error);
    }
    editor.Commit();
    // This runs after Commit, on the session's current project.
    ApplyMainWindowRules(*editor.CurrentSession().Current);
}

void ApplyMainWindowRules(Project& project) {
    WindowRecord& main = project.Window(1);
    // A dialog-based application gives type 2, otherwise 0. The parent mode copies the wallpaper
    // flag, already 0 or 1 when called from SaveProgramParameters, and the parent number is reset
    // to 0.
    main.WindowType = project.Parameters.ApplicationType == 1 ? 2 : 0;
    main.ParentMode = project.Parameters.WallpaperPresent;
    main.ParentWndNumber = 0;
}

}  // namespace gux
