#include "model/atomic_file.h"

#include <fstream>
#include <string>
#include <system_error>

namespace gux {

FileStatus WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    return WriteFileAtomically(file, [bytes](std::ostream& out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    });
}

FileStatus WriteFileAtomically(const std::filesystem::path& file,
                               const std::function<void(std::ostream&)>& writeContents) {
    std::filesystem::path temporary = file;
    temporary += ".tmp~";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return FileStatus::Failure(FileErrorKind::CannotOpen,
                                       "Cannot create the file \"" + temporary.string() + "\".");
        }
        writeContents(out);
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return FileStatus::Failure(FileErrorKind::CannotWrite, "Cannot write the file \"" + file.string() + "\".");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return FileStatus::Failure(FileErrorKind::CannotWrite,
                                   "Cannot replace the file \"" + file.string() + "\": " + error.message() + ".");
    }
    return FileStatus::Success();
}

}  // namespace gux
