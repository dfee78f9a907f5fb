#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "model/file_status.h"
#include "model/local_time.h"
#include "model/menus.h"
#include "model/records.h"
#include "session/change_journal.h"
#include "session/project_history.h"

namespace gux {

// The wizard's state between commands: where it is installed, the current project and its name.
struct Session {
    std::filesystem::path ProgramFolder;
    std::unique_ptr<Project> Current;
    std::string ProjectToLoad;  // the current project's name: its folder under "Projects" and its file name
    // The current project's menus, kept in its menu file (menu_file.h), which every change of them writes.
    ProjectMenus Menus;
    // The menu file could not be read when the project was loaded: it is left as it is, not even saved over, until
    // the menus are changed.
    bool MenuFileRefused = false;
    // The current project's undo and redo; it knows whether the project is as last saved.
    ProjectHistory History;
    // The journal of the current project's folder, through which every file change goes; none until the folder is
    // taken (AdoptProject), as in tests of single commands.
    std::unique_ptr<ChangeJournal> Journal;
    // Today's date as a project's creation date, "dd Month yyyy".
    std::function<std::string()> Today;
    // The local time, which names the copy of a regenerated program's previous sources.
    std::function<LocalTime()> Now;

    // The current project's folder; the working directory between commands.
    [[nodiscard]] std::filesystem::path CurrentProjectFolder() const;
    [[nodiscard]] std::filesystem::path CurrentProjectFile() const;

    [[nodiscard]] bool ProjectNotSaved() const { return !History.AtSavedPoint(); }
    // Changes were made since the last save, or recovered (a project just loaded or created counts as not saved
    // without any).
    [[nodiscard]] bool HasUnsavedChanges() const {
        return ProjectNotSaved() && (History.StepCount() > 0 || (Journal && Journal->HoldsRecords()));
    }
    // Opened while another wizard has it, or with a journal that cannot be trusted: no file of it may change.
    [[nodiscard]] bool ReadOnly() const { return Journal && Journal->CurrentMode() == ChangeJournal::Mode::ReadOnly; }
    // A change to the current project is done: one step of its history.
    void Commit(std::string name, StepFocus focus) { History.Commit(*Current, Menus, std::move(name), focus); }
    // Takes back the last step, or does again the step undone last.
    HistoryMove Undo() { return History.Undo(*Current, Menus); }
    HistoryMove Redo() { return History.Redo(*Current, Menus); }
    // The current project was just loaded or made: its history starts empty. Unless `saved`, it counts as unsaved
    // until it is saved, and no undo makes it saved.
    void StartHistory(bool saved);
};

// "05 March 2026".
std::string FormatCreationDate(int year, int month, int day);
std::string TodayAsCreationDate();

// The menus become `menus` within a change under way: the menu file is kept for the step's undo and written (no
// file is touched when they are the same). On failure nothing changed and the reason tells why.
FileStatus PutMenus(Session& session, ProjectMenus menus);
// The same as a change of its own: one step named `name`.
FileStatus ChangeMenus(Session& session, ProjectMenus menus, std::string name, StepFocus focus);

// Reads the current project's menu file into the session's menus. A file that cannot be read leaves the project
// without menus, marked refused, and the reason names the file.
FileStatus ReadCurrentMenus(Session& session);

// Reads "Default project" from its folder into the session. On failure the reason tells the user
// what is wrong and the session is unchanged.
FileStatus LoadDefaultProject(Session& session);

}  // namespace gux
