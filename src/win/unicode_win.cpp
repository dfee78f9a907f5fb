/*
 * Makes wide-character Win32 calls for message boxes and folders: UTF-8 text goes through
 * WideFromUtf8, and paths are built from wide strings.
 */
#include "win/unicode_win.h"

#include <string>

#include "model/unicode_text.h"

namespace gux::win {

int ShowUtf8MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT flags) {
    return MessageBoxW(owner, WideFromUtf8(text).c_str(), WideFromUtf8(caption).c_str(), flags);
}

std::filesystem::path CurrentFolder() {
    // With a zero-size buffer, GetCurrentDirectoryW returns the size needed including the NUL; the
    // second call returns the length without it, which the resize trims to.
    std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
    folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return folder;
}

std::filesystem::path ProgramFileFolder() {
    // The buffer grows until the whole path fits: a folder may be longer than MAX_PATH.
    std::wstring file(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size()));
        // A return equal to the buffer size means the path was cut short, so the buffer doubles:
        // 260, then 520, then 1040.
        if (length < file.size()) {
            file.resize(length);
            return std::filesystem::path(file).parent_path();
        }
        file.resize(file.size() * 2);
    }
}

}  // namespace gux::win
