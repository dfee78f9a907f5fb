/*
 * Start-up checks: the minimum screen size, and the text of the critical error shown when the
 * default project cannot be read.
 */
#include "shell/startup.h"

namespace gux {

bool ScreenIsLargeEnough(int width, int height) {
    return width >= kMinimumScreenWidth && height >= kMinimumScreenHeight;
}

std::string DefaultProjectFailure(const FileStatus& status) {
    const bool damaged = status.Kind == FileErrorKind::Damaged || status.Kind == FileErrorKind::SignatureMismatch;
    // A CR separates the fixed text from the reason.
    return std::string(damaged ? kDamagedInitialDataMessage : kUnreadableInitialDataMessage) + "\r" + status.Reason;
}

}  // namespace gux
