#pragma once

#include <windows.h>

#include "win/window_thunk_win.h"

// The scrolled area of the design view: it holds one child, the design surface, at its own size, and scrolls it
// when it is larger than the area. Around a smaller surface it shows the application workspace colour.

namespace gux::design {

inline constexpr const char* kDesignViewportClass = "GUX_DesignViewport";

class DesignViewport : public win::WindowBase<DesignViewport> {
public:
    ~DesignViewport();

    HWND Create(HWND parent, HINSTANCE instance, const RECT& place, int id);
    // The child to scroll, at `size`; the scroll position starts at the top-left corner.
    void Hold(HWND surface, SIZE size);
    // Scrolls so that `area` (in the surface's coordinates) is in view, as little as needed.
    void ScrollIntoView(const RECT& area);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void UpdateBars();
    void ScrollTo(POINT position);
    void OnScroll(int bar, int request);

    HWND surface_ = nullptr;
    SIZE size_{};
    POINT scroll_{};
};

}  // namespace gux::design
