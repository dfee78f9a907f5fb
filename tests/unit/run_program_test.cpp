// Finding programs on the PATH, and running real processes with argument vectors and capturing their output
// (on Windows only the capture, with the command interpreter).

#include "cli/run_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "temp_folder.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
// The PATH entry separator and the program suffix of the platform.
constexpr char kSeparator = ';';
constexpr const char* kSuffix = ".exe";
#else
constexpr char kSeparator = ':';
constexpr const char* kSuffix = "";
#endif

// A program file "tool" in `folder`, executable where that matters.
fs::path PutTool(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path file = folder / (std::string("tool") + kSuffix);
    // A shell script header plus owner_all permissions makes the file something a POSIX search
    // treats as executable.
    PutFileBytes(file, "#!/bin/sh\n");
    fs::permissions(file, fs::perms::owner_all);
    return file;
}

// The PATH lists an empty folder, a folder holding a directory named like the program, a missing
// folder, then two folders with the tool. The first real file wins, and the earlier entries are
// skipped. A PATH without the tool, or an empty PATH, gives nullopt.
TEST(FindOnPath, TheFirstFolderThatHoldsTheProgramWins) {
    TempFolder root;
    const fs::path empty = root.Path() / "empty";
    const fs::path folderNamedLikeIt = root.Path() / "has a folder";
    const fs::path first = root.Path() / "first bin";
    const fs::path second = root.Path() / "second";
    fs::create_directories(empty);
    fs::create_directories(folderNamedLikeIt / (std::string("tool") + kSuffix));
    const fs::path found = PutTool(first);
    PutTool(second);
    const std::string path = empty.string() + kSeparator + folderNamedLikeIt.string() + kSeparator +
                             (root.Path() / "missing").string() + kSeparator + first.string() + kSeparator +
                             second.string();

    EXPECT_EQ(FindOnPath("tool", path), found);
    EXPECT_EQ(FindOnPath("other", path), std::nullopt);
    EXPECT_EQ(FindOnPath("tool", empty.string()), std::nullopt);
    EXPECT_EQ(FindOnPath("tool", ""), std::nullopt);
}

#ifdef _WIN32

// A PATH entry in double quotes, as Windows allows, is searched without its quotes.
TEST(FindOnPath, AFolderMayBeQuoted) {
    TempFolder root;
    const fs::path folder = root.Path() / "Program Files" / "bin";
    const fs::path found = PutTool(folder);
    std::string quoted = "\"";
    quoted += folder.string();
    quoted += '"';
    EXPECT_EQ(FindOnPath("tool", quoted), found);
}

#else

TEST(FindOnPath, SkipsFilesThatAreNotExecutable) {
    TempFolder root;
    PutTool(root.Path() / "a");
    // Read and write only: the tool in "a" is passed over for the executable one in "b".
    fs::permissions(root.Path() / "a" / "tool", fs::perms::owner_read | fs::perms::owner_write);
    const fs::path found = PutTool(root.Path() / "b");
    EXPECT_EQ(FindOnPath("tool", (root.Path() / "a").string() + ":" + (root.Path() / "b").string()), found);
}

TEST(FindOnPath, AnEmptyEntryIsTheWorkingFolder) {
    TempFolder root;
    const fs::path found = PutTool(root.Path());
    const fs::path before = fs::current_path();
    fs::current_path(root.Path());
    // The trailing ':' leaves an empty last entry. The working folder is restored before any
    // ASSERT can end the test, and both sides are made canonical because the result may be
    // relative.
    const std::optional<fs::path> result = FindOnPath("tool", "/nonexistent-gux-folder:");
    fs::current_path(before);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(fs::canonical(*result), fs::canonical(found));
}

TEST(SystemProgramRunner, PassesEveryArgumentUnchangedAndRunsInTheFolder) {
    TempFolder root;
    // A folder name with spaces, quotes, "$", ";" and "*" shows that no shell reads the folder or
    // the arguments.
    const fs::path folder = root.Path() / "FORTRAN PROGRAMS" / "It's \"a\" $HOME;*";
    fs::create_directories(folder);
    SystemProgramRunner runner;

    // The fourth element becomes $0 of the script, so "$@" holds only the seven arguments after
    // it, the empty one included.
    const RunResult result = runner.Run("/bin/sh",
                                        {"sh", "-c", "pwd -P > where.txt; printf '%s\\n' \"$@\" > arguments.txt", "sh",
                                         "a b", "it's", "\"q\"", "$HOME", "*", "", "back\\slash"},
                                        folder, {});

    EXPECT_TRUE(result.Succeeded()) << result.Failure;
    EXPECT_EQ(FileBytes(folder / "where.txt"), fs::canonical(folder).string() + "\n");
    EXPECT_EQ(FileBytes(folder / "arguments.txt"), "a b\nit's\n\"q\"\n$HOME\n*\n\nback\\slash\n");
}

TEST(SystemProgramRunner, ReadsTheInputFileAsStandardInput) {
    TempFolder root;
    const fs::path folder = root.Path() / "program";
    fs::create_directories(folder);
    PutFileBytes(root.Path() / "Beam $solver's.rc", "first line\r\nsecond line\r\n");
    const fs::path before = fs::current_path();
    // The input file name contains "$" and a quote, and only our working folder can resolve it,
    // not the program's folder.
    fs::current_path(root.Path());  // a relative input is found from our working folder, not the tool's

    SystemProgramRunner runner;
    const RunResult result = runner.Run("/bin/sh", {"sh", "-c", "cat > copy.rc"}, folder, "Beam $solver's.rc");
    fs::current_path(before);

    EXPECT_TRUE(result.Succeeded()) << result.Failure;
    // The CR LF bytes reach the program's standard input unchanged.
    EXPECT_EQ(FileBytes(folder / "copy.rc"), "first line\r\nsecond line\r\n");
}

// A nonzero exit is not a Failure but is not Succeeded either. "kill -9 $$" ends the shell itself,
// which leaves ExitCode at 0 and names the signal in Failure.
TEST(SystemProgramRunner, ReportsHowTheProgramEnded) {
    const struct {
        const char* script;
        int exitCode;
        const char* failure;
        bool succeeded;
    } cases[] = {
        {"exit 0", 0, "", true},
        {"exit 3", 3, "", false},
        {"kill -9 $$", 0, "was ended by signal 9", false},
    };
    TempFolder folder;
    SystemProgramRunner runner;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const RunResult result = runner.Run("/bin/sh", {"sh", "-c", c.script}, folder.Path(), {});
        EXPECT_EQ(result.ExitCode, c.exitCode);
        EXPECT_EQ(result.Failure, c.failure);
        EXPECT_EQ(result.Succeeded(), c.succeeded);
    }
}

// A missing program, a missing working folder and a missing input all end in the same message,
// carrying the system's text for a missing file.
TEST(SystemProgramRunner, SaysWhenAProgramCannotBeStarted) {
    TempFolder folder;
    SystemProgramRunner runner;
    const struct {
        const char* context;
        fs::path program;
        fs::path folder;
        fs::path input;
    } cases[] = {
        {"missing program", folder.Path() / "no-such-tool", folder.Path(), {}},
        {"missing working folder", "/bin/sh", folder.Path() / "gone", {}},
        {"missing input", "/bin/sh", folder.Path(), folder.Path() / "gone.rc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        const RunResult result = runner.Run(c.program, {"tool", "-c", "exit 0"}, c.folder, c.input);
        EXPECT_EQ(result.Failure, "could not be started: No such file or directory");
    }
}

// Output takes no folder, so the program runs in our working folder. Only standard output is
// captured, byte for byte, including CR, \001 and a missing final line break.
TEST(SystemProgramRunner, CapturesTheStandardOutputOfAProgram) {
    const fs::path before = fs::current_path();
    const struct {
        const char* context;
        std::vector<std::string> arguments;
        int exitCode;
        const char* failure;
        std::string text;
    } cases[] = {
        {"arguments reach it unchanged",
         {"sh", "-c", "printf '%s\\n' \"$@\"", "sh", "a b", "it's", "$HOME", ""},
         0,
         "",
         "a b\nit's\n$HOME\n\n"},
        {"the error output is not captured",
         {"sh", "-c", "echo out; echo '(error output of a captured run, not captured)' >&2"},
         0,
         "",
         "out\n"},
        {"bytes as written, without a final line break",
         {"sh", "-c", "printf 'x86_64\\r\\n\\001no end'"},
         0,
         "",
         "x86_64\r\n\001no end"},
        {"our working folder", {"sh", "-c", "pwd -P"}, 0, "", fs::canonical(before).string() + "\n"},
        {"exit code and what came before", {"sh", "-c", "printf partial; exit 3"}, 3, "", "partial"},
        {"ended by a signal", {"sh", "-c", "printf half; kill -9 $$"}, 0, "was ended by signal 9", "half"},
        // More than a pipe holds: read while it runs, or it would wait for us forever.
        {"output larger than a pipe",
         {"sh", "-c", "yes 0123456789abcdef | head -c 300000"},
         0,
         "",
         [] {
             // Repeats the 17-byte line and cuts the result to 300000 bytes, as head -c does.
             std::string lines;
             while (lines.size() < 300000) lines += "0123456789abcdef\n";
             return lines.substr(0, 300000);
         }()},
    };
    SystemProgramRunner runner;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        const OutputResult result = runner.Output("/bin/sh", c.arguments);
        EXPECT_EQ(result.Ended.ExitCode, c.exitCode);
        EXPECT_EQ(result.Ended.Failure, c.failure);
        EXPECT_EQ(result.Text, c.text);
    }
    // Capturing must leave our working folder as it was.
    EXPECT_EQ(fs::current_path(), before);
}

TEST(SystemProgramRunner, SaysWhenAProgramToAskCannotBeStarted) {
    TempFolder folder;
    SystemProgramRunner runner;
    // A program that cannot be started yields the start failure and no text.
    const OutputResult result = runner.Output(folder.Path() / "no-such-tool", {"no-such-tool", "-dumpmachine"});
    EXPECT_EQ(result.Ended.Failure, "could not be started: No such file or directory");
    EXPECT_FALSE(result.Ended.Succeeded());
    EXPECT_EQ(result.Text, "");
}

#endif

#ifdef _WIN32
// The Windows side, with the command interpreter: the text it prints, its exit code, and more output than
// a pipe holds (read while it runs, or it would wait for us forever).
TEST(SystemProgramRunner, CapturesTheStandardOutputOfAWindowsProgram) {
    // The interpreter is located through the ComSpec environment variable, so the test cannot run
    // without it.
    const char* interpreter = std::getenv("ComSpec");
    ASSERT_NE(interpreter, nullptr);
    TempFolder folder;
    std::string large;
    while (large.size() < 300000) large += "0123456789abcdef\r\n";
    // Repeated lines make a file of at least 300000 bytes, for the output larger than a pipe.
    PutFileBytes(folder.Path() / "large.txt", large);
    const struct {
        const char* context;
        std::vector<std::string> arguments;
        int exitCode;
        std::string text;
    } cases[] = {
        {"printed text", {"cmd", "/c", "echo", "x86_64-w64-mingw32"}, 0, "x86_64-w64-mingw32\r\n"},
        {"exit code", {"cmd", "/c", "exit", "3"}, 3, ""},
        {"output larger than a pipe", {"cmd", "/c", "type", (folder.Path() / "large.txt").string()}, 0, large},
    };
    SystemProgramRunner runner;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        const OutputResult result = runner.Output(interpreter, c.arguments);
        EXPECT_EQ(result.Ended.Failure, "");
        EXPECT_EQ(result.Ended.ExitCode, c.exitCode);
        EXPECT_EQ(result.Text, c.text);
    }
    const OutputResult missing = runner.Output(folder.Path() / "no-such-tool.exe", {"no-such-tool", "-dumpmachine"});
    EXPECT_FALSE(missing.Ended.Succeeded());
    // Only the start of the message is checked here.
    EXPECT_EQ(missing.Ended.Failure.rfind("could not be started", 0), 0u) << missing.Ended.Failure;
}
#endif

}  // namespace
}  // namespace gux
