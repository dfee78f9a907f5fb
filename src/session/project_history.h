#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/file_status.h"
#include "model/menus.h"
#include "model/records.h"
#include "session/editor_selection.h"

// Undo and redo of the changes to the open project, the files of its folder included. Each committed change is
// one step. A step keeps the project as it was before and after it, windows shared between states while they are
// the same, its menus, and the bytes of every file the change touched, before and after.

namespace gux {

// The project at one point of the history: its windows are shared with the other states that hold them unchanged.
struct ProjectState {
    ProgramParameters Parameters;
    std::vector<std::shared_ptr<const WindowRecord>> Windows;
    // The menus live in a file of the folder, which the step keeps too; the state holds them so that an undo need
    // not read that file back.
    ProjectMenus Menus;
};

// One file of the project folder as it was at a point of the history: its bytes, or nothing when it did not exist.
struct FileState {
    std::filesystem::path File;
    std::optional<std::string> Bytes;
};

// The element the wizard shows after a step is undone and after it is done again: for a deleted control, the
// control after an undo and its window after a redo.
struct StepFocus {
    EditorSelection AfterUndo;
    EditorSelection AfterRedo;
};

// What an undo or a redo did: the step's name and the element to show, or why nothing was done.
struct HistoryMove {
    FileStatus Status;
    std::string Name;
    EditorSelection Show;
};

// Where the history tells, before a file changes and after each step, undo and redo, what a crash must not lose.
class HistoryJournal {
public:
    virtual ~HistoryJournal() = default;
    // `files` as they are now, before they change; false when they must not change.
    [[nodiscard]] virtual bool FilesBefore(const std::vector<FileState>& files) = 0;
    // The project as it is after a step, an undo or a redo.
    virtual void StepDone(const ProjectState& state) = 0;
};

// Makes `file` what the state says: its bytes, or no file. False when it cannot.
[[nodiscard]] bool PutFile(const FileState& file);

class ProjectHistory {
public:
    // The memory the steps may hold together beyond the history's copy of the project as it is now; the oldest steps
    // are dropped first when it is passed.
    static constexpr std::size_t kDefaultMemoryBound = std::size_t{64} << 20;

    explicit ProjectHistory(std::size_t memoryBound = kDefaultMemoryBound) : memoryBound_(memoryBound) {}

    // Told after every start, new step, undo and redo, and when the saved point moves: what can be undone or redone,
    // and whether the project is as saved, may have changed.
    void SetListener(std::function<void()> listener) { listener_ = std::move(listener); }

    // A project just loaded, created or saved as: the history is empty and the project counts as saved.
    void Start(const Project& project, const ProjectMenus& menus);
    // The project counts as unsaved until it is saved; no undo or redo makes it saved.
    void ForgetSavedPoint() {
        savedPosition_.reset();
        Notify();
    }

    // Every file change goes through `journal` first (none: the history keeps its files in memory only).
    void SetJournal(HistoryJournal* journal) { journal_ = journal; }

    // Before a change touches `files`: each as it is now is kept for its undo (once per change). False when the
    // journal refuses: they must not change.
    [[nodiscard]] bool KeepFiles(const std::vector<std::filesystem::path>& files);

    // After a change: one step named `name` ("Delete Button_002 of Window_001"). The steps that could have been
    // redone are dropped. Nothing is recorded when neither the project nor a kept file changed.
    void Commit(const Project& project, const ProjectMenus& menus, std::string name, StepFocus focus = {});

    // True when a change under way has kept files that no step holds yet.
    [[nodiscard]] bool KeepsFiles() const { return !kept_.empty(); }

    [[nodiscard]] bool CanUndo() const { return position_ > 0; }
    [[nodiscard]] bool CanRedo() const { return position_ < steps_.size(); }
    // The names of the step an undo or a redo would take back or do again; empty when there is none.
    [[nodiscard]] std::string UndoName() const { return CanUndo() ? steps_[position_ - 1].Name : std::string(); }
    [[nodiscard]] std::string RedoName() const { return CanRedo() ? steps_[position_].Name : std::string(); }

    // Takes back the last step: the project and the files become what they were before it. When a file cannot be
    // put back, the files already put back are restored again, the project is left as it was and the failure names
    // the file.
    HistoryMove Undo(Project& project, ProjectMenus& menus);
    // Does the step that was undone last again.
    HistoryMove Redo(Project& project, ProjectMenus& menus);

    // The project was saved as it is now; undoing or redoing back to this point makes it saved again.
    void MarkSaved() {
        savedPosition_ = position_;
        Notify();
    }
    [[nodiscard]] bool AtSavedPoint() const { return savedPosition_ == position_; }

    [[nodiscard]] std::size_t StepCount() const { return steps_.size(); }
    // The project as it is now, its windows shared with the steps.
    [[nodiscard]] const ProjectState& CurrentState() const { return current_; }
    // The memory the steps hold: their own records, the windows of theirs that the project as it is now does not
    // have, and the kept files.
    [[nodiscard]] std::size_t MemoryUsed() const { return memoryUsed_; }

private:
    struct Step {
        std::string Name;
        StepFocus Focus;
        ProjectState Before;
        ProjectState After;
        std::vector<FileState> FilesBefore;
        std::vector<FileState> FilesAfter;
    };

    FileStatus Apply(Project& project, ProjectMenus& menus, const ProjectState& state, const std::vector<FileState>& files,
                     const std::vector<FileState>& otherwise);
    void DropOldestOverBound();
    void ClearKept();
    void Notify() const {
        if (listener_) listener_();
    }

    std::size_t memoryBound_;
    std::deque<Step> steps_;
    std::size_t position_ = 0;  // the steps before it are done
    std::optional<std::size_t> savedPosition_ = 0;
    std::size_t memoryUsed_ = 0;
    ProjectState current_;
    std::vector<FileState> kept_;
    std::set<std::filesystem::path> keptNames_;  // finds a kept file among the many a renumbering touches
    std::function<void()> listener_;
    HistoryJournal* journal_ = nullptr;
};

}  // namespace gux
