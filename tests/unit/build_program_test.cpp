// The build of a generated program folder, with a runner that records the commands instead of running
// them: the checks before anything runs, the exact argument vectors, and the stop at the first failure.

#include "cli/build_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "temp_folder.h"

namespace gux {
namespace {

namespace fs = std::filesystem;
using ArgumentList = std::vector<std::string>;

const BuildTools kCrossTools{{"i686-w64-mingw32-windres", "binutils-mingw-w64-i686"},
                             {"i686-w64-mingw32-gfortran", "gfortran-mingw-w64-i686"}};
const BuildTools kPathTools{{"windres", ""}, {"gfortran", ""}};

// Finds the tools it was given, records every run and answers it with `answer`.
class RecordingRunner final : public ProgramRunner {
public:
    struct Recorded {
        fs::path Program;
        ArgumentList Arguments;
        fs::path Folder;
        fs::path Input;
    };

    std::set<std::string> available;
    std::function<RunResult(const ArgumentList&)> answer = [](const ArgumentList&) { return RunResult{}; };
    std::vector<std::string> searched;
    std::vector<Recorded> runs;

    std::optional<fs::path> Find(std::string_view name) override {
        searched.emplace_back(name);
        if (available.count(std::string(name)) == 0) return std::nullopt;
        return fs::path("/toolchain/bin") / name;
    }

    RunResult Run(const fs::path& program, const ArgumentList& arguments, const fs::path& folder,
                  const fs::path& input) override {
        runs.push_back({program, arguments, folder, input});
        return answer(arguments);
    }
};

// A generated program folder "<parent>/<name>" with the resource script, the run-time library and sources.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& name) : folder_(parent_.Path() / name) {
        fs::create_directories(folder_);
        Put(name + ".rc");
        Put("GUX.lib");
    }

    void Put(const std::string& name) const { PutFileBytes(folder_ / name, "stand-in " + name); }
    void Remove(const std::string& name) const { fs::remove(folder_ / name); }
    [[nodiscard]] const fs::path& Path() const { return folder_; }

private:
    TempFolder parent_;
    fs::path folder_;
};

TEST(BuildProgram, CompilesTheScriptAndEverySourceThenLinksInTheFolder) {
    // Blanks, a quote, shell characters and a leading hyphen must reach the tools unchanged; only "*.f90"
    // files are sources, whatever the case of the extension, and they are compiled in the order of their names.
    ProgramFolder folder("Beam solver's #2 $HOME");
    for (const char* name : {"b_handlers.f90", "A_Main.F90", "-dash.f90", "notes.txt", "b_handlers.f90.bak"}) {
        folder.Put(name);
    }
    fs::create_directories(folder.Path() / "old.f90");
    RecordingRunner runner;
    runner.available = {"windres", "gfortran"};
    std::ostringstream out;

    const BuildResult result = BuildProgram(folder.Path(), kPathTools, runner, out);

    ASSERT_EQ(result.Problem, "");
    EXPECT_EQ(result.Program, folder.Path() / "Beam solver's #2 $HOME.exe");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "build"));
    const std::vector<ArgumentList> expected = {
        {"windres", "-J", "rc", "-O", "coff", "-o", "build/Beam solver's #2 $HOME.rc.o"},
        {"gfortran", "-c", "./-dash.f90", "-o", "build/-dash.f90.o", "-Jbuild"},
        {"gfortran", "-c", "A_Main.F90", "-o", "build/A_Main.F90.o", "-Jbuild"},
        {"gfortran", "-c", "b_handlers.f90", "-o", "build/b_handlers.f90.o", "-Jbuild"},
        {"gfortran", "-static", "-mwindows", "-o", "Beam solver's #2 $HOME.exe", "build/Beam solver's #2 $HOME.rc.o",
         "build/-dash.f90.o", "build/A_Main.F90.o", "build/b_handlers.f90.o", "GUX.lib", "-lstdc++", "-lcomctl32",
         "-lcomdlg32", "-lgdi32", "-luser32", "-lmsimg32", "-lkernel32"},
    };
    ASSERT_EQ(runner.runs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(runner.runs[i].Arguments, expected[i]);
        EXPECT_EQ(runner.runs[i].Program, fs::path("/toolchain/bin") / expected[i][0]);
        EXPECT_EQ(runner.runs[i].Folder, folder.Path());
        // The resource script goes in as standard input, so that its name passes through no shell.
        EXPECT_EQ(runner.runs[i].Input, i == 0 ? folder.Path() / "Beam solver's #2 $HOME.rc" : fs::path());
    }
}

TEST(BuildProgram, PrintsEachCommandOnItsLineBeforeItRuns) {
    ProgramFolder folder("Demo");
    folder.Put("GUX_Button_Handlers.f90");
    RecordingRunner runner;
    runner.available = {"i686-w64-mingw32-windres", "i686-w64-mingw32-gfortran"};
    std::ostringstream out;
    std::vector<std::string> printedBeforeRun;
    runner.answer = [&](const ArgumentList&) {
        printedBeforeRun.push_back(out.str());
        return RunResult{};
    };

    ASSERT_EQ(BuildProgram(folder.Path(), kCrossTools, runner, out).Problem, "");

    const std::string head = "Building Demo.exe in " + folder.Path().string() + "\n";
    const std::string script = "i686-w64-mingw32-windres -J rc -O coff -o build/Demo.rc.o < Demo.rc\n";
    const std::string compile =
        "i686-w64-mingw32-gfortran -c GUX_Button_Handlers.f90 -o build/GUX_Button_Handlers.f90.o -Jbuild\n";
    const std::string link =
        "i686-w64-mingw32-gfortran -static -mwindows -o Demo.exe build/Demo.rc.o build/GUX_Button_Handlers.f90.o "
        "GUX.lib -lstdc++ -lcomctl32 -lcomdlg32 -lgdi32 -luser32 -lmsimg32 -lkernel32\n";
    EXPECT_EQ(out.str(), head + script + compile + link + "Built " + (folder.Path() / "Demo.exe").string() + "\n");
    EXPECT_EQ(printedBeforeRun,
              (std::vector<std::string>{head + script, head + script + compile, head + script + compile + link}));
}

TEST(BuildProgram, RefusesAFolderThatIsNoGeneratedProgram) {
    const std::string noLibrary =
        " holds no GUX.lib, the run-time library that every generated program links; put it into the "
        "installation's LIBRARIES folder and generate the project again";
    const struct {
        const char* context;
        std::function<fs::path(const ProgramFolder&)> prepare;  // returns the folder to build
        std::string problem;                                    // after the folder's path
    } cases[] = {
        {"missing folder", [](const ProgramFolder& f) { return f.Path().parent_path() / "Elsewhere"; },
         " is not a folder; name the folder of a generated program"},
        {"a file, not a folder", [](const ProgramFolder& f) { return f.Path() / "GUX.lib"; },
         " is not a folder; name the folder of a generated program"},
        {"no resource script",
         [](const ProgramFolder& f) {
             f.Remove("Demo.rc");
             return f.Path();
         },
         " holds no Demo.rc: generate the project into it first (the target name is the folder's name, so a "
         "renamed folder must be generated again)"},
        {"script of another name (renamed folder)",
         [](const ProgramFolder& f) {
             fs::rename(f.Path() / "Demo.rc", f.Path() / "Old.rc");
             return f.Path();
         },
         " holds no Demo.rc: generate the project into it first (the target name is the folder's name, so a "
         "renamed folder must be generated again)"},
        {"no run-time library",
         [](const ProgramFolder& f) {
             f.Remove("GUX.lib");
             return f.Path();
         },
         noLibrary},
        {"run-time library is a folder",
         [](const ProgramFolder& f) {
             f.Remove("GUX.lib");
             fs::create_directory(f.Path() / "GUX.lib");
             return f.Path();
         },
         noLibrary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        ProgramFolder folder("Demo");
        folder.Put("GUX_Button_Handlers.f90");
        const fs::path target = c.prepare(folder);
        RecordingRunner runner;
        runner.available = {"windres", "gfortran"};
        std::ostringstream out;

        const BuildResult result = BuildProgram(target, kPathTools, runner, out);

        EXPECT_EQ(result.Problem, target.string() + c.problem);
        EXPECT_TRUE(runner.searched.empty());
        EXPECT_TRUE(runner.runs.empty());
        EXPECT_EQ(out.str(), "");
        EXPECT_FALSE(fs::exists(folder.Path() / "build"));
    }
}

TEST(BuildProgram, NamesEveryMissingToolAndHowToGetIt) {
    const struct {
        const char* context;
        BuildTools tools;
        std::set<std::string> available;
        std::string problem;
    } cases[] = {
        {"cross resource compiler missing",
         kCrossTools,
         {"i686-w64-mingw32-gfortran"},
         "i686-w64-mingw32-windres was not found on the PATH; install it with the Debian package "
         "binutils-mingw-w64-i686 (apt-get install binutils-mingw-w64-i686)"},
        {"cross Fortran compiler missing",
         kCrossTools,
         {"i686-w64-mingw32-windres"},
         "i686-w64-mingw32-gfortran was not found on the PATH; install it with the Debian package "
         "gfortran-mingw-w64-i686 (apt-get install gfortran-mingw-w64-i686)"},
        {"both cross tools missing",
         kCrossTools,
         {"windres", "gfortran"},
         "i686-w64-mingw32-windres and i686-w64-mingw32-gfortran were not found on the PATH; install them with "
         "the Debian packages binutils-mingw-w64-i686 and gfortran-mingw-w64-i686 (apt-get install "
         "binutils-mingw-w64-i686 gfortran-mingw-w64-i686)"},
        {"gfortran missing from the PATH",
         kPathTools,
         {"windres"},
         "gfortran was not found on the PATH; install a MinGW-w64 toolchain for 32-bit Windows (i686) with "
         "gfortran and put its bin folder on the PATH"},
        {"both missing from the PATH",
         kPathTools,
         {},
         "windres and gfortran were not found on the PATH; install a MinGW-w64 toolchain for 32-bit Windows "
         "(i686) with gfortran and put its bin folder on the PATH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        ProgramFolder folder("Demo");
        RecordingRunner runner;
        runner.available = c.available;
        std::ostringstream out;

        EXPECT_EQ(BuildProgram(folder.Path(), c.tools, runner, out).Problem, c.problem);
        EXPECT_TRUE(runner.runs.empty());
        EXPECT_EQ(out.str(), "");
    }
}

TEST(BuildProgram, TheFirstFailingStepEndsTheBuild) {
    const struct {
        const char* context;
        const char* failingArgument;  // the step whose arguments hold it fails with the next two
        int exitCode;
        const char* failure;
        std::size_t runs;
        const char* problem;
    } cases[] = {
        {"resource compiler exits with 1", "coff", 1, "", 1,
         "compiling the resource script Demo.rc failed: windres exited with code 1"},
        {"second source does not compile", "b.f90", 1, "", 3, "compiling b.f90 failed: gfortran exited with code 1"},
        {"compiler could not be started", "a.f90", 0, "could not be started: Permission denied", 2,
         "compiling a.f90 failed: gfortran could not be started: Permission denied"},
        {"link exits with 2", "-mwindows", 2, "", 5, "linking Demo.exe failed: gfortran exited with code 2"},
        {"linker ended by a signal", "-mwindows", 0, "was ended by signal 9", 5,
         "linking Demo.exe failed: gfortran was ended by signal 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        ProgramFolder folder("Demo");
        for (const char* name : {"a.f90", "b.f90", "c.f90"}) folder.Put(name);
        RecordingRunner runner;
        runner.available = {"windres", "gfortran"};
        runner.answer = [&](const ArgumentList& arguments) {
            const bool fails = std::find(arguments.begin(), arguments.end(), c.failingArgument) != arguments.end();
            return fails ? RunResult{c.exitCode, c.failure} : RunResult{};
        };
        std::ostringstream out;

        const BuildResult result = BuildProgram(folder.Path(), kPathTools, runner, out);

        EXPECT_EQ(result.Problem, c.problem);
        EXPECT_EQ(runner.runs.size(), c.runs);
        EXPECT_EQ(out.str().find("Built "), std::string::npos);
    }
}

TEST(BuildProgram, SaysWhenTheBuildFolderCannotBeMade) {
    ProgramFolder folder("Demo");
    folder.Put("build");  // a file where the folder would go
    RecordingRunner runner;
    runner.available = {"windres", "gfortran"};
    std::ostringstream out;

    const BuildResult result = BuildProgram(folder.Path(), kPathTools, runner, out);

    EXPECT_EQ(result.Problem.rfind("cannot create " + (folder.Path() / "build").string() + ": ", 0), 0u)
        << result.Problem;
    EXPECT_TRUE(runner.runs.empty());
}

TEST(HostBuildTools, AreTheToolsForThirtyTwoBitWindows) {
    const BuildTools tools = HostBuildTools();
#ifdef _WIN32
    EXPECT_EQ(tools.ResourceCompiler.Name, "windres");
    EXPECT_EQ(tools.FortranCompiler.Name, "gfortran");
#else
    EXPECT_EQ(tools.ResourceCompiler.Name, "i686-w64-mingw32-windres");
    EXPECT_EQ(tools.ResourceCompiler.DebianPackage, "binutils-mingw-w64-i686");
    EXPECT_EQ(tools.FortranCompiler.Name, "i686-w64-mingw32-gfortran");
    EXPECT_EQ(tools.FortranCompiler.DebianPackage, "gfortran-mingw-w64-i686");
#endif
}

}  // namespace
}  // namespace gux
