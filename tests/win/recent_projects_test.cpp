// The recent projects of the File page in the real wizard, kept from one start to the next, and the wizard started
// with a project file as its argument.

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "model/project_file.h"
#include "shell/file_page_win.h"
#include "shell/main_window_win.h"
#include "wizard_fixture.h"

namespace gux::test {
namespace {

namespace fs = std::filesystem;

// A project `name` in the archive of `program`, described by `description`.
void PutProject(const ProgramFolderCopy& program, const Project& from, const std::string& name,
                const std::string& description) {
    // The copy keeps everything from `from` except the name and the description, and the file is
    // written inside a folder of the same name. A failed write ends the function early through
    // ASSERT_TRUE.
    Project project = from;
    project.Parameters.ApplicationName.Assign(name);
    project.Parameters.Description.Assign(description);
    fs::create_directories(program.Projects() / name);
    ASSERT_TRUE(WriteProjectFile(project, ProjectFilePath(program.Projects() / name, name)).Ok());
}

// Runs the wizard with two extra archived projects and a recent-projects file kept in a temporary
// settings folder, so the tests never touch the real one.
class RecentProjectsTest : public WizardFixture {
protected:
    // The recent file is set before the File page opens, so the page lists what that file holds.
    void SetUp() override {
        WizardFixture::SetUp();
        PutProject(program_, CurrentProject(), "Beam", "Bending of a beam");
        PutProject(program_, CurrentProject(), "Plate", "Heat in a plate");
        wizard_->SetRecentProjectsFile(RecentFile());
        ChooseMenu(kCmdFile);
    }

    fs::path RecentFile() const { return settings_.Path() / "GUX Wizard" / "Recent projects.txt"; }

    // The wizard ended and started again with the same program folder and settings.
    void StartAgain() {
        // Destroying the wizard and pumping lets the old windows finish closing before a new
        // wizard starts on the same program folder. Initialise reports success with an empty
        // string.
        wizard_.reset();
        Pump(20);
        wizard_ = std::make_unique<Wizard>(GetModuleHandleA(nullptr));
        ASSERT_EQ(wizard_->Initialise(program_.Path()), "");
        // The new wizard has to be pointed at the same recent file, or the list could not survive
        // the restart.
        wizard_->SetRecentProjectsFile(RecentFile());
        ASSERT_NE(wizard_->CreateBackdrop(false), nullptr);
        ASSERT_NE(wizard_->CreateMainWindow(false), nullptr);
        Pump(50);
        ChooseMenu(kCmdFile);
    }

    // The cast assumes the File page is the current page, since a different page would give a null
    // pointer here.
    HWND List() const { return dynamic_cast<FilePage*>(wizard_->Main()->CurrentPage())->RecentList(); }

    // Rows come back from top to bottom, and the test expects the most recently loaded project
    // first.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        const auto count = static_cast<int>(SendMessageA(List(), LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[256] = {};
            SendMessageA(List(), LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            names.push_back(text);
        }
        return names;
    }

    // A click on the list's row `row`, as the list reports it to its page.
    void ClickRow(int row) {
        SendMessageA(List(), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(kRecentProjectsListId, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(List()));
        Pump(20);
    }

    TempFolder settings_;
};

// After Beam and then Plate are loaded the list reads Plate, Beam. After the restart, clicking row
// 1 loads Beam and moves it to the top.
TEST_F(RecentProjectsTest, LoadedProjectsAreListedFromOneStartToTheNextAndOneClickLoadsOne) {
    EXPECT_EQ(Listed(), std::vector<std::string>{});
    EXPECT_EQ(TextOf(FindChild(Page(), "Static", "Recent projects")), "Recent projects");
    wizard_->LoadRecentProject("Beam");
    wizard_->LoadRecentProject("Plate");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Plate", "Beam"}));

    StartAgain();
    EXPECT_EQ(wizard_->CurrentSession().ProjectToLoad, "Default project");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Plate", "Beam"}));
    ClickRow(1);
    EXPECT_EQ(wizard_->CurrentSession().ProjectToLoad, "Beam");
    EXPECT_NE(FindChild(Page(), "Edit", "Bending of a beam"), nullptr);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Beam", "Plate"}));

    // With unsaved changes the question comes first; cancelled, the project stays.
    CurrentProject().Parameters.Description.Assign("Changed");
    wizard_->CurrentSession().Commit("Change the program", {});
    // Two boxes are answered in order: the Warning is cancelled, and the "Load Project..." box
    // that follows is then confirmed.
    auto answers = std::async(std::launch::async, [] {
        std::vector<SeenMessageBox> seen{AnswerMessageBox("Warning", IDCANCEL, GetCurrentProcessId())};
        seen.push_back(AnswerMessageBox("Load Project...", IDOK, GetCurrentProcessId()));
        return seen;
    });
    SendMessageA(List(), LB_SETCURSEL, 1, 0);
    // Posted rather than sent, so this thread goes on to wait for the answers while the page
    // handles the click.
    PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(kRecentProjectsListId, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(List()));
    const std::vector<SeenMessageBox> seen = Await(answers);
    ASSERT_TRUE(seen[0].Found);
    // The first 35 characters are exactly the first sentence of the warning.
    EXPECT_EQ(seen[0].Text.substr(0, 35), "Your current project was not saved.");
    EXPECT_EQ(seen[1].Text, "Operation was canceled...");
    EXPECT_EQ(wizard_->CurrentSession().ProjectToLoad, "Beam");

    // A project gone from the archive is left out.
    fs::remove_all(program_.Projects() / "Plate");
    wizard_->CurrentSession().StartHistory(true);
    StartAgain();
    EXPECT_EQ(Listed(), std::vector<std::string>{"Beam"});
}

// GuxWizard.exe started in a program folder with `argument`, its recent projects under `settings`.
class WizardWithArgument : public ChildProcess {
public:
    // CommandFor runs in the base initialiser, so APPDATA is set before the child process is made.
    // The constructor body then clears it for this process again.
    WizardWithArgument(const fs::path& folder, const fs::path& argument, const fs::path& settings)
        : ChildProcess(CommandFor(argument, settings), folder) {
        SetEnvironmentVariableW(L"APPDATA", nullptr);
    }

private:
    static CommandLine CommandFor(const fs::path& argument, const fs::path& settings) {
        // The child takes the application data folder from the environment it inherits.
        SetEnvironmentVariableW(L"APPDATA", settings.c_str());
        // The path from the build uses forward slashes, so it is turned into backslashes. The
        // program and the argument are quoted in case they contain spaces.
        std::string program = GUX_WIZARD_EXE;
        std::replace(program.begin(), program.end(), '/', '\\');
        return {"\"" + program + "\" \"" + Utf8FromPath(argument) + "\""};
    }
};

// The main window's title, which is used to find the child's window, with the version the build
// supplies.
constexpr const char* kMainTitle = "Dazorad EDA Dirarurir for CVF 6.x. Version " GUX_VERSION ".";

// The argument is the project's .gux file. The child opens it, and the recent file ends up holding
// exactly that project's name with CRLF.
TEST(WizardStartedWithAProject, OpensItAndRemembersIt) {
    ProgramFolderCopy program;
    TempFolder settings;
    std::unique_ptr<Project> project;
    ASSERT_TRUE(
        ReadProjectFile(ProjectFilePath(program.Projects() / "Default project", "Default project"), project).Ok());
    PutProject(program, *project, "Demo", "A demonstration");
    WizardWithArgument wizard(program.Path(), program.Projects() / "Demo" / "Demo.gux", settings.Path());
    ASSERT_TRUE(wizard.Started());
    HWND main = wizard.WaitForWindow("WizardMainWindowClass", kMainTitle);
    ASSERT_NE(main, nullptr);
    PostMessageA(main, WM_COMMAND, kCmdFile, 0);
    EXPECT_TRUE(WaitUntil([&] { return FindChild(main, "Edit", "A demonstration") != nullptr; }));
    EXPECT_NE(FindChild(main, "Static", "Demo"), nullptr);
    EXPECT_EQ(FileBytes(settings.Path() / "GUX Wizard" / "Recent projects.txt"), "Demo\r\n");
    PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    // Closing asks a Warning question, which is answered No so that the child can exit within the
    // 10 s limit.
    AnswerMessageBox("Warning", IDNO, wizard.Id(), nullptr, 3000);
    EXPECT_TRUE(wizard.WaitForExit(10000).has_value());
}

TEST(WizardStartedWithAProject, ADamagedOneIsReportedAndTheDefaultProjectOpens) {
    ProgramFolderCopy program;
    TempFolder settings;
    fs::create_directories(program.Projects() / "Broken");
    PutFileBytes(program.Projects() / "Broken" / "Broken.gux", "not a project");
    // Here the argument is the project's folder rather than its file, and the file inside it holds
    // text that is not a project.
    WizardWithArgument wizard(program.Path(), program.Projects() / "Broken", settings.Path());
    ASSERT_TRUE(wizard.Started());
    const SeenMessageBox seen = AnswerMessageBox("Load Project...", IDOK, wizard.Id(), nullptr, 15000);
    ASSERT_TRUE(seen.Found);
    // rfind from position 0 only matches at the start, so this checks that the message begins with
    // this prefix.
    EXPECT_EQ(seen.Text.rfind("The project <<Broken>> cannot be loaded:", 0), 0u) << seen.Text;
    HWND main = wizard.WaitForWindow("WizardMainWindowClass", kMainTitle);
    ASSERT_NE(main, nullptr);
    PostMessageA(main, WM_COMMAND, kCmdFile, 0);
    EXPECT_TRUE(WaitUntil([&] { return FindChild(main, "Static", "Default project") != nullptr; }));
    // The project that failed to load is never recorded, so no recent file is written at all.
    EXPECT_FALSE(fs::exists(settings.Path() / "GUX Wizard" / "Recent projects.txt"));
    PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(wizard.WaitForExit(10000).has_value());
}

}  // namespace
}  // namespace gux::test
