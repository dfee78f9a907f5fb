#pragma once

#include <string>
#include <string_view>
#include <vector>

// Arguments written out as a command line: for CreateProcessW (in UTF-8 here), which takes one string that the started
// program splits again, and for showing a command to the user so that it can be copied into a shell.

namespace gux {

// One argument as the Microsoft C run-time (and CommandLineToArgvW) splits it back out of a command line:
// quoted when it is empty or holds blanks, TABs, line breaks or double quotes; inside the quotes a double
// quote and the backslashes right before it or before the closing quote are escaped with backslashes.
[[nodiscard]] std::string QuoteWindowsArgument(std::string_view argument);

// The arguments quoted as above and joined by single blanks.
[[nodiscard]] std::string WindowsCommandLine(const std::vector<std::string>& arguments);

// One argument as a POSIX shell reads it back: left bare when it holds only characters that no shell
// interprets, otherwise in single quotes (a single quote inside becomes '\'').
[[nodiscard]] std::string QuotePosixArgument(std::string_view argument);

// A command as this system's command line would take it: Windows quoting on Windows, shell quoting
// elsewhere.
[[nodiscard]] std::string CommandText(const std::vector<std::string>& arguments);

}  // namespace gux
