// guxgen: the GUX Wizard's project tools on the command line, for headless use and automation.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/build_program.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/project_json.h"
#include "cli/project_memory.h"
#include "cli/run_program.h"
#include "generator/regeneration.h"
#include "model/atomic_file.h"
#include "model/default_project.h"
#include "model/local_time.h"
#include "model/menu_file.h"
#include "model/program_folders.h"
#include "model/project_file.h"
#include "model/project_file_by_windows.h"
#include "model/project_outline.h"
#include "model/unicode_text.h"

namespace {

// Printed alone for help, which exits 0, and after any command-line problem, which Usage turns
// into exit 2.
constexpr const char* kUsage =
    "Usage:\n"
    "  guxgen show PROJECT         print an outline of a project (a .gux file, or a project folder) and of\n"
    "                              the menus of its windows\n"
    "  guxgen check PROJECT        verify a project file, or that of a project folder, and its menu file\n"
    "                              (exit 0 when sound, 1 with the reason otherwise)\n"
    "  guxgen default DIR          write \"Default project.gux\" into DIR\n"
    "  guxgen generate PROJECT_FOLDER TARGET_FOLDER [--home PROGRAM_FOLDER] [--discard-user-code]\n"
    "                              generate the CVF project named after TARGET_FOLDER into it (created if\n"
    "                              missing) from the project file in PROJECT_FOLDER (named after that\n"
    "                              folder) and its menu file (\"<name>.menus.json\" beside it); the\n"
    "                              support files come from PROGRAM_FOLDER/LIBRARIES, by\n"
    "                              default from the installation that holds PROJECT_FOLDER's parent.\n"
    "                              Code you wrote into an earlier generation there is kept, the previous\n"
    "                              files copied to a sub-folder first; --discard-user-code replaces it\n"
    "  guxgen build TARGET_FOLDER [--arch x86|x64] [--debug]\n"
    "                              build the generated project in TARGET_FOLDER into \"<its name>.exe\" there\n"
    "                              for 64-bit (x64, the default on Linux; on Windows the architecture of\n"
    "                              gfortran on the PATH) or 32-bit (x86) Windows with the mingw-w64 tools\n"
    "                              (windres, gfortran), printing each command and compiling only what\n"
    "                              changed; optimised with -O2, or with --debug -O0 -g -fcheck=all\n"
    "                              -fbacktrace; FFLAGS, LDFLAGS and LDLIBS from the environment are added to\n"
    "                              the compile options, link options and libraries; object files go to\n"
    "                              TARGET_FOLDER/build (TARGET_FOLDER/build/debug with --debug)\n"
    "  guxgen export PROJECT [OUTPUT.json]\n"
    "                              write the project (a .gux file, or a project folder holding the file named\n"
    "                              after it) as JSON text to OUTPUT.json, or to standard output\n"
    "  guxgen import INPUT.json OUTPUT.gux\n"
    "                              write the project file that the JSON text of an export describes\n";

// Exit 2 tells a wrong command line apart from a file or project that was refused, which exits 1.
int Usage(const std::string& problem) {
    std::cerr << "guxgen: " << problem << "\n\n" << kUsage;
    return 2;
}

// The path named is the file the status concerns. LoadMenus passes the menu file's path, not the
// project file's.
int Refused(const std::filesystem::path& file, const gux::FileStatus& status) {
    std::cerr << "guxgen: " << gux::Utf8FromPath(file) << ": " << status.Reason << '\n';
    return 1;
}

// A folder given where a file is expected is named as a folder, not taken for a file that cannot be read or written.
bool RefusedFolder(const std::filesystem::path& path, const char* expected) {
    std::error_code error;
    // A failed query, such as for a path that does not exist, counts as no folder, so the caller
    // goes on and reports its own failure to read or write.
    if (!std::filesystem::is_directory(path, error)) return false;
    std::cerr << "guxgen: " << gux::Utf8FromPath(path) << " is a folder; name " << expected << '\n';
    return true;
}

int Load(const std::filesystem::path& file, std::unique_ptr<gux::Project>& project) {
    std::error_code error;
    // The size only prepares memory; when it cannot be had, the read goes ahead without that step.
    if (const std::uintmax_t size = std::filesystem::file_size(file, error); !error) gux::PrepareMemoryForProject(size);
    const gux::FileStatus status = gux::ReadProjectFile(file, project);
    return status.Ok() ? 0 : Refused(file, status);
}

// The menus beside project file `file`, of a project of `windowCount` windows; a damaged menu file is refused with
// its name.
int LoadMenus(const std::filesystem::path& file, int windowCount, gux::ProjectMenus& menus) {
    const gux::FileStatus status = gux::ReadMenuFile(file, windowCount, menus);
    return status.Ok() ? 0 : Refused(gux::MenuFilePath(file), status);
}

// A project folder stands for the project file named after it, as for generate.
std::filesystem::path ProjectFileOf(const std::string& argument) {
    std::error_code error;
    // Anything that is not an existing folder, including a missing path, is taken as the file
    // itself, so the read that follows reports it.
    if (!std::filesystem::is_directory(gux::PathFromUtf8(argument), error)) return gux::PathFromUtf8(argument);
    const std::filesystem::path folder = gux::FolderPath(argument);
    // For folder "Projects/Demo" this is the project file ProjectFilePath builds from that folder
    // and "Demo".
    return gux::ProjectFilePath(folder, gux::FolderName(folder));
}

int Show(const std::filesystem::path& file) {
    std::unique_ptr<gux::Project> project;
    // The project is loaded before the menus because the menu file is read against its window
    // count. Nothing is printed unless both load.
    if (const int failed = Load(file, project)) return failed;
    gux::ProjectMenus menus;
    if (const int failed = LoadMenus(file, project->WindowCount(), menus)) return failed;
    std::cout << gux::OutlineProject(*project) << gux::OutlineMenus(menus);
    return 0;
}

int Check(const std::filesystem::path& file) {
    // Checked as it is read, never held: a menu file needs no more than the number of windows.
    int windowCount = 0;
    if (const gux::FileStatus status = gux::CheckProjectFile(file, windowCount); !status.Ok()) {
        return Refused(file, status);
    }
    gux::ProjectMenus menus;
    if (const int failed = LoadMenus(file, windowCount, menus)) return failed;
    std::cout << gux::Utf8FromPath(file) << ": sound project file\n";
    // Only a non-empty menu set earns a second line; with no menus, only the project file is
    // reported.
    if (!menus.Empty()) std::cout << gux::Utf8FromPath(gux::MenuFilePath(file)) << ": sound menu file\n";
    return 0;
}

int WriteDefault(const std::filesystem::path& folder) {
    // The folder must already exist; unlike the target of generate, it is not created.
    if (!std::filesystem::is_directory(folder)) {
        std::cerr << "guxgen: " << gux::Utf8FromPath(folder) << " is not a folder\n";
        return 1;
    }
    auto project = std::make_unique<gux::Project>();
    gux::FillDefaultProject(*project);
    const std::filesystem::path file = gux::ProjectFilePath(folder, gux::kDefaultProjectName);
    const gux::FileStatus status = gux::WriteProjectFile(*project, file);
    if (!status.Ok()) {
        std::cerr << "guxgen: " << status.Reason << '\n';
        return 1;
    }
    std::cout << "Wrote " << gux::Utf8FromPath(file) << '\n';
    return 0;
}

// The steps stop before the target is touched: the project and menus are loaded, the LIBRARIES
// folder is found, and the target is created and compared with the project folder. Only then does
// generation write.
int Generate(const gux::GenerationPaths& paths, bool discardUserCode) {
    // The generated program rebuilds its interface from the embedded project file, so it must be sound.
    std::unique_ptr<gux::Project> project;
    const std::string projectName = gux::FolderName(paths.ProjectFolder);
    // The project file carries its folder's name, as in ProjectFileOf.
    const std::filesystem::path projectFile = gux::ProjectFilePath(paths.ProjectFolder, projectName);
    if (const int failed = Load(projectFile, project)) return failed;
    gux::ProjectMenus menus;
    if (const int failed = LoadMenus(projectFile, project->WindowCount(), menus)) return failed;
    if (!std::filesystem::is_directory(gux::LibrariesFolder(paths.ProgramFolder))) {
        std::cerr << "guxgen: " << gux::Utf8FromPath(paths.ProgramFolder)
                  << " holds no LIBRARIES folder; name the installation with --home PROGRAM_FOLDER\n";
        return 1;
    }
    std::error_code error;
    // An existing folder is no error here, so an earlier target is reused.
    std::filesystem::create_directories(paths.TargetFolder, error);
    if (error) {
        std::cerr << "guxgen: cannot create " << gux::Utf8FromPath(paths.TargetFolder) << ": " << error.message()
                  << '\n';
        return 1;
    }
    // Generating into the project's own folder would copy its images onto themselves.
    if (std::filesystem::equivalent(paths.TargetFolder, paths.ProjectFolder, error)) {
        std::cerr << "guxgen: the target folder must not be the project folder\n";
        return 1;
    }
    gux::RegenerationResult result;
    // With --discard-user-code only the generation part of result is filled and the rest keeps its
    // default. Otherwise regeneration is given the current local time.
    if (discardUserCode) {
        result.Generation = gux::GenerateCvfProject(*project, paths, menus);
    } else {
        result = gux::RegenerateCvfProject(*project, paths, {gux::CurrentLocalTime(), {}}, menus);
    }
    const gux::GenerationResult& generation = result.Generation;
    // A stopped generation prints nothing of what it wrote.
    if (!generation.Status.Ok()) {
        std::cerr << "guxgen: generation stopped: " << generation.Status.Reason << '\n';
        return 1;
    }
    std::cout << "Generated " << gux::Utf8FromPath(paths.TargetFolder) << " from "
              << gux::Utf8FromPath(paths.ProjectFolder.filename()) << ":\n";
    for (const std::string& name : generation.Written) std::cout << "  " << name << '\n';
    // Files that could not be copied are listed but do not change the exit code, which stays 0.
    if (!generation.Missing.empty()) {
        std::cout << "Missing, not copied:\n";
        for (const std::string& file : generation.Missing) std::cout << "  " << file << '\n';
    }
    // This runs for both kinds of generation, each from the same result.
    for (const std::string& sentence : gux::UserCodeReport(result)) std::cout << sentence << '\n';
    return 0;
}

// Standard output in binary, so that on Windows too an export to it is the same text as one to a file.
void SetBinaryOutput() {
#ifdef _WIN32
    // Without binary mode the Windows C runtime writes each '\n' as "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

int Export(const std::filesystem::path& file, const std::optional<std::filesystem::path>& output) {
    // The output is checked before the project loads, so a folder given as the output is reported
    // without reading anything.
    if (output && RefusedFolder(*output, "the JSON file to write")) return 1;
    std::unique_ptr<gux::Project> project;
    if (const int failed = Load(file, project)) return failed;
    if (!output) {
        SetBinaryOutput();
        gux::ExportProject(*project, std::cout);
        std::cout.flush();
        // A stream left failing after the flush, such as by a closed pipe, gives exit 1.
        return std::cout ? 0 : 1;
    }
    const gux::FileStatus status =
        gux::WriteFileAtomically(*output, [&project](std::ostream& out) { gux::ExportProject(*project, out); });
    if (!status.Ok()) {
        std::cerr << "guxgen: " << status.Reason << '\n';
        return 1;
    }
    // The confirmation is printed only for a file, so JSON sent to standard output is never mixed
    // with it.
    std::cout << "Wrote " << gux::Utf8FromPath(*output) << '\n';
    return 0;
}

// Nothing is written unless the whole text describes a project.
int Import(const std::filesystem::path& input, const std::filesystem::path& output) {
    // Both paths are checked before the input is opened.
    if (RefusedFolder(input, "the JSON file to read") || RefusedFolder(output, "the project file to write")) return 1;
    std::ifstream text(input, std::ios::binary);
    if (!text) {
        std::cerr << "guxgen: cannot read " << gux::Utf8FromPath(input) << '\n';
        return 1;
    }
    // The file is written while the text is read, at a temporary name it empties at once; it takes the place of
    // `output` only once the text was all right. A text kept under that very name is read whole first.
    std::istringstream whole;
    std::istream* json = &text;
    // The comparison fails, and so is false, when either path does not exist. With no leftover
    // temporary file, the input is read as a stream.
    if (std::error_code ignored;
        std::filesystem::equivalent(input, gux::AtomicFileWriting::TemporaryFor(output), ignored)) {
        whole.str(std::string(std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>()));
        text.close();  // Windows renames no file that is open
        json = &whole;
    }
    // Each window goes to `file` as the import meets it. The parameters and window count are known
    // only at the end, and go to Commit.
    gux::ProjectFileByWindows file(output);
    gux::ProgramParameters parameters;
    int windowCount = 0;
    const gux::FileStatus imported = gux::ImportProjectWindowByWindow(
        *json, parameters, windowCount,
        [&file](int number, const gux::WindowRecord& window) { file.Window(number, window); });
    // The input's name leads the message, since the text is what is wrong. Commit is never
    // reached.
    if (!imported.Ok()) return Refused(input, imported);
    if (const gux::FileStatus status = file.Commit(parameters, windowCount); !status.Ok()) {
        std::cerr << "guxgen: " << status.Reason << '\n';
        return 1;
    }
    std::cout << "Wrote " << gux::Utf8FromPath(output) << '\n';
    return 0;
}

// The default program folder is two levels above the project folder: for Install/Projects/Demo it
// is Install.
int GenerateCommand(const gux::GuxgenCommand& command) {
    gux::GenerationPaths paths;
    paths.ProjectFolder = gux::FolderPath(command.Operands[0]);
    paths.TargetFolder = gux::FolderPath(command.Operands[1]);
    paths.ProgramFolder =
        command.Home.empty() ? paths.ProjectFolder.parent_path().parent_path() : gux::FolderPath(command.Home);
    return Generate(paths, command.DiscardUserCode);
}

int Build(const gux::GuxgenCommand& command) {
    // The result holds either build options read from the environment, or a problem that ends the
    // command before any tool runs.
    const auto options = gux::BuildOptionsFrom(command.Debug, gux::Utf8EnvironmentVariable);
    if (const auto* problem = std::get_if<std::string>(&options)) {
        std::cerr << "guxgen: " << *problem << '\n';
        return 1;
    }
    gux::SystemProgramRunner runner;
    // BuildProgram prints its commands and their output on std::cout as it goes.
    const gux::BuildResult result =
        gux::BuildProgram(gux::FolderPath(command.Operands[0]), gux::HostBuildTools(command.Architecture),
                          std::get<gux::BuildOptions>(options), runner, std::cout);
    if (!result.Problem.empty()) {
        // Flushing first keeps the problem after the commands already printed when both streams
        // share one terminal.
        std::cout.flush();
        std::cerr << "guxgen: " << result.Problem << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The console is set up before anything can be printed.
    gux::UseUtf8Console();
    const auto parsed = gux::ParseGuxgenCommand(gux::Utf8Arguments(argc, argv));
    // A command line that does not parse gets the usage text and exit 2.
    if (const auto* problem = std::get_if<std::string>(&parsed)) return Usage(*problem);
    const gux::GuxgenCommand& command = std::get<gux::GuxgenCommand>(parsed);
    switch (command.Kind) {
        case gux::GuxgenCommandKind::Help:
            std::cout << kUsage;
            return 0;
        case gux::GuxgenCommandKind::Show:
            // Show, check and export accept a project folder or file through ProjectFileOf;
            // default takes its operand as a folder as it stands.
            return Show(ProjectFileOf(command.Operands[0]));
        case gux::GuxgenCommandKind::Check:
            return Check(ProjectFileOf(command.Operands[0]));
        case gux::GuxgenCommandKind::Default:
            return WriteDefault(gux::PathFromUtf8(command.Operands[0]));
        case gux::GuxgenCommandKind::Generate:
            return GenerateCommand(command);
        case gux::GuxgenCommandKind::Build:
            return Build(command);
        case gux::GuxgenCommandKind::Export:
            // A second operand becomes the output file; without one the JSON goes to standard
            // output.
            return Export(ProjectFileOf(command.Operands[0]),
                          command.Operands.size() > 1
                              ? std::optional<std::filesystem::path>(gux::PathFromUtf8(command.Operands[1]))
                              : std::nullopt);
        case gux::GuxgenCommandKind::Import:
            return Import(gux::PathFromUtf8(command.Operands[0]), gux::PathFromUtf8(command.Operands[1]));
    }
    // Reached only for a Kind value that no case above names.
    return Usage("unknown command");
}
