#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A project file names its pictures, icons and cursors by Windows-1252 text that is joined to the project folder
// and to the generated folder. Such a name must stay inside the folder it is joined to whoever wrote the file, so
// it must be a plain file name; and a folder may hold letters no code page has, so the join makes a wide path.

namespace gux {

// Why the visible text `name` is not a plain file name ("is not a plain file name", "names a device"); empty when
// it is one.
std::string PlainFileNameFault(std::string_view name);

[[nodiscard]] inline bool IsPlainFileName(std::string_view name) {
    return PlainFileNameFault(name).empty();
}

// Windows-1252 text as a path element: each byte becomes the character it stands for.
std::filesystem::path Windows1252Path(std::string_view text);

// The text of a path element in Windows-1252, or nothing when it holds a character the code page lacks.
std::optional<std::string> Windows1252Text(const std::filesystem::path& element);

// The one way from a stored name to a file: `name` + `extension` (".bmp") inside `folder`. When `name` is not a
// plain file name (an empty name included) it is the empty path, which names no file: every open, copy, rename
// and removal of it fails.
std::filesystem::path StoredFileIn(const std::filesystem::path& folder, std::string_view name,
                                   std::string_view extension);

}  // namespace gux
