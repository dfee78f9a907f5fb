// Start-up checks: the screen size, with the refusal shown in a real message box.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/wizard_win.h"
#include "win_test_support.h"

namespace gux::test {
namespace {

// One call made to the message-box function that is passed in, as RecordMessageBox saw it.
struct ShownBox {
    HWND Owner;
    std::string Text;
    std::string Caption;
    UINT Flags;
};
// Shared by every case and cleared before each one, so a size of one means the refusal showed
// exactly one box.
std::vector<ShownBox> shownBoxes;

// It has MessageBoxA's signature, so CheckScreenSize can call it; it records the box without
// showing anything and answers IDOK.
int WINAPI RecordMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
    shownBoxes.push_back({owner, text, caption, flags});
    return IDOK;
}

constexpr const char* kRefusal =
    "Recommended screen resolution must be at least 1024x768 pixels\rProgram terminates now...";

TEST(ScreenSize, AtLeast1024x768IsAcceptedAnythingSmallerRefused) {
    struct Case {
        int Width;
        int Height;
        bool Accepted;
    };
    // Each limit is tested alone: 1023 x 768 and 1024 x 767 each fall one pixel short in a single
    // direction.
    const Case cases[] = {
        {1024, 768, true}, {1280, 1024, true}, {1023, 768, false}, {1024, 767, false}, {800, 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        shownBoxes.clear();
        EXPECT_EQ(CheckScreenSize(c.Width, c.Height, RecordMessageBox), c.Accepted);
        if (c.Accepted) {
            EXPECT_TRUE(shownBoxes.empty());
            continue;
        }
        ASSERT_EQ(shownBoxes.size(), 1u);
        EXPECT_EQ(shownBoxes[0].Owner, nullptr);
        EXPECT_EQ(shownBoxes[0].Text, kRefusal);
        EXPECT_EQ(shownBoxes[0].Caption, "Error");
        EXPECT_EQ(shownBoxes[0].Flags, static_cast<UINT>(MB_ICONHAND | MB_SYSTEMMODAL));
    }
}

// With no function passed in, the box is real and blocks, so the answer is arranged before the
// call lets CheckScreenSize return.
TEST(ScreenSize, RefusalIsARealMessageBox) {
    auto answer = AnswerMessageBoxLater("Error", IDOK);
    EXPECT_FALSE(CheckScreenSize(1023, 768));
    const SeenMessageBox seen = Await(answer);
    ASSERT_TRUE(seen.Found);
    EXPECT_EQ(seen.Text, kRefusal);
    EXPECT_EQ(seen.Buttons, std::vector<std::string>{"OK"});
}

}  // namespace
}  // namespace gux::test
