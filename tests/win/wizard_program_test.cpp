// GuxWizard.exe driven from outside as a user would: started in a temporary program folder, its windows
// found by class and caption, buttons pressed, a name typed, message boxes answered; then what it left
// on disk is read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "model/project_file.h"
#include "session/session.h"
#include "wizard_fixture.h"

namespace gux::test {
namespace {

// Caption the main window must carry exactly, since WaitForWindow matches it together with the
// window class.
constexpr const char* kMainTitle = "Dazorad EDA Dirarurir for CVF 6.x. Version 3.02.";

// GuxWizard.exe started in `folder`.
class WizardProcess : public ChildProcess {
public:
    explicit WizardProcess(const std::filesystem::path& folder) : ChildProcess(GUX_WIZARD_EXE, folder) {}
};

// Posts one WM_CHAR for each byte of text to the edit box. The cast through unsigned char keeps
// bytes above 127 from becoming negative, widened values. Posting returns at once, so the caller
// must wait until the text shows.
void Type(HWND edit, const std::string& text) {
    for (const char c : text) PostMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
}

// Takes the File page's create dialog from a refused empty name to a named project. It then closes
// the wizard twice to check the unsaved-project warning, and finally reads the created folder and
// project file back from disk.
TEST(WizardProgram, CreatesANewProjectFromTheFilePageAndAsksBeforeClosing) {
    ProgramFolderCopy program;
    WizardProcess wizard(program.Path());
    ASSERT_TRUE(wizard.Started());
    HWND main = wizard.WaitForWindow("WizardMainWindowClass", kMainTitle);
    ASSERT_NE(main, nullptr) << "the main window opens after the backdrop's first tick";

    PostMessageA(main, WM_COMMAND, 1001, 0);  // the "File" menu item
    HWND create = nullptr;
    // The button exists only once the posted command has shown the File page, so its lookup is
    // polled.
    ASSERT_TRUE(WaitUntil([&] { return (create = FindChild(main, "Button", "Create New Project")) != nullptr; }));
    PostMessageA(create, BM_CLICK, 0, 0);
    HWND dialog = wizard.WaitForWindow("#32770", "Create New Project...");
    ASSERT_NE(dialog, nullptr);
    HWND list = GetDlgItem(dialog, 33);
    HWND edit = GetDlgItem(dialog, 34);
    HWND ok = GetDlgItem(dialog, 25);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(TextOf(ok), "Create");
    EXPECT_EQ(TextOf(GetDlgItem(dialog, 26)), "Cancel");
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 1) << "only \"Default project\" so far";

    // "Create" with no name: the dialog complains and stays.
    PostMessageA(ok, BM_CLICK, 0, 0);
    // The empty-name warning is answered with OK, after which the dialog must still be open.
    const SeenMessageBox forgot = AnswerMessageBox("Create New Project...", IDOK, wizard.Id(), dialog);
    ASSERT_TRUE(forgot.Found);
    EXPECT_EQ(forgot.Text, "Sorry, but you forgot to enter the project name...");
    ASSERT_TRUE(IsWindow(dialog));

    Type(edit, "Beam Calculator");
    // Waits because Type only posts the characters.
    ASSERT_TRUE(WaitUntil([&] { return TextOf(edit) == "Beam Calculator"; }));
    PostMessageA(ok, BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));

    // The panel shows the new project.
    ASSERT_TRUE(WaitUntil([&] { return FindChild(main, "Static", "Beam Calculator") != nullptr; }));
    EXPECT_NE(FindChild(main, "Edit", "No description yet..."), nullptr);

    // A new project is unsaved: closing asks, YES keeps the wizard, NO ends it.
    PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    const SeenMessageBox kept = AnswerMessageBox("Warning", IDYES, wizard.Id());
    ASSERT_TRUE(kept.Found);
    // Only the first 36 characters, exactly this sentence with its trailing blank, are compared;
    // the rest of the text is not checked.
    EXPECT_EQ(kept.Text.substr(0, 36), "Your current project was not saved. ");
    EXPECT_EQ(kept.Buttons, (std::vector<std::string>{"&Yes", "&No"}));
    // No exit code within 500 ms means the process is still running after YES.
    EXPECT_FALSE(wizard.WaitForExit(500).has_value());
    EXPECT_TRUE(IsWindow(main));

    PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(AnswerMessageBox("Warning", IDNO, wizard.Id()).Found);
    EXPECT_EQ(wizard.WaitForExit(5000), std::optional<DWORD>(0)) << "the backdrop ends the program on its next tick";

    const auto folder = program.Projects() / "Beam Calculator";
    EXPECT_TRUE(std::filesystem::exists(folder / "Beam Calculator.gux"));
    // The new folder holds the project file under its new name only; the default project's file is
    // not copied beside it.
    EXPECT_FALSE(std::filesystem::exists(folder / "Default project.gux"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Wallpaper.bmp")) << "the default project's pictures are copied";
    std::unique_ptr<Project> saved;
    const FileStatus read = ReadProjectFile(folder / "Beam Calculator.gux", saved);
    ASSERT_TRUE(read.Ok()) << read.Reason;
    EXPECT_EQ(saved->Parameters.ApplicationName.Visible(), "Beam Calculator");
    EXPECT_EQ(saved->Parameters.Description.Visible(), "No description yet...");
    EXPECT_EQ(saved->Parameters.Created.Visible(), TodayAsCreationDate());
}

// A start with a damaged default project must end in a critical error box and exit code 0, without
// a wallpaper window.
TEST(WizardProgram, DamagedDefaultProjectIsACriticalErrorBeforeAnyWindow) {
    ProgramFolderCopy program;
    const auto file = program.Projects() / "Default project" / "Default project.gux";
    // resize_file cuts or pads the file to 1000 bytes.
    std::filesystem::resize_file(file, 1000);
    WizardProcess wizard(program.Path());
    ASSERT_TRUE(wizard.Started());
    // No owner window is passed because none exists yet; the longer 15-second wait covers the
    // start-up.
    const SeenMessageBox critical = AnswerMessageBox("Critical Error", IDOK, wizard.Id(), nullptr, 15000);
    ASSERT_TRUE(critical.Found);
    const std::string prefix = "Initial data file is damaged or corrupted...\r";
    EXPECT_EQ(critical.Text.substr(0, prefix.size()), prefix);
    // The prefix ends in a carriage return, and the read error's reason must follow it.
    EXPECT_GT(critical.Text.size(), prefix.size()) << "the reason follows";
    EXPECT_EQ(wizard.WaitForExit(5000), std::optional<DWORD>(0));
    EXPECT_EQ(FindTopLevel("WizardWallpaperWindowClass", "GUX GUI Generator for CVF 6.x.", wizard.Id()), nullptr);
}

}  // namespace
}  // namespace gux::test
