#include "generator/generate_cvf_project.h"

#include <array>

#include "generator/button_handlers.h"
#include "generator/control_handlers.h"
#include "generator/file_copy.h"
#include "generator/manifest.h"
#include "generator/resource_script.h"
#include "generator/window_event_handlers.h"
#include "model/program_folders.h"
#include "model/project_file.h"

namespace gux {
namespace {

// Copied from "LIBRARIES" in this order, under the same names.
constexpr std::array<std::string_view, 6> kSupportFiles{
    "MSImg32.Lib", "GUX.lib", "resource.h", "resource.fd", "GUX_User_On_Init.f90", "GUX_User_On_Exit.f90",
};

// Places files into the target folder and keeps the account of a generation.
class Generation {
public:
    explicit Generation(const GenerationPaths& paths) : paths_(paths) {}

    [[nodiscard]] bool Copy(const std::filesystem::path& source, std::string_view name) {
        CopyInto(source, paths_.TargetFolder, name, result_);
        return result_.Status.Ok();
    }

    [[nodiscard]] bool Save(const TextFileWriter& text, std::string_view name) {
        result_.Status = text.Save(paths_.TargetFolder / name);
        if (result_.Status.Ok()) result_.Written.emplace_back(name);
        return result_.Status.Ok();
    }

    // Writes the text that `write(project, writer)` produces as `name`.
    template <typename Write>
    [[nodiscard]] bool Source(const Project& project, std::string_view name, Write write) {
        TextFileWriter text(RecordLimit::FortranComments);
        write(project, text);
        return Save(text, name);
    }

    // The design as it is in memory: the embedded project must match the handler sources written
    // from it, also when the user has not saved the latest edits.
    [[nodiscard]] bool SaveProject(const Project& project) {
        result_.Status = WriteProjectFile(project, paths_.TargetFolder / kEmbeddedProjectFileName);
        if (result_.Status.Ok()) result_.Written.emplace_back(kEmbeddedProjectFileName);
        return result_.Status.Ok();
    }

    [[nodiscard]] GenerationResult Result() && { return std::move(result_); }

private:
    const GenerationPaths& paths_;
    GenerationResult result_;
};

bool CopyInputs(Generation& generation, const Project& project, const GenerationPaths& paths) {
    if (!generation.SaveProject(project)) return false;
    const std::filesystem::path libraries = LibrariesFolder(paths.ProgramFolder);
    for (const std::string_view name : kSupportFiles) {
        if (!generation.Copy(libraries / name, name)) return false;
    }
    return true;
}

bool WriteResourceScriptAndManifest(Generation& generation, const Project& project, const GenerationPaths& paths) {
    const std::string targetName = FolderName(paths.TargetFolder);
    const ResourceScript script = BuildResourceScript(project, targetName);
    for (const ImageCopy& copy : script.Copies) {
        const std::filesystem::path folder =
            copy.From == ImageCopy::Folder::Libraries ? LibrariesFolder(paths.ProgramFolder) : paths.ProjectFolder;
        if (!generation.Copy(folder / copy.FileName, copy.FileName)) return false;
    }
    if (!generation.Save(script.Text, targetName + ".rc")) return false;
    TextFileWriter manifest(RecordLimit::None);
    WriteManifest(project, manifest);
    return generation.Save(manifest, targetName + ".exe.manifest");
}

bool WriteSources(Generation& generation, const Project& project) {
    if (!generation.Source(project, kButtonHandlersFileName, WriteButtonHandlers)) return false;
    if (!generation.Source(project, kStaticHandlersFileName, WriteStaticHandlers)) return false;
    if (!generation.Source(project, kEditBoxHandlersFileName, WriteEditBoxHandlers)) return false;
    if (!generation.Source(project, kListBoxHandlersFileName, WriteListBoxHandlers)) return false;
    for (const WindowEventSource& source : WindowEventSources()) {
        const auto write = [&](const Project& p, TextFileWriter& text) { WriteWindowEventHandler(p, source, text); };
        if (!generation.Source(project, source.FileName, write)) return false;
    }
    return true;
}

}  // namespace

GenerationResult GenerateCvfProject(const Project& project, const GenerationPaths& paths) {
    Generation generation(paths);
    if (CopyInputs(generation, project, paths) && WriteResourceScriptAndManifest(generation, project, paths)) {
        WriteSources(generation, project);
    }
    return std::move(generation).Result();
}

}  // namespace gux
