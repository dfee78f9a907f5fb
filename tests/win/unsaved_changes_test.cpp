// Unsaved changes in the real wizard: "No" at the exit question puts the deleted button's pictures back; a wizard
// killed by TerminateProcess after a delete leaves a journal that the next start offers to recover or discard; a
// second wizard on the same project gets it only read-only.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "editors/framework/image_files.h"
#include "editors/window/window_contents.h"
#include "file_bytes.h"
#include "model/default_project.h"
#include "model/program_folders.h"
#include "scripted_ui.h"
#include "shell/project_commands.h"
#include "wizard_fixture.h"

namespace gux::test {
namespace {

namespace fs = std::filesystem;
using FolderBytes = std::map<std::string, std::string>;

constexpr const char* kMainTitle = "Dazorad EDA Dirarurir for CVF 6.x. Version 3.02.";
// The program folder of the wizard that the killed-wizard test starts and kills (this program, one test).
constexpr const char* kKilledFolderVariable = "GUX_KILLED_WIZARD_FOLDER";

// Maps the name of each regular file directly in `folder` to its bytes. Subfolders are skipped, so
// comparing two maps compares only the files lying in the folder itself.
FolderBytes FilesIn(const fs::path& folder) {
    FolderBytes files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().filename().string()] = FileBytes(entry.path());
    }
    return files;
}

// Adds nothing to WizardFixture, so each test gets a wizard in this process on its own fresh copy
// of the program folder.
class UnsavedChangesTest : public WizardFixture {};

TEST_F(UnsavedChangesTest, NoAtTheExitQuestionPutsTheDeletedButtonsPicturesBack) {
    Session& session = wizard_->CurrentSession();
    ScriptedUi ui;
    ui.dialogAnswers.push_back({kNameDialogNewName, "Beam"});
    // The scripted UI answers the name dialog with "Beam". The test stops unless the project
    // really changed.
    ASSERT_TRUE(CreateNewProject(session, ui).ProjectChanged);
    wizard_->OnProjectChanged();
    const fs::path folder = session.CurrentProjectFolder();
    // The folder as saved, taken before the delete, so that it can be compared with the folder
    // after "No".
    const FolderBytes saved = FilesIn(folder);
    const std::vector<fs::path> pictures = FilesOf(session.Current->Window(1).Button(1), folder);
    ASSERT_TRUE(DeleteContent(session, 1, ContentKind::Button, 1, ui).Changed);
    // The four bitmap files of Button_001 of Window_001, which must be gone from the folder once
    // the button is deleted.
    for (const char* name : {"Button_001_001.bmp", "Button_001_001_Dis.bmp", "Button_001_001_Down.bmp",
                             "Button_001_001_Focus.bmp"}) {
        EXPECT_FALSE(fs::exists(folder / name)) << name << " goes with its button";
    }

    // The answer is started on a second thread first, because the close message blocks this thread
    // in the wizard's own modal box until a button is pressed.
    std::future<SeenMessageBox> answer = AnswerMessageBoxLater("Warning", IDNO);
    SendMessageA(Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    const SeenMessageBox asked = Await(answer);
    ASSERT_TRUE(asked.Found);
    // Only the first 35 characters are compared, so any wording that follows in the box is not
    // checked.
    EXPECT_EQ(asked.Text.substr(0, 35), "Your current project was not saved.");
    EXPECT_EQ(FilesIn(folder), saved) << "the four pictures are back and the folder is as saved";
    // Discarding the changes also removes the journal file.
    EXPECT_FALSE(fs::exists(JournalFolder(folder) / "journal"));
}

// Run only as the child of the killed-wizard test: a wizard deletes Button_001 of the default project and is killed.
TEST(UnsavedChangesChild, DISABLED_DeletesAButtonAndIsKilled) {
    // The parent test sets this variable before starting this process, which inherits its
    // environment.
    const char* folder = std::getenv(kKilledFolderVariable);
    ASSERT_NE(folder, nullptr);
    Wizard wizard(GetModuleHandleA(nullptr));
    ASSERT_EQ(wizard.Initialise(folder), "");
    ScriptedUi ui;
    ASSERT_TRUE(DeleteContent(wizard.CurrentSession(), 1, ContentKind::Button, 1, ui).Changed);
    // The process ends at once with exit code 9, without unwinding, so the delete's journal stays
    // on disk; the parent checks for exactly this code.
    TerminateProcess(GetCurrentProcess(), 9);
}

TEST(UnsavedChangesKilled, TheNextStartAsksAndBothAnswersGiveAConsistentFolder) {
    // Each answer gets its own ProgramFolderCopy, so the first round's outcome cannot leak into
    // the second.
    for (const int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "recovered" : "discarded");
        ProgramFolderCopy program;
        const fs::path folder = ProjectFolder(program.Path(), kDefaultProjectName);
        const FolderBytes saved = FilesIn(folder);
        char self[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, self, MAX_PATH);
        SetEnvironmentVariableA(kKilledFolderVariable, program.Path().string().c_str());
        {
            // The scope ends the ChildProcess before the folder is read. Its destructor would end
            // a still-running child with code 1, but the exit code was already required to be 9.
            ChildProcess killed(CommandLine{"\"" + std::string(self) +
                                            "\" --gtest_also_run_disabled_tests "
                                            "--gtest_filter=UnsavedChangesChild.DISABLED_DeletesAButtonAndIsKilled"},
                                program.Path().string());
            ASSERT_TRUE(killed.Started());
            ASSERT_EQ(killed.WaitForExit(60000), std::optional<DWORD>(9));
        }
        // The folder as the killed wizard left it, which is what "Yes" must keep.
        const FolderBytes deleted = FilesIn(folder);
        ASSERT_FALSE(deleted.contains("Button_001_001.bmp"));
        ASSERT_TRUE(fs::exists(JournalFolder(folder) / "journal"));

        ChildProcess wizard(GUX_WIZARD_EXE, program.Path());
        ASSERT_TRUE(wizard.Started());
        // The question comes before the main window. Only boxes of this child's process are
        // answered, with up to 30 seconds allowed for it to start.
        const SeenMessageBox asked = AnswerMessageBox("Warning", answer, wizard.Id(), nullptr, 30000);
        ASSERT_TRUE(asked.Found);
        EXPECT_EQ(asked.Text.substr(0, 61), "The project <<Default project>> has unsaved changes: a GUX Wi");
        HWND main = wizard.WaitForWindow("WizardMainWindowClass", kMainTitle);
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(FilesIn(folder), answer == IDYES ? deleted : saved);
        // Recovered changes are unsaved: "No" at the exit question discards them.
        PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
        if (answer == IDYES) {
            ASSERT_TRUE(AnswerMessageBox("Warning", IDNO, wizard.Id()).Found);
        }
        EXPECT_EQ(wizard.WaitForExit(10000), std::optional<DWORD>(0));
        // Both rounds end with the saved bytes and no journal folder left behind.
        EXPECT_EQ(FilesIn(folder), saved);
        EXPECT_FALSE(fs::exists(JournalFolder(folder)));
    }
}

TEST_F(UnsavedChangesTest, ASecondWizardOnTheSameProjectIsRefusedWriteAccess) {
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "read-only" : "cancelled");
        ChildProcess second(GUX_WIZARD_EXE, program_.Path());
        ASSERT_TRUE(second.Started());
        const SeenMessageBox asked = AnswerMessageBox("Warning", answer, second.Id(), nullptr, 30000);
        ASSERT_TRUE(asked.Found);
        EXPECT_EQ(asked.Text,
                  "The project <<Default project>> is open in another GUX Wizard.\rWould you like to open it "
                  "read-only?\rSelect YES to open it without changing its files, or select NO to cancel.");
        if (answer == IDNO) {
            // After "No", a "Critical Error" box must be dismissed before the second wizard exits
            // with code 0.
            ASSERT_TRUE(AnswerMessageBox("Critical Error", IDOK, second.Id()).Found);
            EXPECT_EQ(second.WaitForExit(10000), std::optional<DWORD>(0));
        } else {
            HWND main = second.WaitForWindow("WizardMainWindowClass", kMainTitle);
            ASSERT_NE(main, nullptr);
            PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
            EXPECT_EQ(second.WaitForExit(10000), std::optional<DWORD>(0));
        }
    }
    // The second wizard, whether cancelled or read-only, leaves the first wizard's "owner" file in
    // place.
    EXPECT_TRUE(fs::exists(JournalFolder(ProjectFolder(program_.Path(), kDefaultProjectName)) / "owner"))
        << "the first wizard still owns its project";
}

}  // namespace
}  // namespace gux::test
