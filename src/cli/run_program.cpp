/*
 * Searches a PATH value for a program file. FindOnPath splits the value at the platform separator
 * and turns each entry into a folder with EntryFolder. It joins the folder with the name plus the
 * platform suffix and returns the first absolute, normalized candidate that IsProgramFile accepts.
 * SystemProgramRunner::Find passes it the environment's PATH.
 */
#include "cli/run_program.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace gux {
namespace {

#ifdef _WIN32
constexpr char kPathSeparator = ';';
constexpr std::string_view kProgramSuffix = ".exe";
#else
constexpr char kPathSeparator = ':';
constexpr std::string_view kProgramSuffix = "";
#endif

// A PATH entry as a folder name. Windows users may write a folder with blanks in double quotes; POSIX
// takes an empty entry for the working folder, Windows skips it.
std::string_view EntryFolder(std::string_view entry) {
#ifdef _WIN32
    if (entry.size() >= 2 && entry.front() == '"' && entry.back() == '"') return entry.substr(1, entry.size() - 2);
    return entry;
#else
    return entry.empty() ? "." : entry;
#endif
}

bool IsProgramFile(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload makes a missing or unreadable file count as no match instead of
    // throwing.
    if (!std::filesystem::is_regular_file(file, error)) return false;
#ifdef _WIN32
    return true;
#else
    return access(file.c_str(), X_OK) == 0;
#endif
}

}  // namespace

std::optional<std::filesystem::path> FindOnPath(std::string_view name, std::string_view searchPath) {
    const std::string fileName = std::string(name) + std::string(kProgramSuffix);
    // Using <= lets a trailing separator yield one last empty entry, so "a:" tries "a" and then,
    // on POSIX, ".".
    for (std::size_t start = 0; start <= searchPath.size();) {
        const std::size_t end = std::min(searchPath.find(kPathSeparator, start), searchPath.size());
        const std::string_view folder = EntryFolder(searchPath.substr(start, end - start));
        // After the last entry, end equals the size, so start passes it and the loop ends.
        start = end + 1;
        if (folder.empty()) continue;
        std::error_code error;
        const std::filesystem::path candidate =
            std::filesystem::absolute(std::filesystem::path(folder) / fileName, error);
        if (!error && IsProgramFile(candidate)) return candidate.lexically_normal();
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> SystemProgramRunner::Find(std::string_view name) {
    const char* searchPath = std::getenv("PATH");
    // An unset PATH becomes one empty entry: the working folder on POSIX, nothing on Windows.
    return FindOnPath(name, searchPath != nullptr ? searchPath : "");
}

}  // namespace gux
