// The contents commands of the window editor: lists, moves, deletes and adds of the four kinds, with the
// image files that follow buttons and statics on disk.

#include "editors/window/window_contents.h"

#include <gtest/gtest.h>

#include "file_bytes.h"
#include "generator/generate_cvf_project.h"
#include "model/new_controls.h"
#include "program_folder_fixture.h"
#include "scripted_ui.h"

namespace gux {
namespace {

namespace fs = std::filesystem;
using Shown = ScriptedUi::Shown;

class WindowContentsTest : public ProgramFolderFixture {
protected:
    WindowRecord& Window() { return session_.Current->Window(1); }
    fs::path Folder() const { return session_.CurrentProjectFolder(); }

    // Adds controls of `kind` up to `count`, each described "<kind> n".
    void FillTo(ContentKind kind, int count) {
        // The loop counts again after each add, so it stops at `count` whatever the window already
        // holds, and adds nothing when there are already `count` or more. The default window
        // already has one button, so FillTo(Button, 3) adds two, described "control 2" and
        // "control 3".
        while (CountOf(Window(), kind) < count) {
            // AddContent takes its description from this queued answer, so the answer has to be
            // queued before the call.
            ui_.descriptionAnswers.push_back("control " + std::to_string(CountOf(Window(), kind) + 1));
            // In a void helper, ASSERT_TRUE only leaves FillTo on failure; the calling test goes
            // on with fewer controls.
            ASSERT_TRUE(AddContent(session_, 1, kind, ui_).Changed);
        }
        // Clears what the adds recorded, so each test's expectations on shown and pickers cover
        // only its own commands.
        ui_.shown.clear();
        ui_.pickers.clear();
        // Tests expect ProjectNotSaved() to be false right after filling, so the history starts
        // again from the filled state.
        session_.StartHistory(true);
    }
    // Descriptions in number order, 1 to CountOf; tests compare this order before and after moves
    // to see which control went where.
    std::vector<std::string> Descriptions(ContentKind kind) {
        std::vector<std::string> texts;
        for (int n = 1; n <= CountOf(Window(), kind); ++n) texts.push_back(DescriptionOf(Window(), kind, n));
        return texts;
    }

    ScriptedUi ui_;
};

const ContentKind kKinds[] = {ContentKind::Button, ContentKind::Static, ContentKind::EditBox, ContentKind::ListBox};

// The default window starts with one button and one static and no listboxes; edit boxes come only
// from FillTo. Items are named by kind and a three-digit number.
TEST_F(WindowContentsTest, ListTextsAndCountCaptions) {
    FillTo(ContentKind::EditBox, 2);
    EXPECT_EQ(ContentListItems(Window(), ContentKind::Button), std::vector<std::string>{"Button_001"});
    EXPECT_EQ(ContentListItems(Window(), ContentKind::EditBox),
              (std::vector<std::string>{"EditBox_001", "EditBox_002"}));
    EXPECT_TRUE(ContentListItems(Window(), ContentKind::ListBox).empty());
    EXPECT_EQ(CountCaption(Window(), ContentKind::Static), " Number of static controls for this window = 1");
    EXPECT_EQ(CountCaption(Window(), ContentKind::ListBox), " Number of listboxes for this window = 0");
    EXPECT_EQ(DescriptionOf(Window(), ContentKind::Button, 1),
              "Default window button. Purpose - start calculations...");
}

// Each kind gets four controls. SCOPED_TRACE prints the enum value of the kind that failed.
TEST_F(WindowContentsTest, MovesOfEveryKindKeepNumbersInOrderAndTheSelectionOnTheMovedControl) {
    for (const ContentKind kind : kKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        FillTo(kind, 4);
        const std::vector<std::string> before = Descriptions(kind);
        // First up and last down do nothing, silently.
        EXPECT_FALSE(MoveContentUp(session_, 1, kind, 1, ui_).Changed);
        EXPECT_FALSE(MoveContentDown(session_, 1, kind, 4, ui_).Changed);
        EXPECT_TRUE(ui_.shown.empty());
        EXPECT_FALSE(session_.ProjectNotSaved());
        // With descriptions {a, b, c, d}, moving 3 up gives {a, c, b, d} and Selection 2, so the
        // list selection stays on the moved control.
        const ContentChange up = MoveContentUp(session_, 1, kind, 3, ui_);
        EXPECT_TRUE(up.Changed);
        EXPECT_EQ(up.Selection, 2);
        EXPECT_EQ(Descriptions(kind), (std::vector<std::string>{before[0], before[2], before[1], before[3]}));
        EXPECT_TRUE(session_.ProjectNotSaved());
        // Moving the same control back down from 2 restores the first order, with Selection 3.
        const ContentChange down = MoveContentDown(session_, 1, kind, 2, ui_);
        EXPECT_EQ(down.Selection, 3);
        EXPECT_EQ(Descriptions(kind), before);
    }
    // Identifiers follow the numbers.
    for (int n = 1; n <= 4; ++n) {
        // After the swaps, the identifiers still equal the position formula (buttons n, edit boxes
        // 100 + n, listboxes 200 + n). Identifiers therefore go with the position, not with the
        // control. Image names likewise stay the ones built from window 1 and number n.
        EXPECT_EQ(Window().Button(n).ControlId, n);
        EXPECT_EQ(Window().EditBox(n).ControlId, 100 + n);
        EXPECT_EQ(Window().ListBox(n).ControlId, 200 + n);
        EXPECT_EQ(Window().Button(n).ImageFile().Visible(), ButtonImageName(1, n));
        EXPECT_EQ(Window().Static(n).ImageFile().Visible(), StaticImageName(1, n));
    }
}

TEST_F(WindowContentsTest, RefusalsWithTheirTextsAndCaptions) {
    // Expected message for each refusal: text, caption and style. Edit boxes and listboxes are
    // checked separately below.
    const struct {
        ContentKind kind;
        Shown moveUp;
        Shown moveDown;
        Shown deleteNothing;
    } cases[] = {
        {ContentKind::Button,
         {"There are no buttons for moving...", "Move Button Up ...", MessageStyle::Error},
         {"There are no buttons for moving...", "Move Button Down ...", MessageStyle::Error},
         {"There are no buttons to delete...", "Delete Selected Button...", MessageStyle::Error}},
        {ContentKind::Static,
         {"There are no static controls for moving...", "Move Static Control Up ...", MessageStyle::Error},
         {"There are no static controls for moving...", "Move Static Control Down ...", MessageStyle::Error},
         {"There are no static controls to delete...", "Delete Selected Static Control...", MessageStyle::Error}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ui_.shown.clear();
        // With a single control, a move is refused with the "no ... for moving" message. With four
        // controls, moving the first up or the last down was silent.
        EXPECT_FALSE(MoveContentUp(session_, 1, c.kind, 1, ui_).Changed);    // one item
        EXPECT_FALSE(MoveContentDown(session_, 1, c.kind, 1, ui_).Changed);  // one item
        // Deleting the only control succeeds without a message. The second delete then finds none,
        // so exactly three messages are expected per kind.
        EXPECT_TRUE(DeleteContent(session_, 1, c.kind, 1, ui_).Changed);     // the only one
        EXPECT_EQ(CountOf(Window(), c.kind), 0);
        EXPECT_FALSE(DeleteContent(session_, 1, c.kind, 1, ui_).Changed);
        EXPECT_EQ(ui_.shown, (std::vector<Shown>{c.moveUp, c.moveDown, c.deleteNothing}));
    }
    ui_.shown.clear();
    // The default window has no edit boxes or listboxes, so both commands are refused with the
    // error for an empty list, whatever the selection.
    EXPECT_FALSE(MoveContentDown(session_, 1, ContentKind::EditBox, 0, ui_).Changed);
    EXPECT_FALSE(DeleteContent(session_, 1, ContentKind::ListBox, 1, ui_).Changed);
    EXPECT_EQ(ui_.shown,
              (std::vector<Shown>{
                  {"There are no edit boxes for moving...", "Move Edit Box Down ...", MessageStyle::Error},
                  {"There are no listboxes to delete...", "Delete Selected ListBox...", MessageStyle::Error}}));
}

TEST_F(WindowContentsTest, ASelectionBeyondTheLastItemIsRefused) {
    FillTo(ContentKind::EditBox, 3);
    // Two edit boxes are left while the list selection stays on 3, one past the end.
    ASSERT_TRUE(DeleteContent(session_, 1, ContentKind::EditBox, 3, ui_).Changed);  // the selection stays on 3
    // Each command is refused with one message, three in all. Only the first text is checked.
    for (auto command : {MoveContentUp, MoveContentDown, DeleteContent}) {
        EXPECT_FALSE(command(session_, 1, ContentKind::EditBox, 3, ui_).Changed);
    }
    ASSERT_EQ(ui_.shown.size(), 3u);
    EXPECT_EQ(ui_.shown[0].Text, "Select the edit box in the list first, please...");
    EXPECT_EQ(CountOf(Window(), ContentKind::EditBox), 2);
}

// One hundred is the limit per kind. The default listbox values are checked on the last one that
// fits.
TEST_F(WindowContentsTest, TheHundredthIsAddedWithItsDescriptionAndTheHundredAndFirstRefused) {
    FillTo(ContentKind::ListBox, 99);
    ui_.descriptionAnswers.push_back("the last one");
    const ContentChange added = AddContent(session_, 1, ContentKind::ListBox, ui_);
    EXPECT_TRUE(added.Changed);
    EXPECT_EQ(added.Selection, 100);
    const ListBoxRecord& last = Window().ListBox(100);
    EXPECT_EQ(last.Description.Visible(), "the last one");
    // The identifier comes from 200 + 100, the same formula as in the move test.
    EXPECT_EQ(last.ControlId, 300);
    EXPECT_EQ(last.DirPath.Visible(), "*.*");
    EXPECT_EQ(last.ColumnWidth, 50);
    // FillTo cleared the earlier pickers, so this single entry is the description prompt of the
    // hundredth add.
    EXPECT_EQ(ui_.pickers, (std::vector<ScriptedUi::PickerRun>{{"description", "8"}}));
    // The "\r" inside the text is the line break the message box shows.
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"New listbox was added. I recommend you to select this new listbox\rfrom "
                                              "left window, to set up its features and position...",
                                              "Add New ListBox...", MessageStyle::Notice}}));
    ui_.shown.clear();
    // The 101st add changes nothing and shows the error, so the count stays at 100.
    EXPECT_FALSE(AddContent(session_, 1, ContentKind::ListBox, ui_).Changed);
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"Maximal number of listboxes was reached...", "Add New ListBox...",
                                              MessageStyle::Error}}));
    EXPECT_EQ(CountOf(Window(), ContentKind::ListBox), 100);
}

// The default window already has button 1, so the added button is number 2.
TEST_F(WindowContentsTest, AnAddedButtonReachesTheProjectFileAndTheGeneratedHandlers) {
    ui_.descriptionAnswers.push_back("Runs the beam model");
    ASSERT_TRUE(AddContent(session_, 1, ContentKind::Button, ui_).Changed);
    std::unique_ptr<Project> read;
    // Serialising and parsing back checks that the description is written to the project file, not
    // only held in memory.
    ASSERT_TRUE(ParseProject(SerializeProject(*session_.Current), read).Ok());
    EXPECT_EQ(read->Window(1).Button(2).Description.Visible(), "Runs the beam model");
    const fs::path target = folder_.Path() / "FORTRAN PROGRAMS" / "Beams";
    // The generator writes into `target`, which is created first.
    fs::create_directories(target);
    ASSERT_TRUE(GenerateCvfProject(*session_.Current, {folder_.Path(), Folder(), target}).Status.Ok());
    const std::string handlers = FileBytes(target / "GUX_Button_Handlers.f90");
    // The Select Case branch for button 2 is expected with four tabs and a CRLF line end.
    EXPECT_NE(handlers.find("\t\t\t\tcase(2)\r\n"), std::string::npos);
    EXPECT_NE(handlers.find("Runs the beam model"), std::string::npos);
}

// Files written here hold their own name as their content, so after renames, Holds shows which
// original file now sits under each name.
class ContentFilesTest : public WindowContentsTest {
protected:
    // Writes the named files of the project folder, each holding its own name.
    void Write(std::initializer_list<std::string> names) {
        for (const std::string& name : names) PutFileBytes(Folder() / name, name);
    }
    // "(none)" tells a missing file apart from an empty one.
    std::string Holds(const std::string& name) const {
        return fs::exists(Folder() / name) ? FileBytes(Folder() / name) : "(none)";
    }
};

TEST_F(ContentFilesTest, EveryImageFileFollowsItsButtonOnMoveAndDelete) {
    FillTo(ContentKind::Button, 3);
    // Button 1 has the default project's five files; button 2 only its bitmap; button 3 its icon.
    Write({"Button_001_001.ico", "Button_001_002.bmp", "Button_001_003.ico"});
    // Button 1's bitmap comes from the default project, not from Write, so its bytes are captured
    // and followed by content.
    const std::string b1 = Holds("Button_001_001.bmp");
    ASSERT_NE(b1, "(none)");

    // The swap moves button 1's whole set of files (bitmap, icon, focus) to number 002, and button
    // 2's single bitmap to 001. Names of 001 that button 2 never had are left absent.
    ASSERT_TRUE(MoveContentDown(session_, 1, ContentKind::Button, 1, ui_).Changed);
    EXPECT_EQ(Holds("Button_001_002.bmp"), b1);
    EXPECT_EQ(Holds("Button_001_002.ico"), "Button_001_001.ico");
    EXPECT_NE(Holds("Button_001_002_Focus.bmp"), "(none)");
    EXPECT_EQ(Holds("Button_001_001.bmp"), "Button_001_002.bmp");
    EXPECT_EQ(Holds("Button_001_001.ico"), "(none)");
    EXPECT_EQ(Holds("Button_001_001_Focus.bmp"), "(none)");

    // Deleting button 1 (the former button 2) removes its bitmap; the others move down one place.
    ASSERT_TRUE(DeleteContent(session_, 1, ContentKind::Button, 1, ui_).Changed);
    // The former button 1, which was at 2, comes back to 001 with all its files; the former button
    // 3's icon moves from 003 to 002.
    EXPECT_EQ(Holds("Button_001_001.bmp"), b1);
    EXPECT_EQ(Holds("Button_001_001.ico"), "Button_001_001.ico");
    EXPECT_NE(Holds("Button_001_001_Dis.bmp"), "(none)");
    EXPECT_EQ(Holds("Button_001_002.ico"), "Button_001_003.ico");
    EXPECT_EQ(Holds("Button_001_002.bmp"), "(none)");
    EXPECT_EQ(Holds("Button_001_003.ico"), "(none)");
    // Renames between names that are in use must leave no .tmp file in the project folder.
    for (const auto& entry : fs::directory_iterator(Folder())) {
        EXPECT_NE(entry.path().extension(), ".tmp") << "a temporary file is left: " << entry.path();
    }
    // The record's image names are renamed with the files, to its new number.
    EXPECT_EQ(Window().Button(2).ImageFile().Visible(), "Button_001_002");
    EXPECT_EQ(Window().Button(2).DisabledImageFile().Visible(), "Button_001_002_Dis");
}

// Static 1 has the default project's bitmap and icon; static 2 has only the bitmap written here.
TEST_F(ContentFilesTest, AStaticsBitmapAndIconFollowIt) {
    FillTo(ContentKind::Static, 2);
    Write({"Static_001_002.bmp"});
    // May be "(none)"; whatever it holds must arrive at 002 after the move.
    const std::string icon1 = Holds("Static_001_001.ico");
    // The move swaps both extensions: 001 gets static 2's bitmap and loses the icon it never had.
    ASSERT_TRUE(MoveContentUp(session_, 1, ContentKind::Static, 2, ui_).Changed);
    EXPECT_EQ(Holds("Static_001_001.bmp"), "Static_001_002.bmp");
    EXPECT_EQ(Holds("Static_001_001.ico"), "(none)");
    EXPECT_EQ(Holds("Static_001_002.ico"), icon1);
    EXPECT_NE(Holds("Static_001_002.bmp"), "(none)");
}

TEST_F(ContentFilesTest, AFailedRenamePutsEverythingBackAndNamesTheFile) {
    FillTo(ContentKind::Button, 3);
    // Button 2 keeps its picture under a name of its own, and a stray file holds position 2's bitmap name.
    Window().Button(2).ImageFile().Assign("Custom");
    Write({"Custom.bmp", "Button_001_002.bmp", "Button_001_003.bmp"});
    const std::string b1 = Holds("Button_001_001.bmp");
    // Deleting button 1 would rename button 3's bitmap to 002, but that name is taken by the stray
    // file. The whole delete is undone and reported as unchanged.
    EXPECT_FALSE(DeleteContent(session_, 1, ContentKind::Button, 1, ui_).Changed);
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"The file \"Button_001_003.bmp\" could not be renamed, so nothing was "
                                              "changed...",
                                              "Delete Selected Button...", MessageStyle::Error}}));
    // Everything is as before: three buttons, files and the record's "Custom" name unchanged, and
    // the project not marked as changed.
    EXPECT_EQ(CountOf(Window(), ContentKind::Button), 3);
    EXPECT_EQ(Holds("Button_001_001.bmp"), b1);
    EXPECT_EQ(Holds("Custom.bmp"), "Custom.bmp");
    EXPECT_EQ(Holds("Button_001_003.bmp"), "Button_001_003.bmp");
    EXPECT_EQ(Window().Button(2).ImageFile().Visible(), "Custom");
    EXPECT_FALSE(session_.ProjectNotSaved());
}

}  // namespace
}  // namespace gux
