/*
 * Splits text into words in one left-to-right pass. The cursor `at` walks the text, and the
 * optional `word` tells "between words" apart from "inside a word", even an empty one. The
 * `quoted` lambda reads a quoted run into that same word. Any error ends the split at once and
 * returns its description instead of words.
 */
#include "cli/shell_words.h"

#include <optional>

namespace gux {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// The characters that a backslash escapes inside double quotes.
bool EscapedInDoubleQuotes(char c) {
    return c == '$' || c == '`' || c == '"' || c == '\\' || c == '\n';
}

}  // namespace

std::variant<std::vector<std::string>, std::string> SplitShellWords(std::string_view text) {
    std::vector<std::string> words;
    std::optional<std::string> word;  // the word being read; nothing between words
    std::size_t at = 0;
    // Entered with `at` on the opening quote. Inside double quotes, a backslash before an
    // escapable character is dropped and that character kept, and a backslash with a line break
    // vanishes. Any other backslash stays, so "a\b" gives a\b.
    const auto quoted = [&](char quote) -> bool {
        // Reads past the closing quote; false when there is none.
        for (++at; at < text.size() && text[at] != quote; ++at) {
            if (quote == '"' && text[at] == '\\' && at + 1 < text.size() && EscapedInDoubleQuotes(text[at + 1])) {
                ++at;
                if (text[at] == '\n') continue;
            }
            word->push_back(text[at]);
        }
        if (at == text.size()) return false;
        ++at;
        return true;
    };
    while (at < text.size()) {
        const char c = text[at];
        if (IsBlank(c)) {
            if (word) words.push_back(std::move(*word));
            word.reset();
            ++at;
            continue;
        }
        if (c == '\\') {
            if (at + 1 == text.size()) return std::string("a backslash ends the text, escaping nothing");
            // A backslash and a line break join the lines, so "a\<line break>b" is the single word
            // ab.
            if (text[at + 1] != '\n') {
                if (!word) word.emplace();
                word->push_back(text[at + 1]);
            }
            at += 2;
            continue;
        }
        // The word is started before the quote test, so '' alone still yields one empty word.
        if (!word) word.emplace();
        if (c == '\'' || c == '"') {
            if (!quoted(c)) return std::string(c == '\'' ? "a single" : "a double") + " quote is not closed";
            continue;
        }
        word->push_back(c);
        ++at;
    }
    if (word) words.push_back(std::move(*word));
    return words;
}

}  // namespace gux
