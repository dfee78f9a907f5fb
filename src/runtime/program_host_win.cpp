/*
 * Hands the engine's window and control events to the user's Fortran subroutines, each argument
 * turned into a 32-bit integer and passed by address. OnCommand dispatches a WM_COMMAND to a menu
 * command, a button, an edit box or a listbox by its identifier, and then always calls the user's
 * generic command hook. Every call that may run long user code sits inside a HandlerScope, so
 * closes requested meanwhile wait until the outermost handler returns. ProgramPicture looks up a
 * picture among the program's resources first and falls back to the file.
 */
#include "runtime/program_host_win.h"

#include <cstdint>

#include "model/menus.h"
#include "model/window_names.h"
#include "preview/preview_rules.h"
#include "preview/preview_state_win.h"
#include "runtime/long_work_win.h"
#include "runtime/menu_bars_win.h"
#include "runtime/user_code.h"

namespace gux::runtime {
namespace {

// Keeps only the low 32 bits of the handle, the integer width the user's subroutines take.
std::int32_t Handle(const void* handle) {
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(handle));
}
std::int32_t Word(std::uintptr_t value) {
    return static_cast<std::int32_t>(value);
}

// The number of the edit box or listbox whose identifier is `id`, or 0.
template <class List>
int NumberOfControl(const List& controls, int id) {
    int number = 0;
    for (const auto& control : controls) {
        ++number;
        if (control.ControlId == id) return number;
    }
    return 0;
}

}  // namespace

ProgramHost::ProgramHost(HINSTANCE instance, std::unique_ptr<Project> project, std::filesystem::path folder)
    : instance_(instance), project_(std::move(project)), folder_(std::move(folder)) {}

void ProgramHost::OnEnd(bool) {
    // Posts WM_QUIT, which makes GetMessage in the program's loop return 0 and ends it; `posted`
    // is not used.
    PostQuitMessage(0);
}

HMENU ProgramHost::MenuBarOf(int number) {
    return LoadMenuBar(number);
}

bool ProgramHost::OnCommand(HWND window, int number, WPARAM wParam, LPARAM lParam) {
    const WindowRecord& record = project_->Window(number);
    const int id = LOWORD(wParam);
    const int notification = HIWORD(wParam);
    std::int32_t windowNumber = number;
    // For a menu or a shortcut lParam is 0, so `control` is 0.
    std::int32_t control = Handle(reinterpret_cast<HWND>(lParam));
    std::int32_t wparam = Word(wParam);
    std::int32_t lparam = Word(static_cast<std::uintptr_t>(lParam));
    bool closes = false;
    bool quits = false;
    // A menu or a shortcut sends no control handle.
    if (lParam == 0 && MenuCommandOfId(id)) {
        RunMenuCommand(number, id);
    } else if (const int button = preview::ButtonForCommand(record, id); button != 0 && notification == BN_CLICKED) {
        const std::int32_t action = record.Button(button).Action;
        // While a handler works (and lets messages through), its own button does not start it again, and
        // a button that closes waits until the handler has returned.
        if (ButtonRunning(number, button)) return false;
        // Actions 1 and 2 close a window, so while any handler runs the same command is posted
        // again for later, and this one is dropped without closing.
        if ((action == 1 || action == 2) && HandlerRunning()) {
            PostWhenHandlersEnd(window, WM_COMMAND, wParam, lParam);
            return false;
        }
        switch (action) {
            case 1:
                closes = true;
                break;
            case 2:
                quits = true;
                break;
            case 3:
                // The user's code of the button runs when the window it opens is there (or, for a modal
                // dialog, has closed); with no window chosen it runs as for Action 0.
                preview::Preview::Instance().OpenWindowFrom(WindowOpenedBy(*project_, record.Button(button)), number);
                [[fallthrough]];
            case 0: {
                std::int32_t buttonNumber = button;
                // The scope is made before the running mark, so the button is unmarked first and
                // only then does the scope's end carry out the closes that waited.
                const HandlerScope running;
                const RunningButton started(number, button);
                buttondefinedaction_(&windowNumber, &buttonNumber, &control, &wparam, &lparam);
                break;
            }
            default:
                break;
        }
    } else if (std::int32_t edit = NumberOfControl(record.EditBoxes, id); edit != 0) {
        const HandlerScope running;
        editboxdefinedaction_(&windowNumber, &edit, &control, &wparam, &lparam);
    } else if (std::int32_t list = NumberOfControl(record.ListBoxes, id); list != 0) {
        const HandlerScope running;
        listboxdefinedaction_(&windowNumber, &list, &control, &wparam, &lparam);
    }
    // Runs after the specific handler, for menus, buttons, edit boxes and listboxes alike, but not
    // when an early return above dropped the command.
    std::int32_t hwnd = Handle(window);
    {
        const HandlerScope running;
        gux_window_on_wm_command_(&windowNumber, &hwnd, &wparam, &lparam);
    }
    if (quits) {
        // The application closes with its first window, which ends the program.
        if (HWND first = preview::Preview::Instance().WindowHandle(1); first != nullptr && first != window) {
            // Window 1 is destroyed here unless it is the window itself, which the true result
            // leaves to the caller.
            DestroyWindow(first);
        }
        return true;
    }
    // True only for an Action 1 button that was not held back.
    return closes;
}

void ProgramHost::BeforeListBox(int window, int number) {
    std::int32_t windowNumber = window;
    std::int32_t listNumber = number;
    gux_listbox_precreate_(&windowNumber, &listNumber);
}

void ProgramHost::OnControlCreated(int window, HWND parent, preview::ControlKind kind, int number, HWND control) {
    std::int32_t windowNumber = window;
    std::int32_t controlNumber = number;
    std::int32_t hwnd = Handle(parent);
    std::int32_t handle = Handle(control);
    switch (kind) {
        case preview::ControlKind::Button:
            gux_button_oninit_(&windowNumber, &controlNumber, &hwnd, &handle);
            break;
        case preview::ControlKind::Static:
            gux_staticcontrol_oninit_(&windowNumber, &controlNumber, &hwnd, &handle);
            break;
        case preview::ControlKind::EditBox:
            gux_editbox_oninit_(&windowNumber, &controlNumber, &hwnd, &handle);
            break;
        case preview::ControlKind::ListBox:
            gux_listbox_oninit_(&windowNumber, &controlNumber, &hwnd, &handle);
            break;
    }
}

void ProgramHost::OnWindowCreated(int number, HWND window) {
    std::int32_t windowNumber = number;
    std::int32_t hwnd = Handle(window);
    // Set up before the user's create hook, so a close asked for from that hook is already
    // watched.
    WatchClosing(window);
    gux_window_on_wm_create_(&windowNumber, &hwnd);
}

void ProgramHost::OnPaint(int number, HWND window, HDC dc) {
    std::int32_t windowNumber = number;
    std::int32_t hwnd = Handle(window);
    std::int32_t hdc = Handle(dc);
    gux_window_on_wm_paint_(&windowNumber, &hwnd, &hdc);
}

void ProgramHost::OnMouseMove(int number, HWND window, WPARAM wParam, LPARAM lParam) {
    std::int32_t windowNumber = number;
    std::int32_t hwnd = Handle(window);
    std::int32_t wparam = Word(wParam);
    std::int32_t lparam = Word(static_cast<std::uintptr_t>(lParam));
    gux_window_on_wm_mousemove_(&windowNumber, &hwnd, &wparam, &lparam);
}

void ProgramHost::OnWindowDestroyed(int number, HWND window) {
    std::int32_t windowNumber = number;
    std::int32_t hwnd = Handle(window);
    gux_window_on_wm_destroy_(&windowNumber, &hwnd);
}

HANDLE ProgramPicture(const std::filesystem::path& file, UINT type) {
    // The resource script names a picture's resource by its stored name, which the file name spells in Unicode.
    const std::wstring name = file.stem().wstring();
    // Any type other than icon or cursor is looked up as a bitmap.
    LPCWSTR resourceType = MAKEINTRESOURCEW(2);                     // RT_BITMAP
    if (type == IMAGE_ICON) resourceType = MAKEINTRESOURCEW(14);    // RT_GROUP_ICON
    if (type == IMAGE_CURSOR) resourceType = MAKEINTRESOURCEW(12);  // RT_GROUP_CURSOR
    const HINSTANCE program = GetModuleHandleW(nullptr);
    // Checking first keeps LoadImageW from being asked for a resource the script did not name;
    // such pictures load from `file` itself.
    if (FindResourceW(program, name.c_str(), resourceType) != nullptr) {
        // A size of 0, 0 with LR_DEFAULTCOLOR loads the image at its stored size.
        return LoadImageW(program, name.c_str(), type, 0, 0, LR_DEFAULTCOLOR);
    }
    return LoadImageW(nullptr, file.c_str(), type, 0, 0, LR_LOADFROMFILE);
}

}  // namespace gux::runtime
