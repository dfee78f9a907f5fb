#include "session/file_keeping.h"

namespace gux {
namespace {

// The wizard has one open project and runs its commands on one thread.
ProjectHistory* keepingHistory = nullptr;

}  // namespace

FileKeeping::FileKeeping(ProjectHistory& history) : previous_(keepingHistory) {
    keepingHistory = &history;
}

FileKeeping::~FileKeeping() {
    keepingHistory = previous_;
}

bool KeepBeforeChange(const std::filesystem::path& file) {
    return KeepBeforeChange(std::vector<std::filesystem::path>{file});
}

bool KeepBeforeChange(const std::vector<std::filesystem::path>& files) {
    return keepingHistory == nullptr || keepingHistory->KeepFiles(files);
}

}  // namespace gux
