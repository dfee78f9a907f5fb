// A project of three windows generated into a compiler project: dummy and full variants side by side, a
// window without buttons, a group box, image statics, a directory listbox in window 2 only, an edit box,
// a caption with a NUL, a description longer than 200 characters, an image used by two windows and a
// resource name wider than its column.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "expected_text.h"
#include "generation_folder.h"
#include "model/default_project.h"
#include "model/style_tables.h"

namespace gux {
namespace {

// 100 + 100 + 29 characters: the description is shown in pieces of 100, 100 and 60.
constexpr std::string_view kDescription1 =
    "The model reads its input from the edit box, runs the calculation and shows the results in the list ";
// The first two pieces are exactly 100 characters each. The third is 29, so the generated
// description should wrap after the 100th and the 200th characters.
constexpr std::string_view kDescription2 =
    "below. For large inputs this takes a while, so the button stays disabled while it runs, and the stat";
constexpr std::string_view kDescription3 = "us line tells how far it got.";
// Only the first two lengths are asserted. They pin the places where the handler comments below
// split the description into three "==" lines.
static_assert(kDescription1.size() == 100 && kDescription2.size() == 100);

// Window 1 exercises most control types. ASSERT_TRUE can only be used in a void function; a failed
// resize returns from this function and fails the test, while the caller keeps running.
void FillFirstWindow(WindowRecord& window) {
    // Icon, small icon and cursor kind 0 each come with a file name. All three names show up as
    // ICON or CURSOR lines in Demo.rc, and the same "Main" icon is set again in window 3.
    window.IconKind = 0;
    window.IconFile.Assign("Main");
    window.SmallIconKind = 0;
    window.SmallIconFile.Assign("Main_s");
    window.CursorKind = 0;
    window.CursorFile.Assign("Hand");
    // Controls and images are addressed 1-based after a resize: Resize(2) makes Image(1) and
    // Image(2) valid.
    ASSERT_TRUE(window.Images.Resize(2));
    window.Image(1).Image.ImageFile.Assign("Back_1");
    // Only Back_1 is marked as loaded from a resource, so only Back_1 gets a BITMAP line in
    // Demo.rc. Back_2 is still copied into the output folder (see the Written list).
    window.Image(1).Image.LoadFromResource = 1;
    window.Image(2).Image.ImageFile.Assign("Back_2");

    ASSERT_TRUE(window.Buttons.Resize(2));
    ButtonRecord& ok = window.Button(1);
    // The explicit length of 9 keeps the embedded NUL and the text after it. Without the length,
    // the string_view would stop at the NUL. The handlers show the caption as <<OK>>, so the text
    // after the NUL is not shown.
    ok.Text = FixedText<260>(std::string_view("OK\0Cancel", 9));
    // 229 characters in all, well over the 200 that the first two comment lines hold. The
    // remainder lands on the third "==" line.
    ok.Description.Assign(std::string(kDescription1) + std::string(kDescription2) + std::string(kDescription3));
    // In the expected handlers, this button gets the note that it will close the current window.
    // Window 3's Run button, with action 2, gets the note that it will close the application
    // instead.
    ok.Action = 1;
    ok.ButtonKind = 2;
    // Image kind 2 with up, hot, pushed and disabled files. All four produce BITMAP lines, in this
    // order, directly after Back_1 in Demo.rc.
    ok.ImageKind = 2;
    ok.ImageFile().Assign("OK_Up");
    ok.HotImageFile().Assign("OK_Focus");
    ok.PushedImageFile().Assign("OK_Down");
    ok.DisabledImageFile().Assign("OK_Dis");
    // A second button with no action set. It gets an init block but no block in
    // ButtonDefinedAction, where window 1 has a case for button 1 only.
    ButtonRecord& options = window.Button(2);
    options.Text.AssignCaption("Options");
    options.Description.Assign("Choose one");
    // Sets the group-box style bit in the button's style flags through the shared style table, so
    // this button is the group box.
    SetSwitch(kButtonStyleTable, options.ButtonStyleFlags, "BS_GROUPBOX");

    ASSERT_TRUE(window.Statics.Resize(2));
    StaticRecord& result = window.Static(1);
    result.StaticKind = 0;
    result.ImageKind = 2;  // a text static control names no image, whatever its image fields hold
    result.Text.AssignCaption("Result:");
    result.Description.Assign("Shows the result");
    StaticRecord& logo = window.Static(2);
    // Static kind 2 with image kind 2 names a bitmap, so "Logo" becomes a BITMAP resource. This
    // static gets no block in GUX_StaticControl_OnInit.
    logo.StaticKind = 2;
    logo.ImageKind = 2;
    logo.ImageFile().Assign("Logo");
    logo.Description.Assign("Company logo");

    // One edit box with an initial caption. Its caption and description appear in both the OnInit
    // and the DefinedAction subroutines.
    ASSERT_TRUE(window.EditBoxes.Resize(1));
    window.EditBox(1).Text.AssignCaption("0.5");
    window.EditBox(1).Description.Assign("Step width");

    // Window 1's only list box has no directory path. Window 1 therefore has no case in
    // GUX_ListBox_PreCreate.
    ASSERT_TRUE(window.ListBoxes.Resize(1));
    window.ListBox(1).Description.Assign("Results");
}

// Window 2 has no buttons, one image static and two list boxes. It checks that the handlers still
// emit an empty select for a window without buttons.
void FillSecondWindow(WindowRecord& window) {
    // These icon, small icon and cursor kinds set no file names. Window 2 adds no line to Demo.rc
    // for them.
    window.IconKind = 1;
    window.SmallIconKind = 7;
    window.CursorKind = 14;
    ASSERT_TRUE(window.Statics.Resize(1));
    StaticRecord& info = window.Static(1);
    info.StaticKind = 2;
    // Image kind 1 with StdIcon 0 and a file name makes "Info" an ICON resource, unlike the BITMAP
    // that image kind 2 gives Logo.
    info.ImageKind = 1;
    info.StdIcon = 0;
    info.ImageFile().Assign("Info");
    ASSERT_TRUE(window.ListBoxes.Resize(2));
    window.ListBox(1).Description.Assign("Folder contents");
    // A directory pattern together with DirList = 1 marks list box 1 as a directory listbox. That
    // alone gives window 2 a case in GUX_ListBox_PreCreate.
    window.ListBox(1).DirPath.Assign("*.dat");
    window.ListBox(1).DirList = 1;
    // The second list box has no directory settings. It still gets a PreCreate block, because that
    // subroutine covers every list box of a window that has a directory listbox.
    window.ListBox(2).Description.Assign("Chosen files");
}

// Window 3 repeats window 1's "Main" icon. It adds a background image whose name is wider than the
// resource-name column, and an icon button.
void FillThirdWindow(WindowRecord& window) {
    // The same icon file as window 1. Demo.rc must list "Main" only once.
    window.IconKind = 0;
    window.IconFile.Assign("Main");
    window.SmallIconKind = 1;
    window.CursorKind = 2;
    ASSERT_TRUE(window.Images.Resize(1));
    // 30 characters, wider than the 24-character name column of Demo.rc. The type column is pushed
    // right by a single space instead of being aligned.
    window.Image(1).Image.ImageFile.Assign("A_very_long_background_name_01");
    window.Image(1).Image.LoadFromResource = 1;
    ASSERT_TRUE(window.Buttons.Resize(1));
    ButtonRecord& run = window.Button(1);
    run.Text.AssignCaption("Run");
    run.Description.Assign("Runs the model");
    // Action 2: in the handlers this button will close the application.
    run.Action = 2;
    run.ButtonKind = 1;
    // Image kind 1 with StdIcon 0 makes "Run" an ICON resource. It is the last line before the
    // closing #endif of Demo.rc.
    run.ImageKind = 1;
    run.StdIcon = 0;
    run.ImageFile().Assign("Run");
}

// Starts from the default project and then grows it to three windows. The default settings are
// applied first, and the fill functions then overwrite only what they set.
std::unique_ptr<Project> MultiWindowProject() {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    // EXPECT rather than ASSERT, because ASSERT_TRUE cannot be used in a function that returns a
    // value. If the resize fails, the test goes on and the Window calls below run anyway.
    EXPECT_TRUE(project->Windows.Resize(3));
    // With the wallpaper loaded from a resource, Demo.rc gets the WALLPAPER BITMAP line right
    // after the GUX_W icon.
    project->Parameters.Wallpaper.Image.LoadFromResource = 1;
    FillFirstWindow(project->Window(1));
    FillSecondWindow(project->Window(2));
    FillThirdWindow(project->Window(3));
    return project;
}

// Each test gets a fresh output folder and a freshly generated project. The tests only read
// result_ and the generated files.
class GenerateMultiWindowProject : public ::testing::Test {
protected:
    void SetUp() override {
        // Every image file the model names is put into the project folder except Hand.cur. The
        // cursor therefore shows up in result_.Missing while Demo.rc still names it.
        for (const char* image :
             {"Wallpaper.bmp", "Main.ico", "Main_s.ico", "Back_1.bmp", "Back_2.bmp", "OK_Up.bmp", "OK_Focus.bmp",
              "OK_Down.bmp", "OK_Dis.bmp", "Logo.bmp", "Info.ico", "A_very_long_background_name_01.bmp", "Run.ico"}) {
            folder_.PutProjectImage(image);
        }
        // The project exists only for this call. result_ keeps what the generator returned: the
        // status and the written and missing file lists.
        result_ = GenerateCvfProject(*MultiWindowProject(), folder_.Paths());
        // A failed generation ends SetUp here and fails every test in this fixture, with the
        // generator's reason in the message.
        ASSERT_TRUE(result_.Status.Ok()) << result_.Status.Reason;
    }

    // Provides the project, libraries and output folders that generation reads from and writes to.
    GenerationFolder folder_;
    // Holds the status and the ordered lists of written and missing files from one generation run.
    GenerationResult result_;
};

// Each image that is loaded from a resource appears exactly once. The order is wallpaper, then
// window 1 through window 3 in field order. Back_2 and window 2's and window 3's kinds without
// file names add nothing.
TEST_F(GenerateMultiWindowProject, ResourceScriptNamesEveryImageOnce) {
    // Main.ico is listed once although windows 1 and 3 both use it. The long background name
    // breaks the column layout, while the shorter names stay aligned.
    EXPECT_EQ(folder_.Generated("Demo.rc"), ExpectedText(R"(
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
 WALLPAPER               BITMAP  DISCARDABLE     "Wallpaper.bmp"               |
 Main                    ICON    DISCARDABLE     "Main.ico"                    |
 Main_s                  ICON    DISCARDABLE     "Main_s.ico"                  |
 Hand                    CURSOR  DISCARDABLE     "Hand.cur"                    |
 Back_1                  BITMAP  DISCARDABLE     "Back_1.bmp"                  |
 OK_Up                   BITMAP  DISCARDABLE     "OK_Up.bmp"                   |
 OK_Focus                BITMAP  DISCARDABLE     "OK_Focus.bmp"                |
 OK_Down                 BITMAP  DISCARDABLE     "OK_Down.bmp"                 |
 OK_Dis                  BITMAP  DISCARDABLE     "OK_Dis.bmp"                  |
 Logo                    BITMAP  DISCARDABLE     "Logo.bmp"                    |
 Info                    ICON    DISCARDABLE     "Info.ico"                    |
 A_very_long_background_name_01 BITMAP  DISCARDABLE     "A_very_long_background_name_01.bmp" |
 Run                     ICON    DISCARDABLE     "Run.ico"                     |
 #endif    // English (U.S.) resources
 #ifndef APSTUDIO_INVOKED
 #endif    // not APSTUDIO_INVOKED
)"));
}

// Checks the exact order of written files and which inputs are reported missing: two libraries
// from the libraries folder, and the cursor absent from the project folder.
TEST_F(GenerateMultiWindowProject, CopiesEveryNamedImageAndReportsTheMissingOnes) {
    // The order matters, since the comparison is of whole vectors. Support files come first, then
    // images in model order, then the resource script and manifests, the cmake files, and the
    // handler sources last. Hand.cur is absent because it was never found.
    const std::vector<std::string> written{"GUX_GUI.gux",
                                           "MSImg32.Lib",
                                           "resource.h",
                                           "resource.fd",
                                           "GUX_User_On_Init.f90",
                                           "GUX_User_On_Exit.f90",
                                           "GUX_Dialogs.f90",
                                           "CMakeLists.txt",
                                           "GUX_W.ico",
                                           "Wallpaper.bmp",
                                           "Main.ico",
                                           "Main_s.ico",
                                           "Back_1.bmp",
                                           "Back_2.bmp",
                                           "OK_Up.bmp",
                                           "OK_Focus.bmp",
                                           "OK_Down.bmp",
                                           "OK_Dis.bmp",
                                           "Logo.bmp",
                                           "Info.ico",
                                           "A_very_long_background_name_01.bmp",
                                           "Run.ico",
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
                                           "GUX_Window_ON_WM_DESTROY.f90"};
    // Back_2.bmp is written although Demo.rc has no line for it, so copying does not depend on
    // LoadFromResource.
    EXPECT_EQ(result_.Written, written);
    // Missing entries are full paths in the folders that were searched. The libraries come before
    // the cursor.
    const std::vector<std::string> missing{(folder_.Libraries() / "GUX.lib").string(),
                                           (folder_.Libraries() / "GUX64.lib").string(),
                                           (folder_.ProjectFolder() / "Hand.cur").string()};
    // Missing files do not make generation fail: SetUp already required an Ok status.
    EXPECT_EQ(result_.Missing, missing);
    // Both files match the content checked here, so they are copied from the inputs rather than
    // rebuilt by the generator.
    EXPECT_EQ(folder_.Generated("Back_2.bmp"), "stand-in Back_2.bmp");
    EXPECT_EQ(folder_.Generated("GUX_W.ico"), "stand-in GUX_W.ico");
}

// Covers the NUL in a caption, the three-line description split, the close notes of actions 1 and
// 2, and window 2's empty button select.
TEST_F(GenerateMultiWindowProject, ButtonHandlers) {
    // Short descriptions still fill three lines, padded with "== |". The group box gets an init
    // block but no action block.
    EXPECT_EQ(folder_.Generated("GUX_Button_Handlers.f90"), ExpectedText(R"(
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
 \t\t\t\t!  <<OK>>
 \t\t\t\t!  Button description:
 \t\t\t\t!  == The model reads its input from the edit box, runs the calculation and shows the results in the list
 \t\t\t\t!  == below. For large inputs this takes a while, so the button stays disabled while it runs, and the stat
 \t\t\t\t!  == us line tells how far it got.
 \t\t\t\t!
 \t\t\t\t!  Remember, please, that this button will close
 \t\t\t\t!  current window.
 {P}
 {P}  You can use the next function for control management :
 {P}\t\tcall SendMessageToGUXButton(1,1,message,wparam,lparam,iret)
 {P}
 {R56}
 \t\t\t\tcase(2)
 {R56}
 \t\t\t\t!  Put here your init code (if necessary) for button #2
 \t\t\t\t!  Button caption:
 \t\t\t\t!  <<Options>>
 \t\t\t\t!  Button description:
 \t\t\t\t!  == Choose one
 \t\t\t\t!  == |
 \t\t\t\t!  == |
 \t\t\t\t!
 {P}
 {P}  You can use the next function for control management :
 {P}\t\tcall SendMessageToGUXButton(1,2,message,wparam,lparam,iret)
 {P}
 {R56}
 \t\t\tend select
 \t\tcase(2)
 \t\t\tselect case(ButtonNumber)
 \t\t\tend select
 \t\tcase(3)
 \t\t\tselect case(ButtonNumber)
 \t\t\t\tcase(1)
 {R56}
 \t\t\t\t!  Put here your init code (if necessary) for button #1
 \t\t\t\t!  Button caption:
 \t\t\t\t!  <<Run>>
 \t\t\t\t!  Button description:
 \t\t\t\t!  == Runs the model
 \t\t\t\t!  == |
 \t\t\t\t!  == |
 \t\t\t\t!
 \t\t\t\t!  Remember, please, that this button will close
 \t\t\t\t!  application.
 {P}
 {P}  You can use the next function for control management :
 {P}\t\tcall SendMessageToGUXButton(3,1,message,wparam,lparam,iret)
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
 \t\t\t\t!  <<OK>>
 \t\t\t\t!  Button description:
 \t\t\t\t!  == The model reads its input from the edit box, runs the calculation and shows the results in the list
 \t\t\t\t!  == below. For large inputs this takes a while, so the button stays disabled while it runs, and the stat
 \t\t\t\t!  == us line tells how far it got.
 \t\t\t\t!
 \t\t\t\t!  Remember, please, that this button will close
 \t\t\t\t!  current window. But you can't do this manualy
 {P}
 {R56}
 \t\t\tend select
 \t\tcase(2)
 \t\t\tselect case(ButtonNumber)
 \t\t\tend select
 \t\tcase(3)
 \t\t\tselect case(ButtonNumber)
 \t\t\t\tcase(1)
 {R56}
 \t\t\t\t!  Put here your handler/subroutine for button #1
 \t\t\t\t!  Button caption:
 \t\t\t\t!  <<Run>>
 \t\t\t\t!  Button description:
 \t\t\t\t!  == Runs the model
 \t\t\t\t!  == |
 \t\t\t\t!  == |
 \t\t\t\t!
 \t\t\t\t!  Remember, please, that this button will close
 \t\t\t\t!  application. But you can't do this manualy
 {P}
 {R56}
 \t\t\tend select
 \tend select
 return
 end
)"));
}

// Only window 1's text static gets a block. The Logo and Info image statics get none, so windows 2
// and 3 have empty selects.
TEST_F(GenerateMultiWindowProject, StaticHandlersHaveBlocksForTextStaticsOnly) {
    EXPECT_EQ(folder_.Generated("GUX_StaticControl_OnInit.f90"), ExpectedText(R"(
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
 {P}  <<Result:>>
 {P}  Static control description:
 {P}  == Shows the result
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
 \t\tcase(2)
 \t\t\tselect case(StaticNumber)
 \t\t\tend select
 \t\tcase(3)
 \t\t\tselect case(StaticNumber)
 \t\t\tend select
 \tend select
 return
 end
)"));
}

// The DefinedAction block lists the same helpers as OnInit, plus the three Read calls that get a
// value back from the edit box.
TEST_F(GenerateMultiWindowProject, EditBoxHandlers) {
    EXPECT_EQ(folder_.Generated("GUX_EditBox_Handlers.f90"), ExpectedText(R"(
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
 \tselect case(WndNumber)
 \t\tcase(1)
 \t\t\tselect case(EditBoxNumber)
 \t\t\t\tcase(1)
 {R56}
 \t\t\t\t!  Set control caption for edit box #1
 \t\t\t\t!  Edit box initial caption:
 {P}  <<0.5>>
 {P}  Edit box description:
 {P}  == Step width
 {P}  == |
 {P}  == |
 {P}
 {P}  You can use the next functions for control management :
 {P}\t\tcall SetGUXEditBoxCaption(1,1,text_string)
 {P}\t\tcall ClearGUXEditBoxCaption(1,1)
 {P}\t\tcall WriteRealToGUXEditBoxAsFormatted(1,1,value,fmt_string)
 {P}\t\tcall WriteRealToGUXEditBoxUnFormatted(1,1,value)
 {P}\t\tcall WriteDRealToGUXEditBoxAsFormatted(1,1,value,fmt_string)
 {P}\t\tcall WriteDRealToGUXEditBoxUnFormatted(1,1,value)
 {P}\t\tcall WriteIntegerToGUXEditBoxAsFormatted(1,1,value,fmt_string)
 {P}\t\tcall WriteIntegerToGUXEditBoxUnFormatted(1,1,value)
 {P}\t\tcall SendMessageToGUXEditBox(1,1,message,wparam,lparam,iret)
 {P}
 {R56}
 \t\t\tend select
 \t\tcase(2)
 \t\t\tselect case(EditBoxNumber)
 \t\t\tend select
 \t\tcase(3)
 \t\t\tselect case(EditBoxNumber)
 \t\t\tend select
 \tend select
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
 \tselect case(WndNumber)
 \t\tcase(1)
 \t\t\tselect case(EditBoxNumber)
 \t\t\t\tcase(1)
 {R56}
 \t\t\t\t!  Put here the handler for edit box #1
 \t\t\t\t!  Edit box initial caption:
 {P}  <<0.5>>
 {P}  Edit box description:
 {P}  == Step width
 {P}  == |
 {P}  == |
 {P}
 {P}  You can use the next functions for control management :
 {P}\t\tcall SetGUXEditBoxCaption(1,1,text_string)
 {P}\t\tcall ClearGUXEditBoxCaption(1,1)
 {P}\t\tcall WriteRealToGUXEditBoxAsFormatted(1,1,value,fmt_string)
 {P}\t\tcall WriteRealToGUXEditBoxUnFormatted(1,1,value)
 {P}\t\tcall WriteDRealToGUXEditBoxAsFormatted(1,1,value,fmt_string)
 {P}\t\tcall WriteDRealToGUXEditBoxUnFormatted(1,1,value)
 {P}\t\tcall WriteIntegerToGUXEditBoxAsFormatted(1,1,value,fmt_string)
 {P}\t\tcall WriteIntegerToGUXEditBoxUnFormatted(1,1,value)
 {P}\t\tcall ReadDRealFromGUXEditBox(1,1,value,ierror)
 {P}\t\tcall ReadRealFromGUXEditBox(1,1,value,ierror)
 {P}\t\tcall ReadIntegerFromGUXEditBox(1,1,value,ierror)
 {P}\t\tcall SendMessageToGUXEditBox(1,1,message,wparam,lparam,iret)
 {P}
 {R56}
 \t\t\tend select
 \t\tcase(2)
 \t\t\tselect case(EditBoxNumber)
 \t\t\tend select
 \t\tcase(3)
 \t\t\tselect case(EditBoxNumber)
 \t\t\tend select
 \tend select
 return
 end
)"));
}

// PreCreate has a case only for window 2, which holds the directory listbox. OnInit and
// DefinedAction have a case for every window.
TEST_F(GenerateMultiWindowProject, ListBoxHandlersPreCreateOnlyTheWindowWithADirectoryListbox) {
    EXPECT_EQ(folder_.Generated("GUX_ListBox_Handlers.f90"), ExpectedText(R"(
 subroutine GUX_ListBox_PreCreate(WndNumber,ListBoxNumber)
 integer*4 WndNumber,ListBoxNumber
 {R67}
 ! Purpose - modify, if necessary the path for listbox with directory
 !           structure inside.
 ! Parameters:
 !\t\t       WndNumber     - current window number
 !\t\t       ListBoxNumber - current listbox number
 {R67}
 \tselect case(WndNumber)
 \t\tcase(2)
 \t\t\tselect case(ListBoxNumber)
 \t\t\t\tcase(1)
 {R56}
 {P}
 {P}  Listbox description:
 {P}  == Folder contents
 {P}  == |
 {P}  == |
 {P}
 {P}  You can use the next function for control management :
 {P}\t\tcall SetGUXDirectoryListBoxPath(2,1,text_string)
 {P}
 {R56}
 \t\t\t\tcase(2)
 {R56}
 {P}
 {P}  Listbox description:
 {P}  == Chosen files
 {P}  == |
 {P}  == |
 {P}
 {P}  You can use the next function for control management :
 {P}\t\tcall SetGUXDirectoryListBoxPath(2,2,text_string)
 {P}
 {R56}
 \t\t\tend select
 \tend select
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
 \tselect case(WndNumber)
 \t\tcase(1)
 \t\t\tselect case(ListBoxNumber)
 \t\t\t\tcase(1)
 {R56}
 {P}
 {P}  Listbox description:
 {P}  == Results
 {P}  == |
 {P}  == |
 {P}
 {P}  You can use the next function for control management :
 {P}\t\tcall SendMessageToGUXListBox(1,1,message,wparam,lparam,iret)
 {P}
 {R56}
 \t\t\tend select
 \t\tcase(2)
 \t\t\tselect case(ListBoxNumber)
 \t\t\t\tcase(1)
 {R56}
 {P}
 {P}  Listbox description:
 {P}  == Folder contents
 {P}  == |
 {P}  == |
 {P}
 {P}  You can use the next function for control management :
 {P}\t\tcall SendMessageToGUXListBox(2,1,message,wparam,lparam,iret)
 {P}
 {R56}
 \t\t\t\tcase(2)
 {R56}
 {P}
 {P}  Listbox description:
 {P}  == Chosen files
 {P}  == |
 {P}  == |
 {P}
 {P}  You can use the next function for control management :
 {P}\t\tcall SendMessageToGUXListBox(2,2,message,wparam,lparam,iret)
 {P}
 {R56}
 \t\t\tend select
 \t\tcase(3)
 \t\t\tselect case(ListBoxNumber)
 \t\t\tend select
 \tend select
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
 \tselect case(WndNumber)
 \t\tcase(1)
 \t\t\tselect case(ListBoxNumber)
 \t\t\t\tcase(1)
 {R56}
 {P}
 {P}  Listbox description:
 {P}  == Results
 {P}  == |
 {P}  == |
 {P}
 {P}  You can use the next function for control management :
 {P}\t\tcall SendMessageToGUXListBox(1,1,message,wparam,lparam,iret)
 {P}
 {R56}
 \t\t\tend select
 \t\tcase(2)
 \t\t\tselect case(ListBoxNumber)
 \t\t\t\tcase(1)
 {R56}
 {P}
 {P}  Listbox description:
 {P}  == Folder contents
 {P}  == |
 {P}  == |
 {P}
 {P}  You can use the next function for control management :
 {P}\t\tcall SendMessageToGUXListBox(2,1,message,wparam,lparam,iret)
 {P}
 {R56}
 \t\t\t\tcase(2)
 {R56}
 {P}
 {P}  Listbox description:
 {P}  == Chosen files
 {P}  == |
 {P}  == |
 {P}
 {P}  You can use the next function for control management :
 {P}\t\tcall SendMessageToGUXListBox(2,2,message,wparam,lparam,iret)
 {P}
 {R56}
 \t\t\tend select
 \t\tcase(3)
 \t\t\tselect case(ListBoxNumber)
 \t\t\tend select
 \tend select
 return
 end
)"));
}

// The paint handler has an empty case for each of the three windows, whatever controls they hold.
TEST_F(GenerateMultiWindowProject, WindowEventHandlersHaveACasePerWindow) {
    EXPECT_EQ(folder_.Generated("GUX_Window_ON_WM_PAINT.f90"), ExpectedText(R"(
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
 \t\tcase(2)
 \t\tcase(3)
 \tend select
 return
 end
)"));
}

}  // namespace
}  // namespace gux
