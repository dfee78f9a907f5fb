// The filters that generated programs give the Open and Save As dialogs, from the form their users write.

#include "win/common_dialog_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace gux::win {
namespace {

using namespace std::string_literals;

TEST(CommonDialogFilterTest, BarsBecomeNulsAndTheListEndsWithTwo) {
    const struct {
        const char* text;
        std::string filter;
    } cases[] = {
        {"Data files (*.dat;*.csv)|*.dat;*.csv|All files (*.*)|*.*",
         "Data files (*.dat;*.csv)\0*.dat;*.csv\0All files (*.*)\0*.*\0\0"s},
        {"Text (*.txt)|*.txt", "Text (*.txt)\0*.txt\0\0"s},
        {"Text (*.txt)|*.txt||", "Text (*.txt)\0*.txt\0\0"s},       // bars at the end, as the wizard writes
        {"  Text (*.txt) | *.txt   ", "Text (*.txt)\0*.txt\0\0"s},  // a Fortran string's blanks
        {"", "\0\0"s},                                              // no filter
        {"     ", "\0\0"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CommonDialogFilter(c.text), c.filter);
    }
}

}  // namespace
}  // namespace gux::win
