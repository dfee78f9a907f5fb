// The shipped default project generated into a compiler project: every text file against the documented
// lines, and the files copied beside them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "expected_text.h"
#include "file_bytes.h"
#include "generator/generate_cvf_project.h"
#include "model/project_file.h"
#include "temp_folder.h"

namespace gux {
namespace {

// This is the expected script for the default project: the manifest resource, the project file as
// GUI_DATA, and the GUX_W icon. The wallpaper-free test below shows the icon line goes when the
// project has no wallpaper. The CMake test derives its two scripts from this text.
const std::string kResourceScript = ExpectedText(R"(
 //Microsoft Developer Studio generated resource script.
 //
 #include "resource.h"
 #define APSTUDIO_READONLY_SYMBOLS
 #include "afxres.h"
 #undef APSTUDIO_READONLY_SYMBOLS
 #if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)
 #ifdef _WIN32
 LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US
 #pragma code_page(1252)
 #endif //_WIN32
 CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST "Demo.exe.manifest"
 GUI_DATA                GUXFILE DISCARDABLE     "GUX_GUI.gux"                 |
 GUX_W                   ICON    DISCARDABLE     "GUX_W.ico"                   |
 #endif    // English (U.S.) resources
 #ifndef APSTUDIO_INVOKED
 #endif    // not APSTUDIO_INVOKED
)");

// In the expected manifest, the name attribute ends with the project's application name, "Default
// project" here. The CMake test swaps the X86 processorArchitecture of the first assemblyIdentity
// for each architecture; the dependency's own X86 stays.
const std::string kManifest = ExpectedText(R"(
<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
 <assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
 <assemblyIdentity
     version="3.0.1.0"
     processorArchitecture="X86"
     name="Gregori T.Halvorsenkov Software.GUX GUI Generator.Default project"
     type="win32"
 />
 <description>Graphical User Interface Generator</description>
 <dependency>
     <dependentAssembly>
         <assemblyIdentity
             type="win32"
             name="Microsoft.Windows.Common-Controls"
             version="6.0.0.0"
             processorArchitecture="X86"
             publicKeyToken="6595b64144ccf1df"
             language="*"
         />
     </dependentAssembly>
 </dependency>
 </assembly>
)");

// The default project has one window with one button, so both subroutines select case on window 1
// and then button 1. Each repeats the caption and description in comments. Only the init
// subroutine's block lists SendMessageToGUXButton, with the window and button numbers filled in.
const std::string kButtonHandlers = ExpectedText(R"(
 subroutine GUX_Button_OnInit(WndNumber,ButtonNumber,hWnd,hWndCtrl)
 integer*4 WndNumber,ButtonNumber,hWnd,hWndCtrl
 {R67}
 ! Purpose - initialization handler for created button(s)
 ! Parameters:
 !\t\t       WndNumber     - current window number
 !\t\t       ButtonNumber  - current button number
 !\t\t       hWnd          - current window handle
 !\t\t       hWndCtrl      - current button handle
 {R67}
 \tselect case(WndNumber)
 \t\tcase(1)
 \t\t\tselect case(ButtonNumber)
 \t\t\t\tcase(1)
 {R56}
 \t\t\t\t!  Put here your init code (if necessary) for button #1
 \t\t\t\t!  Button caption:
 \t\t\t\t!  <<Start>>
 \t\t\t\t!  Button description:
 \t\t\t\t!  == Default window button. Purpose - start calculations...
 \t\t\t\t!  == |
 \t\t\t\t!  == |
 \t\t\t\t!
 {P}
 {P}  You can use the next function for control management :
 {P}\t\tcall SendMessageToGUXButton(1,1,message,wparam,lparam,iret)
 {P}
 {R56}
 \t\t\tend select
 \tend select
 return
 end
 {R85}
 subroutine ButtonDefinedAction(WndNumber,ButtonNumber,ButtonHandle,wparam,lparam)
 integer*4 WndNumber,ButtonNumber,ButtonHandle,lparam,wparam
 {R67}
 ! Purpose - handler for created button(s)
 ! Parameters:
 !\t\t       WndNumber     - current window number
 !\t\t       ButtonNumber  - current button number
 !\t\t       ButtonHandle  - current button handle
 !\t\t       lparam,wparam - parameters came from window procedure
 {R67}
 \tselect case(WndNumber)
 \t\tcase(1)
 \t\t\tselect case(ButtonNumber)
 \t\t\t\tcase(1)
 {R56}
 \t\t\t\t!  Put here your handler/subroutine for button #1
 \t\t\t\t!  Button caption:
 \t\t\t\t!  <<Start>>
 \t\t\t\t!  Button description:
 \t\t\t\t!  == Default window button. Purpose - start calculations...
 \t\t\t\t!  == |
 \t\t\t\t!  == |
 \t\t\t\t!
 {P}
 {R56}
 \t\t\tend select
 \tend select
 return
 end
)");

// The static control source has a single init subroutine. Its block lists the management calls
// with window and control numbers filled in as (1,1). Its caption and description lines use the
// same prefix as the calls.
const std::string kStaticHandlers = ExpectedText(R"(
 subroutine GUX_StaticControl_OnInit(WndNumber,StaticNumber,hWnd,hWndCtrl)
 integer*4 WndNumber,StaticNumber,hWnd,hWndCtrl
 {R67}
 ! Purpose - set static control caption at control creation
 ! Parameters:
 !\t\t       WndNumber    - current window number
 !\t\t       StaticNumber - current static control number
 !\t\t       hWnd         - parent window handle
 !\t\t       hWndCtrl     - control handle
 {R67}
 \tselect case(WndNumber)
 \t\tcase(1)
 \t\t\tselect case(StaticNumber)
 \t\t\t\tcase(1)
 {R56}
 \t\t\t\t!  Set control caption for static control #1
 \t\t\t\t!  Static control initial caption:
 {P}  <<Text Static Control>>
 {P}  Static control description:
 {P}  == Standard Text Static Control...
 {P}  == |
 {P}  == |
 {P}
 {P}  You can use the next functions for control management :
 {P}\t\tcall SetGUXStaticCaption(1,1,text_string)
 {P}\t\tcall ClearGUXStaticCaption(1,1)
 {P}\t\tcall WriteRealToGUXStaticAsFormatted(1,1,value,fmt_string)
 {P}\t\tcall WriteRealToGUXStaticUnFormatted(1,1,value)
 {P}\t\tcall WriteDRealToGUXStaticAsFormatted(1,1,value,fmt_string)
 {P}\t\tcall WriteDRealToGUXStaticUnFormatted(1,1,value)
 {P}\t\tcall WriteIntegerToGUXStaticAsFormatted(1,1,value,fmt_string)
 {P}\t\tcall WriteIntegerToGUXStaticUnFormatted(1,1,value)
 {P}\t\tcall SendMessageToGUXStatic(1,1,message,wparam,lparam,iret)
 {P}
 {R56}
 \t\t\tend select
 \tend select
 return
 end
)");

// With no edit boxes in the project, both subroutines keep their names and parameter lists. Their
// bodies hold no select case, only the note that they stay empty.
const std::string kEditBoxHandlers = ExpectedText(R"(
 subroutine GUX_EditBox_OnInit(WndNumber,EditBoxNumber,hWnd,hWndCtrl)
 integer*4 WndNumber,EditBoxNumber,hWnd,hWndCtrl
 {R67}
 ! Purpose - set edit box caption at control creation
 ! Parameters:
 !\t\t       WndNumber     - current window number
 !\t\t       EditBoxNumber - current edit box number
 !\t\t       hWnd          - parent window handle
 !\t\t       hWndCtrl      - control handle
 {R67}
       |
 {R67}
 ! You have no edit boxes in your program.
 ! This subroutine must stay as dummy driver, and
 ! you need no to insert something else here.
 {R67}
       |
 return
 end
 {R87}
 subroutine EditBoxDefinedAction(WndNumber,EditBoxNumber,EditBoxHandle,wparam,lparam)
 integer*4 WndNumber,EditBoxNumber,EditBoxHandle,lparam,wparam
 {R67}
 ! Purpose - handler for created edit box
 ! Parameters:
 !\t\t       WndNumber     - current window number
 !\t\t       EditBoxNumber - current edit box number
 !\t\t       EditBoxHandle - current edit box handle
 !\t\t       lparam,wparam - parameters came from window procedure
 {R67}
       |
 {R67}
 ! You have no edit boxes in your program.
 ! This subroutine must stay as dummy driver, and
 ! you need no to insert something else here.
 {R67}
       |
 return
 end
)");

// The list box source follows the same pattern as the edit boxes, for all three list box
// subroutines.
const std::string kListBoxHandlers = ExpectedText(R"(
 subroutine GUX_ListBox_PreCreate(WndNumber,ListBoxNumber)
 integer*4 WndNumber,ListBoxNumber
 {R67}
 ! Purpose - modify, if necessary the path for listbox with directory
 !           structure inside.
 ! Parameters:
 !\t\t       WndNumber     - current window number
 !\t\t       ListBoxNumber - current listbox number
 {R67}
       |
 {R67}
 ! You have no listboxes in your program.
 ! This subroutine must stay as dummy driver, and
 ! you need no to insert something else here.
 {R67}
       |
 return
 end
 {R77}
 subroutine GUX_ListBox_OnInit(WndNumber,ListBoxNumber,hWnd,hWndCtrl)
 integer*4 WndNumber,ListBoxNumber,hWnd,hWndCtrl
 {R67}
 ! Purpose - set listbox parameters (fill) at control creation
 ! Parameters:
 !\t\t       WndNumber     - current window number
 !\t\t       ListBoxNumber - current listbox number
 !\t\t       hWnd          - parent window handle
 !\t\t       hWndCtrl      - control handle
 {R67}
       |
 {R67}
 ! You have no listboxes in your program.
 ! This subroutine must stay as dummy driver, and
 ! you need no to insert something else here.
 {R67}
       |
 return
 end
 {R77}
 subroutine ListBoxDefinedAction(WndNumber,ListBoxNumber,ListBoxHandle,wparam,lparam)
 integer*4 WndNumber,ListBoxNumber,ListBoxHandle,lparam,wparam
 {R67}
 ! Purpose - handler for created listbox
 ! Parameters:
 !\t\t       WndNumber     - current window number
 !\t\t       ListBoxNumber - current listbox number
 !\t\t       ListBoxHandle - current listbox handle
 !\t\t       lparam,wparam - parameters came from window procedure
 {R67}
       |
 {R67}
 ! You have no listboxes in your program.
 ! This subroutine must stay as dummy driver, and
 ! you need no to insert something else here.
 {R67}
       |
 return
 end
)");

// Each window event handler below is a select case on the window number, with one empty case per
// window: here only case(1).
const std::string kCreateHandler = ExpectedText(R"(
 subroutine GUX_Window_ON_WM_CREATE(WndNumber,hWnd)
 integer*4 WndNumber,hWnd
 {R67}
 ! Purpose - user's entry point on window creation event
 ! Parameters:
 !\t\t       WndNumber - current window number
 !\t\t       hWnd      - current window handle
 {R67}
 \tselect case(WndNumber)
 \t\tcase(1)
 \tend select
 return
 end
)");

const std::string kCommandHandler = ExpectedText(R"(
 subroutine GUX_Window_ON_WM_COMMAND(WndNumber,hWnd,wparam,lparam)
 integer*4 WndNumber,hWnd,lparam,wparam
 {R67}
 ! Purpose - user's entry point on WM_COMMAND event
 ! Parameters:
 !\t\t       WndNumber     - current window number
 !\t\t       hWnd          - current window handle
 !\t\t       lparam,wparam - parameters came from window procedure
 {R67}
 \tselect case(WndNumber)
 \t\tcase(1)
 \tend select
 return
 end
)");

const std::string kMouseMoveHandler = ExpectedText(R"(
 subroutine GUX_Window_ON_WM_MOUSEMOVE(WndNumber,hWnd,wparam,lparam)
 integer*4 WndNumber,hWnd,lparam,wparam
 {R67}
 ! Purpose - user's entry point on WM_MOUSEMOVE event
 ! Parameters:
 !\t\t       WndNumber     - current window number
 !\t\t       hWnd          - current window handle
 !\t\t       lparam,wparam - parameters came from window procedure
 {R67}
 \tselect case(WndNumber)
 \t\tcase(1)
 \tend select
 return
 end
)");

const std::string kPaintHandler = ExpectedText(R"(
 subroutine GUX_Window_ON_WM_PAINT(WndNumber,hWnd,hDC)
 integer*4 WndNumber,hWnd,hDC
 {R67}
 ! Purpose - user's entry point on WM_PAINT event
 ! Parameters:
 !\t\t       WndNumber     - current window number
 !\t\t       hWnd          - current window handle
 !\t\t       hDC           - handle to context device
 {R67}
 \tselect case(WndNumber)
 \t\tcase(1)
 \tend select
 return
 end
)");

const std::string kDestroyHandler = ExpectedText(R"(
 subroutine GUX_Window_ON_WM_DESTROY(WndNumber,hWnd)
 integer*4 WndNumber,hWnd
 {R67}
 ! Purpose - user's entry point on WM_DESTROY event
 ! Parameters:
 !\t\t       WndNumber     - current window number
 !\t\t       hWnd          - current window handle
 {R67}
 \tselect case(WndNumber)
 \t\tcase(1)
 \tend select
 return
 end
)");

// A copy of the installation in which the target "Demo" is generated from the shipped default project.
// The build may or may not have made "MSImg32.Lib"; the copy goes without it, so that both run-time
// libraries are reported missing.
class GenerateDefaultProject : public ::testing::Test {
protected:
    // The data folder is copied whole, and MSImg32.Lib is removed so that the expected Missing
    // list does not depend on whether the build made it. The target is created before reading the
    // project. A fatal ASSERT here makes googletest skip the test body.
    void SetUp() override {
        std::filesystem::copy(GUX_DATA_DIR, folder_.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove(Libraries() / "MSImg32.Lib");
        std::filesystem::create_directories(Target());
        const FileStatus read = ReadProjectFile(ProjectFile(), project_);
        ASSERT_TRUE(read.Ok()) << read.Reason;
    }

    // The paths are the installation copy, the project file's own folder (where Wallpaper.bmp is
    // taken from, as the copy test compares), and the target.
    [[nodiscard]] GenerationResult Generate() const {
        return GenerateCvfProject(*project_, {folder_.Path(), ProjectFile().parent_path(), Target()});
    }
    [[nodiscard]] std::filesystem::path ProjectFile() const {
        return folder_.Path() / "Projects" / "Default project" / "Default project.gux";
    }
    [[nodiscard]] std::filesystem::path Libraries() const { return folder_.Path() / "LIBRARIES"; }
    [[nodiscard]] std::filesystem::path Target() const { return folder_.Path() / "FORTRAN PROGRAMS" / "Demo"; }

    // ReadProjectFile fills this in SetUp. Tests may edit it before calling Generate, as the
    // wallpaper test does.
    std::unique_ptr<Project> project_;

private:
    TempFolder folder_;
};

// The files are compared byte for byte, so line ends, tabs and trailing blanks all count.
TEST_F(GenerateDefaultProject, WritesEveryTextFileAsDocumented) {
    const GenerationResult result = Generate();
    ASSERT_TRUE(result.Status.Ok()) << result.Status.Reason;

    // The pairs hold references to the expected constants, so no expected text is copied.
    const std::pair<const char*, const std::string&> files[] = {
        {"Demo.rc", kResourceScript},
        {"Demo.exe.manifest", kManifest},
        {"GUX_Button_Handlers.f90", kButtonHandlers},
        {"GUX_StaticControl_OnInit.f90", kStaticHandlers},
        {"GUX_EditBox_Handlers.f90", kEditBoxHandlers},
        {"GUX_ListBox_Handlers.f90", kListBoxHandlers},
        {"GUX_Window_ON_WM_CREATE.f90", kCreateHandler},
        {"GUX_Window_ON_WM_COMMAND.f90", kCommandHandler},
        {"GUX_Window_ON_WM_MOUSEMOVE.f90", kMouseMoveHandler},
        {"GUX_Window_ON_WM_PAINT.f90", kPaintHandler},
        {"GUX_Window_ON_WM_DESTROY.f90", kDestroyHandler},
    };
    for (const auto& [name, expected] : files) EXPECT_EQ(FileBytes(Target() / name), expected) << name;
}

// A CMake build compiles the folder's script and manifest with the manifest's place and architecture changed.
TEST_F(GenerateDefaultProject, WritesTheScriptAndManifestOfEachArchitectureAndTheToolchainsForCMake) {
    const GenerationResult result = Generate();
    ASSERT_TRUE(result.Status.Ok()) << result.Status.Reason;

    // This replaces every occurrence of `from`, resuming the search after the inserted text. A
    // replacement that contains `from` is therefore not scanned again.
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
        return text;
    };
    const struct {
        const char* architecture;
        const char* manifestValue;
    } cases[] = {{"x86", "X86"}, {"x64", "amd64"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.architecture);
        const std::string name = std::string("Demo-") + c.architecture;
        EXPECT_EQ(FileBytes(Target() / "cmake" / (name + ".rc")),
                  replaced(kResourceScript, "\"Demo.exe.manifest\"", "\"cmake/" + name + ".exe.manifest\""));
        EXPECT_EQ(FileBytes(Target() / "cmake" / (name + ".exe.manifest")),
                  replaced(kManifest, "processorArchitecture=\"X86\"",
                           std::string("processorArchitecture=\"") + c.manifestValue + "\""));
    }
    // The toolchain files and CMakeLists.txt are copied unchanged from the libraries folder.
    for (const char* toolchain : {"mingw-w64-i686.cmake", "mingw-w64-x86_64.cmake", "mingw-w64-cross.cmake"}) {
        EXPECT_EQ(FileBytes(Target() / "cmake" / toolchain), FileBytes(Libraries() / toolchain)) << toolchain;
    }
    EXPECT_EQ(FileBytes(Target() / "CMakeLists.txt"), FileBytes(Libraries() / "CMakeLists.txt"));
}

TEST_F(GenerateDefaultProject, CopiesTheProjectFileTheSupportFilesAndTheWallpaperImages) {
    const GenerationResult result = Generate();
    ASSERT_TRUE(result.Status.Ok()) << result.Status.Reason;

    // Written lists names relative to the target in write order. First come the copied project and
    // support files, the icon and the wallpaper. Then come the script and manifest, the cmake
    // folder's files, and last the Fortran sources.
    const std::vector<std::string> written{
        "GUX_GUI.gux",
        "resource.h",
        "resource.fd",
        "GUX_User_On_Init.f90",
        "GUX_User_On_Exit.f90",
        "GUX_Dialogs.f90",
        "CMakeLists.txt",
        "GUX_W.ico",
        "Wallpaper.bmp",
        "Demo.rc",
        "Demo.exe.manifest",
        "cmake/Demo-x86.rc",
        "cmake/Demo-x86.exe.manifest",
        "cmake/Demo-x64.rc",
        "cmake/Demo-x64.exe.manifest",
        "cmake/mingw-w64-i686.cmake",
        "cmake/mingw-w64-x86_64.cmake",
        "cmake/mingw-w64-cross.cmake",
        "GUX_Button_Handlers.f90",
        "GUX_StaticControl_OnInit.f90",
        "GUX_EditBox_Handlers.f90",
        "GUX_ListBox_Handlers.f90",
        "GUX_Window_ON_WM_CREATE.f90",
        "GUX_Window_ON_WM_COMMAND.f90",
        "GUX_Window_ON_WM_MOUSEMOVE.f90",
        "GUX_Window_ON_WM_PAINT.f90",
        "GUX_Window_ON_WM_DESTROY.f90",
    };
    EXPECT_EQ(result.Written, written);
    // Missing holds full paths. MSImg32.Lib, removed in SetUp, comes first, followed by both GUX
    // libraries, which the data folder does not supply.
    const std::vector<std::string> missing{(Libraries() / "MSImg32.Lib").string(), (Libraries() / "GUX.lib").string(),
                                           (Libraries() / "GUX64.lib").string()};
    EXPECT_EQ(result.Missing, missing);
    // The project is read and not edited, so the copied project file equals the file it came from.
    EXPECT_EQ(FileBytes(Target() / "GUX_GUI.gux"), FileBytes(ProjectFile()));
    EXPECT_EQ(FileBytes(Target() / "resource.fd"), FileBytes(Libraries() / "resource.fd"));
    EXPECT_EQ(FileBytes(Target() / "Wallpaper.bmp"), FileBytes(ProjectFile().parent_path() / "Wallpaper.bmp"));
}

// With WallpaperPresent cleared, the script loses the GUX_W icon line. Neither the icon nor the
// wallpaper image is copied.
TEST_F(GenerateDefaultProject, WithoutWallpaperTheScriptNamesOnlyTheManifestAndTheProjectFile) {
    project_->Parameters.WallpaperPresent = 0;

    const GenerationResult result = Generate();
    ASSERT_TRUE(result.Status.Ok()) << result.Status.Reason;

    EXPECT_EQ(FileBytes(Target() / "Demo.rc"), ExpectedText(R"(
 //Microsoft Developer Studio generated resource script.
 //
 #include "resource.h"
 #define APSTUDIO_READONLY_SYMBOLS
 #include "afxres.h"
 #undef APSTUDIO_READONLY_SYMBOLS
 #if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)
 #ifdef _WIN32
 LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US
 #pragma code_page(1252)
 #endif //_WIN32
 CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST "Demo.exe.manifest"
 GUI_DATA                GUXFILE DISCARDABLE     "GUX_GUI.gux"                 |
 #endif    // English (U.S.) resources
 #ifndef APSTUDIO_INVOKED
 #endif    // not APSTUDIO_INVOKED
)"));
    EXPECT_FALSE(std::filesystem::exists(Target() / "GUX_W.ico"));
    EXPECT_FALSE(std::filesystem::exists(Target() / "Wallpaper.bmp"));
}

}  // namespace
}  // namespace gux
