/*
 * Works out which project a command-line path names. A folder is read as the project file named
 * after it, and anything else as the file itself. The result also records whether that file lies
 * in its own project folder inside the program folder's projects archive.
 */
#include "shell/start_project.h"

#include <system_error>

#include "model/program_folders.h"
#include "model/project_file.h"
#include "session/name_dialog.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // A comparison that fails, for example because a path does not exist, counts as a different
    // folder.
    return fs::equivalent(a, b, error) && !error;
}

}  // namespace

StartProject StartProjectOf(const fs::path& argument, const fs::path& programFolder) {
    std::error_code error;
    // lexically_normal removes "." and "..", but a trailing separator stays and leaves an empty
    // filename, which is handled below.
    const fs::path absolute = fs::absolute(argument, error).lexically_normal();
    StartProject start;
    if (fs::is_directory(absolute, error)) {
        start.Name = FolderName(absolute);
        // With a trailing separator the filename is empty, and parent_path drops only that
        // separator, so the file is still looked for inside the folder.
        start.File = ProjectFilePath(absolute.has_filename() ? absolute : absolute.parent_path(), start.Name);
    } else {
        start.File = absolute;
        start.Name = FolderName(absolute.stem());
    }
    const fs::path folder = start.File.parent_path();
    // Both must hold: the file's folder is a direct child of the projects folder, and FindEntry
    // finds the file's project name at index 0 of a one-entry list holding that folder's name.
    start.InArchive = SameFolder(folder.parent_path(), programFolder / kProjectsFolderName) &&
                      FindEntry({FolderName(folder)}, start.Name) == 0;
    // The name then takes the folder's own spelling.
    if (start.InArchive) start.Name = FolderName(folder);
    return start;
}

}  // namespace gux
