#include "model/project_file_by_windows.h"

#include <string_view>

#include "model/project_layout.h"

namespace gux {
namespace {

void WriteHead(std::ostream& out, const ProgramParameters& parameters, int windowCount) {
    ProjectWriter writer(
        [&out](std::string_view part) { out.write(part.data(), static_cast<std::streamsize>(part.size())); });
    layout::TransferHeadOf(writer, parameters, windowCount);
    writer.Finish();
}

}  // namespace

ProjectFileByWindows::ProjectFileByWindows(const std::filesystem::path& file)
    : file_(file), windows_([this](std::string_view part) {
          file_.Out().write(part.data(), static_cast<std::streamsize>(part.size()));
      }) {
    // The head has the same size whatever it holds: a blank one keeps its place until the windows are known.
    WriteHead(file_.Out(), ProgramParameters{}, 0);
}

void ProjectFileByWindows::Window(int number, const WindowRecord& window) {
    layout::TransferWindow(windows_, number, window);
}

FileStatus ProjectFileByWindows::Commit(const ProgramParameters& parameters, int windowCount) {
    windows_.Finish();
    file_.Out().seekp(0);
    WriteHead(file_.Out(), parameters, windowCount);
    return file_.Commit();
}

}  // namespace gux
