/*
 * Quotes arguments so that the started program or a shell splits them back into the same words: by
 * the Microsoft run-time rules for one command-line string, or with single quotes for a POSIX
 * shell. CommandText picks the rules of the platform it is built for.
 */
#include "cli/argument_quoting.h"

#include <algorithm>

namespace gux {
namespace {

// Bytes above 127 fall outside every range and the list, so any non-ASCII argument gets quoted.
bool IsShellNeutral(char c) {
    const auto code = static_cast<unsigned char>(c);
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') ||
           std::string_view("_-+./:,@").find(c) != std::string_view::npos;
}

}  // namespace

std::string QuoteWindowsArgument(std::string_view argument) {
    // An empty argument is quoted too, as two double quotes; left bare it would vanish from the
    // line.
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string_view::npos) {
        return std::string(argument);
    }
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless a double quote follows them.
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // The closing quote follows: the backslashes before it must not escape it.
    quoted.append(backslashes * 2, '\\');
    quoted += '"';
    return quoted;
}

std::string WindowsCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) line += ' ';
        line += QuoteWindowsArgument(argument);
    }
    return line;
}

std::string QuotePosixArgument(std::string_view argument) {
    if (!argument.empty() && std::all_of(argument.begin(), argument.end(), IsShellNeutral)) {
        return std::string(argument);
    }
    std::string quoted = "'";
    for (const char c : argument) {
        // The quote closes the quoted text, adds an escaped quote and opens it again, so it's
        // becomes 'it'\''s'.
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    quoted += '\'';
    return quoted;
}

std::string CommandText(const std::vector<std::string>& arguments) {
#ifdef _WIN32
    return WindowsCommandLine(arguments);
#else
    std::string text;
    for (const std::string& argument : arguments) {
        if (!text.empty()) text += ' ';
        text += QuotePosixArgument(argument);
    }
    return text;
#endif
}

}  // namespace gux
