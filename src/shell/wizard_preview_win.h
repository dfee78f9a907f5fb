#pragma once

namespace gux {
class Wizard;
}

#include "preview/preview_win.h"

namespace gux::preview {

// The wizard's windows and session as the previews' host.
PreviewHost WizardPreviewHost(Wizard& wizard);

// "Preview Program" of the File page and "Preview" of the structure panel: a preview of the wizard's
// current project, with the wizard's backdrop, main window and switching window as its host.
void StartWizardPreview(Wizard& wizard);

}  // namespace gux::preview
