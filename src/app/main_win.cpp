// GuxWizard.exe: everything happens in the shell.

#include <windows.h>

#include "shell/wizard_win.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return gux::RunWizard(instance);
}
