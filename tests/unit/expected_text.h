#pragma once

#include <string>
#include <string_view>
#include <utility>

// Expected generated text written by hand, one file line per source line: the leading blank of each line
// is written out, "\t" stands for a TAB, a final "|" shows where trailing blanks end, and the named comment
// lines of the generated sources are written by name: {R56} is four TABs, "!" and 56 hyphens; {R67},
// {R77}, {R85} and {R87} are "!" and 67, 77, 85 or 87 hyphens; {P} is fifteen blanks and "!".
// Every line ends in CR LF. A newline right after the opening of a raw string is not a line.
inline std::string ExpectedText(std::string_view text) {
    if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
    const std::pair<std::string_view, std::string> names[] = {
        {"{R56}", "\t\t\t\t!" + std::string(56, '-')}, {"{R67}", "!" + std::string(67, '-')},
        {"{R77}", "!" + std::string(77, '-')},         {"{R85}", "!" + std::string(85, '-')},
        {"{R87}", "!" + std::string(87, '-')},         {"{P}", std::string(15, ' ') + "!"},
        {"\\t", "\t"},
    };
    std::string out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '|') line.remove_suffix(1);
        std::string expanded(line);
        for (const auto& [name, value] : names) {
            for (std::size_t at = expanded.find(name); at != std::string::npos;
                 at = expanded.find(name, at + value.size())) {
                expanded.replace(at, name.size(), value);
            }
        }
        out += expanded + "\r\n";
    }
    return out;
}
