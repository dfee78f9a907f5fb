// The window editor's rules: the style selector, the choices and saves of its pages, and its pictures.

#include "editors/window/window_editor.h"

#include <gtest/gtest.h>

#include "bitmap_files.h"
#include "bytes.h"
#include "editors/framework/editor_commands.h"
#include "editors/framework/style_selector.h"
#include "file_bytes.h"
#include "model/bitmap_header.h"
#include "model/new_controls.h"
#include "program_folder_fixture.h"
#include "scripted_ui.h"

namespace gux {
namespace {

namespace fs = std::filesystem;
using Shown = ScriptedUi::Shown;

TEST(StyleSelector, ListsFollowTheSwitchesInTableOrder) {
    // Value-initialised switches are all off, so every style starts available and none selected.
    Switches<kClassStyleCount> switches{};
    // The selector writes its moves into the switches it is given. The styles test below relies on
    // this to set a window's flags through a temporary selector.
    StyleSelector selector(kClassStyleTable, switches);
    const std::vector<std::string> all = selector.Available();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kClassStyleCount));
    EXPECT_TRUE(selector.Selected().empty());
    // Moved right from the last to the first: every name selected, none available.
    for (auto name = all.rbegin(); name != all.rend(); ++name) selector.MoveRight(*name);
    EXPECT_TRUE(selector.Available().empty());
    EXPECT_EQ(selector.Selected(), all);
    // Moved back in another order: table order again.
    for (const std::string& name : {all[5], all[0], all[10], all[3]}) selector.MoveLeft(name);
    EXPECT_EQ(selector.Available(), (std::vector<std::string>{all[0], all[3], all[5], all[10]}));
    for (const std::string& name : all) selector.MoveLeft(name);
    EXPECT_EQ(selector.Available(), all);
    // A name not in the table is ignored and selects nothing.
    selector.MoveRight("CS_NOT_A_STYLE");
    EXPECT_TRUE(selector.Selected().empty());
    EXPECT_TRUE(selector.Description("CS_OWNDC").starts_with("CS_OWNDC - "));
    EXPECT_EQ(selector.Description("nothing"), "");
    // IndexOf counts from 1, so switch n - 1 belongs to table entry n. CS_OWNDC is off again after
    // every name was moved back left.
    EXPECT_EQ(switches[static_cast<std::size_t>(kClassStyleTable.IndexOf("CS_OWNDC") - 1)], 0);
}

class WindowEditorTest : public ProgramFolderFixture {
protected:
    WindowRecord& Committed() { return session_.Current->Window(1); }
    fs::path Folder() const { return session_.CurrentProjectFolder(); }

    // Texts as the default window's page shows them.
    static WindowSizeTexts DefaultTexts() {
        // Read with the cases of the size test, the eight texts are, in order: appearance time,
        // width, height, client width, client height, x_left, y_top and title. The 300 here is the
        // width the committed window keeps.
        return {"500", "300", "200", "300", "200", "50", "100", "First Application Window"};
    }

    ScriptedUi ui_;
};

TEST_F(WindowEditorTest, AModalDialogAppearsAtOnceAndRefusesAnimation) {
    // The editor works on a copy of window 1. Choices change only Working(), and only a save
    // function commits the copy into the session.
    EditorSession editor(session_, {ElementKind::Window, 1, 0});
    WindowRecord& window = editor.Working<WindowRecord>();
    ASSERT_EQ(window.AppearanceAnimated, 1);
    // Type 2 is the modal dialog the message speaks of; choosing it switches animation off.
    ChooseWindowType(window, 2);
    EXPECT_EQ(window.WindowType, 2);
    EXPECT_EQ(window.AppearanceAnimated, 0);
    ChooseAppearance(window, true, ui_);
    EXPECT_EQ(window.AppearanceAnimated, 0);
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"For modal dialogs this option is not available...", "Your choice...",
                                              MessageStyle::Notice}}));
    // Back on type 1, the same request for animation is accepted without a message.
    ChooseWindowType(window, 1);
    ChooseAppearance(window, true, ui_);
    EXPECT_EQ(window.AppearanceAnimated, 1);
    // The six enabled flags depend on SizeMode and PlacementMode; the two expectations give them
    // for the default modes and for size 2 with placement 1.
    EXPECT_EQ(EnabledFields(window), (WindowSizeFieldsEnabled{true, true, false, false, true, false}));
    window.SizeMode = 2;
    window.PlacementMode = 1;
    EXPECT_EQ(EnabledFields(window), (WindowSizeFieldsEnabled{true, false, true, false, false, true}));
}

TEST_F(WindowEditorTest, TypeAndSizeSaveChecksInOrderAndTheFirstFailureWins) {
    // Each case sets the modes and texts that make one field fail first, with the message and the
    // field index expected.
    struct Case {
        const char* name;
        int sizeMode;
        int placementMode;
        int animated;
        WindowSizeTexts texts;
        const char* message;
        int field;
    };
    const Case cases[] = {
        {"empty width before other wrong fields",
         0,
         1,
         0,
         {"x", "", "y", "", "", "", "", "T"},
         "Fill the field for window width, please...",
         kWindowWidthField},
        {"negative width",
         0,
         0,
         0,
         {"", "-300", "200", "", "", "", "", "T"},
         "Check out the field for window width, please...",
         kWindowWidthField},
        {"height",
         0,
         0,
         0,
         {"", "300", "2OO", "", "", "", "", "T"},
         "Check out the field for window height, please...",
         kWindowHeightField},
        {"animation time first",
         0,
         0,
         1,
         {"", "", "", "", "", "", "", "T"},
         "Fill the field for appearance time value, please...",
         kAppearanceTimeField},
        {"client size only in size mode 2",
         2,
         0,
         0,
         {"", "", "", "40", "", "", "", "T"},
         "Fill the field for client area height, please...",
         kClientHeightField},
        {"negative client width",
         2,
         0,
         0,
         {"", "", "", "-1", "1", "", "", "T"},
         "Check out the field for client area width, please...",
         kClientWidthField},
        {"y_top",
         1,
         1,
         0,
         {"", "", "", "", "", "-20", "top", "T"},
         "Check out the field for y_top value, please...",
         kYTopField},
    };
    // Each case uses a fresh ScriptedUi and editor, so shown holds exactly the one error of this
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUi ui;
        EditorSession editor(session_, {ElementKind::Window, 1, 0});
        WindowRecord& window = editor.Working<WindowRecord>();
        window.SizeMode = c.sizeMode;
        window.PlacementMode = c.placementMode;
        window.AppearanceAnimated = c.animated;
        SaveTimeFields fields(ui);
        // Checking stops at the first failure. In the first case, the empty width is reported
        // though height and appearance time are wrong too. Appearance time is read only when
        // animated, and client sizes only in size mode 2.
        EXPECT_FALSE(SaveWindowTypeAndSize(editor, c.texts, Folder(), fields));
        EXPECT_EQ(ui.shown, (std::vector<Shown>{{c.message, "Error", MessageStyle::Error}}));
        EXPECT_EQ(fields.FailedField(), c.field);
        // The cases put SizeMode 1 or 2 into the working copy only, so a committed 0 shows that
        // the failed save committed nothing.
        EXPECT_EQ(Committed().SizeMode, 0) << "nothing is committed";
        EXPECT_FALSE(session_.ProjectNotSaved());
    }
}

TEST_F(WindowEditorTest, TypeAndSizeSaveCommitsOnlyItsPageAndTheTitle) {
    EditorSession editor(session_, {ElementKind::Window, 1, 0});
    WindowRecord& window = editor.Working<WindowRecord>();
    window.PlacementMode = 1;
    // The brush change stays in the working copy, so the committed BrushKind keeps the default 2.
    window.BrushKind = 3;  // a change of another page, not saved by this one
    WindowSizeTexts texts = DefaultTexts();
    // Spaces around the width are accepted and a negative x_left is valid, as 420 and -15 show.
    texts.WindowWidth = " 420 ";
    texts.XLeft = "-15";
    // A 130-character title is committed as its first 119 characters plus a terminating NUL in
    // Raw().
    texts.Title = std::string(130, 't');
    SaveTimeFields fields(ui_);
    ASSERT_TRUE(SaveWindowTypeAndSize(editor, texts, Folder(), fields));
    EXPECT_TRUE(ui_.shown.empty());
    EXPECT_EQ(Committed().WindowWidth, 420);
    EXPECT_EQ(Committed().XLeft, -15);
    EXPECT_EQ(Committed().PlacementMode, 1);
    EXPECT_EQ(Committed().WindowTitle.Raw(), std::string(119, 't') + '\0');
    EXPECT_EQ(Committed().BrushKind, 2);
    EXPECT_TRUE(session_.ProjectNotSaved());
    // A successful save puts the editor back in View mode.
    EXPECT_EQ(editor.Mode(), EditorMode::View);
}

TEST_F(WindowEditorTest, ImageDimensionsComeFromTheTemplateCopiedAsTheFirstImage) {
    // nullopt means success. The template background is copied as the window's first image,
    // Back_001_01.bmp.
    ASSERT_EQ(ProvideSizeImage(*session_.Current, 1, folder_.Path(), Folder()), std::nullopt);
    ASSERT_EQ(Committed().ImageCount(), 1);
    EXPECT_EQ(Committed().Image(1).Image.ImageFile.Visible(), "Back_001_01");
    const auto header = ReadBitmapHeader(Folder() / "Back_001_01.bmp");
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(FileBytes(Folder() / "Back_001_01.bmp"), FileBytes(folder_.Path() / "Templates" / "WND_BACKGROUND.bmp"));

    EditorSession editor(session_, {ElementKind::Window, 1, 0});
    // Size mode 1 ignores the width text and takes width and height from the copied bitmap's
    // header.
    editor.Working<WindowRecord>().SizeMode = 1;
    WindowSizeTexts texts = DefaultTexts();
    texts.WindowWidth = "";  // not read in size mode 1
    SaveTimeFields fields(ui_);
    ASSERT_TRUE(SaveWindowTypeAndSize(editor, texts, Folder(), fields));
    EXPECT_EQ(Committed().WindowWidth, header->Width);
    EXPECT_EQ(Committed().WindowHeight, header->Height);

    // "Select New Image" asks before it replaces the file.
    PutFileBytes(folder_.Path() / "wide.bmp", BitmapFile(640, 120, 24));
    // Both runs ask for a file first, then the question. "No" on the first leaves the old bitmap
    // and shows a cancel notice; "Yes" on the second replaces it.
    ui_.fileAnswers = {(folder_.Path() / "wide.bmp").string(), (folder_.Path() / "wide.bmp").string()};
    ui_.questionAnswers = {Answer::No, Answer::Yes};
    ReplaceSizeImage(*session_.Current, 1, Folder(), ui_);
    EXPECT_EQ(*ReadBitmapHeader(Folder() / "Back_001_01.bmp"), *header);
    ReplaceSizeImage(*session_.Current, 1, Folder(), ui_);
    EXPECT_EQ(ReadBitmapHeader(Folder() / "Back_001_01.bmp"), (BitmapHeader{640, 120, 24}));
    const std::string question =
        "You selected new image as background for window.\rWould you like to replace current image?";
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{
                             {question, "New image selection...", MessageStyle::Question},
                             {"Operation was canceled...", "Saving...", MessageStyle::Notice},
                             {question, "New image selection...", MessageStyle::Question},
                             {"Window image was replaced...", "New window image selection...", MessageStyle::Notice}}));
}

TEST_F(WindowEditorTest, StylesSaveChecksTheFontHeightAndKeepsTheTypePage) {
    EditorSession editor(session_, {ElementKind::Window, 1, 0});
    WindowRecord& window = editor.Working<WindowRecord>();
    // The temporary selector writes WS_THICKFRAME into the working copy's flags, which the save
    // then commits.
    StyleSelector(kWindowStyleTable, window.WindowStyleFlags).MoveRight("WS_THICKFRAME");
    window.WindowWidth = 999;  // unsaved on its own page
    SaveTimeFields refused(ui_);
    // An empty font height is refused; FailedField names the font-size field so the page can focus
    // it.
    EXPECT_FALSE(SaveWindowStyles(editor, "", "Arial", refused));
    EXPECT_EQ(refused.FailedField(), kDialogFontSizeField);
    EXPECT_EQ(ui_.shown.back().Text, "Fill the field for font height value, please...");
    SaveTimeFields fields(ui_);
    ASSERT_TRUE(SaveWindowStyles(editor, "-12", "Times New Roman", fields));
    EXPECT_EQ(Committed().DialogFontSize, -12);
    EXPECT_EQ(Committed().DialogFontName.Visible(), "Times New Roman");
    EXPECT_EQ(Committed().WindowStyleFlags[static_cast<std::size_t>(kWindowStyleTable.IndexOf("WS_THICKFRAME") - 1)],
              1);
    // The width of 999 set on the type page stays uncommitted; this save commits only the styles
    // and font.
    EXPECT_EQ(Committed().WindowWidth, 300);
}

TEST_F(WindowEditorTest, BackgroundIconAndCursorChoices) {
    EditorSession editor(session_, {ElementKind::Window, 1, 0});
    WindowRecord& window = editor.Working<WindowRecord>();
    // Three list answers: 7 for the system colour, a cancel, then 6 for the system brush.
    ui_.listAnswers = {7, std::nullopt, 6};
    ChooseWindowBackground(window, kCmdSystemColor, ui_);
    // A system colour gives brush kind 2, a system brush kind 3 and a custom colour kind 1, each
    // with the chosen value.
    EXPECT_EQ(std::pair(window.BrushKind, window.BrushValue), std::pair(2, 7));
    ChooseWindowBackground(window, kCmdSystemBrush, ui_);  // cancelled
    EXPECT_EQ(std::pair(window.BrushKind, window.BrushValue), std::pair(2, 7));
    ChooseWindowBackground(window, kCmdSystemBrush, ui_);
    EXPECT_EQ(std::pair(window.BrushKind, window.BrushValue), std::pair(3, 6));
    ui_.colourAnswers = {0x123456};
    ChooseWindowBackground(window, kCmdCustomColor, ui_);
    EXPECT_EQ(std::pair(window.BrushKind, window.BrushValue), std::pair(1, 0x123456));
    // While the window's brush is a system colour, the brush picker has nothing preselected, both
    // times.
    EXPECT_EQ(ui_.pickers, (std::vector<ScriptedUi::PickerRun>{{"list 0 preselected 4", "Select system color"},
                                                               {"list 1 preselected none", "Select system brush"},
                                                               {"list 1 preselected none", "Select system brush"},
                                                               {"colour", "Select new background color"}}));
    EXPECT_EQ(
        ui_.shown,
        (std::vector<Shown>{{"Operation was canceled...", "New background color selection...", MessageStyle::Notice}}));

    // A custom small icon is copied as Wnd_001s.ico; a cancelled cursor dialog changes nothing.
    ui_.shown.clear();
    PutFileBytes(folder_.Path() / "mine.ico", "icon bytes");
    ui_.fileAnswers = {(folder_.Path() / "mine.ico").string(), std::nullopt};
    // The custom small icon is copied into the project folder under the window's name plus "s",
    // and SmallIconKind becomes 0.
    ChooseWindowIcon(window, 1, true, kCmdCustomSmallIcon, Folder(), ui_);
    EXPECT_EQ(window.SmallIconKind, 0);
    EXPECT_EQ(window.SmallIconFile.Visible(), "Wnd_001s");
    EXPECT_EQ(FileBytes(Folder() / "Wnd_001s.ico"), "icon bytes");
    // The file dialog is cancelled, so CursorKind stays 2 and a cancel notice is shown.
    ChooseWindowCursor(window, 1, kCmdCustomCursor, Folder(), ui_);
    EXPECT_EQ(window.CursorKind, 2);
    ChooseWindowCursor(window, 1, kCmdNoCursor, Folder(), ui_);
    EXPECT_EQ(window.CursorKind, 14);
    ChooseWindowIcon(window, 1, false, kCmdNoIcon, Folder(), ui_);
    EXPECT_EQ(window.IconKind, 7);
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{
                             {"Window small icon was copied...", "New window icon selection...", MessageStyle::Notice},
                             {"Operation was canceled...", "New cursor selection...", MessageStyle::Notice}}));
    // Window names use three digits; background image names add a two-digit image number.
    EXPECT_EQ(WindowIconName(12), "Wnd_012");
    EXPECT_EQ(BackgroundImageName(3, 10), "Back_003_10");

    // Tab 1's save keeps tab 0's unsaved changes out.
    window.WindowWidth = 999;
    // The class-data save commits brush and cursor but not the width set on the size page.
    SaveWindowClassData(editor);
    EXPECT_EQ(Committed().BrushValue, 0x123456);
    EXPECT_EQ(Committed().CursorKind, 14);
    EXPECT_EQ(Committed().WindowWidth, 300);
}

TEST(TakePlacement, TheWindowTakesTheHandedBackGeometryAndTheModesThatUseIt) {
    WindowRecord window;
    window.SizeMode = 2;
    window.PlacementMode = 0;
    // The geometry is handed back as x, y, width, height. Placement becomes 1 and a size mode of 2
    // becomes 0, so the window uses the new values.
    TakePlacement(window, {38, -16, 360, 250});
    EXPECT_EQ(window.PlacementMode, 1);
    EXPECT_EQ(window.SizeMode, 0);
    EXPECT_EQ(std::tuple(window.XLeft, window.YTop, window.WindowWidth, window.WindowHeight),
              std::tuple(38, -16, 360, 250));
    // The size of a window sized by its image stays the image's.
    window.SizeMode = 1;
    window.WindowWidth = 240;
    // In size mode 1, the position is still taken but the width stays the one set before.
    TakePlacement(window, {5, 6, 400, 300});
    EXPECT_EQ(window.SizeMode, 1);
    EXPECT_EQ(window.WindowWidth, 240);
    EXPECT_EQ(window.XLeft, 5);
}

}  // namespace
}  // namespace gux
