#pragma once

#include <memory>

#include "preview/engine_host_win.h"
#include "preview/preview_win.h"

namespace gux::preview {

// The wizard as the engine's host: the session's project and folder, the backdrop owning the windows, the
// wizard hidden and "Back" shown while the preview runs, and button actions told in message boxes.
std::unique_ptr<EngineHost> MakeWizardEngineHost(const PreviewHost& host);

}  // namespace gux::preview
