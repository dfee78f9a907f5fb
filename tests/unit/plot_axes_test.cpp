// The arithmetic behind the plots and progress bars of generated programs: nice ticks for ranges of every
// size, logarithmic axes, tick labels, where the plot area lies, where data lands in pixels, curves broken at
// values that cannot be drawn, and the fill of a progress bar.

#include "preview/plot_axes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace gux::preview {
namespace {

// The three extremes are fed in as data: NaN and the infinities are values a curve cannot draw,
// and the largest double checks that a range of ±max still yields a finite axis.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();

// The tolerance scales with the step, so a range of 1e-12 and one of 1e300 are both checked to
// about nine digits of a step; for example, a step of 0.1 allows 1e-10. On a logarithmic axis Low,
// High and Step are decade exponents, so the same check compares exponents.
void ExpectAxis(const PlotAxis& axis, double low, double high, double step) {
    const double tolerance = 1e-9 * step;
    EXPECT_NEAR(axis.Low, low, tolerance);
    EXPECT_NEAR(axis.High, high, tolerance);
    EXPECT_NEAR(axis.Step, step, tolerance);
}

TEST(PlotAxesTest, LinearAxesEndOnNiceTicksAroundTheData) {
    const struct {
        double low, high;
        int maxTicks;
        double axisLow, axisHigh, step;
    } cases[] = {
        {0, 49, 5, 0, 50, 10},
        {0, 10, 5, 0, 10, 2},
        {0.3, 0.7, 4, 0.3, 0.7, 0.1},  // 0.3 / 0.1 is a hair below 3: no extra tick at 0.2
        {-3.7, 12.2, 10, -4, 14, 2},
        {10, 0, 5, 0, 10, 2},               // reversed
        {0.5, 10.5, 5, 0, 15, 5},           // step 2 would need 6 intervals from 0 to 12
        {5, 5, 5, 4.5, 5.5, 0.5},           // one value: widened by a tenth
        {0, 0, 4, -1, 1, 0.5},              // zero: widened by 1
        {1, 1 + 1e-15, 4, 0.9, 1.1, 0.05},  // a difference lost in rounding is one value
        {1e-12, 3e-12, 4, 1e-12, 3e-12, 5e-13},
        {-1e6, 2.5e6, 7, -1e6, 2.5e6, 5e5},
        {0, 7, 0, 0, 10, 10},                            // at least one interval
        {-kLargest, kLargest, 4, -1e300, 1e300, 5e299},  // kept within ±1e300
    };
    for (const auto& c : cases) {
        // All rows share one assertion, so the trace names the row that failed.
        SCOPED_TRACE(testing::Message() << c.low << " .. " << c.high << " in " << c.maxTicks);
        const PlotAxis axis = NiceAxis(c.low, c.high, c.maxTicks);
        // NaiveAxis is never tested here for a logarithmic result: NiceAxis is expected to always
        // return a linear axis, whatever the range.
        EXPECT_FALSE(axis.Log);
        ExpectAxis(axis, c.axisLow, c.axisHigh, c.step);
    }
}

// A grid of 8 lows, 7 spans and 5 budgets checks 280 ranges for three properties: the data is
// covered, the interval count stays within the budget, and the step is 1, 2 or 5 times a power of
// ten.
TEST(PlotAxesTest, EveryLinearAxisHoldsItsDataInAtMostTheTicksAskedForWithStepsOfOneTwoOrFive) {
    for (double low : {-1234.5, -1.0, -1e-7, 0.0, 0.01, 3.0, 999.0, 7e9}) {
        for (double span : {1e-6, 0.3, 1.0, 7.0, 99.0, 12345.0, 4e11}) {
            for (int maxTicks : {2, 3, 5, 7, 10}) {
                // For low 7e9 and span 1e-6 the span is smaller than the last bits of the values:
                // 1e-15 * 7e9 is 7e-6. That is why the hair below adds a term in |high|.
                const double high = low + span;
                SCOPED_TRACE(testing::Message() << low << " .. " << high << " in " << maxTicks);
                const PlotAxis axis = NiceAxis(low, high, maxTicks);
                // Within a hair of a step, or the last bits of the values themselves.
                const double hair = 1e-9 * axis.Step + 1e-15 * std::fabs(high);
                EXPECT_LE(axis.Low, low + hair);
                EXPECT_GE(axis.High, high - hair);
                // The interval count is rounded because (High - Low) / Step can land a hair off a
                // whole number in floating point.
                EXPECT_LE(std::round((axis.High - axis.Low) / axis.Step), maxTicks);
                // The step is divided by the power of ten of its leading digit. The 1e-9 nudge
                // keeps a log10 that comes out a hair below a whole number in the right decade, so
                // a step of 1e-6 gives 1 and not 10.
                const double mantissa = axis.Step / std::pow(10.0, std::floor(std::log10(axis.Step) + 1e-9));
                EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                            std::fabs(mantissa - 5) < 1e-9)
                    << axis.Step;
            }
        }
    }
}

// Rows give the data range, the budget and the expected first decade, last decade and decades per
// tick. For example, 0.05 .. 20 widens to 10^-2 .. 10^2. For 1e-10 .. 1e10, the 20 decades need 5
// per tick in a budget of 4, and 2 per tick in a budget of 10.
TEST(PlotAxesTest, LogarithmicAxesRunFromDecadeToDecade) {
    const struct {
        double low, high;
        int maxTicks;
        double firstDecade, lastDecade, decadesPerTick;
    } cases[] = {
        {1, 1000, 5, 0, 3, 1},        {10, 100, 5, 1, 2, 1},  // exact decades are not widened
        {0.05, 20, 5, -2, 2, 1},      {3, 3, 5, 0, 1, 1},     // one value: its decade
        {1e-10, 1e10, 4, -10, 10, 5}, {1e-10, 1e10, 10, -10, 10, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << " .. " << c.high << " in " << c.maxTicks);
        const PlotAxis axis = LogAxis(c.low, c.high, c.maxTicks);
        EXPECT_TRUE(axis.Log);
        ExpectAxis(axis, c.firstDecade, c.lastDecade, c.decadesPerTick);
    }
}

// Linear ticks are expected at Low + k * Step and logarithmic ones at 10 to each exponent. The
// last linear case has 6 ticks for 5 intervals, so both ends are included.
TEST(PlotAxesTest, TicksAreDataValuesWithAnExactZero) {
    const struct {
        PlotAxis axis;
        std::vector<double> ticks;
    } cases[] = {
        {{-0.3, 0.3, 0.1, false}, {-0.3, -0.2, -0.1, 0.0, 0.1, 0.2, 0.3}},
        {{0, 50, 10, false}, {0, 10, 20, 30, 40, 50}},
        {{-2, 2, 1, true}, {0.01, 0.1, 1, 10, 100}},
        {{-10, 10, 5, true}, {1e-10, 1e-5, 1, 1e5, 1e10}},
    };
    for (const auto& c : cases) {
        const std::vector<double> ticks = AxisTicks(c.axis);
        ASSERT_EQ(ticks.size(), c.ticks.size());
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            // The tolerance is relative to the expected tick, so it is zero for a zero tick. There
            // EXPECT_NEAR already demands equality; the next check only adds the message.
            EXPECT_NEAR(ticks[i], c.ticks[i], std::fabs(c.ticks[i]) * 1e-12) << i;
            if (c.ticks[i] == 0) {
                // -0.0 == 0.0 holds, so a negative zero also passes this check.
                EXPECT_EQ(ticks[i], 0.0) << "exactly 0, not a rounding error";
            }
        }
    }
}

// Decimals follow the step, not the value. With tenths, 0.1 * 3 still prints "0.3", and with
// halves 2 prints "2.0", but -0.0 prints "0". Steps of 5e5 and 5e-13 give exponent forms such as
// "1.5e6" and "2.5e-12". On the decade axis, 0.01 and 1000 stay plain while 1e-7 and 1e10 use
// exponents.
TEST(PlotAxesTest, TickLabelsShowAsManyDecimalsAsTheStepNeeds) {
    const PlotAxis tenths{0.3, 0.7, 0.1, false};
    const PlotAxis halves{-2, 2, 0.5, false};
    const PlotAxis tens{0, 50, 10, false};
    const PlotAxis millions{-1e6, 2.5e6, 5e5, false};
    const PlotAxis tiny{1e-12, 3e-12, 5e-13, false};
    const PlotAxis decades{-7, 10, 1, true};
    // The rows hold references, so the named axes above must outlive the table; they do, since all
    // are locals of this test.
    const struct {
        const PlotAxis& axis;
        double value;
        const char* label;
    } cases[] = {
        {tenths, 0.1 * 3, "0.3"}, {tenths, 0.7, "0.7"},       {halves, -1.5, "-1.5"},
        {halves, 2, "2.0"},       {halves, -0.0, "0"},        {tens, 50, "50"},
        {tens, 0, "0"},           {millions, 1.5e6, "1.5e6"}, {millions, 1e6, "1e6"},
        {millions, -5e5, "-5e5"}, {tiny, 2.5e-12, "2.5e-12"}, {decades, 0.01, "0.01"},
        {decades, 1000, "1000"},  {decades, 1e-7, "1e-7"},    {decades, 1e10, "1e10"},
    };
    for (const auto& c : cases) EXPECT_EQ(TickLabel(c.value, c.axis), c.label) << c.value;
}

// Builds a plot with one series. The default title is not empty, so layouts reserve a title line
// unless a test passes "".
PlotData Curve(std::vector<double> x, std::vector<double> y, std::string title = "Title", bool logY = false) {
    return {std::move(title), {{std::move(x), std::move(y)}}, logY};
}

TEST(PlotAxesTest, TheAreaLeavesRoomForTitleAndLabelsAndDataOnTheAxisEndsLandsOnItsCorners) {
    const PlotTextSize text{7, 16};
    const PlotLayout titled = LayOutPlot(Curve({0, 5, 10}, {-40, 10, 60}), 400, 260, text);
    ASSERT_TRUE(titled.Drawable);
    // y -40 .. 60 in steps of 20 is 5 intervals; x 0 .. 10 in steps of 1 is 10.
    ExpectAxis(titled.YAxis, -40, 60, 20);
    ExpectAxis(titled.XAxis, 0, 10, 1);
    // "-40" is the longest y label; the title's line and the x labels' line are kept free.
    EXPECT_GE(titled.Area.Left, 3 * text.CharWidth + kPlotTickLength);
    // A title line and half a line of gap: at least 24 pixels.
    EXPECT_GE(titled.Area.Top, text.LineHeight + text.LineHeight / 2);
    // Row 259 is the last of 260; the x labels' line and the ticks sit below the area.
    EXPECT_LE(titled.Area.Bottom, 259 - text.LineHeight - kPlotTickLength);
    EXPECT_LT(titled.Area.Right, 400);
    // The y axis grows downward in pixels, so the lowest y value lands on Area.Bottom and the
    // highest on Area.Top.
    EXPECT_EQ(MapToPixel(titled, 0, -40), (PlotPoint{titled.Area.Left, titled.Area.Bottom}));
    EXPECT_EQ(MapToPixel(titled, 10, 60), (PlotPoint{titled.Area.Right, titled.Area.Top}));
    const PlotPoint middle = MapToPixel(titled, 5, 10);
    // Half a pixel is allowed because pixel coordinates are whole numbers.
    EXPECT_NEAR(middle.X, (titled.Area.Left + titled.Area.Right) / 2.0, 0.5);
    EXPECT_NEAR(middle.Y, (titled.Area.Top + titled.Area.Bottom) / 2.0, 0.5);

    const PlotLayout untitled = LayOutPlot(Curve({0, 5, 10}, {-40, 10, 60}, ""), 400, 260, text);
    EXPECT_LT(untitled.Area.Top, titled.Area.Top);

    // Twice the size, the same data spreads over twice the pixels.
    const PlotLayout larger = LayOutPlot(Curve({0, 5, 10}, {-40, 10, 60}), 800, 520, text);
    // The margins hold labels, which do not grow with the control, so the area grows a little more
    // than double; two character widths of slack absorb label length changes.
    EXPECT_GT(larger.Area.Right - larger.Area.Left, 2 * (titled.Area.Right - titled.Area.Left) - 2 * text.CharWidth);

    // Narrow controls get fewer x ticks, each label keeping its room.
    const PlotLayout narrow = LayOutPlot(Curve({0, 1000000}, {0, 1}), 160, 200, text);
    ASSERT_TRUE(narrow.Drawable);
    const double intervals = std::round((narrow.XAxis.High - narrow.XAxis.Low) / narrow.XAxis.Step);
    EXPECT_GE((narrow.Area.Right - narrow.Area.Left) / intervals, 7.0 * text.CharWidth);

    const PlotLayout tooSmall = LayOutPlot(Curve({0, 1}, {0, 1}), 40, 30, text);
    EXPECT_FALSE(tooSmall.Drawable);
    // Too small is told apart from no data: no message is set.
    EXPECT_EQ(tooSmall.Message, "");
}

// Each expected piece length is a run of consecutive points with both x and y finite. For example,
// y = 1, inf, 2, -inf keeps points 0 and 2, each alone, giving {1, 1}. When x is longer than y,
// only the paired points count.
TEST(PlotAxesTest, CurvesBreakAtValuesThatCannotBeDrawnAndTheAxesIgnoreThem) {
    const struct {
        const char* name;
        std::vector<double> x, y;
        std::vector<std::size_t> pieces;
    } cases[] = {
        {"NaN inside", {0, 1, 2, 3, 4}, {1, 2, kNaN, 3, 4}, {2, 2}},
        {"NaN first", {0, 1, 2}, {kNaN, 1, 2}, {2}},
        {"infinities", {0, 1, 2, 3}, {1, kInf, 2, -kInf}, {1, 1}},
        {"x not finite", {0, kNaN, 2, 3}, {1, 1, 2, 3}, {1, 2}},
        {"more x than y", {0, 1, 2, 3}, {1, 2}, {2}},
    };
    const PlotTextSize text{7, 16};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotData data = Curve(c.x, c.y);
        const PlotLayout layout = LayOutPlot(data, 400, 260, text);
        ASSERT_TRUE(layout.Drawable);
        EXPECT_TRUE(std::isfinite(layout.YAxis.Low) && std::isfinite(layout.YAxis.High));
        // The finite values in every row span at most 1 .. 4, so a range of no more than 10 shows
        // the infinities did not stretch the axis.
        EXPECT_LE(layout.YAxis.High - layout.YAxis.Low, 10.0) << "the axes hold only the finite values";
        std::vector<std::size_t> sizes;
        for (const auto& piece : CurvePieces(layout, data.Series[0])) sizes.push_back(piece.size());
        EXPECT_EQ(sizes, c.pieces);
    }
    // Three inputs with no drawable point: empty vectors, only non-finite values, and no series at
    // all. Each one gives the no-data message.
    for (const PlotData& nothing : {Curve({}, {}), Curve({0, 1}, {kNaN, kInf}), PlotData{"Empty", {}, false}}) {
        const PlotLayout layout = LayOutPlot(nothing, 400, 260, text);
        EXPECT_FALSE(layout.Drawable);
        EXPECT_EQ(layout.Message, kPlotNoDataMessage);
    }
}

TEST(PlotAxesTest, ALogarithmicYAxisSpacesDecadesEquallyAndRefusesValuesNotAboveZero) {
    const PlotTextSize text{7, 16};
    // 1, 10 and 100 put decades 0 .. 2 on the y axis, so 10 should fall halfway.
    const PlotLayout layout = LayOutPlot(Curve({0, 1, 2}, {1, 10, 100}, "Log", true), 400, 260, text);
    ASSERT_TRUE(layout.Drawable);
    const PlotPoint one = MapToPixel(layout, 0, 1), ten = MapToPixel(layout, 1, 10),
                    hundred = MapToPixel(layout, 2, 100);
    EXPECT_EQ(one.Y, layout.Area.Bottom);
    EXPECT_EQ(hundred.Y, layout.Area.Top);
    // Equal pixel gaps per decade, within one pixel of rounding.
    EXPECT_NEAR(ten.Y - hundred.Y, one.Y - ten.Y, 1);

    // NaN breaks the curve as on a linear axis; 0 or less refuses the whole plot.
    EXPECT_TRUE(LayOutPlot(Curve({0, 1, 2}, {1, kNaN, 10}, "Log", true), 400, 260, text).Drawable);
    // A single zero or negative value refuses the whole plot, while a NaN only breaks the curve.
    for (double bad : {0.0, -3.0}) {
        const PlotLayout refused = LayOutPlot(Curve({0, 1, 2}, {1, bad, 10}, "Log", true), 400, 260, text);
        EXPECT_FALSE(refused.Drawable);
        EXPECT_EQ(refused.Message, kPlotLogRefusedMessage);
    }
}

// The fill is the fraction clamped to 0 .. 1 times the width. NaN counts as 0 and +inf as full,
// and a width of 0 or less gives no fill while the text still shows the percent. For 0.999 the
// fill rounds to the full 200 pixels but the text stays "99%", so "100%" appears only at a full
// fraction.
TEST(PlotAxesTest, ProgressFillsTheClampedFractionOfTheWidth) {
    const struct {
        double fraction;
        int width;
        int fill;
        const char* text;
    } cases[] = {
        {0.4, 200, 80, "40%"},  {0.29, 100, 29, "29%"}, {0.999, 200, 200, "99%"}, {0.0, 200, 0, "0%"},
        {1.0, 37, 37, "100%"},  {-0.5, 200, 0, "0%"},   {1.7, 200, 200, "100%"},  {kNaN, 200, 0, "0%"},
        {kInf, 50, 50, "100%"}, {0.5, 0, 0, "50%"},     {0.5, -5, 0, "50%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fraction << " of " << c.width);
        EXPECT_EQ(ProgressFillWidth(c.fraction, c.width), c.fill);
        EXPECT_EQ(ProgressText(c.fraction), c.text);
    }
}

}  // namespace
}  // namespace gux::preview
