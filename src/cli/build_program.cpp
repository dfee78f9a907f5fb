#include "cli/build_program.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>
#include <vector>

#include "cli/argument_quoting.h"
#include "cli/fortran_build_order.h"
#include "model/ascii_case.h"
#include "model/file_reading.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

// What a generated program needs besides its objects and GUX.lib: the C++ library (part of GUX.lib is C++,
// which the Fortran driver does not link by itself), and from Windows common controls, common dialogs, GDI,
// USER, TransparentBlt and KERNEL32.
constexpr std::string_view kWindowsLibraries[] = {"-lstdc++", "-lcomctl32", "-lcomdlg32", "-lgdi32",
                                                  "-luser32", "-lmsimg32",  "-lkernel32"};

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
        sources.push_back({entry.path().filename().string(), ReadFileBytes(entry.path()).value_or("")});
    }
    std::sort(sources.begin(), sources.end(),
              [](const FortranSource& a, const FortranSource& b) { return a.Name < b.Name; });
    return BuildOrder(sources);
}

// A file of the folder as an input argument: a name that begins with "-" would be taken for an option.
std::string InputArgument(const std::string& name) {
    return name.starts_with('-') ? "./" + name : name;
}

// The object of a source is named after the whole source name, so that no two sources share one.
std::string ObjectArgument(std::string_view sourceName) {
    return std::string(kBuildFolderName) + "/" + std::string(sourceName) + ".o";
}

std::string Problem(const fs::path& folder, std::string_view what) {
    return folder.string() + " " + std::string(what);
}

// Why `folder` cannot be built, or nothing.
std::optional<std::string> FolderProblem(const fs::path& folder, const std::string& targetName) {
    std::error_code error;
    if (targetName.empty() || !fs::is_directory(folder, error)) {
        return Problem(folder, "is not a folder; name the folder of a generated program");
    }
    if (!fs::is_regular_file(folder / (targetName + ".rc"), error)) {
        return Problem(folder, "holds no " + targetName +
                                   ".rc: generate the project into it first (the target name is the "
                                   "folder's name, so a renamed folder must be generated again)");
    }
    if (!fs::is_regular_file(folder / kRuntimeLibraryFileName, error)) {
        return Problem(folder, "holds no " + std::string(kRuntimeLibraryFileName) +
                                   ", the run-time library that every generated program links; put it into "
                                   "the installation's LIBRARIES folder and generate the project again");
    }
    return std::nullopt;
}

std::string JoinedWithAnd(const std::vector<std::string>& items) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) joined += i + 1 == items.size() ? " and " : ", ";
        joined += items[i];
    }
    return joined;
}

std::string MissingToolsProblem(const std::vector<const BuildTool*>& missing) {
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
    return problem +
           "install a MinGW-w64 toolchain for 32-bit Windows (i686) with gfortran and put its bin "
           "folder on the PATH";
}

std::string FailedStepProblem(const BuildStep& step, const RunResult& result) {
    const std::string ending =
        result.Failure.empty() ? "exited with code " + std::to_string(result.ExitCode) : result.Failure;
    return step.What + " failed: " + step.Tool->Name + " " + ending;
}

std::vector<BuildStep> Steps(const std::string& targetName, const std::vector<std::string>& sources,
                             const BuildTools& tools, const fs::path& resourceCompiler,
                             const fs::path& fortranCompiler) {
    const std::string script = targetName + ".rc";
    const std::string program = targetName + ".exe";
    std::vector<BuildStep> steps;
    // windres hands the name of its input file to the preprocessor through a shell, which would take a
    // "$" or a quote of the folder's name for its own; a script read from standard input has no name.
    steps.push_back({"compiling the resource script " + script,
                     &tools.ResourceCompiler,
                     &resourceCompiler,
                     {tools.ResourceCompiler.Name, "-J", "rc", "-O", "coff", "-o", ObjectArgument(script)},
                     script});
    std::vector<std::string> link = {tools.FortranCompiler.Name, "-static", "-mwindows", "-o", program,
                                     ObjectArgument(script)};
    for (const std::string& source : sources) {
        steps.push_back({"compiling " + source,
                         &tools.FortranCompiler,
                         &fortranCompiler,
                         {tools.FortranCompiler.Name, "-c", InputArgument(source), "-o", ObjectArgument(source),
                          "-J" + std::string(kBuildFolderName)},
                         {}});
        link.push_back(ObjectArgument(source));
    }
    link.emplace_back(kRuntimeLibraryFileName);
    link.insert(link.end(), std::begin(kWindowsLibraries), std::end(kWindowsLibraries));
    steps.push_back({"linking " + program, &tools.FortranCompiler, &fortranCompiler, std::move(link), {}});
    return steps;
}

}  // namespace

BuildTools HostBuildTools() {
#ifdef _WIN32
    return {{"windres", ""}, {"gfortran", ""}};
#else
    return {{"i686-w64-mingw32-windres", "binutils-mingw-w64-i686"},
            {"i686-w64-mingw32-gfortran", "gfortran-mingw-w64-i686"}};
#endif
}

BuildResult BuildProgram(const fs::path& folder, const BuildTools& tools, ProgramRunner& runner, std::ostream& out) {
    const std::string targetName = folder.filename().string();
    if (const std::optional<std::string> problem = FolderProblem(folder, targetName)) return {{}, *problem};

    const std::optional<fs::path> resourceCompiler = runner.Find(tools.ResourceCompiler.Name);
    const std::optional<fs::path> fortranCompiler = runner.Find(tools.FortranCompiler.Name);
    std::vector<const BuildTool*> missing;
    if (!resourceCompiler) missing.push_back(&tools.ResourceCompiler);
    if (!fortranCompiler) missing.push_back(&tools.FortranCompiler);
    if (!missing.empty()) return {{}, MissingToolsProblem(missing)};

    std::error_code error;
    fs::create_directories(folder / kBuildFolderName, error);
    if (error) return {{}, "cannot create " + (folder / kBuildFolderName).string() + ": " + error.message()};

    const BuildResult built{folder / (targetName + ".exe"), {}};
    out << "Building " << built.Program.filename().string() << " in " << folder.string() << '\n';
    for (const BuildStep& step :
         Steps(targetName, FortranSources(folder), tools, *resourceCompiler, *fortranCompiler)) {
        // Flushed, so that the command shows before what the tool itself prints.
        out << CommandText(step.Arguments) << (step.Input.empty() ? "" : " < " + CommandText({step.Input}))
            << std::endl;
        const RunResult result =
            runner.Run(*step.Program, step.Arguments, folder, step.Input.empty() ? fs::path() : folder / step.Input);
        if (!result.Succeeded()) return {{}, FailedStepProblem(step, result)};
    }
    out << "Built " << built.Program.string() << '\n';
    return built;
}

}  // namespace gux
