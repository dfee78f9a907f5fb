/*
 * Chooses ticks for linear axes (1, 2 or 5 times a power of ten) and for log axes (whole decades),
 * formats their labels, and maps plot data to pixels. LayOutPlot scans the series for the data
 * range and reserves margins from the text size. It then builds the y axis, sizes the left margin
 * from the longest y label, and tries fewer x ticks until their labels fit. MapToPixel and
 * CurvePieces work from that layout.
 */
#include "preview/plot_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gux::preview {
namespace {

// Ticks landing within this share of a step of a data end count as on it (0.3 / 0.1 is 2.9999999999999996).
constexpr double kRoundingShare = 1e-9;
constexpr double kLargestRange = 1e300;
constexpr int kMostTicks = 10;

int Exponent(double value) {
    // The share lifts a log10 that lands a rounding error below a whole number onto it.
    return static_cast<int>(std::floor(std::log10(value) + kRoundingShare));
}

// The next larger of the steps 1, 2, 5 times a power of ten.
double NextNiceStep(double step) {
    const double base = std::pow(10.0, Exponent(step));
    const double mantissa = step / base;
    // From a step of 1, 2 or 5 times base, this gives 2, 5 or 10 times base; the cut points 1.5
    // and 3.5 absorb rounding in the mantissa.
    if (mantissa < 1.5) return 2 * base;
    if (mantissa < 3.5) return 5 * base;
    return 10 * base;
}

double Intervals(const PlotAxis& axis) {
    return std::round((axis.High - axis.Low) / axis.Step);
}

bool Usable(double x, double y, bool logY) {
    return std::isfinite(x) && std::isfinite(y) && (!logY || y > 0);
}

std::string Printed(const char* format, int digits, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, digits, value);
    return text;
}

// "2.50e+06" as "2.5e6".
std::string ShortExponential(double value, int decimals) {
    std::string text = Printed("%.*e", decimals, value);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    if (mantissa.find('.') != std::string::npos) {
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    // stoi reads the signed exponent with its leading zeros, so "+06" becomes 6.
    const int exponent = std::stoi(text.substr(e + 1));
    return mantissa + "e" + std::to_string(exponent);
}

int LongestLabel(const PlotAxis& axis) {
    std::size_t longest = 1;
    for (double tick : AxisTicks(axis)) longest = std::max(longest, TickLabel(tick, axis).size());
    return static_cast<int>(longest);
}

}  // namespace

double NiceStep(double span, int maxTicks) {
    if (!(span > 0) || !std::isfinite(span)) return 1.0;
    const double raw = span / std::max(1, maxTicks);
    const double base = std::pow(10.0, Exponent(raw));
    const double mantissa = raw / base;
    // Span 7 with 5 ticks gives raw 1.4, so the step is 2. The share lets a mantissa a rounding
    // error above 1, 2 or 5 keep that step rather than the next.
    if (mantissa <= 1 + kRoundingShare) return base;
    if (mantissa <= 2 + kRoundingShare) return 2 * base;
    if (mantissa <= 5 + kRoundingShare) return 5 * base;
    return 10 * base;
}

PlotAxis NiceAxis(double low, double high, int maxTicks) {
    // The clamp keeps high - low finite (at most 2e300), and halving before adding keeps the
    // middle from overflowing.
    low = std::clamp(low, -kLargestRange, kLargestRange);
    high = std::clamp(high, -kLargestRange, kLargestRange);
    if (low > high) std::swap(low, high);
    // A range lost in the rounding of its values cannot be cut into steps: it is one value.
    const double magnitude = std::max(std::fabs(low), std::fabs(high));
    if (high - low <= magnitude * 1e-12) {
        const double middle = low / 2 + high / 2;
        // low = high = 5 becomes 4.5 to 5.5, and 0 becomes -1 to 1.
        const double widening = middle == 0 ? 1.0 : std::fabs(middle) * 0.1;
        low = middle - widening;
        high = middle + widening;
    }
    const int most = std::max(1, maxTicks);
    PlotAxis axis;
    axis.Step = NiceStep(high - low, most);
    // Rounding the ends out to ticks can add intervals, so the step grows until they fit. For 1 to
    // 9 with 4 ticks, step 2 gives ends 0 and 10 and five intervals; step 5 then gives two.
    for (;;) {
        axis.Low = std::floor(low / axis.Step + kRoundingShare) * axis.Step;
        axis.High = std::ceil(high / axis.Step - kRoundingShare) * axis.Step;
        if (Intervals(axis) <= most) break;
        axis.Step = NextNiceStep(axis.Step);
    }
    return axis;
}

PlotAxis LogAxis(double low, double high, int maxTicks) {
    if (low > high) std::swap(low, high);
    PlotAxis axis;
    axis.Log = true;
    // For 0.05 to 2000 the decades run from -2 to 4. With 4 ticks, NiceStep(6, 4) is 2, so ticks
    // fall at 0.01, 1, 100 and 10000.
    const double first = std::floor(std::log10(low) + kRoundingShare);
    double last = std::ceil(std::log10(high) - kRoundingShare);
    if (last <= first) last = first + 1;
    axis.Step = std::max(1.0, NiceStep(last - first, std::max(1, maxTicks)));
    axis.Low = std::floor(first / axis.Step + kRoundingShare) * axis.Step;
    axis.High = std::ceil(last / axis.Step - kRoundingShare) * axis.Step;
    return axis;
}

std::vector<double> AxisTicks(const PlotAxis& axis) {
    std::vector<double> ticks;
    const double count = Intervals(axis);
    // A NaN count, from a zero or NaN step, gives no ticks, and so does a count above 1000.
    if (!(count >= 0) || count > 1000) return ticks;
    for (int i = 0; i <= static_cast<int>(count); ++i) {
        double value = axis.Low + i * axis.Step;
        if (axis.Log) {
            value = std::pow(10.0, std::round(value));
        } else if (std::fabs(value) < axis.Step * kRoundingShare) {
            value = 0.0;
        }
        ticks.push_back(value);
    }
    return ticks;
}

std::string TickLabel(double value, const PlotAxis& axis) {
    if (value == 0) return "0";  // never "-0"
    if (axis.Log) {
        const int exponent = static_cast<int>(std::lround(std::log10(value)));
        // Decades 1e-4 to 1e5 print fixed with just enough decimals (0.001 gets 3, 100000 none);
        // the others read as "1e6" or "1e-7".
        if (exponent >= -4 && exponent <= 5) return Printed("%.*f", std::max(0, -exponent), value);
        return "1e" + std::to_string(exponent);
    }
    const int stepExponent = Exponent(axis.Step);
    const double magnitude = std::max(std::fabs(axis.Low), std::fabs(axis.High));
    if (magnitude < 1e6 && stepExponent >= -4) return Printed("%.*f", std::max(0, -stepExponent), value);
    // 2.5e6 on step 5e5 keeps 6 - 5 = 1 decimal and reads "2.5e6".
    return ShortExponential(value, std::max(0, Exponent(std::fabs(value)) - stepExponent));
}

double AxisFraction(const PlotAxis& axis, double value) {
    if (axis.High == axis.Low) return 0.5;
    const double at = axis.Log ? std::log10(value) : value;
    return (at - axis.Low) / (axis.High - axis.Low);
}

PlotLayout LayOutPlot(const PlotData& data, int width, int height, PlotTextSize text) {
    PlotLayout layout;
    const int line = std::max(1, text.LineHeight);
    const int character = std::max(1, text.CharWidth);
    double xLow = HUGE_VAL, xHigh = -HUGE_VAL, yLow = HUGE_VAL, yHigh = -HUGE_VAL;
    bool refused = false;
    for (const PlotSeries& series : data.Series) {
        const std::size_t count = std::min(series.X.size(), series.Y.size());
        for (std::size_t i = 0; i < count; ++i) {
            const double x = series.X[i], y = series.Y[i];
            if (!Usable(x, y, false)) continue;
            if (data.LogY && y <= 0) refused = true;
            xLow = std::min(xLow, x);
            xHigh = std::max(xHigh, x);
            yLow = std::min(yLow, y);
            yHigh = std::max(yHigh, y);
        }
    }
    // The title's line on top (or half a line for the top y label), the x labels below.
    PlotArea& area = layout.Area;
    // With line height 16 and gap 3, the top margin is 11 pixels without a title and 27 with one.
    area.Top = data.Title.empty() ? line / 2 + kPlotGap : line + kPlotGap + line / 2;
    area.Bottom = height - 1 - (line + kPlotTickLength + kPlotGap);
    area.Right = width - 1 - 3 * character;
    area.Left = 3 * character;
    // Refusal is checked before emptiness, so log data whose only finite y values are 0 or less
    // reports the log message.
    if (refused) {
        layout.Message = kPlotLogRefusedMessage;
        return layout;
    }
    if (xLow > xHigh) {
        layout.Message = kPlotNoDataMessage;
        return layout;
    }
    // The count is about one tick per two lines of height: 165 pixels at line height 16 gives 5.
    const int yTicks = std::clamp((area.Bottom - area.Top) / (2 * line), 2, kMostTicks);
    layout.YAxis = data.LogY ? LogAxis(yLow, yHigh, yTicks) : NiceAxis(yLow, yHigh, yTicks);
    // A longest label of 3 characters at width 7 gives 21 + 4 + 6 = 31.
    area.Left = LongestLabel(layout.YAxis) * character + kPlotTickLength + 2 * kPlotGap;
    // As many x ticks as leave room for their labels side by side.
    for (int xTicks = kMostTicks; xTicks >= 1; --xTicks) {
        layout.XAxis = NiceAxis(xLow, xHigh, xTicks);
        const double room = (area.Right - area.Left) / std::max(1.0, Intervals(layout.XAxis));
        if (room >= (LongestLabel(layout.XAxis) + 2) * character) break;
    }
    layout.Drawable = area.Right - area.Left >= 10 && area.Bottom - area.Top >= 10;
    return layout;
}

PlotPoint MapToPixel(const PlotLayout& layout, double x, double y) {
    // Far outside the area (never for the data the axes were made for) stays within int.
    const double fx = std::clamp(AxisFraction(layout.XAxis, x), -10.0, 11.0);
    const double fy = std::clamp(AxisFraction(layout.YAxis, y), -10.0, 11.0);
    const PlotArea& area = layout.Area;
    // The y axis is flipped: fraction 0 lands on Bottom and 1 on Top.
    return {area.Left + static_cast<int>(std::lround(fx * (area.Right - area.Left))),
            area.Bottom - static_cast<int>(std::lround(fy * (area.Bottom - area.Top)))};
}

std::vector<std::vector<PlotPoint>> CurvePieces(const PlotLayout& layout, const PlotSeries& series) {
    std::vector<std::vector<PlotPoint>> pieces;
    // Starting broken makes the first usable point open a piece; y values 1, NaN, 2, 3 give a
    // piece of one point and one of two.
    bool broken = true;
    const std::size_t count = std::min(series.X.size(), series.Y.size());
    for (std::size_t i = 0; i < count; ++i) {
        const double x = series.X[i], y = series.Y[i];
        if (!Usable(x, y, layout.YAxis.Log)) {
            broken = true;
            continue;
        }
        if (broken) pieces.emplace_back();
        broken = false;
        pieces.back().push_back(MapToPixel(layout, x, y));
    }
    return pieces;
}

int ProgressFillWidth(double fraction, int width) {
    if (width <= 0 || std::isnan(fraction)) return 0;
    // 0.333 of 200 pixels is lround(66.6) = 67.
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * width));
}

std::string ProgressText(double fraction) {
    const double clamped = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    // The share keeps a product such as 0.57 * 100 = 56.99999999999999 from flooring to 56.
    return std::to_string(static_cast<int>(std::floor(clamped * 100 + kRoundingShare))) + "%";
}

}  // namespace gux::preview
