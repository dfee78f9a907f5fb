// Arguments written into one command line: the Windows rules that the started program uses to split it
// again, and the shell quoting of the commands that guxgen shows.

#include "cli/argument_quoting.h"

#include <gtest/gtest.h>

namespace gux {
namespace {

TEST(ArgumentQuoting, WindowsArguments) {
    const struct {
        const char* argument;
        const char* quoted;
    } cases[] = {
        {"gfortran", "gfortran"},
        {"", R"("")"},
        {"Beam solver.rc", R"("Beam solver.rc")"},
        {"tab\there", "\"tab\there\""},
        {"line\nbreak", "\"line\nbreak\""},
        {R"(C:\dir\file.f90)", R"(C:\dir\file.f90)"},  // backslashes alone stay as they are
        {R"(\)", R"(\)"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(")", R"("\"")"},
        {R"(a\"b)", R"("a\\\"b")"},                               // one backslash before a quote: three and the quote
        {R"(a\\"b)", R"("a\\\\\"b")"},                            // two: five
        {R"(C:\Program Files\x\)", R"("C:\Program Files\x\\")"},  // doubled before the closing quote
        {R"(a\b c)", R"("a\b c")"},
        {"it's $HOME", R"("it's $HOME")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(QuoteWindowsArgument(c.argument), c.quoted);
    }
}

TEST(ArgumentQuoting, WindowsCommandLineJoinsByBlanks) {
    EXPECT_EQ(WindowsCommandLine({"gfortran", "-c", "My file.f90", "", "-o", "build/My file.f90.o"}),
              R"(gfortran -c "My file.f90" "" -o "build/My file.f90.o")");
    EXPECT_EQ(WindowsCommandLine({}), "");
}

TEST(ArgumentQuoting, PosixArguments) {
    const struct {
        const char* argument;
        const char* quoted;
    } cases[] = {
        {"i686-w64-mingw32-gfortran", "i686-w64-mingw32-gfortran"},
        {"build/Demo.rc.o", "build/Demo.rc.o"},
        {"-Jbuild", "-Jbuild"},
        {"a+b,c@d:e", "a+b,c@d:e"},
        {"", "''"},
        {"Beam solver.rc", "'Beam solver.rc'"},
        {"solver's", R"('solver'\''s')"},
        {"$HOME", "'$HOME'"},
        {R"(a"b)", R"('a"b')"},
        {"*.f90", "'*.f90'"},
        {"~user", "'~user'"},
        {"a=b", "'a=b'"},
        {"x;rm", "'x;rm'"},
        {"back\\slash", "'back\\slash'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(QuotePosixArgument(c.argument), c.quoted);
    }
}

TEST(ArgumentQuoting, CommandTextUsesThisSystemsQuoting) {
    const std::vector<std::string> command = {"windres", "-i", "Beam solver.rc"};
#ifdef _WIN32
    EXPECT_EQ(CommandText(command), R"(windres -i "Beam solver.rc")");
#else
    EXPECT_EQ(CommandText(command), "windres -i 'Beam solver.rc'");
#endif
}

}  // namespace
}  // namespace gux
