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

void KeepBeforeChange(const std::filesystem::path& file) {
    if (keepingHistory != nullptr) keepingHistory->KeepFile(file);
}

}  // namespace gux
