/*
 * Keeps a journal of a project's unsaved changes in a folder inside the project folder, and reads
 * it back to recover or discard them. ChangeJournal takes a lock file in that folder and writes
 * only while it holds it. Start resets the journal, FilesBefore backs up files before they change,
 * StepDone records each finished step, and Saving and Saved bracket a save of the project file.
 * The journal's head, holding the base file's size and CRC, is written only with the first record.
 * ReadJournal replays the records against the project file and rebuilds the project of the last
 * whole step, while PutFilesBack restores the backed-up files.
 */
#include "session/change_journal.h"

#include <algorithm>
#include <system_error>
#include <unordered_map>

#include "model/crc32.h"
#include "model/file_reading.h"
#include "model/project_file.h"
#include "model/project_layout.h"
#include "model/project_writer.h"
#include "model/unicode_text.h"
#include "session/journal_records.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

// The size in the journal's head of a start at no readable project file.
constexpr std::uint64_t kNoFileSize = ~std::uint64_t{0};

// The size and time of writing of `file`, or nothing when it cannot be read.
std::optional<std::pair<std::uintmax_t, fs::file_time_type>> StampOf(const fs::path& file) {
    // These are the error_code overloads, so a missing or unreadable file gives nothing instead of
    // throwing; Base compares this stamp with the one taken at Start.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (error) return std::nullopt;
    return std::pair{size, written};
}

constexpr const char* kJournalFileName = "journal";
constexpr const char* kLockFileName = "owner";

// Runs `transfer` against a writer that appends every part to one string, and calls Finish before
// returning so the writer's last output is included.
template <class Transfer>
std::string Serialized(Transfer transfer) {
    std::string bytes;
    ProjectWriter writer([&bytes](std::string_view part) { bytes.append(part); });
    transfer(writer);
    writer.Finish();
    return bytes;
}

std::string HeadBytes(const ProjectState& state) {
    return Serialized([&state](ProjectWriter& writer) {
        layout::TransferHeadOf(writer, state.Parameters, static_cast<int>(state.Windows.size()));
    });
}

std::string WindowBytes(const WindowRecord& window) {
    // These are the bytes that ReadJournal appends, one window after another, to a step's head to
    // rebuild a whole project file.
    return Serialized([&window](ProjectWriter& writer) { layout::TransferWindow(writer, 0, window); });
}

// A file of the folder under the name the journal keeps: its path relative to the folder, which must be a plain
// name of it.
std::optional<std::string> NameInFolder(const fs::path& folder, const fs::path& file) {
    // The check is lexical only. With folder /p, the file /p/a.txt gives "a.txt", while
    // /p/sub/a.txt (which has a parent path) and /q/a.txt (which gives "../q/a.txt") are refused.
    const fs::path relative = file.lexically_relative(folder);
    if (relative.empty() || relative.has_parent_path() || relative == "." || relative == "..") return std::nullopt;
    const std::u8string name = relative.generic_u8string();
    return std::string(name.begin(), name.end());
}

fs::path FileOfName(const fs::path& folder, std::string_view name) {
    // A name read from a journal, such as "../x" or "sub/x", gives an empty path, and ReadJournal
    // then calls the whole journal unusable.
    const fs::path file = folder / fs::path(std::u8string(name.begin(), name.end()));
    return NameInFolder(folder, file) ? file : fs::path();
}

void AddFirst(std::vector<FileState>& files, FileState file) {
    // Only the first state recorded for a file is kept, so repeated backups of it leave the
    // earliest bytes, the ones from before any change.
    if (std::none_of(files.begin(), files.end(), [&file](const FileState& f) { return f.File == file.File; })) {
        files.push_back(std::move(file));
    }
}

JournalFindings Unusable(std::string problem) {
    JournalFindings findings;
    findings.What = JournalFindings::Kind::Unusable;
    findings.Problem = std::move(problem);
    return findings;
}

using WindowBytesList = std::vector<std::shared_ptr<const std::string>>;

}  // namespace

fs::path JournalFolder(const fs::path& projectFolder) {
    return projectFolder / kJournalFolderName;
}

ProjectFileSum SumOfProjectFile(const Project& project) {
    ProjectFileSum sum;
    ProjectWriter writer([&sum](std::string_view part) {
        sum.Size += part.size();
        sum.Crc = Crc32(part, sum.Crc);
    });
    layout::TransferProject(writer, project);
    writer.Finish();
    return sum;
}

JournalFindings ReadJournal(const fs::path& folder, const fs::path& projectFile) {
    const std::optional<std::string> bytes = ReadFileBytes(JournalFolder(folder) / kJournalFileName);
    // A journal that is missing or empty gives default-constructed findings.
    if (!bytes || bytes->empty()) return {};
    const journal::Records records = journal::SplitRecords(*bytes);
    if (records.Condition == journal::Records::State::Damaged)
        return Unusable("the journal is damaged: " + records.Problem);

    const std::optional<std::string> base = ReadFileBytes(projectFile);
    // With no project file the CRC is 0, but every check below also tests `base`, so that 0 is
    // never compared on its own.
    const std::uint32_t baseCrc = base ? Crc32(*base) : 0;
    // Only the last record counts here: a save was begun, and the file now has the sum it was
    // meant to write, so the save finished and the journal's changes are already in the file.
    if (!records.List.empty() && records.List.back().Kind == journal::RecordKind::Saving) {
        const std::optional<journal::Saving> saving = journal::DecodeSaving(records.List.back().Payload);
        if (saving && base && saving->Size == base->size() && saving->Crc == baseCrc) {
            JournalFindings findings;
            findings.What = JournalFindings::Kind::Obsolete;
            return findings;
        }
    }
    // Otherwise the project file must be exactly the one the head was written against; a head
    // carrying kNoFileSize matches no file.
    if (!base || base->size() != records.Base.BaseSize || baseCrc != records.Base.BaseCrc) {
        return Unusable("the project file is not the one the journal begins from");
    }

    JournalFindings findings;
    findings.WholeLength = records.Length;
    findings.BaseSize = records.Base.BaseSize;
    findings.BaseCrc = records.Base.BaseCrc;
    // The windows of the project of the last whole step, from the project file's until a step says otherwise.
    WindowBytesList windows;
    std::string_view head;
    bool stepped = false;
    for (const journal::Record& record : records.List) {
        if (record.Kind == journal::RecordKind::FileBefore) {
            std::optional<journal::FileBefore> file = journal::DecodeFileBefore(record.Payload);
            const fs::path path = file ? FileOfName(folder, file->Name) : fs::path();
            if (path.empty()) return Unusable("the journal names a file that is not in the project folder");
            AddFirst(findings.SavedFiles, {path, file->Bytes});
            // SavedFiles collects every backup, while UnfinishedFiles is cleared at each step, so
            // it keeps only the backups made after the last whole step.
            AddFirst(findings.UnfinishedFiles, {path, std::move(file->Bytes)});
        } else if (record.Kind == journal::RecordKind::StepDone) {
            const std::optional<journal::StepDone> step = journal::DecodeStepDone(record.Payload);
            if (!step) return Unusable("a step of the journal is damaged");
            // The first step's SameAs indices refer to the state passed to Start, whose windows
            // are taken to be the project file's. File window n is therefore index n-1.
            if (!stepped) {
                // Windows are named by their place in the project file the journal begins from.
                std::unique_ptr<Project> start;
                if (const FileStatus parsed = ParseProject(*base, start); !parsed.Ok()) return Unusable(parsed.Reason);
                for (int number = 1; number <= start->WindowCount(); ++number) {
                    windows.push_back(std::make_shared<const std::string>(WindowBytes(start->Window(number))));
                }
            }
            WindowBytesList next;
            for (const journal::StepWindow& window : step->Windows) {
                // For example, windows [A,B,C] with step entries {SameAs 2} and {bytes X} give
                // [C,X]. Unchanged windows share one string instead of being copied.
                if (!window.SameAs) {
                    next.push_back(std::make_shared<const std::string>(window.Bytes));
                } else if (*window.SameAs < windows.size()) {
                    next.push_back(windows[*window.SameAs]);
                } else {
                    return Unusable("a step of the journal names a window it does not have");
                }
            }
            windows = std::move(next);
            head = step->Head;
            stepped = true;
            findings.UnfinishedFiles.clear();
        }
    }
    if (stepped) {
        // The project is rebuilt as the last step's head followed by each window's bytes, in
        // order.
        std::string project(head);
        for (const auto& window : windows) project += *window;
        if (const FileStatus parsed = ParseProject(project, findings.LastStep); !parsed.Ok()) {
            return Unusable("the project of the journal's last step is damaged: " + parsed.Reason);
        }
    }
    // A backed-up file that no longer has its backed-up bytes also makes the journal recoverable,
    // even when no step finished.
    const bool filesChanged = std::any_of(findings.SavedFiles.begin(), findings.SavedFiles.end(),
                                          [](const FileState& file) { return ReadFileBytes(file.File) != file.Bytes; });
    findings.What = stepped || filesChanged ? JournalFindings::Kind::Recoverable : JournalFindings::Kind::None;
    return findings;
}

FileStatus PutFilesBack(const std::vector<FileState>& files) {
    // Holds the contents each overwritten file had just before, so that after a failed write the
    // files already put back are restored in reverse order. Files that already hold their backup
    // are skipped.
    std::vector<FileState> changed;  // each file put back, as it was before
    for (const FileState& file : files) {
        std::optional<std::string> now = ReadFileBytes(file.File);
        if (now == file.Bytes) continue;
        if (!PutFile(file)) {
            for (auto back = changed.rbegin(); back != changed.rend(); ++back) (void)PutFile(*back);
            return FileStatus::Failure(FileErrorKind::CannotWrite, "The file \"" + Utf8FromPath(file.File.filename()) +
                                                                       "\" could not be put back.");
        }
        changed.push_back({file.File, std::move(now)});
    }
    return FileStatus::Success();
}

LockOutcome ChangeJournal::Claim(const fs::path& folder, const fs::path& projectFile) {
    // Drops any earlier folder's lock without deleting its journal.
    Release(false);
    folder_ = folder;
    projectFile_ = projectFile;
    std::error_code error;
    // Errors are ignored here. Only the lock decides writing: any outcome but Taken leaves the
    // journal read-only.
    fs::create_directory(JournalFolder(folder), error);
    HideFolder(JournalFolder(folder));
    const LockOutcome outcome = lock_.Take(JournalFolder(folder) / kLockFileName);
    mode_ = outcome == LockOutcome::Taken ? Mode::Writing : Mode::ReadOnly;
    return outcome;
}

void ChangeJournal::OpenReadOnly(const fs::path& folder, const fs::path& projectFile) {
    Release(false);
    folder_ = folder;
    projectFile_ = projectFile;
    mode_ = Mode::ReadOnly;
}

fs::path ChangeJournal::JournalFile() const {
    return JournalFolder(folder_) / kJournalFileName;
}

void ChangeJournal::Start(const ProjectState& state) {
    // Set even when read-only, because StepDone compares each new state against it.
    lastWritten_ = state;
    if (mode_ != Mode::Writing) return;
    file_.Close();
    // Resumes a journal found earlier: it reopens at the length ReadJournal found whole and keeps
    // that journal's base sum instead of taking a new one.
    if (continuing_) {
        base_ = ProjectFileSum{continuing_->BaseSize, continuing_->BaseCrc};
        if (!file_.Open(JournalFile(), continuing_->Length)) file_.Close();
        continuing_.reset();
        return;
    }
    // A fresh start removes the old journal. The base sum waits for the first record, and only the
    // file's size and write time are noted now.
    RemoveJournalFile();
    base_.reset();
    startStamp_ = StampOf(projectFile_);
}

ProjectFileSum ChangeJournal::Base() {
    if (!base_) {
        const std::optional<std::string> bytes = ReadFileBytes(projectFile_);
        // If the project file was rewritten or removed between Start and the first change, the
        // head gets size kNoFileSize. ReadJournal then finds it unusable instead of replaying
        // changes on the wrong file.
        if (!bytes || !startStamp_ || StampOf(projectFile_) != startStamp_) {
            // Changed since the start, or gone: no project file has this sum, so the journal is not taken for one.
            base_ = ProjectFileSum{kNoFileSize, 0};
        } else {
            base_ = ProjectFileSum{bytes->size(), Crc32(*bytes)};
        }
    }
    return *base_;
}

bool ChangeJournal::Saving(const ProjectFileSum& sum) {
    // With nothing to record to, this counts as success. Otherwise the record lets ReadJournal
    // recognise a save that finished.
    return mode_ != Mode::Writing || !file_.IsOpen() || Append(journal::EncodeSaving(sum.Size, sum.Crc));
}

void ChangeJournal::Saved(const ProjectFileSum& sum, const ProjectState& state) {
    lastWritten_ = state;
    if (mode_ != Mode::Writing) return;
    // After a save the file is the new base; its sum is kept so the next head needs no reread of
    // the file.
    RemoveJournalFile();
    base_ = sum;
}

FileStatus ChangeJournal::Discard() {
    if (mode_ != Mode::Writing) return FileStatus::Success();
    file_.Close();
    // Closes the writer first, then reads its own journal back to learn which files to restore.
    JournalFindings findings = ReadJournal(folder_, projectFile_);
    if (findings.What == JournalFindings::Kind::Unusable) {
        return FileStatus::Failure(FileErrorKind::Damaged,
                                   "The unsaved changes cannot be taken back: " + findings.Problem + ".");
    }
    if (FileStatus status = PutFilesBack(findings.SavedFiles); !status.Ok()) {
        // When restoring fails, the journal is reopened at its whole length so it keeps recording
        // and stays usable for recovery.
        if (!file_.Open(JournalFile(), findings.WholeLength)) file_.Close();
        return status;
    }
    RemoveJournalFile();
    return FileStatus::Success();
}

void ChangeJournal::Release(bool clear) {
    file_.Close();
    if (clear && mode_ == Mode::Writing) RemoveJournalFile();
    const bool owned = lock_.Held();
    lock_.Release();
    if (owned) {
        std::error_code ignored;
        fs::remove(JournalFolder(folder_), ignored);  // only when empty: a journal that stays keeps it
    }
    mode_ = Mode::ReadOnly;
    continuing_.reset();
}

void ChangeJournal::RemoveJournalFile() {
    file_.Close();
    std::error_code ignored;
    fs::remove(JournalFile(), ignored);
}

bool ChangeJournal::Append(const std::string& records) {
    // The first record creates the journal at length 0 and writes the head and the records in one
    // append. If that write fails, the partial file is removed, so no journal is left holding only
    // a head.
    if (!file_.IsOpen()) {
        if (!file_.Open(JournalFile(), 0)) return false;
        const ProjectFileSum base = Base();
        if (!file_.Append(journal::EncodeHead(base.Size, base.Crc) + records)) {
            RemoveJournalFile();
            return false;
        }
        return true;
    }
    return file_.Append(records);
}

bool ChangeJournal::FilesBefore(const std::vector<FileState>& files) {
    if (mode_ != Mode::Writing) return false;
    std::string records;
    for (const FileState& file : files) {
        const std::optional<std::string> name = NameInFolder(folder_, file.File);
        // One file outside the folder rejects the whole batch, so no partial backup is written.
        if (!name) return false;
        records += journal::EncodeFileBefore(*name, file.Bytes);
    }
    return Append(records);
}

void ChangeJournal::StepDone(const ProjectState& state) {
    if (mode_ != Mode::Writing) return;
    // Maps each window record's address to its index in the last written state. A window still
    // shared by pointer is recorded as a reference to that index, not as bytes.
    std::unordered_map<const WindowRecord*, std::uint32_t> earlier;
    for (std::size_t index = 0; index < lastWritten_.Windows.size(); ++index) {
        earlier.emplace(lastWritten_.Windows[index].get(), static_cast<std::uint32_t>(index));
    }
    std::vector<std::string> written;
    written.reserve(state.Windows.size());
    std::vector<journal::StepWindow> windows;
    for (const auto& window : state.Windows) {
        if (const auto found = earlier.find(window.get()); found != earlier.end()) {
            windows.push_back({found->second, {}});
        } else {
            written.push_back(WindowBytes(*window));
            windows.push_back({std::nullopt, {}});
        }
    }
    // Fills in the bytes after the list is built, in the same order the windows were serialised.
    std::size_t next = 0;
    for (journal::StepWindow& window : windows) {
        if (!window.SameAs) window.Bytes = written[next++];
    }
    // A step that cannot be written leaves the journal at the step before: its files are put back on recovery.
    if (Append(journal::EncodeStepDone(HeadBytes(state), windows))) lastWritten_ = state;
}

}  // namespace gux
