// The rule for the names a project file stores for its pictures, icons and cursors, and the one join of such a
// name to a folder.

#include "model/plain_file_name.h"

#include <gtest/gtest.h>

#include <string>

#include "model/capacities.h"
#include "model/new_controls.h"

namespace gux {
namespace {

// Context labels the trace, and Fault is the exact text PlainFileNameFault must return.
struct NameCase {
    const char* Context;
    std::string Name;
    std::string Fault;  // empty: a plain file name
};

TEST(PlainFileName, EveryClauseOfTheRule) {
    // Bytes from 0x80 up pass, and only bytes below 0x20 and 0x7F count as control characters. A
    // leading blank passes; only a trailing dot or blank fails. Device names fail in any case,
    // even with blanks or an extension after them. COM0, LPT10 and CONSOLE are not devices.
    const NameCase cases[] = {
        {"a name the wizard writes", "Button_001_001", ""},
        {"a background image name", "Back_001_01", ""},
        {"blanks and dots inside", "my picture v1.2 final", ""},
        {"a leading blank", " Wallpaper", ""},
        {"Windows-1252 letters",
         "Gr\xFC\xDF"
         "e \xE9t\xE9 \x80 \x9A",
         ""},
        {"a device name inside a longer name", "CONSOLE", ""},
        {"COM0 is no device", "COM0", ""},
        {"LPT10 is no device", "LPT10", ""},
        {"empty", "", "is empty"},
        {"one dot", ".", "is not a plain file name"},
        {"two dots", "..", "is not a plain file name"},
        {"a relative path upwards", "../../../outside/escaped_pwn", "is not a plain file name"},
        {"a backslash", "..\\..\\Windows\\win", "is not a plain file name"},
        {"a slash", "sub/picture", "is not a plain file name"},
        {"a drive", "C:thesis", "is not a plain file name"},
        {"an absolute Windows path", "C:\\Users\\me\\Documents\\thesis", "is not a plain file name"},
        {"a UNC path", "\\\\server\\share\\picture", "is not a plain file name"},
        {"less than", "a<b", "is not a plain file name"},
        {"greater than", "a>b", "is not a plain file name"},
        {"a quote", "say \"cheese\"", "is not a plain file name"},
        {"a bar", "a|b", "is not a plain file name"},
        {"a question mark", "what?", "is not a plain file name"},
        {"a star", "*", "is not a plain file name"},
        {"a tab", "a\tb", "holds a control character"},
        {"a line end", "a\rb", "holds a control character"},
        {"byte 1", std::string("a\x01", 2), "holds a control character"},
        {"DEL", "a\x7F", "holds a control character"},
        {"a trailing dot", "picture.", "ends in a dot or a blank"},
        {"a trailing blank", "picture ", "ends in a dot or a blank"},
        {"CON", "CON", "names a device"},
        {"prn in lower case", "prn", "names a device"},
        {"AUX with an extension", "AUX.bmp", "names a device"},
        {"NUL with blanks before the extension", "NUL  .txt", "names a device"},
        {"COM1", "COM1", "names a device"},
        {"com9 with an extension", "com9.dat", "names a device"},
        {"LPT1", "LPT1", "names a device"},
        {"Lpt9", "Lpt9", "names a device"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.Context);
        // Both functions are checked on every name, so IsPlainFileName must be true exactly when
        // the fault text is empty.
        EXPECT_EQ(PlainFileNameFault(c.Name), c.Fault);
        EXPECT_EQ(IsPlainFileName(c.Name), c.Fault.empty());
    }
}

// StoredFileIn appends the extension and joins the name to the folder. A name that fails the rule
// gives an empty path instead of any path.
TEST(StoredFileIn, JoinsAPlainNameAndNamesNoFileOtherwise) {
    const std::filesystem::path folder = std::filesystem::path("Projects") / "Demo";
    EXPECT_EQ(StoredFileIn(folder, "Button_001_001", ".bmp"), folder / "Button_001_001.bmp");
    EXPECT_EQ(StoredFileIn(folder, "Wnd_Icon_001", ".ico"), folder / "Wnd_Icon_001.ico");
    // The Windows-1252 byte 0xE9 is the letter U+00E9.
    EXPECT_EQ(StoredFileIn(folder, "\xE9t\xE9", ".bmp"), folder / std::filesystem::path(u8"\u00E9t\u00E9.bmp"));
    // Each of these fails a different clause: upward segments, a drive with backslashes, a slash,
    // emptiness, a dot name and a device.
    for (const char* outside : {"../../../outside/escaped_pwn", "C:\\Windows\\win", "/etc/passwd", "", "..", "CON"}) {
        SCOPED_TRACE(outside);
        EXPECT_TRUE(StoredFileIn(folder, outside, ".bmp").empty());
    }
}

// Every name the wizard gives a picture, at every position the capacities allow, passes the rule.
TEST(PlainFileName, EveryNameTheWizardWritesIsPlain) {
    // Every window number from 1 to kMaxWindows is tried. Each ASSERT stops at the first bad name,
    // so one faulty pattern yields a single failure.
    for (int window = 1; window <= kMaxWindows; ++window) {
        for (const std::string& name :
             {WindowIconName(window), WindowSmallIconName(window), WindowCursorName(window)}) {
            ASSERT_TRUE(IsPlainFileName(name)) << name;
        }
        for (int number = 1; number <= kMaxImagesPerWindow; ++number) {
            ASSERT_TRUE(IsPlainFileName(BackgroundImageName(window, number))) << window << " " << number;
        }
        for (int number = 1; number <= kMaxControlsPerKind; ++number) {
            const ButtonRecord button = NewButton(window, number);
            // Every image slot of each new button must carry a plain name, not just the first.
            for (const ImageSlot& slot : button.ImageSlots) {
                ASSERT_TRUE(IsPlainFileName(slot.Image.ImageFile.Visible())) << slot.Image.ImageFile.Visible();
            }
            // A new static's image name must also pass at every window and position the capacities
            // allow.
            ASSERT_TRUE(IsPlainFileName(NewStatic(window, number).ImageFile().Visible())) << window << " " << number;
        }
    }
}

}  // namespace
}  // namespace gux
