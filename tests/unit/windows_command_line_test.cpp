// The wizard's command line split as the Microsoft C run-time splits it: the cases its documentation tables, and
// what a folder name brings (blanks, letters beyond ASCII, a trailing backslash before the closing quote).

#include "model/windows_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gux {
namespace {

struct SplitCase {
    const char* Line;
    std::vector<std::string> Expected;
};

TEST(WindowsCommandLine, SplitsAsTheCRunTimeDoes) {
    const SplitCase cases[] = {
        {"GuxWizard.exe", {"GuxWizard.exe"}},
        {"\"C:\\Program Files\\GUX\\GuxWizard.exe\"", {"C:\\Program Files\\GUX\\GuxWizard.exe"}},
        {"\"C:\\GUX\\GuxWizard.exe\"  \t ", {"C:\\GUX\\GuxWizard.exe"}},
        {"p \"Z:\\Projects\\Beam tests\\Beams.gux\"", {"p", "Z:\\Projects\\Beam tests\\Beams.gux"}},
        {"p \"D:\\Träger\\Bögen\\\"",
         {
             "p",
             "D:\\Träger\\Bögen\"",
         }},
        {"p \"D:\\Träger\\Bögen\\\\\"", {"p", "D:\\Träger\\Bögen\\"}},
        // The tables of "Parsing C command-line arguments".
        {"p \"a b c\" d e", {"p", "a b c", "d", "e"}},
        {"p \"ab\\\"c\" \"\\\\\" d", {"p", "ab\"c", "\\", "d"}},
        {"p a\\\\\\b d\"e f\"g h", {"p", "a\\\\\\b", "de fg", "h"}},
        {"p a\\\\\\\"b c d", {"p", "a\\\"b", "c", "d"}},
        {"p a\\\\\\\\\"b c\" d e", {"p", "a\\\\b c", "d", "e"}},
        {"p a\"b\"\" c d", {"p", "ab\" c d"}},
        {"p \"\" x", {"p", "", "x"}},
    };
    for (const SplitCase& split : cases) {
        EXPECT_EQ(SplitWindowsCommandLine(split.Line), split.Expected) << split.Line;
    }
}

}  // namespace
}  // namespace gux
