#include "runtime/long_work_win.h"

// commctrl.h needs the types of windows.h.
#include <commctrl.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace gux::runtime {
namespace {

constexpr UINT_PTR kClosingSubclass = 0x47555843;  // "GUXC"
// Messages handled by one ProcessGUXMessages at most, so that a stream of posted messages cannot hold the
// work up.
constexpr int kMostMessagesAtOnce = 1000;

struct Waiting {
    HWND Window;
    UINT Message;
    WPARAM WParam;
    LPARAM LParam;
};

int handlerDepth = 0;
std::vector<std::pair<int, int>> runningButtons;
std::vector<Waiting> waiting;

LRESULT CALLBACK ClosingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    const bool closes = message == WM_CLOSE || (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE);
    if (closes && HandlerRunning()) {
        PostWhenHandlersEnd(window, message, wParam, lParam);
        return 0;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, ClosingProc, kClosingSubclass);
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

HandlerScope::HandlerScope() {
    ++handlerDepth;
}

HandlerScope::~HandlerScope() {
    if (--handlerDepth > 0) return;
    for (const Waiting& w : std::exchange(waiting, {})) PostMessageA(w.Window, w.Message, w.WParam, w.LParam);
}

bool HandlerRunning() {
    return handlerDepth > 0;
}

bool ButtonRunning(int window, int button) {
    return std::find(runningButtons.begin(), runningButtons.end(), std::pair{window, button}) != runningButtons.end();
}

RunningButton::RunningButton(int window, int button) : window_(window), button_(button) {
    runningButtons.emplace_back(window, button);
}

RunningButton::~RunningButton() {
    runningButtons.erase(std::find(runningButtons.begin(), runningButtons.end(), std::pair{window_, button_}));
}

void PostWhenHandlersEnd(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    waiting.push_back({window, message, wParam, lParam});
}

void WatchClosing(HWND window) {
    SetWindowSubclass(window, ClosingProc, kClosingSubclass, 0);
}

HWND ActiveDialog() {
    const HWND active = GetActiveWindow();
    if (active == nullptr) return nullptr;
    char name[16] = {};
    GetClassNameA(active, name, sizeof name);
    return std::string_view(name) == "#32770" ? active : nullptr;
}

}  // namespace gux::runtime

extern "C" {

// Handles the messages waiting for the program's windows and returns. A WM_QUIT met here is posted again and
// ends the handling: the program's own message loop ends with it once the handler has returned.
void gux_rt_process_messages() {
    MSG message;
    for (int handled = 0;
         handled < gux::runtime::kMostMessagesAtOnce && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++handled) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (const HWND dialog = gux::runtime::ActiveDialog(); dialog != nullptr && IsDialogMessageA(dialog, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // extern "C"
