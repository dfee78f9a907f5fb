#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "session/change_journal.h"
#include "session/session.h"
#include "session/ui.h"

// A project folder taken for this wizard before its project becomes the current one, and the unsaved changes of the
// current project given up.

namespace gux {

// The folder of a project about to become the current one, taken for this wizard: its journal, or nothing when the
// user cancelled.
struct ProjectClaim {
    std::unique_ptr<ChangeJournal> Journal;
    bool Recovered = false;  // `project` holds the unsaved changes of a wizard that ended without saving them
};

// Takes the folder of the project `name` (its project file read into `project`). Another wizard's project is offered
// read-only or cancelled; a journal of unsaved changes that no running wizard owns is recovered into `project` or
// discarded, as the user answers; a journal that cannot be trusted is left alone, the user told, and the project
// opened read-only.
ProjectClaim ClaimProject(const std::filesystem::path& programFolder, const std::string& name,
                          std::unique_ptr<Project>& project, Ui& ui);

// Makes `project` the current project `name`, its folder's journal `claim`'s, its menus read from its menu file
// and its history started (saved or not; a recovered project is not saved). The former project's folder is let
// go, its journal kept unless cleared. A menu file that cannot be read is told to the user.
void AdoptProject(Session& session, std::unique_ptr<Project> project, std::string name, ProjectClaim claim,
                  bool saved, Ui& ui);

// Puts every file of the current project's folder that its unsaved steps changed back as it was saved. On failure
// the user is told which file (under `caption`), nothing stays half done and false is returned.
[[nodiscard]] bool DiscardFolderChanges(Session& session, Ui& ui, const char* caption);

// The same, and the current project becomes its saved project file again, with a new history.
[[nodiscard]] bool DiscardUnsavedChanges(Session& session, Ui& ui, const char* caption);

// The current project is closed with the wizard: its journal ends when the project is as saved, and stays otherwise.
void CloseProject(Session& session);

}  // namespace gux
