#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "model/file_status.h"
#include "model/record_sizes.h"
#include "model/records.h"

namespace gux {

// "<folder>/<trimmed name>.gux": a project file is named after its application name.
std::filesystem::path ProjectFilePath(const std::filesystem::path& folder, std::string_view name);

// The file's bytes: every stored field in stored order, with the twelve signature blocks.
std::string SerializeProject(const Project& project);

// Parses and verifies a whole file's bytes. On success `project` is replaced by the new project;
// on any failure it is left exactly as it was.
FileStatus ParseProject(std::string_view bytes, std::unique_ptr<Project>& project);

// Writes to a temporary file in the same folder, then replaces `file`, so that a failure never
// destroys the last good file.
FileStatus WriteProjectFile(const Project& project, const std::filesystem::path& file);

// Reads and verifies `file`; `project` changes only when the whole file was read and verified.
FileStatus ReadProjectFile(const std::filesystem::path& file, std::unique_ptr<Project>& project);

// Whether `file` holds exactly the bytes of `project`; found without holding either whole.
bool ProjectFileHolds(const std::filesystem::path& file, const Project& project);

// Verifies bytes or a file as ParseProject and ReadProjectFile do, with the same outcome and reason,
// without holding the project in memory.
FileStatus CheckProject(std::string_view bytes);
FileStatus CheckProjectFile(const std::filesystem::path& file);
// The same, telling the number of windows of a sound file.
FileStatus CheckProjectFile(const std::filesystem::path& file, int& windowCount);

}  // namespace gux
