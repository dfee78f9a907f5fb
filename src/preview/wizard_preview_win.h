#pragma once

namespace gux {
class Wizard;
}

namespace gux::preview {

// "Preview Program" of the File page and "Preview" of the structure panel: a preview of the wizard's
// current project, with the wizard's backdrop, main window and switching window as its host.
void StartWizardPreview(Wizard& wizard);

}  // namespace gux::preview
