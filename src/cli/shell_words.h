#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The words of an option variable such as FFLAGS, split as a POSIX shell splits a command's words, so that
// a value written for make or a shell means the same here; nothing is expanded and no shell runs.

namespace gux {

// The words of `text`: blanks, TABs and line breaks separate them; single quotes keep everything up to the
// next single quote; double quotes keep everything up to the next unescaped double quote, where a backslash
// escapes only "$", "`", a double quote, a backslash and a line break; outside quotes a backslash keeps the
// next character (a backslash and a line break together are removed). Quotes join the word around them
// ("-I'my dir'" is one word), and an empty pair of quotes is an empty word. A quote left open, or a
// backslash at the end, is a problem, returned as its description.
[[nodiscard]] std::variant<std::vector<std::string>, std::string> SplitShellWords(std::string_view text);

}  // namespace gux
