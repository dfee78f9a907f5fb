// The unzipped release, run from a folder whose path holds a blank and a letter beyond ASCII: the wizard starts there
// with the default project, and guxgen.exe generates the default project into its "FORTRAN PROGRAMS" with both
// run-time libraries. release_package_check.cmake unzips the package and names the folder in GUX_RELEASE_FOLDER.

#include <gtest/gtest.h>

#include <string>

#include "shell/startup.h"
#include "win_test_support.h"

namespace gux::test {
namespace {

// The folder as the ANSI calls of the programs see it, "Z:\...\Program José".
std::string ReleaseFolder() {
    char unix[MAX_PATH] = {};
    if (GetEnvironmentVariableA("GUX_RELEASE_FOLDER", unix, MAX_PATH) == 0) return {};
    std::string folder = std::string("Z:") + unix;
    for (char& c : folder) c = c == '/' ? '\\' : c;
    return folder;
}

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class ReleasePackage : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = ReleaseFolder();
        if (folder_.empty()) GTEST_SKIP() << "run by the release_package test, which unzips the package first";
        ASSERT_TRUE(Exists(folder_ + "\\GuxWizard.exe")) << folder_;
    }
    std::string folder_;
};

TEST_F(ReleasePackage, TheWizardStartsWithTheDefaultProject) {
    // The folder goes to CreateProcessA as the ANSI text it is, as a user's shortcut hands it over.
    ChildProcess wizard(CommandLine{"\"" + folder_ + "\\GuxWizard.exe\""}, folder_);
    ASSERT_TRUE(wizard.Started());
    HWND main = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (main = FindTopLevel("WizardMainWindowClass", kMainWindowTitle, wizard.Id())); },
                          15000))
        << "no main window: the wizard refused its folder";
    PostMessageA(main, WM_COMMAND, 1001, 0);  // the "File" page shows the current project's name
    EXPECT_TRUE(WaitUntil([&] { return FindChild(main, "Static", "Default project") != nullptr; }));
    PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(wizard.WaitForExit(10000), DWORD{0});
}

TEST_F(ReleasePackage, GuxgenGeneratesTheDefaultProjectWithBothRunTimeLibraries) {
    ChildProcess guxgen(
        CommandLine{"\"" + folder_ + "\\guxgen.exe\" generate \"Projects\\Default project\" \"FORTRAN PROGRAMS\\Demo\""},
        folder_);
    ASSERT_TRUE(guxgen.Started());
    ASSERT_EQ(guxgen.WaitForExit(30000), DWORD{0});
    const std::string program = folder_ + "\\FORTRAN PROGRAMS\\Demo";
    for (const char* file : {"GUX.lib", "GUX64.lib", "Demo.rc", "GUX_User_On_Init.f90"}) {
        EXPECT_TRUE(Exists(program + "\\" + file)) << file;
    }
}

}  // namespace
}  // namespace gux::test
