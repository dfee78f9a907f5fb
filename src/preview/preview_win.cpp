/*
 * Connects the wizard to the singleton Preview: starting it, the end notice, the switching window
 * with its Back button, and the queries the wizard uses, each forwarding to Preview::Instance().
 */
#include "preview/preview_win.h"

#include "preview/placement_preview_win.h"
#include "preview/preview_state_win.h"
#include "preview/wizard_engine_host_win.h"

namespace gux::preview {
namespace {

constexpr const char* kBackCaption = "Back";

// The Back button covers the whole client area of the switching window and carries command id
// kCmdBack. A null creation parameter leaves it with the default font.
void OnSwitchingWindowCreate(HWND window, const CREATESTRUCTA& creation) {
    RECT client{};
    GetClientRect(window, &client);
    HWND back = CreateWindowExA(WS_EX_STATICEDGE, "button", kBackCaption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_FLAT,
                                client.left, client.top, client.right - client.left, client.bottom - client.top, window,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCmdBack)), creation.hInstance, nullptr);
    if (const auto font = static_cast<HFONT>(creation.lpCreateParams)) {
        SendMessageA(back, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
}

}  // namespace

void StartPreview(const PreviewHost& host) {
    // No session, or a session with nothing current, starts nothing.
    if (host.CurrentSession == nullptr || !host.CurrentSession->Current) return;
    Preview::Instance().Start(MakeWizardEngineHost(host));
}

void OnPreviewEnded() {
    Preview& preview = Preview::Instance();
    // The check makes this do nothing when no classes are registered.
    if (preview.ClassesRegistered()) preview.UnregisterPreviewClasses();
}

LRESULT CALLBACK SwitchingWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            OnSwitchingWindowCreate(window, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == kCmdBack) {
                try {
                    // "Back" ends a placement preview as it ends the whole-project preview.
                    if (PlacementPreviewWindow() != nullptr) {
                        ClosePlacementPreview();
                    } else {
                        Preview::Instance().OnBack();
                    }
                } catch (...) {
                    // nothing may escape into the system's code
                }
                return 0;
            }
            break;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void ShutDownPreview() {
    ClosePlacementPreview();
    Preview::Instance().ShutDown();
}

// These queries only read the singleton; a number outside 1 to kMaxWindows gives null.
HWND PreviewWindowHandle(int windowNumber) {
    return Preview::Instance().WindowHandle(windowNumber);
}

HWND WallpaperWindowHandle() {
    return Preview::Instance().WallpaperHandle();
}

bool PreviewClassesRegistered() {
    return Preview::Instance().ClassesRegistered();
}

bool PreviewRunning() {
    return Preview::Instance().Running();
}

}  // namespace gux::preview
