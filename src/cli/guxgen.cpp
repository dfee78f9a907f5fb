// guxgen: the GUX Wizard's project tools on the command line, for headless use and automation.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "generator/generate_cvf_project.h"
#include "model/default_project.h"
#include "model/program_folders.h"
#include "model/project_file.h"
#include "model/project_outline.h"

namespace {

constexpr const char* kUsage =
    "Usage:\n"
    "  guxgen show FILE.gux        print an outline of a project file\n"
    "  guxgen check FILE.gux       verify a project file (exit 0 when sound, 1 with the reason otherwise)\n"
    "  guxgen default DIR          write \"Default project.gux\" into DIR\n"
    "  guxgen generate PROGRAM_DIR PROJECT TARGET\n"
    "                              generate the CVF project TARGET from the project PROJECT, as the wizard\n"
    "                              installed in PROGRAM_DIR does (the target folder is created if missing)\n";

int Usage(const std::string& problem) {
    std::cerr << "guxgen: " << problem << "\n\n" << kUsage;
    return 2;
}

int Load(const std::filesystem::path& file, std::unique_ptr<gux::Project>& project) {
    const gux::FileStatus status = gux::ReadProjectFile(file, project);
    if (!status.Ok()) {
        std::cerr << "guxgen: " << file.string() << ": " << status.Reason << '\n';
        return 1;
    }
    return 0;
}

int Show(const std::filesystem::path& file) {
    std::unique_ptr<gux::Project> project;
    if (const int failed = Load(file, project)) return failed;
    std::cout << gux::OutlineProject(*project);
    return 0;
}

int Check(const std::filesystem::path& file) {
    std::unique_ptr<gux::Project> project;
    if (const int failed = Load(file, project)) return failed;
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

int Generate(const std::filesystem::path& programFolder, const std::string& projectName,
             const std::string& targetName) {
    // The generated program rebuilds its interface from the embedded project file, so it must be sound.
    std::unique_ptr<gux::Project> project;
    const std::filesystem::path file =
        gux::ProjectFilePath(gux::ProjectFolder(programFolder, projectName), projectName);
    if (const int failed = Load(file, project)) return failed;
    const std::filesystem::path target = gux::FortranProgramFolder(programFolder, targetName);
    std::error_code error;
    std::filesystem::create_directories(target, error);
    if (error) {
        std::cerr << "guxgen: cannot create " << target.string() << ": " << error.message() << '\n';
        return 1;
    }
    gux::GenerateCvfProject({programFolder, projectName, targetName});
    std::cout << "Generated " << target.string() << '\n';
    return 0;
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
        if (args.size() != 4) return Usage("\"generate\" takes exactly three arguments");
        return Generate(args[1], args[2], args[3]);
    }
    return Usage("unknown command \"" + command + "\"");
}
