#pragma once

#include <functional>
#include <string>

#include "session/session.h"
#include "session/ui.h"
#include "shell/start_project.h"

namespace gux {

// What the File page must show again after a command.
struct CommandResult {
    bool ProjectChanged = false;  // refresh the current-project panel and rebuild the structure tree
    std::string Status;           // what the status bar says it did ("Saved: Beam"); empty: nothing to say
};

using ProjectCommand = std::function<CommandResult(Session&, Ui&)>;

// "Create New Project": a new project folder made from the default project.
CommandResult CreateNewProject(Session& session, Ui& ui);

// "Load Project From Archive": another project from "Projects".
CommandResult LoadProjectFromArchive(Session& session, Ui& ui);
// The project `name` of "Projects" loaded as the load dialog's answer is (a recent project, the project the wizard was
// started with): the current project's unsaved changes saved or discarded first, as the user answers.
CommandResult LoadProject(Session& session, Ui& ui, const std::string& name);

// The project the wizard was started with: one of the archive is loaded; one elsewhere is copied into the archive (its
// folder's files, the pictures beside it) after a question, then loaded. A file that is missing or cannot be read is
// reported, and the current project stays.
CommandResult OpenStartProject(Session& session, Ui& ui, const StartProject& start);

// "Save Current Project As...": in place, or under a new or existing name.
CommandResult SaveCurrentProjectAs(Session& session, Ui& ui);

// Ctrl+S: the current project over its own file, without a dialog, as "Save Current Project As..." answered with
// its own name.
CommandResult SaveCurrentProject(Session& session, Ui& ui);

// "Generate FORTRAN Program": a compiler project folder under "FORTRAN PROGRAMS" for the current project.
CommandResult GenerateFortranProgram(Session& session, Ui& ui);

}  // namespace gux
