/*
 * Carries out the File page's project commands: create, load, open the start project, save in
 * place or under another name, and generate the FORTRAN program folder. Commands that need a name
 * get it through AskName. They read or write project files and report failures and cancellations
 * through the Ui, returning an empty CommandResult. A command that replaces the current project
 * calls LeaveCurrentProject first, then ClaimProject and AdoptProject to make the new one current,
 * and sets ProjectChanged. A folder made by a command is removed with RemoveNewFolder when a later
 * step fails, and saving in place tells the session's journal before and after the write.
 */
#include "shell/project_commands.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "generator/regeneration.h"
#include "model/default_project.h"
#include "model/menu_file.h"
#include "model/program_folders.h"
#include "model/project_file.h"
#include "model/unicode_text.h"
#include "model/windows_1252.h"
#include "session/name_dialog.h"
#include "session/unsaved_changes.h"
#include "shell/folder_operations.h"
#include "shell/startup.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

// Message box titles, one per command, so errors and cancellations name the command that raised
// them.
constexpr const char* kCreateCaption = "Create New Project...";
constexpr const char* kLoadCaption = "Load Project...";
constexpr const char* kSaveCaption = "Save Current Project...";
constexpr const char* kGenerateCaption = "Create Fortran Project...";
constexpr const char* kOpenCaption = "Open Project...";

void ShowError(Ui& ui, const std::string& text, const char* caption) {
    ui.ShowMessage(text, caption, MessageStyle::Error);
}

void ShowCanceled(Ui& ui, const char* caption) {
    ShowError(ui, kCanceledMessage, caption);
}

// Runs a name dialog over the entries of `folder`; a cancelled dialog is reported and gives no name.
std::optional<NameDialogOutcome> AskName(Ui& ui, NameDialogKind kind, const fs::path& folder,
                                         std::string_view preselected, const char* caption) {
    // Only kNameDialogCancelled becomes nullopt; a new name or a listed name both go back to the
    // caller, which tells them apart by Result.
    NameDialogOutcome outcome = ui.RunNameDialog(kind, FolderEntries(folder), preselected);
    if (outcome.Result != kNameDialogCancelled) return outcome;
    ShowCanceled(ui, caption);
    return std::nullopt;
}

// Builds a one-element list from a and asks FindEntry for b: index 0 means b matched that sole
// entry, any other result means no match.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return FindEntry({std::string(a)}, b) == 0;
}

// A folder made by a command that then failed is removed again, so the name can be used once more.
void RemoveNewFolder(const fs::path& folder) {
    // Errors are ignored: every caller is already on a failing path, and the error it shows next
    // is the one reported.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

bool CreateFolder(Ui& ui, const fs::path& folder, const std::string& name, const char* caption) {
    std::error_code error;
    // create_directories returns false both on failure and when the folder already exists, so
    // is_directory accepts an existing folder; only when neither holds is the error shown.
    if (fs::create_directories(folder, error) || fs::is_directory(folder)) return true;
    ShowError(ui,
              "The folder <<" + Utf8FromWindows1252(name) + ">> could not be created:\r" + error.message() + "\r" +
                  kCanceledMessage,
              caption);
    return false;
}

// Gives `project` the new name, today's date and the new-project description.
void Rename(Project& project, const std::string& name, const std::string& today) {
    project.Parameters.ApplicationName.Assign(name);
    project.Parameters.Created.Assign(today);
    project.Parameters.Description.Assign("No description yet...");
}

// The menu file copied into `folder` with the project `from` follows the project file to its new name `to`.
void RenameMenuFileCopy(const fs::path& folder, const std::string& from, const std::string& to) {
    // The copied menu file still carries the old name: its path is derived from the project file
    // path for from and moved to the path derived for to. A missing copy is left alone, and rename
    // errors are ignored.
    const fs::path copied = MenuFilePath(ProjectFilePath(folder, from));
    std::error_code ignored;
    if (fs::exists(copied, ignored)) fs::rename(copied, MenuFilePath(ProjectFilePath(folder, to)), ignored);
}

FileStatus WriteInFolder(const Project& project, const fs::path& folder) {
    // The file name comes from ApplicationName, so Rename must run first for the file to land
    // under the new name.
    return WriteProjectFile(project, ProjectFilePath(folder, project.Parameters.ApplicationName.Raw()));
}

// Writes the current project over its own file. The journal knows of the save before the file is replaced, so that
// a crash just after it is not taken for unsaved changes, and begins anew after it.
bool SaveInPlace(Session& session, Ui& ui) {
    // A read-only session stops here, before the journal or any file is touched.
    if (session.ReadOnly()) {
        ShowError(ui,
                  "The project <<" + Utf8FromWindows1252(session.ProjectToLoad) +
                      ">> is open read-only, so it cannot be saved in place. Save it under another name...",
                  kSaveCaption);
        return false;
    }
    // The sum is computed only when a journal exists, and it is used only by the two journal calls
    // below.
    const ProjectFileSum sum = session.Journal ? SumOfProjectFile(*session.Current) : ProjectFileSum{};
    // If the journal cannot record the pending save, nothing is written, so the file is not
    // replaced without the journal knowing.
    if (session.Journal && !session.Journal->Saving(sum)) {
        ShowError(ui, "The journal of unsaved changes cannot be written, so the project was not saved...",
                  kSaveCaption);
        return false;
    }
    if (const FileStatus written = WriteInFolder(*session.Current, session.CurrentProjectFolder()); !written.Ok()) {
        ShowError(ui, written.Reason, kSaveCaption);
        return false;
    }
    // A menu file refused at loading stays as the user left it: it is replaced only when the menus change.
    if (!session.MenuFileRefused) {
        if (const FileStatus written = WriteMenuFile(session.CurrentProjectFile(), session.Menus); !written.Ok()) {
            ShowError(ui, written.Reason, kSaveCaption);
            return false;
        }
    }
    // Reached only after both writes succeeded: the history is marked saved, and the journal gets
    // the sum taken before writing together with the history's current state.
    session.History.MarkSaved();
    if (session.Journal) session.Journal->Saved(sum, session.History.CurrentState());
    return true;
}

// Returns true after reporting, so the caller stops; false lets the save go on.
bool RefuseDefaultProject(Ui& ui, std::string_view name) {
    // The default project is the template of every new project: it stays as shipped.
    if (!SameNameIgnoringCase(name, kDefaultProjectName)) return false;
    ShowError(ui, "Sorry, but you can't overwrite the default project...", kSaveCaption);
    return true;
}

// Before another project replaces the current one: its unsaved changes are saved first or discarded, as the user
// answers; false when it stays the current project.
bool LeaveCurrentProject(Session& session, Ui& ui, const char* caption) {
    // With no unsaved changes the current project can be replaced at once, without a question.
    if (!session.HasUnsavedChanges()) return true;
    // Yes saves in place, unless this is the default project; No discards the changes; any other
    // answer keeps the current project and reports the cancellation.
    switch (ui.ShowMessage(kLeaveUnsavedProjectQuestion, kWarningCaption, MessageStyle::Choice)) {
        case Answer::Yes:
            // RefuseDefaultProject reports the default project and returns true, so SaveInPlace is
            // skipped and the current project stays.
            return !RefuseDefaultProject(ui, session.ProjectToLoad) && SaveInPlace(session, ui);
        case Answer::No:
            return DiscardUnsavedChanges(session, ui, caption);
        default:
            ShowCanceled(ui, caption);
            return false;
    }
}

}  // namespace

CommandResult CreateNewProject(Session& session, Ui& ui) {
    const auto asked =
        AskName(ui, NameDialogKind::CreateProject, session.ProgramFolder / kProjectsFolderName, "", kCreateCaption);
    if (!asked) return {};
    const NameDialogOutcome& outcome = *asked;
    // A result at kNameDialogListedName or above names a project that already exists, which a new
    // project may not take over.
    if (outcome.Result >= kNameDialogListedName) {
        ShowError(ui, "The project you selected already exists. Operation was canceled...", kCreateCaption);
        return {};
    }
    const fs::path defaultFolder = ProjectFolder(session.ProgramFolder, kDefaultProjectName);
    std::unique_ptr<Project> project;
    // The default project is read before the current one is left, so a failed read leaves the
    // current project and its changes untouched.
    if (const FileStatus read = ReadProjectFile(ProjectFilePath(defaultFolder, kDefaultProjectName), project);
        !read.Ok()) {
        ShowError(ui, "The default project cannot be read:\r" + read.Reason + "\r" + kCanceledMessage, kCreateCaption);
        return {};
    }
    // Leaving comes after the read but before any folder is made, so a refusal here leaves the
    // disk unchanged.
    if (!LeaveCurrentProject(session, ui, kCreateCaption)) return {};
    const fs::path folder = ProjectFolder(session.ProgramFolder, outcome.Name);
    if (!CreateFolder(ui, folder, outcome.Name, kCreateCaption)) return {};
    // The copy brings along the default project's own project file and menu file; they are deleted
    // and renamed below.
    if (const auto failed = CopyFolderFiles(defaultFolder, folder); !failed.empty()) {
        RemoveNewFolder(folder);
        ShowError(
            ui,
            "These files of the default project could not be copied: " + JoinNames(failed) + "\r" + kCanceledMessage,
            kCreateCaption);
        return {};
    }
    std::error_code ignored;
    // Removed so the new folder holds only the project file written under the new name; an error
    // here is ignored, since that file is written next anyway.
    fs::remove(ProjectFilePath(folder, kDefaultProjectName), ignored);
    RenameMenuFileCopy(folder, kDefaultProjectName, outcome.Name);
    // The project read from the default file becomes the new project: its name, creation date and
    // description are replaced before it is written.
    Rename(*project, outcome.Name, session.Today());
    if (const FileStatus written = WriteInFolder(*project, folder); !written.Ok()) {
        RemoveNewFolder(folder);
        ShowError(ui, written.Reason + "\r" + kCanceledMessage, kCreateCaption);
        return {};
    }
    ProjectClaim claim = ClaimProject(session.ProgramFolder, outcome.Name, project, ui);
    // The project is adopted with whatever claim ClaimProject returned, and ProjectChanged asks
    // the page to refresh.
    AdoptProject(session, std::move(project), outcome.Name, std::move(claim), false, ui);
    return {true, {}};
}

CommandResult LoadProjectFromArchive(Session& session, Ui& ui) {
    // The load dialog preselects the current project's name.
    const auto asked = AskName(ui, NameDialogKind::LoadProject, session.ProgramFolder / kProjectsFolderName,
                               session.ProjectToLoad, kLoadCaption);
    if (!asked) return {};
    return LoadProject(session, ui, asked->Name);
}

CommandResult LoadProject(Session& session, Ui& ui, const std::string& name) {
    // Choosing the project already current is not a reload: the file is not read and
    // ProjectChanged stays false; only the history's saved point is forgotten.
    if (name == session.ProjectToLoad) {
        session.History.ForgetSavedPoint();
        return {};
    }
    const fs::path file = ProjectFilePath(ProjectFolder(session.ProgramFolder, name), name);
    std::unique_ptr<Project> project;
    // Read before the current project is left, so an unreadable file is reported while the current
    // project and its unsaved changes stay as they are.
    if (const FileStatus read = ReadProjectFile(file, project); !read.Ok()) {
        ShowError(ui, "The project <<" + Utf8FromWindows1252(name) + ">> cannot be loaded:\r" + read.Reason,
                  kLoadCaption);
        return {};
    }
    if (!LeaveCurrentProject(session, ui, kLoadCaption)) return {};
    ProjectClaim claim = ClaimProject(session.ProgramFolder, name, project, ui);
    // A claim without a journal is reported as a cancellation. By then LeaveCurrentProject has
    // already saved or discarded the former project's changes.
    if (!claim.Journal) {
        ShowCanceled(ui, kLoadCaption);
        return {};
    }
    AdoptProject(session, std::move(project), name, std::move(claim), false, ui);
    return {true, {}};
}

CommandResult OpenStartProject(Session& session, Ui& ui, const StartProject& start) {
    // A project already in the archive goes straight through LoadProject.
    if (start.InArchive) return LoadProject(session, ui, start.Name);
    // The archive is where a project lives: its folder is copied there, beside the others, after a question.
    std::unique_ptr<Project> project;
    // The file is read here only to check that it opens; the archive copy is read again by
    // LoadProject.
    if (const FileStatus read = ReadProjectFile(start.File, project); !read.Ok()) {
        ShowError(ui, "The project file \"" + Utf8FromPath(start.File) + "\" cannot be opened:\r" + read.Reason,
                  kOpenCaption);
        return {};
    }
    // name is the UTF-8 form, used only in messages; start.Name itself is used for folder paths
    // and lookups.
    const std::string name = Utf8FromWindows1252(start.Name);
    // FindEntry gives a non-negative index when the archive already has an entry of that name; the
    // open then stops instead of copying into it.
    if (FindEntry(FolderEntries(session.ProgramFolder / kProjectsFolderName), start.Name) >= 0) {
        ShowError(ui,
                  "The project \"" + Utf8FromPath(start.File) +
                      "\" is not in the archive, and the archive holds a "
                      "project <<" +
                      name + ">> already, so it was not copied there. Load <<" + name +
                      ">> from the archive, or rename the other project's folder and file first...",
                  kOpenCaption);
        return {};
    }
    const std::string question =
        "The project \"" + Utf8FromPath(start.File) +
        "\" is not in the archive of projects.\rCopy the files of its folder into the archive as <<" + name +
        ">> and open it there?";
    // Any answer but Yes returns without the cancellation message.
    if (ui.ShowMessage(question, kOpenCaption, MessageStyle::Question) != Answer::Yes) return {};
    const fs::path target = ProjectFolder(session.ProgramFolder, start.Name);
    if (!CreateFolder(ui, target, start.Name, kOpenCaption)) return {};
    // Copies the files of the start file's own folder; a partial copy removes the new archive
    // folder again.
    if (const auto failed = CopyFolderFiles(start.File.parent_path(), target); !failed.empty()) {
        RemoveNewFolder(target);
        ShowError(ui, "These files of the project could not be copied: " + JoinNames(failed) + "\r" + kCanceledMessage,
                  kOpenCaption);
        return {};
    }
    // LoadProject then leaves the current project, claims the copied one and adopts it, as for any
    // archive project.
    return LoadProject(session, ui, start.Name);
}

CommandResult SaveCurrentProjectAs(Session& session, Ui& ui) {
    const auto asked = AskName(ui, NameDialogKind::SaveProject, session.ProgramFolder / kProjectsFolderName,
                               session.ProjectToLoad, kSaveCaption);
    if (!asked) return {};
    const NameDialogOutcome& outcome = *asked;
    // Checked on the chosen name before anything is created, deleted or written.
    if (RefuseDefaultProject(ui, outcome.Name)) return {};
    const fs::path current = session.CurrentProjectFolder();
    // The current project's own folder, in any letter case, is saved in place: emptying it first
    // would delete the files it is about to copy.
    if (SameNameIgnoringCase(outcome.Name, session.ProjectToLoad)) return SaveCurrentProject(session, ui);
    const fs::path target = ProjectFolder(session.ProgramFolder, outcome.Name);
    // isNew decides the cleanup on failure: only a folder made here is removed again; an existing
    // project's folder, already emptied, stays.
    const bool isNew = outcome.Result == kNameDialogNewName;
    // The target's folder is this wizard's from now on: a journal left there belongs to the project overwritten.
    auto journal = std::make_unique<ChangeJournal>();
    if (isNew) {
        if (!CreateFolder(ui, target, outcome.Name, kSaveCaption)) return {};
    } else {
        const std::string question = "The project <<" + Utf8FromWindows1252(outcome.Name) + ">>" + "\r" +
                                     "already exists. Would you like to overwrite" + " existing project?";
        if (ui.ShowMessage(question, "Save As...", MessageStyle::StopQuestion) != Answer::Yes) {
            ShowCanceled(ui, kSaveCaption);
            return {};
        }
        // HeldElsewhere means another wizard holds the target, so it is checked before the delete
        // and the files of a project open elsewhere are not removed.
        if (journal->Claim(target, ProjectFilePath(target, outcome.Name)) == LockOutcome::HeldElsewhere) {
            ShowError(ui,
                      "The project <<" + Utf8FromWindows1252(outcome.Name) +
                          ">> is open in another GUX Wizard, so it cannot be "
                          "overwritten.\r" +
                          kCanceledMessage,
                      kSaveCaption);
            return {};
        }
        // Empties the existing folder so that only the current project's files are in it after the
        // copy.
        if (const auto failed = DeleteFolderFiles(target); !failed.empty()) {
            ShowError(ui,
                      "These files of the project <<" + Utf8FromWindows1252(outcome.Name) +
                          ">> could not be deleted: " + JoinNames(failed) + "\r" + kCanceledMessage,
                      kSaveCaption);
            return {};
        }
    }
    // Copies the current project's folder, its pictures included, into the target.
    if (const auto failed = CopyFolderFiles(current, target); !failed.empty()) {
        if (isNew) RemoveNewFolder(target);
        ShowError(
            ui,
            "These files of the current project could not be copied: " + JoinNames(failed) + "\r" + kCanceledMessage,
            kSaveCaption);
        return {};
    }
    std::error_code ignored;
    // The copied project file still has the old name; it is deleted and the menu file renamed, as
    // in CreateNewProject.
    fs::remove(ProjectFilePath(target, session.ProjectToLoad), ignored);
    RenameMenuFileCopy(target, session.ProjectToLoad, outcome.Name);
    // Rename changes session.Current itself, so its parameters are kept to restore the old name,
    // date and description if the write fails.
    const ProgramParameters previous = session.Current->Parameters;
    Rename(*session.Current, outcome.Name, session.Today());
    if (const FileStatus written = WriteInFolder(*session.Current, target); !written.Ok()) {
        session.Current->Parameters = previous;
        if (isNew) RemoveNewFolder(target);
        ShowError(ui, written.Reason + "\r" + kCanceledMessage, kSaveCaption);
        return {};
    }
    // A new folder is claimed only now that it holds the project file; the claim's outcome is not
    // checked.
    if (isNew) (void)journal->Claim(target, ProjectFilePath(target, outcome.Name));
    // The former folder goes back to its own saved project file: the pictures it names are there again.
    if (!DiscardFolderChanges(session, ui, kSaveCaption)) {
        // A failed discard does not undo the save: the copy under the new name is complete, so
        // only this notice is shown.
        ShowError(ui,
                  "The unsaved changes of the project <<" + Utf8FromWindows1252(session.ProjectToLoad) +
                      ">> stay in its folder, to be recovered or discarded when it is loaded again...",
                  kSaveCaption);
    }
    // The history's files are those of the former folder: the project saved under its new name starts anew.
    std::unique_ptr<Project> saved = std::move(session.Current);
    // AdoptProject takes the new folder's journal as the claim, so the former folder's journal is
    // not carried over.
    AdoptProject(session, std::move(saved), outcome.Name, ProjectClaim{std::move(journal)}, true, ui);
    return {true, {}};
}

CommandResult SaveCurrentProject(Session& session, Ui& ui) {
    // Both checks report their own errors. On success ProjectChanged stays false because the
    // project stays current, and a project named Tank gives the status "Saved: Tank".
    if (RefuseDefaultProject(ui, session.ProjectToLoad) || !SaveInPlace(session, ui)) return {};
    return {false, "Saved: " + session.ProjectToLoad};
}

CommandResult GenerateFortranProgram(Session& session, Ui& ui) {
    const auto asked = AskName(ui, NameDialogKind::GenerateProgram, session.ProgramFolder / kFortranProgramsFolderName,
                               "", kGenerateCaption);
    if (!asked) return {};
    const NameDialogOutcome& outcome = *asked;
    const fs::path target = FortranProgramFolder(session.ProgramFolder, outcome.Name);
    // EmptyFolder stays unset for a new folder, which has nothing to delete.
    RegenerationOptions options{session.Now(), {}};
    if (outcome.Result == kNameDialogNewName) {
        if (!CreateFolder(ui, target, outcome.Name, kGenerateCaption)) return {};
    } else {
        const char* question =
            "The FORTRAN project, you selected, already exists...\rWould you like to overwrite this project by new "
            "one?";
        if (ui.ShowMessage(question, kGenerateCaption, MessageStyle::Question) != Answer::Yes) {
            ShowCanceled(ui, kGenerateCaption);
            return {};
        }
        // For an existing folder the regeneration empties it itself, through DeleteFolderFiles on
        // target with the list it passes as kept; target is captured by reference and is used only
        // during the call below.
        options.EmptyFolder = [&target](const std::vector<std::string>& kept) {
            return DeleteFolderFiles(target, kept);
        };
    }
    const RegenerationResult result = RegenerateCvfProject(
        *session.Current, {session.ProgramFolder, session.CurrentProjectFolder(), target}, options, session.Menus);
    // Files that could not be deleted are checked before the generation status, and either one
    // stops the success report.
    if (!result.NotDeleted.empty()) {
        ShowError(ui,
                  "These files of the FORTRAN project <<" + Utf8FromWindows1252(outcome.Name) +
                      ">> could not be deleted: " + JoinNames(result.NotDeleted) + "\r" + kCanceledMessage,
                  kGenerateCaption);
        return {};
    }
    if (!result.Generation.Status.Ok()) {
        ShowError(ui, "The FORTRAN project could not be completed:\r" + result.Generation.Status.Reason,
                  kGenerateCaption);
        return {};
    }
    std::string text = "Fortran Project was created...";
    // User-code sentences follow a blank line, each on its own line, and missing files follow
    // another blank line. With one sentence S and one missing file F the text is "Fortran Project
    // was created...\r\rS\r\rThese files were not found, so they are missing from the
    // project:\rF".
    if (const std::vector<std::string> report = UserCodeReport(result); !report.empty()) {
        text += "\r";
        for (const std::string& sentence : report) text += "\r" + sentence;
    }
    if (!result.Generation.Missing.empty()) {
        text += "\r\rThese files were not found, so they are missing from the project:";
        for (const std::string& missing : result.Generation.Missing) text += "\r" + missing;
    }
    ui.ShowMessage(text, kGenerateCaption, MessageStyle::Notice);
    // Even on success the result is empty: the current project does not change and the status bar
    // is left as it is.
    return {};
}

}  // namespace gux
