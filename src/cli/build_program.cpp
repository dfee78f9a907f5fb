#include "cli/build_program.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "cli/argument_quoting.h"
#include "cli/fortran_build_order.h"
#include "cli/shell_words.h"
#include "model/ascii_case.h"
#include "model/atomic_file.h"
#include "model/file_reading.h"
#include "model/plain_file_name.h"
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
    std::string_view Name;
    std::string_view Bits;
    std::string_view ObjectFormat;  // windres's name for the object file format
    BuildTool CrossResourceCompiler;
    BuildTool CrossFortranCompiler;
};

const ArchitectureFacts& Facts(BuildArchitecture architecture) {
    static const ArchitectureFacts x86{"32-bit Windows (x86)",
                                       "32-bit",
                                       "pe-i386",
                                       {"i686-w64-mingw32-windres", "binutils-mingw-w64-i686"},
                                       {"i686-w64-mingw32-gfortran", "gfortran-mingw-w64-i686"}};
    static const ArchitectureFacts x64{"64-bit Windows (x64)",
                                       "64-bit",
                                       "pe-x86-64",
                                       {"x86_64-w64-mingw32-windres", "binutils-mingw-w64-x86-64"},
                                       {"x86_64-w64-mingw32-gfortran", "gfortran-mingw-w64-x86-64"}};
    return architecture == BuildArchitecture::X64 ? x64 : x86;
}

// A MinGW-w64 toolchain that makes programs for `architecture`, or for either when there is none.
std::string ToolchainFor(std::optional<BuildArchitecture> architecture) {
    if (!architecture) return "a MinGW-w64 toolchain for 64-bit (x64) or 32-bit (x86) Windows";
    return "a MinGW-w64 toolchain for " + std::string(Facts(*architecture).Name);
}

bool IsFortranSource(const fs::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error)) return false;
    return AsciiLowercase(entry.path().extension().string()) == ".f90";
}

// A Fortran source of the folder and the sources that define the modules it uses.
struct SourceToCompile {
    std::string Name;
    std::vector<std::string> Suppliers;
};

// The Fortran sources of the folder in the order they compile: by name, except that a source defining a
// module comes before those that use it. Every build of the same sources runs the same commands.
std::vector<SourceToCompile> FortranSources(const fs::path& folder) {
    std::vector<FortranSource> sources;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!IsFortranSource(entry)) continue;
        sources.push_back({Utf8FromPath(entry.path().filename()), ReadFileBytes(entry.path()).value_or("")});
    }
    std::sort(sources.begin(), sources.end(),
              [](const FortranSource& a, const FortranSource& b) { return a.Name < b.Name; });
    const std::vector<std::vector<std::string>> suppliers = ModuleSuppliers(sources);
    std::vector<SourceToCompile> ordered;
    for (const std::string& name : BuildOrder(sources)) {
        const auto at = std::find_if(sources.begin(), sources.end(),
                                     [&name](const FortranSource& source) { return source.Name == name; });
        ordered.push_back({name, suppliers[static_cast<std::size_t>(at - sources.begin())]});
    }
    return ordered;
}

// A file of the folder as an input argument: a name that begins with "-" would be taken for an option.
std::string InputArgument(const std::string& name) {
    return name.starts_with('-') ? "./" + name : name;
}

// A file of the object folder as an argument, its path taken from the program folder.
std::string ObjectFolderFile(const std::string& objects, std::string_view name) {
    return objects + "/" + std::string(name);
}

// The object of a source is named after the whole source name, so that no two sources share one.
std::string ObjectArgument(const std::string& objects, std::string_view sourceName) {
    return ObjectFolderFile(objects, std::string(sourceName) + ".o");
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
    const std::string library(RuntimeLibraryFileName(architecture));
    std::error_code error;
    if (fs::is_regular_file(folder / library, error)) return std::nullopt;
    return Problem(folder, "holds no " + library + ", the run-time library that " +
                               std::string(Facts(architecture).Bits) +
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
                    " first on the PATH, or build with --arch " + std::string(ArchitectureOption(*made))};
    }
    return {*made, {}};
}

// The resource script that windres compiles and the manifest that it embeds, adapted to the architecture.
struct ResourceFiles {
    std::string Script;
    std::optional<std::string> Manifest;  // nothing when the script embeds none
    std::string Problem;
};

ResourceFiles AdaptedResources(const fs::path& folder, const std::string& targetName, const std::string& objects,
                               BuildArchitecture architecture) {
    const std::string scriptName = targetName + ".rc";
    std::optional<std::string> script = ReadFileBytes(folder / PathFromUtf8(scriptName));
    if (!script) return {{}, {}, "cannot read " + Utf8FromPath(folder / PathFromUtf8(scriptName))};
    const std::optional<ScriptFileName> named = FindManifestFileName(*script);
    if (!named) return {std::move(*script), {}, {}};
    const std::string manifestName = script->substr(named->Offset, named->Length);
    const std::optional<std::string> manifest = ReadFileBytes(folder / Windows1252Path(manifestName));
    if (!manifest) {
        return {{},
                {},
                Problem(folder, "holds no " + manifestName + ", the manifest that " + scriptName +
                                    " embeds; generate the project into it again")};
    }
    // Paths in the script are taken from the folder, where windres runs.
    ArchitectureResources adapted = ResourcesForArchitecture(
        std::move(*script), *manifest, ObjectFolderFile(objects, targetName + ".exe.manifest"), architecture);
    return {std::move(adapted.Script), std::move(adapted.Manifest), {}};
}

// What writing a file of the build left: whether its bytes changed, or why it could not be written.
struct FileUpdate {
    bool Changed = false;
    std::string Problem;
};

// Writes `bytes` to `file` unless it holds them already, so that its time tells when it last changed.
FileUpdate UpdateFile(const fs::path& file, std::string_view bytes) {
    if (ReadFileBytes(file) == bytes) return {};
    const FileStatus status = WriteFileAtomically(file, bytes);
    return {true, status.Ok() ? std::string() : status.Reason};
}

// Writes the adapted files into the object folder.
FileUpdate UpdateResourceFiles(const fs::path& objectFolder, const std::string& targetName,
                               const ResourceFiles& files) {
    FileUpdate update;
    if (files.Manifest) update = UpdateFile(objectFolder / PathFromUtf8(targetName + ".exe.manifest"), *files.Manifest);
    if (!update.Problem.empty()) return update;
    const FileUpdate script = UpdateFile(objectFolder / PathFromUtf8(targetName + ".rc"), files.Script);
    return {update.Changed || script.Changed, script.Problem};
}

// The time a file was last written, or nothing when it does not exist.
std::optional<fs::file_time_type> WriteTime(const fs::path& file) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(file, error);
    if (error) return std::nullopt;
    return time;
}

// Whether the file `made` from `inputs` is missing or older than one of them (a missing input counts not).
bool OlderThanAny(const fs::path& made, const std::vector<fs::path>& inputs) {
    const std::optional<fs::file_time_type> madeTime = WriteTime(made);
    if (!madeTime) return true;
    return std::any_of(inputs.begin(), inputs.end(), [&madeTime](const fs::path& input) {
        const std::optional<fs::file_time_type> time = WriteTime(input);
        return time && *time > *madeTime;
    });
}

// The files of the folder that the script names in double quotes: the pictures and the project file that it
// embeds, and the header it includes.
std::vector<fs::path> FilesNamedBy(const fs::path& folder, std::string_view script) {
    std::vector<fs::path> files;
    for (std::size_t open = script.find('"'); open != std::string_view::npos;) {
        const std::size_t close = script.find('"', open + 1);
        if (close == std::string_view::npos) break;
        const std::string_view name = script.substr(open + 1, close - open - 1);
        std::error_code error;
        if (!name.empty() && name.find('\n') == std::string_view::npos &&
            fs::is_regular_file(folder / Windows1252Path(name), error)) {
            files.push_back(folder / Windows1252Path(name));
        }
        open = script.find('"', close + 1);
    }
    return files;
}

constexpr std::string_view kReleaseCompileFlags[] = {"-O2"};
constexpr std::string_view kDebugCompileFlags[] = {"-O0", "-g", "-fcheck=all", "-fbacktrace"};

std::vector<std::string> DefaultCompileFlags(const BuildOptions& options) {
    if (options.Debug) return {std::begin(kDebugCompileFlags), std::end(kDebugCompileFlags)};
    return {std::begin(kReleaseCompileFlags), std::end(kReleaseCompileFlags)};
}

std::vector<std::string> CompileFlags(const BuildOptions& options) {
    std::vector<std::string> flags = DefaultCompileFlags(options);
    flags.insert(flags.end(), options.CompileFlags.begin(), options.CompileFlags.end());
    return flags;
}

// Everything that decides what the objects of a build are, as the stamp file of the object folder holds it.
std::string ObjectStamp(const fs::path& resourceCompiler, const fs::path& fortranCompiler,
                        BuildArchitecture architecture, const BuildOptions& options) {
    return "resource compiler " + Utf8FromPath(resourceCompiler) + "\nFortran compiler " +
           Utf8FromPath(fortranCompiler) + "\narchitecture " + std::string(ArchitectureOption(architecture)) +
           "\ncompile options " + CommandText(CompileFlags(options)) + "\n";
}

std::string LinkStamp(const fs::path& linker, const std::vector<std::string>& link) {
    return Utf8FromPath(linker) + "\n" + CommandText(link) + "\n";
}

constexpr std::string_view kObjectStampName = "objects.stamp";
constexpr std::string_view kLinkStampName = "link.stamp";

// Whether `file` holds `stamp`; when not, the file is removed, so that a build that stops before it writes the
// new stamp does everything again the next time.
bool StampHolds(const fs::path& file, const std::string& stamp) {
    if (ReadFileBytes(file) == stamp) return true;
    std::error_code error;
    fs::remove(file, error);
    return false;
}

// The build of one program: the steps it needs and what decides whether each is needed.
class ProgramBuild {
public:
    ProgramBuild(const fs::path& folder, const BuildTools& tools, const BuildOptions& options,
                 BuildArchitecture architecture, const fs::path& resourceCompiler, const fs::path& fortranCompiler,
                 ProgramRunner& runner, std::ostream& out)
        : folder_(folder),
          targetName_(Utf8FromPath(folder.filename())),
          tools_(tools),
          options_(options),
          architecture_(architecture),
          objects_(ObjectFolderName(options)),
          resourceCompiler_(resourceCompiler),
          fortranCompiler_(fortranCompiler),
          runner_(runner),
          out_(out) {}

    // Why the build stopped, or nothing.
    std::optional<std::string> Run(const ResourceFiles& resources, bool resourcesChanged) {
        const fs::path stamp = folder_ / objects_ / kObjectStampName;
        const std::string objectStamp = ObjectStamp(resourceCompiler_, fortranCompiler_, architecture_, options_);
        const bool all = !StampHolds(stamp, objectStamp);

        const std::string scriptObject = ObjectArgument(objects_, targetName_ + ".rc");
        std::vector<fs::path> scriptInputs = FilesNamedBy(folder_, resources.Script);
        scriptInputs.push_back(folder_ / objects_ / PathFromUtf8(targetName_ + ".rc"));
        if (all || resourcesChanged || OlderThanAny(folder_ / PathFromUtf8(scriptObject), scriptInputs)) {
            if (auto problem = CompileScript(scriptObject)) return problem;
        }
        std::vector<std::string> linkedObjects = {scriptObject};
        std::set<std::string> compiled;
        for (const SourceToCompile& source : FortranSources(folder_)) {
            const std::string object = ObjectArgument(objects_, source.Name);
            linkedObjects.push_back(object);
            if (!all && !NeedsCompiling(source, compiled)) continue;
            if (auto problem = CompileSource(source.Name, object)) return problem;
            compiled.insert(source.Name);
        }
        if (all) {
            if (const FileStatus status = WriteFileAtomically(stamp, objectStamp); !status.Ok()) return status.Reason;
        }
        return Link(linkedObjects, ran_ > 0);
    }

    [[nodiscard]] bool RanAnything() const { return ran_ > 0; }

private:
    // Whether a source must be compiled again, `compiled` being the sources compiled so far in this build.
    [[nodiscard]] bool NeedsCompiling(const SourceToCompile& source, const std::set<std::string>& compiled) const {
        const fs::path object = folder_ / PathFromUtf8(ObjectArgument(objects_, source.Name));
        if (OlderThanAny(object, {folder_ / PathFromUtf8(source.Name)})) return true;
        std::vector<fs::path> supplierObjects;
        for (const std::string& supplier : source.Suppliers) {
            if (compiled.count(supplier) != 0) return true;
            supplierObjects.push_back(folder_ / PathFromUtf8(ObjectArgument(objects_, supplier)));
        }
        return OlderThanAny(object, supplierObjects);
    }

    std::optional<std::string> CompileScript(const std::string& scriptObject) {
        // windres hands the name of its input file to the preprocessor through a shell, which would take a
        // "$" or a quote of the folder's name for its own; a script read from standard input has no name. The
        // explicit object format makes a windres of the other architecture fail here, not the linker later.
        const std::string script = ObjectFolderFile(objects_, targetName_ + ".rc");
        return Step("compiling the resource script " + script, tools_.ResourceCompiler, resourceCompiler_,
                    {tools_.ResourceCompiler.Name, "-F", std::string(Facts(architecture_).ObjectFormat), "-J", "rc",
                     "-O", "coff", "-o", scriptObject},
                    script);
    }

    std::optional<std::string> CompileSource(const std::string& source, const std::string& object) {
        std::vector<std::string> arguments = {
            tools_.FortranCompiler.Name, "-c", InputArgument(source), "-o", object, "-J" + objects_};
        const std::vector<std::string> flags = CompileFlags(options_);
        arguments.insert(arguments.end(), flags.begin(), flags.end());
        return Step("compiling " + source, tools_.FortranCompiler, fortranCompiler_, arguments, {});
    }

    std::optional<std::string> Link(const std::vector<std::string>& linkedObjects, bool compiledAnything) {
        const std::string program = targetName_ + ".exe";
        std::vector<std::string> link = {tools_.FortranCompiler.Name, "-static", "-mwindows"};
        link.insert(link.end(), options_.LinkFlags.begin(), options_.LinkFlags.end());
        link.insert(link.end(), {"-o", program});
        link.insert(link.end(), linkedObjects.begin(), linkedObjects.end());
        link.emplace_back(RuntimeLibraryFileName(architecture_));
        link.insert(link.end(), std::begin(kWindowsLibraries), std::end(kWindowsLibraries));
        link.insert(link.end(), options_.Libraries.begin(), options_.Libraries.end());

        std::vector<fs::path> inputs = {folder_ / RuntimeLibraryFileName(architecture_)};
        for (const std::string& object : linkedObjects) inputs.push_back(folder_ / PathFromUtf8(object));
        const fs::path stamp = folder_ / kBuildFolderName / kLinkStampName;
        const std::string linkStamp = LinkStamp(fortranCompiler_, link);
        const bool sameLink = StampHolds(stamp, linkStamp);
        if (sameLink && !compiledAnything && !OlderThanAny(folder_ / PathFromUtf8(program), inputs))
            return std::nullopt;
        if (auto problem = Step("linking " + program, tools_.FortranCompiler, fortranCompiler_, link, {})) {
            return problem;
        }
        const FileStatus status = WriteFileAtomically(stamp, linkStamp);
        if (!status.Ok()) return status.Reason;
        return std::nullopt;
    }

    std::optional<std::string> Step(const std::string& what, const BuildTool& tool, const fs::path& program,
                                    const std::vector<std::string>& arguments, const std::string& input) {
        // Flushed, so that the command shows before what the tool itself prints.
        out_ << CommandText(arguments) << (input.empty() ? "" : " < " + CommandText({input})) << std::endl;
        ++ran_;
        const RunResult result =
            runner_.Run(program, arguments, folder_, input.empty() ? fs::path() : folder_ / PathFromUtf8(input));
        if (!result.Succeeded()) return what + " failed: " + tool.Name + " " + HowItEnded(result);
        return std::nullopt;
    }

    const fs::path& folder_;
    std::string targetName_;
    const BuildTools& tools_;
    const BuildOptions& options_;
    BuildArchitecture architecture_;
    std::string objects_;
    const fs::path& resourceCompiler_;
    const fs::path& fortranCompiler_;
    ProgramRunner& runner_;
    std::ostream& out_;
    int ran_ = 0;
};

std::string BuildKind(const BuildOptions& options) {
    // The options as words of the text, not quoted for a shell as the commands are.
    std::string defaults;
    for (const std::string& flag : DefaultCompileFlags(options)) defaults += (defaults.empty() ? "" : " ") + flag;
    return std::string(options.Debug ? "debug build" : "optimised release build") + " (" + defaults + "), objects in " +
           ObjectFolderName(options);
}

}  // namespace

std::variant<BuildOptions, std::string> BuildOptionsFrom(
    bool debug, const std::function<std::optional<std::string>(const char*)>& variable) {
    BuildOptions options;
    options.Debug = debug;
    const std::pair<const char*, std::vector<std::string>*> variables[] = {
        {"FFLAGS", &options.CompileFlags}, {"LDFLAGS", &options.LinkFlags}, {"LDLIBS", &options.Libraries}};
    for (const auto& [name, words] : variables) {
        const std::optional<std::string> value = variable(name);
        if (!value) continue;
        auto split = SplitShellWords(*value);
        if (auto* problem = std::get_if<std::string>(&split)) return std::string(name) + ": " + *problem;
        *words = std::move(std::get<std::vector<std::string>>(split));
    }
    return options;
}

std::string ObjectFolderName(const BuildOptions& options) {
    return options.Debug ? std::string(kBuildFolderName) + "/debug" : std::string(kBuildFolderName);
}

BuildTools HostBuildTools(std::optional<BuildArchitecture> architecture) {
#ifdef _WIN32
    return {{"windres", ""}, {"gfortran", ""}, architecture};
#else
    const BuildArchitecture chosen = architecture.value_or(BuildArchitecture::X64);
    return {Facts(chosen).CrossResourceCompiler, Facts(chosen).CrossFortranCompiler, chosen};
#endif
}

BuildResult BuildProgram(const fs::path& folder, const BuildTools& tools, const BuildOptions& options,
                         ProgramRunner& runner, std::ostream& out) {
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
    const std::string objects = ObjectFolderName(options);
    const ResourceFiles resources = AdaptedResources(folder, targetName, objects, choice.Architecture);
    if (!resources.Problem.empty()) return {{}, resources.Problem};

    std::error_code error;
    fs::create_directories(folder / objects, error);
    if (error) return {{}, "cannot create " + Utf8FromPath(folder / objects) + ": " + error.message()};
    const FileUpdate written = UpdateResourceFiles(folder / objects, targetName, resources);
    if (!written.Problem.empty()) return {{}, written.Problem};

    const BuildResult built{folder / PathFromUtf8(targetName + ".exe"), {}};
    out << "Building " << Utf8FromPath(built.Program.filename()) << " for " << Facts(choice.Architecture).Name << " in "
        << Utf8FromPath(folder) << ": " << BuildKind(options) << '\n';
    ProgramBuild build(folder, tools, options, choice.Architecture, *resourceCompiler, *fortranCompiler, runner, out);
    if (const std::optional<std::string> problem = build.Run(resources, written.Changed)) return {{}, *problem};
    if (!build.RanAnything()) {
        out << "Nothing to do: " << Utf8FromPath(built.Program) << " is up to date\n";
        return built;
    }
    out << "Built " << Utf8FromPath(built.Program) << '\n';
    return built;
}

}  // namespace gux
