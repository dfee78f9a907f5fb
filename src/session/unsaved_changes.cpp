/*
 * Takes a project's folder for this wizard through a ChangeJournal lock, reads the journal it
 * finds, and lets the user recover or discard unsaved changes left by a wizard that ended without
 * saving. If the lock is held elsewhere, cannot be taken, or the folder cannot be put in order,
 * the project opens read-only instead. ClaimProject must run before AdoptProject, which consumes
 * the returned claim, puts the project, journal and history into the Session, and releases the
 * former project's journal. The discard functions put the folder back through the journal;
 * DiscardUnsavedChanges also reloads the saved project file. CloseProject detaches and releases
 * the journal.
 */
#include "session/unsaved_changes.h"

#include <utility>

#include "model/program_folders.h"
#include "model/project_file.h"
#include "model/windows_1252.h"

namespace gux {
namespace {

constexpr const char* kWarningCaption = "Warning";
constexpr const char* kErrorCaption = "Error";

// A project's name in a message: its Windows-1252 text as the UTF-8 of messages.
std::string Quoted(const std::string& name) {
    return "<<" + Utf8FromWindows1252(name) + ">>";
}

// True only for a Yes; a No or any other answer means the user cancels opening the project.
bool AskReadOnly(Ui& ui, const std::string& name) {
    const std::string question = "The project " + Quoted(name) +
                                 " is open in another GUX Wizard.\rWould you like to open it read-only?\rSelect YES "
                                 "to open it without changing its files, or select NO to cancel.";
    return ui.ShowMessage(question, kWarningCaption, MessageStyle::Question) == Answer::Yes;
}

// `why` follows the quoted name after a space, so it is written as the rest of a sentence.
void TellReadOnly(Ui& ui, const std::string& name, const std::string& why) {
    ui.ShowMessage("The project " + Quoted(name) + " " + why +
                       "\rIts folder is left as it is and the project is opened read-only.",
                   kErrorCaption, MessageStyle::Error);
}

// The menus of the current project from its folder, as the files are now; a damaged file is told to the user.
void ReadMenusTellingFault(Session& session, Ui& ui) {
    // A failing read is only reported; the session goes on as it is.
    if (const FileStatus read = ReadCurrentMenus(session); !read.Ok()) {
        ui.ShowMessage(read.Reason, kErrorCaption, MessageStyle::Error);
    }
}

// The unsaved changes a journal found: recovered into `project` or discarded, as the user answers. False when the
// folder could not be made to match either; it is then as it was.
bool RecoverOrDiscard(ChangeJournal& journal, const JournalFindings& findings, std::unique_ptr<Project>& project,
                      const std::string& name, Ui& ui, ProjectClaim& claim) {
    const std::string question =
        "The project " + Quoted(name) +
        " has unsaved changes: a GUX Wizard ended without saving them.\rWould you like to recover them?\rSelect YES to "
        "go on with the changes, or select NO to discard them and go back to the saved project.";
    const bool recover = ui.ShowMessage(question, kWarningCaption, MessageStyle::Question) == Answer::Yes;
    // Yes writes back the files as the unsaved steps left them, and No writes back the files as
    // last saved. Either way PutFilesBack runs before `project`, the journal or `claim` is
    // touched.
    if (const FileStatus put = PutFilesBack(recover ? findings.UnfinishedFiles : findings.SavedFiles); !put.Ok()) {
        TellReadOnly(ui, name,
                     "could not be made to match its " +
                         std::string(recover ? "unsaved changes" : "saved project file") + ":\r" + put.Reason);
        // Nothing has changed yet, so the caller can fall back to read-only.
        return false;
    }
    if (recover) {
        // Without a last step, the project read from its file is kept.
        if (findings.LastStep) project = std::make_unique<Project>(*findings.LastStep);
        journal.ContinueAfterRecovery(findings);
        // AdoptProject reads this to start the history as not saved.
        claim.Recovered = true;
    }
    return true;
}

}  // namespace

ProjectClaim ClaimProject(const std::filesystem::path& programFolder, const std::string& name,
                          std::unique_ptr<Project>& project, Ui& ui) {
    const std::filesystem::path folder = ProjectFolder(programFolder, name);
    const std::filesystem::path file = ProjectFilePath(folder, name);
    // The claim starts with a journal of its own. The `return {}` below yields a claim without one
    // instead, the sign that the user cancelled.
    ProjectClaim claim{std::make_unique<ChangeJournal>()};
    ChangeJournal& journal = *claim.Journal;
    switch (journal.Claim(folder, file)) {
        case LockOutcome::HeldElsewhere:
            if (!AskReadOnly(ui, name)) return {};
            journal.OpenReadOnly(folder, file);
            return claim;
        // The lock could not be taken for some other reason. The user is told rather than asked,
        // and the project still opens read-only.
        case LockOutcome::Failed:
            TellReadOnly(ui, name, "cannot keep a journal of its changes in its folder.");
            journal.OpenReadOnly(folder, file);
            return claim;
        case LockOutcome::Taken:
            break;
    }
    // Reached only when Claim returned Taken.
    const JournalFindings findings = ReadJournal(folder, file);
    switch (findings.What) {
        case JournalFindings::Kind::Unusable:
            TellReadOnly(ui, name, "has unsaved changes that cannot be recovered: " + findings.Problem + ".");
            journal.OpenReadOnly(folder, file);
            break;
        case JournalFindings::Kind::Recoverable:
            // If the folder could not be made to match either answer, the project opens read-only,
            // as in the Unusable case.
            if (!RecoverOrDiscard(journal, findings, project, name, ui, claim)) journal.OpenReadOnly(folder, file);
            break;
        // Neither case changes `project` or the journal here.
        case JournalFindings::Kind::None:
        case JournalFindings::Kind::Obsolete:
            break;
    }
    return claim;
}

void AdoptProject(Session& session, std::unique_ptr<Project> project, std::string name, ProjectClaim claim,
                  bool saved, Ui& ui) {
    // The former project's journal is released first, while `session` still describes that
    // project, since ProjectNotSaved is asked about it. True lets the journal end; false keeps it.
    if (session.Journal) session.Journal->Release(!session.ProjectNotSaved());
    session.Current = std::move(project);
    session.ProjectToLoad = std::move(name);
    session.Journal = std::move(claim.Journal);
    // History still pointed at the former journal, which the move above destroyed, so it is
    // repointed before any step is recorded.
    session.History.SetJournal(session.Journal.get());
    // Needs Current and ProjectToLoad already set, as the menus are read for the project now
    // current.
    ReadMenusTellingFault(session, ui);
    // A recovered project starts its history as not saved even when the caller passes saved =
    // true: true && !true gives false.
    session.StartHistory(saved && !claim.Recovered);
}

bool DiscardFolderChanges(Session& session, Ui& ui, const char* caption) {
    // Without a journal there is nothing in the folder to put back.
    if (!session.Journal) return true;
    if (const FileStatus status = session.Journal->Discard(); !status.Ok()) {
        ui.ShowMessage(status.Reason + "\rThe unsaved changes were not discarded; the project stays open.", caption,
                       MessageStyle::Error);
        return false;
    }
    return true;
}

// The folder is put back first. If the saved project file then cannot be read, the folder stays
// discarded while Current and the history are left as they were.
bool DiscardUnsavedChanges(Session& session, Ui& ui, const char* caption) {
    if (!DiscardFolderChanges(session, ui, caption)) return false;
    std::unique_ptr<Project> saved;
    // The saved file is found from the current folder and the name in ProjectToLoad, so both must
    // still describe the current project.
    const FileStatus read =
        ReadProjectFile(ProjectFilePath(session.CurrentProjectFolder(), session.ProjectToLoad), saved);
    if (!read.Ok()) {
        ui.ShowMessage(read.Reason, caption, MessageStyle::Error);
        return false;
    }
    session.Current = std::move(saved);
    ReadMenusTellingFault(session, ui);
    // The project now matches its saved file, so the new history starts as saved.
    session.StartHistory(true);
    return true;
}

void CloseProject(Session& session) {
    // A session without a journal has nothing to release.
    if (!session.Journal) return;
    // The history is detached before the journal is released and freed, so it keeps no pointer to
    // a destroyed journal.
    session.History.SetJournal(nullptr);
    // Ends the journal when nothing is unsaved; with unsaved changes it stays in the folder.
    session.Journal->Release(!session.ProjectNotSaved());
    session.Journal.reset();
}

}  // namespace gux
