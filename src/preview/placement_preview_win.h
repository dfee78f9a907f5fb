#pragma once

#include <windows.h>

#include "model/records.h"
#include "preview/placement_rules.h"
#include "preview/preview_win.h"

// The placement previews of the editors: one window of the project, shown while the wizard is hidden, in
// which the user places something with the mouse. When the window closes (its close box or "Back") the
// wizard comes back and WM_COMMAND 134 is posted to the editor, which then reads the geometry it gave.

namespace gux::preview {

// The position a mouse message carries, in the client area (it may lie left of or above it).
inline Point MouseAt(LPARAM lParam) {
    return {static_cast<std::int16_t>(LOWORD(lParam)), static_cast<std::int16_t>(HIWORD(lParam))};
}

inline constexpr int kCmdPlacementClosed = 134;
inline constexpr const char* kPlacementClassName = "GUX_Placement Window Class";

// What a placement preview is opened with. `window` is the window as the editor sees it (its working copy
// of the placed element included); it must stay alive while the preview is open, as must `geometry`.
struct PlacementRequest {
    PreviewHost Host;
    HWND Editor = nullptr;
    int WndNumber = 1;
    const WindowRecord* Window = nullptr;
};

// The window with its background and every control disabled; the control `number` of `element` is moved and
// sized by dragging its focus rectangle. `geometry` starts as the control's and follows every drag.
void OpenControlPlacementPreview(const PlacementRequest& request, PlacementElement element, int number,
                                 Geometry& geometry);

// The window with its background brush and images, no controls; background image `number` is moved and sized
// by dragging its focus rectangle, which starts as its placed rectangle. `placed` receives the rectangle (as
// x, y, width, height) when the window closes.
void OpenImagePlacementPreview(const PlacementRequest& request, int number, Geometry& placed);

// The window with its controls, placed inside `bounds`, moved and sized with its frame; when it closes,
// `handedBack` receives its outer size and its top-left corner relative to the bounds.
void OpenWindowPlacementPreview(const PlacementRequest& request, const Rect32& bounds, Geometry& handedBack);

// The open placement preview's window, or null; "Back" closes it.
[[nodiscard]] HWND PlacementPreviewWindow();
void ClosePlacementPreview();

}  // namespace gux::preview
