#pragma once

#include <cstdint>
#include <string>

#include "model/records.h"
#include "model/window_types.h"

// Where a preview window goes and how big it is: the rectangle arithmetic of window creation, the
// correction that gives a window its client size, and the conversion of a dialog's pixels to dialog units.
// Portable so that every case can be checked without Windows; the Win32 side measures and moves.

namespace gux::preview {

// CW_USEDEFAULT: the system chooses the position.
inline constexpr std::int32_t kUseDefault = static_cast<std::int32_t>(0x80000000u);

struct Size {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Point {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The placement fields of a window record.
struct WindowPlacement {
    std::int32_t Mode = 0;      // PlacementMode
    std::int32_t Position = 0;  // PlacementPosition: cell 0..8, rows top/centre/bottom x columns left/centre/right
    std::int32_t XLeft = 0;
    std::int32_t YTop = 0;
};
WindowPlacement PlacementOf(const WindowRecord& window);

// "GUX_Window" + the number in three digits + " Class": the class registered for a window of type 0.
std::string PreviewClassName(int windowNumber);

// `rect` is (0, 0, w, h) on entry; `area` is the screen (no parent) or the parent's client size.
// Cells align against the area; coordinates put the window at (XLeft, YTop); the system default puts
// CW_USEDEFAULT into left and top while keeping the width and height. Unknown modes or cells leave
// the rectangle as it is.
[[nodiscard]] Rect32 ComputeWindowRect(const WindowPlacement& placement, Rect32 rect, Size area);

// A rectangle computed in an area, moved to where the area's top-left corner is on the screen; the system
// default position stays the system's.
[[nodiscard]] Rect32 MoveOnto(const WindowPlacement& placement, Rect32 rect, Point origin);

// Grows `rect` by the non-client extra so that the client area gets the rectangle's size: the created
// window measured `client` while its outer rectangle was `rect`. A cell keeps its anchored sides fixed
// (centred axes grow by half the extra on either side). Coordinates grow to the right and down. For the
// system default, whose `rect` still holds the CW_USEDEFAULT marker, the window keeps the position the
// system gave it (`systemOrigin`) and grows to the right and down.
[[nodiscard]] Rect32 FitClientArea(const WindowPlacement& placement, Rect32 rect, Size client, Point systemOrigin);

// Windows' MulDiv: a * b / c rounded half away from zero in 64 bits; -1 when c is 0 or on overflow.
[[nodiscard]] std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

// A rectangle in dialog units, as a dialog template holds it.
struct DialogUnitRect {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Cx = 0;
    std::int32_t Cy = 0;
    friend bool operator==(const DialogUnitRect&, const DialogUnitRect&) = default;
};

// Pixels to dialog units with the base units of GetDialogBaseUnits (bx = low word, by = high word):
// x = MulDiv(left, 4, bx), y = MulDiv(top, 8, by), cx = MulDiv(right, 4, bx) - x, cy = MulDiv(bottom, 8, by) - y.
[[nodiscard]] DialogUnitRect ToDialogUnits(const Rect32& pixels, std::int32_t baseX, std::int32_t baseY);

}  // namespace gux::preview
