/*
 * Keeps the per-user list of recent projects. ReadRecentProjects loads the file through
 * ParseRecentProjects, WithRecentProject moves a name to the front and trims the list to
 * kRecentProjectCount, and FormatRecentProjects turns the list back into CR LF lines.
 * RememberRecentProject runs these three in that order and writes the result.
 * ExistingRecentProjects keeps only the names whose project file is still a regular file in the
 * program folder's archive.
 */
#include "shell/recent_projects.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <system_error>

#include "model/atomic_file.h"
#include "model/file_reading.h"
#include "model/plain_file_name.h"
#include "model/program_folders.h"
#include "model/project_file.h"
#include "session/name_dialog.h"

namespace gux {

std::vector<std::string> WithRecentProject(std::vector<std::string> recent, const std::string& name) {
    // An earlier entry that FindEntry finds is removed before the insert, so the name is listed
    // once: [A, B, C] with B becomes [B, A, C].
    if (const int found = FindEntry(recent, name); found >= 0) recent.erase(recent.begin() + found);
    recent.insert(recent.begin(), name);
    // Trimming after the insert drops the oldest name: adding a new name to a full list of five
    // gives six, and the first five are kept.
    if (recent.size() > kRecentProjectCount) recent.resize(kRecentProjectCount);
    return recent;
}

std::vector<std::string> ExistingRecentProjects(const std::vector<std::string>& recent,
                                                const std::filesystem::path& programFolder) {
    std::vector<std::string> existing;
    std::ranges::copy_if(recent, std::back_inserter(existing), [&programFolder](const std::string& name) {
        // The error_code overload returns false instead of throwing, so a path that cannot be
        // checked counts as a missing project.
        std::error_code error;
        return std::filesystem::is_regular_file(ProjectFilePath(ProjectFolder(programFolder, name), name), error);
    });
    return existing;
}

std::vector<std::string> ParseRecentProjects(std::string_view text) {
    std::vector<std::string> recent;
    // Reading stops after five accepted names; a rejected line does not count toward the five.
    while (!text.empty() && recent.size() < kRecentProjectCount) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line with no newline leaves npos; the rest of the text then becomes empty and the
        // loop ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Drops the CR of a CR LF ending, so files with LF and files with CR LF endings both
        // parse.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A name becomes a folder of the archive: one that could reach outside it is not taken.
        if (IsPlainFileName(line)) recent.emplace_back(line);
    }
    return recent;
}

std::string FormatRecentProjects(const std::vector<std::string>& recent) {
    std::string text;
    for (const std::string& name : recent) text += name + "\r\n";
    return text;
}

std::vector<std::string> ReadRecentProjects(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFileBytes(file);
    return text ? ParseRecentProjects(*text) : std::vector<std::string>{};
}

void RememberRecentProject(const std::filesystem::path& file, const std::string& name) {
    // A missing or unreadable file gives an empty list, so `name` becomes the only entry.
    const std::string text = FormatRecentProjects(WithRecentProject(ReadRecentProjects(file), name));
    std::error_code ignored;
    // The folder is created first and any failure is ignored; the write's result is discarded, so
    // a failed write raises nothing.
    std::filesystem::create_directories(file.parent_path(), ignored);
    (void)WriteFileAtomically(file, text);
}

}  // namespace gux
