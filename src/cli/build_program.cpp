#include "cli/build_program.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "cli/architecture_manifest.h"
#include "cli/argument_quoting.h"
#include "cli/fortran_build_order.h"
#include "model/ascii_case.h"
#include "model/atomic_file.h"
#include "model/file_reading.h"
#include "model/unicode_text.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

// What a generated program needs besides its objects and the run-time library: the C++ library (part of the
// run-time library is C++, which the Fortran driver does not link by itself), and from Windows common
// controls, common dialogs, GDI, USER, TransparentBlt and KERNEL32.
constexpr std::string_view kWindowsLibraries[] = {"-lstdc++", "-lcomctl32", "-lcomdlg32", "-lgdi32",
                                                  "-luser32", "-lmsimg32",  "-lkernel32"};

// What differs between the architectures.
struct ArchitectureFacts {
    std::string_view Option;
    std::string_view Name;
    std::string_view Bits;
    std::string_view RuntimeLibrary;
    std::string_view ObjectFormat;          // windres's name for the object file format
    std::string_view ManifestArchitecture;  // the processorArchitecture value of the manifest
    BuildTool CrossResourceCompiler;
    BuildTool CrossFortranCompiler;
};

const ArchitectureFacts& Facts(BuildArchitecture architecture) {
    static const ArchitectureFacts x86{"x86",
                                       "32-bit Windows (x86)",
                                       "32-bit",
                                       "GUX.lib",
                                       "pe-i386",
                                       "X86",
                                       {"i686-w64-mingw32-windres", "binutils-mingw-w64-i686"},
                                       {"i686-w64-mingw32-gfortran", "gfortran-mingw-w64-i686"}};
    static const ArchitectureFacts x64{"x64",
                                       "64-bit Windows (x64)",
                                       "64-bit",
                                       "GUX64.lib",
                                       "pe-x86-64",
                                       "amd64",
                                       {"x86_64-w64-mingw32-windres", "binutils-mingw-w64-x86-64"},
                                       {"x86_64-w64-mingw32-gfortran", "gfortran-mingw-w64-x86-64"}};
    return architecture == BuildArchitecture::X64 ? x64 : x86;
}

// A MinGW-w64 toolchain that makes programs for `architecture`, or for either when there is none.
std::string ToolchainFor(std::optional<BuildArchitecture> architecture) {
    if (!architecture) return "a MinGW-w64 toolchain for 64-bit (x64) or 32-bit (x86) Windows";
    return "a MinGW-w64 toolchain for " + std::string(Facts(*architecture).Name);
}

struct BuildStep {
    std::string What;  // for the message when the step fails
    const BuildTool* Tool;
    const fs::path* Program;
    std::vector<std::string> Arguments;
    std::string Input;  // a file of the folder that the tool reads as its standard input, or empty
};

bool IsFortranSource(const fs::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error)) return false;
    return AsciiLowercase(entry.path().extension().string()) == ".f90";
}

// The Fortran sources of the folder in the order they compile: by name, except that a source defining a
// module comes before those that use it. Every build of the same sources runs the same commands.
std::vector<std::string> FortranSources(const fs::path& folder) {
    std::vector<FortranSource> sources;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!IsFortranSource(entry)) continue;
        sources.push_back({Utf8FromPath(entry.path().filename()), ReadFileBytes(entry.path()).value_or("")});
    }
    std::sort(sources.begin(), sources.end(),
              [](const FortranSource& a, const FortranSource& b) { return a.Name < b.Name; });
    return BuildOrder(sources);
}

// A file of the folder as an input argument: a name that begins with "-" would be taken for an option.
std::string InputArgument(const std::string& name) {
    return name.starts_with('-') ? "./" + name : name;
}

// A file of the build sub-folder as an argument, its path taken from the program folder.
std::string BuildFileName(std::string_view name) {
    return std::string(kBuildFolderName) + "/" + std::string(name);
}

// The object of a source is named after the whole source name, so that no two sources share one.
std::string ObjectArgument(std::string_view sourceName) {
    return BuildFileName(std::string(sourceName) + ".o");
}

std::string Problem(const fs::path& folder, std::string_view what) {
    return Utf8FromPath(folder) + " " + std::string(what);
}

// Why `folder` cannot be built, or nothing.
std::optional<std::string> FolderProblem(const fs::path& folder, const std::string& targetName) {
    std::error_code error;
    if (targetName.empty() || !fs::is_directory(folder, error)) {
        return Problem(folder, "is not a folder; name the folder of a generated program");
    }
    if (!fs::is_regular_file(folder / PathFromUtf8(targetName + ".rc"), error)) {
        return Problem(folder, "holds no " + targetName +
                                   ".rc: generate the project into it first (the target name is the "
                                   "folder's name, so a renamed folder must be generated again)");
    }
    return std::nullopt;
}

std::optional<std::string> LibraryProblem(const fs::path& folder, BuildArchitecture architecture) {
    const ArchitectureFacts& facts = Facts(architecture);
    std::error_code error;
    if (fs::is_regular_file(folder / facts.RuntimeLibrary, error)) return std::nullopt;
    return Problem(folder, "holds no " + std::string(facts.RuntimeLibrary) + ", the run-time library that " +
                               std::string(facts.Bits) +
                               " programs link; put it into the installation's LIBRARIES folder and generate the "
                               "project again");
}

std::string JoinedWithAnd(const std::vector<std::string>& items) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) joined += i + 1 == items.size() ? " and " : ", ";
        joined += items[i];
    }
    return joined;
}

std::string MissingToolsProblem(const std::vector<const BuildTool*>& missing,
                                std::optional<BuildArchitecture> architecture) {
    std::vector<std::string> names;
    std::vector<std::string> packages;
    for (const BuildTool* tool : missing) {
        names.push_back(tool->Name);
        if (!tool->DebianPackage.empty()) packages.push_back(tool->DebianPackage);
    }
    const bool one = missing.size() == 1;
    std::string problem = JoinedWithAnd(names) + (one ? " was" : " were") + " not found on the PATH; ";
    if (packages.size() == missing.size()) {
        std::string command = "apt-get install";
        for (const std::string& package : packages) command += " " + package;
        return problem + "install " + (one ? "it with the Debian package " : "them with the Debian packages ") +
               JoinedWithAnd(packages) + " (" + command + ")";
    }
    return problem + "install " + ToolchainFor(architecture) + " with gfortran and put its bin folder on the PATH";
}

std::string HowItEnded(const RunResult& result) {
    return result.Failure.empty() ? "exited with code " + std::to_string(result.ExitCode) : result.Failure;
}

std::string FailedStepProblem(const BuildStep& step, const RunResult& result) {
    return step.What + " failed: " + step.Tool->Name + " " + HowItEnded(result);
}

// The architecture of programs for the machine that "gfortran -dumpmachine" names, such as
// "x86_64-w64-mingw32" or "i686-w64-mingw32", or nothing for another machine.
std::optional<BuildArchitecture> MachineArchitecture(std::string_view machine) {
    if (machine.starts_with("x86_64") || machine.starts_with("amd64")) return BuildArchitecture::X64;
    if (machine.size() >= 4 && machine[0] == 'i' && machine.substr(2, 2) == "86") return BuildArchitecture::X86;
    return std::nullopt;
}

// What the build makes programs for: the architecture of the tools, which must agree with the machine
// that the Fortran compiler makes programs for, or that machine's when the tools name none. A compiler of
// the other architecture would otherwise fail only at the link, with a message about the run-time library.
struct ArchitectureChoice {
    BuildArchitecture Architecture = BuildArchitecture::X64;
    std::string Problem;
};

ArchitectureChoice ChooseArchitecture(const BuildTools& tools, const fs::path& fortranCompiler, ProgramRunner& runner) {
    const std::vector<std::string> question = {tools.FortranCompiler.Name, "-dumpmachine"};
    const std::string compiler = tools.FortranCompiler.Name + " (" + Utf8FromPath(fortranCompiler) + ")";
    const OutputResult answer = runner.Output(fortranCompiler, question);
    if (!answer.Ended.Succeeded()) {
        return {{},
                compiler + " could not be asked which machine it makes programs for: " + CommandText(question) + " " +
                    HowItEnded(answer.Ended)};
    }
    const std::string_view firstLine = std::string_view(answer.Text).substr(0, answer.Text.find('\n'));
    const std::string_view machine = firstLine.substr(0, firstLine.find_last_not_of(" \t\r") + 1);
    const std::optional<BuildArchitecture> made = MachineArchitecture(machine);
    if (!made) {
        return {{},
                compiler + " answered \"" + std::string(machine) + "\" to " + CommandText(question) +
                    ", a machine that is neither 64-bit Windows (x64) nor 32-bit Windows (x86): put the bin " +
                    "folder of " + ToolchainFor(tools.Architecture) + " first on the PATH"};
    }
    if (tools.Architecture && *tools.Architecture != *made) {
        return {{},
                compiler + " makes programs for " + std::string(machine) + ", that is for " +
                    std::string(Facts(*made).Name) + ", not for " + std::string(Facts(*tools.Architecture).Name) +
                    ": put the bin folder of " + ToolchainFor(tools.Architecture) +
                    " first on the PATH, or build with --arch " + std::string(Facts(*made).Option)};
    }
    return {*made, {}};
}

// The resource script that windres compiles and the manifest that it embeds, adapted to the architecture.
struct ResourceFiles {
    std::string Script;
    std::optional<std::string> Manifest;  // nothing when the script embeds none
    std::string Problem;
};

ResourceFiles AdaptedResources(const fs::path& folder, const std::string& targetName, BuildArchitecture architecture) {
    const std::string scriptName = targetName + ".rc";
    std::optional<std::string> script = ReadFileBytes(folder / PathFromUtf8(scriptName));
    if (!script) return {{}, {}, "cannot read " + Utf8FromPath(folder / PathFromUtf8(scriptName))};
    const std::optional<ScriptFileName> named = FindManifestFileName(*script);
    if (!named) return {std::move(*script), {}, {}};
    const std::string manifestName = script->substr(named->Offset, named->Length);
    const std::optional<std::string> manifest = ReadFileBytes(folder / manifestName);
    if (!manifest) {
        return {{},
                {},
                Problem(folder, "holds no " + manifestName + ", the manifest that " + scriptName +
                                    " embeds; generate the project into it again")};
    }
    // Paths in the script are taken from the folder, where windres runs.
    script->replace(named->Offset, named->Length, BuildFileName(targetName + ".exe.manifest"));
    return {std::move(*script), WithProcessorArchitecture(*manifest, Facts(architecture).ManifestArchitecture), {}};
}

// Writes the adapted files into the build sub-folder; returns why one could not be written, or nothing.
std::optional<std::string> WriteResourceFiles(const fs::path& folder, const std::string& targetName,
                                              const ResourceFiles& files) {
    if (files.Manifest) {
        const FileStatus status = WriteFileAtomically(
            folder / kBuildFolderName / PathFromUtf8(targetName + ".exe.manifest"), *files.Manifest);
        if (!status.Ok()) return status.Reason;
    }
    const FileStatus status =
        WriteFileAtomically(folder / kBuildFolderName / PathFromUtf8(targetName + ".rc"), files.Script);
    if (!status.Ok()) return status.Reason;
    return std::nullopt;
}

std::vector<BuildStep> Steps(const std::string& targetName, const std::vector<std::string>& sources,
                             const BuildTools& tools, BuildArchitecture architecture, const fs::path& resourceCompiler,
                             const fs::path& fortranCompiler) {
    const ArchitectureFacts& facts = Facts(architecture);
    const std::string script = BuildFileName(targetName + ".rc");
    const std::string program = targetName + ".exe";
    std::vector<BuildStep> steps;
    // windres hands the name of its input file to the preprocessor through a shell, which would take a
    // "$" or a quote of the folder's name for its own; a script read from standard input has no name. The
    // explicit object format makes a windres of the other architecture fail here, not the linker later.
    const std::string scriptObject = ObjectArgument(targetName + ".rc");
    steps.push_back({"compiling the resource script " + script,
                     &tools.ResourceCompiler,
                     &resourceCompiler,
                     {tools.ResourceCompiler.Name, "-F", std::string(facts.ObjectFormat), "-J", "rc", "-O", "coff",
                      "-o", scriptObject},
                     script});
    std::vector<std::string> link = {tools.FortranCompiler.Name, "-static", "-mwindows", "-o", program, scriptObject};
    for (const std::string& source : sources) {
        steps.push_back({"compiling " + source,
                         &tools.FortranCompiler,
                         &fortranCompiler,
                         {tools.FortranCompiler.Name, "-c", InputArgument(source), "-o", ObjectArgument(source),
                          "-J" + std::string(kBuildFolderName)},
                         {}});
        link.push_back(ObjectArgument(source));
    }
    link.emplace_back(facts.RuntimeLibrary);
    link.insert(link.end(), std::begin(kWindowsLibraries), std::end(kWindowsLibraries));
    steps.push_back({"linking " + program, &tools.FortranCompiler, &fortranCompiler, std::move(link), {}});
    return steps;
}

}  // namespace

std::string_view RuntimeLibraryFileName(BuildArchitecture architecture) {
    return Facts(architecture).RuntimeLibrary;
}

std::string_view ArchitectureOption(BuildArchitecture architecture) {
    return Facts(architecture).Option;
}

BuildTools HostBuildTools(std::optional<BuildArchitecture> architecture) {
#ifdef _WIN32
    return {{"windres", ""}, {"gfortran", ""}, architecture};
#else
    const BuildArchitecture chosen = architecture.value_or(BuildArchitecture::X64);
    return {Facts(chosen).CrossResourceCompiler, Facts(chosen).CrossFortranCompiler, chosen};
#endif
}

BuildResult BuildProgram(const fs::path& folder, const BuildTools& tools, ProgramRunner& runner, std::ostream& out) {
    const std::string targetName = Utf8FromPath(folder.filename());
    if (const std::optional<std::string> problem = FolderProblem(folder, targetName)) return {{}, *problem};

    const std::optional<fs::path> resourceCompiler = runner.Find(tools.ResourceCompiler.Name);
    const std::optional<fs::path> fortranCompiler = runner.Find(tools.FortranCompiler.Name);
    std::vector<const BuildTool*> missing;
    if (!resourceCompiler) missing.push_back(&tools.ResourceCompiler);
    if (!fortranCompiler) missing.push_back(&tools.FortranCompiler);
    if (!missing.empty()) return {{}, MissingToolsProblem(missing, tools.Architecture)};

    const ArchitectureChoice choice = ChooseArchitecture(tools, *fortranCompiler, runner);
    if (!choice.Problem.empty()) return {{}, choice.Problem};
    if (const std::optional<std::string> problem = LibraryProblem(folder, choice.Architecture)) return {{}, *problem};
    const ResourceFiles resources = AdaptedResources(folder, targetName, choice.Architecture);
    if (!resources.Problem.empty()) return {{}, resources.Problem};

    std::error_code error;
    fs::create_directories(folder / kBuildFolderName, error);
    if (error) return {{}, "cannot create " + Utf8FromPath(folder / kBuildFolderName) + ": " + error.message()};
    if (const std::optional<std::string> problem = WriteResourceFiles(folder, targetName, resources)) {
        return {{}, *problem};
    }

    const BuildResult built{folder / PathFromUtf8(targetName + ".exe"), {}};
    out << "Building " << Utf8FromPath(built.Program.filename()) << " for " << Facts(choice.Architecture).Name << " in "
        << Utf8FromPath(folder) << '\n';
    for (const BuildStep& step :
         Steps(targetName, FortranSources(folder), tools, choice.Architecture, *resourceCompiler, *fortranCompiler)) {
        // Flushed, so that the command shows before what the tool itself prints.
        out << CommandText(step.Arguments) << (step.Input.empty() ? "" : " < " + CommandText({step.Input}))
            << std::endl;
        const RunResult result = runner.Run(*step.Program, step.Arguments, folder,
                                            step.Input.empty() ? fs::path() : folder / PathFromUtf8(step.Input));
        if (!result.Succeeded()) return {{}, FailedStepProblem(step, result)};
    }
    out << "Built " << Utf8FromPath(built.Program) << '\n';
    return built;
}

}  // namespace gux
