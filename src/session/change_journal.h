#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "model/file_status.h"
#include "model/records.h"
#include "session/journal_files.h"
#include "session/project_history.h"

// The journal of the open project's unsaved changes, on disk in the hidden folder ".unsaved" of the project folder.
// It begins at the saved state; before a file of the folder changes, the file's bytes are appended to it and flushed
// to the disk, and after every step, undo and redo, the project as it is then (only the windows that changed). So a
// discard, a crash or a power cut leaves either the saved state or one that can be recovered. "Save Current Project
// As...", "Create New Project", generation and the archive copy only the files of a project folder, never its
// sub-folders, so the journal stays with its folder alone.

namespace gux {

inline constexpr std::string_view kJournalFolderName = ".unsaved";

[[nodiscard]] std::filesystem::path JournalFolder(const std::filesystem::path& projectFolder);

// What the journal of a project folder says.
struct JournalFindings {
    enum class Kind {
        None,         // no journal, or one that holds no change
        Obsolete,     // the save that ended it was done: the folder matches the project file
        Recoverable,  // unsaved changes
        Unusable,     // damaged, or begun from another project file: the folder must be left as it is
    };
    Kind What = Kind::None;
    std::string Problem;                      // why it is unusable
    std::vector<FileState> SavedFiles;        // every file the journal holds, as it was at the save
    std::vector<FileState> UnfinishedFiles;   // the files of a step that did not finish, as before it
    std::unique_ptr<Project> LastStep;        // the project after the last whole step; null: the project file's
    std::uintmax_t WholeLength = 0;           // the journal's bytes up to its last whole record
    std::uint64_t BaseSize = 0;
    std::uint32_t BaseCrc = 0;
};

// Reads the journal of `folder`, whose project file is `projectFile`, up to its last whole record.
JournalFindings ReadJournal(const std::filesystem::path& folder, const std::filesystem::path& projectFile);

// Makes every file what `files` says; when one cannot be, the files already changed are put back as they were and
// the failure names it.
FileStatus PutFilesBack(const std::vector<FileState>& files);

// The size and CRC-32 of the project file that `project` is written as.
struct ProjectFileSum {
    std::uint64_t Size = 0;
    std::uint32_t Crc = 0;
};
ProjectFileSum SumOfProjectFile(const Project& project);

class ChangeJournal : public HistoryJournal {
public:
    enum class Mode {
        Writing,   // this wizard owns the folder: every change is journaled first
        ReadOnly,  // another wizard owns it, or its journal cannot be trusted: no file may change
    };

    // Takes `folder` for this wizard: ".unsaved" and its lock.
    [[nodiscard]] LockOutcome Claim(const std::filesystem::path& folder, const std::filesystem::path& projectFile);
    // Opens the folder without owning it: every file change is refused.
    void OpenReadOnly(const std::filesystem::path& folder, const std::filesystem::path& projectFile);

    // The journal found in the folder goes on after its last whole record (its changes were recovered).
    void ContinueAfterRecovery(const JournalFindings& findings) { continuing_ = {findings.WholeLength, findings.BaseSize, findings.BaseCrc}; }
    // The history has just started at `state`: the journal begins there, at the project file as it is, unless it
    // continues a recovered one.
    void Start(const ProjectState& state);
    // The project file is about to be written in place with this sum: recorded first, so that a crash after the
    // write is known to have saved.
    [[nodiscard]] bool Saving(const ProjectFileSum& sum);
    // The project file was written with `sum` and the history is at `state`: the journal begins anew.
    void Saved(const ProjectFileSum& sum, const ProjectState& state);
    // Puts every file the journal holds back as it was at the save and ends the journal; on failure nothing more is
    // changed, the files already put back are restored and the journal stays.
    FileStatus Discard();
    // Lets go of the folder; the journal stays unless `clear` (the project is as saved).
    void Release(bool clear);

    [[nodiscard]] Mode CurrentMode() const { return mode_; }
    // True while the journal holds records: changes since the save, even when undone again.
    [[nodiscard]] bool HoldsRecords() const { return file_.IsOpen(); }
    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

    bool FilesBefore(const std::vector<FileState>& files) override;
    void StepDone(const ProjectState& state) override;

private:
    struct Continuation {
        std::uintmax_t Length = 0;
        std::uint64_t BaseSize = 0;
        std::uint32_t BaseCrc = 0;
    };
    [[nodiscard]] std::filesystem::path JournalFile() const;
    // The sum of the project file the journal begins at, taken when the first record needs it.
    [[nodiscard]] ProjectFileSum Base();
    [[nodiscard]] bool Append(const std::string& records);
    void RemoveJournalFile();

    Mode mode_ = Mode::ReadOnly;
    std::filesystem::path folder_;
    std::filesystem::path projectFile_;
    OwnerLock lock_;
    SyncedAppendFile file_;
    std::optional<Continuation> continuing_;
    // The journal begins at the project file as it was at the start. Its sum is taken only when the first record is
    // written (summing the largest project's file took longer than loading it), from the file if it is still as it
    // was: its size and time of writing, taken at the start.
    std::optional<ProjectFileSum> base_;
    std::optional<std::pair<std::uintmax_t, std::filesystem::file_time_type>> startStamp_;
    ProjectState lastWritten_;  // the project of the last record of a step, or at the beginning
};

}  // namespace gux
