#include "model/atomic_file.h"

#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "model/unicode_text.h"

namespace gux {

FileStatus WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    return WriteFileAtomically(
        file, [bytes](std::ostream& out) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); });
}

FileStatus WriteFileAtomically(const std::filesystem::path& file,
                               const std::function<void(std::ostream&)>& writeContents) {
    AtomicFileWriting writing(file);
    // If the temporary file did not open, the contents are never produced, and Commit reports
    // CannotOpen.
    if (writing.Out()) writeContents(writing.Out());
    return writing.Commit();
}

std::filesystem::path AtomicFileWriting::TemporaryFor(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp~";
    return temporary;
}

AtomicFileWriting::AtomicFileWriting(std::filesystem::path file)
    : file_(std::move(file)), temporary_(TemporaryFor(file_)) {
    // Truncating empties any temporary file left behind by an earlier run.
    out_.open(temporary_, std::ios::binary | std::ios::trunc);
    opened_ = out_.is_open();
}

AtomicFileWriting::~AtomicFileWriting() {
    // A file that never opened left nothing to remove, and a committed one has already been
    // renamed away. Every failed Commit leaves committed_ false, so its temporary file is removed
    // here.
    if (!opened_ || committed_) return;
    out_.close();
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
}

FileStatus AtomicFileWriting::Commit() {
    if (!opened_) {
        return FileStatus::Failure(FileErrorKind::CannotOpen,
                                   "Cannot create the file \"" + Utf8FromPath(temporary_) + "\".");
    }
    // Closing flushes the buffer, so a full disk shows up in the stream state checked next.
    out_.close();
    if (!out_) {
        return FileStatus::Failure(FileErrorKind::CannotWrite,
                                   "Cannot write the file \"" + Utf8FromPath(file_) + "\".");
    }
    std::error_code error;
    std::filesystem::rename(temporary_, file_, error);
    if (error) {
        return FileStatus::Failure(FileErrorKind::CannotWrite,
                                   "Cannot replace the file \"" + Utf8FromPath(file_) + "\": " + error.message() + ".");
    }
    committed_ = true;
    return FileStatus::Success();
}

std::error_code CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& destination) {
    const std::filesystem::path temporary = AtomicFileWriting::TemporaryFor(destination);
    std::error_code error;
    // This removes a stale temporary file. Its outcome is overwritten by copy_file, which reports
    // its own error.
    std::filesystem::remove(temporary, error);
    std::filesystem::copy_file(source, temporary, error);
    if (!error) std::filesystem::rename(temporary, destination, error);
    // On any failure the temporary file is deleted, so no ".tmp~" stays beside the destination.
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return error;
}

}  // namespace gux
