// Option variables split into words as a POSIX shell splits them: every kind of quote and escape, and the
// problems of a quote left open.

#include "cli/shell_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gux {
namespace {

using Words = std::vector<std::string>;

// SplitShellWords returns a variant that holds either the words or a problem string. Each case
// gives the input and the exact words expected, including empty words from empty quotes.
TEST(SplitShellWords, SplitsAsAShellDoes) {
    const struct {
        const char* context;
        std::string text;
        Words words;
    } cases[] = {
        {"nothing", "", {}},
        {"only blanks", " \t\n ", {}},
        {"one word", "-O3", {"-O3"}},
        {"blanks, TABs and line breaks separate",
         "  -O3\t-march=native\n-fopenmp  ",
         {"-O3", "-march=native", "-fopenmp"}},
        {"single quotes keep blanks", "-I'C:/My Libraries' -lm", {"-IC:/My Libraries", "-lm"}},
        {"single quotes keep backslashes and double quotes", R"('a\b "c"')", {R"(a\b "c")"}},
        {"double quotes keep blanks and single quotes", R"("-L/opt/lib dir" "it's")", {"-L/opt/lib dir", "it's"}},
        {"escapes inside double quotes", R"("a\"b\\c\$d\`e")", {R"(a"b\c$d`e)"}},
        {"other backslashes inside double quotes stay", R"("C:\lib\x")", {R"(C:\lib\x)"}},
        {"backslash and line break inside double quotes", "\"a\\\nb\"", {"ab"}},
        {"backslash outside quotes keeps the next character", R"(my\ lib.a \'x \\)", {"my lib.a", "'x", "\\"}},
        {"backslash and line break join the lines", "-O2 \\\n-g", {"-O2", "-g"}},
        {"backslash and line break inside a word", "-fche\\\nck=all", {"-fcheck=all"}},
        {"quotes join the word around them", R"(-D'A B'"C D"E)", {"-DA BC DE"}},
        {"empty quotes are an empty word", R"('' "" x'')", {"", "", "x"}},
        {"no expansion", "$HOME *.a ~/lib `date`", {"$HOME", "*.a", "~/lib", "`date`"}},
    };
    for (const auto& c : cases) {
        // The case's context labels any failure in this iteration.
        SCOPED_TRACE(c.context);
        const auto split = SplitShellWords(c.text);
        // On failure the problem text is printed. ASSERT ends the test here, so std::get<Words>
        // never runs on the wrong alternative.
        ASSERT_TRUE(std::holds_alternative<Words>(split)) << std::get<std::string>(split);
        EXPECT_EQ(std::get<Words>(split), c.words);
    }
}

// An unclosed quote or a trailing backslash yields a problem string instead of words. The
// escaped-quote case shows that \" inside double quotes does not close them.
TEST(SplitShellWords, NamesAQuoteLeftOpen) {
    const struct {
        const char* context;
        std::string text;
        std::string problem;
    } cases[] = {
        {"single quote", "-I'my dir", "a single quote is not closed"},
        {"double quote", R"(-O2 "-Ia)", "a double quote is not closed"},
        {"escaped closing double quote", R"("a\")", "a double quote is not closed"},
        {"backslash at the end", R"(-O2 \)", "a backslash ends the text, escaping nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        const auto split = SplitShellWords(c.text);
        // ASSERT ends the test before std::get<std::string> could run on a words result.
        ASSERT_TRUE(std::holds_alternative<std::string>(split));
        EXPECT_EQ(std::get<std::string>(split), c.problem);
    }
}

}  // namespace
}  // namespace gux
