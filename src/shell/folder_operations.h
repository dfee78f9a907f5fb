#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gux {

// The names of a folder's entries (files and folders alike, without "." and "..") in Windows-1252, sorted without
// regard to letter case as Windows lists them; an entry whose name holds a letter the code page lacks is left out.
// An unreadable or missing folder has none.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

// Copies every file of `from` into `to`, replacing files of the same name. Returns the names (UTF-8, for a message)
// of the files that could not be copied.
std::vector<std::string> CopyFolderFiles(const std::filesystem::path& from, const std::filesystem::path& to);

// Deletes every file of `folder` but those named in `kept` (UTF-8); sub-folders stay. Returns the names (UTF-8) of
// the files that could not be deleted.
std::vector<std::string> DeleteFolderFiles(const std::filesystem::path& folder,
                                           const std::vector<std::string>& kept = {});

// "name1, name2, ..." for a message.
std::string JoinNames(const std::vector<std::string>& names);

}  // namespace gux
