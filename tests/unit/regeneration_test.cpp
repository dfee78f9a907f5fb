// Generating a program again into its folder keeps the code its user wrote, on real folders: a design of two windows
// with every kind of control, user code in every kind of block, and the design changed between the generations.

#include "generator/regeneration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "expected_text.h"
#include "generation_folder.h"
#include "generator/handler_source_parts.h"
#include "generator/removed_user_code.h"
#include "model/default_project.h"
#include "model/project_file.h"
#include "shell/folder_operations.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

// The local time handed to every regeneration. The backup folder name below is the date and time
// it is expected to produce.
constexpr LocalTime kNow{2026, 12, 13, 6, 41, 7};
constexpr const char* kBackupName = "Previous sources 2026-12-13 06-41-07";

// The handler sources that user code is written into, by file name.
constexpr std::string_view kButtons = "GUX_Button_Handlers.f90";
constexpr std::string_view kStatics = "GUX_StaticControl_OnInit.f90";
constexpr std::string_view kEditBoxes = "GUX_EditBox_Handlers.f90";
constexpr std::string_view kListBoxes = "GUX_ListBox_Handlers.f90";
constexpr std::string_view kOnCreate = "GUX_Window_ON_WM_CREATE.f90";

// Window 1: buttons "Run" and "Stop", a text static, an edit box, a directory listbox and a plain one; window 2: a
// button, a text static, an edit box and a directory listbox.
std::unique_ptr<Project> TwoWindowProject() {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    // Each Resize is checked because a refused one would leave later numbered accessors such as
    // Window(2) to throw. Window 1 keeps the static that the default project gave it, and its
    // second listbox stays plain.
    EXPECT_TRUE(project->Windows.Resize(2));
    WindowRecord& first = project->Window(1);
    EXPECT_TRUE(first.Buttons.Resize(2));
    first.Button(1).Text.AssignCaption("Run");
    first.Button(1).Description.Assign("Runs the model");
    first.Button(2).Text.AssignCaption("Stop");
    EXPECT_TRUE(first.EditBoxes.Resize(1));
    first.EditBox(1).Text.AssignCaption("0.5");
    EXPECT_TRUE(first.ListBoxes.Resize(2));
    first.ListBox(1).DirList = 1;
    WindowRecord& second = project->Window(2);
    EXPECT_TRUE(second.Buttons.Resize(1));
    second.Button(1).Text.AssignCaption("Close report");
    EXPECT_TRUE(second.Statics.Resize(1));
    second.Static(1).Text.AssignCaption("Report");
    EXPECT_TRUE(second.EditBoxes.Resize(1));
    EXPECT_TRUE(second.ListBoxes.Resize(1));
    second.ListBox(1).DirList = 1;
    return project;
}

// A place in a handler source: the line found by looking, from the top, for the first line that begins with each
// step in turn.
using Place = std::vector<std::string>;

// The leading space and tabs of these prefixes must match the generated lines exactly, since Find
// compares line starts.
std::string Subroutine(std::string_view name) {
    return " subroutine " + std::string(name) + "(";
}
std::string WindowCase(int number) {
    return " \t\tcase(" + std::to_string(number) + ")";
}
std::string ControlCase(int number) {
    return " \t\t\t\tcase(" + std::to_string(number) + ")";
}
const std::string kRule = " " + kBlockRule;  // the first after a control's case opens its comment, the second closes it
const std::string kPutHere = " \t\t\t\t!  Put here";
const std::string kDeclaration = " integer*4 ";
const std::string kWindowsEnd = " \tend select";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    // Splits text in which every line ends with CR LF, dropping the breaks. Text joins them back
    // with CR LF after each line, so Text(Lines(t)) gives t again.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::string Text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The index of the line at `place`, or the number of lines when there is none.
std::size_t Find(const std::vector<std::string>& lines, const Place& place) {
    // Each step searches from the line after the previous match. For example, {Subroutine,
    // WindowCase(1), ControlCase(2), kRule, kRule} reaches the second rule line after case(2)
    // inside case(1) of that subroutine. The ++line after each match is undone by the final line -
    // 1, and a step that is never found returns lines.size().
    std::size_t line = 0;
    for (std::size_t step = 0; step < place.size(); ++step, ++line) {
        while (line < lines.size() && !lines[line].starts_with(place[step])) ++line;
        if (line == lines.size()) return line;
    }
    return line - 1;
}

// Lines a user wrote into a handler source, after the line at a place.
struct UserCode {
    // File names the handler source, At is the place, and Lines are inserted right after the line
    // at that place.
    std::string_view File;
    Place At;
    std::vector<std::string> Lines;
};

// Code in every kind of block: nine blocks, the use line and the declaration sharing the subroutine's head.
const std::vector<UserCode> kUserCode{
    {kButtons, {Subroutine("ButtonDefinedAction")}, {" use model_data"}},
    {kButtons, {Subroutine("ButtonDefinedAction"), kDeclaration}, {" integer*4 runs"}},
    {kButtons,
     {Subroutine("ButtonDefinedAction"), WindowCase(1), ControlCase(1), kPutHere},
     {"\t\t\t\truns = runs + 1", "\t\t\t\tcall run_model(runs)"}},
    {kButtons,
     {Subroutine("ButtonDefinedAction"), WindowCase(1), ControlCase(2), kRule, kRule},
     {"\t\t\t\tcall stop()"}},
    {kButtons,
     {Subroutine("ButtonDefinedAction"), WindowCase(2), ControlCase(1), kRule, kRule},
     {"\t\t\t\tcall close_report()"}},
    {kButtons, {Subroutine("ButtonDefinedAction"), kWindowsEnd}, {" \tcall after_every_button()"}},
    {kStatics,
     {Subroutine("GUX_StaticControl_OnInit"), WindowCase(1), ControlCase(1), kRule, kRule},
     {"\t\t\t\tcall SetGUXStaticCaption(1,1,'Ready')"}},
    {kEditBoxes,
     {Subroutine("EditBoxDefinedAction"), WindowCase(1), ControlCase(1), kRule, kRule},
     {"\t\t\t\tcall ReadRealFromGUXEditBox(1,1,step,ierror)"}},
    {kListBoxes,
     {Subroutine("GUX_ListBox_PreCreate"), WindowCase(2), ControlCase(1), kRule, kRule},
     {"\t\t\t\tcall SetGUXDirectoryListBoxPath(2,1,'*.dat')"}},
    {kOnCreate, {Subroutine("GUX_Window_ON_WM_CREATE"), WindowCase(2)}, {"\t\t\tcall prepare_report()"}},
};
// The number of kept blocks each regeneration is expected to report for kUserCode, which has ten
// entries.
constexpr int kUserBlocks = 9;

// Every file of a folder and its bytes; sub-folders are left out.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Keys are bare file names and sub-folders are skipped, so a backup folder created inside
        // the target never enters a comparison.
        if (entry.is_regular_file()) files[entry.path().filename().string()] = FileBytes(entry.path());
    }
    return files;
}

class Regeneration : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts from a target folder that already holds a first generation of the
        // project. The ASSERT ends the test at once if that generation fails.
        const GenerationResult first = GenerateCvfProject(*project_, folder_.Paths());
        ASSERT_TRUE(first.Status.Ok()) << first.Status.Reason;
    }

    void Write(const UserCode& code) const {
        // Reads the generated file, inserts the lines after the place and writes the file back
        // into the target. A missing place fails the test and returns from Write only, so WriteAll
        // goes on with the next block.
        std::vector<std::string> lines = Lines(folder_.Generated(code.File));
        const std::size_t at = Find(lines, code.At);
        ASSERT_LT(at, lines.size()) << code.File << " has no place for " << code.Lines.front();
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at) + 1, code.Lines.begin(), code.Lines.end());
        PutFileBytes(folder_.Target() / code.File, Text(lines));
    }

    void WriteAll(const std::vector<UserCode>& codes) const {
        for (const UserCode& code : codes) Write(code);
    }

    // Whether the lines right after the place of `code` in its file are its lines.
    [[nodiscard]] ::testing::AssertionResult InPlace(const UserCode& code) const {
        const std::vector<std::string> lines = Lines(folder_.Generated(code.File));
        // When the place is missing, Find returns the line count, so `at` passes the end and the
        // size check reports a failure instead of reading out of range.
        const std::size_t at = Find(lines, code.At) + 1;
        if (at + code.Lines.size() > lines.size() ||
            !std::equal(code.Lines.begin(), code.Lines.end(), lines.begin() + static_cast<std::ptrdiff_t>(at))) {
            return ::testing::AssertionFailure() << code.Lines.front() << " is not in its place in " << code.File;
        }
        return ::testing::AssertionSuccess();
    }

    // Regenerates as the wizard does, emptying the folder but for what is kept.
    RegenerationResult Regenerate() const {
        const fs::path target = folder_.Target();
        // The callback deletes the target's files except the names regeneration passes as kept.
        // RegenerateInPlace passes no callback at all.
        return RegenerateCvfProject(*project_, folder_.Paths(), {kNow, [target](const std::vector<std::string>& kept) {
                                                                     return DeleteFolderFiles(target, kept);
                                                                 }});
    }

    // Checks only the first backup name. A second regeneration adds " (2)" to it.
    [[nodiscard]] bool HasBackup() const { return fs::exists(folder_.Target() / kBackupName); }

    GenerationFolder folder_;
    // Members are built before SetUp runs, so the project exists when the first generation needs
    // it.
    std::unique_ptr<Project> project_ = TwoWindowProject();
};

// A named design change. Name becomes the suffix of the test name, and Apply is run on the project
// after the user code is written and before regenerating.
struct DesignChange {
    const char* Name;
    void (*Apply)(Project&);
};

class RegenerationAfterAChange : public Regeneration, public ::testing::WithParamInterface<DesignChange> {};

// User code goes in against the old design, then the design changes. Every line must still follow
// its place in the new sources, all nine blocks must be counted, nothing may move to the
// removed-code file, and the embedded design must equal the changed project serialized.
TEST_P(RegenerationAfterAChange, EveryUserLineStaysInItsBlock) {
    WriteAll(kUserCode);
    GetParam().Apply(*project_);

    const RegenerationResult result = Regenerate();

    ASSERT_TRUE(result.Generation.Status.Ok()) << result.Generation.Status.Reason;
    for (const UserCode& code : kUserCode) EXPECT_TRUE(InPlace(code));
    EXPECT_EQ(result.KeptBlocks, kUserBlocks);
    EXPECT_FALSE(result.CodeRemoved);
    EXPECT_EQ(folder_.TargetFiles().count(std::string(kRemovedUserCodeFileName)), 0u);
    EXPECT_EQ(folder_.Generated("GUX_GUI.gux"), SerializeProject(*project_));
}

// AButtonAdded appends a copy of button 1 as button 3, so the existing numbers 1 and 2 keep their
// code.
INSTANTIATE_TEST_SUITE_P(
    Changes, RegenerationAfterAChange,
    ::testing::Values(DesignChange{"Nothing", [](Project&) {}},
                      DesignChange{"AButtonAdded",
                                   [](Project& p) { ASSERT_TRUE(p.Window(1).Buttons.Add(p.Window(1).Button(1))); }},
                      // The generated program calls the handlers by number: the code stays with the numbers.
                      DesignChange{"ButtonsExchanged", [](Project& p) { p.Window(1).Buttons.Exchange(1, 2); }},
                      // Captions this long take more comment lines than before.
                      DesignChange{"CaptionsRenamed",
                                   [](Project& p) {
                                       p.Window(1).Button(1).Text.AssignCaption("Run the model");
                                       // A 250-character caption, against the short "Stop" it
                                       // replaces.
                                       p.Window(1).Button(2).Text.AssignCaption(std::string(250, 'S'));
                                       p.Window(2).Button(1).Text.AssignCaption(std::string(250, 'C'));
                                       p.Window(1).Static(1).Text.AssignCaption("Status");
                                   }}),
    [](const ::testing::TestParamInfo<DesignChange>& info) { return std::string(info.param.Name); });

// The removed-code file holds its header, then a "From" line naming the file, subroutine, window
// and control, then each user line with "!" in front. The line must also be gone from the buttons
// source.
TEST_F(Regeneration, TheCodeOfADeletedControlGoesCommentedOutToTheRemovedCodeFile) {
    WriteAll(kUserCode);
    // Button 2 takes number 1: by number, the code of case(1) stays there, that of case(2) has no place.
    project_->Window(1).Buttons.Remove(1);

    const RegenerationResult result = Regenerate();

    ASSERT_TRUE(result.Generation.Status.Ok()) << result.Generation.Status.Reason;
    EXPECT_TRUE(InPlace(kUserCode[2]));
    EXPECT_TRUE(result.CodeRemoved);
    EXPECT_EQ(result.KeptBlocks, kUserBlocks);
    EXPECT_EQ(folder_.Generated(kRemovedUserCodeFileName), RemovedUserCodeHeader() + ExpectedText(R"(
 ! From GUX_Button_Handlers.f90, subroutine ButtonDefinedAction, window 1, control 2:
!\t\t\t\tcall stop()
)"));
    EXPECT_EQ(folder_.Generated(kButtons).find("call stop()"), std::string::npos);
}

TEST_F(Regeneration, TheCodeOfADeletedWindowGoesToTheRemovedCodeFileAfterWhatItHeld) {
    WriteAll(kUserCode);
    // What the removed-code file already held must stay in front of the new entries.
    PutFileBytes(folder_.Target() / kRemovedUserCodeFileName, " ! removed earlier\r\n!\t\t\t\tcall old()\r\n");
    // Dropping window 2 removes three blocks from the sources: its button, its listbox pre-create
    // and its on-create code.
    ASSERT_TRUE(project_->Windows.Resize(1));

    const RegenerationResult result = Regenerate();

    ASSERT_TRUE(result.Generation.Status.Ok()) << result.Generation.Status.Reason;
    EXPECT_EQ(folder_.Generated(kRemovedUserCodeFileName), ExpectedText(R"(
 ! removed earlier
!\t\t\t\tcall old()
 ! From GUX_Button_Handlers.f90, subroutine ButtonDefinedAction, window 2, control 1:
!\t\t\t\tcall close_report()
 ! From GUX_ListBox_Handlers.f90, subroutine GUX_ListBox_PreCreate, window 2, control 1:
!\t\t\t\tcall SetGUXDirectoryListBoxPath(2,1,'*.dat')
 ! From GUX_Window_ON_WM_CREATE.f90, subroutine GUX_Window_ON_WM_CREATE, window 2:
!\t\t\tcall prepare_report()
)"));
    // Entries 4, 8 and 9 of kUserCode belong to window 2, and the rest must stay where they were
    // written.
    for (const std::size_t kept : {0u, 1u, 2u, 3u, 5u, 6u, 7u}) EXPECT_TRUE(InPlace(kUserCode[kept]));
    // The removed-code file comes first among the written files.
    EXPECT_EQ(result.Generation.Written.front(), kRemovedUserCodeFileName);
    // The report still counts all nine blocks, the moved ones included, and names both the backup
    // folder and the removed-code file.
    EXPECT_EQ(UserCodeReport(result),
              (std::vector<std::string>{"Your code of 9 blocks was kept. The previous sources were copied to "
                                        "<<Previous sources 2026-12-13 06-41-07>>.",
                                        "Code of removed windows or controls was moved, commented out, to "
                                        "GUX_Removed_User_Code.f90."}));
}

TEST_F(Regeneration, AnEditedGeneratedCommentLineIsKeptBesideTheNewOne) {
    std::vector<std::string> lines = Lines(folder_.Generated(kButtons));
    // Finds button 1's generated caption line and appends words to it, so it no longer matches
    // what the generator writes.
    const std::size_t caption =
        Find(lines, {Subroutine("ButtonDefinedAction"), WindowCase(1), ControlCase(1), " \t\t\t\t!  <<Run>>"});
    lines[caption] = " \t\t\t\t!  <<Run>> starts the model with the step of edit box 1";
    PutFileBytes(folder_.Target() / kButtons, Text(lines));
    project_->Window(1).Button(1).Text.AssignCaption("Start");

    ASSERT_TRUE(Regenerate().Generation.Status.Ok());

    // After the caption change, the edited line stays right after the "Button caption:" line, and
    // the newly generated "<<Start>>" line follows it.
    EXPECT_TRUE(
        InPlace({kButtons,
                 {Subroutine("ButtonDefinedAction"), WindowCase(1), ControlCase(1), " \t\t\t\t!  Button caption:"},
                 {" \t\t\t\t!  <<Run>> starts the model with the step of edit box 1", " \t\t\t\t!  <<Start>>"}}));
}

// A second regeneration over the first one's output must produce the same files and report no
// removed code.
TEST_F(Regeneration, RegeneratingAgainChangesNothingMore) {
    WriteAll(kUserCode);
    project_->Window(1).Buttons.Remove(2);
    ASSERT_TRUE(Regenerate().Generation.Status.Ok());
    const std::map<std::string, std::string> first = FolderFiles(folder_.Target());

    const RegenerationResult again = Regenerate();

    ASSERT_TRUE(again.Generation.Status.Ok()) << again.Generation.Status.Reason;
    EXPECT_EQ(FolderFiles(folder_.Target()), first);
    EXPECT_FALSE(again.CodeRemoved);
    // Only the copy of the previous files is new, under a name of its own.
    EXPECT_EQ(again.BackupFolder, std::string(kBackupName) + " (2)");
    EXPECT_EQ(FolderFiles(folder_.Target() / again.BackupFolder), first);
}

// A target holding only generated files and a non-Fortran note must end up identical to a fresh
// generation in an empty folder. The note is deleted, no backup is made and the report is empty.
TEST_F(Regeneration, AFolderWithoutUserCodeIsGeneratedAsBefore) {
    PutFileBytes(folder_.Target() / "notes.txt", "not Fortran");
    project_->Window(2).Button(1).Text.AssignCaption("Close");
    GenerationFolder fresh;
    const GenerationResult expected = GenerateCvfProject(*project_, fresh.Paths());

    const RegenerationResult result = Regenerate();

    ASSERT_TRUE(result.Generation.Status.Ok()) << result.Generation.Status.Reason;
    EXPECT_EQ(result.Generation.Written, expected.Written);
    EXPECT_EQ(FolderFiles(folder_.Target()), FolderFiles(fresh.Target()));
    EXPECT_TRUE(result.BackupFolder.empty());
    EXPECT_EQ(result.KeptBlocks, 0);
    EXPECT_TRUE(UserCodeReport(result).empty());
    EXPECT_FALSE(HasBackup());
}

// guxgen does not empty the folder: a file that already holds what would be written is left as it is.
class RegenerationInPlace : public Regeneration {
protected:
    void SetUp() override {
        Regeneration::SetUp();
        // Files only: on Windows the C library cannot set the time of a folder.
        for (const auto& entry : fs::recursive_directory_iterator(folder_.Target())) {
            if (entry.is_regular_file()) fs::last_write_time(entry.path(), longAgo_);
        }
    }

    RegenerationResult RegenerateInPlace() const {
        // An empty callback, so regeneration deletes nothing from the folder.
        return RegenerateCvfProject(*project_, folder_.Paths(), {kNow, {}});
    }

    [[nodiscard]] bool Rewritten(std::string_view name) const {
        return fs::last_write_time(folder_.Target() / name) != longAgo_;
    }

    // Whole seconds: a file system keeps times to its own precision (100 ns on Windows), which a finer time loses.
    const fs::file_time_type longAgo_ =
        std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now()) - std::chrono::hours(24);
};

TEST_F(RegenerationInPlace, TheSameDesignLeavesTheDesignTheSourcesAndTheCopiesAsTheyAre) {
    const std::map<std::string, std::string> before = FolderFiles(folder_.Target());

    const RegenerationResult result = RegenerateInPlace();

    ASSERT_TRUE(result.Generation.Status.Ok()) << result.Generation.Status.Reason;
    EXPECT_EQ(FolderFiles(folder_.Target()), before);
    // These paths include files under the cmake sub-folder. Rewritten joins each one to the
    // target.
    for (const std::string_view name :
         {"GUX_GUI.gux", "resource.h", "GUX_User_On_Init.f90", "CMakeLists.txt", "cmake/Demo-x64.rc",
          "cmake/Demo-x86.exe.manifest", "cmake/mingw-w64-x86_64.cmake"}) {
        EXPECT_FALSE(Rewritten(name)) << name;
    }
    // Checks each handler source that is written for a project with default-constructed
    // ProjectMenus.
    for (const HandlerSourceKind& kind : HandlerSourceKinds()) {
        if (kind.IsWrittenFor(ProjectMenus{})) {
            EXPECT_FALSE(Rewritten(kind.FileName)) << kind.FileName;
        }
    }
}

// After a caption change, the folder's files equal a fresh generation's. Only the design file and
// the buttons source get a new time, and resource.h keeps its old one.
TEST_F(RegenerationInPlace, AChangedDesignRewritesWhatChangedAsAFirstGenerationWritesIt) {
    project_->Window(1).Button(1).Text.AssignCaption("Start");
    GenerationFolder fresh;
    const GenerationResult expected = GenerateCvfProject(*project_, fresh.Paths());

    const RegenerationResult result = RegenerateInPlace();

    ASSERT_TRUE(result.Generation.Status.Ok()) << result.Generation.Status.Reason;
    EXPECT_EQ(result.Generation.Written, expected.Written);
    EXPECT_EQ(FolderFiles(folder_.Target()), FolderFiles(fresh.Target()));
    EXPECT_TRUE(Rewritten("GUX_GUI.gux"));
    EXPECT_TRUE(Rewritten(kButtons));
    EXPECT_FALSE(Rewritten("resource.h"));
}

// The user's GUX_User_On_Init.f90, CMakeLists.txt and solver.f90 stay byte for byte, while the
// cmake folder's script is generated again. notes.txt is deleted from the target but appears in
// the backup.
TEST_F(Regeneration, TheHooksTheCMakeProjectAndTheUsersOwnFortranFilesStay) {
    const std::string onInit = "subroutine GUX_User_On_Init()\r\ncall read_settings()\r\nreturn\r\nend\r\n";
    PutFileBytes(folder_.Target() / "GUX_User_On_Init.f90", onInit);
    const std::string cmake = "stand-in CMakeLists.txt\nfind_package(LAPACK REQUIRED)\n";
    PutFileBytes(folder_.Target() / "CMakeLists.txt", cmake);
    PutFileBytes(folder_.Target() / "cmake" / "Demo-x64.rc", "an earlier script");
    PutFileBytes(folder_.Target() / "solver.f90", "module solver\r\nend module solver\r\n");
    PutFileBytes(folder_.Target() / "notes.txt", "not Fortran");
    // Files placed in the library folder, to check which ones regeneration copies again and which
    // it leaves alone.
    PutFileBytes(folder_.Libraries() / "GUX_User_On_Exit.f90", "a newer stand-in");
    PutFileBytes(folder_.Libraries() / "GUX_Dialogs.f90", "a newer module");

    const RegenerationResult result = Regenerate();

    ASSERT_TRUE(result.Generation.Status.Ok()) << result.Generation.Status.Reason;
    EXPECT_EQ(folder_.Generated("GUX_User_On_Init.f90"), onInit);
    EXPECT_EQ(folder_.Generated("CMakeLists.txt"), cmake);
    EXPECT_NE(folder_.Generated("cmake/Demo-x64.rc"), "an earlier script") << "the CMake folder is generated";
    // Once in the folder a hook is the user's, changed or not.
    EXPECT_EQ(folder_.Generated("GUX_User_On_Exit.f90"), "stand-in GUX_User_On_Exit.f90");
    // The run-time library's module is not the user's: it is copied again.
    EXPECT_EQ(folder_.Generated("GUX_Dialogs.f90"), "a newer module");
    EXPECT_EQ(folder_.Generated("solver.f90"), "module solver\r\nend module solver\r\n");
    EXPECT_EQ(folder_.TargetFiles().count("notes.txt"), 0u);
    EXPECT_EQ(FileBytes(folder_.Target() / kBackupName / "notes.txt"), "not Fortran");
    // With no user blocks, the report says the code was kept without giving a count.
    EXPECT_EQ(result.KeptBlocks, 0);
    EXPECT_EQ(UserCodeReport(result),
              std::vector<std::string>{
                  "Your code was kept. The previous sources were copied to <<Previous sources 2026-12-13 06-41-07>>."});
}

TEST_F(Regeneration, ABackupHoldsEveryPreviousFileAsItWas) {
    WriteAll(kUserCode);
    // A built program, which regeneration does not write, must also appear in the backup.
    PutFileBytes(folder_.Target() / "Demo.exe", "built");
    const std::map<std::string, std::string> before = FolderFiles(folder_.Target());
    project_->Windows.Remove(2);

    const RegenerationResult result = Regenerate();

    ASSERT_TRUE(result.Generation.Status.Ok()) << result.Generation.Status.Reason;
    EXPECT_EQ(result.BackupFolder, kBackupName);
    EXPECT_EQ(FolderFiles(folder_.Target() / kBackupName), before);
}

TEST_F(Regeneration, WithoutTheEmbeddedDesignTheNewGenerationTellsTheUsersLines) {
    WriteAll(kUserCode);
    // With the embedded design gone, regeneration still keeps every user line, as the loop below
    // checks.
    fs::remove(folder_.Target() / "GUX_GUI.gux");
    project_->Window(1).Button(1).Text.AssignCaption("Start");

    const RegenerationResult result = Regenerate();

    ASSERT_TRUE(result.Generation.Status.Ok()) << result.Generation.Status.Reason;
    for (const UserCode& code : kUserCode) EXPECT_TRUE(InPlace(code));
    // The old caption differs from the new generation, so it counts as the user's: a comment, kept.
    EXPECT_TRUE(
        InPlace({kButtons,
                 {Subroutine("ButtonDefinedAction"), WindowCase(1), ControlCase(1), " \t\t\t\t!  Button caption:"},
                 {" \t\t\t\t!  <<Run>>", " \t\t\t\t!  <<Start>>"}}));
}

TEST_F(Regeneration, AFailureToKeepTheRemovedCodeNamesTheFileAndChangesNothing) {
    WriteAll(kUserCode);
    // A folder with the removed-code file's name makes writing that file fail.
    fs::create_directory(folder_.Target() / kRemovedUserCodeFileName);
    const std::map<std::string, std::string> before = FolderFiles(folder_.Target());
    ASSERT_TRUE(project_->Windows.Resize(1));

    const RegenerationResult result = Regenerate();

    EXPECT_FALSE(result.Generation.Status.Ok());
    EXPECT_NE(result.Generation.Status.Reason.find(std::string(kRemovedUserCodeFileName)), std::string::npos)
        << result.Generation.Status.Reason;
    EXPECT_EQ(FolderFiles(folder_.Target()), before);
    // The backup exists and holds the previous files even though the regeneration failed.
    EXPECT_EQ(FolderFiles(folder_.Target() / kBackupName), before);
}

}  // namespace
}  // namespace gux
