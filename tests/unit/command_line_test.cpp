// guxgen's arguments: what each command takes, and the problem shown above the usage otherwise.

#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gux {
namespace {

// The lambda fails the test with the parser's problem text when parsing yields a string, and then
// returns a default command so the later checks fail instead of throwing; gtest streams that
// message only on failure, so std::get is never reached for a command.
TEST(GuxgenCommandLine, CommandsTheirOperandsAndOptions) {
    const auto command = [](std::vector<std::string> args) {
        const auto parsed = ParseGuxgenCommand(args);
        EXPECT_TRUE(std::holds_alternative<GuxgenCommand>(parsed)) << std::get<std::string>(parsed);
        return std::holds_alternative<GuxgenCommand>(parsed) ? std::get<GuxgenCommand>(parsed) : GuxgenCommand{};
    };
    EXPECT_EQ(command({"--help"}).Kind, GuxgenCommandKind::Help);
    EXPECT_EQ(command({"check", "a.gux"}).Operands, std::vector<std::string>{"a.gux"});

    // Options may come before, between or after operands: --discard-user-code and --home H are
    // taken out, leaving P and T in their order.
    const GuxgenCommand generate = command({"generate", "--discard-user-code", "P", "--home", "H", "T"});
    EXPECT_EQ(generate.Kind, GuxgenCommandKind::Generate);
    EXPECT_EQ(generate.Operands, (std::vector<std::string>{"P", "T"}));
    EXPECT_EQ(generate.Home, "H");
    EXPECT_TRUE(generate.DiscardUserCode);

    const GuxgenCommand build = command({"build", "--arch", "x86", "T"});
    EXPECT_EQ(build.Operands, std::vector<std::string>{"T"});
    EXPECT_EQ(build.Architecture, BuildArchitecture::X86);
    EXPECT_FALSE(build.Debug);
    // Without --arch, Architecture is an empty optional, and Debug is false unless --debug is
    // given.
    EXPECT_FALSE(command({"build", "T"}).Architecture.has_value());
    const GuxgenCommand debug = command({"build", "--debug", "T", "--arch", "x64"});
    EXPECT_EQ(debug.Operands, std::vector<std::string>{"T"});
    EXPECT_EQ(debug.Architecture, BuildArchitecture::X64);
    EXPECT_TRUE(debug.Debug);

    // export takes one or two operands and import exactly two; every operand after the command is
    // kept in order.
    const struct {
        std::vector<std::string> args;
        GuxgenCommandKind kind;
    } conversions[] = {
        {{"export", "P.gux"}, GuxgenCommandKind::Export},
        {{"export", "Projects/P", "P.json"}, GuxgenCommandKind::Export},
        {{"import", "P.json", "P.gux"}, GuxgenCommandKind::Import},
    };
    for (const auto& c : conversions) {
        const GuxgenCommand conversion = command(c.args);
        EXPECT_EQ(conversion.Kind, c.kind);
        EXPECT_EQ(conversion.Operands, std::vector<std::string>(c.args.begin() + 1, c.args.end()));
    }
}

// Each bad argument list gives one exact problem text, covering wrong operand counts, an unknown
// command, a missing, repeated or unknown option value, and empty arguments, which are refused
// wherever they appear.
TEST(GuxgenCommandLine, ProblemsNameWhatIsWrong) {
    const struct {
        std::vector<std::string> args;
        const char* problem;
    } cases[] = {
        {{}, "no command given"},
        {{"make"}, "unknown command \"make\""},
        {{"show"}, "\"show\" takes exactly one argument"},
        {{"check", "a", "b"}, "\"check\" takes exactly one argument"},
        {{"generate", "P"}, "\"generate\" takes PROJECT_FOLDER and TARGET_FOLDER"},
        {{"generate", "P", "T", "--home"}, "\"--home\" takes one PROGRAM_FOLDER, once"},
        {{"generate", "P", "T", "--home", "A", "--home", "B"}, "\"--home\" takes one PROGRAM_FOLDER, once"},
        {{"build", "T", "--arch", "arm"}, "\"--arch\" takes x86 or x64, once"},
        {{"build", "T", "--arch", "x64", "--arch", "x64"}, "\"--arch\" takes x86 or x64, once"},
        {{"build"}, "\"build\" takes one TARGET_FOLDER"},
        {{"build", "--debug"}, "\"build\" takes one TARGET_FOLDER"},
        {{"generate", "", ""}, "an empty argument names no file or folder"},
        {{"generate", "P", "T", "--home", ""}, "an empty argument names no file or folder"},
        {{"check", ""}, "an empty argument names no file or folder"},
        {{"export"}, "\"export\" takes PROJECT and an optional OUTPUT.json"},
        {{"export", "P", "O", "X"}, "\"export\" takes PROJECT and an optional OUTPUT.json"},
        {{"export", "P", ""}, "an empty argument names no file or folder"},
        {{"import", "I.json"}, "\"import\" takes INPUT.json and OUTPUT.gux"},
        {{"import", "I.json", "O.gux", "X"}, "\"import\" takes INPUT.json and OUTPUT.gux"},
    };
    // ASSERT_TRUE ends the test at the first list that parses, so std::get<std::string> is only
    // reached for a problem.
    for (const auto& c : cases) {
        const auto parsed = ParseGuxgenCommand(c.args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.problem;
        EXPECT_EQ(std::get<std::string>(parsed), c.problem);
    }
}

}  // namespace
}  // namespace gux
