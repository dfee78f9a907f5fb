// How a generation behaves beyond the documented lines: files it cannot find or write, texts that do not
// fit a comment line, names that need escaping, numbers of two digits, and generating again.

#include "generator/generate_cvf_project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "expected_text.h"
#include "generation_folder.h"
#include "model/default_project.h"
#include "model/project_file.h"

namespace gux {
namespace {

// The project lives on the heap and is filled by FillDefaultProject. Tests edit this copy
// (captions, window counts, names) before generating from it.
std::unique_ptr<Project> DefaultProject() {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    return project;
}

// This splits only at '\n', so each line of CR LF text keeps its trailing CR. The caption test
// allows one extra character for it.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A missing support file must not fail the generation: the status stays Ok, and the absent path is
// listed in Missing. Missing holds full paths in the order expected here: the two libraries, then
// resource.fd, then Wallpaper.bmp from the project folder. The files around the missing one are
// still copied or generated.
TEST(GenerateCvfProject, AMissingSupportFileIsReportedAndTheGenerationGoesOn) {
    GenerationFolder folder;
    std::filesystem::remove(folder.Libraries() / "resource.fd");
    const auto project = DefaultProject();

    const GenerationResult result = GenerateCvfProject(*project, folder.Paths());

    ASSERT_TRUE(result.Status.Ok()) << result.Status.Reason;
    const std::vector<std::string> missing{
        (folder.Libraries() / "GUX.lib").string(), (folder.Libraries() / "GUX64.lib").string(),
        (folder.Libraries() / "resource.fd").string(), (folder.ProjectFolder() / "Wallpaper.bmp").string()};
    EXPECT_EQ(result.Missing, missing);
    EXPECT_EQ(folder.TargetFiles().count("resource.fd"), 0u);
    EXPECT_EQ(folder.Generated("resource.h"), "stand-in resource.h");
    EXPECT_EQ(folder.Generated("GUX_GUI.gux"), SerializeProject(*project));
    EXPECT_EQ(folder.TargetFiles().count("GUX_Window_ON_WM_DESTROY.f90"), 1u);
}

// A directory that holds the name GUX_EditBox_Handlers.f90 makes that write fail. The reason
// carries the full path, and Written ends with the static control source written just before it.
// The list box source, which comes later, is never written, so the generation stops at the first
// failed write and does not skip it.
TEST(GenerateCvfProject, AFileThatCannotBeWrittenStopsTheGenerationAndIsNamed) {
    GenerationFolder folder;
    std::filesystem::create_directory(folder.Target() / "GUX_EditBox_Handlers.f90");

    const GenerationResult result = GenerateCvfProject(*DefaultProject(), folder.Paths());

    EXPECT_FALSE(result.Status.Ok());
    EXPECT_NE(result.Status.Reason.find((folder.Target() / "GUX_EditBox_Handlers.f90").string()), std::string::npos)
        << result.Status.Reason;
    EXPECT_EQ(result.Written.back(), "GUX_StaticControl_OnInit.f90");
    EXPECT_EQ(folder.TargetFiles().count("GUX_ListBox_Handlers.f90"), 0u);
}

// With the target folder gone, the first copy (the project file GUX_GUI.gux) already fails. The
// reason names that file and nothing is listed as written.
TEST(GenerateCvfProject, AMissingTargetFolderStopsTheGenerationAtTheFirstCopy) {
    GenerationFolder folder;
    std::filesystem::remove(folder.Target());

    const GenerationResult result = GenerateCvfProject(*DefaultProject(), folder.Paths());

    EXPECT_FALSE(result.Status.Ok());
    EXPECT_NE(result.Status.Reason.find("GUX_GUI.gux"), std::string::npos) << result.Status.Reason;
    EXPECT_TRUE(result.Written.empty());
}

// This generates once, then changes two support files, adds a wallpaper image, edits a caption,
// grows the project to two windows, and generates into the same folder. A generation of the same
// edited project into an empty folder is the reference. The reused folder must list the same
// written files with the same bytes, so nothing from the first run survives.
TEST(GenerateCvfProject, GeneratingAgainReplacesEveryFile) {
    GenerationFolder folder;
    auto project = DefaultProject();
    ASSERT_TRUE(GenerateCvfProject(*project, folder.Paths()).Status.Ok());
    const std::string firstButtons = folder.Generated("GUX_Button_Handlers.f90");

    PutFileBytes(folder.Libraries() / "resource.h", "changed resource.h");
    PutFileBytes(folder.Libraries() / "CMakeLists.txt", "changed CMakeLists.txt");
    folder.PutProjectImage("Wallpaper.bmp");
    project->Window(1).Button(1).Text.AssignCaption("Go");
    ASSERT_TRUE(project->Windows.Resize(2));
    const GenerationResult again = GenerateCvfProject(*project, folder.Paths());
    ASSERT_TRUE(again.Status.Ok()) << again.Status.Reason;

    // The fresh target goes two levels up and down into fresh/Demo, so its last folder name is
    // Demo, as the reused target's is. Both runs are then compared under the same folder name.
    GenerationPaths fresh = folder.Paths();
    fresh.TargetFolder = folder.Target().parent_path().parent_path() / "fresh" / "Demo";
    std::filesystem::create_directories(fresh.TargetFolder);
    const GenerationResult expected = GenerateCvfProject(*project, fresh);
    ASSERT_TRUE(expected.Status.Ok()) << expected.Status.Reason;

    EXPECT_EQ(again.Written, expected.Written);
    for (const std::string& name : expected.Written) {
        EXPECT_EQ(folder.Generated(name), FileBytes(fresh.TargetFolder / name)) << name;
    }
    EXPECT_NE(folder.Generated("GUX_Button_Handlers.f90"), firstButtons);
    EXPECT_EQ(folder.Generated("resource.h"), "changed resource.h");
    // Without the merge of a regeneration, the user's support files are replaced too.
    EXPECT_EQ(folder.Generated("CMakeLists.txt"), "changed CMakeLists.txt");
    // The design as edited, saved or not, is what the generated program embeds.
    EXPECT_EQ(folder.Generated("GUX_GUI.gux"), SerializeProject(*project));
    // Rewriting Demo.rc must leave no temporary copy of the script behind in the target.
    EXPECT_EQ(folder.TargetFiles().count("Demo.rc.tmp~"), 0u);
}

TEST(GenerateCvfProject, ALongCaptionGoesOnInFurtherCommentLines) {
    // 21 characters come before the caption in the first line, 17 in each further one: 111 + 115 + 24.
    const std::string a(111, 'a');
    const std::string b(115, 'b');
    const std::string c(24, 'c');
    GenerationFolder folder;
    auto project = DefaultProject();
    project->Window(1).Static(1).Text.AssignCaption(a + b + c);

    ASSERT_TRUE(GenerateCvfProject(*project, folder.Paths()).Status.Ok());

    const std::string statics = folder.Generated("GUX_StaticControl_OnInit.f90");
    // The caption splits after 111 and then 115 characters. Only the first piece carries the
    // opening << and only the last piece the closing >>.
    EXPECT_NE(statics.find(ExpectedText(" {P}  <<" + a + "\n {P}" + b + "\n {P}" + c + ">>\n")), std::string::npos);
    // Each line must stay within 132 characters, the free-form Fortran line limit.
    for (const std::string& line : Lines(statics)) EXPECT_LE(line.size(), 132u + 1) << line;  // and its CR
}

// In the description, the inner CR LF pairs become two blanks and the tab becomes one. The blanks
// left by the leading and trailing control characters are trimmed, so the text starts at "Reads"
// and ends at "second". In the caption, the lone LF becomes one blank.
TEST(GenerateCvfProject, ControlCharactersOfFreeTextBecomeBlanks) {
    GenerationFolder folder;
    auto project = DefaultProject();
    project->Window(1).Static(1).Description.Assign("\r\nReads the step.\r\nUnit: metres\tper second\x01\r\n");
    project->Window(1).Button(1).Text.AssignCaption("Two\nlines");

    ASSERT_TRUE(GenerateCvfProject(*project, folder.Paths()).Status.Ok());

    EXPECT_NE(folder.Generated("GUX_StaticControl_OnInit.f90")
                  .find(ExpectedText(" {P}  == Reads the step.  Unit: metres per second\n {P}  == |\n")),
              std::string::npos);
    EXPECT_NE(folder.Generated("GUX_Button_Handlers.f90").find(ExpectedText(" \\t\\t\\t\\t!  <<Two lines>>\n")),
              std::string::npos);
}

// The application name goes into the manifest's name attribute with &, <, >, " and ' written as
// entities. Bytes above 127 become numeric references: 0xDC becomes &#220;, and 0x80 becomes
// &#8364;, not &#128;, so the bytes are mapped as code page 1252 before escaping.
TEST(GenerateCvfProject, TheManifestEscapesTheApplicationName) {
    GenerationFolder folder;
    auto project = DefaultProject();
    project->Parameters.ApplicationName.Assign(
        "R&D <Tools> \"Q\" 'x' \xDC"
        "bung \x80");

    ASSERT_TRUE(GenerateCvfProject(*project, folder.Paths()).Status.Ok());

    EXPECT_NE(
        folder.Generated("Demo.exe.manifest")
            .find(ExpectedText("     name=\"Gregori T.Halvorsenkov Software.GUX GUI Generator.R&amp;D &lt;Tools&gt; "
                               "&quot;Q&quot; &apos;x&apos; &#220;bung &#8364;\"\n")),
        std::string::npos);
}

// Twelve windows, and ten buttons on window 12, make case labels and call arguments of two digits.
// Before generation, windows 2 to 12 are given icon kind 1, small icon kind 1 and cursor kind 2.
TEST(GenerateCvfProject, WindowAndControlNumbersOfTwoDigits) {
    GenerationFolder folder;
    auto project = DefaultProject();
    ASSERT_TRUE(project->Windows.Resize(12));
    for (int number = 2; number <= 12; ++number) {
        project->Window(number).IconKind = 1;
        project->Window(number).SmallIconKind = 1;
        project->Window(number).CursorKind = 2;
    }
    WindowRecord& last = project->Window(12);
    ASSERT_TRUE(last.Buttons.Resize(10));
    last.Button(10).Text.AssignCaption("Tenth");
    last.Button(10).Description.Assign("The tenth button");

    ASSERT_TRUE(GenerateCvfProject(*project, folder.Paths()).Status.Ok());

    // Button 10 of window 12 must appear under case(10) with its caption and description. Its
    // management call must carry both numbers in full, as (12,10,...).
    EXPECT_NE(folder.Generated("GUX_Button_Handlers.f90").find(ExpectedText(R"(
 \t\t\t\tcase(10)
 {R56}
 \t\t\t\t!  Put here your init code (if necessary) for button #10
 \t\t\t\t!  Button caption:
 \t\t\t\t!  <<Tenth>>
 \t\t\t\t!  Button description:
 \t\t\t\t!  == The tenth button
 \t\t\t\t!  == |
 \t\t\t\t!  == |
 \t\t\t\t!
 {P}
 {P}  You can use the next function for control management :
 {P}\t\tcall SendMessageToGUXButton(12,10,message,wparam,lparam,iret)
 {P}
 {R56}
 \t\t\tend select
 \tend select
)")),
              std::string::npos);
    // The creation handler holds one case per window, so the labels run on past 9 up to case(12).
    EXPECT_NE(
        folder.Generated("GUX_Window_ON_WM_CREATE.f90")
            .find(ExpectedText(" \\t\\tcase(9)\n \\t\\tcase(10)\n \\t\\tcase(11)\n \\t\\tcase(12)\n \\tend select\n")),
        std::string::npos);
}

}  // namespace
}  // namespace gux
