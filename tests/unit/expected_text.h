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
    const auto rule = [](std::string_view prefix, std::size_t hyphens) {
        return std::string(prefix).append(hyphens, '-');
    };
    const std::pair<std::string_view, std::string> names[] = {
        {"{R56}", rule("\t\t\t\t!", 56)},
        {"{R67}", rule("!", 67)},
        {"{R77}", rule("!", 77)},
        {"{R85}", rule("!", 85)},
        {"{R87}", rule("!", 87)},
        {"{P}", std::string(15, ' ').append("!")},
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
