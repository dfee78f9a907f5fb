#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string_view>
#include <system_error>

#include "model/file_status.h"

namespace gux {

// Writes in binary to "<file>.tmp~" in the same folder, then renames it over `file`, so that a full
// disk or a crash never destroys the last good file.
FileStatus WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The same, with the contents produced by `writeContents` into the temporary file's stream.
FileStatus WriteFileAtomically(const std::filesystem::path& file,
                               const std::function<void(std::ostream&)>& writeContents);

// A file written in as many steps as it takes to "<file>.tmp~" in the same folder, and renamed over `file` only
// by Commit: `file` holds its old bytes or all the new ones, never a part. Given up without Commit, the temporary
// file is removed.
class AtomicFileWriting {
public:
    explicit AtomicFileWriting(std::filesystem::path file);
    // The temporary name of `file`, which the writing creates (or empties) at once.
    static std::filesystem::path TemporaryFor(const std::filesystem::path& file);
    AtomicFileWriting(const AtomicFileWriting&) = delete;
    AtomicFileWriting& operator=(const AtomicFileWriting&) = delete;
    ~AtomicFileWriting();

    // The temporary file's stream, which Commit checks for faults.
    std::ofstream& Out() { return out_; }
    // Closes the temporary file and puts it in place of `file`; or removes it and tells why not.
    FileStatus Commit();

private:
    std::filesystem::path file_;
    std::filesystem::path temporary_;
    std::ofstream out_;
    bool opened_ = false;
    bool committed_ = false;
};

// Copies `source` to a temporary file beside `destination`, then renames it over `destination`: the copy
// replaces the old file whole (copy_file of libstdc++ on Windows cannot overwrite an existing file).
std::error_code CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& destination);

}  // namespace gux
