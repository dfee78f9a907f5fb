// guxgen: the GUX Wizard's project tools on the command line, for headless use and automation.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/build_program.h"
#include "cli/run_program.h"
#include "generator/regeneration.h"
#include "model/default_project.h"
#include "model/local_time.h"
#include "model/program_folders.h"
#include "model/project_file.h"
#include "model/project_outline.h"

namespace {

constexpr const char* kUsage =
    "Usage:\n"
    "  guxgen show FILE.gux        print an outline of a project file\n"
    "  guxgen check FILE.gux       verify a project file (exit 0 when sound, 1 with the reason otherwise)\n"
    "  guxgen default DIR          write \"Default project.gux\" into DIR\n"
    "  guxgen generate PROJECT_FOLDER TARGET_FOLDER [--home PROGRAM_FOLDER] [--discard-user-code]\n"
    "                              generate the CVF project named after TARGET_FOLDER into it (created if\n"
    "                              missing) from the project file in PROJECT_FOLDER (named after that\n"
    "                              folder); the support files come from PROGRAM_FOLDER/LIBRARIES, by\n"
    "                              default from the installation that holds PROJECT_FOLDER's parent.\n"
    "                              Code you wrote into an earlier generation there is kept, the previous\n"
    "                              files copied to a sub-folder first; --discard-user-code replaces it\n"
    "  guxgen build TARGET_FOLDER [--arch x86|x64]\n"
    "                              build the generated project in TARGET_FOLDER into \"<its name>.exe\" there\n"
    "                              for 64-bit (x64, the default on Linux; on Windows the architecture of\n"
    "                              gfortran on the PATH) or 32-bit (x86) Windows with the mingw-w64 tools\n"
    "                              (windres, gfortran), printing each command; object files go to\n"
    "                              TARGET_FOLDER/build\n";

int Usage(const std::string& problem) {
    std::cerr << "guxgen: " << problem << "\n\n" << kUsage;
    return 2;
}

int Refused(const std::filesystem::path& file, const gux::FileStatus& status) {
    std::cerr << "guxgen: " << file.string() << ": " << status.Reason << '\n';
    return 1;
}

int Load(const std::filesystem::path& file, std::unique_ptr<gux::Project>& project) {
    const gux::FileStatus status = gux::ReadProjectFile(file, project);
    return status.Ok() ? 0 : Refused(file, status);
}

int Show(const std::filesystem::path& file) {
    std::unique_ptr<gux::Project> project;
    if (const int failed = Load(file, project)) return failed;
    std::cout << gux::OutlineProject(*project);
    return 0;
}

int Check(const std::filesystem::path& file) {
    if (const gux::FileStatus status = gux::CheckProjectFile(file); !status.Ok()) return Refused(file, status);
    std::cout << file.string() << ": sound project file\n";
    return 0;
}

int WriteDefault(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        std::cerr << "guxgen: " << folder.string() << " is not a folder\n";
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
    std::cout << "Wrote " << file.string() << '\n';
    return 0;
}

// An absolute path without "." or ".." and without a closing separator, so that its name is the folder's.
std::filesystem::path FolderPath(const std::string& argument) {
    std::filesystem::path path = std::filesystem::absolute(argument).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

int Generate(const gux::GenerationPaths& paths, bool discardUserCode) {
    // The generated program rebuilds its interface from the embedded project file, so it must be sound.
    std::unique_ptr<gux::Project> project;
    const std::string projectName = gux::FolderName(paths.ProjectFolder);
    if (const int failed = Load(gux::ProjectFilePath(paths.ProjectFolder, projectName), project)) return failed;
    if (!std::filesystem::is_directory(gux::LibrariesFolder(paths.ProgramFolder))) {
        std::cerr << "guxgen: " << paths.ProgramFolder.string()
                  << " holds no LIBRARIES folder; name the installation with --home PROGRAM_FOLDER\n";
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(paths.TargetFolder, error);
    if (error) {
        std::cerr << "guxgen: cannot create " << paths.TargetFolder.string() << ": " << error.message() << '\n';
        return 1;
    }
    // Generating into the project's own folder would copy its images onto themselves.
    if (std::filesystem::equivalent(paths.TargetFolder, paths.ProjectFolder, error)) {
        std::cerr << "guxgen: the target folder must not be the project folder\n";
        return 1;
    }
    gux::RegenerationResult result;
    if (discardUserCode) {
        result.Generation = gux::GenerateCvfProject(*project, paths);
    } else {
        result = gux::RegenerateCvfProject(*project, paths, {gux::CurrentLocalTime(), {}});
    }
    const gux::GenerationResult& generation = result.Generation;
    if (!generation.Status.Ok()) {
        std::cerr << "guxgen: generation stopped: " << generation.Status.Reason << '\n';
        return 1;
    }
    std::cout << "Generated " << paths.TargetFolder.string() << " from " << projectName << ":\n";
    for (const std::string& name : generation.Written) std::cout << "  " << name << '\n';
    if (!generation.Missing.empty()) {
        std::cout << "Missing, not copied:\n";
        for (const std::string& file : generation.Missing) std::cout << "  " << file << '\n';
    }
    for (const std::string& sentence : gux::UserCodeReport(result)) std::cout << sentence << '\n';
    return 0;
}

int GenerateCommand(const std::vector<std::string>& args) {
    std::vector<std::string> folders;
    std::string home;
    bool discardUserCode = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--discard-user-code") {
            discardUserCode = true;
        } else if (args[i] != "--home") {
            folders.push_back(args[i]);
        } else if (i + 1 < args.size() && home.empty()) {
            home = args[++i];
        } else {
            return Usage("\"--home\" takes one PROGRAM_FOLDER, once");
        }
    }
    if (folders.size() != 2) return Usage("\"generate\" takes PROJECT_FOLDER and TARGET_FOLDER");
    gux::GenerationPaths paths;
    paths.ProjectFolder = FolderPath(folders[0]);
    paths.TargetFolder = FolderPath(folders[1]);
    paths.ProgramFolder = home.empty() ? paths.ProjectFolder.parent_path().parent_path() : FolderPath(home);
    return Generate(paths, discardUserCode);
}

int Build(const std::string& folder, std::optional<gux::BuildArchitecture> architecture) {
    gux::SystemProgramRunner runner;
    const gux::BuildResult result =
        gux::BuildProgram(FolderPath(folder), gux::HostBuildTools(architecture), runner, std::cout);
    if (!result.Problem.empty()) {
        std::cout.flush();
        std::cerr << "guxgen: " << result.Problem << '\n';
        return 1;
    }
    return 0;
}

std::optional<gux::BuildArchitecture> ArchitectureNamed(std::string_view option) {
    for (const gux::BuildArchitecture architecture : {gux::BuildArchitecture::X86, gux::BuildArchitecture::X64}) {
        if (gux::ArchitectureOption(architecture) == option) return architecture;
    }
    return std::nullopt;
}

int BuildCommand(const std::vector<std::string>& args) {
    std::vector<std::string> folders;
    std::optional<gux::BuildArchitecture> architecture;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] != "--arch") {
            folders.push_back(args[i]);
            continue;
        }
        const std::optional<gux::BuildArchitecture> named =
            i + 1 < args.size() ? ArchitectureNamed(args[++i]) : std::nullopt;
        if (!named || architecture) return Usage("\"--arch\" takes x86 or x64, once");
        architecture = named;
    }
    if (folders.size() != 1) return Usage("\"build\" takes one TARGET_FOLDER");
    return Build(folders[0], architecture);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage("no command given");
    const std::string& command = args[0];
    if (command == "-h" || command == "--help" || command == "help") {
        std::cout << kUsage;
        return 0;
    }
    if (command == "show" || command == "check" || command == "default") {
        if (args.size() != 2) return Usage("\"" + command + "\" takes exactly one argument");
        if (command == "show") return Show(args[1]);
        if (command == "check") return Check(args[1]);
        return WriteDefault(args[1]);
    }
    if (command == "generate") {
        return GenerateCommand(args);
    }
    if (command == "build") {
        return BuildCommand(args);
    }
    return Usage("unknown command \"" + command + "\"");
}
