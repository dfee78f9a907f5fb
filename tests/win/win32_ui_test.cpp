// The Win32 Ui: message styles as MessageBoxA flags, and the button pressed as the answer.

#include <gtest/gtest.h>

#include "dialogs/win32_ui_win.h"
#include "win_test_support.h"

namespace gux::test {
namespace {

// Every style includes MB_TASKMODAL. Question and StopQuestion differ only in their icon.
TEST(Win32Ui, MessageStylesMapToMessageBoxFlags) {
    EXPECT_EQ(win::Win32Ui::MessageBoxFlags(MessageStyle::Error), static_cast<UINT>(MB_ICONHAND | MB_TASKMODAL));
    EXPECT_EQ(win::Win32Ui::MessageBoxFlags(MessageStyle::Notice),
              static_cast<UINT>(MB_ICONINFORMATION | MB_TASKMODAL));
    EXPECT_EQ(win::Win32Ui::MessageBoxFlags(MessageStyle::Question),
              static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL));
    EXPECT_EQ(win::Win32Ui::MessageBoxFlags(MessageStyle::StopQuestion),
              static_cast<UINT>(MB_YESNO | MB_ICONHAND | MB_TASKMODAL));
    EXPECT_EQ(win::Win32Ui::MessageBoxFlags(MessageStyle::Choice),
              static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL));
}

TEST(Win32Ui, ShowMessageReturnsTheButtonPressed) {
    // A Ui built on this module's instance handle.
    win::Win32Ui ui(GetModuleHandleA(nullptr), nullptr, {});
    struct Case {
        MessageStyle Style;
        int Press;
        Answer Expected;
        std::vector<std::string> Buttons;
    };
    const Case cases[] = {
        {MessageStyle::Error, IDOK, Answer::Ok, {"OK"}},
        {MessageStyle::Notice, IDOK, Answer::Ok, {"OK"}},
        {MessageStyle::Question, IDNO, Answer::No, {"&Yes", "&No"}},
        {MessageStyle::StopQuestion, IDYES, Answer::Yes, {"&Yes", "&No"}},
        {MessageStyle::Choice, IDCANCEL, Answer::Cancel, {"&Yes", "&No", "Cancel"}},
    };
    // Each case shows a real box. The trace labels failures with the style's number.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Style));
        // ShowMessage blocks this thread in its modal box, so the answer runs on another thread
        // that is started before the call.
        auto answer = AnswerMessageBoxLater("Save As...", c.Press);
        // The "\r" in the text comes back unchanged from the box's static control.
        EXPECT_EQ(ui.ShowMessage("The project <<Beams>>\ralready exists.", "Save As...", c.Style), c.Expected);
        const SeenMessageBox seen = Await(answer);
        EXPECT_EQ(seen.Text, "The project <<Beams>>\ralready exists.");
        // Captions are compared in window order and include the "&" accelerator markers, as
        // WM_GETTEXT returns them.
        EXPECT_EQ(seen.Buttons, c.Buttons);
    }
}

}  // namespace
}  // namespace gux::test
