// Undo and redo of the wizard's real commands: each kind of step taken back and done again, with the project
// compared field by field and the project folder byte for byte.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "bitmap_files.h"
#include "editors/controls/button_editor.h"
#include "editors/framework/editor_session.h"
#include "editors/framework/image_files.h"
#include "editors/program/window_list.h"
#include "editors/window/background_images.h"
#include "editors/window/window_contents.h"
#include "file_bytes.h"
#include "program_folder_fixture.h"
#include "scripted_ui.h"
#include "session/file_keeping.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

using FolderBytes = std::map<std::string, std::string>;

// Runs the wizard's commands on the fixture's session with a FileKeeping tied to its history, and
// gives the step cases snapshots of the project folder, bitmaps outside it and quick ways to add
// buttons and pictures; its helpers are public so the case lambdas can call them.
class UndoStepsTest : public ProgramFolderFixture {
public:
    Session& session() { return session_; }
    fs::path Folder() const { return session_.CurrentProjectFolder(); }
    Project& Current() { return *session_.Current; }

protected:
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        // Made after the base SetUp, once session_.History exists, and let go in TearDown.
        keeping_ = std::make_unique<FileKeeping>(session_.History);
    }
    void TearDown() override { keeping_.reset(); }

public:
    // Maps the name of each entry directly in the project folder to its bytes, so two snapshots
    // compare byte for byte.
    FolderBytes Files() const {
        FolderBytes files;
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
            files[entry.path().filename().string()] = FileBytes(entry.path());
        }
        return files;
    }

    // A bitmap of `width` x 10 outside the project, offered by the next file dialog.
    std::string Chosen(int width) {
        // The width is in the name, so each width asked for gets its own file in the fixture's
        // folder.
        const fs::path file = folder_.Path() / ("chosen_" + std::to_string(width) + ".bmp");
        PutFileBytes(file, BitmapFile(width, 10, 24));
        return file.string();
    }

    // Gives every control picture of `button` in `window` a file of its own bytes.
    void GivePictures(int window, int button) {
        // n counts the button's files, so each picture gets its own size, 8 + button wide and 8 +
        // n high, and its own last argument; a file put back under the wrong name then shows in
        // the byte comparison.
        int n = 0;
        for (const fs::path& file : FilesOf(Current().Window(window).Button(button), Folder())) {
            ++n;
            PutFileBytes(file, BitmapFile(8 + button, 8 + n, 24, static_cast<char>('A' + n)));
        }
    }

    void AddButtons(int window, int count) {
        for (int n = 0; n < count; ++n) {
            // Each AddContent asks for one description, taken from this answer; a failed ASSERT
            // here returns only from this helper.
            ui_.descriptionAnswers.push_back("button " + std::to_string(n));
            ASSERT_TRUE(AddContent(session_, window, ContentKind::Button, ui_).Changed);
        }
    }

    ScriptedUi ui_;

private:
    std::unique_ptr<FileKeeping> keeping_;
};

// One undoable command: prepare runs before the history starts, act is the single step, and the
// two selections are what the undo and the redo ask to show.
struct StepCase {
    const char* name;  // the step's name, as the history tells it
    std::function<void(UndoStepsTest&)> prepare;
    std::function<void(UndoStepsTest&)> act;
    EditorSelection afterUndo;
    EditorSelection afterRedo;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

const EditorSelection kProgram{ElementKind::Program, 0, 0};
const EditorSelection kWindow1{ElementKind::Window, 1, 0};

class EveryStep : public UndoStepsTest, public ::testing::WithParamInterface<StepCase> {};

const StepCase kSteps[]{
        {"Delete Button_002 of Window_001",
         [](UndoStepsTest& t) {
             // With the button window 1 already has, this makes three, each given pictures before
             // the middle one is deleted.
             t.AddButtons(1, 2);
             for (int b = 1; b <= 3; ++b) t.GivePictures(1, b);
         },
         [](UndoStepsTest& t) { ASSERT_TRUE(DeleteContent(t.session(), 1, ContentKind::Button, 2, t.ui_).Changed); },
         {ElementKind::Button, 1, 2},
         kWindow1},
        {"Add Static_002 to Window_001", [](UndoStepsTest&) {},
         [](UndoStepsTest& t) {
             t.ui_.descriptionAnswers.push_back("new static");
             ASSERT_TRUE(AddContent(t.session(), 1, ContentKind::Static, t.ui_).Changed);
         },
         kWindow1,
         {ElementKind::Static, 1, 2}},
        {"Delete Window_002",
         [](UndoStepsTest& t) {
             ASSERT_TRUE(AddWindow(t.session(), t.ui_).Changed);
             ASSERT_TRUE(AddWindow(t.session(), t.ui_).Changed);
             t.AddButtons(2, 1);
             t.AddButtons(3, 1);
             t.GivePictures(2, 1);
             t.GivePictures(3, 1);
             t.ui_.fileAnswers = {t.Chosen(40)};
             t.ui_.questionAnswers = {Answer::Yes};
             ASSERT_TRUE(AddImage(t.session(), 2, t.ui_).Changed);
             // Queued for the question the delete in act asks; the earlier answer was used by
             // AddImage.
             t.ui_.questionAnswers = {Answer::Yes};
         },
         [](UndoStepsTest& t) { ASSERT_TRUE(DeleteWindow(t.session(), 2, t.ui_).Changed); },
         {ElementKind::Window, 2, 0},
         kProgram},
        {"Move Window_001 down",
         [](UndoStepsTest& t) {
             // A second window is needed for window 1 to move down into its place.
             ASSERT_TRUE(AddWindow(t.session(), t.ui_).Changed);
             t.GivePictures(1, 1);
         },
         [](UndoStepsTest& t) { ASSERT_TRUE(MoveWindowDown(t.session(), 1, t.ui_).Changed); },
         kWindow1,
         {ElementKind::Window, 2, 0}},
        {"Replace Back_001_01",
         [](UndoStepsTest& t) {
             t.ui_.fileAnswers = {t.Chosen(30)};
             t.ui_.questionAnswers = {Answer::Yes};
             ASSERT_TRUE(AddImage(t.session(), 1, t.ui_).Changed);
             // A second bitmap, 50 wide instead of 30, queued for ReplaceImage in act so the
             // replaced file's bytes differ.
             t.ui_.fileAnswers = {t.Chosen(50)};
             t.ui_.questionAnswers = {Answer::Yes};
         },
         [](UndoStepsTest& t) { ASSERT_TRUE(ReplaceImage(t.session(), 1, 1, t.ui_).Changed); },
         {ElementKind::BackgroundImage, 1, 1},
         {ElementKind::BackgroundImage, 1, 1}},
        {"Save parameters of Button_001 of Window_001", [](UndoStepsTest&) {},
         [](UndoStepsTest& t) {
             EditorSession editor(t.session(), {ElementKind::Button, 1, 1});
             editor.BeginEdit();
             editor.Working<ButtonRecord>().XLeft += 7;
             editor.Working<ButtonRecord>().Text.Assign("Go");
             // Commit turns the edits of the working copy into one step named after the button.
             editor.Commit();
         },
         {ElementKind::Button, 1, 1},
         {ElementKind::Button, 1, 1}},
        {"Change pictures of Button_001 of Window_001", [](UndoStepsTest& t) { t.GivePictures(1, 1); },
         [](UndoStepsTest& t) {
             EditorSession editor(t.session(), {ElementKind::Button, 1, 1});
             editor.BeginEdit();
             t.ui_.fileAnswers = {t.Chosen(60)};
             t.ui_.questionAnswers = {Answer::Yes};
             SelectButtonBitmap(editor.Working<ButtonRecord>(), t.Folder(), t.ui_);
             // The picture change is committed apart from the parameters, as its own step named
             // Change pictures.
             editor.CommitPictureChanges();
         },
         {ElementKind::Button, 1, 1},
         {ElementKind::Button, 1, 1}},
};

TEST_P(EveryStep, IsUndoneAndRedoneWithItsFiles) {
    const StepCase& c = GetParam();
    c.prepare(*this);
    // Started after prepare, so its commands are no steps and one Undo takes back only the act;
    // the checks below show the project counts as saved at this start.
    session_.StartHistory(true);
    const Project before = Current();
    const FolderBytes filesBefore = Files();
    c.act(*this);
    const Project after = Current();
    const FolderBytes filesAfter = Files();
    // A step must change the project or its files; a case that changes neither would pass every
    // check below without testing anything.
    ASSERT_FALSE(filesBefore == filesAfter && before == after) << "the command changed nothing";
    EXPECT_EQ(session_.History.UndoName(), c.name);
    EXPECT_TRUE(session_.ProjectNotSaved());

    // Undo must bring back both the project and every file byte for byte and select what afterUndo
    // names.
    const HistoryMove undone = session_.Undo();
    ASSERT_TRUE(undone.Status.Ok()) << undone.Status.Reason;
    EXPECT_EQ(undone.Name, c.name);
    EXPECT_EQ(undone.Show, c.afterUndo);
    EXPECT_EQ(Current(), before);
    EXPECT_EQ(Files(), filesBefore);
    EXPECT_FALSE(session_.ProjectNotSaved());

    // Redo gives the state after act again, and the project is unsaved once more.
    const HistoryMove redone = session_.Redo();
    ASSERT_TRUE(redone.Status.Ok()) << redone.Status.Reason;
    EXPECT_EQ(redone.Show, c.afterRedo);
    EXPECT_EQ(Current(), after);
    EXPECT_EQ(Files(), filesAfter);
    EXPECT_TRUE(session_.ProjectNotSaved());
}

INSTANTIATE_TEST_SUITE_P(UndoSteps, EveryStep, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores: blanks
                             // and underscores are dropped, so the first case is named
                             // DeleteButton002ofWindow001. The cast keeps isalnum from getting a
                             // negative char.
                             for (const char c : std::string(info.param.name)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

TEST_F(UndoStepsTest, ACommandThatChangesNothingIsNoStepAndANewStepDropsTheRedo) {
    // Deleting with nothing selected is refused: no step.
    EXPECT_FALSE(DeleteContent(session_, 1, ContentKind::Button, 5, ui_).Changed);
    EXPECT_FALSE(session_.History.CanUndo());
    AddButtons(1, 2);
    ASSERT_TRUE(session_.Undo().Status.Ok());
    // Window 1 starts with one button here, so the two adds made Button_002 and Button_003 and the
    // undo took back the second.
    EXPECT_EQ(session_.History.RedoName(), "Add Button_003 to Window_001");
    ASSERT_TRUE(MoveContentUp(session_, 1, ContentKind::Button, 2, ui_).Changed);
    // The move is a new step, so the undone add can no longer be redone.
    EXPECT_FALSE(session_.History.CanRedo());
    EXPECT_EQ(session_.History.UndoName(), "Move Button_002 of Window_001 up");
}

TEST_F(UndoStepsTest, AFileThatCannotBePutBackLeavesTheProjectAsItWas) {
    AddButtons(1, 1);
    // Button 2, added just before, gets the pictures the delete takes away and the undo must write
    // back.
    GivePictures(1, 2);
    session_.StartHistory(true);
    ASSERT_TRUE(DeleteContent(session_, 1, ContentKind::Button, 2, ui_).Changed);
    const Project deleted = Current();
    // A folder where a picture must come back: the file cannot be written.
    fs::create_directory(Folder() / "Button_001_002.bmp");
    const HistoryMove undone = session_.Undo();
    EXPECT_FALSE(undone.Status.Ok());
    EXPECT_NE(undone.Status.Reason.find("Button_001_002.bmp"), std::string::npos) << undone.Status.Reason;
    // A failed undo leaves the project as deleted and the step still on the undo side, so it can
    // be tried again.
    EXPECT_EQ(Current(), deleted);
    EXPECT_TRUE(session_.History.CanUndo());
}

}  // namespace
}  // namespace gux
