#pragma once

#include <windows.h>

#include "preview/plot_axes.h"

// Plots taken out of a generated program: as a PNG file or CSV text (SaveGUXStaticPlot, SaveGUXStaticPlotData),
// and by the menu of a right-click on the plot, onto the clipboard or into files the user names.

namespace gux::runtime {

// The menu of the plot that `control` shows, at the screen point `screen` ("Copy Picture", "Copy Data", "Save
// Picture As...", "Save Data As..."), and what the user chose from it.
void ShowPlotMenu(HWND control, const preview::PlotData& data, POINT screen);

}  // namespace gux::runtime
