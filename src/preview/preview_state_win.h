#pragma once

#include <windows.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/records.h"
#include "preview/engine_host_win.h"
#include "preview/preview_handles_win.h"
#include "preview/preview_win.h"

// The one preview of the wizard: its window classes, the wallpaper, the windows it opened and the way
// back to the wizard. The windows and the wallpaper reach it through Preview::Instance().

namespace gux::preview {

class WallpaperWindow;

// A window or dialog of the preview, as the preview keeps it.
class PreviewSurface {
public:
    explicit PreviewSurface(int number) : number_(number) {}
    virtual ~PreviewSurface() = default;
    PreviewSurface(const PreviewSurface&) = delete;
    PreviewSurface& operator=(const PreviewSurface&) = delete;

    [[nodiscard]] int Number() const { return number_; }
    [[nodiscard]] virtual HWND Handle() const = 0;
    // Closes it as a button action or "Back" does: DestroyWindow, or SC_CLOSE for a modal dialog.
    virtual void Close() = 0;
    // Its control `number` of `kind`, or null.
    [[nodiscard]] virtual HWND ControlHandle(ControlKind kind, int number) const = 0;

private:
    int number_;
};

// A class registered for the preview, with the objects made for it.
struct RegisteredClass {
    std::string Name;
    Brush Background;
    Cursor ClassCursor;
    Icon LargeIcon;
    Icon SmallIcon;
};

inline constexpr const char* kWallpaperClassName = "GUX_Wallpaper Window Class";

class Preview {
public:
    static Preview& Instance();

    // Shows the host's project; the engine keeps the host until the next start.
    void Start(std::unique_ptr<EngineHost> host);
    // Window 1 (or any window) of the project as a window, a modeless or a modal dialog, owned by `owner` or,
    // without one, by the owner its record names.
    void CreatePreviewWindow(int number, HWND owner = nullptr);
    // A button of window `from` opens window `number`, owned by window `from`; a window already open comes to
    // the front instead. Returns at once, except for a modal dialog, which runs until it closes.
    void OpenWindowFrom(int number, int from);
    // The showing has ended: the host is told.
    void End(bool posted = false);
    void UnregisterPreviewClasses();
    // "Back": closes window 1; while the wallpaper still waits to open it, the wallpaper goes instead.
    void OnBack();
    void ShutDown();

    [[nodiscard]] Project& CurrentProject() const { return host_->ShownProject(); }
    [[nodiscard]] WindowRecord& Window(int number) const { return CurrentProject().Window(number); }
    [[nodiscard]] bool WallpaperPresent() const { return CurrentProject().Parameters.WallpaperPresent != 0; }
    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }
    [[nodiscard]] EngineHost& Host() const { return *host_; }
    [[nodiscard]] std::filesystem::path PathOf(const PathText& stored, std::string_view extension) const;

    // The handle of window `number` while it is open, else null.
    [[nodiscard]] HWND WindowHandle(int number) const;
    // Control `number` of `kind` in window `window` while that window is open, else null.
    [[nodiscard]] HWND ControlHandle(int window, ControlKind kind, int number) const;
    void SetWindowHandle(int number, HWND window);
    // The wallpaper's first-window handle: window 1 while it is open.
    [[nodiscard]] HWND FirstWindow() const { return firstWindow_; }
    void SetFirstWindow(HWND window) { firstWindow_ = window; }
    [[nodiscard]] HWND WallpaperHandle() const;
    [[nodiscard]] bool ClassesRegistered() const { return classesRegistered_; }
    [[nodiscard]] bool Running() const { return running_; }

private:
    Preview() = default;

    [[nodiscard]] bool RegisterPreviewClasses();
    [[nodiscard]] bool RegisterWallpaperClass();
    void UnregisterWallpaperClass();
    void CreateWallpaperWindow();
    void CreateStandardWindow(int number, HWND owner);
    void CreateDialogWindow(int number, HWND owner);
    void OnWindowNotCreated(int number);
    // Drops the objects of windows that have closed.
    void ForgetClosedWindows();
    [[nodiscard]] HWND ResolveParent(const WindowRecord& window) const;
    // SizeMode 1: the size of background image 1's bitmap becomes the window size.
    void TakeSizeFromImage(WindowRecord& window) const;
    [[nodiscard]] Rect32 InitialRect(int number, HWND parent) const;

    std::unique_ptr<EngineHost> host_;
    std::filesystem::path folder_;
    bool running_ = false;
    bool classesRegistered_ = false;
    std::vector<RegisteredClass> classes_;
    bool wallpaperClassRegistered_ = false;
    RegisteredClass wallpaperClass_;
    std::unique_ptr<WallpaperWindow> wallpaper_;
    std::array<std::unique_ptr<PreviewSurface>, kMaxWindows> windows_;
    std::array<HWND, kMaxWindows> handles_{};
    HWND firstWindow_ = nullptr;
};

}  // namespace gux::preview
