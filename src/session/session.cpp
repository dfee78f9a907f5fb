/*
 * Helpers around the wizard's Session: project paths derived from the program folder and project
 * name, history start, creation dates, menu changes and loading. A menu change follows the
 * history's required order. The menu file is kept with KeepFiles, then WriteMenuFile writes it,
 * and Commit records the step, as ChangeMenus does. ReadCurrentMenus and LoadDefaultProject fill
 * the session from files.
 */
#include "session/session.h"

#include <array>
#include <cstdio>

#include "model/default_project.h"
#include "model/local_time.h"
#include "model/menu_file.h"
#include "model/program_folders.h"
#include "model/project_file.h"
#include "model/unicode_text.h"

namespace gux {

std::filesystem::path Session::CurrentProjectFolder() const {
    // Both paths derive from ProjectToLoad, so it must name the project before they are used.
    return ProjectFolder(ProgramFolder, ProjectToLoad);
}

std::filesystem::path Session::CurrentProjectFile() const {
    return ProjectFilePath(CurrentProjectFolder(), ProjectToLoad);
}

void Session::StartHistory(bool saved) {
    // Start resets the saved position to 0, so ForgetSavedPoint must come after it; the journal
    // starts from the state Start just built.
    History.Start(*Current, Menus);
    if (Journal) Journal->Start(History.CurrentState());
    if (!saved) History.ForgetSavedPoint();
}

std::string FormatCreationDate(int year, int month, int day) {
    static constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
    char text[64];
    // Month must be 1 to 12, or at throws; month 3 picks kMonths[2], "March", with day and year
    // zero-padded to 2 and 4 digits.
    std::snprintf(text, sizeof text, "%02d %s %04d", day, kMonths.at(static_cast<std::size_t>(month - 1)), year);
    return text;
}

std::string TodayAsCreationDate() {
    const LocalTime now = CurrentLocalTime();
    return FormatCreationDate(now.Year, now.Month, now.Day);
}

FileStatus PutMenus(Session& session, ProjectMenus menus) {
    if (menus == session.Menus) return FileStatus::Success();
    const std::filesystem::path file = session.CurrentProjectFile();
    // The file is kept before it is written so the step's undo has its previous bytes.
    if (!session.History.KeepFiles({MenuFilePath(file)})) {
        return FileStatus::Failure(FileErrorKind::CannotWrite,
                                   "The menus cannot change: the project is open read-only, or its journal of "
                                   "unsaved changes cannot be written.");
    }
    // On a write failure session.Menus stays unchanged, while the kept file remains pending until
    // the next Commit, Undo or Redo clears it.
    if (FileStatus written = WriteMenuFile(file, menus); !written.Ok()) return written;
    session.Menus = std::move(menus);
    session.MenuFileRefused = false;
    return FileStatus::Success();
}

FileStatus ChangeMenus(Session& session, ProjectMenus menus, std::string name, StepFocus focus) {
    FileStatus status = PutMenus(session, std::move(menus));
    // A failed PutMenus records no step.
    if (status.Ok()) session.Commit(std::move(name), focus);
    return status;
}

FileStatus ReadCurrentMenus(Session& session) {
    const std::filesystem::path file = session.CurrentProjectFile();
    ProjectMenus menus;
    FileStatus status = ReadMenuFile(file, session.Current->WindowCount(), menus);
    // The menus are taken whether or not the read succeeded, and the refused flag records which.
    session.Menus = std::move(menus);
    session.MenuFileRefused = !status.Ok();
    if (!status.Ok()) {
        status.Reason = "The menu file \"" + Utf8FromPath(MenuFilePath(file)) + "\" cannot be read, so the project is "
                        "opened without menus; the file is left as it is until its menus are changed:\r" + status.Reason;
    }
    return status;
}

FileStatus LoadDefaultProject(Session& session) {
    const std::filesystem::path file =
        ProjectFilePath(ProjectFolder(session.ProgramFolder, kDefaultProjectName), kDefaultProjectName);
    FileStatus status = ReadProjectFile(file, session.Current);
    if (!status.Ok()) return status;
    session.ProjectToLoad = kDefaultProjectName;
    // The default project counts as saved, with an empty history.
    session.StartHistory(true);
    return status;
}

}  // namespace gux
