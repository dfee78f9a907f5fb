/*
 * Reads, writes, checks and compares project files by driving layout::TransferProject with a
 * ProjectReader, a ProjectWriter or a comparison, so every path uses one stored order. Parsing
 * builds a fresh project and hands it over only when the reader's Finish reports success. Checking
 * runs a reader that discards its records and keeps nothing but the status and the declared window
 * count. Open failures are explained by OpenFailure before any byte is read.
 */
#include "model/project_file.h"

#include "model/atomic_file.h"
#include "model/byte_source.h"
#include "model/file_comparison.h"
#include "model/open_failure.h"
#include "model/plain_file_name.h"
#include "model/project_layout.h"
#include "model/project_reader.h"
#include "model/project_writer.h"

namespace gux {
namespace {

// Reads straight into a fresh project, stopping at the first fault; the caller's project is replaced
// only by a whole and verified one.
template <class Source>
FileStatus Parse(Source& source, std::unique_ptr<Project>& project) {
    auto fresh = std::make_unique<Project>();
    ProjectReader reader(source);
    layout::TransferProject(reader, *fresh);
    // Finish gives the final verdict, taking the parameters that were read, so the status is known
    // only after the whole transfer.
    FileStatus status = reader.Finish(fresh->Parameters);
    // On failure `fresh` is destroyed here and the caller's project stays untouched.
    if (status.Ok()) project = std::move(fresh);
    return status;
}

template <class Source>
FileStatus Check(Source& source, int* windowCount = nullptr) {
    Project discarded;  // its lists stay empty: the records go through the reader's scratch records
    ProjectReader<Source, RecordKeeping::Discard> reader(source);
    layout::TransferProject(reader, discarded);
    FileStatus status = reader.Finish(discarded.Parameters);
    // The count is reported only on success; otherwise the caller's value is left as it was.
    if (windowCount != nullptr && status.Ok()) *windowCount = reader.DeclaredWindows();
    return status;
}

}  // namespace

std::filesystem::path ProjectFilePath(const std::filesystem::path& folder, std::string_view name) {
    // Trailing blanks are cut: "Demo  " gives "Demo.gux". An all-blank or empty name gives ".gux".
    const auto last = name.find_last_not_of(' ');
    const std::string_view trimmed = last == std::string_view::npos ? std::string_view{} : name.substr(0, last + 1);
    return folder / Windows1252Path(std::string(trimmed) + ".gux");
}

std::string SerializeProject(const Project& project) {
    std::string bytes;
    ProjectWriter writer([&bytes](std::string_view part) { bytes.append(part); });
    layout::TransferProject(writer, project);
    writer.Finish();
    return bytes;
}

FileStatus ParseProject(std::string_view bytes, std::unique_ptr<Project>& project) {
    MemorySource source(bytes);
    return Parse(source, project);
}

FileStatus WriteProjectFile(const Project& project, const std::filesystem::path& file) {
    return WriteFileAtomically(file, [&project](std::ostream& out) {
        ProjectWriter writer(
            [&out](std::string_view part) { out.write(part.data(), static_cast<std::streamsize>(part.size())); });
        layout::TransferProject(writer, project);
        writer.Finish();
    });
}

FileStatus ReadProjectFile(const std::filesystem::path& file, std::unique_ptr<Project>& project) {
    FileSource source(file);
    if (!source.IsOpen()) return OpenFailure(file);
    return Parse(source, project);
}

bool ProjectFileHolds(const std::filesystem::path& file, const Project& project) {
    FileComparison comparison(file);
    // The writer's pieces go to the comparison as they are produced, instead of into a string.
    ProjectWriter writer([&comparison](std::string_view part) { comparison(part); });
    layout::TransferProject(writer, project);
    writer.Finish();
    return comparison.Same();
}

FileStatus CheckProject(std::string_view bytes) {
    MemorySource source(bytes);
    return Check(source);
}

FileStatus CheckProjectFile(const std::filesystem::path& file) {
    int windowCount = 0;
    // The window count is asked for and then dropped.
    return CheckProjectFile(file, windowCount);
}

FileStatus CheckProjectFile(const std::filesystem::path& file, int& windowCount) {
    FileSource source(file);
    if (!source.IsOpen()) return OpenFailure(file);
    return Check(source, &windowCount);
}

}  // namespace gux
