#pragma once

#include <string>
#include <vector>

// The arithmetic of the plots and progress bars that generated programs draw into static controls: axes with
// "nice" ticks (1, 2 or 5 times a power of ten), a logarithmic y axis, where the plot area lies in the control,
// where data falls in pixels, and the pieces a curve breaks into at values that cannot be drawn. Portable: the
// run-time library only draws what is planned here with GDI.

namespace gux::preview {

// One axis. On a linear axis Low, High and Step are data values; on a logarithmic one they are powers of ten
// (Low -2 and High 3 run from 0.01 to 1000, Step 1 puts a tick at every decade).
struct PlotAxis {
    double Low = 0.0;
    double High = 1.0;
    double Step = 1.0;
    bool Log = false;

    friend bool operator==(const PlotAxis&, const PlotAxis&) = default;
};

// The step of 1, 2 or 5 times a power of ten that cuts `span` into at most `maxTicks` intervals (at least
// one interval is assumed); 1 for a span that is not positive and finite.
[[nodiscard]] double NiceStep(double span, int maxTicks);

// The linear axis of ticks one nice step apart that holds `low` to `high`, its ends on ticks. An empty range
// is widened around its value (by a tenth of it, or by 1 around 0); the range is kept within ±1e300.
[[nodiscard]] PlotAxis NiceAxis(double low, double high, int maxTicks);

// The logarithmic axis from the decade at or below `low` to the decade at or above `high` (at least one
// decade), a tick every Step decades; both must be positive.
[[nodiscard]] PlotAxis LogAxis(double low, double high, int maxTicks);

// The values of the ticks from Low to High (data values, also on a logarithmic axis); a value within a
// rounding error of 0 is 0.
[[nodiscard]] std::vector<double> AxisTicks(const PlotAxis& axis);

// The text of a tick: as many decimals as the step needs, and powers of ten as "1e-7" where fixed notation
// would be long.
[[nodiscard]] std::string TickLabel(double value, const PlotAxis& axis);

// Where `value` lies along the axis: 0 at Low, 1 at High.
[[nodiscard]] double AxisFraction(const PlotAxis& axis, double value);

struct PlotSeries {
    std::vector<double> X;
    std::vector<double> Y;
};

struct PlotData {
    std::string Title;
    std::vector<PlotSeries> Series;
    bool LogY = false;
};

struct PlotPoint {
    int X = 0;
    int Y = 0;

    friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// Pixels of the control's client area: the axis lines are at Left and Bottom, the data lies from Left to
// Right and from Bottom up to Top.
struct PlotArea {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend bool operator==(const PlotArea&, const PlotArea&) = default;
};

// The size of the text the control draws with (its font's average character width and line height).
struct PlotTextSize {
    int CharWidth = 7;
    int LineHeight = 16;
};

constexpr int kPlotTickLength = 4;
constexpr int kPlotGap = 3;

struct PlotLayout {
    // False when no curve can be drawn: then Message says why (empty when the control is too small for
    // anything but the title).
    bool Drawable = false;
    std::string Message;
    PlotAxis XAxis;
    PlotAxis YAxis;
    PlotArea Area;
};

inline constexpr const char* kPlotNoDataMessage = "No finite data to plot";
inline constexpr const char* kPlotLogRefusedMessage = "Log scale: y values must be > 0";

// The axes and the plot area for the data in a client area of `width` x `height` pixels: a line for the
// title on top, the y labels at the left, the x labels below. Only points whose x and y are both finite count
// for the axes; on a logarithmic y axis a finite y of 0 or less refuses the plot.
[[nodiscard]] PlotLayout LayOutPlot(const PlotData& data, int width, int height, PlotTextSize text);

// The pixel of a data point in a layout.
[[nodiscard]] PlotPoint MapToPixel(const PlotLayout& layout, double x, double y);

// The connected pieces of a curve in pixels: a point whose x or y is NaN or infinite (or, on a logarithmic
// axis, not positive) ends a piece and is left out; pieces may be single points. Only the first
// min(X.size(), Y.size()) points are taken.
[[nodiscard]] std::vector<std::vector<PlotPoint>> CurvePieces(const PlotLayout& layout, const PlotSeries& series);

// The filled width of a progress bar `width` pixels wide: the fraction clamped to 0..1 (NaN as 0), rounded.
[[nodiscard]] int ProgressFillWidth(double fraction, int width);

// The percentage shown on a progress bar: "0%" to "100%", of the clamped fraction, rounded down.
[[nodiscard]] std::string ProgressText(double fraction);

}  // namespace gux::preview
