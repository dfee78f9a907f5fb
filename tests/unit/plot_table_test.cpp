// The curves of a plot as the text of a CSV file and of the clipboard: the header, full precision, curves of
// different lengths, values that break a curve.

#include "preview/plot_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace gux::preview {
namespace {

PlotData Plot(std::vector<PlotSeries> series) {
    PlotData data;
    data.Title = "Not in the table";
    data.Series = std::move(series);
    return data;
}

TEST(PlotTableTest, ColumnsOfEveryCurveInFullPrecision) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        PlotData data;
        char separator;
        std::string text;
    } cases[] = {
        {"one curve", Plot({{{0, 0.5, 1}, {9, 6.25, 4}}}), ',', "x1,y1\r\n0,9\r\n0.5,6.25\r\n1,4\r\n"},
        {"seventeen digits", Plot({{{0.1, 1.0 / 3}, {1e-300, -2.5e17}}}), ',',
         "x1,y1\r\n0.10000000000000001,1e-300\r\n0.33333333333333331,-2.5e+17\r\n"},
        {"a shorter second curve", Plot({{{1, 2, 3}, {4, 5, 6}}, {{7}, {8}}}), ',',
         "x1,y1,x2,y2\r\n1,4,7,8\r\n2,5,,\r\n3,6,,\r\n"},
        {"a longer second curve, tabs", Plot({{{1}, {2}}, {{3, 4}, {5, 6}}}), '\t',
         "x1\ty1\tx2\ty2\r\n1\t2\t3\t5\r\n\t\t4\t6\r\n"},
        {"only the points that have both x and y", Plot({{{1, 2, 3}, {4}}}), ',', "x1,y1\r\n1,4\r\n"},
        {"breaks", Plot({{{1, 2, 3}, {kNaN, kInf, -kInf}}}), ',', "x1,y1\r\n1,nan\r\n2,inf\r\n3,-inf\r\n"},
        {"no curve", Plot({}), ',', "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlotTableText(c.data, c.separator), c.text);
    }
}

}  // namespace
}  // namespace gux::preview
