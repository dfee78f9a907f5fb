/*
 * Renames picture files in a project folder as one change that can be put back. Before renaming,
 * the paths are handed to KeepBeforeChange, and a refusal stops the change. Each rename that
 * succeeds is recorded in done_, and Undo reverses them newest first. On a failure, failed_ gets
 * the name the file had before this change, traced back through earlier renames, for the error
 * message. Temporary names from a counter let files trade places.
 */
#include "editors/framework/file_renames.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "model/unicode_text.h"
#include "session/file_keeping.h"

namespace gux {

namespace fs = std::filesystem;

namespace {

// The name `file` had before this change moved it (possibly through temporary names): the name to tell.
fs::path NameBefore(const std::vector<std::pair<fs::path, fs::path>>& done, fs::path file) {
    // Walks the renames newest first, following each one back. With done = {(a, t1), (t1, b)} and
    // file b, step (t1, b) gives t1, then (a, t1) gives a.
    for (auto step = done.rbegin(); step != done.rend(); ++step) {
        if (step->second == file) file = step->first;
    }
    return file;
}

}  // namespace

bool FileRenames::Move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // A missing source counts as success, since the path lists may name files that do not exist.
    if (!fs::exists(from, error)) return true;
    // An existing target is never overwritten; the move fails instead.
    if (fs::exists(to, error)) {
        failed_ = NameBefore(done_, from);
        return false;
    }
    if (!KeepBeforeChange(std::vector<fs::path>{from, to})) {
        failed_ = NameBefore(done_, from);
        return false;
    }
    fs::rename(from, to, error);
    if (error) {
        failed_ = NameBefore(done_, from);
        return false;
    }
    // Recorded only after the rename succeeds, so Undo reverses just the moves actually made.
    done_.emplace_back(from, to);
    return true;
}

bool FileRenames::MoveAll(const std::vector<fs::path>& from, const std::vector<fs::path>& to) {
    // Kept together: the journal writes them to the disk once for the whole renumbering.
    std::vector<fs::path> touched;
    // Pairs are taken by index, up to the shorter list.
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        touched.push_back(from[i]);
        touched.push_back(to[i]);
    }
    // An empty list skips the registration and succeeds. On a failed Move the loop below stops,
    // and earlier moves stay in done_ for Undo.
    if (!from.empty() && !KeepBeforeChange(touched)) {
        failed_ = NameBefore(done_, from.front());
        return false;
    }
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (!Move(from[i], to[i])) return false;
    }
    return true;
}

fs::path FileRenames::Temporary() {
    std::error_code error;
    for (;;) {
        char name[40];
        // The counter only grows, so names handed out earlier stay distinct even before any file
        // takes them: the first call tries "~gux-contents-1.tmp", the next "-2". Temporaries
        // depends on this, because exists() alone would return one name repeatedly.
        std::snprintf(name, sizeof name, "~gux-contents-%d.tmp", ++counter_);
        const fs::path candidate = folder_ / name;
        if (!fs::exists(candidate, error)) return candidate;
    }
}

std::vector<fs::path> FileRenames::Temporaries(std::size_t count) {
    std::vector<fs::path> names;
    for (std::size_t i = 0; i < count; ++i) names.push_back(Temporary());
    return names;
}

void FileRenames::Undo() {
    std::error_code ignored;
    // Rename errors are ignored. Clearing done_ makes a second Undo do nothing.
    for (auto step = done_.rbegin(); step != done_.rend(); ++step) fs::rename(step->second, step->first, ignored);
    done_.clear();
}

void RemoveFiles(const std::vector<fs::path>& files) {
    // Refused, the files stay: the project no longer names them.
    if (!KeepBeforeChange(files)) return;
    std::error_code ignored;
    // The error-code overload does not throw, so a file already missing is simply passed over.
    for (const fs::path& file : files) fs::remove(file, ignored);
}

void ShowRenameFailure(Ui& ui, const fs::path& file, const char* caption) {
    ui.ShowMessage("The file \"" + Utf8FromPath(file.filename()) + "\" could not be renamed, so nothing was changed...",
                   caption, MessageStyle::Error);
}

}  // namespace gux
