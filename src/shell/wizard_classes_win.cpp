/*
 * Registers the wizard's window classes from a table whose entry i gives the style, procedure,
 * icons, cursor and background of the class named kWizardClasses[i]. Registration goes in table
 * order and stops at the first failure, returning that class's message and leaving the earlier
 * classes registered. Unregistering tries every name, so it also undoes a partial registration.
 */
#include "shell/wizard_classes_win.h"

#include <array>

#include "editors/editor_window_win.h"
#include "preview/preview_win.h"
#include "shell/backdrop_window_win.h"
#include "shell/main_window_win.h"
#include "shell/startup.h"
#include "shell/structure_panel_win.h"

namespace gux {
namespace {

struct ClassSpec {
    UINT Style;
    WNDPROC Procedure;
    const char* Icon;       // resource name, or null
    const char* SmallIcon;  // resource name, or null
    const char* Cursor;     // resource name of the program's own cursor, or null for IDC_ARROW
    HBRUSH Background;
};

// Null for a class without an icon; icons are loaded at the system's size for their kind and
// shared, so they need no destroying.
HICON LoadProgramIcon(HINSTANCE instance, const char* name, int sizeMetricX, int sizeMetricY) {
    if (name == nullptr) return nullptr;
    return static_cast<HICON>(LoadImageA(instance, name, IMAGE_ICON, GetSystemMetrics(sizeMetricX),
                                         GetSystemMetrics(sizeMetricY), LR_SHARED));
}

}  // namespace

std::string RegisterWizardClasses(HINSTANCE instance, HBRUSH panelBrush) {
    constexpr UINT kRedraw = CS_HREDRAW | CS_VREDRAW;
    // A system colour index plus one is how a window class names that colour as its background
    // brush.
    auto systemColour = [](int index) { return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(index + 1)); };
    auto stock = [](int object) { return static_cast<HBRUSH>(GetStockObject(object)); };
    // The procedures of the preview's own windows belong to the preview; until they exist their windows
    // answer with the defaults.
    const std::array<ClassSpec, kWizardClasses.size()> classes{{
        {kRedraw, MainWindow::Procedure, "GUX_TM", "KZQ_TMS", nullptr, systemColour(COLOR_BTNFACE)},
        {kRedraw | CS_OWNDC | CS_SAVEBITS, BackdropWindow::Procedure, "GUX_W", "GUX_W", nullptr,
         systemColour(COLOR_BACKGROUND)},
        {kRedraw | CS_OWNDC | CS_SAVEBITS, StructurePanel::Procedure, nullptr, nullptr, nullptr, panelBrush},
        {kRedraw | CS_OWNDC, EditorWindow::Procedure, nullptr, nullptr, nullptr, systemColour(COLOR_BTNFACE)},
        {kRedraw | CS_OWNDC, DefWindowProcA, nullptr, nullptr, nullptr, stock(WHITE_BRUSH)},
        {kRedraw | CS_OWNDC, DefWindowProcA, nullptr, nullptr, nullptr, stock(WHITE_BRUSH)},
        {kRedraw | CS_OWNDC | CS_SAVEBITS, DefWindowProcA, nullptr, nullptr, "SEL_CUR", stock(WHITE_BRUSH)},
        {kRedraw | CS_OWNDC | CS_SAVEBITS, preview::SwitchingWindowProcedure, nullptr, nullptr, nullptr,
         stock(BLACK_BRUSH)},
    }};
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const ClassSpec& wanted = classes[i];
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.style = wanted.Style;
        wc.lpfnWndProc = wanted.Procedure;
        wc.hInstance = instance;
        wc.hIcon = LoadProgramIcon(instance, wanted.Icon, SM_CXICON, SM_CYICON);
        wc.hIconSm = LoadProgramIcon(instance, wanted.SmallIcon, SM_CXSMICON, SM_CYSMICON);
        // A null module loads the system's arrow cursor; otherwise the cursor comes from the
        // program's own resources.
        wc.hCursor = wanted.Cursor != nullptr ? LoadCursorA(instance, wanted.Cursor) : LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = wanted.Background;
        wc.lpszClassName = kWizardClasses[i].Name;
        // Classes registered before the failure stay registered until UnregisterWizardClasses
        // runs.
        if (RegisterClassExA(&wc) == 0) return kWizardClasses[i].RegistrationFailure;
    }
    return {};
}

void UnregisterWizardClasses(HINSTANCE instance) {
    // A class that is not registered makes UnregisterClassA fail, which is ignored here.
    for (const WizardClassName& wizardClass : kWizardClasses) UnregisterClassA(wizardClass.Name, instance);
}

}  // namespace gux
