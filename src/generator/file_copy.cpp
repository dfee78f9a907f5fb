/*
 * Copies one file into a folder and records the outcome in a GenerationResult. A name without a
 * usable source goes once into Missing, and a file that is in place afterwards goes once into
 * Written. A failed copy overwrites Status instead. A destination that already holds the same
 * bytes is left untouched but still counts as written.
 */
#include "generator/file_copy.h"

#include <algorithm>
#include <system_error>

#include "model/atomic_file.h"
#include "model/file_comparison.h"
#include "model/plain_file_name.h"
#include "model/unicode_text.h"

namespace gux {
namespace {

// A linear search keeps each name once, in the order it was first added.
void AddOnce(std::vector<std::string>& names, std::string name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

}  // namespace

void CopyInto(const std::filesystem::path& source, const std::filesystem::path& targetFolder, std::string_view name,
              GenerationResult& result) {
    const std::filesystem::path destination = StoredFileIn(targetFolder, name, "");
    std::error_code error;
    // An empty path on either side is reported under the requested name.
    if (source.empty() || destination.empty()) {
        AddOnce(result.Missing, std::string(name));
        return;
    }
    // The error_code overload reports a failed query as false, so that case also counts as missing
    // and is recorded by its source path.
    if (!std::filesystem::is_regular_file(source, error)) {
        AddOnce(result.Missing, Utf8FromPath(source));
        return;
    }
    // Replacing a file costs a write and, on ext4, a flush of the new file: reading both is cheaper.
    if (!FilesHoldSameBytes(destination, source)) {
        // On failure Written is left unchanged, and Status carries both paths and the system
        // message.
        if (const std::error_code failed = CopyFileAtomically(source, destination)) {
            result.Status = FileStatus::Failure(FileErrorKind::CannotWrite, "Cannot copy \"" + Utf8FromPath(source) +
                                                                                "\" to \"" + Utf8FromPath(destination) +
                                                                                "\": " + failed.message() + ".");
            return;
        }
    }
    AddOnce(result.Written, std::string(name));
}

}  // namespace gux
