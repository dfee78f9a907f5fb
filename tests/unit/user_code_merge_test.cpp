// Keeping a user's lines of a handler source across generations, on small sources of the generated shape: which
// lines are the user's, where each goes in the new text, and what has no place there any more.

#include "generator/user_code_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expected_text.h"

namespace gux {
namespace {

struct ControlCase {
    int Number;
    std::vector<std::string> Comment;  // the lines between the block's rules
};

struct WindowCase {
    int Number;
    std::vector<ControlCase> Controls;
};

// A subroutine "Handler" with a select over `windows` and their controls, or a dummy body without windows, in the
// generated form; lines as for ExpectedText.
std::string HandlerText(const std::vector<WindowCase>& windows) {
    std::string text = " subroutine Handler(WndNumber,ControlNumber)\n integer*4 WndNumber,ControlNumber\n {R67}\n";
    if (windows.empty()) {
        text += "       \n {R67}\n ! You have no controls in your program.\n {R67}\n       \n";
    } else {
        text += " \\tselect case(WndNumber)\n";
        for (const WindowCase& window : windows) {
            text += " \\t\\tcase(" + std::to_string(window.Number) + ")\n \\t\\t\\tselect case(ControlNumber)\n";
            for (const ControlCase& control : window.Controls) {
                text += " \\t\\t\\t\\tcase(" + std::to_string(control.Number) + ")\n {R56}\n";
                for (const std::string& line : control.Comment) text += " \\t\\t\\t\\t!  " + line + "\n";
                text += " {R56}\n";
            }
            text += " \\t\\t\\tend select\n";
        }
        text += " \\tend select\n";
    }
    return ExpectedText(text + " return\n end\n");
}

// `text` with `lines` inserted after its line `after` (0: before the first line), each line ending in CR LF.
std::string WithLines(const std::string& text, std::size_t after, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (std::size_t line = 0; line < after; ++line) at = text.find('\n', at) + 1;
    std::string inserted;
    for (const std::string& line : lines) inserted += line + "\r\n";
    return text.substr(0, at) + inserted + text.substr(at);
}

std::string Merged(const std::string& current, const std::string& oldGenerated, const std::string& newGenerated) {
    return PlaceUserLines(FindUserLines(current, oldGenerated), newGenerated).Text;
}

const std::vector<WindowCase> kTwoControls{{1, {{1, {"first"}}, {2, {"second"}}}}};
// Line numbers in the text of kTwoControls, counted from 1.
constexpr std::size_t kDeclaration = 2;
constexpr std::size_t kWindowCase = 5;
constexpr std::size_t kFirstClosingRule = 10;
constexpr std::size_t kSecondCommentLine = 13;
constexpr std::size_t kInnerEnd = 15;
constexpr std::size_t kOuterEnd = 16;

TEST(FindUserLines, AGenerationIsNoUserCodeWhateverItsLineEndsAndTrailingBlanks) {
    const std::string generated = HandlerText(kTwoControls);
    std::string edited;
    for (const char c : generated) {
        if (c == '\r') continue;
        edited += c == '\n' ? "  \t\n" : std::string(1, c);
    }
    EXPECT_TRUE(FindUserLines(generated, generated).empty());
    EXPECT_TRUE(FindUserLines(edited, generated).empty());
}

TEST(FindUserLines, EachUserLineFollowsTheNearestGeneratedLine) {
    const std::string generated = HandlerText(kTwoControls);
    const std::string current = WithLines(
        WithLines(WithLines(generated, kFirstClosingRule, {" x = 1", " y = 2"}), kDeclaration, {" integer*4 x, y"}), 0,
        {" ! my handlers"});

    const std::vector<UserLine> lines = FindUserLines(current, generated);

    ASSERT_EQ(lines.size(), 4u);
    EXPECT_FALSE(lines[0].After.has_value());
    EXPECT_EQ(lines[0].Text, " ! my handlers");
    ASSERT_TRUE(lines[1].After.has_value());
    EXPECT_EQ(lines[1].After->Block, (BlockKey{"Handler", 0, 0, SourcePart::Head}));
    EXPECT_EQ(lines[1].After->Index, 1);
    EXPECT_FALSE(lines[1].AfterLastOfBlock);
    for (const UserLine& line : {lines[2], lines[3]}) {
        ASSERT_TRUE(line.After.has_value());
        EXPECT_EQ(line.After->Block, (BlockKey{"Handler", 1, 1, SourcePart::Control}));
        EXPECT_EQ(line.After->Index, 3);
        EXPECT_TRUE(line.AfterLastOfBlock);
    }
    EXPECT_EQ(lines[3].Text, " y = 2");
    EXPECT_EQ(CountBlocks(lines), 3);
}

TEST(FindUserLines, AnEditedGeneratedLineIsTheUsers) {
    const std::string generated = HandlerText(kTwoControls);
    std::string current = generated;
    current.replace(current.find("!  second"), 9, "!  second, reads the step");

    const std::vector<UserLine> lines = FindUserLines(current, generated);

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text, " \t\t\t\t!  second, reads the step");
    EXPECT_EQ(lines[0].After->Block, (BlockKey{"Handler", 1, 2, SourcePart::Control}));
    EXPECT_EQ(lines[0].After->Index, 1);
    // Kept beside the line generated anew: nothing the user wrote is lost.
    EXPECT_EQ(Merged(current, generated, generated), WithLines(generated, kSecondCommentLine - 1, {lines[0].Text}));
}

// Found by fuzzing: an empty line of the user's near a generated line of blanks, which compare equal.
TEST(FindUserLines, AUserLineNearAGeneratedLineOfTheSameTextKeepsItsBytes) {
    const std::string generated = WithLines(HandlerText(kTwoControls), kFirstClosingRule, {"       "});
    const struct {
        std::size_t after;
        std::vector<std::string> lines;
    } cases[] = {
        {kFirstClosingRule, {""}},
        {kFirstClosingRule + 1, {""}},
        {kFirstClosingRule + 1, {" call Step(1)", "", ""}},
        {kFirstClosingRule, {"", " call Step(1)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        const std::string current = WithLines(generated, c.after, c.lines);
        const std::string once = Merged(current, generated, generated);
        EXPECT_EQ(once, current);
        EXPECT_EQ(Merged(once, generated, generated), once);
    }
}

TEST(PlaceUserLines, EveryPartOfTheSubroutineKeepsItsLinesWhereTheyWere) {
    const std::string generated = HandlerText(kTwoControls);
    std::string current = generated;
    // From the end, so that the line numbers stay valid.
    for (const auto& [after, line] : std::vector<std::pair<std::size_t, std::string>>{
             {kOuterEnd, " call finish()"},
             {kInnerEnd, " \t\t\tcall after_controls()"},
             {kSecondCommentLine, " \t\t\t\tcall second()"},
             {kWindowCase, " \t\t\tcall window_one()"},
             {kDeclaration, " real*8 step"},
             {1, " use solver"},
         }) {
        current = WithLines(current, after, {line});
    }
    EXPECT_EQ(Merged(current, generated, generated), current);
}

TEST(PlaceUserLines, LinesFindTheirPlaceInTheNewBlocks) {
    const std::string twoLines = HandlerText({{1, {{1, {"first", "more"}}, {2, {"second"}}}}});
    const std::string fourLines = HandlerText({{1, {{1, {"first", "more", "and", "more"}}, {2, {"second"}}}}});
    const std::string oneLine = HandlerText({{1, {{1, {"first"}}, {2, {"second"}}}}});
    // Lines 8-11 of twoLines: the first block's rule, its two comment lines and its closing rule; fourLines has two
    // comment lines more, oneLine one less.
    const struct {
        const char* what;
        std::string oldGenerated;
        std::size_t after;  // a line of oldGenerated
        std::string newGenerated;
        std::size_t expectedAfter;  // a line of newGenerated
    } cases[] = {
        {"after the closing rule of a growing comment", twoLines, 11, fourLines, 13},
        {"after the closing rule of a shrinking comment", twoLines, 11, oneLine, 10},
        {"inside a growing comment", twoLines, 9, fourLines, 9},
        {"inside a shrinking comment, beyond its new end", fourLines, 11, oneLine, 10},
        {"in another block of a changed one", twoLines, 13, oneLine, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> lines{" \t\t\t\tcall a()", " \t\t\t\tcall b()"};
        EXPECT_EQ(Merged(WithLines(c.oldGenerated, c.after, lines), c.oldGenerated, c.newGenerated),
                  WithLines(c.newGenerated, c.expectedAfter, lines));
    }
}

TEST(PlaceUserLines, TheLinesOfOnePlaceKeepTheirOrder) {
    const std::string twoLines = HandlerText({{1, {{1, {"first", "more"}}}}});
    const std::string oneLine = HandlerText({{1, {{1, {"first"}}}}});
    // Behind the second comment line and behind the closing rule: both go behind the new closing rule.
    const std::string current = WithLines(WithLines(twoLines, 11, {" c()", " d()"}), 10, {" a()", " b()"});

    EXPECT_EQ(Merged(current, twoLines, oneLine), WithLines(oneLine, 10, {" a()", " b()", " c()", " d()"}));
}

TEST(PlaceUserLines, TheLinesOfABlockThatIsGoneAreReturnedByBlock) {
    const std::string generated = HandlerText({{1, {{1, {"one"}}, {2, {"two"}}}}, {2, {{1, {"three"}}}}});
    // Window 1's second control and window 2 are removed from the design.
    const std::string newGenerated = HandlerText({{1, {{1, {"one"}}}}});
    std::string current = WithLines(generated, 16, {" \t\t\tcall window_two()"});  // window 2's case line
    current = WithLines(current, 13, {" \t\t\t\tcall two()", " \t\t\t\tcall two_more()"});
    current = WithLines(current, 10, {" \t\t\t\tcall one()"});

    const MergedSource merged = PlaceUserLines(FindUserLines(current, generated), newGenerated);

    EXPECT_EQ(merged.Text, WithLines(newGenerated, 10, {" \t\t\t\tcall one()"}));
    ASSERT_EQ(merged.Removed.size(), 2u);
    EXPECT_EQ(merged.Removed[0].Block, (BlockKey{"Handler", 1, 2, SourcePart::Control}));
    EXPECT_EQ(merged.Removed[0].Lines, (std::vector<std::string>{" \t\t\t\tcall two()", " \t\t\t\tcall two_more()"}));
    EXPECT_EQ(merged.Removed[1].Block, (BlockKey{"Handler", 2, 0, SourcePart::Window}));
    EXPECT_EQ(merged.Removed[1].Lines, (std::vector<std::string>{" \t\t\tcall window_two()"}));
}

TEST(PlaceUserLines, ADummyBodyAndASelectGiveTheSubroutinesOwnLinesToEachOther) {
    const std::string dummy = HandlerText({});
    const std::string withSelect = HandlerText({{1, {{1, {"one"}}}}});
    const struct {
        const char* what;
        std::string oldGenerated;
        std::size_t after;
        std::string newGenerated;
        std::size_t expectedAfter;
    } cases[] = {
        {"declarations stay behind the declaration", dummy, 2, withSelect, 2},
        {"code behind the dummy body goes before the select", dummy, 8, withSelect, 3},
        {"code before the select goes behind the dummy body", withSelect, 3, dummy, 8},
        // Never run, as a subroutine with a dummy body is not called, and back in place when the select returns.
        {"code after the select stays at the start of the tail", withSelect, 12, dummy, 9},
        {"code at the start of the tail goes after the select", dummy, 9, withSelect, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Merged(WithLines(c.oldGenerated, c.after, {" x = 1"}), c.oldGenerated, c.newGenerated),
                  WithLines(c.newGenerated, c.expectedAfter, {" x = 1"}));
    }
}

}  // namespace
}  // namespace gux
