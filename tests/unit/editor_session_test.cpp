// The property editor's session: working copies, modes and the write-back, and the program editor.

#include "editors/framework/editor_session.h"

#include <gtest/gtest.h>

#include "editors/program/program_editor.h"
#include "model/default_project.h"
#include "scripted_ui.h"
#include "shell/structure_tree_items.h"

namespace gux {
namespace {

using Shown = ScriptedUi::Shown;

// Gives each test its own project in session_ and records in ui_ every message a save shows, so a
// test can check both what was written and what the user was told.
class EditorSessionTest : public ::testing::Test {
protected:
    // Each test starts from the default project plus a second button in window 1, added from
    // button 1 and then captioned "Second", so a commit to slot 2 can be told apart from slot 1,
    // which keeps "Start".
    void SetUp() override {
        session_.Current = std::make_unique<Project>();
        FillDefaultProject(*session_.Current);
        WindowRecord& window = session_.Current->Window(1);
        // Asserting here stops the test before any later use of Button(2) when the add fails.
        ASSERT_TRUE(window.Buttons.Add(window.Button(1)));
        window.Button(2).Text.AssignCaption("Second");
    }
    Project& Current() { return *session_.Current; }

    Session session_;
    ScriptedUi ui_;
};

// The last step shows that changing the sub-kind leaves Edit mode for View, just as Commit and
// Restore do.
TEST_F(EditorSessionTest, ModesFollowTheCommands) {
    EditorSession editor(session_, {ElementKind::Button, 1, 2});
    EXPECT_EQ(editor.Mode(), EditorMode::View);
    editor.BeginEdit();
    EXPECT_EQ(editor.Mode(), EditorMode::Edit);
    editor.Restore();
    EXPECT_EQ(editor.Mode(), EditorMode::View);
    editor.BeginEdit();
    editor.Commit();
    EXPECT_EQ(editor.Mode(), EditorMode::View);
    editor.BeginEdit();
    editor.ChangeSubKind<ButtonRecord>([](ButtonRecord& b) { b.ButtonKind = 2; });
    EXPECT_EQ(editor.Mode(), EditorMode::View);
}

// Edits to the working copy touch neither the project nor the unsaved flag until Commit, and
// Commit writes only to the slot the editor was opened on, window 1 button 2.
TEST_F(EditorSessionTest, WorkingCopyIsCommittedToTheRememberedSlotOnlyOnCommit) {
    EditorSession editor(session_, {ElementKind::Button, 1, 2});
    editor.BeginEdit();
    editor.Working<ButtonRecord>().Text.AssignCaption("Changed");
    EXPECT_EQ(Current().Window(1).Button(2).Text.Visible(), "Second");
    EXPECT_FALSE(session_.ProjectNotSaved());
    editor.Commit();
    EXPECT_EQ(Current().Window(1).Button(2).Text.Visible(), "Changed");
    EXPECT_EQ(Current().Window(1).Button(1).Text.Visible(), "Start");
    EXPECT_TRUE(session_.ProjectNotSaved());
}

// ChangeSubKind alters the working copy at once while the project keeps kind 0, and Restore after
// BeginEdit goes back to that committed 0 with the project still marked saved.
TEST_F(EditorSessionTest, RestoreBringsBackTheCommittedSubKind) {
    EditorSession editor(session_, {ElementKind::Button, 1, 1});
    editor.ChangeSubKind<ButtonRecord>([](ButtonRecord& b) { b.ButtonKind = 2; });
    EXPECT_EQ(editor.Working<ButtonRecord>().ButtonKind, 2);
    EXPECT_EQ(Current().Window(1).Button(1).ButtonKind, 0);
    editor.BeginEdit();
    editor.Restore();
    EXPECT_EQ(editor.Working<ButtonRecord>().ButtonKind, 0);
    EXPECT_FALSE(session_.ProjectNotSaved());
}

// The working copy is taken before button 2 is removed, yet after Commit the window still has one
// button, so a window commit carries the title over without bringing back the removed button.
TEST_F(EditorSessionTest, AWindowCommitKeepsTheContentsChangedMeanwhile) {
    EditorSession editor(session_, {ElementKind::Window, 1, 0});
    editor.Working<WindowRecord>().WindowTitle.AssignCaption("Renamed");
    Current().Window(1).Buttons.Remove(2);  // a contents command acts at once
    editor.Commit();
    EXPECT_EQ(Current().Window(1).WindowTitle.Visible(), "Renamed");
    EXPECT_EQ(Current().Window(1).ButtonCount(), 1);
}

TEST_F(EditorSessionTest, EverySelectionOfTheTreeOpensOnItsRecord) {
    // Adds image 1 to window 1 so that selection {BackgroundImage, 1, 1} exists, and marks it with
    // width 77 so the editor opened on it can be recognised below.
    ASSERT_TRUE(Current().Window(1).Images.Add());
    Current().Window(1).Image(1).Width = 77;
    const struct {
        EditorSelection selection;
        bool exists;
    } cases[] = {
        {{ElementKind::Program, 0, 0}, true},          {{ElementKind::Wallpaper, 0, 0}, true},
        {{ElementKind::BackgroundImage, 0, 1}, true},  {{ElementKind::BackgroundImage, 1, 1}, true},
        {{ElementKind::BackgroundImage, 1, 2}, false}, {{ElementKind::Window, 1, 0}, true},
        {{ElementKind::DialogWindow, 2, 0}, false},    {{ElementKind::Button, 1, 2}, true},
        {{ElementKind::Button, 1, 3}, false},          {{ElementKind::Static, 1, 1}, true},
        {{ElementKind::EditBox, 1, 1}, false},         {{ElementKind::ListBox, 0, 1}, false},
    };
    // The kind is traced as a number so that a failing row can be told from the others.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.selection.Kind));
        EXPECT_EQ(SelectionExists(Current(), c.selection), c.exists);
    }
    // The same BackgroundImage kind opens the image's record for window 1 but a WallpaperRecord
    // for window 0, whose default time delay is 200.
    EXPECT_EQ(EditorSession(session_, {ElementKind::BackgroundImage, 1, 1}).Working<BackgroundImageRecord>().Width, 77);
    EXPECT_EQ(EditorSession(session_, {ElementKind::BackgroundImage, 0, 1}).Working<WallpaperRecord>().TimeDelay, 200);
    EXPECT_EQ(EditorTitle(ElementKind::DialogWindow), "GUX Window - Basic Parameters");
    EXPECT_EQ(EditorTitle(ElementKind::ListBox), "GUX Listbox - Basic Parameters");
}

// Collects the text of every structure tree item in order, so a test can compare the whole tree at
// once.
std::vector<std::string> TreeTexts(const Project& project) {
    std::vector<std::string> texts;
    for (const StructureTreeItem& item : StructureTreeItems(project)) texts.push_back(item.Text);
    return texts;
}

// Choosing application type 1 makes window 1 window type 2 with parent mode 1, and the fourth tree
// item then shows the dialog window image and item code.
TEST_F(EditorSessionTest, ProgramSaveMakesWindowOneAModalDialogOfADialogBasedApplication) {
    EditorSession editor(session_, {ElementKind::Program, 0, 0});
    editor.BeginEdit();
    editor.Working<ProgramParameters>().ApplicationType = 1;
    SaveProgramParameters(editor, ui_);
    EXPECT_TRUE(ui_.shown.empty());
    EXPECT_EQ(Current().Parameters.ApplicationType, 1);
    EXPECT_EQ(Current().Window(1).WindowType, 2);
    EXPECT_EQ(Current().Window(1).ParentMode, 1);
    EXPECT_TRUE(session_.ProjectNotSaved());
    const auto items = StructureTreeItems(Current());
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items[3].Image, TreeImage::DialogWindow);
    EXPECT_EQ(items[3].Code, kDialogWindowItemCode);
}

// The save works without BeginEdit; turning the wallpaper off resets window 1's parent mode,
// parent number and window type to 0, and the tree drops the wallpaper nodes, leaving the program,
// the window, both buttons and the static control.
TEST_F(EditorSessionTest, ProgramSaveWithoutWallpaperRemovesItsNodesAndWindowOnesParent) {
    EditorSession editor(session_, {ElementKind::Program, 0, 0});
    editor.Working<ProgramParameters>().WallpaperPresent = 0;
    SaveProgramParameters(editor, ui_);
    EXPECT_EQ(Current().Window(1).ParentMode, 0);
    EXPECT_EQ(Current().Window(1).ParentWndNumber, 0);
    EXPECT_EQ(Current().Window(1).WindowType, 0);
    EXPECT_EQ(TreeTexts(Current()), (std::vector<std::string>{"GUX Program - Default project", "GUX Window",
                                                              "GUX Button", "GUX Button", "GUX Static Control"}));
}

// An empty description shows one Error-style message titled "Warning", but the save still goes on
// and stores the other parameters and the designer text.
TEST_F(EditorSessionTest, ProgramSaveWithAnEmptyDescriptionWarnsAndGoesOn) {
    EditorSession editor(session_, {ElementKind::Program, 0, 0});
    editor.Working<ProgramParameters>().Description.Assign("");
    editor.Working<ProgramParameters>().ApplicationType = 1;
    SaveProgramParameters(editor, ui_);
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"You didn't fill the field for application description...", "Warning",
                                              MessageStyle::Error}}));
    // The cleared description is stored as 260 blanks.
    EXPECT_EQ(Current().Parameters.Description.Raw(), std::string(260, ' '));
    EXPECT_EQ(Current().Parameters.ApplicationType, 1);
    EXPECT_EQ(Current().Parameters.Designer, DesignerText);
}

}  // namespace
}  // namespace gux
