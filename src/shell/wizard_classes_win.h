#pragma once

#include <windows.h>

#include <string>

namespace gux {

// Registers the wizard's eight window classes in order. Returns an empty text, or the message of the first
// class that could not be registered.
[[nodiscard]] std::string RegisterWizardClasses(HINSTANCE instance, HBRUSH panelBrush);

// Unregisters whichever of the eight classes are registered.
void UnregisterWizardClasses(HINSTANCE instance);

}  // namespace gux
