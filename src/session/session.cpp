#include "session/session.h"

#include <array>
#include <cstdio>

#include "model/default_project.h"
#include "model/local_time.h"
#include "model/program_folders.h"
#include "model/project_file.h"

namespace gux {

std::filesystem::path Session::CurrentProjectFolder() const {
    return ProjectFolder(ProgramFolder, ProjectToLoad);
}

void Session::StartHistory(bool saved) {
    History.Start(*Current);
    if (Journal) Journal->Start(History.CurrentState());
    if (!saved) History.ForgetSavedPoint();
}

std::string FormatCreationDate(int year, int month, int day) {
    static constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
    char text[64];
    std::snprintf(text, sizeof text, "%02d %s %04d", day, kMonths.at(static_cast<std::size_t>(month - 1)), year);
    return text;
}

std::string TodayAsCreationDate() {
    const LocalTime now = CurrentLocalTime();
    return FormatCreationDate(now.Year, now.Month, now.Day);
}

FileStatus LoadDefaultProject(Session& session) {
    const std::filesystem::path file =
        ProjectFilePath(ProjectFolder(session.ProgramFolder, kDefaultProjectName), kDefaultProjectName);
    FileStatus status = ReadProjectFile(file, session.Current);
    if (!status.Ok()) return status;
    session.ProjectToLoad = kDefaultProjectName;
    session.StartHistory(true);
    return status;
}

}  // namespace gux
