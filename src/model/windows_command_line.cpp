/*
 * Splits a Windows command line into arguments in one left-to-right pass. The program name is read
 * by its own simpler rule, then each later word by a loop whose `quoted` flag decides whether
 * blanks end it. The result always holds the program name first, which is empty for an empty line.
 */
#include "model/windows_command_line.h"

namespace gux {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::vector<std::string> SplitWindowsCommandLine(std::string_view line) {
    std::vector<std::string> arguments;
    std::size_t at = 0;
    std::string program;
    if (at < line.size() && line[at] == '"') {
        const std::size_t close = line.find('"', at + 1);
        program = line.substr(at + 1, close == std::string_view::npos ? std::string_view::npos : close - at - 1);
        // An unclosed quote takes the rest of the line. After the closing quote, characters up to
        // the next blank still join the name, so "a b"c gives `a bc`.
        at = close == std::string_view::npos ? line.size() : close + 1;
    }
    while (at < line.size() && !IsBlank(line[at])) program += line[at++];
    arguments.push_back(std::move(program));

    while (true) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        if (at >= line.size()) return arguments;
        std::string argument;
        bool quoted = false;
        while (at < line.size() && (quoted || !IsBlank(line[at]))) {
            if (line[at] == '\\') {
                std::size_t backslashes = 0;
                while (at < line.size() && line[at] == '\\') ++backslashes, ++at;
                if (at < line.size() && line[at] == '"') {
                    argument.append(backslashes / 2, '\\');
                    if (backslashes % 2 == 1) {
                        argument += '"';
                        ++at;
                    }
                } else {
                    argument.append(backslashes, '\\');
                }
            } else if (line[at] == '"') {
                // A doubled quote inside quotes gives one literal quote and keeps the word quoted.
                if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
                    argument += '"';
                    at += 2;
                } else {
                    quoted = !quoted;
                    ++at;
                }
            } else {
                argument += line[at++];
            }
        }
        arguments.push_back(std::move(argument));
    }
}

}  // namespace gux
