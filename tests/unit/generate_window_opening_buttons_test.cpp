// Buttons that open another window: the comments of their blocks name the window by number and title, say when
// the button's own code runs, and tell a button without a window that none is chosen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "expected_text.h"
#include "generation_folder.h"
#include "model/default_project.h"

namespace gux {
namespace {

// Window 3 is the only window given WindowType 2, and the expected action block uses the
// modal-dialog wording only for the button that opens window 3.
std::unique_ptr<Project> ProjectOfOpeningButtons() {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    // EXPECT is used rather than ASSERT because gtest's ASSERT macros can only be used in
    // functions that return void.
    EXPECT_TRUE(project->Windows.Resize(3));
    project->Window(2).WindowTitle.AssignCaption("Results");
    project->Window(3).WindowTitle.AssignCaption("Settings");
    project->Window(3).WindowType = 2;
    WindowRecord& main = project->Window(1);
    EXPECT_TRUE(main.Buttons.Resize(3));
    const char* captions[] = {"Show results", "Settings...", "Nothing yet"};
    // Target 0 leaves the third button with no window, which produces the "none is chosen" line.
    const int targets[] = {2, 3, 0};
    // Button(n) counts from 1, so the caption and target arrays are indexed with n - 1.
    for (int n = 1; n <= 3; ++n) {
        ButtonRecord& button = main.Button(n);
        button.Text.AssignCaption(captions[n - 1]);
        // With this empty description, each expected block shows three empty "== |" lines.
        button.Description.Assign("");
        button.Action = 3;
        button.WindowToOpen = targets[n - 1];
    }
    return project;
}

class GenerateWindowOpeningButtons : public ::testing::Test {
protected:
    void SetUp() override {
        // The image is put in the project folder before GenerateCvfProject runs, so that folder
        // holds it during generation.
        folder_.PutProjectImage("Wallpaper.bmp");
        const GenerationResult result = GenerateCvfProject(*ProjectOfOpeningButtons(), folder_.Paths());
        // If generation fails, the test stops here and prints the reason, so it never reads a file
        // that was not written.
        ASSERT_TRUE(result.Status.Ok()) << result.Status.Reason;
        // Both tests search only this one generated file.
        text_ = folder_.Generated("GUX_Button_Handlers.f90");
    }

    GenerationFolder folder_;
    std::string text_;
};

// Only button 1's init block is checked: it names window #2 <<Results>> and ends with the
// SendMessageToGUXButton hint, which the action blocks leave out.
TEST_F(GenerateWindowOpeningButtons, InitBlocksNameTheWindowOpened) {
    EXPECT_NE(text_.find(ExpectedText(R"(
 \t\t\t\tcase(1)
 {R56}
 \t\t\t\t!  Put here your init code (if necessary) for button #1
 \t\t\t\t!  Button caption:
 \t\t\t\t!  <<Show results>>
 \t\t\t\t!  Button description:
 \t\t\t\t!  == |
 \t\t\t\t!  == |
 \t\t\t\t!  == |
 \t\t\t\t!
 \t\t\t\t!  Remember, please, that this button will open
 \t\t\t\t!  window #2  <<Results>>
 {P}
 {P}  You can use the next function for control management :
 {P}\t\tcall SendMessageToGUXButton(1,1,message,wparam,lparam,iret)
 {P}
 {R56}
)")),
              std::string::npos)
        << text_;
}

// All three action blocks are matched in a row up to "end select", so their order counts as well
// as their text; each block's last line depends on its target.
TEST_F(GenerateWindowOpeningButtons, ActionBlocksSayWhenTheButtonsOwnCodeRuns) {
    EXPECT_NE(text_.find(ExpectedText(R"(
 \t\t\t\tcase(1)
 {R56}
 \t\t\t\t!  Put here your handler/subroutine for button #1
 \t\t\t\t!  Button caption:
 \t\t\t\t!  <<Show results>>
 \t\t\t\t!  Button description:
 \t\t\t\t!  == |
 \t\t\t\t!  == |
 \t\t\t\t!  == |
 \t\t\t\t!
 \t\t\t\t!  Remember, please, that this button will open
 \t\t\t\t!  window #2  <<Results>>
 \t\t\t\t!  The code you put here runs when that window is open.
 {P}
 {R56}
 \t\t\t\tcase(2)
 {R56}
 \t\t\t\t!  Put here your handler/subroutine for button #2
 \t\t\t\t!  Button caption:
 \t\t\t\t!  <<Settings...>>
 \t\t\t\t!  Button description:
 \t\t\t\t!  == |
 \t\t\t\t!  == |
 \t\t\t\t!  == |
 \t\t\t\t!
 \t\t\t\t!  Remember, please, that this button will open
 \t\t\t\t!  window #3  <<Settings>>
 \t\t\t\t!  The code you put here runs when that modal dialog has closed.
 {P}
 {R56}
 \t\t\t\tcase(3)
 {R56}
 \t\t\t\t!  Put here your handler/subroutine for button #3
 \t\t\t\t!  Button caption:
 \t\t\t\t!  <<Nothing yet>>
 \t\t\t\t!  Button description:
 \t\t\t\t!  == |
 \t\t\t\t!  == |
 \t\t\t\t!  == |
 \t\t\t\t!
 \t\t\t\t!  This button should open a window, but none is chosen for it.
 {P}
 {R56}
 \t\t\tend select
)")),
              std::string::npos)
        << text_;
}

}  // namespace
}  // namespace gux
