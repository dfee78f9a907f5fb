#pragma once

#include <windows.h>

#include "preview/preview_state_win.h"
#include "preview/window_contents_win.h"
#include "preview/window_placement.h"
#include "win/window_thunk_win.h"

// The three kinds of preview windows. Each builds its contents when it is created, paints from its back
// buffer, answers its controls' colour requests, relays mouse moves to its tooltip control, carries out
// button actions and, for window 1, ends the preview when it closes.

namespace gux::preview {

// The window property that carries the window number: "Window" on windows, "Dialog" on dialogs.
inline constexpr const char* kWindowProperty = "Window";
inline constexpr const char* kDialogProperty = "Dialog";

// WindowType 0, of its own class "GUX_Window<NNN> Class"; the creation parameter is this object.
class PreviewWindow final : public PreviewSurface, public win::WindowBase<PreviewWindow> {
public:
    explicit PreviewWindow(int number) : PreviewSurface(number) {}

    [[nodiscard]] HWND Handle() const override { return Hwnd(); }
    void Close() override;
    [[nodiscard]] HWND ControlHandle(ControlKind kind, int number) const override {
        return contents_.ControlHandle(kind, number);
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT OnCreate();
    void OnCommand(int id);
    void OnDestroy();

    WindowContents contents_;
};

// WindowType 1 (modeless) and 2 (modal), from an in-memory template; the creation parameter is this object.
class PreviewDialog final : public PreviewSurface, public win::DialogBase<PreviewDialog> {
public:
    // `origin` is the pixel position the dialog is moved to when it starts (ignored for the system default
    // placement, where the dialog stays where the dialog manager put it).
    PreviewDialog(int number, bool modal, Point origin) : PreviewSurface(number), modal_(modal), origin_(origin) {}

    [[nodiscard]] HWND Handle() const override { return Hwnd(); }
    void Close() override;
    [[nodiscard]] HWND ControlHandle(ControlKind kind, int number) const override {
        return contents_.ControlHandle(kind, number);
    }

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    INT_PTR OnInitDialog();
    void PlaceDialog(WindowRecord& record);
    void OnCommand(int id);
    INT_PTR OnSysCommand(UINT command);
    void OnEnd();
    void OnDestroy();

    bool modal_;
    Point origin_;
    bool ended_ = false;
    WindowContents contents_;
    Brush dialogBrush_;
};

}  // namespace gux::preview
