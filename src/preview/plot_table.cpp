/*
 * Writes each plot series as an x and a y text column, with one row per point index up to the
 * longest series. Numbers go through to_chars, so the digits match on every platform.
 */
#include "preview/plot_table.h"

#include <algorithm>
#include <charconv>

namespace gux::preview {
namespace {

// The same digits on every platform (the C library of Windows would write exponents and NaN its own way).
std::string NumberText(double value) {
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, 17);
    return std::string(text, written.ptr);
}

std::size_t PointCount(const PlotSeries& series) {
    return std::min(series.X.size(), series.Y.size());
}

}  // namespace

std::string PlotTableText(const PlotData& data, char separator) {
    std::string table;
    std::size_t rows = 0;
    for (std::size_t k = 0; k < data.Series.size(); ++k) {
        const std::string number = std::to_string(k + 1);
        // The first pair has no leading separator, which gives "x1,y1" and then ",x2,y2".
        table += (k == 0 ? "x" : std::string(1, separator) + "x") + number + separator + "y" + number;
        rows = std::max(rows, PointCount(data.Series[k]));
    }
    table += "\r\n";
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t k = 0; k < data.Series.size(); ++k) {
            const PlotSeries& series = data.Series[k];
            if (k > 0) table += separator;
            // Together with the separator before the next pair, a missing point leaves two empty
            // cells: with series of 3 and 1 points, the third row is "x,y,,".
            if (row < PointCount(series))
                table += NumberText(series.X[row]) + separator + NumberText(series.Y[row]);
            else
                table += separator;
        }
        table += "\r\n";
    }
    return table;
}

}  // namespace gux::preview
