/*
 * Turns a failed open into a FileStatus failure whose message starts with the quoted UTF-8 path. A
 * missing file gives NotFound and a folder gives CannotOpen. A fresh open that leaves EACCES gives
 * NoPermission, and anything else gives CannotOpen.
 */
#include "model/open_failure.h"

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

#include "model/unicode_text.h"

namespace gux {

FileStatus OpenFailure(const std::filesystem::path& file) {
    const std::string opening = "Cannot open the file \"" + Utf8FromPath(file) + "\": ";
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return FileStatus::Failure(FileErrorKind::NotFound, opening + "it does not exist.");
    }
    if (std::filesystem::is_directory(status)) {
        return FileStatus::Failure(FileErrorKind::CannotOpen, opening + "it is a folder.");
    }
    // Cleared first, so that an EACCES left by an earlier call cannot be read as the cause of this
    // open.
    errno = 0;
    const std::ifstream probe(file, std::ios::binary);
    if (!probe && errno == EACCES) {
        return FileStatus::Failure(FileErrorKind::NoPermission, opening + "you have no permission to read it.");
    }
    return FileStatus::Failure(FileErrorKind::CannotOpen, opening + "it cannot be read.");
}

}  // namespace gux
