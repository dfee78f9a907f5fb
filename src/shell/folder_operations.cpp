/*
 * Lists, copies and deletes a folder's entries with the non-throwing std::filesystem calls.
 * Failures are reported as lists of UTF-8 names for messages rather than stopping the work.
 * Entries gathers a folder's entries once, and the public functions filter, convert and act on
 * them.
 */
#include "shell/folder_operations.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "model/atomic_file.h"
#include "model/plain_file_name.h"
#include "model/unicode_text.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

std::vector<fs::directory_entry> Entries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    // Stops at the first error and returns what was gathered; a missing or unreadable folder gives
    // an empty list.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(*it);
    }
    return entries;
}

bool IsFile(const fs::directory_entry& entry) {
    std::error_code error;
    // An entry whose status cannot be read counts as not a file.
    return entry.is_regular_file(error);
}

}  // namespace

std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : Entries(folder)) {
        // A name the code page cannot hold could never be a project's name, which the project file stores in it.
        if (std::optional<std::string> name = Windows1252Text(entry.path().filename())) names.push_back(*name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            // Bytes go through unsigned char, since Windows-1252 letters above 127 would be
            // negative chars and std::toupper needs a non-negative value. For example, "apple"
            // sorts before "Banana".
            return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
        });
    });
    return names;
}

std::vector<std::string> CopyFolderFiles(const fs::path& from, const fs::path& to) {
    std::vector<std::string> failed;
    for (const fs::directory_entry& entry : Entries(from)) {
        if (!IsFile(entry)) continue;
        if (CopyFileAtomically(entry.path(), to / entry.path().filename())) {
            failed.push_back(Utf8FromPath(entry.path().filename()));
        }
    }
    return failed;
}

std::vector<std::string> DeleteFolderFiles(const fs::path& folder, const std::vector<std::string>& kept) {
    std::vector<std::string> failed;
    for (const fs::directory_entry& entry : Entries(folder)) {
        if (!IsFile(entry) ||
            std::find(kept.begin(), kept.end(), Utf8FromPath(entry.path().filename())) != kept.end()) {
            continue;
        }
        std::error_code error;
        fs::remove(entry.path(), error);
        if (error) failed.push_back(Utf8FromPath(entry.path().filename()));
    }
    return failed;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        // The separator goes only between names, so an empty list gives an empty string.
        if (!joined.empty()) joined += ", ";
        joined += name;
    }
    return joined;
}

}  // namespace gux
