#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The common dialogs and message boxes that a generated program's own code shows: texts and paths in the
// program's ANSI code page, as its Fortran strings and its file statements have them.

namespace gux::runtime {

// The window that a dialog of the program's code belongs to: the active window of the program, else the
// window last active among those that window 1 owns, else none.
[[nodiscard]] HWND ActiveOwner();

enum class FileDialogKind { Open, Save };

// What a file dialog asks.
struct FileQuestion {
    FileDialogKind Kind = FileDialogKind::Open;
    std::string Title;
    std::string Filter;            // "Name|pattern|Name|pattern"
    std::string DefaultExtension;  // added by the Save As dialog to a name typed without one
    std::string Initial;           // a file or a folder to start from, or empty
};

// The Open dialog (the file must exist) or the Save As dialog (asking before it replaces a file); the chosen
// path, or nothing when the user cancelled.
[[nodiscard]] std::optional<std::string> ChooseFile(HWND owner, const FileQuestion& question);

}  // namespace gux::runtime
