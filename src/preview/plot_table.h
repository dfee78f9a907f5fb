#pragma once

#include <string>

#include "preview/plot_axes.h"

// The curves of a plot as a table of text, for a CSV file and for the clipboard: a header line naming the
// columns, then one line a point, an x and a y column a curve. Numbers keep full precision (17 significant
// digits, read back to the same double); a curve shorter than another leaves its cells empty.

namespace gux::preview {

// The table with `separator` between the cells and CR LF after every line: "x1,y1,x2,y2" and so on.
[[nodiscard]] std::string PlotTableText(const PlotData& data, char separator);

}  // namespace gux::preview
