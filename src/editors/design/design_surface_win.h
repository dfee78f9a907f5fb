#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "editors/design/design_geometry.h"
#include "preview/window_contents_win.h"
#include "win/handles_win.h"
#include "win/window_thunk_win.h"

// The picture of a window in its design view: the window's client area at its own size, its background and
// every control made by the preview's engine, with the controls inert (the mouse passes through them to the
// surface, and they never take the focus). Over them lie the frames of the selection and the rubber band;
// under them the grid's dots. What the mouse and the keyboard do is handed to a listener.

namespace gux::design {

inline constexpr const char* kDesignSurfaceClass = "GUX_DesignSurface";

class DesignSurfaceListener {
public:
    virtual ~DesignSurfaceListener() = default;
    // `keys` are the MK_* flags of the mouse message.
    virtual void OnDesignButtonDown(Point at, WPARAM keys) = 0;
    virtual void OnDesignMouseMove(Point at) = 0;
    virtual void OnDesignButtonUp(Point at) = 0;
    virtual void OnDesignDoubleClick(Point at) = 0;
    // A right click, or the menu key: `at` in the surface, `screen` where the menu goes.
    virtual void OnDesignContextMenu(Point at, POINT screen) = 0;
    virtual void OnDesignKey(UINT key) = 0;
    // The cursor the mouse gets at `at` when no drag is under way.
    [[nodiscard]] virtual HCURSOR CursorAt(Point at) const = 0;
};

class DesignSurface : public win::WindowBase<DesignSurface> {
public:
    explicit DesignSurface(DesignSurfaceListener& listener) : listener_(listener) {}
    ~DesignSurface();

    // The surface of `size` at the top-left corner of `parent`.
    HWND Create(HWND parent, HINSTANCE instance, SIZE size);
    // The background and the controls made again from `window`, whose pictures are in `folder`; `defaultBrush` is
    // the background of a window that names none; the grid's dots are drawn when its snap is on.
    void Show(const WindowRecord& window, const std::filesystem::path& folder, HBRUSH defaultBrush,
              const SnapGrid& grid);
    // A control's window follows its new geometry.
    void MoveControl(ControlRef control, const Geometry& geometry);
    void ShowSelection(const std::vector<DesignControl>& controls, const std::vector<ControlRef>& selection);
    void ShowBand(std::optional<Rect32> band);
    // The grid's dots drawn again over the window's background.
    void ShowGrid(const SnapGrid& grid, const WindowRecord& window);

    [[nodiscard]] HWND ControlHandle(ControlRef control) const;
    // The frame windows of the selection, reference first, for tests and screenshots.
    [[nodiscard]] const std::vector<win::UniqueWindow>& Frames() const { return frames_; }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // The back buffer: the window's background and images, and the grid's dots when the snap is on.
    void PrepareBackground(const WindowRecord& window);
    void MakeControlsInert();

    DesignSurfaceListener& listener_;
    HINSTANCE instance_ = nullptr;
    std::filesystem::path folder_;
    HBRUSH defaultBrush_ = nullptr;
    preview::WindowContents contents_;
    SnapGrid grid_;
    std::vector<win::UniqueWindow> frames_;
    // What each frame stands for and where it lies.
    std::vector<ControlRef> frameRefs_;
    std::vector<Rect32> framePlaces_;
    win::UniqueWindow band_;
    bool dragging_ = false;
    bool altDragged_ = false;  // Alt has been held during a drag since it went down
    Point lastMouse_;
};

}  // namespace gux::design
