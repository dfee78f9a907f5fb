#include "generator/generate_cvf_project.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <system_error>
#include <utility>

#include "generator/architecture_resources.h"
#include "generator/file_copy.h"
#include "generator/manifest.h"
#include "generator/resource_script.h"
#include "model/atomic_file.h"
#include "model/file_reading.h"
#include "model/menu_file.h"
#include "model/plain_file_name.h"
#include "model/program_folders.h"
#include "model/project_file.h"

namespace gux {
namespace {

// Copied from "LIBRARIES" in this order, under the same names: the run-time libraries of 32-bit and of
// 64-bit programs, so that the generated folder builds for either.
constexpr std::array<std::string_view, 9> kSupportFiles{
    "MSImg32.Lib",
    "GUX.lib",
    "GUX64.lib",
    "resource.h",
    "resource.fd",
    kUserSupportFileNames[0],
    kUserSupportFileNames[1],
    kDialogsModuleFileName,
    kUserSupportFileNames[2],
};

// Copied from "LIBRARIES" into the CMake sub-folder: a toolchain file for each architecture's mingw-w64 cross tools,
// and what the two share.
constexpr std::array<std::string_view, 3> kToolchainFiles{"mingw-w64-i686.cmake", "mingw-w64-x86_64.cmake",
                                                          "mingw-w64-cross.cmake"};

bool IsNamed(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Places files into the target folder and keeps the account of a generation.
class Generation {
public:
    Generation(const GenerationPaths& paths, const std::vector<std::string>& upToDate)
        : paths_(paths), upToDate_(upToDate) {}

    [[nodiscard]] bool Copy(const std::filesystem::path& source, std::string_view name) {
        CopyInto(source, paths_.TargetFolder, name, result_);
        return result_.Status.Ok();
    }

    [[nodiscard]] bool Save(const TextFileWriter& text, std::string_view name) {
        return Record(text.Save(paths_.TargetFolder / Windows1252Path(name)), name);
    }

    // A file of the CMake sub-folder, created with it when missing. One that holds `bytes` already keeps its
    // time, so that a CMake build does not compile it again.
    [[nodiscard]] bool SaveInCMakeFolder(std::string_view name, std::string_view bytes) {
        const std::filesystem::path file = CMakeFolder() / Windows1252Path(name);
        FileStatus status = FileStatus::Success();
        if (ReadFileBytes(file) != bytes) status = WriteFileAtomically(file, bytes);
        return Record(std::move(status), CMakeFolderName(name));
    }

    [[nodiscard]] bool CopyIntoCMakeFolder(const std::filesystem::path& source, std::string_view name) {
        GenerationResult copy;
        CopyInto(source, CMakeFolder(), name, copy);
        for (const std::string& missing : copy.Missing) result_.Missing.push_back(missing);
        if (!copy.Written.empty()) return Record(FileStatus::Success(), CMakeFolderName(name));
        result_.Status = std::move(copy.Status);
        return result_.Status.Ok();
    }

    [[nodiscard]] bool Save(const HandlerSource& source) {
        return Record(WriteFileAtomically(paths_.TargetFolder / source.FileName, source.Text), source.FileName);
    }

    // Writes the source as it is generated, a piece at a time.
    [[nodiscard]] bool Save(const Project& project, const ProjectMenus& menus, const HandlerSourceKind& kind) {
        if (IsUpToDate(kind.FileName)) return Record(FileStatus::Success(), kind.FileName);
        const FileStatus status = WriteFileAtomically(paths_.TargetFolder / kind.FileName, [&](std::ostream& out) {
            TextFileWriter writer(RecordLimit::FortranComments, [&out](std::string_view piece) {
                out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            });
            kind.Write(project, menus, writer);
            writer.Finish();
        });
        return Record(status, kind.FileName);
    }

    // A file of the target folder that this generation has no place for.
    [[nodiscard]] bool Remove(std::string_view name) {
        std::error_code error;
        std::filesystem::remove(paths_.TargetFolder / name, error);
        if (!error) return true;
        result_.Status = FileStatus::Failure(FileErrorKind::CannotWrite, "Cannot remove \"" + std::string(name) +
                                                                             "\": " + error.message() + ".");
        return false;
    }

    // The menus beside the embedded design, written when they differ from what the file holds.
    [[nodiscard]] bool SaveMenus(const ProjectMenus& menus) {
        if (menus.Empty()) return Remove(kEmbeddedMenuFileName);
        const std::string text = MenuFileText(menus);
        const std::filesystem::path file = paths_.TargetFolder / kEmbeddedMenuFileName;
        FileStatus status = FileStatus::Success();
        if (ReadFileBytes(file) != text) status = WriteFileAtomically(file, text);
        return Record(std::move(status), kEmbeddedMenuFileName);
    }

    // The design as it is in memory: the embedded project must match the handler sources written
    // from it, also when the user has not saved the latest edits.
    [[nodiscard]] bool SaveProject(const Project& project) {
        if (IsUpToDate(kEmbeddedProjectFileName)) return Record(FileStatus::Success(), kEmbeddedProjectFileName);
        return Record(WriteProjectFile(project, paths_.TargetFolder / kEmbeddedProjectFileName),
                      kEmbeddedProjectFileName);
    }

    [[nodiscard]] GenerationResult Result() && { return std::move(result_); }

private:
    [[nodiscard]] std::filesystem::path CMakeFolder() {
        std::error_code error;
        std::filesystem::create_directories(paths_.TargetFolder / kCMakeFolderName, error);
        return paths_.TargetFolder / kCMakeFolderName;
    }

    static std::string CMakeFolderName(std::string_view name) {
        return std::string(kCMakeFolderName) + "/" + std::string(name);
    }

    [[nodiscard]] bool IsUpToDate(std::string_view name) const { return IsNamed(upToDate_, name); }

    bool Record(FileStatus status, std::string_view name) {
        result_.Status = std::move(status);
        if (result_.Status.Ok()) result_.Written.emplace_back(name);
        return result_.Status.Ok();
    }

    const GenerationPaths& paths_;
    const std::vector<std::string>& upToDate_;
    GenerationResult result_;
};

bool CopyInputs(Generation& generation, const Project& project, const ProjectMenus& menus,
                const GenerationPaths& paths, const KeptUserCode& kept) {
    if (!generation.SaveProject(project) || !generation.SaveMenus(menus)) return false;
    const std::filesystem::path libraries = LibrariesFolder(paths.ProgramFolder);
    for (const std::string_view name : kSupportFiles) {
        if (IsNamed(kept.SupportFiles, name)) continue;
        if (!generation.Copy(StoredFileIn(libraries, name, ""), name)) return false;
    }
    return true;
}

// The resource script and manifest that a CMake build for each architecture compiles, adapted as guxgen's build
// adapts them, and the toolchain files.
bool WriteCMakeFolder(Generation& generation, const std::string& script, const std::string& manifest,
                      const std::string& targetName, const GenerationPaths& paths) {
    for (const BuildArchitecture architecture : kBuildArchitectures) {
        const std::string name = targetName + "-" + std::string(ArchitectureOption(architecture));
        // The script is compiled with the project folder on the include path, which finds every file it names.
        const std::string manifestPath = std::string(kCMakeFolderName) + "/" + name + ".exe.manifest";
        const ArchitectureResources adapted = ResourcesForArchitecture(script, manifest, manifestPath, architecture);
        if (!generation.SaveInCMakeFolder(name + ".rc", adapted.Script) ||
            !generation.SaveInCMakeFolder(name + ".exe.manifest", adapted.Manifest)) {
            return false;
        }
    }
    for (const std::string_view toolchain : kToolchainFiles) {
        if (!generation.CopyIntoCMakeFolder(StoredFileIn(LibrariesFolder(paths.ProgramFolder), toolchain, ""),
                                            toolchain)) {
            return false;
        }
    }
    return true;
}

bool WriteResourceScriptAndManifest(Generation& generation, const Project& project, const ProjectMenus& menus,
                                    const GenerationPaths& paths) {
    const std::string targetName = FolderName(paths.TargetFolder);
    const ResourceScript script = BuildResourceScript(project, menus, targetName);
    for (const ImageCopy& copy : script.Copies) {
        const std::filesystem::path folder =
            copy.From == ImageCopy::Folder::Libraries ? LibrariesFolder(paths.ProgramFolder) : paths.ProjectFolder;
        if (!generation.Copy(StoredFileIn(folder, copy.FileName, ""), copy.FileName)) return false;
    }
    if (!generation.Save(script.Text, targetName + ".rc")) return false;
    TextFileWriter manifest(RecordLimit::None);
    WriteManifest(project, manifest);
    if (!generation.Save(manifest, targetName + ".exe.manifest")) return false;
    return WriteCMakeFolder(generation, script.Text.Contents(), manifest.Contents(), targetName, paths);
}

bool WriteSources(Generation& generation, const Project& project, const ProjectMenus& menus,
                  const KeptUserCode& kept) {
    for (const HandlerSourceKind& kind : HandlerSourceKinds()) {
        // A regeneration has moved the user's lines of a source that is no longer written to the removed code.
        if (!kind.IsWrittenFor(menus)) {
            if (!generation.Remove(kind.FileName)) return false;
            continue;
        }
        const auto merged =
            std::find_if(kept.MergedSources.begin(), kept.MergedSources.end(),
                         [&kind](const HandlerSource& source) { return source.FileName == kind.FileName; });
        if (!(merged != kept.MergedSources.end() ? generation.Save(*merged) : generation.Save(project, menus, kind))) {
            return false;
        }
    }
    return true;
}

}  // namespace

GenerationResult GenerateCvfProject(const Project& project, const GenerationPaths& paths, const ProjectMenus& menus) {
    return GenerateCvfProject(project, paths, KeptUserCode{}, menus);
}

GenerationResult GenerateCvfProject(const Project& project, const GenerationPaths& paths, const KeptUserCode& kept,
                                    const ProjectMenus& menus) {
    Generation generation(paths, kept.UpToDate);
    if (CopyInputs(generation, project, menus, paths, kept) &&
        WriteResourceScriptAndManifest(generation, project, menus, paths)) {
        WriteSources(generation, project, menus, kept);
    }
    return std::move(generation).Result();
}

}  // namespace gux
