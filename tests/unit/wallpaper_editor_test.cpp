// The pictures drawn behind windows: the area and position choices they share, the wallpaper editor's
// choices, save and picture, and the background image editor's drawing choices, colours, save and texts.

#include "editors/images/wallpaper_editor.h"

#include <gtest/gtest.h>

#include "bitmap_files.h"
#include "editors/framework/image_area.h"
#include "editors/images/background_image_editor.h"
#include "file_bytes.h"
#include "model/new_controls.h"
#include "program_folder_fixture.h"
#include "scripted_ui.h"

namespace gux {
namespace {

namespace fs = std::filesystem;
using Shown = ScriptedUi::Shown;
using PickerRun = ScriptedUi::PickerRun;

// The filter string every wallpaper file picker run is expected to carry. The selection tests
// compare it, together with the dialog title, against the picker runs that ScriptedUi records.
constexpr const char* kBitmapFilter = "file BMP-files (*.bmp)|*.bmp||";

// Builds a record with the given mode and size switch. Every other area field gets a distinct
// non-zero value: size 300 x 200, offset 15, 25. A test can then tell which fields a choice or a
// save wrote. For example, a full-area save that reads nothing must still show {300, 200, 15, 25}.
BackgroundImageRecord AreaRecord(std::int32_t placementMode, std::int32_t sizeFromImage) {
    BackgroundImageRecord record;
    record.PlacementMode = placementMode;
    record.SizeFromImage = sizeFromImage;
    record.Width = 300;
    record.Height = 200;
    record.OffsetX = 15;
    record.OffsetY = 25;
    return record;
}

// ---- Area and position -------------------------------------------------------------------------------------

TEST(ImageArea, EachGridCellIsAPlacementModeAndBack) {
    // Grid cells are numbered 0 to 8 in row order: top row left to right, then the centre row,
    // then the bottom row. The table gives each cell's placement mode and label. Mode 1 is the
    // centre cell (cell 4). Mode 10, coordinates, belongs to no cell.
    const struct {
        std::int32_t mode;
        const char* name;
    } cells[9] = {
        {2, "(X-left,Y-top)"},    {3, "(X-center,Y-top)"},    {4, "(X-right,Y-top)"},
        {9, "(X-left,Y-center)"}, {1, "(X-center,Y-center)"}, {5, "(X-right,Y-center)"},
        {8, "(X-left,Y-down)"},   {7, "(X-center,Y-down)"},   {6, "(X-right,Y-down)"},
    };
    // Each run starts from mode 10, so the cell command has to write the mode itself. The run
    // checks both ways: ChooseImageArea turns the cell into a mode, and PositionCellOf turns that
    // mode back into the same cell.
    for (int cell = 0; cell < 9; ++cell) {
        SCOPED_TRACE(cell);
        BackgroundImageRecord record = AreaRecord(10, 0);
        EXPECT_TRUE(ChooseImageArea(AreaFieldsOf(record), kPositionGridFirstId + cell));
        EXPECT_EQ(record.PlacementMode, cells[cell].mode);
        EXPECT_EQ(PositionCellOf(cells[cell].mode), cell);
        EXPECT_STREQ(kPositionCellNames[cell], cells[cell].name);
    }
    // Modes outside the grid have no cell: 0 (full area), 10 (coordinates) and 11.
    EXPECT_EQ(PositionCellOf(0), std::nullopt);
    EXPECT_EQ(PositionCellOf(10), std::nullopt);
    EXPECT_EQ(PositionCellOf(11), std::nullopt);
}

TEST(ImageArea, ChoicesChangeOnlyTheModeAndTheSizeSwitch) {
    // Each case applies one command id to a record in the given state. Afterwards only
    // PlacementMode and SizeFromImage may differ. Leaving the full area (mode 0) for image
    // dimensions or a rectangle puts the mode at 1, the centre. A predefined position chosen from
    // coordinates (10) also becomes 1, while one chosen from cell mode 7 keeps 7.
    const struct {
        const char* name;
        std::int32_t mode;
        std::int32_t sizeFromImage;
        int id;
        std::int32_t newMode;
        std::int32_t newSizeFromImage;
    } cases[] = {
        {"full area from a cell", 5, 1, kUseFullAreaId, 0, 1},
        {"full area from coordinates", 10, 0, kUseFullAreaId, 0, 0},
        {"image dimensions from the full area go to the centre", 0, 0, kUseImageDimensionsOnlyId, 1, 1},
        {"a rectangle from the full area goes to the centre", 0, 1, kUseRectangleId, 1, 0},
        {"image dimensions keep the cell", 6, 0, kUseImageDimensionsOnlyId, 6, 1},
        {"a rectangle keeps the coordinates", 10, 1, kUseRectangleId, 10, 0},
        {"a predefined position from coordinates is the centre", 10, 0, kPredefinedPositionId, 1, 0},
        {"a predefined position keeps the cell", 7, 1, kPredefinedPositionId, 7, 1},
        {"coordinates", 3, 1, kCornerCoordinatesId, 10, 1},
        {"a grid cell from coordinates", 10, 1, kPositionGridFirstId + 8, 6, 1},
    };
    // The whole record is copied and only the two expected fields are overwritten. Comparing whole
    // records therefore catches a stray write to size or offsets.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackgroundImageRecord record = AreaRecord(c.mode, c.sizeFromImage);
        BackgroundImageRecord expected = record;
        expected.PlacementMode = c.newMode;
        expected.SizeFromImage = c.newSizeFromImage;
        EXPECT_TRUE(ChooseImageArea(AreaFieldsOf(record), c.id));
        EXPECT_EQ(record, expected);
    }
    // These numbers are expected to be no area command. The call returns false and the record
    // compares equal to a fresh AreaRecord(5, 0).
    for (const int other : {17, 27, 31, 48, 51, 12}) {
        SCOPED_TRACE(other);
        BackgroundImageRecord record = AreaRecord(5, 0);
        EXPECT_FALSE(ChooseImageArea(AreaFieldsOf(record), other));
        EXPECT_EQ(record, AreaRecord(5, 0));
    }
}

TEST(ImageArea, FieldsTakeInputByAreaAndPosition) {
    // Which fields accept input follows from the mode and the size switch. The full area disables
    // everything. The size field is enabled only for a rectangle (SizeFromImage 0). The grid and
    // the coordinate fields exclude each other, chosen by whether the mode is 10.
    const struct {
        std::int32_t mode;
        std::int32_t sizeFromImage;
        ImageArea area;
        ImageAreaEnabled enabled;  // size, position, grid, coordinates
    } cases[] = {
        {0, 1, ImageArea::Full, {false, false, false, false}},
        {0, 0, ImageArea::Full, {false, false, false, false}},
        {1, 1, ImageArea::ImageDimensions, {false, true, true, false}},
        {10, 1, ImageArea::ImageDimensions, {false, true, false, true}},
        {6, 0, ImageArea::Rectangle, {true, true, true, false}},
        {10, 0, ImageArea::Rectangle, {true, true, false, true}},
    };
    // The message names both inputs, because the mode alone does not pick a case: mode 10 occurs
    // with either switch value.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", size from image " << c.sizeFromImage);
        EXPECT_EQ(AreaOf(c.mode, c.sizeFromImage), c.area);
        EXPECT_EQ(EnabledAreaFields(c.mode, c.sizeFromImage), c.enabled);
        EXPECT_EQ(UsesCoordinates(c.mode), c.mode == 10);
    }
}

// Only the fields of the chosen area and position are read, in screen order; the first failure wins and
// stores nothing.
TEST(ImageArea, SaveChecksTheUsedFieldsInOrder) {
    // The texts come in the order width, height, x_left, y_top. In "empty width first", y_top
    // holds "y" as well, yet the width is reported because it is checked first. In the "x_left"
    // case the image gives the size, so the empty width and height are not read, and "1.5" is the
    // first failure.
    const struct {
        const char* name;
        std::int32_t mode;
        std::int32_t sizeFromImage;
        ImageAreaTexts texts;
        const char* message;
        int field;
    } failures[] = {
        // clang-format off
        {"empty width first", 10, 0, {"", "x", "", "y"}, "Fill the field for width value, please...", kAreaWidthField},
        {"width", 10, 0, {"12x", "", "", ""}, "Check out the field for width value, please...", kAreaWidthField},
        {"empty height", 10, 0, {"640", "", "", ""}, "Fill the field for height value, please...", kAreaHeightField},
        {"height", 10, 0, {"640", "4 8", "", ""}, "Check out the field for height value, please...", kAreaHeightField},
        {"empty x_left", 10, 0, {"640", "480", "", "q"}, "Fill the field for x_left value, please...", kAreaXLeftField},
        {"x_left", 10, 1, {"", "", "1.5", ""}, "Check out the field for x_left value, please...", kAreaXLeftField},
        {"empty y_top", 10, 1, {"", "", "-7", ""}, "Fill the field for y_top value, please...", kAreaYTopField},
        {"y_top", 10, 1, {"", "", "-7", "++3"}, "Check out the field for y_top value, please...", kAreaYTopField},
        // clang-format on
    };
    // Each case gets its own ScriptedUi and SaveTimeFields, so `shown` holds only that case's
    // single error. The record is compared with a fresh AreaRecord to prove a failed read stores
    // nothing.
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        ScriptedUi ui;
        SaveTimeFields checks(ui);
        BackgroundImageRecord record = AreaRecord(c.mode, c.sizeFromImage);
        EXPECT_FALSE(ReadImageAreaFields(AreaFieldsOf(record), c.texts, checks));
        EXPECT_EQ(checks.FailedField(), c.field);
        EXPECT_EQ(ui.shown, (std::vector<Shown>{{c.message, "Error", MessageStyle::Error}}));
        EXPECT_EQ(record, AreaRecord(c.mode, c.sizeFromImage));
    }
}

TEST(ImageArea, SaveStoresTheUsedFieldsAndKeepsTheOthers) {
    // The stored tuple is width, height, x_left, y_top. Blanks around " 640 " and a leading "+" in
    // "+3" are accepted. A field that is not read may hold anything: "x" at a cell or "w" for
    // image dimensions. It then keeps the AreaRecord value, such as 15, 25 or 300, 200.
    const struct {
        const char* name;
        std::int32_t mode;
        std::int32_t sizeFromImage;
        ImageAreaTexts texts;
        std::tuple<int, int, int, int> stored;  // width, height, x_left, y_top
    } cases[] = {
        {"rectangle at coordinates", 10, 0, {" 640 ", "480", "-7", "+3"}, {640, 480, -7, 3}},
        {"rectangle at a cell: coordinates not read", 6, 0, {"64", "48", "x", ""}, {64, 48, 15, 25}},
        {"image dimensions at coordinates: size not read", 10, 1, {"", "w", "0", "9"}, {300, 200, 0, 9}},
        {"full area: nothing read", 0, 0, {"", "w", "", "y"}, {300, 200, 15, 25}},
    };
    // Reading text fields never changes the mode or the size switch. The last check confirms both
    // come out as they went in.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUi ui;
        SaveTimeFields checks(ui);
        BackgroundImageRecord record = AreaRecord(c.mode, c.sizeFromImage);
        EXPECT_TRUE(ReadImageAreaFields(AreaFieldsOf(record), c.texts, checks));
        EXPECT_TRUE(ui.shown.empty());
        EXPECT_EQ(std::tuple(record.Width, record.Height, record.OffsetX, record.OffsetY), c.stored);
        EXPECT_EQ(std::pair(record.PlacementMode, record.SizeFromImage), std::pair(c.mode, c.sizeFromImage));
    }
}

// ---- Wallpaper ---------------------------------------------------------------------------------------------

class WallpaperEditorTest : public ProgramFolderFixture {
protected:
    // The session's project folder, where the editors look for Wallpaper.bmp and the window
    // background bitmaps.
    fs::path Folder() const { return session_.CurrentProjectFolder(); }
    // Returns a reference to the session's committed wallpaper, not an editor's working copy.
    // Tests can seed it before an edit and check afterwards what a save committed.
    WallpaperRecord& Committed() { return session_.Current->Parameters.Wallpaper; }
    // A file outside the project, as a file dialog hands it over.
    std::string Outside(const std::string& name, const std::string& bytes) {
        // Writes into the fixture's own folder_ rather than Folder(). The file is therefore
        // something SelectWallpaperImage has to copy in.
        PutFileBytes(folder_.Path() / name, bytes);
        return (folder_.Path() / name).string();
    }

    // Shared scripted UI. File, question and colour answers are taken in queue order, and every
    // picker run and message is recorded for comparison.
    ScriptedUi ui_;
};

TEST(WallpaperOptions, AppearanceImageAndAreaChoices) {
    // Starts at coordinates, so the grid command below has a mode to change.
    WallpaperRecord wallpaper;
    wallpaper.PlacementMode = 10;
    // Each appearance or image command sets one field, and the other carries over from the
    // previous step. After "animated", present is still 0. "Present" then keeps animated at 1.
    // "Immediately" clears animated and keeps present at 1.
    for (const auto& [id, animated, present] :
         {std::tuple{kWallpaperAnimatedId, 1, 0}, std::tuple{kWallpaperImagePresentId, 1, 1},
          std::tuple{kWallpaperImmediatelyId, 0, 1}, std::tuple{kWallpaperImageAbsentId, 0, 0}}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(ChooseWallpaperOption(wallpaper, id));
        EXPECT_EQ(wallpaper.AppearanceAnimated, animated);
        EXPECT_EQ(wallpaper.ImagePresent, present);
    }
    // The wallpaper uses the shared area commands. Cell 2 is top right, which the area table maps
    // to mode 4.
    EXPECT_TRUE(ChooseWallpaperOption(wallpaper, kPositionGridFirstId + 2));
    EXPECT_EQ(wallpaper.PlacementMode, 4);
    EXPECT_TRUE(ChooseWallpaperOption(wallpaper, kUseRectangleId));
    EXPECT_EQ(wallpaper.SizeFromImage, 0);
    EXPECT_TRUE(ChooseWallpaperOption(wallpaper, kUseFullAreaId));
    EXPECT_EQ(wallpaper.PlacementMode, 0);
    // The colour and image-selection commands are not plain option switches here. They return
    // false and the record stays as it was.
    const WallpaperRecord before = wallpaper;
    EXPECT_FALSE(ChooseWallpaperOption(wallpaper, kWallpaperColourId));
    EXPECT_FALSE(ChooseWallpaperOption(wallpaper, kWallpaperSelectImageId));
    EXPECT_EQ(wallpaper, before);
}

TEST(WallpaperOptions, FieldsTakeInputByAppearanceAndImage) {
    // The expected value holds three parts. The appearance-time field follows AppearanceAnimated,
    // and the area choices follow ImagePresent. The area fields follow the area rules, all off
    // when there is no picture or the area is full screen.
    const struct {
        const char* name;
        std::int32_t animated;
        std::int32_t present;
        std::int32_t mode;
        std::int32_t sizeFromImage;
        WallpaperFieldsEnabled enabled;
    } cases[] = {
        {"no picture: no area choices", 0, 0, 10, 0, {false, false, {}}},
        {"animated, rectangle at coordinates", 1, 1, 10, 0, {true, true, {true, true, false, true}}},
        {"image dimensions at a cell", 0, 1, 2, 1, {false, true, {false, true, true, false}}},
        {"full screen", 1, 1, 0, 0, {true, true, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WallpaperRecord wallpaper;
        wallpaper.AppearanceAnimated = c.animated;
        wallpaper.ImagePresent = c.present;
        wallpaper.PlacementMode = c.mode;
        wallpaper.SizeFromImage = c.sizeFromImage;
        EXPECT_EQ(EnabledWallpaperFields(wallpaper), c.enabled);
    }
}

TEST_F(WallpaperEditorTest, SaveChecksInOrderAndAFailureCommitsNothing) {
    struct Case {
        const char* name;
        std::int32_t animated;
        std::int32_t present;
        std::int32_t mode;  // 10: at coordinates
        std::int32_t sizeFromImage;
        WallpaperTexts texts;
        const char* message;
        int field;
    };
    // The wallpaper checks appearance time, then time delay, then the area fields. The time is
    // read only when animated, so "fast" is ignored when the picture is shown at once. In "then
    // x_left" the image gives the size, so the empty width and height are skipped.
    const Case cases[] = {
        // clang-format off
        {"empty appearance time first", 1, 1, 10, 0, {"", "", {"", "", "", ""}},
         "Fill the field for appearance time value, please...", kWallpaperAppearanceTimeField},
        {"appearance time", 1, 1, 10, 0, {"fast", "", {}},
         "Check out the field for appearance time value, please...", kWallpaperAppearanceTimeField},
        {"shown at once: the time is not read", 0, 1, 10, 0, {"fast", "", {}},
         "Fill the field for time delay value, please...", kWallpaperTimeDelayField},
        {"time delay", 1, 1, 10, 0, {"500", "2O0", {}},
         "Check out the field for time delay value, please...", kWallpaperTimeDelayField},
        {"then the width", 1, 1, 10, 0, {"500", "200", {"", "", "", ""}},
         "Fill the field for width value, please...", kAreaWidthField},
        {"height", 0, 1, 5, 0, {"", "200", {"640", "h", "", ""}},
         "Check out the field for height value, please...", kAreaHeightField},
        {"then x_left", 0, 1, 10, 1, {"", "200", {"", "", "", ""}},
         "Fill the field for x_left value, please...", kAreaXLeftField},
        {"y_top", 0, 1, 10, 0, {"", "200", {"640", "480", "5", "top"}},
         "Check out the field for y_top value, please...", kAreaYTopField},
        // clang-format on
    };
    // The committed record is seeded first and then snapshotted. A new EditorSession built after
    // that starts from the seeded values, and `before` is what both the committed and the working
    // record must still equal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Committed().AppearanceAnimated = c.animated;
        Committed().ImagePresent = c.present;
        Committed().PlacementMode = c.mode;
        Committed().SizeFromImage = c.sizeFromImage;
        const WallpaperRecord before = Committed();
        session_.StartHistory(true);
        ui_.shown.clear();
        // BeginEdit puts the editor in edit mode. A failed save must leave it there, with its
        // working copy untouched, and must not mark the project unsaved.
        EditorSession editor(session_, {ElementKind::Wallpaper, 0, 0});
        editor.BeginEdit();
        SaveTimeFields checks(ui_);
        EXPECT_FALSE(SaveWallpaper(editor, c.texts, checks));
        EXPECT_EQ(checks.FailedField(), c.field);
        EXPECT_EQ(ui_.shown, (std::vector<Shown>{{c.message, "Error", MessageStyle::Error}}));
        EXPECT_EQ(Committed(), before);
        EXPECT_EQ(editor.Working<WallpaperRecord>(), before);
        EXPECT_EQ(editor.Mode(), EditorMode::Edit);
        EXPECT_FALSE(session_.ProjectNotSaved());
    }
}

TEST_F(WallpaperEditorTest, SaveStoresTheReadFieldsAndKeepsTheOthers) {
    EditorSession editor(session_, {ElementKind::Wallpaper, 0, 0});
    editor.BeginEdit();
    // A reference into the editor's working copy. The option commands act on it directly, as the
    // dialog's buttons would, before SaveWallpaper reads the texts.
    WallpaperRecord& working = editor.Working<WallpaperRecord>();
    ASSERT_TRUE(ChooseWallpaperOption(working, kWallpaperAnimatedId));
    ASSERT_TRUE(ChooseWallpaperOption(working, kUseRectangleId));
    ASSERT_TRUE(ChooseWallpaperOption(working, kCornerCoordinatesId));
    SaveTimeFields checks(ui_);
    // The texts are appearance time, time delay and then the area texts. All of them are read here
    // because the wallpaper is animated, shows a rectangle and sits at coordinates.
    ASSERT_TRUE(SaveWallpaper(editor, {"750", "1500", {"640", "480", "-20", "35"}}, checks));
    EXPECT_TRUE(ui_.shown.empty());
    EXPECT_EQ(editor.Mode(), EditorMode::View);
    EXPECT_TRUE(session_.ProjectNotSaved());
    const WallpaperRecord& saved = Committed();
    EXPECT_EQ(saved.AppearanceAnimated, 1);
    EXPECT_EQ(saved.AppearanceTime, 750);
    EXPECT_EQ(saved.TimeDelay, 1500);
    EXPECT_EQ(saved.SizeFromImage, 0);
    EXPECT_EQ(saved.PlacementMode, 10);
    EXPECT_EQ(std::tuple(saved.Width, saved.Height, saved.OffsetX, saved.OffsetY), std::tuple(640, 480, -20, 35));

    // Shown at once and without a picture, only the delay is read; the time and the area keep their values.
    editor.BeginEdit();
    // The same working reference is used for the second edit. Its switches now say the wallpaper
    // appears at once and has no picture.
    ASSERT_TRUE(ChooseWallpaperOption(working, kWallpaperImmediatelyId));
    ASSERT_TRUE(ChooseWallpaperOption(working, kWallpaperImageAbsentId));
    // Empty appearance time and empty area texts would fail if they were read. The save succeeds,
    // so only the delay "90" is taken. AppearanceTime keeps 750 and the area keeps 640 and -20
    // from the first save.
    ASSERT_TRUE(SaveWallpaper(editor, {"", "90", {"", "", "", ""}}, checks));
    EXPECT_EQ(Committed().AppearanceAnimated, 0);
    EXPECT_EQ(Committed().AppearanceTime, 750);
    EXPECT_EQ(Committed().TimeDelay, 90);
    EXPECT_EQ(Committed().ImagePresent, 0);
    EXPECT_EQ(std::tuple(Committed().Width, Committed().OffsetX), std::tuple(640, -20));
}

TEST_F(WallpaperEditorTest, TheFirstPictureIsCopiedAsWallpaperBmp) {
    // The existing copy is removed so this call takes the first-picture path: no replace question
    // and a "selected" notice.
    fs::remove(WallpaperImageFile(Folder()));
    EXPECT_EQ(WallpaperImageFile(Folder()), Folder() / "Wallpaper.bmp");
    WallpaperRecord wallpaper;
    const std::string text = Outside("notes.bmp", "just some text");
    const std::string picture = Outside("sky.bmp", BitmapFile(48, 20, 24, 'S'));
    // Three file answers for three calls in order: a cancelled dialog (nullopt), a text file with
    // a .bmp name, and a real 48 x 20 bitmap.
    ui_.fileAnswers = {std::nullopt, text, picture};

    SelectWallpaperImage(wallpaper, Folder(), ui_);  // cancelled
    SelectWallpaperImage(wallpaper, Folder(), ui_);  // not a bitmap
    // Neither the cancelled nor the rejected attempt creates the target file or changes any field
    // of the record.
    EXPECT_FALSE(fs::exists(WallpaperImageFile(Folder())));
    EXPECT_EQ(wallpaper, WallpaperRecord{});
    SelectWallpaperImage(wallpaper, Folder(), ui_);
    EXPECT_EQ(FileBytes(WallpaperImageFile(Folder())), FileBytes(picture));
    // The record names the copy without its extension. Only the accepted picture sets
    // ImagePresent.
    EXPECT_EQ(wallpaper.Image.ImageFile.Visible(), "Wallpaper");
    EXPECT_EQ(wallpaper.ImagePresent, 1);

    // All three runs show the same filter and title. The later-picture test expects a different
    // title.
    const PickerRun dialog{kBitmapFilter, "Select background image for the wallpaper"};
    EXPECT_EQ(ui_.pickers, (std::vector<PickerRun>{dialog, dialog, dialog}));
    EXPECT_EQ(ui_.shown,
              (std::vector<Shown>{
                  {"Operation was canceled...", "Wallpaper image selection...", MessageStyle::Notice},
                  {"The file \"" + text + "\" is not a bitmap that can be used...", "Error", MessageStyle::Error},
                  {"Wallpaper image was selected OK...", "Wallpaper selection...", MessageStyle::Notice}}));
}

TEST_F(WallpaperEditorTest, ALaterPictureReplacesItAfterTheQuestion) {
    const fs::path target = WallpaperImageFile(Folder());
    const std::string original = FileBytes(target);
    ASSERT_FALSE(original.empty());
    WallpaperRecord wallpaper = Committed();
    const std::string text = Outside("notes.bmp", "just some text");
    const std::string picture = Outside("sea.bmp", BitmapFile(64, 30, 8, 'W'));
    // Four file answers but three question answers. A cancelled picker asks nothing. After that
    // the question comes before the bitmap check, so the text file is rejected only after "Yes".
    ui_.fileAnswers = {std::nullopt, picture, text, picture};
    ui_.questionAnswers = {Answer::No, Answer::Yes, Answer::Yes};

    SelectWallpaperImage(wallpaper, Folder(), ui_);  // cancelled
    // Answering No to the replace question shows a cancellation notice titled "Saving..." and
    // leaves the file as it was.
    SelectWallpaperImage(wallpaper, Folder(), ui_);  // No
    SelectWallpaperImage(wallpaper, Folder(), ui_);  // not a bitmap
    EXPECT_EQ(FileBytes(target), original);
    SelectWallpaperImage(wallpaper, Folder(), ui_);
    EXPECT_EQ(FileBytes(target), FileBytes(picture));
    EXPECT_EQ(wallpaper.Image.ImageFile.Visible(), "Wallpaper");

    const PickerRun dialog{kBitmapFilter, "Select new background image for the wallpaper"};
    // Every run, the cancelled one included, opens the picker with the "new" title.
    EXPECT_EQ(ui_.pickers, (std::vector<PickerRun>(4, dialog)));
    const Shown question{"You selected new image for use in wallpaper.\rWould you like to replace current image?",
                         "New wallpaper image selection...", MessageStyle::Question};
    EXPECT_EQ(ui_.shown,
              (std::vector<Shown>{
                  {"Operation was canceled...", "New wallpaper image selection...", MessageStyle::Notice},
                  question,
                  {"Operation was canceled...", "Saving...", MessageStyle::Notice},
                  question,
                  {"The file \"" + text + "\" is not a bitmap that can be used...", "Error", MessageStyle::Error},
                  question,
                  {"Wallpaper image was replaced...", "Wallpaper selection...", MessageStyle::Notice}}));
}

// ---- Background image editor -------------------------------------------------------------------------------

TEST(ImageDrawing, TiledStretchedAndEachGridCellIsADrawMode) {
    // Draw modes differ from placement modes. The centre cell is draw mode 0, and 1 and 2 are
    // tiled and stretched, which is why neither has a cell. The cells map in the same row order as
    // the area grid.
    const std::int32_t cellModes[9] = {3, 4, 5, 10, 0, 6, 9, 8, 7};
    ImageBlock image;
    for (int cell = 0; cell < 9; ++cell) {
        SCOPED_TRACE(cell);
        // Resetting to 1 (tiled) each time makes the cell command's own write visible.
        image.DrawMode = 1;
        EXPECT_TRUE(ChooseImageDrawing(image, kPositionGridFirstId + cell));
        EXPECT_EQ(image.DrawMode, cellModes[cell]);
        EXPECT_EQ(DrawingCellOf(cellModes[cell]), cell);
    }
    EXPECT_TRUE(ChooseImageDrawing(image, kTiledId));
    EXPECT_EQ(image.DrawMode, 1);
    EXPECT_TRUE(ChooseImageDrawing(image, kStretchedId));
    EXPECT_EQ(image.DrawMode, 2);
    EXPECT_EQ(DrawingCellOf(1), std::nullopt);
    EXPECT_EQ(DrawingCellOf(2), std::nullopt);
    EXPECT_EQ(DrawingCellOf(11), std::nullopt);
}

TEST(ImageDrawing, LoadSchemeAndFrameSwitchesAndTheFieldsTheyEnable) {
    ImageBlock image;
    const struct {
        int id;
        // A pointer to member lets one loop cover the three switch pairs: load source, colour
        // scheme and frame.
        std::int32_t ImageBlock::*field;
        std::int32_t value;
    } switches[] = {
        {kFromResourceId, &ImageBlock::LoadFromResource, 1},
        {kFromFileId, &ImageBlock::LoadFromResource, 0},
        {kTransparentSchemeId, &ImageBlock::Transparent, 1},
        {kStandardSchemeId, &ImageBlock::Transparent, 0},
        {kDrawFrameId, &ImageBlock::Frame, 1},
        {kNoFrameId, &ImageBlock::Frame, 0},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.id);
        // Sets the opposite value first, so the later check shows the command wrote the field.
        image.*s.field = 1 - s.value;
        EXPECT_TRUE(ChooseImageDrawing(image, s.id));
        EXPECT_EQ(image.*s.field, s.value);
    }
    // The loop ends by choosing the standard scheme and no frame, so both colour fields are
    // disabled. The first flag follows Transparent and the second follows Frame.
    EXPECT_EQ(EnabledDrawingFields(image), (ImageDrawingEnabled{false, false}));
    ASSERT_TRUE(ChooseImageDrawing(image, kTransparentSchemeId));
    EXPECT_EQ(EnabledDrawingFields(image), (ImageDrawingEnabled{true, false}));
    ASSERT_TRUE(ChooseImageDrawing(image, kDrawFrameId));
    EXPECT_EQ(EnabledDrawingFields(image), (ImageDrawingEnabled{true, true}));
    const ImageBlock before = image;
    // The colour-picking commands and these other numbers return false. The final comparison shows
    // none of them altered the block.
    for (const int command : {kSelectTransparentColourId, kSelectFrameColourId, 17, 27, 32}) {
        EXPECT_FALSE(ChooseImageDrawing(image, command)) << command;
    }
    EXPECT_EQ(image, before);
}

class BackgroundImageEditorTest : public WallpaperEditorTest {
protected:
    // Adds two bitmaps to window 1 on disk and two matching image records, each with the same size
    // as its file. Later tests read image 2, Back_001_02.bmp, and expect 50 x 30 from it.
    void SetUp() override {
        WallpaperEditorTest::SetUp();
        // Window 1 gets two images, 40 x 30 and 50 x 30.
        for (int number = 1; number <= 2; ++number) {
            const std::string bytes = BitmapFile(30 + 10 * number, 30, 24);
            PutFileBytes(Folder() / (BackgroundImageName(1, number) + ".bmp"), bytes);
            ASSERT_TRUE(
                session_.Current->Window(1).Images.Add(NewBackgroundImage(1, number, {30 + 10 * number, 30, 24})));
        }
    }
};

TEST_F(BackgroundImageEditorTest, TheEditedImageIsTheWallpapersOrTheWindowsOwn) {
    // Window number 0 selects the wallpaper. Its image block lives inside the WallpaperRecord
    // working copy, and the address comparison shows the returned reference points into that copy.
    EditorSession wallpaper(session_, {ElementKind::BackgroundImage, 0, 1});
    EXPECT_EQ(&EditedImageBlock(wallpaper), &wallpaper.Working<WallpaperRecord>().Image);
    EXPECT_EQ(EditedImageFile(wallpaper), Folder() / "Wallpaper.bmp");
    // Window 1, image 2 is edited in a BackgroundImageRecord. Its file name is built from both
    // numbers.
    EditorSession window(session_, {ElementKind::BackgroundImage, 1, 2});
    EXPECT_EQ(&EditedImageBlock(window), &window.Working<BackgroundImageRecord>().Image);
    EXPECT_EQ(EditedImageFile(window), Folder() / "Back_001_02.bmp");
}

TEST_F(BackgroundImageEditorTest, TransparentColourFromTheChooserOrThePictureOrNotAtAll) {
    const std::string question =
        "To select new transparent color, click, please:\rYES - if you want use standard scheme for color "
        "selection\rNO - if you want to select the color from image\rCANCEL - if you don't want to change "
        "transparent color";
    const Shown asked{question, "New transparent color selection...", MessageStyle::Choice};
    const Shown canceled{"Operation was canceled...", "New transparent color selection...", MessageStyle::Notice};
    const fs::path file = Folder() / "Back_001_02.bmp";
    const PickerRun chooser{"colour", "Select new transparent color"};
    const PickerRun fromImage{"colour from image", file.string()};
    // The three-way question picks the source. Yes opens the colour chooser, No picks from the
    // image file (the picker title is the file's path), and Cancel opens nothing. A cancelled
    // picker adds a notice and keeps 0x00FFFFFF.
    const struct {
        const char* name;
        Answer answer;
        std::optional<std::int32_t> colour;
        std::int32_t result;
        std::vector<PickerRun> pickers;
        std::vector<Shown> shown;
    } cases[] = {
        {"chooser", Answer::Yes, 0x00112233, 0x00112233, {chooser}, {asked}},
        {"chooser cancelled", Answer::Yes, std::nullopt, 0x00FFFFFF, {chooser}, {asked, canceled}},
        {"from the picture", Answer::No, 0x00405060, 0x00405060, {fromImage}, {asked}},
        {"picture cancelled", Answer::No, std::nullopt, 0x00FFFFFF, {fromImage}, {asked, canceled}},
        {"no change", Answer::Cancel, std::nullopt, 0x00FFFFFF, {}, {asked}},
    };
    // A new EditorSession per case gives a fresh working copy. That is why each case can assert
    // the starting colour again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUi ui;
        ui.questionAnswers = {c.answer};
        // A colour answer is queued only when a picker will run, so a Cancel answer leaves no
        // unused answer behind.
        if (c.answer != Answer::Cancel) ui.colourAnswers = {c.colour};
        EditorSession editor(session_, {ElementKind::BackgroundImage, 1, 2});
        ImageBlock& image = EditedImageBlock(editor);
        ASSERT_EQ(image.TransparentColor, 0x00FFFFFF);
        ChooseTransparentColour(image, EditedImageFile(editor), ui);
        EXPECT_EQ(image.TransparentColor, c.result);
        EXPECT_EQ(ui.pickers, c.pickers);
        EXPECT_EQ(ui.shown, c.shown);
    }
}

TEST_F(BackgroundImageEditorTest, FrameColourFromTheChooser) {
    EditorSession editor(session_, {ElementKind::BackgroundImage, 0, 1});
    ImageBlock& image = EditedImageBlock(editor);
    // Takes the starting frame colour from the working copy, so the cancelled call can be shown to
    // keep it.
    const std::int32_t yellow = image.FrameColor;
    // The first chooser run is cancelled (nullopt) and the second returns a colour. Only the
    // cancellation produces a message.
    ui_.colourAnswers = {std::nullopt, 0x000000FF};
    ChooseFrameColour(image, ui_);
    EXPECT_EQ(image.FrameColor, yellow);
    ChooseFrameColour(image, ui_);
    EXPECT_EQ(image.FrameColor, 0x000000FF);
    EXPECT_EQ(ui_.pickers, (std::vector<PickerRun>(2, {"colour", "Select new frame color"})));
    EXPECT_EQ(
        ui_.shown,
        (std::vector<Shown>{{"Operation was canceled...", "New frame color selection...", MessageStyle::Notice}}));
}

TEST_F(BackgroundImageEditorTest, FrameSizeIsCheckedOnlyWhenAFrameIsDrawn) {
    struct Case {
        const char* name;
        int frameChoice;
        std::string width;
        std::string height;
        const char* message;  // nullptr: saved
        int field;
    };
    // Width is checked before height, and both are read only when a frame is drawn. With no frame,
    // "?" is ignored and the committed size stays at its starting 2, 2. Blanks in " 4" and "6 "
    // are accepted.
    const Case cases[] = {
        {"empty width", kDrawFrameId, "", "", "Fill the field for frame border width value, please...",
         kFrameWidthField},
        {"width before height", kDrawFrameId, "a", "", "Check out the field for frame border width value, please...",
         kFrameWidthField},
        {"empty height", kDrawFrameId, "3", "", "Fill the field for frame border height value, please...",
         kFrameHeightField},
        {"height", kDrawFrameId, "3", "3px", "Check out the field for frame border height value, please...",
         kFrameHeightField},
        {"no frame: fields ignored", kNoFrameId, "", "?", nullptr, 0},
        {"frame", kDrawFrameId, " 4", "6 ", nullptr, 0},
    };
    // Every case runs once for the wallpaper image (window 0) and once for window 1's image 2.
    // Both kinds of saved record are covered.
    for (const EditorSelection selection :
         {EditorSelection{ElementKind::BackgroundImage, 0, 1}, EditorSelection{ElementKind::BackgroundImage, 1, 2}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " in window " << selection.WndNumber);
            // Whole snapshots of the parameters and of window 1 show that a failed save changes
            // nothing anywhere, not only in the edited block.
            const ProgramParameters parametersBefore = session_.Current->Parameters;
            const WindowRecord windowBefore = session_.Current->Window(1);
            session_.StartHistory(true);
            ScriptedUi ui;
            EditorSession editor(session_, selection);
            editor.BeginEdit();
            ImageBlock& image = EditedImageBlock(editor);
            ASSERT_TRUE(ChooseImageDrawing(image, c.frameChoice));
            // Stretched is chosen in every case, so a successful save must commit DrawMode 2 along
            // with the frame switch.
            ASSERT_TRUE(ChooseImageDrawing(image, kStretchedId));
            SaveTimeFields checks(ui);
            const bool saved = SaveBackgroundImage(editor, c.width, c.height, checks);
            // A reference to the committed block of whichever record the selection names. It is
            // used both to check the save and to reset it below.
            ImageBlock& committed = selection.WndNumber == 0 ? session_.Current->Parameters.Wallpaper.Image
                                                             : session_.Current->Window(1).Image(2).Image;
            if (c.message) {
                EXPECT_FALSE(saved);
                EXPECT_EQ(checks.FailedField(), c.field);
                EXPECT_EQ(ui.shown, (std::vector<Shown>{{c.message, "Error", MessageStyle::Error}}));
                EXPECT_EQ(session_.Current->Parameters, parametersBefore);
                EXPECT_EQ(session_.Current->Window(1), windowBefore);
                EXPECT_FALSE(session_.ProjectNotSaved());
                continue;
            }
            EXPECT_TRUE(saved);
            EXPECT_TRUE(ui.shown.empty());
            EXPECT_TRUE(session_.ProjectNotSaved());
            EXPECT_EQ(committed.DrawMode, 2);
            EXPECT_EQ(committed.Frame, c.frameChoice == kDrawFrameId ? 1 : 0);
            const auto frameSize = std::pair(committed.FrameWidth, committed.FrameHeight);
            EXPECT_EQ(frameSize, c.frameChoice == kDrawFrameId ? std::pair(4, 6) : std::pair(2, 2));
            // The other image of the window is not touched.
            EXPECT_EQ(session_.Current->Window(1).Image(1), windowBefore.Image(1));
            // Back to the starting values for the next case.
            committed.FrameWidth = 2;
            committed.FrameHeight = 2;
        }
    }
}

// Builds bitmaps of each depth. Colour counts are 2 to the power of the bit depth up to 16 bits,
// while 24 and 32 bits read "True color". A negative height argument, as for 9 x -4, is reported
// as its magnitude.
TEST(DescribeImageFile, SizeResolutionAndFileSize) {
    TempFolder folder;
    const struct {
        std::string bytes;
        const char* dimensions;
        const char* resolution;
    } cases[] = {
        {BitmapFile(2, 3, 1), "2 x 3 pixels", "2 colors (1 bit per pixel)"},
        {BitmapFile(7, 5, 4), "7 x 5 pixels", "16 colors (4 bits per pixel)"},
        {BitmapFile(120, 80, 8), "120 x 80 pixels", "256 colors (8 bits per pixel)"},
        {BitmapFile(9, -4, 16), "9 x 4 pixels", "65536 colors (16 bits per pixel)"},
        {BitmapFile(640, 1, 24), "640 x 1 pixels", "True color (24 bits per pixel)"},
        {BitmapFile(3, 3, 32), "3 x 3 pixels", "True color (32 bits per pixel)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dimensions);
        PutFileBytes(folder.Path() / "picture.bmp", c.bytes);
        const ImageFileFacts facts = DescribeImageFile(folder.Path() / "picture.bmp");
        EXPECT_EQ(facts.Dimensions, c.dimensions);
        EXPECT_EQ(facts.ColourResolution, c.resolution);
    }
    // A 24-bit row of 2 pixels takes 6 bytes and is padded to a multiple of 4, giving 8. So the
    // file is 54 + 2 × 8 = 70 bytes.
    PutFileBytes(folder.Path() / "small.bmp", BitmapFile(2, 2, 24));  // 54 + 2 rows of 8 bytes
    EXPECT_EQ(DescribeImageFile(folder.Path() / "small.bmp").FileSize, "70 bytes");
    // A file that is not a bitmap still has a size: "not a picture" is 13 bytes. The two picture
    // facts become "unknown".
    PutFileBytes(folder.Path() / "text.bmp", "not a picture");
    const ImageFileFacts text = DescribeImageFile(folder.Path() / "text.bmp");
    EXPECT_EQ(std::tuple(text.Dimensions, text.ColourResolution, text.FileSize),
              std::tuple("unknown", "unknown", "13 bytes"));
    // A missing file gives "unknown" for all three facts, file size included.
    const ImageFileFacts missing = DescribeImageFile(folder.Path() / "missing.bmp");
    EXPECT_EQ(std::tuple(missing.Dimensions, missing.ColourResolution, missing.FileSize),
              std::tuple("unknown", "unknown", "unknown"));
}

TEST_F(BackgroundImageEditorTest, TheDrawingAreaLineForTheWallpaperAndForAWindow) {
    // The wallpaper picture is 48 x 20, while window 1's image 2 is 50 x 30 from SetUp. The
    // image-dimensions case must show these sizes, not the 300 x 200 stored in the record.
    PutFileBytes(Folder() / "Wallpaper.bmp", BitmapFile(48, 20, 24));
    struct Case {
        const char* name;
        std::int32_t mode;
        std::int32_t sizeFromImage;
        DrawingAreaText wallpaper;
        DrawingAreaText window;
    };
    const Case cases[] = {
        {"full area", 0, 1, {"Drawing area - full screen area", ""}, {"Drawing area - full window client area", ""}},
        {"rectangle in the centre",
         1,
         0,
         {"Centering the image rectangle inside full screen area", "300 x 200 pixels"},
         {"Centering the image rectangle inside window client area", "300 x 200 pixels"}},
        {"rectangle at a cell",
         6,
         0,
         {"Rectangular area -", "300 x 200 pixels"},
         {"Rectangular area -", "300 x 200 pixels"}},
        {"image dimensions at coordinates",
         10,
         1,
         {"Rectangular area -", "48 x 20 pixels (image dimensions)"},
         {"Rectangular area -", "50 x 30 pixels (image dimensions)"}},
    };
    // New editors per case give fresh working copies. The mode, switch and size are written
    // straight into them, without the choice commands.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorSession wallpaper(session_, {ElementKind::BackgroundImage, 0, 1});
        WallpaperRecord& w = wallpaper.Working<WallpaperRecord>();
        // Assigns four fields in one step. The size 300 x 200 appears in the text only when a
        // rectangle is used.
        std::tie(w.PlacementMode, w.SizeFromImage, w.Width, w.Height) = std::tuple(c.mode, c.sizeFromImage, 300, 200);
        EXPECT_EQ(DescribeDrawingArea(wallpaper), c.wallpaper);
        EditorSession window(session_, {ElementKind::BackgroundImage, 1, 2});
        BackgroundImageRecord& image = window.Working<BackgroundImageRecord>();
        std::tie(image.PlacementMode, image.SizeFromImage, image.Width, image.Height) =
            std::tuple(c.mode, c.sizeFromImage, 300, 200);
        EXPECT_EQ(DescribeDrawingArea(window), c.window);
    }
    // A picture that cannot be read still names its area.
    fs::remove(Folder() / "Back_001_02.bmp");
    // With the file removed, the second line names the image dimensions without numbers. The area
    // line is still written.
    EditorSession window(session_, {ElementKind::BackgroundImage, 1, 2});
    window.Working<BackgroundImageRecord>().PlacementMode = 4;
    EXPECT_EQ(DescribeDrawingArea(window), (DrawingAreaText{"Rectangular area -", "image dimensions"}));
}

}  // namespace
}  // namespace gux
