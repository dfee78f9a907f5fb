// The unzipped release, run from a folder whose path holds letters beyond ASCII: "Program José" (an accent the
// ANSI code page has) and "Дмитрий 数据 🙂" (Cyrillic, Chinese and an emoji, which it has not). The wizard
// starts there with the default project, creates, saves, loads and generates; guxgen.exe checks and generates with both
// run-time libraries; a missing default project is reported with the folder's real letters.
// release_package_check.cmake unzips the package and names the folder in GUX_RELEASE_FOLDER.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "model/unicode_text.h"
#include "shell/startup.h"
#include "win_test_support.h"

namespace gux::test {
namespace {

namespace fs = std::filesystem;

// The folder as Windows names it, "Z:\...\Дмитрий 数据 🙂", read as wide text.
fs::path ReleaseFolder() {
    std::wstring unix(32768, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"GUX_RELEASE_FOLDER", unix.data(), static_cast<DWORD>(unix.size()));
    if (length == 0 || length >= unix.size()) return {};
    unix.resize(length);
    std::wstring folder = L"Z:" + unix;
    std::replace(folder.begin(), folder.end(), L'/', L'\\');
    return folder;
}

// A program of the release started in `folder` with `arguments`, its command line quoted as a shortcut does.
CommandLine Command(const fs::path& program, const std::string& arguments = {}) {
    return {"\"" + Utf8FromPath(program) + "\"" + (arguments.empty() ? "" : " " + arguments)};
}

std::string Quoted(const fs::path& path) {
    return "\"" + Utf8FromPath(path) + "\"";
}

// The text of every static of a message box, read as wide text: it holds letters no ANSI code page has.
std::wstring WideTextOf(HWND box) {
    std::wstring text;
    for (HWND child : ChildrenOf(box)) {
        if (lstrcmpiA(ClassOf(child).c_str(), "Static") != 0) continue;
        std::wstring part(static_cast<std::size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
        part.resize(static_cast<std::size_t>(GetWindowTextW(child, part.data(), static_cast<int>(part.size()))));
        text += part;
    }
    return text;
}

class ReleasePackage : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = ReleaseFolder();
        if (folder_.empty()) GTEST_SKIP() << "run by the release_package test, which unzips the package first";
        ASSERT_TRUE(fs::exists(folder_ / "GuxWizard.exe")) << Utf8FromPath(folder_);
    }

    // Presses the File page's `button`, names `name` in the name dialog `caption` and presses its first button.
    static void NameInDialog(const ChildProcess& wizard, HWND main, const char* button, const char* caption,
                             const std::string& name) {
        HWND pressed = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (pressed = FindChild(main, "Button", button)) != nullptr; })) << button;
        PostMessageA(pressed, BM_CLICK, 0, 0);
        HWND dialog = wizard.WaitForWindow("#32770", caption);
        ASSERT_NE(dialog, nullptr) << caption;
        SendMessageA(GetDlgItem(dialog, 34), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
        PostMessageA(GetDlgItem(dialog, 25), BM_CLICK, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); })) << caption;
    }

    fs::path folder_;
};

// The premise of the folder named with Cyrillic and Chinese: the system's ANSI code page lacks those letters.
TEST_F(ReleasePackage, TheSystemCodePageIsWestern) {
    EXPECT_EQ(GetACP(), 1252u);
}

TEST_F(ReleasePackage, TheWizardStartsWithTheDefaultProject) {
    ChildProcess wizard(Command(folder_ / "GuxWizard.exe"), folder_);
    ASSERT_TRUE(wizard.Started());
    HWND main = nullptr;
    ASSERT_TRUE(
        WaitUntil([&] { return (main = FindTopLevel("WizardMainWindowClass", kMainWindowTitle, wizard.Id())); }, 15000))
        << "no main window: the wizard refused its folder";
    PostMessageA(main, WM_COMMAND, 1001, 0);  // the "File" page shows the current project's name
    EXPECT_TRUE(WaitUntil([&] { return FindChild(main, "Static", "Default project") != nullptr; }));
    PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(wizard.WaitForExit(10000), DWORD{0});
}

TEST_F(ReleasePackage, TheWizardCreatesSavesLoadsAndGeneratesThere) {
    ChildProcess wizard(Command(folder_ / "GuxWizard.exe"), folder_);
    ASSERT_TRUE(wizard.Started());
    HWND main = wizard.WaitForWindow("WizardMainWindowClass", kMainWindowTitle);
    ASSERT_NE(main, nullptr);
    PostMessageA(main, WM_COMMAND, 1001, 0);

    NameInDialog(wizard, main, "Create New Project", "Create New Project...", "Beams");
    ASSERT_TRUE(WaitUntil([&] { return FindChild(main, "Static", "Beams") != nullptr; }));
    NameInDialog(wizard, main, "Save Current Project As...", "Save Project...", "Beams copy");
    ASSERT_TRUE(WaitUntil([&] { return FindChild(main, "Static", "Beams copy") != nullptr; }));
    NameInDialog(wizard, main, "Load Project From Archive", "Load Project...", "Beams");
    ASSERT_TRUE(WaitUntil([&] { return FindChild(main, "Static", "Beams") != nullptr; }));
    NameInDialog(wizard, main, "Generate FORTRAN Program", "Create FORTRAN Project Directory...", "Beams CVF");
    const SeenMessageBox done = AnswerMessageBox("Create Fortran Project...", IDOK, wizard.Id());
    ASSERT_TRUE(done.Found);
    EXPECT_EQ(done.Text.substr(0, 30), "Fortran Project was created...");
    EXPECT_EQ(done.Text.find("not found"), std::string::npos) << done.Text;
    // A loaded project counts as unsaved: closing asks, and "No" ends the wizard.
    PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(AnswerMessageBox("Warning", IDNO, wizard.Id()).Found);
    EXPECT_EQ(wizard.WaitForExit(10000), DWORD{0});

    for (const char* project : {"Beams", "Beams copy"}) {
        const fs::path projectFolder = folder_ / "Projects" / project;
        EXPECT_TRUE(fs::exists(projectFolder / (std::string(project) + ".gux"))) << project;
        EXPECT_TRUE(fs::exists(projectFolder / "Wallpaper.bmp")) << project;
    }
    const fs::path program = folder_ / "FORTRAN PROGRAMS" / "Beams CVF";
    for (const char* file : {"Beams CVF.rc", "GUX_GUI.gux", "GUX_Button_Handlers.f90", "GUX_User_On_Init.f90",
                             "GUX.lib", "GUX64.lib", "Wallpaper.bmp"}) {
        EXPECT_TRUE(fs::exists(program / file)) << file;
    }
}

TEST_F(ReleasePackage, GuxgenChecksAndGeneratesTheDefaultProjectWithBothRunTimeLibraries) {
    const fs::path project = folder_ / "Projects" / "Default project";
    // Absolute paths as arguments: they reach guxgen as wide text.
    ChildProcess check(Command(folder_ / "guxgen.exe", "check " + Quoted(project / "Default project.gux")), folder_);
    ASSERT_TRUE(check.Started());
    EXPECT_EQ(check.WaitForExit(30000), DWORD{0});
    ChildProcess missing(Command(folder_ / "guxgen.exe", "check " + Quoted(project / "Nothing.gux")), folder_);
    ASSERT_TRUE(missing.Started());
    EXPECT_EQ(missing.WaitForExit(30000), DWORD{1});

    const fs::path program = folder_ / "FORTRAN PROGRAMS" / "Demo";
    ChildProcess guxgen(Command(folder_ / "guxgen.exe", "generate " + Quoted(project) + " " + Quoted(program)),
                        folder_);
    ASSERT_TRUE(guxgen.Started());
    ASSERT_EQ(guxgen.WaitForExit(30000), DWORD{0});
    for (const char* file : {"GUX.lib", "GUX64.lib", "Demo.rc", "GUX_User_On_Init.f90", "Wallpaper.bmp"}) {
        EXPECT_TRUE(fs::exists(program / file)) << file;
    }
}

// The message names the file by its real path, and does not call a missing file damaged.
TEST_F(ReleasePackage, AMissingDefaultProjectIsNamedWithTheFoldersLetters) {
    const fs::path copy = folder_.parent_path() / (folder_.filename().wstring() + L" without default");
    fs::remove_all(copy);
    fs::create_directories(copy / "Projects" / "Default project");
    fs::copy_file(folder_ / "GuxWizard.exe", copy / "GuxWizard.exe");
    ChildProcess wizard(Command(copy / "GuxWizard.exe"), copy);
    ASSERT_TRUE(wizard.Started());
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = FindTopLevel("#32770", kCriticalErrorCaption, wizard.Id())); }, 15000));
    Sleep(100);  // let it finish building its controls
    const std::wstring expected =
        WideFromUtf8(std::string(kUnreadableInitialDataMessage) + "\rCannot open the file \"") + copy.wstring() +
        L"\\Projects\\Default project\\Default project.gux\": it does not exist.";
    EXPECT_EQ(Utf8FromWide(WideTextOf(box)), Utf8FromWide(expected));
    PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    EXPECT_EQ(wizard.WaitForExit(10000), DWORD{0});
    fs::remove_all(copy);
}

}  // namespace
}  // namespace gux::test
