/*
 * Gathers the wizard's instance, backdrop, main window, switching window and current session into
 * a PreviewHost and starts the preview with it.
 */
#include "preview/wizard_preview_win.h"

#include "preview/preview_win.h"
#include "shell/wizard_win.h"

namespace gux::preview {

void StartWizardPreview(Wizard& wizard) {
    PreviewHost host;
    host.Instance = wizard.Instance();
    host.Backdrop = wizard.BackdropHwnd();
    host.MainWindow = wizard.MainHwnd();
    host.SwitchingWindow = wizard.SwitchingHwnd();
    host.CurrentSession = &wizard.CurrentSession();
    StartPreview(host);
}

}  // namespace gux::preview
