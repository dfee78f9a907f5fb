#pragma once

#include <filesystem>

#include "model/atomic_file.h"
#include "model/file_status.h"
#include "model/project_writer.h"
#include "model/records.h"

// A project file written window by window as the windows become known, and its head (parameters and count of
// windows) last: a project that comes a window at a time is written without being held whole, with the bytes
// WriteProjectFile writes.

namespace gux {

class ProjectFileByWindows {
public:
    // Nothing is at `file` until Commit succeeds.
    explicit ProjectFileByWindows(const std::filesystem::path& file);

    // Appends window `number`, which comes after the window before it; valid only during the call.
    void Window(int number, const WindowRecord& window);
    // Writes the head and puts the file in place of `file`; or tells why not, leaving `file` as it was.
    FileStatus Commit(const ProgramParameters& parameters, int windowCount);

private:
    AtomicFileWriting file_;
    ProjectWriter windows_;
};

}  // namespace gux
