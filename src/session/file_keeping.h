#pragma once

#include <filesystem>
#include <vector>

#include "session/project_history.h"

// The file commands of the editors rename, copy over and remove the pictures of the open project deep inside the
// pages' flows. Before each of them touches a file, the file is kept by the history the wizard runs with, so that the
// command's undo can put it back. Without such a history (a test of one command) nothing is kept.

namespace gux {

// For its lifetime, the files about to change are kept by `history`.
class FileKeeping {
public:
    explicit FileKeeping(ProjectHistory& history);
    ~FileKeeping();
    FileKeeping(const FileKeeping&) = delete;
    FileKeeping& operator=(const FileKeeping&) = delete;

private:
    ProjectHistory* previous_;
};

// Called by every command before it renames, copies over or removes `file` (or each of `files`). False when the
// file must not change: the project is open read-only, or its journal cannot be written.
[[nodiscard]] bool KeepBeforeChange(const std::filesystem::path& file);
inline constexpr const char* kFileChangeRefused =
    "The files of the project cannot change: it is open read-only, or its journal of unsaved changes cannot be "
    "written.";
[[nodiscard]] bool KeepBeforeChange(const std::vector<std::filesystem::path>& files);

}  // namespace gux
