// The journal of unsaved changes with the wizard's real commands on a real project folder: a discard puts the folder
// back as saved, byte for byte; a wizard that was killed leaves a journal that recovers either way; a journal cut off
// anywhere in its last record recovers to the last whole step; a second wizard gets the project read-only.

#include "session/unsaved_changes.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <functional>
#include <map>
#include <random>
#include <vector>

#include "bitmap_files.h"
#include "editors/design/design_commands.h"
#include "editors/framework/image_files.h"
#include "editors/program/window_list.h"
#include "editors/window/background_images.h"
#include "editors/window/window_contents.h"
#include "file_bytes.h"
#include "model/default_project.h"
#include "model/program_folders.h"
#include "program_folder_fixture.h"
#include "scripted_ui.h"
#include "session/file_keeping.h"
#include "session/journal_records.h"
#include "shell/project_commands.h"

namespace gux {
namespace {

namespace fs = std::filesystem;
using FolderBytes = std::map<std::string, std::string>;

// The files of a folder (its sub-folders, the journal's among them, left out).
FolderBytes FilesIn(const fs::path& folder) {
    FolderBytes files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().filename().string()] = FileBytes(entry.path());
    }
    return files;
}

// Makes the folder's files exactly those of the snapshot: every regular file is removed before the
// snapshot's are written, while sub-folders such as the journal's stay.
void PutFolder(const fs::path& folder, const FolderBytes& files) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) fs::remove(entry.path());
    }
    for (const auto& [name, bytes] : files) PutFileBytes(folder / name, bytes);
}

// Each test starts on a new project, Heat Flow, just created from the default one with a journal
// under way; saved_ and savedProject_ keep its folder and project as saved, the state a discard
// must give back.
class UnsavedChangesTest : public ProgramFolderFixture {
protected:
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        // Tied to the session's history before the project is adopted, and destroyed in TearDown
        // only after the project is closed.
        keeping_ = std::make_unique<FileKeeping>(session_.History);
        Adopt(session_, ui_);
        // A project made from the default one, as a new user has it.
        ui_.dialogAnswers.push_back({kNameDialogNewName, "Heat Flow"});
        // CreateNewProject takes the new name from the queued dialog answer; from here Folder() is
        // the Heat Flow folder.
        ASSERT_TRUE(CreateNewProject(session_, ui_).ProjectChanged);
        saved_ = FilesIn(Folder());
        savedProject_ = *session_.Current;
        // Messages shown while setting up are cleared, so each test counts only its own.
        ui_.shown.clear();
    }
    void TearDown() override {
        CloseProject(session_);
        keeping_.reset();
    }

    // The default project's folder taken by `session` as the wizard takes it at start.
    void Adopt(Session& session, ScriptedUi& ui) {
        // A claim that brings no journal fails the test here; the claim and its journal are then
        // handed over to AdoptProject with the project.
        ProjectClaim claim = ClaimProject(session.ProgramFolder, kDefaultProjectName, session.Current, ui);
        ASSERT_TRUE(claim.Journal);
        AdoptProject(session, std::move(session.Current), kDefaultProjectName, std::move(claim), true, ui);
    }

    fs::path Folder() const { return session_.CurrentProjectFolder(); }
    fs::path ProjectFile() const { return ProjectFilePath(Folder(), "Heat Flow"); }
    // The journal is one file, named journal, inside the folder JournalFolder gives.
    fs::path JournalFile() const { return JournalFolder(Folder()) / "journal"; }

public:
    std::string Chosen(int width) {
        const fs::path file = folder_.Path() / ("chosen_" + std::to_string(width) + ".bmp");
        PutFileBytes(file, BitmapFile(width, 10, 24));
        return file.string();
    }

protected:
    ScriptedUi ui_;
    FolderBytes saved_;
    Project savedProject_;

private:
    std::unique_ptr<FileKeeping> keeping_;
};

// The name also serves as the gtest name, so it has no blanks.
struct StepCase {
    const char* name;
    std::function<void(Session&, ScriptedUi&, UnsavedChangesTest&)> act;
};

void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

void AddButton(Session& session, ScriptedUi& ui) {
    ui.descriptionAnswers.push_back("another button");
    ASSERT_TRUE(AddContent(session, 1, ContentKind::Button, ui).Changed);
}

class EveryKindOfStep : public UnsavedChangesTest, public ::testing::WithParamInterface<StepCase> {};

// Each case changes at least one file of the folder, which the discard test checks before
// discarding.
const StepCase kSteps[]{
    {"DeleteButtonWithItsPictures",
     [](Session& s, ScriptedUi& ui, UnsavedChangesTest&) {
         // Deleting button 1 takes its picture files out of the folder.
         ASSERT_TRUE(DeleteContent(s, 1, ContentKind::Button, 1, ui).Changed);
     }},
    {"MoveRenumbersPictures",
     [](Session& s, ScriptedUi& ui, UnsavedChangesTest&) {
         AddButton(s, ui);
         // Moving the new button 2 up renumbers the two buttons, and with them the names of their
         // picture files.
         ASSERT_TRUE(MoveContentUp(s, 1, ContentKind::Button, 2, ui).Changed);
     }},
    {"PictureCopiedOver",
     [](Session& s, ScriptedUi& ui, UnsavedChangesTest& t) {
         ui.fileAnswers = {t.Chosen(30)};
         ui.questionAnswers = {Answer::Yes};
         ASSERT_TRUE(AddImage(s, 1, ui).Changed);
         ui.fileAnswers = {t.Chosen(50)};
         ui.questionAnswers = {Answer::Yes};
         // The second bitmap is copied over the file the first one became.
         ASSERT_TRUE(ReplaceImage(s, 1, 1, ui).Changed);
     }},
    {"WindowDeleted",
     [](Session& s, ScriptedUi& ui, UnsavedChangesTest&) {
         ASSERT_TRUE(AddWindow(s, ui).Changed);
         ui.questionAnswers = {Answer::Yes};
         // Window 1 is deleted once window 2 exists; the queued Yes answers the question the
         // delete asks.
         ASSERT_TRUE(DeleteWindow(s, 1, ui).Changed);
     }},
    {"PasteAndDuplicateInTheDesignView",
     [](Session& s, ScriptedUi& ui, UnsavedChangesTest&) {
         // Button 1 is copied, pasted twice, the second time as a Duplicate step, and then cut, so
         // three design-view steps touch the folder.
         const design::DesignClipboard clipboard = design::CopyControls(s, 1, {{ContentKind::Button, 1}});
         ASSERT_TRUE(design::PasteControls(s, 1, clipboard, 10, ui).has_value());
         ASSERT_TRUE(design::PasteControls(s, 1, clipboard, 10, ui, "Duplicate").has_value());
         ASSERT_TRUE(design::DeleteControls(s, 1, {{ContentKind::Button, 1}}, ui, "Cut"));
     }},
    {"MenusChangedThenTheirWindowDeleted",
     [](Session& s, ScriptedUi& ui, UnsavedChangesTest&) {
         ASSERT_TRUE(AddWindow(s, ui).Changed);
         MenuEntry help;
         help.Caption = "&Help";
         help.Number = 1;
         ProjectMenus menus;
         menus.Set({1, {help}});
         menus.Set({2, {help}});
         ASSERT_TRUE(ChangeMenus(s, menus, "Save menu of Window_002", {}).Ok());
         ui.questionAnswers = {Answer::Yes};
         // Window 1's menu is changed before the window is deleted, so the journal holds a menu
         // step followed by a delete.
         ASSERT_TRUE(DeleteWindow(s, 1, ui).Changed);
     }},
    {"UndoneAndRedone",
     [](Session& s, ScriptedUi& ui, UnsavedChangesTest&) {
         ASSERT_TRUE(DeleteContent(s, 1, ContentKind::Button, 1, ui).Changed);
         // The undo and redo are journaled as well, so the discard must reach the saved state
         // through them too.
         ASSERT_TRUE(s.Undo().Status.Ok());
         ASSERT_TRUE(s.Redo().Status.Ok());
     }},
};

TEST_P(EveryKindOfStep, DiscardPutsTheFolderBackAsSaved) {
    GetParam().act(session_, ui_, *this);
    // Checked first, so a discard that did nothing could not pass.
    ASSERT_NE(FilesIn(Folder()), saved_) << "the step changed no file";
    ASSERT_TRUE(DiscardUnsavedChanges(session_, ui_, "Error"));
    EXPECT_EQ(FilesIn(Folder()), saved_);
    EXPECT_EQ(*session_.Current, savedProject_);
    // A discard also ends the journal: its file is gone.
    EXPECT_FALSE(fs::exists(JournalFile()));
}

// A child process killed with SIGKILL; under Wine the wizard itself is killed with TerminateProcess instead.
#ifndef _WIN32
TEST_P(EveryKindOfStep, AKilledWizardIsRecoveredOrDiscarded) {
    const FolderBytes before = FilesIn(Folder());
    const fs::path expected = folder_.Path() / "expected";
    // The child runs the steps as the wizard would; the parent sees only what the child leaves on
    // disk.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The wizard: the steps, what they left written outside the folder, then killed before any clean-up.
        GetParam().act(session_, ui_, *this);
        fs::create_directory(expected);
        // The child's project exists only in its memory, so it is written out next to its copy of
        // the folder's files for the parent to compare.
        PutFileBytes(expected / "project.gux", SerializeProject(*session_.Current));
        for (const auto& [name, bytes] : FilesIn(Folder())) PutFileBytes(expected / name, bytes);
        // SIGKILL ends the child at once, before any destructor, TearDown or closing of the
        // journal runs.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const FolderBytes killed = FilesIn(Folder());
    std::string stepProject = FileBytes(expected / "project.gux");
    // Taken out of the snapshot, which then holds the folder's files alone and must match the
    // folder as the killed child left it.
    fs::remove(expected / "project.gux");
    ASSERT_EQ(FilesIn(expected), killed);
    // The journal as the killed wizard left it; this process lets go of the folder as the killed one did.
    const std::string journal = FileBytes(JournalFile());
    // Without this the claims below would find the project open in this session and ask about
    // opening it read-only instead of about the journal.
    CloseProject(session_);

    // Each answer starts from the same killed folder and journal, since a round changes both.
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "recovered" : "discarded");
        PutFolder(Folder(), killed);
        fs::create_directories(JournalFolder(Folder()));
        PutFileBytes(JournalFile(), journal);

        // A new session with the same program folder stands for the wizard started again.
        Session again;
        again.ProgramFolder = session_.ProgramFolder;
        std::unique_ptr<Project> project;
        ASSERT_TRUE(ReadProjectFile(ProjectFile(), project).Ok());
        ScriptedUi ui;
        ui.questionAnswers = {answer};
        // The claim finds the killed wizard's journal and asks one question, captioned Warning;
        // the answer decides between recovery and discard, and either way the new journal is
        // writing.
        ProjectClaim claim = ClaimProject(again.ProgramFolder, "Heat Flow", project, ui);
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].Caption, "Warning");
        ASSERT_TRUE(claim.Journal);
        EXPECT_EQ(claim.Journal->CurrentMode(), ChangeJournal::Mode::Writing);
        AdoptProject(again, std::move(project), "Heat Flow", std::move(claim), false, ui);
        // Yes brings back the child's project and keeps the killed folder; No leaves the project
        // and folder as saved straight away.
        if (answer == Answer::Yes) {
            EXPECT_EQ(SerializeProject(*again.Current), stepProject);
            EXPECT_EQ(FilesIn(Folder()), killed);
            // Recovered changes are unsaved: a discard now goes back to the saved project.
            ASSERT_TRUE(DiscardUnsavedChanges(again, ui, "Error"));
        }
        // Reached by both answers: after recovery and a discard, or right after a discard.
        EXPECT_EQ(FilesIn(Folder()), saved_);
        EXPECT_EQ(*again.Current, savedProject_);
        CloseProject(again);
    }
}
#endif

INSTANTIATE_TEST_SUITE_P(Journal, EveryKindOfStep, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(UnsavedChangesTest, AJournalCutAnywhereInItsLastRecordRecoversToTheLastWholeStepOrTheSavedProject) {
    ASSERT_TRUE(DeleteContent(session_, 1, ContentKind::Button, 1, ui_).Changed);
    const std::string firstStep = SerializeProject(*session_.Current);
    const FolderBytes afterFirst = FilesIn(Folder());
    // Every cut below falls after this length, so the first step stays whole in each.
    const std::uintmax_t firstLength = fs::file_size(JournalFile());
    // The second step: its files before, then its step record, the journal's last.
    ASSERT_TRUE(DeleteContent(session_, 1, ContentKind::Static, 1, ui_).Changed);
    const std::string secondStep = SerializeProject(*session_.Current);
    const FolderBytes afterSecond = FilesIn(Folder());
    ASSERT_NE(afterSecond, afterFirst);
    const std::string journal = FileBytes(JournalFile());
    const journal::Records records = journal::SplitRecords(journal);
    ASSERT_EQ(records.List.back().Kind, journal::RecordKind::StepDone);
    // The last record starts with its kind and length, 8 bytes before its payload.
    const auto lastRecord = static_cast<std::size_t>(records.List.back().Payload.data() - journal.data()) - 8;
    ASSERT_GT(lastRecord, firstLength);

    // The wizard that wrote the journal is gone, as after a crash (on Windows its open journal cannot be cut).
    CloseProject(session_);
    // Each length a crash while the last record was written could have left, and the whole journal. Under Wine every
    // cut costs a tenth of a second: there every 61st length and the last two are tried, the portable reading of
    // every length being the native test's.
#ifdef _WIN32
    constexpr std::size_t kStride = 61;
#else
    constexpr std::size_t kStride = 1;
#endif
    std::vector<std::size_t> lengths;
    // The first length drops the last record altogether, leaving the second step's file records
    // with no StepDone after them; every length short of the whole journal must recover the first
    // step.
    for (std::size_t length = lastRecord; length + 1 < journal.size(); length += kStride) lengths.push_back(length);
    lengths.push_back(journal.size() - 1);
    lengths.push_back(journal.size());
    for (const std::size_t length : lengths) {
        SCOPED_TRACE("journal cut to " + std::to_string(length) + " of " + std::to_string(journal.size()));
        // The folder goes back to its state after the second step before each cut, since putting
        // files back changes it.
        PutFolder(Folder(), afterSecond);
        PutFileBytes(JournalFile(), journal.substr(0, length));
        const JournalFindings findings = ReadJournal(Folder(), ProjectFile());
        ASSERT_EQ(findings.What, JournalFindings::Kind::Recoverable) << findings.Problem;
        // The files of the unfinished step are put back first, turning the folder into its state
        // after the last whole step.
        ASSERT_TRUE(PutFilesBack(findings.UnfinishedFiles).Ok());
        ASSERT_TRUE(findings.LastStep);
        if (length == journal.size()) {
            EXPECT_EQ(SerializeProject(*findings.LastStep), secondStep);
            EXPECT_EQ(FilesIn(Folder()), afterSecond);
        } else {
            EXPECT_EQ(SerializeProject(*findings.LastStep), firstStep);
            EXPECT_EQ(FilesIn(Folder()), afterFirst);
        }
        // Then the saved files on top give the saved folder, whatever the cut.
        ASSERT_TRUE(PutFilesBack(findings.SavedFiles).Ok());
        EXPECT_EQ(FilesIn(Folder()), saved_);
    }
}

// Sequences of commands drawn at random, saves among them: after each, undoing everything gives the start back byte
// for byte, redoing everything the end, and a discard at the end gives the folder and project of the last save.
TEST_F(UnsavedChangesTest, RandomCommandSequencesUndoRedoAndDiscardToTheirStates) {
    // A fixed seed gives the same sequences on every run.
    std::mt19937 random(35);
    // Returns 0 to count - 1; count must be above zero, which each caller makes sure of.
    const auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Each round starts its own history, so the undos below stop at this round's start.
        session_.StartHistory(true);
        const FolderBytes start = FilesIn(Folder());
        const std::string startProject = SerializeProject(*session_.Current);
        // A round starts right after SetUp's creation or after the last round's discard, so its
        // start is also the last saved state until a save is drawn.
        FolderBytes lastSaved = start;
        for (int n = 0; n < 10; ++n) {
            const int buttons = session_.Current->Window(1).ButtonCount();
            switch (pick(6)) {
                case 0:
                    AddButton(session_, ui_);
                    break;
                case 1:
                    // 1 + pick(buttons) picks any button: with 3 buttons, 1 to 3.
                    if (buttons > 0) (void)DeleteContent(session_, 1, ContentKind::Button, 1 + pick(buttons), ui_);
                    break;
                case 2:
                    // Button 1 cannot move up, so 2 + pick(buttons - 1) picks 2 to buttons.
                    if (buttons > 1) (void)MoveContentUp(session_, 1, ContentKind::Button, 2 + pick(buttons - 1), ui_);
                    break;
                case 3:
                    if (buttons > 0) {
                        const design::ControlRef copied{ContentKind::Button, 1 + pick(buttons)};
                        (void)design::PasteControls(session_, 1, design::CopyControls(session_, 1, {copied}), 10, ui_);
                    }
                    break;
                case 4:
                    // The width follows n, so each image of a round comes from another file.
                    ui_.fileAnswers = {Chosen(20 + n)};
                    ui_.questionAnswers = {Answer::Yes};
                    (void)AddImage(session_, 1, ui_);
                    break;
                default:
                    // Saving under the name the project already has writes it in place.
                    ui_.dialogAnswers.push_back({kNameDialogListedName, "Heat Flow"});
                    (void)SaveCurrentProjectAs(session_, ui_);
                    lastSaved = FilesIn(Folder());
                    ASSERT_EQ(lastSaved.at("Heat Flow.gux"), SerializeProject(*session_.Current));
                    break;
            }
            // Answers a command did not use are dropped, so none is left for a later command.
            ui_.fileAnswers.clear();
            ui_.questionAnswers.clear();
        }
        const FolderBytes end = FilesIn(Folder());
        const std::string endProject = SerializeProject(*session_.Current);
        while (session_.History.CanUndo()) ASSERT_TRUE(session_.Undo().Status.Ok());
        EXPECT_EQ(SerializeProject(*session_.Current), startProject);
        FolderBytes undone = FilesIn(Folder());
        undone["Heat Flow.gux"] = start.at("Heat Flow.gux");  // a save writes the project file, which no undo takes
        EXPECT_EQ(undone, start);
        while (session_.History.CanRedo()) ASSERT_TRUE(session_.Redo().Status.Ok());
        EXPECT_EQ(SerializeProject(*session_.Current), endProject);
        // Redoing them all must give the end folder exactly, the project file included.
        EXPECT_EQ(FilesIn(Folder()), end);
        // Discard goes back to the last save, not to the round's start, and ends the journal.
        ASSERT_TRUE(DiscardUnsavedChanges(session_, ui_, "Error"));
        EXPECT_EQ(FilesIn(Folder()), lastSaved);
        EXPECT_EQ(SerializeProject(*session_.Current), lastSaved.at("Heat Flow.gux"));
        EXPECT_FALSE(fs::exists(JournalFile()));
    }
}

// Saving records the size and sum of the project file about to be written; reading the journal
// then tells from the file on disk whether the save finished.
TEST_F(UnsavedChangesTest, ACrashDuringASaveInPlaceIsToldByWhetherTheProjectFileWasReplaced) {
    ASSERT_TRUE(DeleteContent(session_, 1, ContentKind::Button, 1, ui_).Changed);
    const ProjectFileSum sum = SumOfProjectFile(*session_.Current);
    EXPECT_EQ(sum.Size, SerializeProject(*session_.Current).size());
    ASSERT_TRUE(session_.Journal->Saving(sum));
    // Stopped before the project file was replaced: the changes are still unsaved.
    EXPECT_EQ(ReadJournal(Folder(), ProjectFile()).What, JournalFindings::Kind::Recoverable);
    // Stopped after: the save was done and the journal is over.
    ASSERT_TRUE(WriteProjectFile(*session_.Current, ProjectFile()).Ok());
    EXPECT_EQ(ReadJournal(Folder(), ProjectFile()).What, JournalFindings::Kind::Obsolete);
}

// The journal's start is tied to the project file as it was taken, so a file changed before the
// first step makes the journal unusable rather than a base to recover on.
TEST_F(UnsavedChangesTest, AProjectFileChangedByAnotherProgramBeforeTheFirstChangeIsNotTakenForTheJournalsStart) {
    // Another program writes the project file after the wizard took it and before its first change.
    PutFileBytes(ProjectFile(), FileBytes(ProjectFile()) + "x");
    ASSERT_TRUE(DeleteContent(session_, 1, ContentKind::Button, 1, ui_).Changed);
    const JournalFindings findings = ReadJournal(Folder(), ProjectFile());
    EXPECT_EQ(findings.What, JournalFindings::Kind::Unusable);
    EXPECT_EQ(findings.Problem, "the project file is not the one the journal begins from");
}

TEST_F(UnsavedChangesTest, ADamagedJournalLeavesTheFolderAlone) {
    ASSERT_TRUE(DeleteContent(session_, 1, ContentKind::Button, 1, ui_).Changed);
    AddButton(session_, ui_);
    const std::string journal = FileBytes(JournalFile());
    const FolderBytes changed = FilesIn(Folder());
    // The wizard that wrote the journal is gone (on Windows its open journal cannot be written by another).
    CloseProject(session_);
    const struct {
        const char* what;
        std::size_t at;
    } damages[] = {{"the head", 3}, {"a record in the middle", 40}};
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::string bytes = journal;
        // XOR with 0x55 always changes the byte, at offset 3 for the head and 40 for a record in
        // the middle.
        bytes[damage.at] = static_cast<char>(bytes[damage.at] ^ 0x55);
        PutFileBytes(JournalFile(), bytes);
        const JournalFindings findings = ReadJournal(Folder(), ProjectFile());
        EXPECT_EQ(findings.What, JournalFindings::Kind::Unusable);
        // Either damage is reported as unusable, with a problem that says damaged.
        EXPECT_NE(findings.Problem.find("damaged"), std::string::npos) << findings.Problem;
    }
    // Taken by a wizard, such a folder is told about, left as it is and opened read-only.
    std::unique_ptr<Project> project;
    ASSERT_TRUE(ReadProjectFile(ProjectFile(), project).Ok());
    ScriptedUi ui;
    // No answer is queued: the claim only tells of the damage with one Error message.
    ProjectClaim claim = ClaimProject(session_.ProgramFolder, "Heat Flow", project, ui);
    ASSERT_TRUE(claim.Journal);
    EXPECT_EQ(claim.Journal->CurrentMode(), ChangeJournal::Mode::ReadOnly);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].Caption, "Error");
    EXPECT_EQ(FilesIn(Folder()), changed);
}

TEST_F(UnsavedChangesTest, ASecondWizardGetsTheProjectReadOnlyAndChangesNoFile) {
    ASSERT_TRUE(DeleteContent(session_, 1, ContentKind::Button, 1, ui_).Changed);
    const FolderBytes changed = FilesIn(Folder());
    // session_ still holds the project, so the second session stands for another wizard opening
    // it.
    Session second;
    second.ProgramFolder = session_.ProgramFolder;
    second.Today = session_.Today;
    std::unique_ptr<Project> project;
    ASSERT_TRUE(ReadProjectFile(ProjectFile(), project).Ok());
    ScriptedUi ui;
    ui.questionAnswers = {Answer::No};
    // Answering No to the read-only question cancels: the claim brings no journal.
    EXPECT_FALSE(ClaimProject(second.ProgramFolder, "Heat Flow", project, ui).Journal) << "cancelled";
    ui.questionAnswers = {Answer::Yes};
    ProjectClaim claim = ClaimProject(second.ProgramFolder, "Heat Flow", project, ui);
    // One question from each claim, the second one checked word for word.
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].Text,
              "The project <<Heat Flow>> is open in another GUX Wizard.\rWould you like to open it read-only?\rSelect "
              "YES to open it without changing its files, or select NO to cancel.");
    AdoptProject(second, std::move(project), "Heat Flow", std::move(claim), false, ui);
    ASSERT_TRUE(second.ReadOnly());
    {
        // A FileKeeping of the second session's history for the commands below, gone before the
        // project is closed.
        FileKeeping keeping(second.History);
        // The project changes in memory; its files do not.
        (void)DeleteContent(second, 1, ContentKind::Button, 1, ui);
        ui.fileAnswers = {Chosen(30)};
        ui.questionAnswers = {Answer::Yes};
        // Adding an image is refused outright, and the folder is still as the first wizard left
        // it.
        EXPECT_FALSE(AddImage(second, 1, ui).Changed);
        EXPECT_EQ(FilesIn(Folder()), changed);
        ui.shown.clear();
        ui.dialogAnswers.push_back({kNameDialogListedName, "Heat Flow"});
        (void)SaveCurrentProjectAs(second, ui);
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].Text,
                  "The project <<Heat Flow>> is open read-only, so it cannot be saved in place. Save it under another "
                  "name...");
        // The refused save in place leaves the project file as it was saved.
        EXPECT_EQ(FileBytes(ProjectFile()), saved_.at("Heat Flow.gux"));
    }
    CloseProject(second);
}

// Saving under a new name copies the changed folder and gives the former one back its saved files.
TEST_F(UnsavedChangesTest, SaveAsUnderANewNamePutsTheFormerFolderBackAndLeavesTheJournalBehind) {
    ASSERT_TRUE(DeleteContent(session_, 1, ContentKind::Button, 1, ui_).Changed);
    const FolderBytes changed = FilesIn(Folder());
    const fs::path former = Folder();
    ui_.dialogAnswers.push_back({kNameDialogNewName, "Heat Flow 2"});
    ASSERT_TRUE(SaveCurrentProjectAs(session_, ui_).ProjectChanged);
    EXPECT_EQ(FilesIn(former), saved_);
    EXPECT_FALSE(fs::exists(JournalFolder(former)));
    FolderBytes copied = FilesIn(Folder());
    FolderBytes expected = changed;
    // The project files have different names, so both are left out and the other files must match
    // the changed folder.
    expected.erase("Heat Flow.gux");
    copied.erase("Heat Flow 2.gux");
    EXPECT_EQ(copied, expected);
    EXPECT_FALSE(fs::exists(JournalFolder(Folder()) / "journal"));
}

TEST_F(UnsavedChangesTest, LoadingOverUnsavedChangesAsksFirst) {
    ui_.dialogAnswers.push_back({kNameDialogNewName, "Other"});
    // The current project becomes Other, saved with nothing changed in it.
    ASSERT_TRUE(SaveCurrentProjectAs(session_, ui_).ProjectChanged);
    // Back to "Heat Flow": nothing changed in "Other", so nothing is asked.
    ui_.dialogAnswers.push_back({kNameDialogListedName, "Heat Flow"});
    ASSERT_TRUE(LoadProjectFromArchive(session_, ui_).ProjectChanged);
    ui_.shown.clear();
    ASSERT_TRUE(DeleteContent(session_, 1, ContentKind::Button, 1, ui_).Changed);
    const FolderBytes changed = FilesIn(Folder());
    const std::string question =
        "Your current project was not saved. Would you like to save it first?\rSelect YES to save it, select NO to "
        "discard its changes, or select CANCEL to go on with it.";

    ui_.dialogAnswers.push_back({kNameDialogListedName, "Other"});
    ui_.questionAnswers = {Answer::Cancel};
    // Cancel shows the question and then a canceled message, and touches no file.
    EXPECT_FALSE(LoadProjectFromArchive(session_, ui_).ProjectChanged);
    EXPECT_EQ(ui_.shown, (std::vector<ScriptedUi::Shown>{{question, "Warning", MessageStyle::Choice},
                                                        {"Operation was canceled...", "Load Project...",
                                                         MessageStyle::Error}}));
    EXPECT_EQ(FilesIn(Folder()), changed);

    ui_.dialogAnswers.push_back({kNameDialogListedName, "Other"});
    ui_.questionAnswers = {Answer::No};
    // No discards Heat Flow's changes before Other is loaded, so its folder is as saved again.
    ASSERT_TRUE(LoadProjectFromArchive(session_, ui_).ProjectChanged);
    EXPECT_EQ(FilesIn(ProjectFolder(session_.ProgramFolder, "Heat Flow")), saved_);

    ui_.descriptionAnswers.push_back("saved first");
    ASSERT_TRUE(AddContent(session_, 1, ContentKind::Button, ui_).Changed);
    const Project added = *session_.Current;
    ui_.dialogAnswers.push_back({kNameDialogListedName, "Heat Flow"});
    ui_.questionAnswers = {Answer::Yes};
    // Yes saves Other before loading Heat Flow, so Other's file holds the added button.
    ASSERT_TRUE(LoadProjectFromArchive(session_, ui_).ProjectChanged);
    std::unique_ptr<Project> other;
    ASSERT_TRUE(ReadProjectFile(ProjectFilePath(ProjectFolder(session_.ProgramFolder, "Other"), "Other"), other).Ok());
    EXPECT_EQ(*other, added);
}

}  // namespace
}  // namespace gux
