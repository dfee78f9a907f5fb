#pragma once

#include <windows.h>

// The one way a window or dialog of the wizard reaches its C++ state.
//
// Windows: CreateWindowExA gets the state object as its creation parameter; the thunk keeps it in
// GWLP_USERDATA from WM_NCCREATE on (messages before that, such as WM_GETMINMAXINFO, go to
// DefWindowProcA) and forgets it after WM_NCDESTROY. Dialogs: the creation parameter arrives with
// WM_INITDIALOG and is kept the same way.
//
// `T::HandleMessage` decodes WPARAM/LPARAM and calls typed OnXxx handlers. Nothing may escape into the
// system's code: an exception that a handler lets through is caught here and the message gets its default.

namespace gux::win {

template <class T>
class WindowBase {
public:
    WindowBase() = default;
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;

    [[nodiscard]] HWND Hwnd() const { return hwnd_; }

    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
        T* self = nullptr;
        if (message == WM_NCCREATE) {
            self = static_cast<T*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
            if (self != nullptr) {
                self->hwnd_ = hwnd;
                SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            }
        } else {
            self = reinterpret_cast<T*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        }
        if (self == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
        LRESULT result = 0;
        try {
            result = self->HandleMessage(message, wParam, lParam);
        } catch (...) {
            result = DefWindowProcA(hwnd, message, wParam, lParam);
        }
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
            self->hwnd_ = nullptr;
        }
        return result;
    }

protected:
    ~WindowBase() = default;
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) const {
        return DefWindowProcA(hwnd_, message, wParam, lParam);
    }

private:
    HWND hwnd_ = nullptr;
};

// `T::HandleMessage` returns what a dialog procedure returns: TRUE when the message was handled.
template <class T>
class DialogBase {
public:
    DialogBase() = default;
    DialogBase(const DialogBase&) = delete;
    DialogBase& operator=(const DialogBase&) = delete;

    [[nodiscard]] HWND Hwnd() const { return hwnd_; }

    static INT_PTR CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
        T* self = nullptr;
        if (message == WM_INITDIALOG) {
            self = reinterpret_cast<T*>(lParam);
            if (self != nullptr) {
                self->hwnd_ = hwnd;
                SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            }
        } else {
            self = reinterpret_cast<T*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        }
        if (self == nullptr) return FALSE;
        INT_PTR result = FALSE;
        try {
            result = self->HandleMessage(message, wParam, lParam);
        } catch (...) {
            result = FALSE;
        }
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
            self->hwnd_ = nullptr;
        }
        return result;
    }

protected:
    ~DialogBase() = default;

private:
    HWND hwnd_ = nullptr;
};

}  // namespace gux::win
