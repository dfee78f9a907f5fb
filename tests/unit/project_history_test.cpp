// Undo and redo of committed changes: the project compared whole, the files of the folder byte for byte.

#include "session/project_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_bytes.h"
#include "model/default_project.h"
#include "model/new_controls.h"
#include "temp_folder.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

// Checks ProjectHistory, which takes the state given to Start and records a step at each Commit
// that changed the project. Undo and Redo move between the steps, and each returns a HistoryMove
// with a status, the step's name and a selection to show. Files named to KeepFiles before a change
// are put back with the step, and a restore that fails leaves project and files as they were. The
// saved point set by Start and MarkSaved is followed through undo, redo and dropped steps, and a
// byte bound passed to the constructor drops the oldest steps. DefaultProject returns a filled
// default project by value, so states can be copied and compared whole with ==.
Project DefaultProject() {
    Project project;
    FillDefaultProject(project);
    return project;
}

TEST(ProjectHistory, UndoAndRedoTakeTheProjectBackAndForth) {
    Project project = DefaultProject();
    const Project original = project;
    ProjectHistory history;
    ProjectMenus menus;
    history.Start(project, menus);
    // Start records the first state only, so there is nothing to undo yet.
    EXPECT_FALSE(history.CanUndo());

    project.Parameters.Description.Assign("changed");
    history.Commit(project, menus, "Save program parameters");
    const Project described = project;
    ASSERT_TRUE(project.Window(1).Buttons.Add(NewButton(1, 2)));
    const EditorSelection window{ElementKind::Window, 1, 0};
    const EditorSelection button{ElementKind::Button, 1, 2};
    // Of the two selections, Undo reports the first, the window, and Redo the second, the button,
    // as the checks below show.
    history.Commit(project, menus, "Add Button_002 to Window_001", {window, button});
    const Project withButton = project;
    EXPECT_EQ(history.UndoName(), "Add Button_002 to Window_001");

    const HistoryMove undone = history.Undo(project, menus);
    ASSERT_TRUE(undone.Status.Ok());
    EXPECT_EQ(undone.Name, "Add Button_002 to Window_001");
    EXPECT_EQ(undone.Show, window);
    EXPECT_EQ(project, described);
    EXPECT_EQ(history.RedoName(), "Add Button_002 to Window_001");
    EXPECT_EQ(history.UndoName(), "Save program parameters");
    // The second Undo reaches the state given to Start, after which no step is left to undo.
    ASSERT_TRUE(history.Undo(project, menus).Status.Ok());
    EXPECT_EQ(project, original);
    EXPECT_FALSE(history.CanUndo());

    // The first Redo reapplies the description; the second reapplies the button and reports the
    // button selection.
    ASSERT_TRUE(history.Redo(project, menus).Status.Ok());
    const HistoryMove redone = history.Redo(project, menus);
    ASSERT_TRUE(redone.Status.Ok());
    EXPECT_EQ(redone.Show, button);
    EXPECT_EQ(project, withButton);
    EXPECT_FALSE(history.CanRedo());
}

TEST(ProjectHistory, ANewChangeDropsWhatCouldHaveBeenRedoneAndNoChangeIsNoStep) {
    Project project = DefaultProject();
    ProjectHistory history;
    ProjectMenus menus;
    history.Start(project, menus);
    // The project is unchanged since Start, so this Commit records no step.
    history.Commit(project, menus, "Nothing");
    EXPECT_EQ(history.StepCount(), 0u);

    project.Window(1).XLeft = 10;
    history.Commit(project, menus, "Save window parameters");
    ASSERT_TRUE(history.Undo(project, menus).Status.Ok());
    project.Window(1).YTop = 20;
    // Committing after an Undo discards the step that could have been redone, so one step remains
    // in all.
    history.Commit(project, menus, "Move Window_001");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.RedoName(), "");
    EXPECT_EQ(history.UndoName(), "Move Window_001");
    EXPECT_EQ(history.StepCount(), 1u);
}

TEST(ProjectHistory, TheSavedPointFollowsTheHistory) {
    Project project = DefaultProject();
    ProjectHistory history;
    ProjectMenus menus;
    history.Start(project, menus);
    // Start itself marks its state as the saved one.
    EXPECT_TRUE(history.AtSavedPoint());
    project.Window(1).XLeft = 1;
    history.Commit(project, menus, "first");
    EXPECT_FALSE(history.AtSavedPoint());
    ASSERT_TRUE(history.Undo(project, menus).Status.Ok());
    EXPECT_TRUE(history.AtSavedPoint());
    ASSERT_TRUE(history.Redo(project, menus).Status.Ok());
    // The state after "first" becomes the saved one.
    history.MarkSaved();
    project.Window(1).XLeft = 2;
    history.Commit(project, menus, "second");
    EXPECT_FALSE(history.AtSavedPoint());
    ASSERT_TRUE(history.Undo(project, menus).Status.Ok());
    EXPECT_TRUE(history.AtSavedPoint());
    ASSERT_TRUE(history.Undo(project, menus).Status.Ok());
    // Undoing "first" goes past the saved state.
    EXPECT_FALSE(history.AtSavedPoint());
    // A change made here drops the saved state from the history: it can no longer be reached.
    project.Window(1).XLeft = 3;
    history.Commit(project, menus, "third");
    ASSERT_TRUE(history.Undo(project, menus).Status.Ok());
    // Undoing "third" lands on the state before "first", which is not the saved one.
    EXPECT_FALSE(history.AtSavedPoint());

    // A loaded project counts as unsaved until it is saved, whatever is undone.
    history.Start(project, menus);
    // Start sets the saved point again, as the first checks of this test show, so it has to be
    // forgotten after Start for the loaded project to count as unsaved.
    history.ForgetSavedPoint();
    project.Window(1).XLeft = 4;
    history.Commit(project, menus, "fourth");
    ASSERT_TRUE(history.Undo(project, menus).Status.Ok());
    EXPECT_FALSE(history.AtSavedPoint());
}

TEST(ProjectHistory, FilesComeBackByteForByte) {
    TempFolder folder;
    const fs::path moved = folder.Path() / "Button_001_002.bmp";
    const fs::path removed = folder.Path() / "Static_001_001.ico";
    const fs::path replaced = folder.Path() / "Wallpaper.bmp";
    const fs::path target = folder.Path() / "Button_001_001.bmp";
    // The eleven bytes hold a NUL, so the comparisons cover contents that a plain C string would
    // cut short.
    PutFileBytes(moved, std::string("moved\0bytes", 11));
    PutFileBytes(removed, "removed");
    PutFileBytes(replaced, "old picture");

    Project project = DefaultProject();
    ProjectHistory history;
    ProjectMenus menus;
    history.Start(project, menus);
    // Naming the files before they change lets the step record their earlier state, including that
    // the target does not exist yet, so Undo removes it again.
    ASSERT_TRUE(history.KeepFiles({moved, target, removed, replaced}));
    fs::rename(moved, target);
    fs::remove(removed);
    PutFileBytes(replaced, "new picture");
    project.Window(1).Buttons.Remove(1);
    // The rename, the removal, the rewrite and the project change all belong to this one step.
    history.Commit(project, menus, "Delete Button_001 of Window_001");

    ASSERT_TRUE(history.Undo(project, menus).Status.Ok());
    EXPECT_EQ(FileBytes(moved), std::string("moved\0bytes", 11));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(FileBytes(removed), "removed");
    EXPECT_EQ(FileBytes(replaced), "old picture");
    EXPECT_EQ(project, DefaultProject());

    ASSERT_TRUE(history.Redo(project, menus).Status.Ok());
    EXPECT_FALSE(fs::exists(moved));
    EXPECT_EQ(FileBytes(target), std::string("moved\0bytes", 11));
    EXPECT_FALSE(fs::exists(removed));
    EXPECT_EQ(FileBytes(replaced), "new picture");
    // Redo repeats every file change and the removal of the button.
    EXPECT_EQ(project.Window(1).ButtonCount(), DefaultProject().Window(1).ButtonCount() - 1);
    // Only the pictures are in the folder: the history keeps its copies elsewhere.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
}

TEST(ProjectHistory, AFileThatCannotBePutBackLeavesProjectAndFilesAsTheyWere) {
    TempFolder folder;
    const fs::path removed = folder.Path() / "Button_001_001.bmp";
    const fs::path changed = folder.Path() / "Wallpaper.bmp";
    PutFileBytes(removed, "picture");
    PutFileBytes(changed, "before");

    Project project = DefaultProject();
    ProjectHistory history;
    ProjectMenus menus;
    history.Start(project, menus);
    ASSERT_TRUE(history.KeepFiles({removed}));
    // Two calls add their files to the same step.
    ASSERT_TRUE(history.KeepFiles({changed}));
    fs::remove(removed);
    PutFileBytes(changed, "after");
    project.Window(1).XLeft = 99;
    history.Commit(project, menus, "Delete Button_001 of Window_001");
    const Project after = project;

    // A folder where the removed picture must come back: it cannot be written.
    fs::create_directories(removed / "in the way");
    // The removed picture cannot be written back, so the whole Undo is refused.
    const FileStatus status = history.Undo(project, menus).Status;
    EXPECT_FALSE(status.Ok());
    EXPECT_NE(status.Reason.find(removed.string()), std::string::npos) << status.Reason;
    EXPECT_NE(status.Reason.find("Nothing was undone."), std::string::npos) << status.Reason;
    EXPECT_EQ(project, after);
    // The picture that could have been restored keeps its new bytes and the step stays available
    // to undo, so a step is undone entirely or not at all.
    EXPECT_EQ(FileBytes(changed), "after");
    EXPECT_TRUE(history.CanUndo());
}

// A project of full windows: a step that changes one window holds that window only.
TEST(ProjectHistory, StepsShareUnchangedWindowsAndStayUnderTheBound) {
    Project project = DefaultProject();
    constexpr int kWindows = 4;
    while (project.WindowCount() < kWindows) ASSERT_TRUE(project.Windows.Add(NewWindow(project.WindowCount() + 1)));
    for (int number = 1; number <= kWindows; ++number) {
        WindowRecord& window = project.Window(number);
        while (!window.Buttons.Full()) ASSERT_TRUE(window.Buttons.Add(NewButton(number, window.ButtonCount() + 1)));
        while (!window.Statics.Full()) ASSERT_TRUE(window.Statics.Add(NewStatic(number, window.StaticCount() + 1)));
    }
    // The memory of one window with every button and static slot filled: the unit that the bound
    // and the checks below are measured in.
    const std::size_t oneWindow =
        sizeof(WindowRecord) + kMaxControlsPerKind * (sizeof(ButtonRecord) + sizeof(StaticRecord));
    // A bound of 20 windows leaves room for roughly 19 steps of one window each, so the 60 commits
    // below must drop the oldest.
    const std::size_t bound = 20 * oneWindow;
    ProjectHistory history(bound);
    ProjectMenus menus;
    history.Start(project, menus);

    project.Window(2).XLeft = 1;
    history.Commit(project, menus, "Save window parameters");
    EXPECT_GE(history.MemoryUsed(), oneWindow);
    EXPECT_LT(history.MemoryUsed(), oneWindow + oneWindow / 10);  // the window and the step's own record

    for (int change = 2; change <= 60; ++change) {
        // change % 4 + 1 cycles over the windows: change 2 moves window 3 and change 5 moves
        // window 2, so each step changes one window only.
        project.Window(change % kWindows + 1).XLeft = change;
        history.Commit(project, menus, "Save window parameters");
        EXPECT_LE(history.MemoryUsed(), bound);
    }
    // At least 19 steps fit under the bound, yet not all 60 commits.
    EXPECT_GE(history.StepCount(), 19u);
    EXPECT_LT(history.StepCount(), 60u);
    // The oldest steps went; the newest can still be undone, one after another.
    const int kept = static_cast<int>(history.StepCount());
    const std::size_t held = history.MemoryUsed();
    for (int step = 0; step < kept; ++step) ASSERT_TRUE(history.Undo(project, menus).Status.Ok());
    // After every kept step is undone, the project stands at commit 60 − kept. With 19 kept that
    // is commit 41, which set window 41 % 4 + 1 = 2 to XLeft 41, and the later changes to window 2
    // have been undone.
    EXPECT_EQ(project.Window((60 - kept) % kWindows + 1).XLeft, 60 - kept);
    EXPECT_LE(history.MemoryUsed(), bound);
    for (int step = 0; step < kept; ++step) ASSERT_TRUE(history.Redo(project, menus).Status.Ok());
    // Redoing every step brings the history back to exactly the memory it held before the undoing.
    EXPECT_EQ(history.MemoryUsed(), held);
}

}  // namespace
}  // namespace gux
