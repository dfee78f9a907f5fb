// The entry of a generated program: the interface embedded by its resource script, the user's start hook,
// the designed windows shown by the engine, the message loop, and the user's end hook.
//
// The entry is `main` (the program is linked as a GUI program, -mwindows): the C run-time's start-up code
// asks for `main` before the libraries are searched, so the linker takes it from this library, whereas a
// WinMain would only be asked for by a library searched after it.

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "model/project_file.h"
#include "preview/preview_handles_win.h"
#include "preview/preview_state_win.h"
#include "runtime/long_work_win.h"
#include "runtime/menu_bars_win.h"
#include "runtime/program_host_win.h"
#include "runtime/user_code.h"
#include "win/unicode_win.h"

namespace {

constexpr const char* kCaption = "GUX Program";

// The bytes of resource "GUI_DATA" of type "GUXFILE"; empty when the program has none.
std::string_view EmbeddedProject(HINSTANCE instance) {
    HRSRC found = FindResourceA(instance, "GUI_DATA", "GUXFILE");
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(instance, found);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) return {};
    return {static_cast<const char*>(bytes), SizeofResource(instance, found)};
}

}  // namespace

int main() {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    std::unique_ptr<gux::Project> project;
    const gux::FileStatus status = gux::ParseProject(EmbeddedProject(instance), project);
    if (!status.Ok()) {
        const std::string message = "The interface of this program cannot be read: " + status.Reason;
        gux::win::ShowUtf8MessageBox(nullptr, message, kCaption, MB_ICONHAND | MB_TASKMODAL);
        return 1;
    }
    gux_user_on_init_();
    gux::preview::UsePictureSource(gux::runtime::ProgramPicture);
    gux::preview::Preview::Instance().Start(
        std::make_unique<gux::runtime::ProgramHost>(instance, std::move(project), gux::win::ProgramFileFolder()));
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (gux::runtime::TranslateMenuShortcut(message)) continue;
        // Modeless dialogs take their keyboard navigation before the message is dispatched.
        if (const HWND dialog = gux::runtime::ActiveDialog(); dialog != nullptr && IsDialogMessageA(dialog, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    gux::preview::Preview::Instance().ShutDown();
    gux_user_on_exit_();
    return 0;
}
