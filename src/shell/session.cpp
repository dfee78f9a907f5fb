/*
 * Session helpers: the folder of the project to load, a creation date in the form "DD Month YYYY"
 * taken from the local clock, and loading of the default project into the session.
 */
#include "shell/session.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "model/default_project.h"
#include "model/program_folders.h"
#include "model/project_file.h"

namespace gux {

std::filesystem::path Session::CurrentProjectFolder() const { return ProjectFolder(ProgramFolder, ProjectToLoad); }

std::string FormatCreationDate(int year, int month, int day) {
    static constexpr std::array<const char*, 12> kMonths{"January", "February", "March",     "April",
                                                         "May",     "June",     "July",      "August",
                                                         "September", "October", "November", "December"};
    char text[64];
    // `month` must be 1 to 12 or at() throws; day 7 and month 3 give "07 March" followed by the
    // year padded to four digits.
    std::snprintf(text, sizeof text, "%02d %s %04d", day, kMonths.at(static_cast<std::size_t>(month - 1)), year);
    return text;
}

std::string TodayAsCreationDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
    return FormatCreationDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

FileStatus LoadDefaultProject(Session& session) {
    const std::filesystem::path file =
        ProjectFilePath(ProjectFolder(session.ProgramFolder, kDefaultProjectName), kDefaultProjectName);
    FileStatus status = ReadProjectFile(file, session.Current);
    // Only a successful read makes the default project the one to load; on failure ProjectToLoad
    // keeps its earlier value.
    if (status.Ok()) session.ProjectToLoad = kDefaultProjectName;
    return status;
}

}  // namespace gux
