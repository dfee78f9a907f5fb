#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "session/ui.h"

// Renames of a project's picture files done as one change: each rename is remembered so that a failure puts
// everything back. Files change places through temporary names that no file of the folder has.

namespace gux {

class FileRenames {
public:
    explicit FileRenames(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Renames `from` to `to` when `from` exists; false when it cannot (the target taken included).
    bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
    // Moves each existing file of `from` to the same place in `to`.
    bool MoveAll(const std::vector<std::filesystem::path>& from, const std::vector<std::filesystem::path>& to);
    // A name in the folder that no file has: "~gux-contents-N.tmp".
    std::filesystem::path Temporary();
    std::vector<std::filesystem::path> Temporaries(std::size_t count);
    // Puts back every rename done, last first.
    void Undo();
    [[nodiscard]] const std::filesystem::path& Failed() const { return failed_; }

private:
    std::filesystem::path folder_;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> done_;
    std::filesystem::path failed_;
    int counter_ = 0;
};

// Removes the files that exist of `files`.
void RemoveFiles(const std::vector<std::filesystem::path>& files);

// "The file "X" could not be renamed, so nothing was changed..."
void ShowRenameFailure(Ui& ui, const std::filesystem::path& file, const char* caption);

}  // namespace gux
