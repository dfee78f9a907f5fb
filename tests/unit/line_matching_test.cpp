// Pairing the equal lines of two texts: the pairs must form a longest common subsequence, whatever the texts.

#include "generator/line_matching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace gux {
namespace {

// The length of a longest common subsequence, by the textbook table.
std::size_t CommonLength(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
    // table[i][j] holds the common length of the suffixes a[i..] and b[j..]. The extra row and
    // column of zeros stand for empty suffixes. Filling from the ends means both neighbours are
    // ready when a cell is computed.
    std::vector<std::vector<std::size_t>> table(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
    // The `i-- > 0` form visits size-1 down to 0 without the unsigned index wrapping below zero.
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;) {
            table[i][j] = a[i] == b[j] ? table[i + 1][j + 1] + 1 : std::max(table[i + 1][j], table[i][j + 1]);
        }
    }
    return table[0][0];
}

// Checks that `matches` pairs equal lines, in order in both lists, as many as a longest common subsequence has.
void ExpectLongestCommonSubsequence(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
    // MatchLines gives, for each line of a, the index of its partner in b, or kUnmatched.
    const std::vector<std::size_t> matches = MatchLines(a, b);
    ASSERT_EQ(matches.size(), a.size());
    std::size_t paired = 0;
    std::size_t nextB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (matches[i] == kUnmatched) continue;
        ASSERT_LT(matches[i], b.size());
        // nextB is one past the previous partner, so partners must strictly increase. This also
        // forbids two lines sharing one partner.
        EXPECT_GE(matches[i], nextB) << "line " << i << " is paired out of order";
        EXPECT_EQ(a[i], b[matches[i]]) << "line " << i;
        nextB = matches[i] + 1;
        ++paired;
    }
    // Equality with the table's length shows that the pairing is not only valid but longest.
    EXPECT_EQ(paired, CommonLength(a, b));
}

// Only six distinct lines, so random texts hold many repeats and many equally long subsequences to
// choose among.
const std::vector<std::string_view> kWords{"select", "case(1)", "!---", "end select", "return", "x = 1"};

// The length is drawn from 0 to maxLength inclusive, so empty texts occur. Only the first
// `alphabet` words are used, and alphabet must be at least 1.
std::vector<std::string_view> RandomLines(std::mt19937& random, std::size_t maxLength, std::size_t alphabet) {
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> word(0, alphabet - 1);
    std::vector<std::string_view> lines(length(random));
    for (std::string_view& line : lines) line = kWords[word(random)];
    return lines;
}

TEST(MatchLines, ChosenCases) {
    const struct {
        const char* what;
        std::vector<std::string_view> a;
        std::vector<std::string_view> b;
    } cases[] = {
        {"both empty", {}, {}},
        {"first empty", {}, {"a", "b"}},
        {"second empty", {"a", "b"}, {}},
        {"equal", {"a", "b", "c"}, {"a", "b", "c"}},
        {"nothing in common", {"a", "b"}, {"c", "d", "e"}},
        {"lines added", {"a", "x", "b", "y", "y", "c"}, {"a", "b", "c"}},
        {"lines removed", {"a", "c"}, {"a", "b", "c", "d"}},
        {"a line edited", {"a", "B", "c"}, {"a", "b", "c"}},
        {"repeated lines", {"!", "!", "x", "!", "!"}, {"!", "x", "!", "!", "!"}},
        {"reversed", {"a", "b", "c", "d"}, {"d", "c", "b", "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectLongestCommonSubsequence(c.a, c.b);
    }
}

TEST(MatchLines, RandomTextsOfFewDistinctLines) {
    // A fixed seed makes a failing round reproduce.
    std::mt19937 random(20261213);
    for (int round = 0; round < 3000; ++round) {
        // The alphabet cycles through sizes 1 to 6, from a single repeated line to every word.
        const std::size_t alphabet = 1 + round % kWords.size();
        const std::vector<std::string_view> a = RandomLines(random, 30, alphabet);
        const std::vector<std::string_view> b = RandomLines(random, 30, alphabet);
        SCOPED_TRACE("round " + std::to_string(round));
        ExpectLongestCommonSubsequence(a, b);
        // Stopping at the first failing round keeps one fault from flooding the output.
        if (HasFailure()) return;
    }
}

TEST(MatchLines, AGeneratedTextWithScatteredInsertions) {
    // A long text edited in a few places, as a user edits a generated source.
    std::vector<std::string_view> generated;
    // line * 7 % 5 walks words 0 to 4 in a repeating order of period 5, so the text is long and
    // highly repetitive.
    for (int line = 0; line < 4000; ++line) generated.push_back(kWords[static_cast<std::size_t>(line * 7 % 5)]);
    std::vector<std::string_view> edited = generated;
    // Inserting from the highest position down keeps each index pointing into the unedited text.
    for (std::size_t at : {3900u, 2500u, 1200u, 10u}) edited.insert(edited.begin() + at, "call user_code()");
    // After the insertions, index 3000 holds a generated line, so one original line is removed.
    edited.erase(edited.begin() + 3000);

    const std::vector<std::size_t> matches = MatchLines(edited, generated);

    EXPECT_EQ(std::count(matches.begin(), matches.end(), kUnmatched), 4);
    // The edited text has 4000 + 4 - 1 = 4003 lines. 4003 - 4 unmatched = 3999, which is every
    // generated line but the erased one.
    EXPECT_EQ(edited.size() - static_cast<std::size_t>(std::count(matches.begin(), matches.end(), kUnmatched)),
              generated.size() - 1);
}

}  // namespace
}  // namespace gux
