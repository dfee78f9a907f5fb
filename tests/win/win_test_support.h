#pragma once

// Helpers for tests that drive real windows under Wine: waiting while messages flow, reading windows of
// this or another process, and answering message boxes from a second thread.

#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "model/unicode_text.h"
#include "win/unicode_win.h"

// Window rectangles compare and print as their four sides; RECT lives in the global namespace, where the
// test macros look for them.
inline bool operator==(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != 0;
}
inline void PrintTo(const RECT& rect, std::ostream* out) {
    *out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}

namespace gux::test {

// Dispatches this thread's messages for `ms` milliseconds.
inline void Pump(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) continue;  // the tests decide when to stop
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(5);
    } while (std::chrono::steady_clock::now() < end);
}

// Dispatches messages until `done` holds or `timeoutMs` passed; returns whether it holds.
inline bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        Pump(10);
    }
    return true;
}

// Waits without dispatching (for windows of another process or thread).
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        Sleep(20);
    }
    return true;
}

inline std::string ClassOf(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// The text through WM_GETTEXT, which reaches the control's own buffer in any process.
inline std::string TextOf(HWND window) {
    char text[1024] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                        &copied);
    return text;
}

inline std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

// A program started in `folder` (`program` may be written with '/'), ended at the latest with this object.
// A whole command line in UTF-8, the program quoted by the caller; it reaches the program as wide text, as a
// user's shortcut hands over a folder of any letters.
struct CommandLine {
    std::string Text;
};

class ChildProcess {
public:
    ChildProcess(std::string program, const std::filesystem::path& folder)
        : ChildProcess(QuotedProgram(std::move(program)), folder) {}
    ChildProcess(const CommandLine& command, const std::filesystem::path& folder) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring text = gux::WideFromUtf8(command.Text);
        started_ = CreateProcessW(nullptr, text.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                                  &info_) != FALSE;
    }
    ~ChildProcess() {
        if (!started_) return;
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 1);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] bool Started() const { return started_; }
    [[nodiscard]] DWORD Id() const { return info_.dwProcessId; }

    // The exit code once the program has ended within `ms`.
    std::optional<DWORD> WaitForExit(int ms) const {
        if (WaitForSingleObject(info_.hProcess, static_cast<DWORD>(ms)) != WAIT_OBJECT_0) return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(info_.hProcess, &code);
        return code;
    }

    HWND WaitForWindow(const char* className, const std::string& caption, int ms = 15000) const;

private:
    static CommandLine QuotedProgram(std::string program) {
        std::replace(program.begin(), program.end(), '/', '\\');
        return {"\"" + program + "\""};
    }

    bool started_ = false;
    PROCESS_INFORMATION info_{};
};

// The first descendant of `parent` of that class with exactly that text, or null.
inline HWND FindChild(HWND parent, const std::string& className, const std::string& text) {
    for (HWND child : ChildrenOf(parent)) {
        if (lstrcmpiA(ClassOf(child).c_str(), className.c_str()) == 0 && TextOf(child) == text) return child;
    }
    return nullptr;
}

// A visible top-level window of that class and caption belonging to `processId` (0: any), other than `except`.
inline HWND FindTopLevel(const char* className, const std::string& caption, DWORD processId = 0,
                         HWND except = nullptr) {
    struct Search {
        const char* ClassName;
        std::string Caption;
        DWORD ProcessId;
        HWND Except;
        HWND Found;
    } search{className, caption, processId, except, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) {
            auto& s = *reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (window == s.Except || !IsWindowVisible(window) || (s.ProcessId != 0 && owner != s.ProcessId)) {
                return TRUE;
            }
            // InternalGetWindowText sends nothing, so windows of a thread that is not pumping do not block.
            wchar_t title[512] = {};
            InternalGetWindowText(window, title, 512);
            std::string narrow;
            for (const wchar_t* c = title; *c != 0; ++c) narrow.push_back(static_cast<char>(*c));
            if (ClassOf(window) != s.ClassName || s.Caption != narrow) return TRUE;
            s.Found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

inline HWND ChildProcess::WaitForWindow(const char* className, const std::string& caption, int ms) const {
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindTopLevel(className, caption, Id())) != nullptr; }, ms);
    return found;
}

// Keys that GetKeyState reports held for one scope, as if the user held them down.
class KeysHeld {
public:
    explicit KeysHeld(std::initializer_list<int> keys) {
        GetKeyboardState(saved_);
        BYTE held[256];
        std::copy(std::begin(saved_), std::end(saved_), std::begin(held));
        for (int key : {VK_CONTROL, VK_SHIFT, VK_MENU}) held[key] = 0;
        for (int key : keys) held[key] = 0x80;
        SetKeyboardState(held);
    }
    ~KeysHeld() { SetKeyboardState(saved_); }
    KeysHeld(const KeysHeld&) = delete;
    KeysHeld& operator=(const KeysHeld&) = delete;

private:
    BYTE saved_[256] = {};
};

// What a message box showed.
struct SeenMessageBox {
    bool Found = false;
    std::string Text;
    std::vector<std::string> Buttons;  // captions in window order
    std::vector<int> ButtonIds;
};

// The text and buttons of a message box (or any dialog's statics and buttons).
inline SeenMessageBox ReadMessageBox(HWND box) {
    SeenMessageBox seen;
    seen.Found = box != nullptr;
    for (HWND child : ChildrenOf(box)) {
        const std::string className = ClassOf(child);
        if (lstrcmpiA(className.c_str(), "Button") == 0) {
            seen.Buttons.push_back(TextOf(child));
            seen.ButtonIds.push_back(GetDlgCtrlID(child));
        } else if (lstrcmpiA(className.c_str(), "Static") == 0) {
            const std::string text = TextOf(child);
            if (!text.empty()) seen.Text += text;
        }
    }
    return seen;
}

// Waits for a message box with `caption`, reads it and presses the button `buttonId`.
inline SeenMessageBox AnswerMessageBox(const std::string& caption, int buttonId, DWORD processId = 0,
                                       HWND except = nullptr, int timeoutMs = 10000) {
    HWND box = nullptr;
    WaitUntil([&] { return (box = FindTopLevel("#32770", caption, processId, except)) != nullptr; }, timeoutMs);
    if (box == nullptr) return {};
    Sleep(100);  // let it finish building its controls
    SeenMessageBox seen = ReadMessageBox(box);
    PostMessageA(GetDlgItem(box, buttonId), BM_CLICK, 0, 0);
    WaitUntil([&] { return !IsWindow(box); }, timeoutMs);
    return seen;
}

// AnswerMessageBox on a second thread, for boxes that this thread's own modal loop shows.
inline std::future<SeenMessageBox> AnswerMessageBoxLater(std::string caption, int buttonId, int timeoutMs = 10000) {
    return std::async(std::launch::async, [caption = std::move(caption), buttonId, timeoutMs] {
        return AnswerMessageBox(caption, buttonId, GetCurrentProcessId(), nullptr, timeoutMs);
    });
}

// The future's value, dispatching this thread's messages while it is not ready.
template <class T>
T Await(std::future<T>& future) {
    PumpUntil([&] { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 60000);
    return future.get();
}

inline RECT WindowRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// Where a window of `width` x `height` lies on the screen when it is centred in `parent`'s client area (halves
// rounded toward zero).
inline RECT CentredInClientArea(HWND parent, int width, int height) {
    RECT client{};
    GetClientRect(parent, &client);
    POINT origin{0, 0};
    ClientToScreen(parent, &origin);
    const LONG left = origin.x + (client.right - width) / 2;
    const LONG top = origin.y + (client.bottom - height) / 2;
    return {left, top, left + width, top + height};
}

// The rectangle of `child` in the client coordinates of `parent`.
inline RECT RectIn(HWND parent, HWND child) {
    RECT rect = WindowRectOf(child);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace gux::test
