// A project's menus through the project commands, the undo history and the journal of unsaved changes: the menu
// file beside the project file follows the project wherever it goes.

#include <gtest/gtest.h>

#include "editors/program/window_list.h"
#include "file_bytes.h"
#include "generator/generate_cvf_project.h"
#include "model/default_project.h"
#include "model/menu_file.h"
#include "model/program_folders.h"
#include "model/unicode_text.h"
#include "program_folder_fixture.h"
#include "scripted_ui.h"
#include "shell/project_commands.h"
#include "shell/startup.h"
#include "menu_entries.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

// Builds menus that hold a single window's bar, the form most expectations below compare against.
ProjectMenus MenusOf(int window, std::vector<MenuEntry> bar) {
    ProjectMenus menus;
    menus.Set({window, std::move(bar)});
    return menus;
}

// Every test works on session_ and ui_. Answers for dialogs and questions are queued on ui_ before
// the command that asks them.
class ProjectMenusTest : public ProgramFolderFixture {
protected:
    // A new project "name", saved, current.
    void Create(const std::string& name) {
        // CreateNewProject takes this queued answer from its name dialog, so the answer must be
        // queued before the call.
        ui_.dialogAnswers.push_back({kNameDialogNewName, name});
        ASSERT_TRUE(CreateNewProject(session_, ui_).ProjectChanged);
    }
    fs::path MenuFileOf(const std::string& name) const {
        // The menu file's path comes from the project file's path. It therefore depends on both
        // the project folder and the file name, which SaveAs and New tests check separately.
        return MenuFilePath(ProjectFilePath(Projects() / name, name));
    }
    // The menus the file of project `name` holds.
    ProjectMenus OnDisk(const std::string& name) const {
        ProjectMenus menus;
        const FileStatus read = ReadMenuFile(ProjectFilePath(Projects() / name, name), 8, menus);
        EXPECT_TRUE(read.Ok()) << read.Reason;
        return menus;
    }
    void Change(const ProjectMenus& menus) {
        // Each change is committed under this one undo name, which the undo-and-redo test reads
        // back from History.
        const FileStatus changed = ChangeMenus(session_, menus, "Save menu of Window_001", {});
        ASSERT_TRUE(changed.Ok()) << changed.Reason;
    }

    ScriptedUi ui_;
    // One Help item with key F1 on window 1, shared as the baseline menus.
    const ProjectMenus help_ = MenusOf(1, {Item("&Help", 1, "F1")});
};

TEST_F(ProjectMenusTest, ADamagedMenuFileIsToldAndKeptUntilTheMenusChange) {
    Create("Heat Flow");
    Create("Beam");
    // The text stops inside the Windows array, so it cannot be parsed.
    const std::string damaged = "{\"Format\": \"GUX Wizard menus\", \"Version\": 1, \"Windows\": [";
    PutFileBytes(MenuFileOf("Heat Flow"), damaged);
    // Only messages shown by the load are counted below.
    ui_.shown.clear();
    // The load still succeeds; only the menus come up empty, with one error message.
    ASSERT_TRUE(LoadProject(session_, ui_, "Heat Flow").ProjectChanged);
    EXPECT_EQ(session_.ProjectToLoad, "Heat Flow");
    EXPECT_TRUE(session_.Menus.Empty());
    ASSERT_EQ(ui_.shown.size(), 1u);
    const std::string expected = "The menu file \"" + Utf8FromPath(MenuFileOf("Heat Flow")) +
                                 "\" cannot be read, so the project is opened without menus; the file is left as it "
                                 "is until its menus are changed:\r";
    EXPECT_EQ(ui_.shown[0].Text.substr(0, expected.size()), expected);
    EXPECT_GT(ui_.shown[0].Text.size(), expected.size()) << "the reason follows";
    EXPECT_EQ(ui_.shown[0].Caption, "Error");
    EXPECT_EQ(ui_.shown[0].Style, MessageStyle::Error);

    // This edit touches parameters only, so the save that follows has no menu change to write and
    // must not overwrite the damaged file.
    session_.Current->Parameters.Description.Assign("Changed");
    session_.Commit("Save parameters of Program", {});
    SaveCurrentProject(session_, ui_);
    EXPECT_EQ(FileBytes(MenuFileOf("Heat Flow")), damaged) << "a save leaves it";

    Change(help_);
    EXPECT_EQ(OnDisk("Heat Flow"), help_) << "a change replaces it";
    // Undoing the change restores the damaged bytes exactly, not an empty or rewritten file.
    ASSERT_TRUE(session_.Undo().Status.Ok());
    EXPECT_EQ(FileBytes(MenuFileOf("Heat Flow")), damaged) << "its undo puts it back";
}

TEST_F(ProjectMenusTest, AChangeIsOneStepThatUndoAndRedoTakeBackAndDoAgain) {
    Create("Heat Flow");
    Change(help_);
    const ProjectMenus more = MenusOf(1, {Item("&Help", 1, "F1"), Item("&Run", 2, "F5")});
    Change(more);
    EXPECT_EQ(session_.History.UndoName(), "Save menu of Window_001");
    EXPECT_EQ(OnDisk("Heat Flow"), more);

    ASSERT_TRUE(session_.Undo().Status.Ok());
    EXPECT_EQ(session_.Menus, help_);
    EXPECT_EQ(OnDisk("Heat Flow"), help_);
    ASSERT_TRUE(session_.Undo().Status.Ok());
    // Undoing the first change leaves no menus. The file is then removed rather than written
    // empty.
    EXPECT_TRUE(session_.Menus.Empty());
    EXPECT_FALSE(fs::exists(MenuFileOf("Heat Flow")));
    ASSERT_TRUE(session_.Redo().Status.Ok());
    ASSERT_TRUE(session_.Redo().Status.Ok());
    EXPECT_EQ(session_.Menus, more);
    EXPECT_EQ(OnDisk("Heat Flow"), more);
}

TEST_F(ProjectMenusTest, SaveWritesTheMenuFileAndLoadReadsIt) {
    Create("Heat Flow");
    Change(help_);
    // Deleting the file shows that a save writes it from session_.Menus even though no menu
    // changed since the last write.
    fs::remove(MenuFileOf("Heat Flow"));
    SaveCurrentProject(session_, ui_);
    EXPECT_EQ(OnDisk("Heat Flow"), help_);
    // A fresh project starts with no menus, so the menus seen after the load must come from the
    // file.
    Create("Beam");
    EXPECT_TRUE(session_.Menus.Empty());
    ASSERT_TRUE(LoadProject(session_, ui_, "Heat Flow").ProjectChanged);
    EXPECT_EQ(session_.Menus, help_);
}

TEST_F(ProjectMenusTest, DiscardingUnsavedChangesTakesTheMenusBackToTheSavedOnes) {
    Create("Heat Flow");
    Change(help_);
    SaveCurrentProject(session_, ui_);
    Change(MenusOf(1, {Item("&Run", 1)}));
    // No to the question about the unsaved Run menus discards them. The file then returns to the
    // last saved Help menus while the new project Beam is created.
    ui_.questionAnswers.push_back(Answer::No);
    ui_.dialogAnswers.push_back({kNameDialogNewName, "Beam"});
    ASSERT_TRUE(CreateNewProject(session_, ui_).ProjectChanged);
    EXPECT_EQ(OnDisk("Heat Flow"), help_);
}

TEST_F(ProjectMenusTest, SaveAsAndNewProjectsTakeTheMenuFileUnderTheirName) {
    Create("Heat Flow");
    Change(help_);
    ui_.dialogAnswers.push_back({kNameDialogNewName, "Beam"});
    ASSERT_TRUE(SaveCurrentProjectAs(session_, ui_).ProjectChanged);
    EXPECT_EQ(session_.ProjectToLoad, "Beam");
    EXPECT_EQ(session_.Menus, help_);
    EXPECT_EQ(OnDisk("Beam"), help_);
    // No file under the old name is left in Beam's folder; the menu file is renamed with the
    // project.
    EXPECT_FALSE(fs::exists(MenuFilePath(ProjectFilePath(Projects() / "Beam", "Heat Flow"))));
    // Undo offers nothing, because the history was not carried over from Heat Flow.
    EXPECT_TRUE(session_.Undo().Name.empty()) << "the saved-as project starts a history of its own";

    const fs::path defaultFile = ProjectFilePath(Projects() / kDefaultProjectName, kDefaultProjectName);
    // A new project copies the default project's menu file under its own name, as the two checks
    // after Create show.
    ASSERT_TRUE(WriteMenuFile(defaultFile, MenusOf(1, {Item("&About", 1)})).Ok());
    Create("Plate");
    EXPECT_EQ(session_.Menus, MenusOf(1, {Item("&About", 1)}));
    EXPECT_EQ(OnDisk("Plate"), session_.Menus);
    EXPECT_FALSE(fs::exists(MenuFilePath(ProjectFilePath(Projects() / "Plate", kDefaultProjectName))));
}

TEST_F(ProjectMenusTest, TheFortranProjectIsGeneratedWithTheMenus) {
    Create("Heat Flow");
    Change(help_);
    // This answer names the generated program and its folder.
    ui_.dialogAnswers.push_back({kNameDialogNewName, "Solver"});
    GenerateFortranProgram(session_, ui_);
    ProjectMenus embedded;
    const fs::path generated = FortranProgramFolder(session_.ProgramFolder, "Solver");
    const FileStatus read = ReadMenuText(FileBytes(generated / std::string(kEmbeddedMenuFileName)), 1, embedded);
    ASSERT_TRUE(read.Ok()) << read.Reason;
    EXPECT_EQ(embedded, help_);
}

TEST_F(ProjectMenusTest, MenusFollowTheirWindowsWhenWindowsAreDeletedOrMoved) {
    Create("Heat Flow");
    // With two windows added, window 3 exists and can hold its own menus beside Help on window 1.
    ASSERT_TRUE(AddWindow(session_, ui_).Changed);
    ASSERT_TRUE(AddWindow(session_, ui_).Changed);
    ProjectMenus menus = help_;
    menus.Set({3, {Item("&Run", 1)}});
    Change(menus);

    // Window 3 moves up to become window 2, and its Run menu is renumbered with it in memory and
    // on disk.
    ASSERT_TRUE(MoveWindowUp(session_, 3, ui_).Changed);
    ProjectMenus moved = help_;
    moved.Set({2, {Item("&Run", 1)}});
    EXPECT_EQ(session_.Menus, moved);
    EXPECT_EQ(OnDisk("Heat Flow"), moved);

    // Yes confirms the deletion question.
    ui_.questionAnswers.push_back(Answer::Yes);
    // Deleting window 1 drops its Help menu and shifts the Run menu from window 2 down to window
    // 1.
    ASSERT_TRUE(DeleteWindow(session_, 1, ui_).Changed);
    const ProjectMenus deleted = MenusOf(1, {Item("&Run", 1)});
    EXPECT_EQ(session_.Menus, deleted);
    EXPECT_EQ(OnDisk("Heat Flow"), deleted);

    // One undo reverses the deletion, restoring both the session's menus and the file.
    ASSERT_TRUE(session_.Undo().Status.Ok());
    EXPECT_EQ(session_.Menus, moved);
    EXPECT_EQ(OnDisk("Heat Flow"), moved);
}

}  // namespace
}  // namespace gux
