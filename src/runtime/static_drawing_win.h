#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "model/png_file.h"
#include "preview/plot_axes.h"

// What the plots in the statics of the running windows are, for taking them out of the program.

namespace gux::runtime {

// The plot that a static shows, or null when it shows none (or no curve yet).
[[nodiscard]] const preview::PlotData* ShownPlot(HWND control);

// The static `number` of window `window` of the running program, or null.
[[nodiscard]] HWND StaticHandle(std::int32_t window, std::int32_t number);

// The plot drawn as the static draws it, at the size of its client area, into a picture; nothing when the
// system has no room for the bitmap.
[[nodiscard]] std::optional<RgbPicture> PlotPicture(HWND control, const preview::PlotData& data);

}  // namespace gux::runtime
