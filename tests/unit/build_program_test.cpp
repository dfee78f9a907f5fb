// The build of a generated program folder, with a runner that records the commands instead of running
// them: the checks before anything runs, the architecture and its tools, the resource script and manifest
// adapted in the build folder, the exact argument vectors, and the stop at the first failure.

#include "cli/build_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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

const BuildTools kCross64Tools{{"x86_64-w64-mingw32-windres", "binutils-mingw-w64-x86-64"},
                               {"x86_64-w64-mingw32-gfortran", "gfortran-mingw-w64-x86-64"},
                               BuildArchitecture::X64};
const BuildTools kCross32Tools{{"i686-w64-mingw32-windres", "binutils-mingw-w64-i686"},
                               {"i686-w64-mingw32-gfortran", "gfortran-mingw-w64-i686"},
                               BuildArchitecture::X86};
const BuildTools kPathTools{{"windres", ""}, {"gfortran", ""}, std::nullopt};
const BuildTools kPath64Tools{{"windres", ""}, {"gfortran", ""}, BuildArchitecture::X64};
const BuildTools kPath32Tools{{"windres", ""}, {"gfortran", ""}, BuildArchitecture::X86};

const ArgumentList kWindowsLibraries = {"-lstdc++", "-lcomctl32", "-lcomdlg32", "-lgdi32",
                                        "-luser32", "-lmsimg32",  "-lkernel32"};

// Finds the tools it was given, records every run and answers it with `answer`, and answers every
// question for output with `output`.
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
    OutputResult output{RunResult{}, "x86_64-w64-mingw32\n"};
    std::vector<std::string> searched;
    std::vector<Recorded> asked;  // the questions for output, without folder and input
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

    OutputResult Output(const fs::path& program, const ArgumentList& arguments) override {
        EXPECT_TRUE(runs.empty()) << "asked after a build step ran";
        asked.push_back({program, arguments, {}, {}});
        return output;
    }
};

RecordingRunner RunnerWith(const BuildTools& tools, const std::string& machine) {
    RecordingRunner runner;
    runner.available = {tools.ResourceCompiler.Name, tools.FortranCompiler.Name};
    runner.output = {RunResult{}, machine};
    return runner;
}

// A generated program folder "<parent>/<name>" with the resource script, both run-time libraries and sources.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& name) : folder_(parent_.Path() / name) {
        fs::create_directories(folder_);
        Put(name + ".rc");
        Put("GUX.lib");
        Put("GUX64.lib");
    }

    void Put(const std::string& name) const { PutFileBytes(folder_ / name, "stand-in " + name); }
    void Put(const std::string& name, std::string_view bytes) const { PutFileBytes(folder_ / name, bytes); }
    void Remove(const std::string& name) const { fs::remove(folder_ / name); }
    [[nodiscard]] const fs::path& Path() const { return folder_; }

private:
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

TEST(BuildProgram, CompilesTheScriptAndEverySourceThenLinksInTheFolder) {
    // Blanks, a quote, shell characters and a leading hyphen must reach the tools unchanged; only "*.f90"
    // files are sources, whatever the case of the extension, and they are compiled in the order of their names.
    ProgramFolder folder("Beam solver's #2 $HOME");
    for (const char* name : {"b_handlers.f90", "A_Main.F90", "-dash.f90", "notes.txt", "b_handlers.f90.bak"}) {
        folder.Put(name);
    }
    fs::create_directories(folder.Path() / "old.f90");
    RecordingRunner runner = RunnerWith(kPathTools, "x86_64-w64-mingw32\r\n");
    std::ostringstream out;

    const BuildResult result = BuildProgram(folder.Path(), kPathTools, runner, out);

    ASSERT_EQ(result.Problem, "");
    EXPECT_EQ(result.Program, folder.Path() / "Beam solver's #2 $HOME.exe");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "build"));
    ASSERT_EQ(runner.asked.size(), 1u);
    EXPECT_EQ(runner.asked[0].Program, fs::path("/toolchain/bin/gfortran"));
    EXPECT_EQ(runner.asked[0].Arguments, (ArgumentList{"gfortran", "-dumpmachine"}));
    std::vector<ArgumentList> expected = {
        {"windres", "-F", "pe-x86-64", "-J", "rc", "-O", "coff", "-o", "build/Beam solver's #2 $HOME.rc.o"},
        {"gfortran", "-c", "./-dash.f90", "-o", "build/-dash.f90.o", "-Jbuild"},
        {"gfortran", "-c", "A_Main.F90", "-o", "build/A_Main.F90.o", "-Jbuild"},
        {"gfortran", "-c", "b_handlers.f90", "-o", "build/b_handlers.f90.o", "-Jbuild"},
        {"gfortran", "-static", "-mwindows", "-o", "Beam solver's #2 $HOME.exe", "build/Beam solver's #2 $HOME.rc.o",
         "build/-dash.f90.o", "build/A_Main.F90.o", "build/b_handlers.f90.o", "GUX64.lib"},
    };
    expected.back().insert(expected.back().end(), kWindowsLibraries.begin(), kWindowsLibraries.end());
    ASSERT_EQ(runner.runs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(runner.runs[i].Arguments, expected[i]);
        EXPECT_EQ(runner.runs[i].Program, fs::path("/toolchain/bin") / expected[i][0]);
        EXPECT_EQ(runner.runs[i].Folder, folder.Path());
        // The resource script goes in as standard input, so that its name passes through no shell.
        EXPECT_EQ(runner.runs[i].Input, i == 0 ? folder.Path() / "build" / "Beam solver's #2 $HOME.rc" : fs::path());
    }
}

TEST(BuildProgram, BuildsWithTheToolsAndLibraryOfItsArchitecture) {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        ProgramFolder folder("Demo");
        folder.Put("GUX_Button_Handlers.f90");
        RecordingRunner runner = RunnerWith(c.tools, c.machine);
        std::ostringstream out;
        std::vector<std::string> printedBeforeRun;
        runner.answer = [&](const ArgumentList&) {
            printedBeforeRun.push_back(out.str());
            return RunResult{};
        };

        ASSERT_EQ(BuildProgram(folder.Path(), c.tools, runner, out).Problem, "");

        const std::string& windres = c.tools.ResourceCompiler.Name;
        const std::string& gfortran = c.tools.FortranCompiler.Name;
        ArgumentList link = {
            gfortran, "-static", "-mwindows", "-o", "Demo.exe", "build/Demo.rc.o", "build/GUX_Button_Handlers.f90.o",
            c.library};
        link.insert(link.end(), kWindowsLibraries.begin(), kWindowsLibraries.end());
        const std::vector<ArgumentList> expected = {
            {windres, "-F", c.objectFormat, "-J", "rc", "-O", "coff", "-o", "build/Demo.rc.o"},
            {gfortran, "-c", "GUX_Button_Handlers.f90", "-o", "build/GUX_Button_Handlers.f90.o", "-Jbuild"},
            link,
        };
        ASSERT_EQ(runner.runs.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(runner.runs[i].Arguments, expected[i]);
        ASSERT_EQ(runner.asked.size(), 1u);
        EXPECT_EQ(runner.asked[0].Arguments, (ArgumentList{gfortran, "-dumpmachine"}));

        // Each command is printed on its line before it runs.
        const std::string head = "Building Demo.exe for " + c.architecture + " in " + folder.Path().string() + "\n";
        const std::string script =
            windres + " -F " + c.objectFormat + " -J rc -O coff -o build/Demo.rc.o < build/Demo.rc\n";
        const std::string compile =
            gfortran + " -c GUX_Button_Handlers.f90 -o build/GUX_Button_Handlers.f90.o -Jbuild\n";
        const std::string linked = gfortran + " -static -mwindows -o Demo.exe build/Demo.rc.o " +
                                   "build/GUX_Button_Handlers.f90.o " + c.library +
                                   " -lstdc++ -lcomctl32 -lcomdlg32 -lgdi32 -luser32 -lmsimg32 -lkernel32\n";
        EXPECT_EQ(out.str(),
                  head + script + compile + linked + "Built " + (folder.Path() / "Demo.exe").string() + "\n");
        EXPECT_EQ(printedBeforeRun,
                  (std::vector<std::string>{head + script, head + script + compile, head + script + compile + linked}));
    }
}

TEST(BuildProgram, RefusesAFortranCompilerOfAnotherOrUnknownMachine) {
    const std::string gfortran = "gfortran (" + (fs::path("/toolchain/bin") / "gfortran").string() + ")";
    const std::string cross64 =
        "x86_64-w64-mingw32-gfortran (" + (fs::path("/toolchain/bin") / "x86_64-w64-mingw32-gfortran").string() + ")";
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
        RecordingRunner runner = RunnerWith(c.tools, "");
        runner.output = c.answer;
        std::ostringstream out;

        EXPECT_EQ(BuildProgram(folder.Path(), c.tools, runner, out).Problem, c.problem);
        EXPECT_EQ(runner.asked.size(), 1u);
        EXPECT_TRUE(runner.runs.empty());
        EXPECT_EQ(out.str(), "");
        EXPECT_FALSE(fs::exists(folder.Path() / "build"));
    }
}

TEST(BuildProgram, RefusesAFolderThatIsNoGeneratedProgram) {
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        ProgramFolder folder("Demo");
        folder.Put("GUX_Button_Handlers.f90");
        const fs::path target = c.prepare(folder);
        RecordingRunner runner = RunnerWith(kPathTools, "x86_64-w64-mingw32\n");
        std::ostringstream out;

        const BuildResult result = BuildProgram(target, kPathTools, runner, out);

        EXPECT_EQ(result.Problem, target.string() + c.problem);
        EXPECT_TRUE(runner.searched.empty());
        EXPECT_TRUE(runner.asked.empty());
        EXPECT_TRUE(runner.runs.empty());
        EXPECT_EQ(out.str(), "");
        EXPECT_FALSE(fs::exists(folder.Path() / "build"));
    }
}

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

        const BuildResult result = BuildProgram(folder.Path(), c.tools, runner, out);

        if (c.problem.empty()) {
            EXPECT_EQ(result.Problem, "");
            EXPECT_EQ(runner.runs.size(), 2u);
            continue;
        }
        EXPECT_EQ(result.Problem, folder.Path().string() + c.problem);
        EXPECT_TRUE(runner.runs.empty());
        EXPECT_EQ(out.str(), "");
        EXPECT_FALSE(fs::exists(folder.Path() / "build"));
    }
}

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
    const std::string editedScript = ExpectedText(
        " #include \"resource.h\"\n 1\\tRT_MANIFEST\\tDISCARDABLE \"Beam $solver's.xml\"  \n"
        " 2 RT_MANIFEST \"Second.manifest\"\n");
    const std::string adaptedEditedScript = ExpectedText(
        " #include \"resource.h\"\n 1\\tRT_MANIFEST\\tDISCARDABLE \"build/Beam $solver.exe.manifest\"  \n"
        " 2 RT_MANIFEST \"Second.manifest\"\n");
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
        ProgramFolder folder(c.target);
        folder.Put(c.target + ".rc", c.script);
        folder.Put(c.manifestName, c.manifest);
        RecordingRunner runner = RunnerWith(c.tools, c.machine);
        std::ostringstream out;

        ASSERT_EQ(BuildProgram(folder.Path(), c.tools, runner, out).Problem, "");

        EXPECT_EQ(FileBytes(folder.Path() / "build" / (c.target + ".rc")), c.adaptedScript);
        EXPECT_EQ(FileBytes(folder.Path() / "build" / (c.target + ".exe.manifest")), c.adaptedManifest);
        // The folder's own files serve the other compiler project as they were generated.
        EXPECT_EQ(FileBytes(folder.Path() / (c.target + ".rc")), c.script);
        EXPECT_EQ(FileBytes(folder.Path() / c.manifestName), c.manifest);
        ASSERT_FALSE(runner.runs.empty());
        EXPECT_EQ(runner.runs[0].Input, folder.Path() / "build" / (c.target + ".rc"));
    }
}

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

    ASSERT_EQ(BuildProgram(folder.Path(), kCross64Tools, runner, out).Problem, "");

    EXPECT_EQ(FileBytes(folder.Path() / "build" / "Demo.rc"), script);
    EXPECT_FALSE(fs::exists(folder.Path() / "build" / "Demo.exe.manifest"));
    EXPECT_EQ(FileBytes(folder.Path() / "Demo.rc"), script);
}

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

        EXPECT_EQ(BuildProgram(folder.Path(), kCross64Tools, runner, out).Problem,
                  folder.Path().string() +
                      " holds no Demo.exe.manifest, the manifest that Demo.rc embeds; generate the project into it "
                      "again");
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
        RecordingRunner runner;
        runner.available = c.available;
        std::ostringstream out;

        EXPECT_EQ(BuildProgram(folder.Path(), c.tools, runner, out).Problem, c.problem);
        EXPECT_TRUE(runner.asked.empty());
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
         "compiling the resource script build/Demo.rc failed: windres exited with code 1"},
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
        RecordingRunner runner = RunnerWith(kPathTools, "x86_64-w64-mingw32\r\n");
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
    RecordingRunner runner = RunnerWith(kPathTools, "x86_64-w64-mingw32\r\n");
    std::ostringstream out;

    const BuildResult result = BuildProgram(folder.Path(), kPathTools, runner, out);

    EXPECT_EQ(result.Problem.rfind("cannot create " + (folder.Path() / "build").string() + ": ", 0), 0u)
        << result.Problem;
    EXPECT_TRUE(runner.runs.empty());
}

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
        const BuildTools tools = HostBuildTools(c.asked);
        EXPECT_EQ(tools.ResourceCompiler.Name, c.expected.ResourceCompiler.Name);
        EXPECT_EQ(tools.ResourceCompiler.DebianPackage, c.expected.ResourceCompiler.DebianPackage);
        EXPECT_EQ(tools.FortranCompiler.Name, c.expected.FortranCompiler.Name);
        EXPECT_EQ(tools.FortranCompiler.DebianPackage, c.expected.FortranCompiler.DebianPackage);
        EXPECT_EQ(tools.Architecture, c.expected.Architecture);
    }
}

TEST(BuildArchitecture, NamesItsOptionAndRunTimeLibrary) {
    EXPECT_EQ(ArchitectureOption(BuildArchitecture::X86), "x86");
    EXPECT_EQ(ArchitectureOption(BuildArchitecture::X64), "x64");
    EXPECT_EQ(RuntimeLibraryFileName(BuildArchitecture::X86), "GUX.lib");
    EXPECT_EQ(RuntimeLibraryFileName(BuildArchitecture::X64), "GUX64.lib");
}

}  // namespace
}  // namespace gux
