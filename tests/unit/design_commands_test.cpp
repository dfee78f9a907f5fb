// The design view's commands on the project: paste with its new names and pictures, delete of several controls
// after one question, placements, the drawing order; each change one step that undo takes back with its files.

#include "editors/design/design_commands.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "editors/framework/image_files.h"
#include "editors/program/window_list.h"
#include "editors/window/window_contents.h"
#include "file_bytes.h"
#include "model/new_controls.h"
#include "program_folder_fixture.h"
#include "scripted_ui.h"
#include "session/file_keeping.h"

namespace gux::design {
namespace {

namespace fs = std::filesystem;
using Shown = ScriptedUi::Shown;
using FolderBytes = std::map<std::string, std::string>;

constexpr ControlRef Button(int number) {
    return {ContentKind::Button, number};
}
constexpr ControlRef Static(int number) {
    return {ContentKind::Static, number};
}
constexpr ControlRef ListBox(int number) {
    return {ContentKind::ListBox, number};
}

// Undo and redo of every command here report this selection, window 1, as what to show.
const EditorSelection kWindow1{ElementKind::Window, 1, 0};

class DesignCommandsTest : public ProgramFolderFixture {
protected:
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        // The file keeping is given the session's History. It is released in TearDown, while the
        // session still exists.
        keeping_ = std::make_unique<FileKeeping>(session_.History);
    }
    void TearDown() override { keeping_.reset(); }

    Project& Current() { return *session_.Current; }
    WindowRecord& Window(int number = 1) { return Current().Window(number); }
    fs::path Folder() const { return session_.CurrentProjectFolder(); }

    // Adds controls of `kind` to window `window` up to `count`, each described "<kind> n".
    void FillTo(int window, ContentKind kind, int count) {
        // Each added control receives the queued description "control n", where n is its new
        // number. If AddContent fails, the ASSERT returns from this helper, so the loop cannot run
        // forever.
        while (CountOf(Window(window), kind) < count) {
            ui_.descriptionAnswers.push_back("control " + std::to_string(CountOf(Window(window), kind) + 1));
            ASSERT_TRUE(AddContent(session_, window, kind, ui_).Changed);
        }
    }
    // What the commands under test start from: no step to undo, the project saved, nothing shown.
    void StartHere() {
        session_.StartHistory(true);
        // The recorded messages and pickers are cleared so that later checks see only the dialogs
        // of the command under test.
        ui_.shown.clear();
        ui_.pickers.clear();
    }

    // Every picture file of a button or static gets bytes naming the file: "Button_001_002.ico bytes".
    void GivePictures(int window, ControlRef control) {
        const WindowRecord& record = Window(window);
        const std::vector<fs::path> files = control.Kind == ContentKind::Button
                                                ? FilesOf(record.Button(control.Number), Folder())
                                                : FilesOf(record.Static(control.Number), Folder());
        // Each picture's bytes name the file they were written to. After a paste, delete or
        // reorder, the test can then tell which file's bytes landed under which name.
        for (const fs::path& file : files) PutFileBytes(file, file.filename().string() + " bytes");
    }
    std::string Holds(const std::string& name) const {
        // "(none)" tells a missing file apart from a file with empty content.
        return fs::exists(Folder() / name) ? FileBytes(Folder() / name) : "(none)";
    }
    FolderBytes Files() const {
        FolderBytes files;
        // Only regular files at the folder's top level are taken. A directory, such as the one the
        // failing-write test creates, is left out.
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
            if (entry.is_regular_file()) files[entry.path().filename().string()] = FileBytes(entry.path());
        }
        return files;
    }
    void ExpectNoTemporaryFile() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
            // Any name containing "tmp" counts as a leftover temporary file.
            EXPECT_EQ(entry.path().filename().string().find("tmp"), std::string::npos)
                << "a temporary file is left: " << entry.path();
        }
    }

    // The last step is named `name`, shows window 1 both ways, and undo and redo give the project and the folder
    // byte for byte as they were before and after it.
    void ExpectOneStep(const std::string& name, const Project& before, const FolderBytes& filesBefore) {
        // The state after the command is captured before undo, so redo can be compared with it.
        const Project after = Current();
        const FolderBytes filesAfter = Files();
        EXPECT_EQ(session_.History.UndoName(), name);
        // StartHere marked the starting point as saved. The command makes the project unsaved, and
        // undoing it makes the project count as saved again.
        EXPECT_TRUE(session_.ProjectNotSaved());

        const HistoryMove undone = session_.Undo();
        ASSERT_TRUE(undone.Status.Ok()) << undone.Status.Reason;
        EXPECT_EQ(undone.Name, name);
        EXPECT_EQ(undone.Show, kWindow1);
        // After one undo nothing else can be undone, which proves the command was recorded as a
        // single step.
        EXPECT_FALSE(session_.History.CanUndo()) << "more than one step";
        EXPECT_TRUE(Current() == before);
        EXPECT_EQ(Files(), filesBefore);
        EXPECT_FALSE(session_.ProjectNotSaved());

        const HistoryMove redone = session_.Redo();
        ASSERT_TRUE(redone.Status.Ok()) << redone.Status.Reason;
        EXPECT_EQ(redone.Show, kWindow1);
        EXPECT_TRUE(Current() == after);
        EXPECT_EQ(Files(), filesAfter);
    }
    void ExpectNothingChanged(const Project& before, const FolderBytes& filesBefore) {
        // A refused or declined command must leave the project, the files, the history and the
        // saved state as they were.
        EXPECT_TRUE(Current() == before);
        EXPECT_EQ(Files(), filesBefore);
        EXPECT_FALSE(session_.History.CanUndo());
        EXPECT_FALSE(session_.ProjectNotSaved());
    }

    ScriptedUi ui_;

private:
    std::unique_ptr<FileKeeping> keeping_;
};

TEST_F(DesignCommandsTest, APasteIntoItsOwnWindowTakesTheNextNumbersLandsOffsetAndCopiesThePictures) {
    FillTo(1, ContentKind::Static, 2);
    ButtonRecord& button = Window().Button(1);
    button.Text.Assign("Go");
    button.XLeft = 30;
    button.YTop = 40;
    button.Font.Height = -21;
    button.Action = 3;
    button.WindowToOpen = 1;
    StaticRecord& label = Window().Static(2);
    label.Text.Assign("Label");
    label.XLeft = 100;
    label.YTop = 50;
    label.TextColor = 0x123456;
    GivePictures(1, Button(1));
    GivePictures(1, Static(2));
    // With only a bitmap, the static's clipboard entry holds nullopt for its icon, and no icon is
    // written for the copy.
    fs::remove(Folder() / "Static_001_002.ico");  // a static with a bitmap only
    StartHere();
    const ButtonRecord originalButton = Window().Button(1);
    const StaticRecord originalStatic = Window().Static(2);

    // The order of the selection: the static, then the button.
    const DesignClipboard clipboard = CopyControls(session_, 1, {Static(2), Button(1)});
    ASSERT_EQ(clipboard.Controls.size(), 2u);
    EXPECT_EQ(clipboard.SourceWindow, 1);
    // The clipboard keeps the bytes read at copy time, in FilesOf order: bitmap, icon, focus, down
    // and disabled.
    EXPECT_EQ(clipboard.Controls[1].Files,
              (std::vector<std::optional<std::string>>{
                  "Button_001_001.bmp bytes", "Button_001_001.ico bytes", "Button_001_001_Focus.bmp bytes",
                  "Button_001_001_Down.bmp bytes", "Button_001_001_Dis.bmp bytes"}));
    EXPECT_EQ(clipboard.Controls[0].Files,
              (std::vector<std::optional<std::string>>{"Static_001_002.bmp bytes", std::nullopt}));
    const Project before = Current();
    const FolderBytes filesBefore = Files();

    // Pasting into the source window with offset 10 moves each copy 10 right and 10 down: the
    // button goes from (30, 40) to (40, 50) and the static from (100, 50) to (110, 60).
    const std::optional<std::vector<ControlRef>> pasted = PasteControls(session_, 1, clipboard, 10, ui_);
    ASSERT_TRUE(pasted.has_value());
    // The copies take the next free numbers of their kinds, in selection order: static 3 (after
    // statics 1 and 2), then button 2.
    EXPECT_EQ(*pasted, (std::vector<ControlRef>{Static(3), Button(2)}));
    EXPECT_TRUE(ui_.shown.empty());
    ASSERT_EQ(Window().ButtonCount(), 2);
    ASSERT_EQ(Window().StaticCount(), 3);

    // Only the place, the control id and the picture names differ from the original. Text, font,
    // action and WindowToOpen are copied unchanged.
    ButtonRecord expectedButton = originalButton;
    expectedButton.XLeft = 40;
    expectedButton.YTop = 50;
    expectedButton.ControlId = 2;
    expectedButton.ImageFile().Assign("Button_001_002");
    expectedButton.HotImageFile().Assign("Button_001_002_Focus");
    expectedButton.PushedImageFile().Assign("Button_001_002_Down");
    expectedButton.DisabledImageFile().Assign("Button_001_002_Dis");
    EXPECT_TRUE(Window().Button(2) == expectedButton);
    EXPECT_EQ(Window().Button(2).Text.Visible(), "Go");
    EXPECT_EQ(Window().Button(2).Font.Height, -21);
    EXPECT_EQ(Window().Button(2).WndNumber, 1);
    StaticRecord expectedStatic = originalStatic;
    expectedStatic.XLeft = 110;
    expectedStatic.YTop = 60;
    expectedStatic.ImageFile().Assign("Static_001_003");
    EXPECT_TRUE(Window().Static(3) == expectedStatic);
    EXPECT_TRUE(Window().Button(1) == originalButton);

    EXPECT_EQ(Holds("Button_001_002.bmp"), "Button_001_001.bmp bytes");
    EXPECT_EQ(Holds("Button_001_002.ico"), "Button_001_001.ico bytes");
    EXPECT_EQ(Holds("Button_001_002_Focus.bmp"), "Button_001_001_Focus.bmp bytes");
    EXPECT_EQ(Holds("Button_001_002_Down.bmp"), "Button_001_001_Down.bmp bytes");
    EXPECT_EQ(Holds("Button_001_002_Dis.bmp"), "Button_001_001_Dis.bmp bytes");
    EXPECT_EQ(Holds("Static_001_003.bmp"), "Static_001_002.bmp bytes");
    EXPECT_EQ(Holds("Static_001_003.ico"), "(none)");
    // The source's pictures remain. The paste writes new files and does not move the old ones.
    EXPECT_EQ(Holds("Button_001_001.bmp"), "Button_001_001.bmp bytes");
    ExpectNoTemporaryFile();

    ExpectOneStep("Paste 2 controls of Window_001", before, filesBefore);
}

TEST_F(DesignCommandsTest, APasteIntoAnotherWindowKeepsThePlaceAndTakesThatWindowsNames) {
    FillTo(1, ContentKind::ListBox, 1);
    Window().Button(1).XLeft = 30;
    Window().Button(1).YTop = 40;
    Window().ListBox(1).XLeft = 7;
    Window().ListBox(1).YTop = 9;
    Window().ListBox(1).DirPath.Assign("*.dat");
    GivePictures(1, Button(1));
    ASSERT_TRUE(AddWindow(session_, ui_).Changed);
    FillTo(2, ContentKind::Button, 1);
    StartHere();
    const DesignClipboard clipboard = CopyControls(session_, 1, {Button(1), ListBox(1)});

    // In another window the copies keep their coordinates. Their numbers, WndNumber and picture
    // names follow window 2 (Button_002_002).
    const std::optional<std::vector<ControlRef>> pasted = PasteControls(session_, 2, clipboard, 10, ui_);
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(*pasted, (std::vector<ControlRef>{Button(2), ListBox(1)}));
    const ButtonRecord& button = Window(2).Button(2);
    EXPECT_EQ(button.XLeft, 30);
    EXPECT_EQ(button.YTop, 40);
    EXPECT_EQ(button.WndNumber, 2);
    EXPECT_EQ(button.ControlId, 2);
    EXPECT_EQ(button.ImageFile().Visible(), "Button_002_002");
    EXPECT_EQ(button.DisabledImageFile().Visible(), "Button_002_002_Dis");
    const ListBoxRecord& box = Window(2).ListBox(1);
    EXPECT_EQ(box.XLeft, 7);
    EXPECT_EQ(box.YTop, 9);
    EXPECT_EQ(box.WndNumber, 2);
    EXPECT_EQ(box.ControlId, 201);
    EXPECT_EQ(box.DirPath.Visible(), "*.dat");
    EXPECT_EQ(Holds("Button_002_002.bmp"), "Button_001_001.bmp bytes");
    EXPECT_EQ(Holds("Button_002_002_Down.bmp"), "Button_001_001_Down.bmp bytes");
    // The source window is untouched.
    EXPECT_EQ(Window(1).ButtonCount(), 1);
    EXPECT_EQ(session_.History.UndoName(), "Paste 2 controls of Window_002");
}

TEST_F(DesignCommandsTest, ADuplicateIsOneStepNamedForTheNewControl) {
    GivePictures(1, Button(1));
    StartHere();
    const Project before = Current();
    const FolderBytes filesBefore = Files();
    const std::optional<std::vector<ControlRef>> pasted =
        PasteControls(session_, 1, CopyControls(session_, 1, {Button(1)}), 10, ui_, "Duplicate");
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(*pasted, std::vector<ControlRef>{Button(2)});
    ExpectOneStep("Duplicate Button_002 of Window_001", before, filesBefore);
}

TEST_F(DesignCommandsTest, APasteAfterTheOriginalWasCutStillWritesItsPictures) {
    FillTo(1, ContentKind::Button, 2);
    Window().Button(2).XLeft = 60;
    Window().Button(2).YTop = 70;
    GivePictures(1, Button(2));
    StartHere();
    const DesignClipboard clipboard = CopyControls(session_, 1, {Button(2)});

    // The cut deletes button 2's picture files, and with one control no question is asked.
    ASSERT_TRUE(DeleteControls(session_, 1, {Button(2)}, ui_, "Cut"));
    EXPECT_TRUE(ui_.shown.empty());  // no question for one control
    EXPECT_EQ(session_.History.UndoName(), "Cut Button_002 of Window_001");
    EXPECT_EQ(Window().ButtonCount(), 1);
    EXPECT_EQ(Holds("Button_001_002.bmp"), "(none)");
    EXPECT_EQ(Holds("Button_001_002_Dis.bmp"), "(none)");
    const Project cut = Current();
    const FolderBytes filesCut = Files();

    // The paste writes the pictures from the bytes held in the clipboard, so they come back even
    // though the files were deleted. The place is again offset by 10, from (60, 70) to (70, 80).
    const std::optional<std::vector<ControlRef>> pasted = PasteControls(session_, 1, clipboard, 10, ui_);
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(*pasted, std::vector<ControlRef>{Button(2)});
    EXPECT_EQ(Window().Button(2).XLeft, 70);
    EXPECT_EQ(Window().Button(2).YTop, 80);
    EXPECT_EQ(Holds("Button_001_002.bmp"), "Button_001_002.bmp bytes");
    EXPECT_EQ(Holds("Button_001_002.ico"), "Button_001_002.ico bytes");
    EXPECT_EQ(Holds("Button_001_002_Focus.bmp"), "Button_001_002_Focus.bmp bytes");
    EXPECT_EQ(Holds("Button_001_002_Down.bmp"), "Button_001_002_Down.bmp bytes");
    EXPECT_EQ(Holds("Button_001_002_Dis.bmp"), "Button_001_002_Dis.bmp bytes");
    EXPECT_EQ(session_.History.UndoName(), "Paste Button_002 of Window_001");

    // The first undo returns to the state after the cut. The second restores button 2's record and
    // files and makes the project count as saved again.
    ASSERT_TRUE(session_.Undo().Status.Ok());
    EXPECT_TRUE(Current() == cut);
    EXPECT_EQ(Files(), filesCut);
    ASSERT_TRUE(session_.Undo().Status.Ok());
    EXPECT_EQ(Window().ButtonCount(), 2);
    EXPECT_EQ(Holds("Button_001_002_Focus.bmp"), "Button_001_002_Focus.bmp bytes");
    EXPECT_FALSE(session_.ProjectNotSaved());
}

TEST_F(DesignCommandsTest, APasteBeyondAKindsCapacityIsRefusedWithThatKindsMessage) {
    // Statics 2 to 99 are added, so the window holds 99 statics.
    for (int number = 2; number <= 99; ++number) ASSERT_TRUE(Window().Statics.Add(NewStatic(1, number)));
    StartHere();
    const Project before = Current();
    const FolderBytes filesBefore = Files();

    const DesignClipboard two = CopyControls(session_, 1, {Button(1), Static(1), Static(2)});
    // Two statics would make 101, so the whole paste is refused, the button included. The error
    // names the kind that overflows.
    EXPECT_FALSE(PasteControls(session_, 1, two, 10, ui_).has_value());
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"Maximal number of static controls was reached...",
                                              "Add New Static Control...", MessageStyle::Error}}));
    ExpectNothingChanged(before, filesBefore);

    // The hundredth still fits.
    ui_.shown.clear();
    // A single static makes 100, which is still accepted.
    const std::optional<std::vector<ControlRef>> one =
        PasteControls(session_, 1, CopyControls(session_, 1, {Static(1)}), 10, ui_);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(*one, std::vector<ControlRef>{Static(100)});
    EXPECT_EQ(Window().Static(100).ImageFile().Visible(), "Static_001_100");
    EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(DesignCommandsTest, APasteOfAFullKindOfButtonsNamesButtons) {
    for (int number = 2; number <= 100; ++number) ASSERT_TRUE(Window().Buttons.Add(NewButton(1, number)));
    StartHere();
    const Project before = Current();
    const FolderBytes filesBefore = Files();
    // The static comes first in the selection, yet the message names buttons because buttons are
    // the kind that is full.
    EXPECT_FALSE(PasteControls(session_, 1, CopyControls(session_, 1, {Static(1), Button(1)}), 10, ui_).has_value());
    EXPECT_EQ(
        ui_.shown,
        (std::vector<Shown>{{"Maximal number of buttons was reached...", "Add New Button...", MessageStyle::Error}}));
    ExpectNothingChanged(before, filesBefore);
}

TEST_F(DesignCommandsTest, APictureThatCannotBeWrittenPutsBackWhatThePasteWrote) {
    GivePictures(1, Button(1));
    // A folder holds the name of the new button's focus bitmap, the third of its files.
    fs::create_directory(Folder() / "Button_001_002_Focus.bmp");
    StartHere();
    const Project before = Current();
    const FolderBytes filesBefore = Files();

    EXPECT_FALSE(PasteControls(session_, 1, CopyControls(session_, 1, {Button(1)}), 10, ui_).has_value());
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"The file \"Button_001_002_Focus.bmp\" could not be written, so "
                                              "nothing was changed...",
                                              "Paste Controls...", MessageStyle::Error}}));
    ExpectNothingChanged(before, filesBefore);
    // The bitmap and icon already written are removed again, and the directory is left in place.
    EXPECT_EQ(Holds("Button_001_002.bmp"), "(none)");
    EXPECT_EQ(Holds("Button_001_002.ico"), "(none)");
    EXPECT_TRUE(fs::is_directory(Folder() / "Button_001_002_Focus.bmp"));
    ExpectNoTemporaryFile();
}

class DesignCommandsDeleteTest : public DesignCommandsTest {
protected:
    // Buttons 1 to 4 and statics 1 to 3 of window 1, each with its own pictures.
    void SetUp() override {
        DesignCommandsTest::SetUp();
        // Each test starts from buttons 1 to 4 and statics 1 to 3, each with self-naming pictures,
        // and with an empty, saved history.
        FillTo(1, ContentKind::Button, 4);
        FillTo(1, ContentKind::Static, 3);
        for (int number = 1; number <= 4; ++number) GivePictures(1, Button(number));
        for (int number = 1; number <= 3; ++number) GivePictures(1, Static(number));
        StartHere();
    }
};

TEST_F(DesignCommandsDeleteTest, SeveralControlsOfTwoKindsGoAfterOneQuestionAndTheLaterOnesTakeTheirNumbers) {
    const Project before = Current();
    const FolderBytes filesBefore = Files();
    ui_.questionAnswers = {Answer::Yes};

    // A single question covers all three controls. After the delete, the remaining buttons 2 and 4
    // become 1 and 2 and statics 2 and 3 become 1 and 2, with their ids and picture names
    // following.
    ASSERT_TRUE(DeleteControls(session_, 1, {Button(3), Static(1), Button(1)}, ui_));
    EXPECT_EQ(ui_.shown,
              (std::vector<Shown>{{"Delete the 3 selected controls?", "Delete Controls...", MessageStyle::Question}}));
    ASSERT_EQ(Window().ButtonCount(), 2);
    ASSERT_EQ(Window().StaticCount(), 2);
    EXPECT_EQ(Window().Button(1).Description.Visible(), "control 2");
    EXPECT_EQ(Window().Button(2).Description.Visible(), "control 4");
    EXPECT_EQ(Window().Button(2).ControlId, 2);
    EXPECT_EQ(Window().Button(2).ImageFile().Visible(), "Button_001_002");
    EXPECT_EQ(Window().Button(2).HotImageFile().Visible(), "Button_001_002_Focus");
    EXPECT_EQ(Window().Static(1).Description.Visible(), "control 2");
    EXPECT_EQ(Window().Static(1).ImageFile().Visible(), "Static_001_001");
    EXPECT_EQ(Window().Static(2).Description.Visible(), "control 3");

    // Files are renamed downwards with their controls, and the files of the two vacated numbers
    // (button 3 and 4, static 3) no longer exist.
    EXPECT_EQ(Holds("Button_001_001.bmp"), "Button_001_002.bmp bytes");
    EXPECT_EQ(Holds("Button_001_001_Dis.bmp"), "Button_001_002_Dis.bmp bytes");
    EXPECT_EQ(Holds("Button_001_002.bmp"), "Button_001_004.bmp bytes");
    EXPECT_EQ(Holds("Button_001_002.ico"), "Button_001_004.ico bytes");
    EXPECT_EQ(Holds("Button_001_003.bmp"), "(none)");
    EXPECT_EQ(Holds("Button_001_004.bmp"), "(none)");
    EXPECT_EQ(Holds("Button_001_004_Down.bmp"), "(none)");
    EXPECT_EQ(Holds("Static_001_001.bmp"), "Static_001_002.bmp bytes");
    EXPECT_EQ(Holds("Static_001_002.ico"), "Static_001_003.ico bytes");
    EXPECT_EQ(Holds("Static_001_003.bmp"), "(none)");
    ExpectNoTemporaryFile();

    ExpectOneStep("Delete 3 controls of Window_001", before, filesBefore);
}

TEST_F(DesignCommandsDeleteTest, OneControlGoesWithoutAQuestion) {
    const Project before = Current();
    const FolderBytes filesBefore = Files();
    ASSERT_TRUE(DeleteControls(session_, 1, {Static(2)}, ui_));
    EXPECT_TRUE(ui_.shown.empty());
    EXPECT_EQ(Window().StaticCount(), 2);
    // Static 3 moves up to number 2 and takes that name for its bitmap.
    EXPECT_EQ(Holds("Static_001_002.bmp"), "Static_001_003.bmp bytes");
    ExpectOneStep("Delete Static_002 of Window_001", before, filesBefore);
}

TEST_F(DesignCommandsDeleteTest, ADeclinedQuestionChangesNothing) {
    const Project before = Current();
    const FolderBytes filesBefore = Files();
    ui_.questionAnswers = {Answer::No};
    // Answering No returns false and shows only the question.
    EXPECT_FALSE(DeleteControls(session_, 1, {Button(1), Static(3)}, ui_));
    EXPECT_EQ(ui_.shown,
              (std::vector<Shown>{{"Delete the 2 selected controls?", "Delete Controls...", MessageStyle::Question}}));
    ExpectNothingChanged(before, filesBefore);
}

TEST_F(DesignCommandsDeleteTest, ACutOfSeveralControlsAsksNothing) {
    const Project before = Current();
    const FolderBytes filesBefore = Files();
    // A cut of two controls asks nothing and is named with the verb "Cut".
    ASSERT_TRUE(DeleteControls(session_, 1, {Button(1), Static(3)}, ui_, "Cut"));
    EXPECT_TRUE(ui_.shown.empty());
    ExpectOneStep("Cut 2 controls of Window_001", before, filesBefore);
}

TEST_F(DesignCommandsDeleteTest, ARenameThatFailsPutsBackTheControlsAlreadyDeleted) {
    // Button 2 keeps its picture under a name of its own and a stray file holds position 2's bitmap name, so
    // button 3's bitmap cannot take it; static 2 goes first (the higher number) and must come back.
    Window().Button(2).ImageFile().Assign("Custom");
    PutFileBytes(Folder() / "Custom.bmp", "Custom.bmp bytes");
    StartHere();
    const Project before = Current();
    const FolderBytes filesBefore = Files();
    ui_.questionAnswers = {Answer::Yes};

    // The question is answered, then the failed rename is reported, and static 2, already deleted,
    // is put back with its file.
    EXPECT_FALSE(DeleteControls(session_, 1, {Button(1), Static(2)}, ui_));
    EXPECT_EQ(ui_.shown,
              (std::vector<Shown>{{"Delete the 2 selected controls?", "Delete Controls...", MessageStyle::Question},
                                  {"The file \"Button_001_003.bmp\" could not be renamed, so nothing was changed...",
                                   "Delete Controls...", MessageStyle::Error}}));
    ExpectNothingChanged(before, filesBefore);
    EXPECT_EQ(Holds("Static_001_002.bmp"), "Static_001_002.bmp bytes");
    ExpectNoTemporaryFile();
}

TEST_F(DesignCommandsTest, APlacementThatChangesNothingIsNoStep) {
    Window().Button(1).XLeft = 30;
    Window().Button(1).YTop = 40;
    FillTo(1, ContentKind::EditBox, 1);
    StartHere();
    const Project before = Current();
    const FolderBytes filesBefore = Files();
    const std::vector<ControlRef> selection{Button(1), {ContentKind::EditBox, 1}};
    // PlacementOf returns the current geometry of the selection, in selection order.
    Placement placement = PlacementOf(Window(), selection);

    // Committing an unchanged placement returns false and records no step.
    EXPECT_FALSE(CommitPlacement(session_, 1, placement, DesignStepName("Move", 1, selection)));
    ExpectNothingChanged(before, filesBefore);

    // Only the first entry, the button, changes. The step is still named for the whole selection
    // of two.
    placement[0].Geometry.X = 35;
    placement[0].Geometry.Width = 77;
    ASSERT_TRUE(CommitPlacement(session_, 1, placement, DesignStepName("Move", 1, selection)));
    EXPECT_EQ(Window().Button(1).XLeft, 35);
    EXPECT_EQ(Window().Button(1).YTop, 40);
    EXPECT_EQ(Window().Button(1).Width, 77);
    ExpectOneStep("Move 2 controls of Window_001", before, filesBefore);
}

TEST_F(DesignCommandsTest, ADrawnControlIsTheContentsTabsAddAtItsRectangleInOneStep) {
    StartHere();
    const Project before = Current();
    const FolderBytes filesBefore = Files();
    ui_.descriptionAnswers.push_back("Result");
    const std::optional<ControlRef> drawn =
        DrawControl(session_, 1, ContentKind::Static, Geometry{20, 60, 120, 30}, ui_);
    ASSERT_EQ(drawn, Static(2));
    const StaticRecord& added = Window().Static(2);
    const StaticRecord fresh = NewStatic(1, 2);
    EXPECT_EQ(added.XLeft, 20);
    EXPECT_EQ(added.YTop, 60);
    EXPECT_EQ(added.Width, 120);
    EXPECT_EQ(added.Height, 30);
    EXPECT_EQ(added.Description.Visible(), "Result");
    EXPECT_EQ(added.WndNumber, fresh.WndNumber);
    EXPECT_EQ(added.ImageFile().Visible(), fresh.ImageFile().Visible()) << "the picture name of its place";
    EXPECT_EQ(added.Text.Visible(), fresh.Text.Visible());
    // Exactly one picker, for the description, was run.
    EXPECT_EQ(ui_.pickers.size(), 1u) << "the description is asked as the contents tab asks it";
    EXPECT_TRUE(ui_.shown.empty()) << "no notice: the control stands where it was drawn";
    EXPECT_EQ(session_.History.UndoName(), "Add Static_002 to Window_001");
    ASSERT_TRUE(session_.Undo().Status.Ok());
    EXPECT_FALSE(session_.History.CanUndo()) << "more than one step";
    EXPECT_TRUE(Current() == before);
    EXPECT_EQ(Files(), filesBefore);
}

TEST_F(DesignCommandsTest, DrawingBeyondTheCapacityIsRefusedWithTheContentsTabsMessage) {
    // The window is filled to the capacity, so drawing a further button must be refused.
    FillTo(1, ContentKind::Button, kMaxControlsPerKind);
    StartHere();
    const Project before = Current();
    EXPECT_EQ(DrawControl(session_, 1, ContentKind::Button, Geometry{0, 0, 50, 35}, ui_), std::nullopt);
    EXPECT_EQ(
        ui_.shown,
        (std::vector<Shown>{{"Maximal number of buttons was reached...", "Add New Button...", MessageStyle::Error}}));
    // The refusal comes before the description is asked.
    EXPECT_TRUE(ui_.pickers.empty());
    EXPECT_TRUE(Current() == before);
    EXPECT_FALSE(session_.History.CanUndo());
}

TEST_F(DesignCommandsTest, StepNamesNameTheSelectionAndItsWindow) {
    const struct {
        const char* verb;
        int window;
        std::vector<ControlRef> controls;
        const char* name;
    } cases[] = {
        {"Move", 1, {Button(2)}, "Move Button_002 of Window_001"},
        {"Move", 1, {Button(2), Static(1), ListBox(1)}, "Move 3 controls of Window_001"},
        {"Resize", 12, {Static(1)}, "Resize Static_001 of Window_012"},
        {"Resize", 1, {Button(1), Static(1)}, "Resize 2 controls of Window_001"},
        {"Align left", 3, {Button(1), Static(1)}, "Align left 2 controls of Window_003"},
    };
    // One control is named by its kind and three-digit number, and several by their count. The
    // window number is padded to three digits: 12 becomes Window_012.
    for (const auto& c : cases) EXPECT_EQ(DesignStepName(c.verb, c.window, c.controls), c.name);
}

TEST_F(DesignCommandsTest, BringForwardAndSendBackwardMoveTheControlInItsListWithItsPictures) {
    FillTo(1, ContentKind::Button, 3);
    for (int number = 1; number <= 3; ++number) GivePictures(1, Button(number));
    StartHere();
    const Project before = Current();
    const FolderBytes filesBefore = Files();

    // Button_002 comes over Button_001 by taking its number; its pictures follow it.
    EXPECT_EQ(BringForward(session_, 1, Button(2), ui_), Button(1));
    EXPECT_EQ(Window().Button(1).Description.Visible(), "control 2");
    EXPECT_EQ(Window().Button(2).Description.Visible(), "Default window button. Purpose - start calculations...");
    EXPECT_EQ(Window().Button(2).ControlId, 2);
    EXPECT_EQ(Holds("Button_001_002.bmp"), "Button_001_001.bmp bytes");
    EXPECT_EQ(Holds("Button_001_001.bmp"), "Button_001_002.bmp bytes");
    EXPECT_EQ(session_.History.UndoName(), "Move Button_002 of Window_001 up");
    ASSERT_TRUE(session_.Undo().Status.Ok());
    EXPECT_TRUE(Current() == before);
    EXPECT_EQ(Files(), filesBefore);

    // After the undo, SendBackward swaps button 2 with button 3 and returns Button(3).
    EXPECT_EQ(SendBackward(session_, 1, Button(2), ui_), Button(3));
    EXPECT_EQ(Window().Button(2).Description.Visible(), "control 3");
    EXPECT_EQ(Holds("Button_001_002_Dis.bmp"), "Button_001_003_Dis.bmp bytes");
    EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(DesignCommandsTest, TheEndsOfAListStayWhereTheyAreWithoutAMessage) {
    FillTo(1, ContentKind::Button, 2);
    StartHere();
    const Project before = Current();
    const FolderBytes filesBefore = Files();
    // At either end of a list the same reference comes back, with no step and no message. This
    // includes a kind with a single control.
    EXPECT_EQ(BringForward(session_, 1, Button(1), ui_), Button(1));
    EXPECT_EQ(SendBackward(session_, 1, Button(2), ui_), Button(2));
    EXPECT_EQ(BringForward(session_, 1, Static(1), ui_), Static(1));  // the only static
    EXPECT_EQ(SendBackward(session_, 1, Static(1), ui_), Static(1));
    EXPECT_TRUE(ui_.shown.empty());
    ExpectNothingChanged(before, filesBefore);
}

}  // namespace
}  // namespace gux::design
