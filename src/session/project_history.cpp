/*
 * Keeps the undo and redo steps of the open project and of the folder files its changes touch. A
 * change calls KeepFiles before touching files and Commit afterwards. Commit compares the project
 * with current_ and records a Step holding both states and the kept files' bytes before and after.
 * Undo and Redo run Apply, which puts files back in reverse order and rebuilds the project.
 * Unchanged windows are shared between states through shared_ptr, and memoryUsed_ counts what
 * steps hold beyond the current state. The journal hears of each file change first and of each new
 * state afterwards.
 */
#include "session/project_history.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "model/atomic_file.h"
#include "model/file_reading.h"
#include "model/unicode_text.h"

namespace gux {
namespace {

// An estimate from record sizes times element counts; anything a record holds on the heap is not
// counted.
std::size_t MemoryOf(const WindowRecord& window) {
    return sizeof(WindowRecord) + static_cast<std::size_t>(window.ImageCount()) * sizeof(BackgroundImageRecord) +
           static_cast<std::size_t>(window.ButtonCount()) * sizeof(ButtonRecord) +
           static_cast<std::size_t>(window.StaticCount()) * sizeof(StaticRecord) +
           static_cast<std::size_t>(window.EditBoxCount()) * sizeof(EditBoxRecord) +
           static_cast<std::size_t>(window.ListBoxCount()) * sizeof(ListBoxRecord);
}

std::size_t MemoryOf(const std::vector<FileState>& files) {
    std::size_t bytes = 0;
    // A file that did not exist contributes only its FileState.
    for (const FileState& file : files) bytes += sizeof(FileState) + (file.Bytes ? file.Bytes->size() : 0);
    return bytes;
}

// `project` as a state that shares every window `earlier` holds unchanged.
ProjectState StateOf(const Project& project, const ProjectMenus& menus, const ProjectState& earlier) {
    ProjectState state{project.Parameters, {}, menus};
    for (int number = 1; number <= project.WindowCount(); ++number) {
        const WindowRecord& window = project.Window(number);
        const auto index = static_cast<std::size_t>(number - 1);
        // Window numbers are 1-based, so number 1 is index 0; an equal window at the same index
        // reuses the earlier pointer, which lets NotSharedBy and SameState compare pointers, while
        // a window that moved to another index gets a new copy.
        if (index < earlier.Windows.size() && *earlier.Windows[index] == window) {
            state.Windows.push_back(earlier.Windows[index]);
        } else {
            state.Windows.push_back(std::make_shared<const WindowRecord>(window));
        }
    }
    return state;
}

// The memory of the windows of `state` that `other` does not share. A window lives at one place through the run of
// states that share it, so places are compared.
std::size_t NotSharedBy(const ProjectState& state, const ProjectState& other) {
    std::size_t bytes = 0;
    for (std::size_t index = 0; index < state.Windows.size(); ++index) {
        // Example: state holds 3 windows and other holds 2, sharing only the first: the second and
        // third are counted.
        if (index >= other.Windows.size() || state.Windows[index] != other.Windows[index]) {
            bytes += MemoryOf(*state.Windows[index]);
        }
    }
    return bytes;
}

bool SameState(const ProjectState& a, const ProjectState& b) {
    // Windows compare by pointer, which works because StateOf reuses the pointer of every equal
    // window at the same index.
    return a.Parameters == b.Parameters && a.Windows == b.Windows && a.Menus == b.Menus;
}

std::vector<FileState> FilesNow(const std::vector<FileState>& kept) {
    std::vector<FileState> now;
    for (const FileState& file : kept) now.push_back({file.File, ReadFileBytes(file.File)});
    return now;
}

}  // namespace

// No bytes means the file must not exist; the error_code overload of remove does not throw, and a
// file already absent counts as success.
bool PutFile(const FileState& file) {
    if (file.Bytes) return WriteFileAtomically(file.File, *file.Bytes).Ok();
    std::error_code error;
    std::filesystem::remove(file.File, error);
    return !error;
}

// The empty earlier state makes every window a fresh copy; a saved position of 0 makes the new
// project count as saved.
void ProjectHistory::Start(const Project& project, const ProjectMenus& menus) {
    current_ = StateOf(project, menus, {});
    steps_.clear();
    ClearKept();
    position_ = 0;
    savedPosition_ = 0;
    memoryUsed_ = 0;
    Notify();
}

bool ProjectHistory::KeepFiles(const std::vector<std::filesystem::path>& files) {
    std::vector<FileState> added;
    for (const std::filesystem::path& file : files) {
        // Only the first read of a path within one change is kept, so a later KeepFiles for the
        // same file cannot overwrite its before bytes.
        if (!keptNames_.contains(file) &&
            std::none_of(added.begin(), added.end(), [&file](const FileState& a) { return a.File == file; })) {
            added.push_back({file, ReadFileBytes(file)});
        }
    }
    if (added.empty()) return true;
    // On refusal nothing is kept and the caller must not change the files.
    if (journal_ != nullptr && !journal_->FilesBefore(added)) return false;
    for (FileState& file : added) {
        keptNames_.insert(file.File);
        kept_.push_back(std::move(file));
    }
    return true;
}

void ProjectHistory::Commit(const Project& project, const ProjectMenus& menus, std::string name, StepFocus focus) {
    ProjectState after = StateOf(project, menus, current_);
    // filesAfter is built from kept_ in the same order, so both ranges have equal length and
    // compare index by index.
    std::vector<FileState> filesAfter = FilesNow(kept_);
    const bool filesChanged = !std::equal(kept_.begin(), kept_.end(), filesAfter.begin(), filesAfter.end(),
                                          [](const FileState& a, const FileState& b) { return a.Bytes == b.Bytes; });
    if (SameState(after, current_) && !filesChanged) {
        ClearKept();
        return;
    }
    // The steps that could have been redone go, with the windows they made.
    for (auto step = steps_.begin() + static_cast<std::ptrdiff_t>(position_); step != steps_.end(); ++step) {
        memoryUsed_ -= sizeof(Step) + NotSharedBy(step->After, step->Before) + MemoryOf(step->FilesBefore) +
                       MemoryOf(step->FilesAfter);
    }
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
    // A saved point among the dropped redo steps can no longer be reached.
    if (savedPosition_ && *savedPosition_ > position_) savedPosition_.reset();
    // The windows the change replaced are now the history's alone; the new ones belong to the project as it is.
    memoryUsed_ += sizeof(Step) + NotSharedBy(current_, after) + MemoryOf(kept_) + MemoryOf(filesAfter);

    // kept_ is moved into the step as FilesBefore; ClearKept then empties the moved-from vector
    // and the name set.
    steps_.push_back({std::move(name), focus, current_, after, std::move(kept_), std::move(filesAfter)});
    ++position_;
    current_ = std::move(after);
    ClearKept();
    DropOldestOverBound();
    if (journal_ != nullptr) journal_->StepDone(current_);
    Notify();
}

HistoryMove ProjectHistory::Undo(Project& project, ProjectMenus& menus) {
    // Files kept by a command that then changed nothing belong to no step.
    ClearKept();
    if (!CanUndo()) return {FileStatus::Success(), {}, {}};
    const Step& step = steps_[position_ - 1];
    // FilesAfter is passed as the fallback so a partial failure can restore files to how they are
    // now.
    HistoryMove move{Apply(project, menus, step.Before, step.FilesBefore, step.FilesAfter), step.Name, step.Focus.AfterUndo};
    // On failure position_, current_ and memoryUsed_ stay as they were.
    if (!move.Status.Ok()) {
        move.Status.Reason += " Nothing was undone.";
        return move;
    }
    --position_;
    // The windows only After had now live only in the history, while Before's become the current
    // ones and leave the count.
    memoryUsed_ = memoryUsed_ + NotSharedBy(step.After, step.Before) - NotSharedBy(step.Before, step.After);
    current_ = step.Before;
    if (journal_ != nullptr) journal_->StepDone(current_);
    Notify();
    return move;
}

HistoryMove ProjectHistory::Redo(Project& project, ProjectMenus& menus) {
    ClearKept();
    if (!CanRedo()) return {FileStatus::Success(), {}, {}};
    const Step& step = steps_[position_];
    HistoryMove move{Apply(project, menus, step.After, step.FilesAfter, step.FilesBefore), step.Name, step.Focus.AfterRedo};
    if (!move.Status.Ok()) {
        move.Status.Reason += " Nothing was redone.";
        return move;
    }
    ++position_;
    memoryUsed_ = memoryUsed_ + NotSharedBy(step.Before, step.After) - NotSharedBy(step.After, step.Before);
    current_ = step.After;
    if (journal_ != nullptr) journal_->StepDone(current_);
    Notify();
    return move;
}

FileStatus ProjectHistory::Apply(Project& project, ProjectMenus& menus, const ProjectState& state, const std::vector<FileState>& files,
                                 const std::vector<FileState>& otherwise) {
    // The journal keeps the files as they are before any is put back.
    if (journal_ != nullptr && !files.empty() && !journal_->FilesBefore(FilesNow(files))) {
        return FileStatus::Failure(FileErrorKind::CannotWrite,
                                   "The files of the step cannot be kept in the journal of unsaved changes.");
    }
    // The files first, last touched first: when one cannot be put back, those already put back are restored.
    for (std::size_t done = files.size(); done-- > 0;) {
        if (PutFile(files[done])) continue;
        for (std::size_t back = done + 1; back < files.size(); ++back) (void)PutFile(otherwise[back]);
        return FileStatus::Failure(FileErrorKind::CannotWrite,
                                   "The file \"" + Utf8FromPath(files[done].File) + "\" could not be put back.");
    }
    Project restored;
    restored.Parameters = state.Parameters;
    for (const auto& window : state.Windows) (void)restored.Windows.Add(*window);
    // The project is replaced only after every file was put back, so a failure above leaves it
    // untouched.
    project = std::move(restored);
    menus = state.Menus;
    return FileStatus::Success();
}

void ProjectHistory::ClearKept() {
    kept_.clear();
    keptNames_.clear();
}

void ProjectHistory::DropOldestOverBound() {
    // At least one step always stays, even when it alone passes the bound.
    while (memoryUsed_ > memoryBound_ && steps_.size() > 1) {
        // The windows the oldest step replaced are in no other state.
        const Step& oldest = steps_.front();
        memoryUsed_ -= sizeof(Step) + NotSharedBy(oldest.Before, oldest.After) + MemoryOf(oldest.FilesBefore) +
                       MemoryOf(oldest.FilesAfter);
        steps_.erase(steps_.begin());
        --position_;
        // A saved point at 0 sat before the dropped step and can no longer be reached; any other
        // shifts down by one.
        if (savedPosition_) savedPosition_ = *savedPosition_ == 0 ? std::nullopt : std::optional(*savedPosition_ - 1);
    }
}

}  // namespace gux
