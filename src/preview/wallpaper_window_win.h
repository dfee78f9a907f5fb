#pragma once

#include <windows.h>

#include "model/records.h"
#include "preview/image_drawing_win.h"
#include "win/window_thunk_win.h"

namespace gux::preview {

inline constexpr UINT_PTR kWallpaperTimerId = 1;

// "GUX_Wallpaper Window Class": the full-screen window behind the designed application. It shows its class
// brush and, when the project has one, its image; its timer opens window 1 after `TimeDelay` and, once
// window 1 has closed, ends the preview by destroying itself.
class WallpaperWindow : public win::WindowBase<WallpaperWindow> {
public:
    // Keeps its own copy of the wallpaper record for its later messages.
    explicit WallpaperWindow(const WallpaperRecord& record) : record_(record) {}
    ~WallpaperWindow();

    // Creates and shows the window (animated when the record says so), owned by `owner`.
    HWND Create(HINSTANCE instance, const char* title, HWND owner);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT OnCreate();
    void OnTimer(UINT_PTR id);
    void OnPaint();
    void OnDestroy();

    WallpaperRecord record_;
    BackBuffer buffer_;
    bool firstWindowOpened_ = false;
    bool openingFirstWindow_ = false;  // a modal window 1 runs inside the first tick
    UINT_PTR timer_ = 0;
};

}  // namespace gux::preview
