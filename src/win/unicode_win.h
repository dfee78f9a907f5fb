#pragma once

#include <windows.h>

#include <filesystem>
#include <string_view>

// The wide forms of the calls that carry a path or a message holding one: the ANSI forms would turn every letter
// of a user's folder names that the system's code page lacks into a question mark.

namespace gux::win {

// A message box of UTF-8 `text` and `caption` (the core's messages); the button pressed, as MessageBox returns it.
int ShowUtf8MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT flags);

// The working directory.
std::filesystem::path CurrentFolder();

// The folder of the running program's file.
std::filesystem::path ProgramFileFolder();

}  // namespace gux::win
