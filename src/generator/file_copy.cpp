#include "generator/file_copy.h"

#include <algorithm>
#include <system_error>

namespace gux {
namespace {

void AddOnce(std::vector<std::string>& names, std::string name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

// Copies to a temporary file beside the destination, then renames it over the destination: the copy
// is replaced whole, like the generated text files, and libstdc++ on Windows fails to overwrite an existing
// file with copy_file.
std::error_code CopyReplacing(const std::filesystem::path& source, const std::filesystem::path& destination) {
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

}  // namespace

void CopyInto(const std::filesystem::path& source, const std::filesystem::path& targetFolder, std::string_view name,
              GenerationResult& result) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(source, error)) {
        AddOnce(result.Missing, source.string());
        return;
    }
    const std::filesystem::path destination = targetFolder / name;
    if (const std::error_code failed = CopyReplacing(source, destination)) {
        result.Status =
            FileStatus::Failure(FileErrorKind::CannotWrite, "Cannot copy \"" + source.string() + "\" to \"" +
                                                                destination.string() + "\": " + failed.message() + ".");
        return;
    }
    AddOnce(result.Written, std::string(name));
}

}  // namespace gux
