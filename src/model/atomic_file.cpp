#include "model/atomic_file.h"

#include <fstream>
#include <string>
#include <system_error>

#include "model/unicode_text.h"

namespace gux {

FileStatus WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    return WriteFileAtomically(
        file, [bytes](std::ostream& out) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); });
}

FileStatus WriteFileAtomically(const std::filesystem::path& file,
                               const std::function<void(std::ostream&)>& writeContents) {
    std::filesystem::path temporary = file;
    temporary += ".tmp~";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return FileStatus::Failure(FileErrorKind::CannotOpen,
                                       "Cannot create the file \"" + Utf8FromPath(temporary) + "\".");
        }
        writeContents(out);
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return FileStatus::Failure(FileErrorKind::CannotWrite,
                                       "Cannot write the file \"" + Utf8FromPath(file) + "\".");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return FileStatus::Failure(FileErrorKind::CannotWrite,
                                   "Cannot replace the file \"" + Utf8FromPath(file) + "\": " + error.message() + ".");
    }
    return FileStatus::Success();
}

std::error_code CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& destination) {
    std::filesystem::path temporary = destination;
    temporary += ".tmp~";
    std::error_code error;
    std::filesystem::remove(temporary, error);
    std::filesystem::copy_file(source, temporary, error);
    if (!error) std::filesystem::rename(temporary, destination, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return error;
}

}  // namespace gux
