// The build of a generated program folder, with a runner that records the commands instead of running
// them: the checks before anything runs, the architecture and its tools, the resource script and manifest
// adapted in the build folder, the exact argument vectors, and the stop at the first failure.

#include "cli/build_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "expected_text.h"
#include "file_bytes.h"
#include "temp_folder.h"

namespace gux {
namespace {

namespace fs = std::filesystem;
using ArgumentList = std::vector<std::string>;

// Cross tools for 64-bit Windows: each tool pairs the name that Find looks up with the package
// that the missing-tool message recommends, and the fixed architecture makes the build check the
// compiler's -dumpmachine answer against x64.
const BuildTools kCross64Tools{{"x86_64-w64-mingw32-windres", "binutils-mingw-w64-x86-64"},
                               {"x86_64-w64-mingw32-gfortran", "gfortran-mingw-w64-x86-64"},
                               BuildArchitecture::X64};
// The 32-bit counterpart of kCross64Tools; the tests expect builds with it to pass "-F pe-i386" to
// the resource compiler and to link GUX.lib.
const BuildTools kCross32Tools{{"i686-w64-mingw32-windres", "binutils-mingw-w64-i686"},
                               {"i686-w64-mingw32-gfortran", "gfortran-mingw-w64-i686"},
                               BuildArchitecture::X86};
// Tools taken from the PATH with no architecture asked: the architecture then comes from the
// compiler's -dumpmachine answer. The empty package makes a missing-tool message recommend a
// toolchain rather than a package.
const BuildTools kPathTools{{"windres", ""}, {"gfortran", ""}, std::nullopt};
// PATH tools with x64 asked: a compiler that answers a 32-bit machine is refused, and the message
// suggests "--arch x86".
const BuildTools kPath64Tools{{"windres", ""}, {"gfortran", ""}, BuildArchitecture::X64};
// PATH tools with x86 asked: a 64-bit answer is refused, and the message suggests "--arch x64".
const BuildTools kPath32Tools{{"windres", ""}, {"gfortran", ""}, BuildArchitecture::X86};

// The Windows libraries that every link lists, in this order, after the run-time library and
// before the user's libraries. A later test checks the CMake project against this same list, so
// both must change together.
const ArgumentList kWindowsLibraries = {"-lstdc++", "-lcomctl32", "-lcomdlg32", "-lgdi32",
                                        "-luser32", "-lmsimg32",  "-lkernel32"};

// Finds the tools it was given, records every run and answers it with `answer`, and answers every
// question for output with `output`.
class RecordingRunner final : public ProgramRunner {
public:
    // One call to Run or Output as the runner received it.
    struct Recorded {
        fs::path Program;
        ArgumentList Arguments;
        // The working folder of the run; the build passes relative paths such as "build/a.f90.o",
        // which resolve against it.
        fs::path Folder;
        // The file given as standard input, or an empty path when there is none.
        fs::path Input;
    };

    // The only names that Find reports as present; removing a name simulates a missing tool.
    std::set<std::string> available;
    // The result of each Run, chosen from its arguments; the default empty RunResult counts as
    // success throughout these tests.
    std::function<RunResult(const ArgumentList&)> answer = [](const ArgumentList&) { return RunResult{}; };
    // The reply to every Output call; the default reports a 64-bit machine so that a build goes on
    // as x64.
    OutputResult output{RunResult{}, "x86_64-w64-mingw32\n"};
    // Every name passed to Find, in call order, including names that were not found, so a test can
    // prove that no tool was looked up.
    std::vector<std::string> searched;
    std::vector<Recorded> asked;  // the questions for output, without folder and input
    // Every Run in call order; tests compare its length and argument vectors with the expected
    // build steps.
    std::vector<Recorded> runs;

    // Records the name before checking it, then places each found tool under one fixed folder, so
    // tests can expect "/toolchain/bin/<name>" as the program of every run.
    std::optional<fs::path> Find(std::string_view name) override {
        searched.emplace_back(name);
        if (available.count(std::string(name)) == 0) return std::nullopt;
        return fs::path("/toolchain/bin") / name;
    }

    // The run is recorded before the answer is chosen, so a failing step is still counted in runs.
    RunResult Run(const fs::path& program, const ArgumentList& arguments, const fs::path& folder,
                  const fs::path& input) override {
        runs.push_back({program, arguments, folder, input});
        return answer(arguments);
    }

    // The -dumpmachine question must come before any build step; a question asked later fails the
    // test, but it is still recorded and answered.
    OutputResult Output(const fs::path& program, const ArgumentList& arguments) override {
        EXPECT_TRUE(runs.empty()) << "asked after a build step ran";
        asked.push_back({program, arguments, {}, {}});
        return output;
    }
};

// Builds a runner that finds exactly the two tools of `tools` and answers -dumpmachine with
// `machine`. The answer may end in "\n", "\r\n" or nothing, and the tests expect the build to read
// all three forms alike.
RecordingRunner RunnerWith(const BuildTools& tools, const std::string& machine) {
    RecordingRunner runner;
    runner.available = {tools.ResourceCompiler.Name, tools.FortranCompiler.Name};
    runner.output = {RunResult{}, machine};
    return runner;
}

// A generated program folder "<parent>/<name>" with the resource script, both run-time libraries and sources.
class ProgramFolder {
public:
    // parent_ is declared before folder_, so it is constructed first and folder_ can be built from
    // its path. The script "<name>.rc" and both run-time libraries are written so that the folder
    // checks pass by default; tests remove one to provoke a refusal.
    explicit ProgramFolder(const std::string& name) : folder_(parent_.Path() / name) {
        fs::create_directories(folder_);
        Put(name + ".rc");
        Put("GUX.lib");
        Put("GUX64.lib");
    }

    // Writes a short text naming the file; only its presence matters wherever this overload is
    // used.
    void Put(const std::string& name) const { PutFileBytes(folder_ / name, "stand-in " + name); }
    // Writes exactly `bytes`, replacing any earlier file; used for scripts, manifests and sources
    // whose text the build reads.
    void Put(const std::string& name, std::string_view bytes) const { PutFileBytes(folder_ / name, bytes); }
    // `name` may be a relative path such as "build/Demo.rc.o"; removing a file that is already
    // gone throws nothing.
    void Remove(const std::string& name) const { fs::remove(folder_ / name); }
    [[nodiscard]] const fs::path& Path() const { return folder_; }

private:
    // Owns the temporary parent folder for the fixture's lifetime; it must stay declared before
    // folder_.
    TempFolder parent_;
    fs::path folder_;
};

// The head of a generated resource script, as the generator writes it for the target "Demo".
const std::string kScript = ExpectedText(R"(
 //Microsoft Developer Studio generated resource script.
 //
 #include "resource.h"
 #define APSTUDIO_READONLY_SYMBOLS
 #include "afxres.h"
 #undef APSTUDIO_READONLY_SYMBOLS
 #if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)
 #ifdef _WIN32
 LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US
 #pragma code_page(1252)
 #endif //_WIN32
 CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST "Demo.exe.manifest"
 GUI_DATA                GUXFILE DISCARDABLE     "GUX_GUI.gux"                 |
 #endif    // English (U.S.) resources
)");

// A manifest that names processorArchitecture="X86" twice. In the tests, an x64 build writes an
// adapted copy into the build folder with both values set to "amd64", while an x86 build's copy
// keeps the text.
const std::string kManifest = ExpectedText(R"(
<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
 <assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
 <assemblyIdentity
     version="3.0.1.0"
     processorArchitecture="X86"
     name="Gregori T.Halvorsenkov Software.GUX GUI Generator.Default project"
     type="win32"
 />
 <dependency>
     <dependentAssembly>
         <assemblyIdentity
             type="win32"
             name="Microsoft.Windows.Common-Controls"
             version="6.0.0.0"
             processorArchitecture="X86"
             publicKeyToken="6595b64144ccf1df"
         />
     </dependentAssembly>
 </dependency>
 </assembly>
)");

// The complete run list of a release build on PATH tools, for a folder whose name holds blanks, a
// quote, "#" and "$".
TEST(BuildProgram, CompilesTheScriptAndEverySourceThenLinksInTheFolder) {
    // Blanks, a quote, shell characters and a leading hyphen must reach the tools unchanged; only "*.f90"
    // files are sources, whatever the case of the extension, and they are compiled in the order of their names.
    ProgramFolder folder("Beam solver's #2 $HOME");
    // Three names end in .f90 in some case and are sources. The expected order "-dash.f90",
    // "A_Main.F90", "b_handlers.f90" follows character codes ('-' before 'A' before 'b'), not the
    // case-blind alphabet.
    for (const char* name : {"b_handlers.f90", "A_Main.F90", "-dash.f90", "notes.txt", "b_handlers.f90.bak"}) {
        folder.Put(name);
    }
    // A folder whose name looks like a source is not compiled: only regular files count.
    fs::create_directories(folder.Path() / "old.f90");
    // The "\r\n" ending must still be read as the x86_64 machine, which selects pe-x86-64 and
    // GUX64.lib.
    RecordingRunner runner = RunnerWith(kPathTools, "x86_64-w64-mingw32\r\n");
    std::ostringstream out;

    // Empty options: a release build with no extra flags or libraries.
    const BuildResult result = BuildProgram(folder.Path(), kPathTools, {}, runner, out);

    ASSERT_EQ(result.Problem, "");
    EXPECT_EQ(result.Program, folder.Path() / "Beam solver's #2 $HOME.exe");
    // The build folder is made even though this runner writes no outputs.
    EXPECT_TRUE(fs::is_directory(folder.Path() / "build"));
    // The compiler is asked once; argument 0 is the tool's bare name, while the program run is the
    // found path.
    ASSERT_EQ(runner.asked.size(), 1u);
    EXPECT_EQ(runner.asked[0].Program, fs::path("/toolchain/bin/gfortran"));
    EXPECT_EQ(runner.asked[0].Arguments, (ArgumentList{"gfortran", "-dumpmachine"}));
    // windres gets no input file argument, because the script arrives on standard input and "-J
    // rc" names its format. "-dash.f90" is passed as "./-dash.f90" so it cannot be read as an
    // option, yet its object keeps the plain name. The link lists the objects in compile order,
    // then the run-time library.
    std::vector<ArgumentList> expected = {
        {"windres", "-F", "pe-x86-64", "-J", "rc", "-O", "coff", "-o", "build/Beam solver's #2 $HOME.rc.o"},
        {"gfortran", "-c", "./-dash.f90", "-o", "build/-dash.f90.o", "-Jbuild", "-O2"},
        {"gfortran", "-c", "A_Main.F90", "-o", "build/A_Main.F90.o", "-Jbuild", "-O2"},
        {"gfortran", "-c", "b_handlers.f90", "-o", "build/b_handlers.f90.o", "-Jbuild", "-O2"},
        {"gfortran", "-static", "-mwindows", "-o", "Beam solver's #2 $HOME.exe", "build/Beam solver's #2 $HOME.rc.o",
         "build/-dash.f90.o", "build/A_Main.F90.o", "build/b_handlers.f90.o", "GUX64.lib"},
    };
    // The Windows libraries follow GUX64.lib at the end of the link.
    expected.back().insert(expected.back().end(), kWindowsLibraries.begin(), kWindowsLibraries.end());
    ASSERT_EQ(runner.runs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(runner.runs[i].Arguments, expected[i]);
        // Each step runs the found path of the tool named by its argument 0.
        EXPECT_EQ(runner.runs[i].Program, fs::path("/toolchain/bin") / expected[i][0]);
        // Every step runs in the program folder, which is why all paths in the arguments are
        // relative.
        EXPECT_EQ(runner.runs[i].Folder, folder.Path());
        // The resource script goes in as standard input, so that its name passes through no shell.
        EXPECT_EQ(runner.runs[i].Input, i == 0 ? folder.Path() / "build" / "Beam solver's #2 $HOME.rc" : fs::path());
    }
}

// Covers each way the architecture is chosen: a fixed cross toolchain, an architecture asked of
// PATH tools, and none asked, when only the -dumpmachine answer decides.
TEST(BuildProgram, BuildsWithTheToolsAndLibraryOfItsArchitecture) {
    // objectFormat is the resource compiler's -F value; library is the run-time library linked;
    // architecture is the wording of the first printed line.
    const struct {
        const char* context;
        BuildTools tools;
        std::string machine;  // what the Fortran compiler answers to -dumpmachine
        std::string architecture;
        std::string objectFormat;
        std::string library;
    } cases[] = {
        {"cross tools for x64", kCross64Tools, "x86_64-w64-mingw32\n", "64-bit Windows (x64)", "pe-x86-64",
         "GUX64.lib"},
        {"cross tools for x86", kCross32Tools, "i686-w64-mingw32\n", "32-bit Windows (x86)", "pe-i386", "GUX.lib"},
        {"x64 asked of the PATH's tools", kPath64Tools, "x86_64-w64-mingw32\r\n", "64-bit Windows (x64)", "pe-x86-64",
         "GUX64.lib"},
        {"x86 asked of the PATH's tools", kPath32Tools, "i686-w64-mingw32\r\n", "32-bit Windows (x86)", "pe-i386",
         "GUX.lib"},
        {"no architecture asked, 64-bit gfortran", kPathTools, "x86_64-w64-mingw32\r\n", "64-bit Windows (x64)",
         "pe-x86-64", "GUX64.lib"},
        {"no architecture asked, 32-bit gfortran", kPathTools, "i686-w64-mingw32\r\n", "32-bit Windows (x86)",
         "pe-i386", "GUX.lib"},
        {"amd64 machine", kPathTools, "amd64-pc-mingw32", "64-bit Windows (x64)", "pe-x86-64", "GUX64.lib"},
        {"i386 machine", kPathTools, "i386-pc-mingw32\n", "32-bit Windows (x86)", "pe-i386", "GUX.lib"},
        {"i586 machine, x86 asked", kPath32Tools, "i586-mingw32msvc\n", "32-bit Windows (x86)", "pe-i386", "GUX.lib"},
    };
    // Each case gets its own fresh folder, so no objects carry over between cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        ProgramFolder folder("Demo");
        folder.Put("GUX_Button_Handlers.f90");
        RecordingRunner runner = RunnerWith(c.tools, c.machine);
        std::ostringstream out;
        std::vector<std::string> printedBeforeRun;
        // Takes a snapshot of the output at each run, which proves that a command line is printed
        // before its tool runs, not after.
        runner.answer = [&](const ArgumentList&) {
            printedBeforeRun.push_back(out.str());
            return RunResult{};
        };

        // Among the cases, "amd64-pc-mingw32" with no line end counts as x64, and "i386" and
        // "i586" machines count as x86.
        ASSERT_EQ(BuildProgram(folder.Path(), c.tools, {}, runner, out).Problem, "");

        const std::string& windres = c.tools.ResourceCompiler.Name;
        const std::string& gfortran = c.tools.FortranCompiler.Name;
        ArgumentList link = {
            gfortran, "-static", "-mwindows", "-o", "Demo.exe", "build/Demo.rc.o", "build/GUX_Button_Handlers.f90.o",
            c.library};
        link.insert(link.end(), kWindowsLibraries.begin(), kWindowsLibraries.end());
        const std::vector<ArgumentList> expected = {
            {windres, "-F", c.objectFormat, "-J", "rc", "-O", "coff", "-o", "build/Demo.rc.o"},
            {gfortran, "-c", "GUX_Button_Handlers.f90", "-o", "build/GUX_Button_Handlers.f90.o", "-Jbuild", "-O2"},
            link,
        };
        ASSERT_EQ(runner.runs.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(runner.runs[i].Arguments, expected[i]);
        ASSERT_EQ(runner.asked.size(), 1u);
        EXPECT_EQ(runner.asked[0].Arguments, (ArgumentList{gfortran, "-dumpmachine"}));

        // Each command is printed on its line before it runs.
        const std::string head = "Building Demo.exe for " + c.architecture + " in " + folder.Path().string() +
                                 ": optimised release build (-O2), objects in build\n";
        // The printed line shows the script as a "< build/Demo.rc" redirection, although the
        // recorded arguments hold no such word; the file is given as the run's input instead.
        const std::string script =
            windres + " -F " + c.objectFormat + " -J rc -O coff -o build/Demo.rc.o < build/Demo.rc\n";
        const std::string compile =
            gfortran + " -c GUX_Button_Handlers.f90 -o build/GUX_Button_Handlers.f90.o -Jbuild -O2\n";
        const std::string linked = gfortran + " -static -mwindows -o Demo.exe build/Demo.rc.o " +
                                   "build/GUX_Button_Handlers.f90.o " + c.library +
                                   " -lstdc++ -lcomctl32 -lcomdlg32 -lgdi32 -luser32 -lmsimg32 -lkernel32\n";
        // After the last step, a "Built" line gives the program's full path.
        EXPECT_EQ(out.str(),
                  head + script + compile + linked + "Built " + (folder.Path() / "Demo.exe").string() + "\n");
        // Three snapshots, each holding one more command than the one before; the "Built" line
        // appears in none of them.
        EXPECT_EQ(printedBeforeRun,
                  (std::vector<std::string>{head + script, head + script + compile, head + script + compile + linked}));
    }
}

// Checks where the debug defaults and the user's flags and libraries fall in the compile and link
// argument vectors, and which object folder each kind of build uses.
TEST(BuildProgram, CompilesAndLinksWithTheDefaultAndTheGivenOptions) {
    // The given options come after the defaults, the libraries at the very end; a debug build keeps its objects,
    // modules and adapted resource files in a folder of its own.
    const struct {
        const char* context;
        // In field order: Debug, CompileFlags, LinkFlags, Libraries, as the cases below fill it.
        BuildOptions options;
        ArgumentList compile;   // after the compiler's name
        ArgumentList linkHead;  // after the compiler's name, before the program's
        // The first printed line names the build kind with its default flags.
        std::string kind;       // as the first line names the build
        // The folder of objects, modules and the adapted resource files: "build" for release,
        // "build/debug" for debug.
        std::string objects;
    } cases[] = {
        {"release",
         {},
         {"-c", "a.f90", "-o", "build/a.f90.o", "-Jbuild", "-O2"},
         {"-static", "-mwindows"},
         "optimised release build (-O2), objects in build",
         "build"},
        {"debug",
         {true, {}, {}, {}},
         {"-c", "a.f90", "-o", "build/debug/a.f90.o", "-Jbuild/debug", "-O0", "-g", "-fcheck=all", "-fbacktrace"},
         {"-static", "-mwindows"},
         "debug build (-O0 -g -fcheck=all -fbacktrace), objects in build/debug",
         "build/debug"},
        {"release with options and libraries",
         {false,
          {"-O3", "-I'my dir'", "-DNAME=a b"},
          {"-L/opt/my libs", "-fopenmp"},
          {"-lsolver", "/opt/my libs/libbeam.a"}},
         {"-c", "a.f90", "-o", "build/a.f90.o", "-Jbuild", "-O2", "-O3", "-I'my dir'", "-DNAME=a b"},
         {"-static", "-mwindows", "-L/opt/my libs", "-fopenmp"},
         "optimised release build (-O2), objects in build",
         "build"},
        {"debug with options",
         {true, {"-ffpe-trap=invalid"}, {}, {"-llapack"}},
         {"-c", "a.f90", "-o", "build/debug/a.f90.o", "-Jbuild/debug", "-O0", "-g", "-fcheck=all", "-fbacktrace",
          "-ffpe-trap=invalid"},
         {"-static", "-mwindows"},
         "debug build (-O0 -g -fcheck=all -fbacktrace), objects in build/debug",
         "build/debug"},
    };
    // Debug replaces -O2 with "-O0 -g -fcheck=all -fbacktrace" and moves "-J" to build/debug. Each
    // given flag passes as one argument, even with blanks or quotes in it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        ProgramFolder folder("Demo");
        folder.Put("a.f90");
        // Fixed cross tools, so only the options vary from case to case.
        RecordingRunner runner = RunnerWith(kCross64Tools, "x86_64-w64-mingw32\n");
        std::ostringstream out;

        ASSERT_EQ(BuildProgram(folder.Path(), kCross64Tools, c.options, runner, out).Problem, "");

        const std::string gfortran = "x86_64-w64-mingw32-gfortran";
        ArgumentList compile = {gfortran};
        compile.insert(compile.end(), c.compile.begin(), c.compile.end());
        ArgumentList link = {gfortran};
        link.insert(link.end(), c.linkHead.begin(), c.linkHead.end());
        // The link flags sit between "-static -mwindows" and "-o"; the objects come from the build
        // kind's own folder.
        link.insert(link.end(), {"-o", "Demo.exe", c.objects + "/Demo.rc.o", c.objects + "/a.f90.o", "GUX64.lib"});
        link.insert(link.end(), kWindowsLibraries.begin(), kWindowsLibraries.end());
        // The user's libraries come last, after the Windows libraries.
        link.insert(link.end(), c.options.Libraries.begin(), c.options.Libraries.end());
        const std::vector<ArgumentList> expected = {
            {"x86_64-w64-mingw32-windres", "-F", "pe-x86-64", "-J", "rc", "-O", "coff", "-o", c.objects + "/Demo.rc.o"},
            compile,
            link,
        };
        ASSERT_EQ(runner.runs.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(runner.runs[i].Arguments, expected[i]);
        // windres reads the adapted script from the build kind's own folder, so a debug build has
        // its own copy.
        EXPECT_EQ(runner.runs[0].Input, folder.Path() / c.objects / "Demo.rc");
        EXPECT_TRUE(fs::is_regular_file(folder.Path() / c.objects / "Demo.rc"));
        // Only the first printed line is compared here; the later lines are covered above.
        EXPECT_EQ(out.str().substr(0, out.str().find('\n')),
                  "Building Demo.exe for 64-bit Windows (x64) in " + folder.Path().string() + ": " + c.kind);
    }
}

#ifndef _WIN32
// Printed command lines quote an argument the way a POSIX shell reads it: an argument holding a
// blank or quote is wrapped in single quotes, and each inner quote becomes '\''. For example,
// -I'my dir' prints as '-I'\''my dir'\'''. Windows builds skip this test.
TEST(BuildProgram, PrintsTheGivenOptionsAsAShellReadsThem) {
    ProgramFolder folder("Demo");
    folder.Put("a.f90");
    RecordingRunner runner = RunnerWith(kCross64Tools, "x86_64-w64-mingw32\n");
    std::ostringstream out;
    // Release, one compile flag, one link flag and one library. The plain "-lx" prints bare, while
    // the two flags need quoting.
    const BuildOptions options{false, {"-I'my dir'"}, {"-L/opt/my libs"}, {"-lx"}};

    ASSERT_EQ(BuildProgram(folder.Path(), kCross64Tools, options, runner, out).Problem, "");

    EXPECT_EQ(out.str(),
              "Building Demo.exe for 64-bit Windows (x64) in " + folder.Path().string() +
                  ": optimised release build (-O2), objects in build\n"
                  "x86_64-w64-mingw32-windres -F pe-x86-64 -J rc -O coff -o build/Demo.rc.o < build/Demo.rc\n"
                  R"(x86_64-w64-mingw32-gfortran -c a.f90 -o build/a.f90.o -Jbuild -O2 '-I'\''my dir'\''')"
                  "\n"
                  "x86_64-w64-mingw32-gfortran -static -mwindows '-L/opt/my libs' -o Demo.exe "
                  "build/Demo.rc.o build/a.f90.o GUX64.lib -lstdc++ -lcomctl32 -lcomdlg32 -lgdi32 -luser32 "
                  "-lmsimg32 -lkernel32 -lx\n"
                  "Built " +
                  (folder.Path() / "Demo.exe").string() + "\n");
}
#endif

// BuildOptionsFrom reads FFLAGS, LDFLAGS and LDLIBS through a lookup and splits them into words as
// a shell would. Extra blanks give no empty words, quotes group text and are removed, and a
// backslash keeps a blank. Other variables such as CFLAGS are ignored.
TEST(BuildOptionsFrom, SplitsTheVariablesAsAShellDoes) {
    const struct {
        const char* context;
        bool debug;
        std::map<std::string, std::string> environment;
        BuildOptions options;
    } cases[] = {
        {"nothing set", false, {}, {}},
        {"debug, nothing set", true, {}, {true, {}, {}, {}}},
        {"all three with quotes, other variables ignored",
         false,
         {{"FFLAGS", " -O3  -march=native"},
          {"LDFLAGS", R"(-L'C:/My Libraries' "-Wl,--stack,16000000")"},
          {"LDLIBS", R"(-llapack -lblas my\ solver.a)"},
          {"CFLAGS", "-Wall"}},
         {false,
          {"-O3", "-march=native"},
          {"-LC:/My Libraries", "-Wl,--stack,16000000"},
          {"-llapack", "-lblas", "my solver.a"}}},
        {"set but empty", true, {{"FFLAGS", ""}, {"LDLIBS", " "}}, {true, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        // The lookup returns nullopt for an unset variable; the cases show that a variable set to
        // "" or to blanks also gives no words.
        const auto options = BuildOptionsFrom(c.debug, [&c](const char* name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            if (found == c.environment.end()) return std::nullopt;
            return found->second;
        });
        // The result is a variant: the options, or a message string that is streamed here when
        // parsing fails.
        ASSERT_TRUE(std::holds_alternative<BuildOptions>(options)) << std::get<std::string>(options);
        const BuildOptions& read = std::get<BuildOptions>(options);
        EXPECT_EQ(read.Debug, c.options.Debug);
        EXPECT_EQ(read.CompileFlags, c.options.CompileFlags);
        EXPECT_EQ(read.LinkFlags, c.options.LinkFlags);
        EXPECT_EQ(read.Libraries, c.options.Libraries);
    }
    // An unclosed single quote in any of the three variables fails the whole read, with a message
    // that names the variable.
    const auto unclosed = BuildOptionsFrom(false, [](const char* name) -> std::optional<std::string> {
        return std::string(name) == "LDFLAGS" ? std::optional<std::string>("-L'my dir") : std::nullopt;
    });
    ASSERT_TRUE(std::holds_alternative<std::string>(unclosed));
    EXPECT_EQ(std::get<std::string>(unclosed), "LDFLAGS: a single quote is not closed");
}

// Makes the file that each run names after "-o", as the tools do.
void MakeOutputs(RecordingRunner& runner, const fs::path& folder) {
    // Writes "made" into the file named after "-o", resolved against the program folder as the
    // tools would resolve it. The build folder must already exist, and the build makes it before
    // running. Without these outputs, a second build would find no objects and redo everything.
    runner.answer = [folder](const ArgumentList& arguments) {
        const auto output = std::find(arguments.begin(), arguments.end(), "-o");
        if (output != arguments.end() && output + 1 != arguments.end()) PutFileBytes(folder / *(output + 1), "made");
        return RunResult{};
    };
}

// What a run did, in short: "windres", the name of the source compiled, or "link".
std::vector<std::string> RunNames(const RecordingRunner& runner) {
    // Names come from the arguments: a name ending in "windres" matches cross names too; otherwise
    // "-c" in place 1 marks a compile named by its source in place 2, and anything else is the
    // link.
    std::vector<std::string> names;
    for (const RecordingRunner::Recorded& run : runner.runs) {
        if (run.Arguments[0].ends_with("windres")) {
            names.emplace_back("windres");
        } else {
            names.push_back(run.Arguments[1] == "-c" ? run.Arguments[2] : "link");
        }
    }
    return names;
}

// Times set explicitly, a minute apart, so that no test depends on the resolution of the file system's clock.
const fs::file_time_type kSourceTime = fs::file_time_type::clock::now() - std::chrono::hours(1);
// Objects are one minute newer than sources, the program one minute newer than objects, and a
// touched file is newest of all.
const fs::file_time_type kObjectTime = kSourceTime + std::chrono::minutes(1);
const fs::file_time_type kProgramTime = kSourceTime + std::chrono::minutes(2);
// A file touched at this time is newer than everything built, so the build sees it as changed.
const fs::file_time_type kTouchTime = kSourceTime + std::chrono::minutes(3);

// The times of a folder just built: the folder's files, then everything of the build folders, then the program.
void SetBuiltTimes(const fs::path& folder) {
    // Directories are skipped, so only regular files get times.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = entry.path().lexically_relative(folder);
        // Anything whose first path part is "build" counts as built, including build/debug, the
        // adapted script and manifest, and any stamp file there.
        const bool built = *relative.begin() == "build";
        // Demo.exe gets the newest time; sources, script, manifest, libraries and picture all get
        // the oldest, leaving a build that is up to date.
        fs::last_write_time(entry.path(), relative == "Demo.exe" ? kProgramTime : (built ? kObjectTime : kSourceTime));
    }
}

// Checks which steps a second build repeats after each kind of change. The expected full order
// compiles c_units, then b_mesh, then a_main, so each module is built before its users instead of
// in name order.
TEST(BuildProgram, DoesAgainOnlyWhatAChangeNeeds) {
    // c_units defines "units", which b_mesh's module "mesh" uses, which a_main uses; d_other uses none.
    const std::vector<std::pair<std::string, std::string>> sources = {
        {"a_main.f90", " program main\n use mesh\n end program\n"},
        {"b_mesh.f90", " module mesh\n use units\n end module mesh\n"},
        {"c_units.f90", " module units\n end module units\n"},
        {"d_other.f90", " subroutine other\n end subroutine\n"},
    };
    // windres, the four compiles in dependency order, then the link.
    const std::vector<std::string> everything = {"windres",    "c_units.f90", "b_mesh.f90",
                                                 "a_main.f90", "d_other.f90", "link"};
    // Returns a change that makes one file, relative to the program folder, newer than every built
    // file.
    const auto touch = [](const char* name) {
        return [name](const ProgramFolder& f, BuildOptions&) { fs::last_write_time(f.Path() / name, kTouchTime); };
    };
    const struct {
        const char* context;
        std::function<void(const ProgramFolder&, BuildOptions&)> change;
        std::vector<std::string> runs;
    } cases[] = {
        {"nothing changed", [](const ProgramFolder&, BuildOptions&) {}, {}},
        {"a source of no module", touch("d_other.f90"), {"d_other.f90", "link"}},
        {"the module at the bottom: its users and theirs",
         touch("c_units.f90"),
         {"c_units.f90", "b_mesh.f90", "a_main.f90", "link"}},
        {"a module in the middle", touch("b_mesh.f90"), {"b_mesh.f90", "a_main.f90", "link"}},
        {"a module's object newer than its user's", touch("build/b_mesh.f90.o"), {"a_main.f90", "link"}},
        {"an object removed",
         [](const ProgramFolder& f, BuildOptions&) { f.Remove("build/d_other.f90.o"); },
         {"d_other.f90", "link"}},
        {"a new source",
         [](const ProgramFolder& f, BuildOptions&) { f.Put("e_new.f90", " subroutine e\n end\n"); },
         {"e_new.f90", "link"}},
        {"compile options changed", [](const ProgramFolder&, BuildOptions& o) { o.CompileFlags = {"-O3"}; },
         everything},
        {"the stamp of the objects removed",
         [](const ProgramFolder& f, BuildOptions&) { f.Remove("build/objects.stamp"); }, everything},
        {"link options changed", [](const ProgramFolder&, BuildOptions& o) { o.LinkFlags = {"-fopenmp"}; }, {"link"}},
        {"libraries changed", [](const ProgramFolder&, BuildOptions& o) { o.Libraries = {"-llapack"}; }, {"link"}},
        {"the program removed", [](const ProgramFolder& f, BuildOptions&) { f.Remove("Demo.exe"); }, {"link"}},
        {"a newer run-time library", touch("GUX64.lib"), {"link"}},
        {"a newer picture that the script names", touch("GUX_GUI.gux"), {"windres", "link"}},
        {"the manifest's text changed",
         [](const ProgramFolder& f, BuildOptions&) {
             // The manifest's text changes but its time is set back to the source time, so only a
             // comparison of contents can see the change and trigger windres again.
             f.Put("Demo.exe.manifest", kManifest + " <!-- edited -->\r\n");
             fs::last_write_time(f.Path() / "Demo.exe.manifest", kSourceTime);
         },
         {"windres", "link"}},
        {"the resource object removed",
         [](const ProgramFolder& f, BuildOptions&) { f.Remove("build/Demo.rc.o"); },
         {"windres", "link"}},
    };
    // Every case starts from the generated script and manifest plus the four sources, so the first
    // build runs every step.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        ProgramFolder folder("Demo");
        folder.Put("Demo.rc", kScript);
        folder.Put("Demo.exe.manifest", kManifest);
        folder.Put("GUX_GUI.gux");
        for (const auto& [name, text] : sources) folder.Put(name, text);
        // Shared by both builds, so a case may change the options before the second one.
        BuildOptions options;
        {
            // The first build runs in its own scope with its own runner, so the second runner
            // records only the steps repeated.
            RecordingRunner first = RunnerWith(kCross64Tools, "x86_64-w64-mingw32\n");
            MakeOutputs(first, folder.Path());
            std::ostringstream out;
            ASSERT_EQ(BuildProgram(folder.Path(), kCross64Tools, options, first, out).Problem, "");
            ASSERT_EQ(RunNames(first), everything);
        }
        // Setting the times after the first build leaves the case's change as the only newer
        // thing.
        SetBuiltTimes(folder.Path());
        c.change(folder, options);
        RecordingRunner runner = RunnerWith(kCross64Tools, "x86_64-w64-mingw32\n");
        MakeOutputs(runner, folder.Path());
        std::ostringstream out;

        const BuildResult result = BuildProgram(folder.Path(), kCross64Tools, options, runner, out);

        ASSERT_EQ(result.Problem, "");
        EXPECT_EQ(result.Program, folder.Path() / "Demo.exe");
        EXPECT_EQ(RunNames(runner), c.runs);
        const std::string head = "Building Demo.exe for 64-bit Windows (x64) in " + folder.Path().string() +
                                 ": optimised release build (-O2), objects in build\n";
        // When nothing is repeated, the head is followed by a "Nothing to do" line and no "Built"
        // line.
        if (c.runs.empty()) {
            EXPECT_EQ(out.str(), head + "Nothing to do: " + (folder.Path() / "Demo.exe").string() + " is up to date\n");
        } else {
            // The search for the last line starts at size - 2 to skip the final newline, so the
            // substring is the last line only.
            EXPECT_EQ(out.str().substr(out.str().rfind('\n', out.str().size() - 2) + 1),
                      "Built " + (folder.Path() / "Demo.exe").string() + "\n");
        }
    }
}

// Release objects in build and debug objects in build/debug are kept apart, and the program is
// relinked whenever the last link used the other kind.
TEST(BuildProgram, ReleaseAndDebugObjectsNeverMix) {
    ProgramFolder folder("Demo");
    folder.Put("a.f90", " x = 1\n end\n");
    // Runs one build and returns the "-o" target of each step in order; every step here (windres,
    // compile, link) has one.
    const auto build = [&folder](const BuildOptions& options) {
        RecordingRunner runner = RunnerWith(kCross64Tools, "x86_64-w64-mingw32\n");
        MakeOutputs(runner, folder.Path());
        std::ostringstream out;
        EXPECT_EQ(BuildProgram(folder.Path(), kCross64Tools, options, runner, out).Problem, "");
        // Marks build/debug as built too, since its first path part is "build".
        SetBuiltTimes(folder.Path());
        std::vector<std::string> objects;
        for (const RecordingRunner::Recorded& run : runner.runs) {
            const auto output = std::find(run.Arguments.begin(), run.Arguments.end(), "-o");
            objects.push_back(*(output + 1));
        }
        return objects;
    };
    const BuildOptions release;
    const BuildOptions debug{true, {}, {}, {}};

    EXPECT_EQ(build(release), (std::vector<std::string>{"build/Demo.rc.o", "build/a.f90.o", "Demo.exe"}));
    // The debug build compiles into build/debug although a.f90 did not change since the release
    // build.
    EXPECT_EQ(build(debug), (std::vector<std::string>{"build/debug/Demo.rc.o", "build/debug/a.f90.o", "Demo.exe"}));
    // The program holds the debug objects now: the release objects stand, the program is linked from them again.
    EXPECT_EQ(build(release), (std::vector<std::string>{"Demo.exe"}));
    // Nothing changed since the last release link, so no step runs.
    EXPECT_EQ(build(release), (std::vector<std::string>{}));
    // The debug objects are still up to date, so only the link runs.
    EXPECT_EQ(build(debug), (std::vector<std::string>{"Demo.exe"}));
}

// Each refusal follows the single -dumpmachine question and happens before any step runs or the
// build folder is made.
TEST(BuildProgram, RefusesAFortranCompilerOfAnotherOrUnknownMachine) {
    // Messages name the compiler as "<name> (<found path>)".
    const std::string gfortran = "gfortran (" + (fs::path("/toolchain/bin") / "gfortran").string() + ")";
    const std::string cross64 =
        "x86_64-w64-mingw32-gfortran (" + (fs::path("/toolchain/bin") / "x86_64-w64-mingw32-gfortran").string() + ")";
    // Cases: a machine of the other architecture, whose message offers the matching --arch; a
    // non-zero exit; a start failure; an unknown processor; an empty answer. A RunResult with code
    // 0 and a failure text means the tool could not be started.
    const struct {
        const char* context;
        BuildTools tools;
        OutputResult answer;
        std::string problem;
    } cases[] = {
        {"32-bit gfortran for x64",
         kPath64Tools,
         {RunResult{}, "i686-w64-mingw32\r\n"},
         gfortran +
             " makes programs for i686-w64-mingw32, that is for 32-bit Windows (x86), not for 64-bit Windows (x64): "
             "put the bin folder of a MinGW-w64 toolchain for 64-bit Windows (x64) first on the PATH, or build with "
             "--arch x86"},
        {"64-bit gfortran for x86",
         kPath32Tools,
         {RunResult{}, "x86_64-w64-mingw32\r\n"},
         gfortran +
             " makes programs for x86_64-w64-mingw32, that is for 64-bit Windows (x64), not for 32-bit Windows (x86): "
             "put the bin folder of a MinGW-w64 toolchain for 32-bit Windows (x86) first on the PATH, or build with "
             "--arch x64"},
        {"cross compiler that makes 32-bit programs",
         kCross64Tools,
         {RunResult{}, "i686-w64-mingw32"},
         cross64 +
             " makes programs for i686-w64-mingw32, that is for 32-bit Windows (x86), not for 64-bit Windows (x64): "
             "put the bin folder of a MinGW-w64 toolchain for 64-bit Windows (x64) first on the PATH, or build with "
             "--arch x86"},
        {"compiler exits with 1",
         kPathTools,
         {RunResult{1, ""}, "x86_64-w64-mingw32\n"},
         gfortran +
             " could not be asked which machine it makes programs for: gfortran -dumpmachine exited with code 1"},
        {"compiler cannot be started",
         kPath64Tools,
         {RunResult{0, "could not be started: Exec format error"}, ""},
         gfortran + " could not be asked which machine it makes programs for: gfortran -dumpmachine could not be "
                    "started: Exec format error"},
        {"machine of another processor",
         kPathTools,
         {RunResult{}, "aarch64-w64-mingw32\r\n"},
         gfortran + " answered \"aarch64-w64-mingw32\" to gfortran -dumpmachine, a machine that is neither 64-bit "
                    "Windows (x64) nor 32-bit Windows (x86): put the bin folder of a MinGW-w64 toolchain for 64-bit "
                    "(x64) or 32-bit (x86) Windows first on the PATH"},
        {"no answer",
         kPath32Tools,
         {RunResult{}, ""},
         gfortran + " answered \"\" to gfortran -dumpmachine, a machine that is neither 64-bit Windows (x64) nor "
                    "32-bit Windows (x86): put the bin folder of a MinGW-w64 toolchain for 32-bit Windows (x86) first "
                    "on the PATH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        ProgramFolder folder("Demo");
        folder.Put("GUX_Button_Handlers.f90");
        // The machine passed here is replaced by the whole answer, exit result included, on the
        // next line.
        RecordingRunner runner = RunnerWith(c.tools, "");
        runner.output = c.answer;
        std::ostringstream out;

        EXPECT_EQ(BuildProgram(folder.Path(), c.tools, {}, runner, out).Problem, c.problem);
        EXPECT_EQ(runner.asked.size(), 1u);
        EXPECT_TRUE(runner.runs.empty());
        EXPECT_EQ(out.str(), "");
        // No build folder is made for a refused compiler.
        EXPECT_FALSE(fs::exists(folder.Path() / "build"));
    }
}

// The folder is checked before anything else: it must be a directory holding "<folder name>.rc".
TEST(BuildProgram, RefusesAFolderThatIsNoGeneratedProgram) {
    const struct {
        const char* context;
        // Returns the path to pass to BuildProgram; for the first two cases this is not the
        // fixture's folder.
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
             // A script named after an old folder name does not count: the script must be named
             // after the folder.
             fs::rename(f.Path() / "Demo.rc", f.Path() / "Old.rc");
             return f.Path();
         },
         " holds no Demo.rc: generate the project into it first (the target name is the folder's name, so a "
         "renamed folder must be generated again)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        ProgramFolder folder("Demo");
        folder.Put("GUX_Button_Handlers.f90");
        const fs::path target = c.prepare(folder);
        RecordingRunner runner = RunnerWith(kPathTools, "x86_64-w64-mingw32\n");
        std::ostringstream out;

        const BuildResult result = BuildProgram(target, kPathTools, {}, runner, out);

        EXPECT_EQ(result.Problem, target.string() + c.problem);
        // A refused folder stops the build before any tool is looked up.
        EXPECT_TRUE(runner.searched.empty());
        EXPECT_TRUE(runner.asked.empty());
        EXPECT_TRUE(runner.runs.empty());
        EXPECT_EQ(out.str(), "");
        EXPECT_FALSE(fs::exists(folder.Path() / "build"));
    }
}

// The CMake project that every generated folder gets links what guxgen's build links after the run-time library,
// in the same order.
TEST(BuildProgram, TheCMakeProjectLinksTheSameLibrariesAfterTheRunTimeLibrary) {
    // GUX_DATA_DIR names the data folder that holds the LIBRARIES/CMakeLists.txt shipped with
    // generated programs.
    const std::string cmake = FileBytes(std::filesystem::path(GUX_DATA_DIR) / "LIBRARIES" / "CMakeLists.txt");
    // The link call as the CMake project writes it, up to and including the run-time library
    // variable.
    const std::string start = "target_link_libraries(gux_program PRIVATE \"${GUX_RUNTIME_LIBRARY}\"";
    const std::size_t at = cmake.find(start);
    ASSERT_NE(at, std::string::npos);
    // The Windows libraries are the words between the run-time library and the user libraries
    // variable.
    const std::size_t end = cmake.find("${GUX_USER_LIBRARIES})", at);
    ASSERT_NE(end, std::string::npos);
    std::istringstream words(cmake.substr(at + start.size(), end - at - start.size()));
    ArgumentList linked;
    // Each bare word becomes a linker flag, so "comctl32" turns into "-lcomctl32" and can be
    // compared in order with kWindowsLibraries.
    for (std::string word; words >> word;) linked.push_back("-l" + word);
    EXPECT_EQ(linked, kWindowsLibraries);
}

// Only the run-time library of the chosen architecture must be present, and it must be a regular
// file; the other library may be missing.
TEST(BuildProgram, NeedsTheRunTimeLibraryOfItsArchitectureOnly) {
    const std::string no64 =
        " holds no GUX64.lib, the run-time library that 64-bit programs link; put it into the installation's "
        "LIBRARIES folder and generate the project again";
    const std::string no32 =
        " holds no GUX.lib, the run-time library that 32-bit programs link; put it into the installation's "
        "LIBRARIES folder and generate the project again";
    const struct {
        const char* context;
        BuildTools tools;
        std::string machine;
        std::function<void(const ProgramFolder&)> prepare;
        std::string problem;  // after the folder's path, or empty when the build goes on
    } cases[] = {
        {"x64 without GUX64.lib", kCross64Tools, "x86_64-w64-mingw32\n",
         [](const ProgramFolder& f) { f.Remove("GUX64.lib"); }, no64},
        {"x64 of the PATH's gfortran without GUX64.lib", kPathTools, "x86_64-w64-mingw32\r\n",
         [](const ProgramFolder& f) { f.Remove("GUX64.lib"); }, no64},
        {"GUX64.lib is a folder", kPath64Tools, "x86_64-w64-mingw32\r\n",
         [](const ProgramFolder& f) {
             f.Remove("GUX64.lib");
             fs::create_directory(f.Path() / "GUX64.lib");
         },
         no64},
        {"x86 without GUX.lib", kCross32Tools, "i686-w64-mingw32\n",
         [](const ProgramFolder& f) { f.Remove("GUX.lib"); }, no32},
        {"x64 without GUX.lib", kCross64Tools, "x86_64-w64-mingw32\n",
         [](const ProgramFolder& f) { f.Remove("GUX.lib"); }, ""},
        {"x86 without GUX64.lib", kPath32Tools, "i686-w64-mingw32\r\n",
         [](const ProgramFolder& f) { f.Remove("GUX64.lib"); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        ProgramFolder folder("Demo");
        c.prepare(folder);
        RecordingRunner runner = RunnerWith(c.tools, c.machine);
        std::ostringstream out;

        const BuildResult result = BuildProgram(folder.Path(), c.tools, {}, runner, out);

        if (c.problem.empty()) {
            EXPECT_EQ(result.Problem, "");
            // The folder holds no sources, so a build that goes on runs only windres and the link.
            EXPECT_EQ(runner.runs.size(), 2u);
            continue;
        }
        EXPECT_EQ(result.Problem, folder.Path().string() + c.problem);
        EXPECT_TRUE(runner.runs.empty());
        EXPECT_EQ(out.str(), "");
        EXPECT_FALSE(fs::exists(folder.Path() / "build"));
    }
}

// The adapted script is written into the build folder and points at a manifest copy named
// "<target>.exe.manifest", whatever name the folder's manifest has.
TEST(BuildProgram, EmbedsTheManifestAdaptedToTheArchitectureFromTheBuildFolder) {
    // The generated script and manifest, and edited ones: the script may name another manifest, with blanks,
    // TABs and memory options between; only the first manifest statement counts. Every processorArchitecture
    // value, however it is quoted and spaced, becomes that of the architecture; all else stays byte for byte.
    const std::string adaptedScript = ExpectedText(R"(
 //Microsoft Developer Studio generated resource script.
 //
 #include "resource.h"
 #define APSTUDIO_READONLY_SYMBOLS
 #include "afxres.h"
 #undef APSTUDIO_READONLY_SYMBOLS
 #if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)
 #ifdef _WIN32
 LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US
 #pragma code_page(1252)
 #endif //_WIN32
 CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST "build/Demo.exe.manifest"
 GUI_DATA                GUXFILE DISCARDABLE     "GUX_GUI.gux"                 |
 #endif    // English (U.S.) resources
)");
    const std::string manifest64 = ExpectedText(R"(
<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
 <assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
 <assemblyIdentity
     version="3.0.1.0"
     processorArchitecture="amd64"
     name="Gregori T.Halvorsenkov Software.GUX GUI Generator.Default project"
     type="win32"
 />
 <dependency>
     <dependentAssembly>
         <assemblyIdentity
             type="win32"
             name="Microsoft.Windows.Common-Controls"
             version="6.0.0.0"
             processorArchitecture="amd64"
             publicKeyToken="6595b64144ccf1df"
         />
     </dependentAssembly>
 </dependency>
 </assembly>
)");
    // The first RT_MANIFEST statement carries a memory option and trailing blanks, and names a
    // manifest whose file name holds "$" and a quote; the second statement must stay as it is.
    const std::string editedScript = ExpectedText(
        " #include \"resource.h\"\n 1\\tRT_MANIFEST\\tDISCARDABLE \"Beam $solver's.xml\"  \n"
        " 2 RT_MANIFEST \"Second.manifest\"\n");
    // Only the first statement's file name changes; its blanks and memory option stay.
    const std::string adaptedEditedScript = ExpectedText(
        " #include \"resource.h\"\n 1\\tRT_MANIFEST\\tDISCARDABLE \"build/Beam $solver.exe.manifest\"  \n"
        " 2 RT_MANIFEST \"Second.manifest\"\n");
    // Attribute values in double quotes, in single quotes with blanks around "=", and empty are
    // all replaced. A value that merely reads "processorArchitecture", under another attribute, is
    // kept.
    const std::string editedManifest = ExpectedText(R"(
 <assemblyIdentity processorArchitecture="X86" name="processorArchitecture"/>
 <assemblyIdentity processorArchitecture = '*'
  processorArchitecture=""/>
)");
    const struct {
        const char* context;
        BuildTools tools;
        std::string machine;
        std::string target;
        std::string script;
        std::string manifestName;
        std::string manifest;
        std::string adaptedScript;
        std::string adaptedManifest;
    } cases[] = {
        {"generated files, x64", kPath64Tools, "x86_64-w64-mingw32\r\n", "Demo", kScript, "Demo.exe.manifest",
         kManifest, adaptedScript, manifest64},
        {"generated files, x86", kCross32Tools, "i686-w64-mingw32\n", "Demo", kScript, "Demo.exe.manifest", kManifest,
         adaptedScript, kManifest},
        {"edited files, x64", kCross64Tools, "x86_64-w64-mingw32\n", "Beam $solver", editedScript, "Beam $solver's.xml",
         editedManifest, adaptedEditedScript, ExpectedText(R"(
 <assemblyIdentity processorArchitecture="amd64" name="processorArchitecture"/>
 <assemblyIdentity processorArchitecture = 'amd64'
  processorArchitecture="amd64"/>
)")},
        {"edited files, x86", kPath32Tools, "i686-w64-mingw32\r\n", "Beam $solver", editedScript, "Beam $solver's.xml",
         editedManifest, adaptedEditedScript, ExpectedText(R"(
 <assemblyIdentity processorArchitecture="X86" name="processorArchitecture"/>
 <assemblyIdentity processorArchitecture = 'X86'
  processorArchitecture="X86"/>
)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        // The folder name is the target name, so the script is "<target>.rc".
        ProgramFolder folder(c.target);
        folder.Put(c.target + ".rc", c.script);
        folder.Put(c.manifestName, c.manifest);
        RecordingRunner runner = RunnerWith(c.tools, c.machine);
        std::ostringstream out;

        ASSERT_EQ(BuildProgram(folder.Path(), c.tools, {}, runner, out).Problem, "");

        // The adapted script and manifest are written into the build folder.
        EXPECT_EQ(FileBytes(folder.Path() / "build" / (c.target + ".rc")), c.adaptedScript);
        EXPECT_EQ(FileBytes(folder.Path() / "build" / (c.target + ".exe.manifest")), c.adaptedManifest);
        // The folder's own files serve the other compiler project as they were generated.
        EXPECT_EQ(FileBytes(folder.Path() / (c.target + ".rc")), c.script);
        EXPECT_EQ(FileBytes(folder.Path() / c.manifestName), c.manifest);
        ASSERT_FALSE(runner.runs.empty());
        // windres reads the adapted script, not the folder's own copy.
        EXPECT_EQ(runner.runs[0].Input, folder.Path() / "build" / (c.target + ".rc"));
    }
}

// A script whose only RT_MANIFEST statement names no file is copied unchanged into the build
// folder, and no manifest copy is written.
TEST(BuildProgram, PassesAScriptWithoutManifestThrough) {
    const std::string script = ExpectedText(R"(
 #include "resource.h"
 // RT_MANIFEST is not embedded
 1 RT_MANIFEST
 GUI_DATA                GUXFILE DISCARDABLE     "GUX_GUI.gux"                 |
)");
    ProgramFolder folder("Demo");
    folder.Put("Demo.rc", script);
    RecordingRunner runner = RunnerWith(kCross64Tools, "x86_64-w64-mingw32\n");
    std::ostringstream out;

    ASSERT_EQ(BuildProgram(folder.Path(), kCross64Tools, {}, runner, out).Problem, "");

    EXPECT_EQ(FileBytes(folder.Path() / "build" / "Demo.rc"), script);
    EXPECT_FALSE(fs::exists(folder.Path() / "build" / "Demo.exe.manifest"));
    EXPECT_EQ(FileBytes(folder.Path() / "Demo.rc"), script);
}

// A manifest that the script names must exist as a regular file; otherwise the build stops before
// any run or build folder.
TEST(BuildProgram, StopsWhenTheManifestThatTheScriptNamesIsMissing) {
    const struct {
        const char* context;
        std::function<void(const ProgramFolder&)> prepare;
    } cases[] = {
        {"no manifest", [](const ProgramFolder&) {}},
        {"a folder of the manifest's name",
         [](const ProgramFolder& f) { fs::create_directory(f.Path() / "Demo.exe.manifest"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        ProgramFolder folder("Demo");
        folder.Put("Demo.rc", kScript);
        c.prepare(folder);
        RecordingRunner runner = RunnerWith(kCross64Tools, "x86_64-w64-mingw32\n");
        std::ostringstream out;

        // The message names both the missing manifest and the script that embeds it.
        EXPECT_EQ(BuildProgram(folder.Path(), kCross64Tools, {}, runner, out).Problem,
                  folder.Path().string() +
                      " holds no Demo.exe.manifest, the manifest that Demo.rc embeds; generate the project into it "
                      "again");
        EXPECT_TRUE(runner.runs.empty());
        EXPECT_EQ(out.str(), "");
        EXPECT_FALSE(fs::exists(folder.Path() / "build"));
    }
}

// Every missing tool is named in one message, singular or plural. Cross tools come with their
// packages, PATH tools with the toolchain of the asked architecture. Tools of the other
// architecture do not count.
TEST(BuildProgram, NamesEveryMissingToolAndHowToGetIt) {
    const struct {
        const char* context;
        BuildTools tools;
        std::set<std::string> available;
        std::string problem;
    } cases[] = {
        {"x64 cross resource compiler missing",
         kCross64Tools,
         {"x86_64-w64-mingw32-gfortran", "i686-w64-mingw32-windres"},
         "x86_64-w64-mingw32-windres was not found on the PATH; install it with the Debian package "
         "binutils-mingw-w64-x86-64 (apt-get install binutils-mingw-w64-x86-64)"},
        {"x64 cross Fortran compiler missing",
         kCross64Tools,
         {"x86_64-w64-mingw32-windres", "i686-w64-mingw32-gfortran"},
         "x86_64-w64-mingw32-gfortran was not found on the PATH; install it with the Debian package "
         "gfortran-mingw-w64-x86-64 (apt-get install gfortran-mingw-w64-x86-64)"},
        {"both x86 cross tools missing",
         kCross32Tools,
         {"windres", "gfortran", "x86_64-w64-mingw32-windres", "x86_64-w64-mingw32-gfortran"},
         "i686-w64-mingw32-windres and i686-w64-mingw32-gfortran were not found on the PATH; install them with "
         "the Debian packages binutils-mingw-w64-i686 and gfortran-mingw-w64-i686 (apt-get install "
         "binutils-mingw-w64-i686 gfortran-mingw-w64-i686)"},
        {"gfortran missing from the PATH, x64 asked",
         kPath64Tools,
         {"windres"},
         "gfortran was not found on the PATH; install a MinGW-w64 toolchain for 64-bit Windows (x64) with "
         "gfortran and put its bin folder on the PATH"},
        {"both missing from the PATH, x86 asked",
         kPath32Tools,
         {},
         "windres and gfortran were not found on the PATH; install a MinGW-w64 toolchain for 32-bit Windows "
         "(x86) with gfortran and put its bin folder on the PATH"},
        {"both missing from the PATH, no architecture asked",
         kPathTools,
         {},
         "windres and gfortran were not found on the PATH; install a MinGW-w64 toolchain for 64-bit (x64) or "
         "32-bit (x86) Windows with gfortran and put its bin folder on the PATH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        ProgramFolder folder("Demo");
        // A plain runner with no tools set, so each case's available list decides what is found.
        RecordingRunner runner;
        runner.available = c.available;
        std::ostringstream out;

        // Tools are found before the compiler is asked anything, so a missing tool means no
        // question and no run.
        EXPECT_EQ(BuildProgram(folder.Path(), c.tools, {}, runner, out).Problem, c.problem);
        EXPECT_TRUE(runner.asked.empty());
        EXPECT_TRUE(runner.runs.empty());
        EXPECT_EQ(out.str(), "");
    }
}

// The build stops at the first failing step, and that step is still counted among the runs.
TEST(BuildProgram, TheFirstFailingStepEndsTheBuild) {
    const struct {
        const char* context;
        // The match is exact on whole arguments: "b.f90" matches only the compile of b, since the
        // link holds "build/b.f90.o"; "coff" occurs only for windres, "-mwindows" only in the
        // link.
        const char* failingArgument;  // the step whose arguments hold it fails with the next two
        int exitCode;
        const char* failure;
        std::size_t runs;
        const char* problem;
    } cases[] = {
        {"resource compiler exits with 1", "coff", 1, "", 1,
         "compiling the resource script build/Demo.rc failed: windres exited with code 1"},
        {"second source does not compile", "b.f90", 1, "", 3, "compiling b.f90 failed: gfortran exited with code 1"},
        {"compiler could not be started", "a.f90", 0, "could not be started: Permission denied", 2,
         "compiling a.f90 failed: gfortran could not be started: Permission denied"},
        {"link exits with 2", "-mwindows", 2, "", 5, "linking Demo.exe failed: gfortran exited with code 2"},
        {"linker ended by a signal", "-mwindows", 0, "was ended by signal 9", 5,
         "linking Demo.exe failed: gfortran was ended by signal 9"},
    };
    // The expected run counts: windres alone is 1; windres and a is 2; up to b is 3; the link
    // comes after three compiles, so 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        ProgramFolder folder("Demo");
        for (const char* name : {"a.f90", "b.f90", "c.f90"}) folder.Put(name);
        RecordingRunner runner = RunnerWith(kPathTools, "x86_64-w64-mingw32\r\n");
        runner.answer = [&](const ArgumentList& arguments) {
            const bool fails = std::find(arguments.begin(), arguments.end(), c.failingArgument) != arguments.end();
            return fails ? RunResult{c.exitCode, c.failure} : RunResult{};
        };
        std::ostringstream out;

        const BuildResult result = BuildProgram(folder.Path(), kPathTools, {}, runner, out);

        EXPECT_EQ(result.Problem, c.problem);
        EXPECT_EQ(runner.runs.size(), c.runs);
        // A failed build never prints the "Built" line.
        EXPECT_EQ(out.str().find("Built "), std::string::npos);
    }
}

TEST(BuildProgram, SaysWhenTheBuildFolderCannotBeMade) {
    ProgramFolder folder("Demo");
    // A file named "build" stands where the build folder must be created.
    folder.Put("build");  // a file where the folder would go
    RecordingRunner runner = RunnerWith(kPathTools, "x86_64-w64-mingw32\r\n");
    std::ostringstream out;

    const BuildResult result = BuildProgram(folder.Path(), kPathTools, {}, runner, out);

    // Only the start is fixed; the rest of the message is the system's error text. rfind with
    // position 0 checks for a prefix.
    EXPECT_EQ(result.Problem.rfind("cannot create " + (folder.Path() / "build").string() + ": ", 0), 0u)
        << result.Problem;
    EXPECT_TRUE(runner.runs.empty());
}

// Off Windows, the cross tools are chosen, and x64 when nothing is asked; on Windows, the PATH
// tools carry the asked architecture, or none.
TEST(HostBuildTools, AreTheToolsOfTheArchitectureAskedFor) {
    const struct {
        const char* context;
        std::optional<BuildArchitecture> asked;
        BuildTools expected;
    } cases[] = {
#ifdef _WIN32
        // Windows has no cross tools: gfortran on the PATH decides when nothing is asked for.
        {"nothing asked", std::nullopt, kPathTools},
        {"x64", BuildArchitecture::X64, kPath64Tools},
        {"x86", BuildArchitecture::X86, kPath32Tools},
#else
        {"nothing asked", std::nullopt, kCross64Tools},
        {"x64", BuildArchitecture::X64, kCross64Tools},
        {"x86", BuildArchitecture::X86, kCross32Tools},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        // The tools are compared field by field: both names, both packages and the architecture.
        const BuildTools tools = HostBuildTools(c.asked);
        EXPECT_EQ(tools.ResourceCompiler.Name, c.expected.ResourceCompiler.Name);
        EXPECT_EQ(tools.ResourceCompiler.DebianPackage, c.expected.ResourceCompiler.DebianPackage);
        EXPECT_EQ(tools.FortranCompiler.Name, c.expected.FortranCompiler.Name);
        EXPECT_EQ(tools.FortranCompiler.DebianPackage, c.expected.FortranCompiler.DebianPackage);
        EXPECT_EQ(tools.Architecture, c.expected.Architecture);
    }
}

// x86 uses GUX.lib and x64 uses GUX64.lib, the files that the folder checks and the link name.
TEST(BuildArchitecture, NamesItsOptionAndRunTimeLibrary) {
    EXPECT_EQ(ArchitectureOption(BuildArchitecture::X86), "x86");
    EXPECT_EQ(ArchitectureOption(BuildArchitecture::X64), "x64");
    EXPECT_EQ(RuntimeLibraryFileName(BuildArchitecture::X86), "GUX.lib");
    EXPECT_EQ(RuntimeLibraryFileName(BuildArchitecture::X64), "GUX64.lib");
}

}  // namespace
}  // namespace gux
