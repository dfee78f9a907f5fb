#pragma once

#include <windows.h>

#include <filesystem>

#include "model/records.h"

// The wizard's preview and a generated program show the designed windows with the same engine (classes,
// wallpaper, windows and dialogs, back buffers, controls). What differs between them is its host: where the
// project and its pictures are, who owns the windows, what happens when the showing starts and ends, and
// what a command in a window does.

namespace gux::preview {

enum class ControlKind { Button, Static, EditBox, ListBox };

class EngineHost {
public:
    virtual ~EngineHost() = default;

    [[nodiscard]] virtual HINSTANCE Instance() const = 0;
    // The project shown; the engine may complete its run-time fields (a size taken from an image).
    [[nodiscard]] virtual Project& ShownProject() const = 0;
    // Where the pictures the project names are found.
    [[nodiscard]] virtual std::filesystem::path PictureFolder() const = 0;
    // The owner of the windows of a project without wallpaper.
    [[nodiscard]] virtual HWND DefaultOwner() const = 0;

    // Before the first window is made.
    virtual void OnStart() = 0;
    // Nothing is shown any more: window 1 or the wallpaper has closed, or nothing could be shown. `posted` is
    // true when a standard window 1 without wallpaper closed (the wizard cleans up from its backdrop then).
    virtual void OnEnd(bool posted) = 0;
    // The full-screen wallpaper has just been shown over everything.
    virtual void OnWallpaperShown() {}
    // The menu bar window `number` is made with, or null for none. The window owns it and destroys it with
    // itself; the engine keeps the window's client area as designed, with the menu bar above it.
    [[nodiscard]] virtual HMENU MenuBarOf(int /*number*/) { return nullptr; }
    // WM_COMMAND reached window `number`, from a control or a menu item (lParam 0); true when the window is
    // to close.
    virtual bool OnCommand(HWND window, int number, WPARAM wParam, LPARAM lParam) = 0;

    // What happens in the windows, for hosts that pass it on. Listbox `number` of window `window` is about to
    // be made from its record, which the host may still change.
    virtual void BeforeListBox(int /*window*/, int /*number*/) {}
    virtual void OnControlCreated(int /*window*/, HWND /*parent*/, ControlKind /*kind*/, int /*number*/,
                                  HWND /*control*/) {}
    // Window `number` and its controls are made.
    virtual void OnWindowCreated(int /*number*/, HWND /*window*/) {}
    // After the window's back buffer was copied to `dc`, in its WM_PAINT.
    virtual void OnPaint(int /*number*/, HWND /*window*/, HDC /*dc*/) {}
    virtual void OnMouseMove(int /*number*/, HWND /*window*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {}
    // Window `number` is being destroyed; its controls still exist.
    virtual void OnWindowDestroyed(int /*number*/, HWND /*window*/) {}
};

}  // namespace gux::preview
