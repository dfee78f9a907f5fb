#include "generator/regeneration.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <system_error>

#include "generator/removed_user_code.h"
#include "generator/user_code_merge.h"
#include "model/ascii_case.h"
#include "model/atomic_file.h"
#include "model/file_comparison.h"
#include "model/file_reading.h"
#include "model/menu_file.h"
#include "model/program_folders.h"
#include "model/project_file.h"
#include "model/unicode_text.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

// The extensions of the Fortran sources and include files a user may keep beside the generated ones.
constexpr std::array<std::string_view, 8> kFortranExtensions{".f",   ".for", ".f90", ".f95",
                                                             ".f03", ".f08", ".fi",  ".inc"};

// The names of the files of `folder` in UTF-8, which keeps every letter; PathFromUtf8 makes each a path again.
std::vector<std::string> FolderFileNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored)) names.push_back(Utf8FromPath(it->path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The user's lines of one handler source.
struct SourceUserLines {
    std::string_view FileName;
    std::vector<UserLine> Lines;
    // The source generated from the new design, when the lines were told by it: the merge needs it again.
    std::optional<std::string> NewText;
};

// What the target folder holds of the user's, found before anything in it changes.
struct UserCode {
    std::vector<SourceUserLines> Sources;
    std::vector<std::string> SupportFiles;  // the user's support files the folder holds: they stay once they exist
    bool SupportFilesChanged = false;       // one of them differs from the one in LIBRARIES
    std::vector<std::string> FortranFiles;  // Fortran files the generator does not write
    std::vector<std::string> UpToDate;      // generated files that hold exactly what the new generation writes

    [[nodiscard]] bool Found() const {
        return SupportFilesChanged || !FortranFiles.empty() ||
               std::any_of(Sources.begin(), Sources.end(), [](const SourceUserLines& s) { return !s.Lines.empty(); });
    }

    // The files that the emptying of the folder must leave; among them the file of removed code, which this
    // regeneration may have begun.
    [[nodiscard]] std::vector<std::string> KeptFiles() const {
        std::vector<std::string> kept = SupportFiles;
        kept.insert(kept.end(), FortranFiles.begin(), FortranFiles.end());
        if (std::find(kept.begin(), kept.end(), kRemovedUserCodeFileName) == kept.end()) {
            kept.emplace_back(kRemovedUserCodeFileName);
        }
        return kept;
    }
};

bool IsFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

// The design the handler sources of the folder were generated from: the design and menus it embeds, which the user
// does not edit, or the new ones when they cannot be read (a changed generated line then counts as the user's). The
// embedded design is only read when it differs from the new one.
class PreviousDesign {
public:
    PreviousDesign(const Project& project, const ProjectMenus& menus, const fs::path& targetFolder)
        : project_(project), design_(&project), menus_(menus) {
        const fs::path embeddedFile = targetFolder / kEmbeddedProjectFileName;
        if (!IsFile(embeddedFile)) return;  // a first generation: nothing to compare
        embedsProject_ = ProjectFileHolds(embeddedFile, project);
        if (!embedsProject_ && ReadProjectFile(embeddedFile, embedded_).Ok()) design_ = embedded_.get();
        // The menu file is named after the embedded project file, as beside any project file.
        ProjectMenus embeddedMenus;
        if (ReadMenuFile(embeddedFile, design_->WindowCount(), embeddedMenus).Ok()) menus_ = std::move(embeddedMenus);
        sameMenus_ = menus_ == menus;
    }
    [[nodiscard]] const Project& Design() const { return *design_; }
    [[nodiscard]] const ProjectMenus& Menus() const { return menus_; }
    // The sources are compared with those of the new design: one that holds no user line is up to date.
    [[nodiscard]] bool IsNewDesign() const { return design_ == &project_ && sameMenus_; }
    // The embedded file holds exactly the new design.
    [[nodiscard]] bool EmbedsNewDesign() const { return embedsProject_; }

private:
    const Project& project_;
    std::unique_ptr<Project> embedded_;
    const Project* design_;
    ProjectMenus menus_;
    bool sameMenus_ = true;
    bool embedsProject_ = false;
};

// Whether `file` holds exactly the handler source `kind` generated from `design` and `menus`: then it holds no user
// line. Compared piece by piece as the text is generated.
bool HoldsGeneratedSource(const fs::path& file, const Project& design, const ProjectMenus& menus,
                          const HandlerSourceKind& kind) {
    FileComparison comparison(file);
    TextFileWriter writer(RecordLimit::FortranComments, [&comparison](std::string_view piece) { comparison(piece); });
    kind.Write(design, menus, writer);
    writer.Finish();
    return comparison.Same();
}

bool IsUserFortranFile(const std::string& name) {
    const std::string lower = AsciiLowercase(name);
    const auto isNamed = [&lower](std::string_view generatedName) {
        return lower == AsciiLowercase(std::string(generatedName));
    };
    const std::span<const HandlerSourceKind> generated = HandlerSourceKinds();
    return std::any_of(kFortranExtensions.begin(), kFortranExtensions.end(),
                       [&lower](std::string_view extension) { return lower.ends_with(extension); }) &&
           std::none_of(generated.begin(), generated.end(),
                        [&isNamed](const HandlerSourceKind& kind) { return isNamed(kind.FileName); }) &&
           std::none_of(kUserSupportFileNames.begin(), kUserSupportFileNames.end(), isNamed) &&
           !isNamed(kDialogsModuleFileName);
}

UserCode FindUserCode(const Project& project, const ProjectMenus& menus, const GenerationPaths& paths) {
    UserCode found;
    const PreviousDesign previous(project, menus, paths.TargetFolder);
    if (previous.EmbedsNewDesign()) found.UpToDate.emplace_back(kEmbeddedProjectFileName);
    for (const HandlerSourceKind& kind : HandlerSourceKinds()) {
        const fs::path file = paths.TargetFolder / kind.FileName;
        if (!IsFile(file)) continue;
        if (HoldsGeneratedSource(file, previous.Design(), previous.Menus(), kind)) {
            if (previous.IsNewDesign()) found.UpToDate.emplace_back(kind.FileName);
            continue;
        }
        if (const auto current = ReadFileBytes(file)) {
            std::string generated = HandlerSourceText(previous.Design(), previous.Menus(), kind);
            std::vector<UserLine> lines = FindUserLines(*current, generated);
            std::optional<std::string> newText;
            if (previous.IsNewDesign() && !lines.empty()) newText = std::move(generated);
            found.Sources.push_back({kind.FileName, std::move(lines), std::move(newText)});
        }
    }
    for (const std::string_view name : kUserSupportFileNames) {
        const auto current = ReadFileBytes(paths.TargetFolder / name);
        if (!current) continue;
        found.SupportFiles.emplace_back(name);
        if (current != ReadFileBytes(LibrariesFolder(paths.ProgramFolder) / name)) found.SupportFilesChanged = true;
    }
    for (const std::string& name : FolderFileNames(paths.TargetFolder)) {
        if (IsUserFortranFile(name)) found.FortranFiles.push_back(name);
    }
    return found;
}

// "Previous sources 2026-12-13 06-41-07".
std::string BackupFolderName(const LocalTime& time) {
    char name[64];
    std::snprintf(name, sizeof name, "Previous sources %04d-%02d-%02d %02d-%02d-%02d", time.Year, time.Month, time.Day,
                  time.Hour, time.Minute, time.Second);
    return name;
}

// Copies every file of the target folder into a new sub-folder named after `now` (" (2)" and so on added when that
// name is taken) and returns the sub-folder's name. A failed copy leaves no sub-folder behind.
FileStatus BackUp(const fs::path& folder, const LocalTime& now, std::string& backupName) {
    const std::string base = BackupFolderName(now);
    backupName = base;
    std::error_code error;
    for (int copy = 2; !fs::create_directory(folder / backupName, error); ++copy) {
        if (error) {
            return FileStatus::Failure(
                FileErrorKind::CannotWrite,
                "Cannot create the folder \"" + Utf8FromPath(folder / backupName) + "\": " + error.message() + ".");
        }
        backupName = base + " (" + std::to_string(copy) + ")";
    }
    const fs::path backup = folder / backupName;
    for (const std::string& name : FolderFileNames(folder)) {
        const fs::path file = PathFromUtf8(name);
        fs::copy_file(folder / file, backup / file, error);
        if (error) {
            std::error_code ignored;
            fs::remove_all(backup, ignored);
            return FileStatus::Failure(FileErrorKind::CannotWrite, "Cannot copy \"" + Utf8FromPath(folder / file) +
                                                                       "\" to \"" + Utf8FromPath(backup) +
                                                                       "\": " + error.message() + ".");
        }
    }
    return FileStatus::Success();
}

// Appends `sections` to the user's GUX_Removed_User_Code.f90, which is begun with its header when missing.
FileStatus AppendRemovedCode(const fs::path& folder, const std::string& sections) {
    const fs::path file = folder / kRemovedUserCodeFileName;
    const std::optional<std::string> earlier = ReadFileBytes(file);
    return WriteFileAtomically(file, earlier.value_or(RemovedUserCodeHeader()) + sections);
}

// The new handler sources that hold user lines, with those lines merged in, and the sections of the user lines that
// have no place in them.
struct Merge {
    std::vector<HandlerSource> Sources;
    std::string RemovedSections;
    int Blocks = 0;
};

Merge MergeUserLines(const Project& project, const ProjectMenus& menus, UserCode& userCode) {
    Merge merge;
    for (const HandlerSourceKind& kind : HandlerSourceKinds()) {
        const auto old = std::find_if(userCode.Sources.begin(), userCode.Sources.end(),
                                      [&kind](const SourceUserLines& s) { return s.FileName == kind.FileName; });
        if (old == userCode.Sources.end() || old->Lines.empty()) continue;
        const std::string generated =
            old->NewText ? std::move(*old->NewText) : HandlerSourceText(project, menus, kind);
        // A source the new design has no place for (the menu handlers of a project without menus) is empty: all of
        // its user lines are removed.
        MergedSource merged = PlaceUserLines(old->Lines, generated);
        if (kind.IsWrittenFor(menus)) merge.Sources.push_back({kind.FileName, std::move(merged.Text)});
        merge.RemovedSections += RemovedUserCodeSections(kind.FileName, merged.Removed);
        merge.Blocks += CountBlocks(old->Lines);
    }
    return merge;
}

}  // namespace

RegenerationResult RegenerateCvfProject(const Project& project, const GenerationPaths& paths,
                                        const RegenerationOptions& options, const ProjectMenus& menus) {
    RegenerationResult result;
    UserCode userCode = FindUserCode(project, menus, paths);
    KeptUserCode kept;
    // An emptied folder holds nothing up to date.
    if (!options.EmptyFolder) kept.UpToDate = std::move(userCode.UpToDate);
    if (userCode.Found()) {
        result.Generation.Status = BackUp(paths.TargetFolder, options.Now, result.BackupFolder);
        if (!result.Generation.Status.Ok()) return result;
        Merge merge = MergeUserLines(project, menus, userCode);
        result.KeptBlocks = merge.Blocks;
        // The removed code is safe in its file before anything of the folder is deleted or replaced.
        if (!merge.RemovedSections.empty()) {
            result.Generation.Status = AppendRemovedCode(paths.TargetFolder, merge.RemovedSections);
            if (!result.Generation.Status.Ok()) return result;
            result.CodeRemoved = true;
        }
        kept.SupportFiles = userCode.SupportFiles;
        kept.MergedSources = std::move(merge.Sources);
    }
    if (options.EmptyFolder) {
        result.NotDeleted = options.EmptyFolder(userCode.Found() ? userCode.KeptFiles() : std::vector<std::string>{});
        if (!result.NotDeleted.empty()) return result;
    }
    result.Generation = GenerateCvfProject(project, paths, kept, menus);
    if (result.CodeRemoved) {
        result.Generation.Written.insert(result.Generation.Written.begin(), std::string(kRemovedUserCodeFileName));
    }
    return result;
}

std::vector<std::string> UserCodeReport(const RegenerationResult& result) {
    if (result.BackupFolder.empty()) return {};
    std::string kept = "Your code";
    if (result.KeptBlocks > 0) {
        kept += " of " + std::to_string(result.KeptBlocks) + (result.KeptBlocks == 1 ? " block" : " blocks");
    }
    std::vector<std::string> report{kept + " was kept. The previous sources were copied to <<" + result.BackupFolder +
                                    ">>."};
    if (result.CodeRemoved) {
        report.push_back("Code of removed windows or controls was moved, commented out, to " +
                         std::string(kRemovedUserCodeFileName) + ".");
    }
    return report;
}

}  // namespace gux
