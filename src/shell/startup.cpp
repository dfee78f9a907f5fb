#include "shell/startup.h"

namespace gux {

bool ScreenIsLargeEnough(int width, int height) {
    return width >= kMinimumScreenWidth && height >= kMinimumScreenHeight;
}

std::string DefaultProjectFailure(const FileStatus& status) {
    return std::string(kDamagedInitialDataMessage) + "\r" + status.Reason;
}

}  // namespace gux
