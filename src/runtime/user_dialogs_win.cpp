// The Open, Save As and folder dialogs and the message boxes of the routines that a generated program's code
// calls (GetGUXOpenFileName, GetGUXSaveFileName, GetGUXFolderName, ShowGUXMessage). A chosen path that does not
// fit the program's string is not cut, which would name another file: the routine says so and returns none.

#include "runtime/user_dialogs_win.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "preview/preview_state_win.h"
#include "runtime/fortran_strings.h"
#include "win/common_dialog_filter.h"

namespace gux::runtime {
namespace {

// Room for the longest path Windows knows, whatever the program's string holds.
constexpr DWORD kPathRoom = 32768;

// What the routines give back in `ok`.
constexpr std::int32_t kChosen = 1;
constexpr std::int32_t kCancelled = 0;
constexpr std::int32_t kTooLong = -1;

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The chosen path into the program's string, or nothing there when it does not fit.
std::int32_t PutChosenPath(const std::optional<std::string>& chosen, char* path, std::int32_t capacity) {
    if (!chosen || chosen->size() > static_cast<std::size_t>(capacity < 0 ? 0 : capacity)) {
        PutFortranString({}, path, capacity);
        return chosen ? kTooLong : kCancelled;
    }
    PutFortranString(*chosen, path, capacity);
    return kChosen;
}

// Selects the folder the program asked to start from once the dialog is up, and gives it the program's title
// (the folder dialog's own title says only "Browse for Folder").
int CALLBACK FolderDialogStarted(HWND dialog, UINT message, LPARAM, LPARAM data) {
    if (message != BFFM_INITIALIZED) return 0;
    const auto* question = reinterpret_cast<const FileQuestion*>(data);
    if (!question->Title.empty()) SetWindowTextA(dialog, question->Title.c_str());
    if (!question->Initial.empty()) {
        SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(question->Initial.c_str()));
    }
    return 0;
}

std::optional<std::string> ChooseFolder(HWND owner, const FileQuestion& question) {
    BROWSEINFOA browse{};
    browse.hwndOwner = owner;
    browse.lpszTitle = question.Title.c_str();
    browse.ulFlags = BIF_RETURNONLYFSDIRS;
    browse.lpfn = FolderDialogStarted;
    browse.lParam = reinterpret_cast<LPARAM>(&question);
    LPITEMIDLIST chosen = SHBrowseForFolderA(&browse);
    if (chosen == nullptr) return std::nullopt;
    std::string path(MAX_PATH, '\0');
    const bool named = SHGetPathFromIDListA(chosen, path.data()) != FALSE;
    ILFree(chosen);
    if (!named) return std::nullopt;
    path.resize(path.find('\0'));
    return path;
}

enum class Kind : std::int32_t { Information = 1, Warning, Error, QuestionYesNo, QuestionYesNoCancel, OkCancel };

// The buttons and icon of a kind of message, or 0 for a number that names no kind.
UINT MessageBoxStyle(std::int32_t kind) {
    switch (static_cast<Kind>(kind)) {
        case Kind::Information:
            return MB_OK | MB_ICONINFORMATION;
        case Kind::Warning:
            return MB_OK | MB_ICONWARNING;
        case Kind::Error:
            return MB_OK | MB_ICONERROR;
        case Kind::QuestionYesNo:
            return MB_YESNO | MB_ICONQUESTION;
        case Kind::QuestionYesNoCancel:
            return MB_YESNOCANCEL | MB_ICONQUESTION;
        case Kind::OkCancel:
            return MB_OKCANCEL | MB_ICONQUESTION;
    }
    return 0;
}

}  // namespace

HWND ActiveOwner() {
    if (const HWND active = GetActiveWindow(); active != nullptr) return active;
    const HWND first = preview::Preview::Instance().Running() ? preview::Preview::Instance().WindowHandle(1) : nullptr;
    return first != nullptr ? GetLastActivePopup(first) : nullptr;
}

std::optional<std::string> ChooseFile(HWND owner, const FileQuestion& question) {
    const std::string filter = win::CommonDialogFilter(question.Filter);
    std::string file(kPathRoom, '\0');
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = kPathRoom;
    dialog.lpstrTitle = question.Title.empty() ? nullptr : question.Title.c_str();
    dialog.lpstrDefExt = question.DefaultExtension.empty() ? nullptr : question.DefaultExtension.c_str();
    if (IsFolder(question.Initial)) {
        dialog.lpstrInitialDir = question.Initial.c_str();
    } else {
        file.replace(0, question.Initial.size(), question.Initial);
    }
    // The program's relative paths stay relative to the folder it started in.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
    bool chosen = false;
    if (question.Kind == FileDialogKind::Open) {
        dialog.Flags |= OFN_FILEMUSTEXIST;
        chosen = GetOpenFileNameA(&dialog) != FALSE;
    } else {
        dialog.Flags |= OFN_OVERWRITEPROMPT;
        chosen = GetSaveFileNameA(&dialog) != FALSE;
    }
    if (!chosen) return std::nullopt;
    file.resize(file.find('\0'));
    return file;
}

}  // namespace gux::runtime

using gux::runtime::FileDialogKind;
using gux::runtime::FileQuestion;
using gux::runtime::TrimmedFromFortran;

extern "C" {

// The Open (save 0) or Save As (save 1) dialog into the program's string `path` of `capacity` bytes, which holds
// the file or folder to start from; 1 chosen, 0 cancelled, -1 chosen but too long for the string.
std::int32_t gux_rt_choose_file(std::int32_t save, const char* title, std::int32_t titleLength, const char* filter,
                                std::int32_t filterLength, const char* extension, std::int32_t extensionLength,
                                char* path, std::int32_t capacity) {
    const FileQuestion question{save != 0 ? FileDialogKind::Save : FileDialogKind::Open,
                                TrimmedFromFortran(title, titleLength), TrimmedFromFortran(filter, filterLength),
                                TrimmedFromFortran(extension, extensionLength), TrimmedFromFortran(path, capacity)};
    return gux::runtime::PutChosenPath(gux::runtime::ChooseFile(gux::runtime::ActiveOwner(), question), path, capacity);
}

// The folder dialog, likewise.
std::int32_t gux_rt_choose_folder(const char* title, std::int32_t titleLength, char* path, std::int32_t capacity) {
    FileQuestion question;
    question.Title = TrimmedFromFortran(title, titleLength);
    question.Initial = TrimmedFromFortran(path, capacity);
    return gux::runtime::PutChosenPath(gux::runtime::ChooseFolder(gux::runtime::ActiveOwner(), question), path,
                                       capacity);
}

// A message box of a kind (1 information, 2 warning, 3 error, 4 question with Yes and No, 5 the same with
// Cancel, 6 OK and Cancel), modal to the active window; the button pressed (IDOK 1, IDCANCEL 2, IDYES 6, IDNO
// 7), or 0 with no box for a kind that is none of these.
std::int32_t gux_rt_show_message(const char* text, std::int32_t textLength, const char* caption,
                                 std::int32_t captionLength, std::int32_t kind) {
    const UINT style = gux::runtime::MessageBoxStyle(kind);
    if (style == 0) return 0;
    const std::string shown = TrimmedFromFortran(text, textLength);
    const std::string title = TrimmedFromFortran(caption, captionLength);
    return MessageBoxA(gux::runtime::ActiveOwner(), shown.c_str(), title.c_str(), style | MB_APPLMODAL);
}

}  // extern "C"
