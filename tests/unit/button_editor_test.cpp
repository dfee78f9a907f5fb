// The button editor's rules on the default project's button, with its files in a temporary program folder.

#include "editors/controls/button_editor.h"

#include <gtest/gtest.h>

#include "bitmap_files.h"
#include "bytes.h"
#include "file_bytes.h"
#include "model/bitmap_header.h"
#include "model/style_tables.h"
#include "model/window_names.h"
#include "program_folder_fixture.h"
#include "scripted_ui.h"

namespace gux {
namespace {

namespace fs = std::filesystem;
using Shown = ScriptedUi::Shown;

// Each test gets a fresh program folder and the default project, and an editor session on button 1
// of window 1, so Working() is the editable copy of that button, while session_.Current holds the
// committed record that Restore brings back; the image files the tests touch are named
// Button_001_001.*.
class ButtonEditorTest : public ProgramFolderFixture {
protected:
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        editor_ = std::make_unique<EditorSession>(session_, EditorSelection{ElementKind::Button, 1, 1});
    }
    ButtonRecord& Working() { return editor_->Working<ButtonRecord>(); }
    // IndexOf in kButtonStyleTable counts from 1, hence the -1 to index ButtonStyleFlags; any
    // nonzero flag counts as set.
    bool On(std::string_view name) {
        return Working().ButtonStyleFlags[static_cast<std::size_t>(kButtonStyleTable.IndexOf(name) - 1)] != 0;
    }
    // The button's image files live in this project folder, while folder_.Path() is the program
    // folder that holds Templates.
    fs::path Folder() const { return session_.CurrentProjectFolder(); }

    std::unique_ptr<EditorSession> editor_;
    // ScriptedUi records every message in shown and hands out the queued fontAnswers, fileAnswers,
    // questionAnswers and listAnswers in order.
    ScriptedUi ui_;
};

// The default button is a push button; the radio option replaces it within the type group,
// BS_RIGHT replaces BS_CENTER among horizontal alignments, and choosing a set exclusive option
// again leaves it set, while BS_FLAT flips on each choice.
TEST_F(ButtonEditorTest, TypesAndAlignmentsAreExclusiveAndOtherStylesToggle) {
    ASSERT_TRUE(On("BS_PUSHBUTTON"));
    ApplyButtonOption(Working(), 87, ui_);  // " Radio Button"
    EXPECT_TRUE(On("BS_RADIOBUTTON"));
    EXPECT_FALSE(On("BS_PUSHBUTTON"));
    // ButtonOptionState reads the option's group: 87 is now true and option 81 false.
    EXPECT_EQ(ButtonOptionState(Working(), 87), true);
    EXPECT_EQ(ButtonOptionState(Working(), 81), false);
    ApplyButtonOption(Working(), 104, ui_);  // BS_RIGHT
    EXPECT_TRUE(On("BS_RIGHT"));
    EXPECT_FALSE(On("BS_CENTER"));
    EXPECT_TRUE(On("BS_VCENTER")) << "the vertical group is another group";
    ApplyButtonOption(Working(), 104, ui_);  // chosen again: nothing
    EXPECT_TRUE(On("BS_RIGHT"));
    ApplyButtonOption(Working(), 109, ui_);  // BS_FLAT on, then off
    EXPECT_TRUE(On("BS_FLAT"));
    ApplyButtonOption(Working(), 109, ui_);
    EXPECT_FALSE(On("BS_FLAT"));
    ApplyButtonOption(Working(), 113, ui_);  // WS_BORDER
    EXPECT_EQ(ButtonOptionState(Working(), 113), true);
    // Options 124 and 137 set values rather than style flags: Action and CheckState both become 2.
    ApplyButtonOption(Working(), 124, ui_);
    EXPECT_EQ(Working().Action, 2);
    ApplyButtonOption(Working(), 137, ui_);
    EXPECT_EQ(Working().CheckState, 2);
    // ButtonOptionConstant gives the style name behind an option id, and nullopt for an option
    // such as 122 that sets no style.
    EXPECT_EQ(ButtonOptionConstant(105), "BS_TOP");
    EXPECT_EQ(ButtonOptionConstant(122), std::nullopt);
    EXPECT_TRUE(ui_.shown.empty());
}

// Options 108 and 111 are refused with the same error while the button is a push button; after 87
// makes it a radio button, 108 sets BS_LEFTTEXT with no new message, so shown stays at two.
TEST_F(ButtonEditorTest, LeftTextAndPushLikeOnlyForRadioButtonsAndCheckBoxes) {
    const Shown refusal{"You can't select this style, because your button\r is not radiobutton ( or checkbox )...",
                        "Error", MessageStyle::Error};
    ApplyButtonOption(Working(), 108, ui_);  // a push button
    ApplyButtonOption(Working(), 111, ui_);
    EXPECT_FALSE(On("BS_LEFTTEXT"));
    EXPECT_FALSE(On("BS_PUSHLIKE"));
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{refusal, refusal}));
    ApplyButtonOption(Working(), 87, ui_);
    ApplyButtonOption(Working(), 108, ui_);
    EXPECT_TRUE(On("BS_LEFTTEXT"));
    EXPECT_EQ(ui_.shown.size(), 2u);
}

// Width, height and position fields store 5 for text that does not read as a value, such as
// "wide", an empty string or "-3", and accept blanks around a number, so " 17 " gives 17;
// ButtonFieldText reads the stored number back as text.
TEST_F(ButtonEditorTest, LiveFieldsStoreFiveForWhatDoesNotReadAndMarginsOnTheXpPage) {
    const struct {
        int id;
        const char* text;
        bool margins;
        // A pointer to member picks which ButtonRecord field each row checks.
        std::int32_t ButtonRecord::*expectedField;
        std::int32_t value;
    } cases[] = {
        {kFieldWidthId, "120", false, &ButtonRecord::Width, 120},
        {kFieldWidthId, "wide", false, &ButtonRecord::Width, 5},
        {kFieldHeightId, "", false, &ButtonRecord::Height, 5},
        {kFieldXLeftId, "-3", false, &ButtonRecord::XLeft, 5},
        {kFieldYTopId, " 17 ", false, &ButtonRecord::YTop, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetButtonField(Working(), c.id, c.text, c.margins);
        EXPECT_EQ(Working().*(c.expectedField), c.value);
        EXPECT_EQ(ButtonFieldText(Working(), c.id, false), std::to_string(c.value));
    }
    // With margins set, the width field's id writes ImageMargins.Right instead of Width, so 33
    // lands there.
    SetButtonField(Working(), kFieldWidthId, "33", true);
    EXPECT_EQ(Working().ImageMargins.Right, 33);
    SetButtonField(Working(), kButtonCaptionId, "Run", false);
    // The caption is stored with a NUL after "Run".
    EXPECT_EQ(Working().Text.Raw().substr(0, 4), std::string("Run\0", 4));
    // A 300-character description keeps 259 characters followed by one blank, 260 bytes in all.
    SetButtonField(Working(), kButtonDescriptionId, std::string(300, 'd'), false);
    EXPECT_EQ(Working().Description.Raw(), std::string(259, 'd') + ' ');
}

// ChooseButtonKind always returns the editor to View mode; kind 1 turns BS_BITMAP on for a button
// new to that kind, kind 2 turns it off, and kind 3 is refused, leaving kind 2.
TEST_F(ButtonEditorTest, KindChangesReturnToViewModeAndRestoreBringsBackTheCommittedKind) {
    editor_->BeginEdit();
    ChooseButtonKind(*editor_, 1);
    EXPECT_EQ(editor_->Mode(), EditorMode::View);
    EXPECT_EQ(Working().ButtonKind, 1);
    EXPECT_TRUE(On("BS_BITMAP")) << "a button new to kind 1 shows a bitmap";
    EXPECT_FALSE(On("BS_ICON"));
    ChooseButtonKind(*editor_, 2);
    EXPECT_FALSE(On("BS_BITMAP"));
    ChooseButtonKind(*editor_, 3);  // "by user"
    EXPECT_EQ(Working().ButtonKind, 2);
    // Restore after BeginEdit copies the committed button back, which in the default project is
    // kind 0.
    editor_->BeginEdit();
    editor_->Restore();
    EXPECT_EQ(Working().ButtonKind, 0);

    // A committed kind-1 icon button keeps its icon when it comes back to kind 1.
    ButtonRecord& committed = session_.Current->Window(1).Button(1);
    committed.ButtonKind = 1;
    SetSwitch(kButtonStyleTable, committed.ButtonStyleFlags, "BS_ICON");
    editor_->Restore();
    ChooseButtonKind(*editor_, 0);
    ChooseButtonKind(*editor_, 1);
    EXPECT_TRUE(On("BS_ICON"));
    EXPECT_FALSE(On("BS_BITMAP"));
    // ButtonTabs gives the property pages of a kind: four for kind 1, and titles and captions are
    // checked for kinds 0 and 2.
    EXPECT_EQ(ButtonTabs(1).size(), 4u);
    EXPECT_STREQ(ButtonTabs(0)[0].Title, "GUX \"Classic\" Button - Basic Properties");
    EXPECT_STREQ(ButtonTabs(2)[2].Caption, "Extended Styles");
}

// A nullopt font answer stands for a cancelled chooser: Font stays as it was and an error is
// shown; a chosen LogFont with weight 700 and italic is stored whole.
TEST_F(ButtonEditorTest, FontChooserCancelKeepsTheFont) {
    const LogFont before = Working().Font;
    ui_.fontAnswers = {std::nullopt};
    ChooseButtonFont(Working(), ui_);
    EXPECT_EQ(Working().Font, before);
    EXPECT_EQ(ui_.shown,
              (std::vector<Shown>{{"Operation was canceled...", "New Button Font Selection", MessageStyle::Error}}));
    LogFont chosen = before;
    chosen.Weight = 700;
    chosen.Italic = 1;
    ui_.fontAnswers = {chosen};
    ChooseButtonFont(Working(), ui_);
    EXPECT_EQ(Working().Font, chosen);
}

// The icon file is removed first, so choosing the icon kind must copy the BUTTON_ICON.ico template
// into place; choosing the bitmap kind with a 64x48 bitmap already there keeps that file.
TEST_F(ButtonEditorTest, ImageKindsGetTheirTemplatesOnceAndBitmapsAreReplacedAfterTheQuestion) {
    fs::remove(Folder() / "Button_001_001.ico");
    ChooseButtonImageKind(Working(), true, folder_.Path(), Folder());
    EXPECT_TRUE(On("BS_ICON"));
    EXPECT_EQ(Working().ImageKind, 1);
    EXPECT_EQ(FileBytes(Folder() / "Button_001_001.ico"), FileBytes(folder_.Path() / "Templates" / "BUTTON_ICON.ico"));
    PutFileBytes(Folder() / "Button_001_001.bmp", BitmapFile(64, 48, 24));
    ChooseButtonImageKind(Working(), false, folder_.Path(), Folder());
    EXPECT_TRUE(On("BS_BITMAP"));
    EXPECT_EQ(ReadBitmapHeader(Folder() / "Button_001_001.bmp"), (BitmapHeader{64, 48, 24})) << "kept";
    // ButtonImageSize reads the width and height from the bitmap file: 64 by 48.
    EXPECT_EQ(ButtonImageSize(Working(), Folder()), (RectangleSize{64, 48}));
    // kImageHeightId takes only the image height, so Height becomes 48 and Width keeps 50;
    // kImageDimensionsId then takes both, making Width 64.
    SetButtonDimensionsFromImage(Working(), kImageHeightId, Folder());
    EXPECT_EQ(std::pair(Working().Width, Working().Height), std::pair(50, 48));
    SetButtonDimensionsFromImage(Working(), kImageDimensionsId, Folder());
    EXPECT_EQ(Working().Width, 64);

    // The same 80x30 file is chosen twice: answered No, the 64x48 file stays and a cancel notice
    // follows; answered Yes, the file is replaced and a notice confirms it.
    PutFileBytes(folder_.Path() / "new.bmp", BitmapFile(80, 30, 24));
    ui_.fileAnswers = {(folder_.Path() / "new.bmp").string(), (folder_.Path() / "new.bmp").string()};
    ui_.questionAnswers = {Answer::No, Answer::Yes};
    SelectButtonBitmap(Working(), Folder(), ui_);
    EXPECT_EQ(ReadBitmapHeader(Folder() / "Button_001_001.bmp"), (BitmapHeader{64, 48, 24}));
    SelectButtonBitmap(Working(), Folder(), ui_);
    EXPECT_EQ(ReadBitmapHeader(Folder() / "Button_001_001.bmp"), (BitmapHeader{80, 30, 24}));
    const std::string question = "You selected new image for button.\rWould you like to replace current image?";
    EXPECT_EQ(ui_.shown,
              (std::vector<Shown>{{question, "New image selection...", MessageStyle::Question},
                                  {"Operation was canceled...", "Saving...", MessageStyle::Notice},
                                  {question, "New image selection...", MessageStyle::Question},
                                  {"Button image was replaced...", "New image selection...", MessageStyle::Notice}}));
}

// List answer 4 picks standard icon 4; picking a custom file instead sets StdIcon back to 0 and
// copies the file to Button_001_001.ico with one notice and no question.
TEST_F(ButtonEditorTest, StandardAndCustomIconsForTheOwnerDrawnButton) {
    ui_.listAnswers = {4};
    SelectButtonIcon(Working(), true, Folder(), ui_);
    EXPECT_EQ(Working().StdIcon, 4);
    PutFileBytes(folder_.Path() / "mine.ico", "icon");
    ui_.fileAnswers = {(folder_.Path() / "mine.ico").string()};
    SelectButtonIcon(Working(), false, Folder(), ui_);
    EXPECT_EQ(Working().StdIcon, 0);
    EXPECT_EQ(FileBytes(Folder() / "Button_001_001.ico"), "icon");
    EXPECT_EQ(ui_.shown,
              (std::vector<Shown>{{"Icon for button was copied...", "New icon selection...", MessageStyle::Notice}}));
}

// All four state images are removed and only Down.bmp is put back, so ProvideXpStateImages copies
// the Focus and Dis templates into place and leaves the existing Down image as it is.
TEST_F(ButtonEditorTest, XpStateImagesComeFromTemplatesAndAreReplacedWithTheirReminder) {
    for (const char* name :
         {"Button_001_001.bmp", "Button_001_001_Focus.bmp", "Button_001_001_Down.bmp", "Button_001_001_Dis.bmp"}) {
        fs::remove(Folder() / name);
    }
    PutFileBytes(Folder() / "Button_001_001_Down.bmp", BitmapFile(20, 20, 24));
    ProvideXpStateImages(Working(), folder_.Path(), Folder());
    EXPECT_EQ(FileBytes(Folder() / "Button_001_001_Focus.bmp"),
              FileBytes(folder_.Path() / "Templates" / "XP_BUTTON_FOCUS.bmp"));
    EXPECT_EQ(FileBytes(Folder() / "Button_001_001_Dis.bmp"),
              FileBytes(folder_.Path() / "Templates" / "XP_BUTTON_DIS.bmp"));
    EXPECT_EQ(ReadBitmapHeader(Folder() / "Button_001_001_Down.bmp"), (BitmapHeader{20, 20, 24})) << "kept";

    PutFileBytes(folder_.Path() / "hot.bmp", BitmapFile(90, 40, 24));
    ui_.fileAnswers = {(folder_.Path() / "hot.bmp").string()};
    ui_.questionAnswers = {Answer::Yes};
    // State 1 is the Focus image; answered Yes, it is replaced, and the reminder about four
    // same-sized images is the third message shown.
    SelectXpStateImage(Working(), 1, Folder(), ui_);
    EXPECT_EQ(ReadBitmapHeader(Folder() / "Button_001_001_Focus.bmp"), (BitmapHeader{90, 40, 24}));
    ASSERT_EQ(ui_.shown.size(), 3u);
    EXPECT_EQ(ui_.shown[2].Text,
              "Remember, please, that you must have four images for XP style button. Dimensions of these buttons ( "
              "width and height ) must be same for each image.");
}

// Windows a button may open are the project's windows other than the button's own.
TEST_F(ButtonEditorTest, OpeningAWindowChoosesAmongTheOtherWindowsAndStartsWithTheFirst) {
    Project& project = *session_.Current;
    // The default project has one window: nothing to open, and the choice says so.
    EXPECT_TRUE(WindowsToOpen(project, 1).empty());
    EXPECT_FALSE(MayChooseWindowToOpen(project, 1, ui_));
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"This application has no other window to open...\rAdd one with "
                                              "\"Add New Window\" on the Program Parameters page first, please.",
                                              "Select Window to Open...", MessageStyle::Error}}));
    // The open-window action sets Action to 3 even with no other window; TakeFirstWindowToOpen
    // then finds none and leaves WindowToOpen at 0.
    ApplyButtonOption(Working(), kOpenWindowActionId, ui_);
    TakeFirstWindowToOpen(Working(), project, 1);
    EXPECT_EQ(Working().Action, 3);
    EXPECT_EQ(Working().WindowToOpen, 0);
    EXPECT_EQ(WindowToOpenText(project, Working()), "No window chosen to open");

    // Two copies of window 1 become windows 2 and 3, each retitled so the text shows which one is
    // chosen.
    for (int n = 2; n <= 3; ++n) {
        ASSERT_TRUE(project.Windows.Add(project.Window(1)));
        project.Window(n).WindowTitle.AssignCaption("Results " + std::to_string(n));
    }
    // A button of window 2 may open windows 1 and 3; Action 3 starts with the first of them.
    EXPECT_EQ(WindowsToOpen(project, 2), (std::vector<int>{1, 3}));
    EXPECT_TRUE(MayChooseWindowToOpen(project, 2, ui_));
    // For a button of window 1 the first other window is 2.
    TakeFirstWindowToOpen(Working(), project, 1);
    EXPECT_EQ(Working().WindowToOpen, 2);
    EXPECT_EQ(WindowToOpenText(project, Working()), "Opens Window_002 - Results 2");
    // A window chosen stays chosen; a window that no longer exists gives way to the first again.
    ChooseWindowToOpen(Working(), 3);
    TakeFirstWindowToOpen(Working(), project, 1);
    EXPECT_EQ(Working().WindowToOpen, 3);
    // 7 names no window, so TakeFirstWindowToOpen falls back to the first, window 2.
    Working().WindowToOpen = 7;
    TakeFirstWindowToOpen(Working(), project, 1);
    EXPECT_EQ(Working().WindowToOpen, 2);
    // Choosing a window chooses the action too; another action keeps the window for a later return.
    ApplyButtonOption(Working(), 123, ui_);
    ChooseWindowToOpen(Working(), 3);
    EXPECT_EQ(Working().Action, 3);
    ApplyButtonOption(Working(), 122, ui_);
    EXPECT_EQ(WindowOpenedBy(project, Working()), 0);
    EXPECT_EQ(WindowToOpenText(project, Working()), "");
    EXPECT_EQ(Working().WindowToOpen, 3);
}

}  // namespace
}  // namespace gux
