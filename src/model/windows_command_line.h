#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gux {

// The arguments of a Windows command line (UTF-8 here) as the Microsoft C run-time and CommandLineToArgvW split
// them: the program's name first, up to the first blank or TAB, or between double quotes with nothing escaped;
// then words separated by blanks and TABs, where double quotes keep blanks, 2n backslashes before a double quote
// become n and the quote opens or closes, 2n + 1 become n and a literal double quote, two double quotes inside
// quotes are one literal double quote, and other backslashes are kept as they are.
[[nodiscard]] std::vector<std::string> SplitWindowsCommandLine(std::string_view line);

}  // namespace gux
