/*
 * Gathers the wizard's instance, backdrop, main window, switching window and session into a
 * PreviewHost and starts a preview with it; windows not yet created appear as null.
 */
#include "shell/wizard_preview_win.h"

#include "preview/preview_win.h"
#include "shell/wizard_win.h"

namespace gux::preview {

PreviewHost WizardPreviewHost(Wizard& wizard) {
    PreviewHost host;
    host.Instance = wizard.Instance();
    host.Backdrop = wizard.BackdropHwnd();
    host.MainWindow = wizard.MainHwnd();
    host.SwitchingWindow = wizard.SwitchingHwnd();
    host.CurrentSession = &wizard.CurrentSession();
    return host;
}

void StartWizardPreview(Wizard& wizard) {
    StartPreview(WizardPreviewHost(wizard));
}

}  // namespace gux::preview
