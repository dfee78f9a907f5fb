#pragma once

#include <string>

#include "session/session.h"
#include "session/ui.h"

namespace gux {

// What the File page must show again after a command.
struct CommandResult {
    bool ProjectChanged = false;  // refresh the current-project panel and rebuild the structure tree
    std::string Status;           // what the status bar says it did ("Saved: Beam"); empty: nothing to say
};

using ProjectCommand = CommandResult (*)(Session&, Ui&);

// "Create New Project": a new project folder made from the default project.
CommandResult CreateNewProject(Session& session, Ui& ui);

// "Load Project From Archive": another project from "Projects".
CommandResult LoadProjectFromArchive(Session& session, Ui& ui);

// "Save Current Project As...": in place, or under a new or existing name.
CommandResult SaveCurrentProjectAs(Session& session, Ui& ui);

// Ctrl+S: the current project over its own file, without a dialog, as "Save Current Project As..." answered with
// its own name.
CommandResult SaveCurrentProject(Session& session, Ui& ui);

// "Generate FORTRAN Program": a compiler project folder under "FORTRAN PROGRAMS" for the current project.
CommandResult GenerateFortranProgram(Session& session, Ui& ui);

}  // namespace gux
