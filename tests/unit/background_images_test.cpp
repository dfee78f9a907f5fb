// A window's list of background images: replace, add, delete and move on real files of the project folder,
// with the image that gives the window its size guarded, and the selected image's area and position.

#include "editors/window/background_images.h"

#include <gtest/gtest.h>

#include <set>

#include "bitmap_files.h"
#include "file_bytes.h"
#include "model/new_controls.h"
#include "program_folder_fixture.h"
#include "scripted_ui.h"

namespace gux {
namespace {

namespace fs = std::filesystem;
using Shown = ScriptedUi::Shown;
using PickerRun = ScriptedUi::PickerRun;

// The add and replace dialogs share this caption. The tests compare whole Shown values, so every
// text, caption and style below must match exactly, and each "\r" stays inside the text as its
// line break.
constexpr const char* kSelectionCaption = "New image selection...";
// This is shown after the user answers No to the add or replace question. It differs from the
// notice shown when the file dialog itself is cancelled, which uses the selection caption.
const Shown kCanceledOnSaving{"Operation was canceled...", "Saving...", MessageStyle::Notice};
const Shown kAdded{"New image was added...", kSelectionCaption, MessageStyle::Notice};
// Asked only when image 1 is deleted while SizeMode is 1. Deleting any other image, or deleting
// under another size mode, asks nothing.
const Shown kDeleteQuestion{
    "This image dimensions define the size of current window.\rAre you sure deleting this image?", "Delete image...",
    MessageStyle::Question};
// Asked after Yes to the delete question, and only when other images remain. Yes sets SizeMode to
// 2 with the deleted image's dimensions. No keeps SizeMode 1 and leaves the window size as it was.
const Shown kFixSizeQuestion{
    "This image dimensions define the size of current window.\rWould you like to fix current window dimensions (or "
    "they'll be \rchanged to dimensions of new first image)?",
    "Window dimensions...", MessageStyle::Question};
// Asked before a move swaps image 1 with image 2, in either direction, while SizeMode is 1.
constexpr const char* kMoveQuestion =
    "You want to replace the image, which defines the window size...\rWould you like to replace current image ( new "
    "window size\rwill be based on new image dimensions )?";

// The picture `width` pixels wide (and 6 high), each width with pixels of its own.
std::string Picture(int width) {
    // The fill byte is the width itself, so a 10-wide picture is filled with byte 10. Files of
    // different widths therefore differ in their pixels, and a file swapped with another fails the
    // byte comparison in ExpectFilesFollowRecords.
    return BitmapFile(width, 6, 24, static_cast<char>(width));
}

// Every helper and test works on window 1 of the current project. Scripted answers go in through
// ui_, and the messages and file dialogs it records come out of it.
class BackgroundImagesTest : public ProgramFolderFixture {
protected:
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        // Chosen writes into this folder, beside the project folder, so an add or replace has to
        // copy the file into the project.
        fs::create_directories(Pictures());
    }

    WindowRecord& Window() { return session_.Current->Window(1); }
    fs::path Folder() const { return session_.CurrentProjectFolder(); }
    fs::path Pictures() const { return folder_.Path() / "Pictures"; }
    // The file name a record at `number` must have after any change, for example "Back_001_02.bmp"
    // for position 2.
    fs::path Position(int number) const { return Folder() / (BackgroundImageName(1, number) + ".bmp"); }

    // The picture of `width` outside the project, as the file dialog hands it over.
    std::string Chosen(int width) {
        // The name depends only on the width, so a second Chosen(30) rewrites the same file.
        const fs::path file = Pictures() / ("w" + std::to_string(width) + ".bmp");
        PutFileBytes(file, Picture(width));
        return file.string();
    }
    // Adds images 10, 20, ... pixels wide up to `count`, then forgets what the adding showed.
    void AddImages(int count) {
        // Image n ends up n * 10 pixels wide, so the widths 10, 20, 30 show the order. A window
        // that already has `count` or more images gets nothing.
        while (Window().ImageCount() < count) {
            ui_.fileAnswers.push_back(Chosen(10 * (Window().ImageCount() + 1)));
            // This answers the add question. No other question comes up while adding.
            ui_.questionAnswers.push_back(Answer::Yes);
            ASSERT_TRUE(AddImage(session_, 1, ui_).Changed);
        }
        ui_.shown.clear();
        ui_.pickers.clear();
        // Starting the history again makes ProjectNotSaved() false, which the tests rely on before
        // their own change.
        session_.StartHistory(true);
    }
    // The widths of the images in number order, as their records have them.
    std::vector<int> Widths() {
        std::vector<int> widths;
        for (const BackgroundImageRecord& image : Window().Images) widths.push_back(image.Image.ImageWidth);
        return widths;
    }
    // Each record names the file of its position, which holds the record's picture; no other image file of
    // the window and no temporary file is left in the folder.
    void ExpectFilesFollowRecords() {
        std::set<fs::path> expected;
        // This builds the set of position names in use, so the folder scan below can flag any
        // other image file of the window.
        for (int number = 1; number <= Window().ImageCount(); ++number) {
            SCOPED_TRACE(number);
            const BackgroundImageRecord& image = Window().Image(number);
            EXPECT_EQ(image.Image.ImageFile.Visible(), BackgroundImageName(1, number));
            EXPECT_EQ(image.Image.ImageNumber, number);
            // Compares the file's bytes with the picture its record's width implies. A file left
            // at the wrong position after a rename or swap has the wrong fill and fails here.
            EXPECT_EQ(FileBytes(ImageFileOf(image, Folder())), Picture(image.Image.ImageWidth));
            expected.insert(Position(number));
        }
        for (const auto& entry : fs::directory_iterator(Folder())) {
            const std::string name = entry.path().filename().string();
            // After deleting from four images down to three, for example, a remaining
            // Back_001_04.bmp is reported here.
            EXPECT_FALSE(name.starts_with("Back_001_") && !expected.contains(entry.path())) << "left over: " << name;
            EXPECT_FALSE(name.starts_with("~") || entry.path().extension() == ".tmp") << "temporary: " << name;
        }
    }

    // The test fills the fileAnswers and questionAnswers queues before a call. Each question or
    // file dialog takes the next entry, and a test checks that an answer was used by finding its
    // queue empty.
    ScriptedUi ui_;
};

TEST_F(BackgroundImagesTest, ListCountAndSelectedImageTexts) {
    EXPECT_TRUE(ImageListItems(Window(), Folder()).empty());
    // The count caption starts with a space, and so does the selected caption when it names an
    // image. The "None" caption does not.
    EXPECT_EQ(ImageCountCaption(Window()), " Number of images for this window = 0");
    EXPECT_EQ(SelectedImageCaption(Window(), 1), "Selected Image - None");
    AddImages(2);
    EXPECT_EQ(ImageListItems(Window(), Folder()),
              (std::vector<std::string>{"Back_001_01 (10 x 6)", "Back_001_02 (20 x 6)"}));
    EXPECT_EQ(ImageCountCaption(Window()), " Number of images for this window = 2");
    EXPECT_EQ(SelectedImageCaption(Window(), 2), " Selected Image - Back_001_02");
    // Selections 0 and 3 fall outside the two images and give "None".
    EXPECT_EQ(SelectedImageCaption(Window(), 0), "Selected Image - None");
    EXPECT_EQ(SelectedImageCaption(Window(), 3), "Selected Image - None");
    // The list shows the size of the file as it is now.
    PutFileBytes(Position(1), Picture(70));
    EXPECT_EQ(ImageListItems(Window(), Folder())[0], "Back_001_01 (70 x 6)");
}

TEST_F(BackgroundImagesTest, AddAsksThenCopiesTheBitmapAndAppendsItsRecord) {
    const std::string text = (Pictures() / "notes.bmp").string();
    PutFileBytes(text, "just some text");
    // These cases run in order: the dialog cancelled, a bitmap refused at the question, a text
    // file accepted at the question, and a bitmap accepted. The cancelled dialog asks no question,
    // so three answers serve four runs.
    ui_.fileAnswers = {std::nullopt, Chosen(30), text, Chosen(30)};
    ui_.questionAnswers = {Answer::No, Answer::Yes, Answer::Yes};
    // None of the three refusals copies a file or marks the project as changed.
    for (int refused = 0; refused < 3; ++refused) EXPECT_FALSE(AddImage(session_, 1, ui_).Changed) << refused;
    EXPECT_EQ(Window().ImageCount(), 0);
    EXPECT_FALSE(fs::exists(Position(1)));
    EXPECT_FALSE(session_.ProjectNotSaved());

    // The fourth file passes the question and the bitmap check. It is copied to Back_001_01.bmp,
    // and its record is appended and selected.
    const ContentChange added = AddImage(session_, 1, ui_);
    EXPECT_TRUE(added.Changed);
    EXPECT_EQ(added.Selection, 1);
    EXPECT_TRUE(session_.ProjectNotSaved());
    ASSERT_EQ(Widths(), (std::vector<int>{30}));
    const BackgroundImageRecord& image = Window().Image(1);
    EXPECT_EQ(std::tuple(image.Image.ImageWidth, image.Image.ImageHeight), std::tuple(30, 6));
    EXPECT_EQ(std::tuple(image.PlacementMode, image.SizeFromImage), std::tuple(1, 1));  // centred, its own size
    ExpectFilesFollowRecords();

    const Shown question{"You selected new image...\rWould you like to add this image?", kSelectionCaption,
                         MessageStyle::Question};
    // The text file is asked about before it is found not to be a bitmap, so its error comes after
    // its question.
    EXPECT_EQ(ui_.shown,
              (std::vector<Shown>{
                  {"Operation was canceled...", kSelectionCaption, MessageStyle::Notice},
                  question,
                  kCanceledOnSaving,
                  question,
                  {"The file \"" + text + "\" is not a bitmap that can be used...", "Error", MessageStyle::Error},
                  question,
                  kAdded,
              }));
    // All four runs open the file dialog, the cancelled one included, with the same filter and
    // title.
    EXPECT_EQ(ui_.pickers, (std::vector<PickerRun>(4, {"file BMP-files (*.bmp)|*.bmp||", "Add new image"})));
}

TEST_F(BackgroundImagesTest, TheTenthImageIsAddedAndTheEleventhRefused) {
    // Nine images 10 to 90 wide, so the next one is number 10.
    AddImages(9);
    ui_.fileAnswers = {Chosen(100)};
    ui_.questionAnswers = {Answer::Yes};
    const ContentChange tenth = AddImage(session_, 1, ui_);
    EXPECT_TRUE(tenth.Changed);
    EXPECT_EQ(tenth.Selection, 10);
    EXPECT_EQ(Window().Image(10).Image.ImageFile.Visible(), "Back_001_10");
    EXPECT_EQ(ui_.shown.back(), kAdded);
    ui_.shown.clear();
    ui_.pickers.clear();
    session_.StartHistory(true);

    EXPECT_FALSE(AddImage(session_, 1, ui_).Changed);  // no file dialog: the script has no file to give
    // The limit is checked before the file dialog opens, so no picker run is recorded and no file
    // answer is used.
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"Maximal number of background images was achieved...", kSelectionCaption,
                                              MessageStyle::Error}}));
    EXPECT_TRUE(ui_.pickers.empty());
    EXPECT_EQ(Widths(), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_FALSE(session_.ProjectNotSaved());
    ExpectFilesFollowRecords();
}

TEST_F(BackgroundImagesTest, AnAddThatCannotCopyAddsNothing) {
    AddImages(1);
    // A folder under the name Back_001_02.bmp makes the copy of the second image fail.
    fs::create_directory(Position(2));  // something in the way of the new image's file
    const std::string chosen = Chosen(20);
    ui_.fileAnswers = {chosen};
    ui_.questionAnswers = {Answer::Yes};
    EXPECT_FALSE(AddImage(session_, 1, ui_).Changed);
    ASSERT_EQ(ui_.shown.size(), 2u);
    // Only the start of the text is fixed. The reason after the colon comes from the failed copy
    // and is not compared. shown[0] is the add question.
    EXPECT_TRUE(ui_.shown[1].Text.starts_with("The file \"" + chosen + "\" could not be copied into the project: "))
        << ui_.shown[1].Text;
    EXPECT_EQ(ui_.shown[1].Caption, "Error");
    EXPECT_EQ(Widths(), (std::vector<int>{10}));
    // The failed add leaves the obstacle in place and adds no record.
    EXPECT_TRUE(fs::is_directory(Position(2)));
    EXPECT_FALSE(session_.ProjectNotSaved());
}

TEST_F(BackgroundImagesTest, ReplaceCopiesOverTheSelectedImageAfterTheQuestion) {
    // With no images, the error comes before any file dialog, under the "Replace image..."
    // caption.
    EXPECT_FALSE(ReplaceImage(session_, 1, 1, ui_).Changed);
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"There are no background images for this window...", "Replace image...",
                                              MessageStyle::Error}}));
    AddImages(3);
    const std::string text = (Pictures() / "notes.bmp").string();
    PutFileBytes(text, "just some text");
    // This is the same sequence of refusals as in the add test, now aimed at image 2.
    ui_.fileAnswers = {std::nullopt, Chosen(77), text, Chosen(77)};
    ui_.questionAnswers = {Answer::No, Answer::Yes, Answer::Yes};
    for (int refused = 0; refused < 3; ++refused) EXPECT_FALSE(ReplaceImage(session_, 1, 2, ui_).Changed) << refused;
    EXPECT_EQ(Widths(), (std::vector<int>{10, 20, 30}));
    EXPECT_FALSE(session_.ProjectNotSaved());
    ExpectFilesFollowRecords();

    const ContentChange replaced = ReplaceImage(session_, 1, 2, ui_);
    EXPECT_TRUE(replaced.Changed);
    EXPECT_EQ(replaced.Selection, 2);
    EXPECT_TRUE(session_.ProjectNotSaved());
    // Only image 2's record changes. Its file keeps the name Back_001_02.bmp and now holds the
    // 77-wide picture.
    EXPECT_EQ(Widths(), (std::vector<int>{10, 77, 30}));
    ExpectFilesFollowRecords();
    const Shown question{"You selected new image...\rWould you like to replace current image?", kSelectionCaption,
                         MessageStyle::Question};
    EXPECT_EQ(ui_.shown,
              (std::vector<Shown>{
                  {"Operation was canceled...", kSelectionCaption, MessageStyle::Notice},
                  question,
                  kCanceledOnSaving,
                  question,
                  {"The file \"" + text + "\" is not a bitmap that can be used...", "Error", MessageStyle::Error},
                  question,
                  {"Current image was replaced...", "Replace image...", MessageStyle::Notice},
              }));
    EXPECT_EQ(ui_.pickers, (std::vector<PickerRun>(4, {"file BMP-files (*.bmp)|*.bmp||", "Replace current image"})));
}

TEST_F(BackgroundImagesTest, DeleteMovesTheLaterImagesUpWithTheirFiles) {
    EXPECT_FALSE(DeleteImage(session_, 1, 1, ui_).Changed);
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"There are no background images for this window...", "Delete image...",
                                              MessageStyle::Error}}));
    ui_.shown.clear();
    AddImages(4);
    const struct {
        int selection;
        std::vector<int> widths;
    } steps[] = {{2, {10, 30, 40}}, {3, {10, 30}}, {1, {30}}, {1, {}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.selection);
        // History is restarted before each step, so ProjectNotSaved() shows that step's change
        // alone.
        session_.StartHistory(true);
        const ContentChange deleted = DeleteImage(session_, 1, step.selection, ui_);
        EXPECT_TRUE(deleted.Changed);
        EXPECT_EQ(deleted.Selection, step.selection);
        EXPECT_EQ(Widths(), step.widths);
        EXPECT_TRUE(session_.ProjectNotSaved());
        ExpectFilesFollowRecords();
    }
    EXPECT_TRUE(ui_.shown.empty());  // no question while the window has a size of its own
    EXPECT_EQ(Window().SizeMode, 0);
}

TEST_F(BackgroundImagesTest, DeletingTheImageThatGivesTheWindowItsSize) {
    struct Case {
        const char* name;
        int count;
        int selection;
        std::vector<Answer> answers;
        std::vector<Shown> shown;
        bool changed;
        std::int32_t sizeMode;
        std::pair<int, int> size;
        std::vector<int> widths;
    };
    const Shown canceled{"Operation was canceled...", "Delete image...", MessageStyle::Notice};
    // In the expectations, sizeMode 2 with 10 x 6 means the window took the deleted first image's
    // dimensions. sizeMode 1 with 300 x 200 means the window was left alone.
    const Case cases[] = {
        // Nothing else can give the size: the window keeps the one the image gave it.
        {"the only image", 1, 1, {Answer::Yes}, {kDeleteQuestion}, true, 2, {10, 6}, {}},
        {"the only image kept", 1, 1, {Answer::No}, {kDeleteQuestion, canceled}, false, 1, {300, 200}, {10}},
        {"the first of three, size fixed",
         3,
         1,
         {Answer::Yes, Answer::Yes},
         {kDeleteQuestion, kFixSizeQuestion},
         true,
         2,
         {10, 6},
         {20, 30}},
        {"the first of three, the next one gives the size",
         3,
         1,
         {Answer::Yes, Answer::No},
         {kDeleteQuestion, kFixSizeQuestion},
         true,
         1,
         {300, 200},
         {20, 30}},
        {"the first of three kept",
         3,
         1,
         {Answer::No},
         {kDeleteQuestion, canceled},
         false,
         1,
         {300, 200},
         {10, 20, 30}},
        {"another image", 3, 2, {}, {}, true, 1, {300, 200}, {10, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window().Images = {};
        // This clears the records and their files so that each case adds from width 10 again.
        // Without it, AddImages would keep the images left by the previous case.
        for (int number = 1; number <= 3; ++number) fs::remove(Position(number));
        AddImages(c.count);
        // SizeMode 1 with a size unlike any image's makes it visible whether the deletion changed
        // the window's dimensions.
        Window().SizeMode = 1;
        Window().WindowWidth = 300;
        Window().WindowHeight = 200;
        ui_.questionAnswers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(DeleteImage(session_, 1, c.selection, ui_).Changed, c.changed);
        // An empty queue shows that exactly the listed questions were asked, one answer each.
        EXPECT_TRUE(ui_.questionAnswers.empty());
        EXPECT_EQ(ui_.shown, c.shown);
        EXPECT_EQ(Window().SizeMode, c.sizeMode);
        EXPECT_EQ(std::pair(Window().WindowWidth, Window().WindowHeight), c.size);
        EXPECT_EQ(Widths(), c.widths);
        EXPECT_EQ(session_.ProjectNotSaved(), c.changed);
        ExpectFilesFollowRecords();
    }
}

TEST_F(BackgroundImagesTest, MovesSwapRecordsAndFiles) {
    // The count 0 pass runs first. AddImages(1) then gives the count 1 pass, and both counts
    // refuse either move with an error for each direction.
    for (const int count : {0, 1}) {
        AddImages(count);
        EXPECT_FALSE(MoveImageUp(session_, 1, 1, ui_).Changed);
        EXPECT_FALSE(MoveImageDown(session_, 1, 1, ui_).Changed);
        EXPECT_EQ(ui_.shown, (std::vector<Shown>{
                                 {"There are no images for moving...", "Move Up image...", MessageStyle::Error},
                                 {"There are no images for moving...", "Move Down image...", MessageStyle::Error}}))
            << count;
        ui_.shown.clear();
    }
    // Only two images are added here, on top of the one left by the loop, giving widths 10, 20,
    // 30.
    AddImages(3);
    // The first up and the last down do nothing, silently.
    EXPECT_FALSE(MoveImageUp(session_, 1, 1, ui_).Changed);
    EXPECT_FALSE(MoveImageDown(session_, 1, 3, ui_).Changed);
    EXPECT_TRUE(ui_.shown.empty());
    EXPECT_FALSE(session_.ProjectNotSaved());

    // Image 3 (30) swaps with image 2. The selection follows it to 2, and the two files swap
    // contents under their position names.
    const ContentChange up = MoveImageUp(session_, 1, 3, ui_);
    EXPECT_TRUE(up.Changed);
    EXPECT_EQ(up.Selection, 2);
    EXPECT_EQ(Widths(), (std::vector<int>{10, 30, 20}));
    EXPECT_TRUE(session_.ProjectNotSaved());
    ExpectFilesFollowRecords();
    // From 10, 30, 20, moving image 1 down gives 30, 10, 20, and the selection becomes 2.
    const ContentChange down = MoveImageDown(session_, 1, 1, ui_);
    EXPECT_EQ(down.Selection, 2);
    EXPECT_EQ(Widths(), (std::vector<int>{30, 10, 20}));
    ExpectFilesFollowRecords();
    EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(BackgroundImagesTest, MovingTheImageThatGivesTheWindowItsSizeAsksFirst) {
    AddImages(3);
    // The steps run on one window in order. The two Yes steps swap images 1 and 2 and then swap
    // them back.
    Window().SizeMode = 1;
    const struct {
        const char* name;
        bool up;
        int selection;
        std::optional<Answer> answer;  // nothing: not asked
        std::vector<int> widths;
    } steps[] = {
        {"the first down, kept", false, 1, Answer::No, {10, 20, 30}},
        {"the second up, kept", true, 2, Answer::No, {10, 20, 30}},
        {"the first down", false, 1, Answer::Yes, {20, 10, 30}},
        {"the second up", true, 2, Answer::Yes, {10, 20, 30}},
        {"two others", false, 2, std::nullopt, {10, 30, 20}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        ui_.shown.clear();
        session_.StartHistory(true);
        if (step.answer) ui_.questionAnswers = {*step.answer};
        // MoveImageUp and MoveImageDown share a signature, so the step picks either one as a
        // function pointer.
        const ContentChange moved = (step.up ? MoveImageUp : MoveImageDown)(session_, 1, step.selection, ui_);
        const bool changed = !step.answer || *step.answer == Answer::Yes;
        EXPECT_EQ(moved.Changed, changed);
        // On a change the selection follows the moved image: up subtracts 1 and down adds 1. A
        // refused move keeps it where it was.
        EXPECT_EQ(moved.Selection, changed ? step.selection + (step.up ? -1 : 1) : step.selection);
        std::vector<Shown> shown;
        if (step.answer) {
            shown.push_back(
                {kMoveQuestion, step.up ? "Move Up Image..." : "Move Down Image...", MessageStyle::Question});
        }
        EXPECT_EQ(ui_.shown, shown);
        EXPECT_EQ(Widths(), step.widths);
        EXPECT_EQ(session_.ProjectNotSaved(), changed);
        EXPECT_EQ(Window().SizeMode, 1);
        ExpectFilesFollowRecords();
    }
}

// A record whose file does not have its position's name (as an older project may hold), and something else
// under that name, make a rename fail half way: everything goes back.
class FailedRenameTest : public BackgroundImagesTest {
protected:
    void SetUp() override {
        BackgroundImagesTest::SetUp();
        // Three images are added, 10, 20 and 30 wide, at positions 1 to 3.
        AddImages(3);
    }
    // Image `number`'s file becomes "Custom.bmp"; a folder takes its position's name.
    void GiveOwnName(int number) {
        // The image keeps its picture but loses its position name, and the folder created below
        // takes that name instead.
        fs::rename(Position(number), Folder() / "Custom.bmp");
        Window().Image(number).Image.ImageFile.Assign("Custom");
        fs::create_directory(Position(number));
        // This snapshot is taken after the change of name, so ExpectNothingChanged compares
        // against the record that names "Custom".
        before_ = Window();
    }
    void ExpectNothingChanged(const Shown& message) {
        EXPECT_EQ(ui_.shown, (std::vector<Shown>{message}));
        EXPECT_EQ(Window(), before_);
        for (int number = 1; number <= 3; ++number) {
            SCOPED_TRACE(number);
            // ImageFileOf follows each record's own name, so the renamed image is read from
            // Custom.bmp. Every file must still hold its original picture, including any deleted
            // or renamed along the way.
            EXPECT_EQ(FileBytes(ImageFileOf(Window().Image(number), Folder())), Picture(10 * number));
        }
        EXPECT_FALSE(session_.ProjectNotSaved());
        for (const auto& entry : fs::directory_iterator(Folder())) {
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        }
    }

    WindowRecord before_;
};

TEST_F(FailedRenameTest, DeleteNamesTheFileAndChangesNothing) {
    // Deleting image 1 moves image 3's file to Back_001_02.bmp, where the folder stands. The whole
    // deletion is rolled back and the message names the file that could not move.
    GiveOwnName(2);
    EXPECT_FALSE(DeleteImage(session_, 1, 1, ui_).Changed);
    ExpectNothingChanged({"The file \"Back_001_03.bmp\" could not be renamed, so nothing was changed...",
                          "Delete image...", MessageStyle::Error});
}

TEST_F(FailedRenameTest, MoveNamesTheImagesFileAndChangesNothing) {
    // Moving image 1 down needs Back_001_02.bmp renamed to Back_001_01.bmp, which is now a folder.
    // SizeMode is 0 here, so no question comes before the failure.
    GiveOwnName(1);
    EXPECT_FALSE(MoveImageDown(session_, 1, 1, ui_).Changed);
    ExpectNothingChanged({"The file \"Back_001_02.bmp\" could not be renamed, so nothing was changed...",
                          "Move Down image...", MessageStyle::Error});
}

TEST_F(BackgroundImagesTest, TheEditorsWorkingCopyTakesTheCommittedImagesAndSize) {
    AddImages(1);
    Window().SizeMode = 1;
    EditorSession editor(session_, {ElementKind::Window, 1, 0});
    editor.BeginEdit();
    WindowRecord& working = editor.Working<WindowRecord>();
    working.WindowTitle.AssignCaption("Being edited");
    ui_.fileAnswers = {Chosen(20)};
    // These three answers go to the add question, the delete question and the fix-size question.
    // After the deletion the window is fixed at image 1's 10 x 6 with SizeMode 2.
    ui_.questionAnswers = {Answer::Yes, Answer::Yes, Answer::Yes};
    ASSERT_TRUE(AddImage(session_, 1, ui_).Changed);
    ASSERT_TRUE(DeleteImage(session_, 1, 1, ui_).Changed);  // the size is fixed at the first image's
    // The working copy takes the committed images and size. Its own unsaved title and the editor's
    // Edit mode stay as they were.
    TakeCommittedImages(editor);
    EXPECT_EQ(working.Images, Window().Images);
    EXPECT_EQ(working.ImageCount(), 1);
    EXPECT_EQ(std::tuple(working.SizeMode, working.WindowWidth, working.WindowHeight), std::tuple(2, 10, 6));
    EXPECT_EQ(working.WindowTitle.Visible(), "Being edited");
    EXPECT_EQ(editor.Mode(), EditorMode::Edit);
}

TEST_F(BackgroundImagesTest, EditingAndPlacingAnImageAreRefusedWhereTheyCannotApply) {
    const Shown noImage{"There is no image for edit...", "Edit image parameters...", MessageStyle::Error};
    const Shown givesSize{"You can't edit parameters of the image, which defines the current window dimensions...",
                          "Edit image parameters...", MessageStyle::Error};
    AddImages(2);
    const struct {
        std::int32_t sizeMode;
        int selection;
        std::optional<Shown> refusal;
    } cases[] = {
        {0, 0, noImage},      {0, 3, noImage},      {1, 1, givesSize},
        {1, 2, std::nullopt}, {0, 1, std::nullopt}, {2, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size mode " << c.sizeMode << ", image " << c.selection);
        ui_.shown.clear();
        Window().SizeMode = c.sizeMode;
        EXPECT_EQ(MayEditImage(Window(), c.selection, ui_), !c.refusal);
        EXPECT_EQ(ui_.shown, c.refusal ? std::vector<Shown>{*c.refusal} : std::vector<Shown>{});
    }

    ui_.shown.clear();
    BackgroundImageRecord image = Window().Image(1);
    // Placement modes 1, 6 and 10 pass without a message. Mode 0, which the message calls full
    // screen drawing, is refused.
    for (const std::int32_t mode : {1, 6, 10}) {
        image.PlacementMode = mode;
        EXPECT_TRUE(MayPlaceImage(image, ui_)) << mode;
    }
    EXPECT_TRUE(ui_.shown.empty());
    image.PlacementMode = 0;
    EXPECT_FALSE(MayPlaceImage(image, ui_));
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"Sorry, but you select full screen drawing option for this image...",
                                              "Select image position...", MessageStyle::Error}}));
}

TEST(TakeImagePlacement, CoordinatesAlwaysAndASizeUnlessTheBitmapsOwnIsKept) {
    // The placed size is compared with the bitmap's own 40 x 30, where one is given.
    const BitmapHeader bitmap{40, 30, 24};
    const struct {
        const char* name;
        std::int32_t sizeFromImage;
        preview::Geometry placed;
        std::optional<BitmapHeader> bitmap;
        std::int32_t newSizeFromImage;
        std::pair<int, int> size;
    } cases[] = {
        {"moved at its own size", 1, {12, -3, 40, 30}, bitmap, 1, {300, 200}},
        {"resized", 1, {12, -3, 41, 30}, bitmap, 0, {41, 30}},
        {"a rectangle of the bitmap's size stays a rectangle", 0, {5, 6, 40, 30}, bitmap, 0, {40, 30}},
        {"an unreadable bitmap", 1, {5, 6, 40, 30}, std::nullopt, 0, {40, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackgroundImageRecord image;
        // Starting from 7 shows that every placement sets mode 10, whatever the mode was before.
        image.PlacementMode = 7;
        image.SizeFromImage = c.sizeFromImage;
        image.Width = 300;
        image.Height = 200;
        TakeImagePlacement(image, c.placed, c.bitmap);
        EXPECT_EQ(image.PlacementMode, 10);
        EXPECT_EQ(std::pair(image.OffsetX, image.OffsetY), std::pair(c.placed.X, c.placed.Y));
        EXPECT_EQ(image.SizeFromImage, c.newSizeFromImage);
        EXPECT_EQ(std::pair(image.Width, image.Height), c.size);
    }
}

TEST_F(BackgroundImagesTest, SavingTheSelectedImageCommitsThatImageAlone) {
    AddImages(2);
    const WindowRecord before = Window();
    EditorSession editor(session_, {ElementKind::Window, 1, 0});
    editor.BeginEdit();
    WindowRecord& working = editor.Working<WindowRecord>();
    working.WindowTitle.AssignCaption("Not saved by this page");
    // This change to another image in the working copy must not reach the committed window.
    working.Image(1).OffsetX = 999;
    ASSERT_TRUE(ChooseImageArea(AreaFieldsOf(working.Image(2)), kUseRectangleId));
    ASSERT_TRUE(ChooseImageArea(AreaFieldsOf(working.Image(2)), kCornerCoordinatesId));

    SaveTimeFields failing(ui_);
    // With every field empty, the width is the first one checked and reported, and nothing is
    // committed.
    EXPECT_FALSE(SaveSelectedImage(editor, 2, {"", "", "", ""}, failing));
    EXPECT_EQ(failing.FailedField(), kAreaWidthField);
    EXPECT_EQ(ui_.shown,
              (std::vector<Shown>{{"Fill the field for width value, please...", "Error", MessageStyle::Error}}));
    EXPECT_EQ(Window(), before);
    EXPECT_FALSE(session_.ProjectNotSaved());

    SaveTimeFields checks(ui_);
    // Selections 3 and 0 are refused without a message, so shown still holds only the earlier
    // error.
    EXPECT_FALSE(SaveSelectedImage(editor, 3, {"1", "1", "1", "1"}, checks));  // no such image
    EXPECT_FALSE(SaveSelectedImage(editor, 0, {"1", "1", "1", "1"}, checks));
    EXPECT_EQ(Window(), before);
    // The fields give width, height, X and Y in that order, and they are stored with PlacementMode
    // 10 and SizeFromImage 0. The editor returns to View mode.
    ASSERT_TRUE(SaveSelectedImage(editor, 2, {"64", "48", "-5", "7"}, checks));
    EXPECT_EQ(ui_.shown.size(), 1u);
    EXPECT_TRUE(session_.ProjectNotSaved());
    EXPECT_EQ(editor.Mode(), EditorMode::View);
    const BackgroundImageRecord& saved = Window().Image(2);
    EXPECT_EQ(
        std::tuple(saved.PlacementMode, saved.SizeFromImage, saved.Width, saved.Height, saved.OffsetX, saved.OffsetY),
        std::tuple(10, 0, 64, 48, -5, 7));
    // The image's file part is untouched, as are the other image and the window's title.
    EXPECT_EQ(saved.Image, before.Image(2).Image);
    EXPECT_EQ(Window().Image(1), before.Image(1));
    EXPECT_EQ(Window().WindowTitle, before.WindowTitle);
}

}  // namespace
}  // namespace gux
