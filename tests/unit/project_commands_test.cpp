// The File page's project commands, driven through a scripted Ui in temporary program folders.

#include "shell/project_commands.h"

#include <gtest/gtest.h>

#include "model/default_project.h"
#include "model/program_folders.h"
#include "model/unicode_text.h"
#include "program_folder_fixture.h"
#include "scripted_ui.h"
#include "session/change_journal.h"

namespace gux {
namespace {

namespace fs = std::filesystem;
using Shown = ScriptedUi::Shown;

// The default project's files besides its .gux. Tests add the expected .gux name through With,
// which re-sorts, so the order here does not affect those comparisons.
const std::vector<std::string> kDefaultImages{"Button_001_001.bmp",
                                              "Button_001_001_Dis.bmp",
                                              "Button_001_001_Down.bmp",
                                              "Button_001_001_Focus.bmp",
                                              "Static_001_001.bmp",
                                              "Static_001_001.ico",
                                              "Wallpaper.bmp",
                                              "Wnd_001.cur",
                                              "Wnd_001.ico",
                                              "Wnd_001s.ico"};

// The sorted names plus one more, to compare with Entries().
std::vector<std::string> With(std::vector<std::string> names, const std::string& extra) {
    // Takes the names by value, so the shared list above is never changed.
    names.push_back(extra);
    std::sort(names.begin(), names.end());
    return names;
}

// The entries of a folder; the journal's hidden folder, which an open project's folder holds, left out.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Only direct entries are listed, so the contents of sub-folders are not compared.
        if (entry.path().filename() != kJournalFolderName) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Answers queued in ui_.dialogAnswers and ui_.questionAnswers are taken in order by the commands,
// while ui_.shown and ui_.dialogs record what the commands displayed.
class ProjectCommands : public ProgramFolderFixture {
protected:
    // Makes a saved project "name" with its own description, as a user would have it.
    void MakeProject(const std::string& name, const std::string& description) {
        // Two dialog answers are queued: a new name for the create dialog, then the same name as a
        // listed entry for the save dialog, so the second step saves the new project in place.
        ui_.dialogAnswers.push_back({kNameDialogNewName, name});
        // An ASSERT in a void helper returns only from the helper; the calling test keeps running.
        ASSERT_TRUE(CreateNewProject(session_, ui_).ProjectChanged);
        session_.Current->Parameters.Description.Assign(description);
        ui_.dialogAnswers.push_back({kNameDialogListedName, name});
        SaveCurrentProjectAs(session_, ui_);
        // Clearing the records means a test's later checks see only what its own commands showed.
        ui_.shown.clear();
        ui_.dialogs.clear();
    }

    ScriptedUi ui_;
};

// Each command is driven through the same signature. A cancelled name dialog must give the same
// error with the command's own caption and leave the folder, ProjectToLoad and the unsaved state
// as they were.
TEST_F(ProjectCommands, CancelledDialogsChangeNothing) {
    const struct {
        CommandResult (*command)(Session&, Ui&);
        const char* caption;
    } cases[] = {
        {CreateNewProject, "Create New Project..."},
        {LoadProjectFromArchive, "Load Project..."},
        {SaveCurrentProjectAs, "Save Current Project..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        ui_.shown.clear();
        ui_.dialogAnswers.push_back({kNameDialogCancelled, ""});
        EXPECT_FALSE(c.command(session_, ui_).ProjectChanged);
        EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"Operation was canceled...", c.caption, MessageStyle::Error}}));
        EXPECT_EQ(Entries(Projects()), std::vector<std::string>{"Default project"});
        EXPECT_EQ(session_.ProjectToLoad, "Default project");
        EXPECT_FALSE(session_.ProjectNotSaved());
    }
}

TEST_F(ProjectCommands, CreateNewProjectFromTheDefaultProject) {
    ui_.dialogAnswers.push_back({kNameDialogNewName, "Heat Flow"});
    // Create writes a new folder and file from the default project. Even so, the new project is
    // expected to count as not saved afterward.
    EXPECT_TRUE(CreateNewProject(session_, ui_).ProjectChanged);

    ASSERT_EQ(ui_.dialogs.size(), 1u);
    EXPECT_EQ(ui_.dialogs[0].Kind, NameDialogKind::CreateProject);
    // The create dialog lists the projects that already exist, here only the default one.
    EXPECT_EQ(ui_.dialogs[0].Entries, std::vector<std::string>{"Default project"});
    EXPECT_TRUE(ui_.shown.empty());
    const fs::path folder = Projects() / "Heat Flow";
    EXPECT_EQ(Entries(folder), With(kDefaultImages, "Heat Flow.gux"));
    const auto saved = ReadBack(folder / "Heat Flow.gux");
    EXPECT_EQ(saved->Parameters.ApplicationName.Visible(), "Heat Flow");
    // The application name comes from the typed name, the description is reset, and the created
    // date comes from the session's Today.
    EXPECT_EQ(saved->Parameters.Description.Visible(), "No description yet...");
    EXPECT_EQ(saved->Parameters.Created.Visible(), "12 December 2026");
    EXPECT_EQ(saved->Window(1).Button(1).Text.Visible(), "Start");
    EXPECT_EQ(session_.ProjectToLoad, "Heat Flow");
    EXPECT_EQ(session_.Current->Parameters.ApplicationName.Visible(), "Heat Flow");
    EXPECT_TRUE(session_.ProjectNotSaved());
    // The default project itself is untouched.
    EXPECT_EQ(ReadBack(Projects() / "Default project" / "Default project.gux")->Parameters.Created.Visible(),
              "01 December 2001");
}

TEST_F(ProjectCommands, CreateRefusesAnExistingName) {
    // The existing name is typed in a different case and still refused, so names are matched
    // without regard to case.
    ui_.dialogAnswers.push_back({kNameDialogListedName, "default PROJECT"});
    EXPECT_FALSE(CreateNewProject(session_, ui_).ProjectChanged);
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"The project you selected already exists. Operation was canceled...",
                                              "Create New Project...", MessageStyle::Error}}));
}

TEST_F(ProjectCommands, CreateWithADamagedDefaultProjectCreatesNothing) {
    const fs::path file = Projects() / "Default project" / "Default project.gux";
    // Cutting the file to 3000 bytes makes the default project unreadable; create must fail before
    // making the new folder.
    fs::resize_file(file, 3000);
    ui_.dialogAnswers.push_back({kNameDialogNewName, "New"});
    EXPECT_FALSE(CreateNewProject(session_, ui_).ProjectChanged);
    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_EQ(ui_.shown[0].Caption, "Create New Project...");
    EXPECT_NE(ui_.shown[0].Text.find("The default project cannot be read:\rThe project file is damaged"),
              std::string::npos)
        << ui_.shown[0].Text;
    EXPECT_FALSE(fs::exists(Projects() / "New"));
    EXPECT_EQ(session_.ProjectToLoad, "Default project");
}

TEST_F(ProjectCommands, LoadAnotherProject) {
    MakeProject("Beam", "Bending of a beam");
    MakeProject("Plate", "Heat in a plate");
    ui_.dialogAnswers.push_back({kNameDialogListedName + 0, "Beam"});
    // History is started before loading, so the check that the project is not saved runs after the
    // load replaces the current project.
    session_.StartHistory(true);
    EXPECT_TRUE(LoadProjectFromArchive(session_, ui_).ProjectChanged);
    // Entries are sorted, and the current project, the last one made, is preselected.
    EXPECT_EQ(ui_.dialogs[0].Entries, (std::vector<std::string>{"Beam", "Default project", "Plate"}));
    EXPECT_EQ(ui_.dialogs[0].Preselected, "Plate");
    EXPECT_EQ(session_.ProjectToLoad, "Beam");
    EXPECT_EQ(session_.Current->Parameters.Description.Visible(), "Bending of a beam");
    EXPECT_TRUE(session_.ProjectNotSaved());
    EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(ProjectCommands, LoadingTheCurrentProjectReadsNothing) {
    MakeProject("Beam", "Bending of a beam");
    session_.Current->Parameters.Description.Assign("edited, not saved");
    // The file is truncated, so a load would be refused; the unchanged edits show that choosing
    // the current project reads no file.
    fs::resize_file(Projects() / "Beam" / "Beam.gux", 10);  // would be refused if it were read
    ui_.dialogAnswers.push_back({kNameDialogListedName, "Beam"});
    EXPECT_FALSE(LoadProjectFromArchive(session_, ui_).ProjectChanged);
    EXPECT_EQ(session_.Current->Parameters.Description.Visible(), "edited, not saved");
    EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(ProjectCommands, DamagedArchiveProjectIsRefusedAndTheCurrentOneStays) {
    MakeProject("Beam", "Bending of a beam");
    MakeProject("Plate", "Heat in a plate");
    std::string bytes = FileBytes(Projects() / "Beam" / "Beam.gux");
    bytes[308] = 'g';  // the Designer field
    std::ofstream(Projects() / "Beam" / "Beam.gux", std::ios::binary) << bytes;
    // The pointer is kept to show that a refused load leaves the same Project object in the
    // session.
    session_.StartHistory(true);
    Project* before = session_.Current.get();

    ui_.dialogAnswers.push_back({kNameDialogListedName, "Beam"});
    EXPECT_FALSE(LoadProjectFromArchive(session_, ui_).ProjectChanged);
    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_EQ(ui_.shown[0].Caption, "Load Project...");
    EXPECT_EQ(ui_.shown[0].Style, MessageStyle::Error);
    // rfind(text, 0) == 0 is a starts-with check: the message opens with the project's name, and
    // the read error follows after "\r".
    EXPECT_EQ(ui_.shown[0].Text.rfind("The project <<Beam>> cannot be loaded:\r", 0), 0u) << ui_.shown[0].Text;
    EXPECT_NE(ui_.shown[0].Text.find("Designer field"), std::string::npos);
    EXPECT_EQ(session_.Current.get(), before);
    EXPECT_EQ(session_.ProjectToLoad, "Plate");
    EXPECT_FALSE(session_.ProjectNotSaved());
}

// The message is UTF-8: the project's name (Windows-1252) and the path keep their letters; a missing file is not
// called damaged.
TEST_F(ProjectCommands, AProjectWithoutItsFileIsNamedInTheMessageAsMissing) {
    MakeProject("Plate", "Heat in a plate");
    // The folder exists but holds no .gux file, so loading fails on opening the file rather than
    // on its contents.
    fs::create_directories(ProjectFolder(folder_.Path(), "Caf\xE9 \x80"));
    ui_.dialogAnswers.push_back({kNameDialogListedName, "Caf\xE9 \x80"});
    EXPECT_FALSE(LoadProjectFromArchive(session_, ui_).ProjectChanged);
    // The separator is taken from the platform, so the expected path matches on any system.
    const std::string separator(1, static_cast<char>(fs::path::preferred_separator));
    // The same name as the folder's, in UTF-8; it appears three times in the expected text: in the
    // project name, the folder and the file name.
    const std::string named = "Caf\xC3\xA9 \xE2\x82\xAC";
    EXPECT_EQ(ui_.shown,
              (std::vector<Shown>{{"The project <<" + named + ">> cannot be loaded:\rCannot open the file \"" +
                                       Utf8FromPath(Projects()) + separator + named + separator + named +
                                       ".gux\": it does not exist.",
                                   "Load Project...", MessageStyle::Error}}));
    EXPECT_EQ(session_.ProjectToLoad, "Plate");
}

TEST_F(ProjectCommands, AStartProjectOfTheArchiveIsLoadedAndAMissingOneReported) {
    MakeProject("Beam", "Bending of a beam");
    ui_.dialogAnswers.push_back({kNameDialogListedName, "Default project"});
    // The default project is loaded first, so opening Beam below really changes the current
    // project.
    ASSERT_TRUE(LoadProjectFromArchive(session_, ui_).ProjectChanged);
    ui_.dialogs.clear();

    // A start project in the archive opens with no dialog and no message.
    EXPECT_TRUE(OpenStartProject(session_, ui_, {Projects() / "Beam" / "Beam.gux", "Beam", true}).ProjectChanged);
    EXPECT_EQ(session_.ProjectToLoad, "Beam");
    EXPECT_EQ(session_.Current->Parameters.Description.Visible(), "Bending of a beam");
    EXPECT_TRUE(ui_.dialogs.empty());
    EXPECT_TRUE(ui_.shown.empty());

    // A missing start project is reported under the Load caption, and the current project stays.
    EXPECT_FALSE(OpenStartProject(session_, ui_, {Projects() / "Gone" / "Gone.gux", "Gone", true}).ProjectChanged);
    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_EQ(ui_.shown[0].Text.rfind("The project <<Gone>> cannot be loaded:\rCannot open the file", 0), 0u);
    EXPECT_EQ(ui_.shown[0].Caption, "Load Project...");
    EXPECT_EQ(session_.ProjectToLoad, "Beam");
}

TEST_F(ProjectCommands, AStartProjectElsewhereIsCopiedIntoTheArchiveAfterAQuestion) {
    const fs::path mail = folder_.Path() / "Mail" / "Truss";
    fs::create_directories(mail);
    // A copy of the current project, written outside the archive with its own name and
    // description.
    auto truss = std::make_unique<Project>(*session_.Current);
    truss->Parameters.ApplicationName.Assign("Truss");
    truss->Parameters.Description.Assign("Forces in a truss");
    ASSERT_TRUE(WriteProjectFile(*truss, mail / "Truss.gux").Ok());
    PutFileBytes(mail / "Wallpaper.bmp", "the truss's wallpaper");
    const StartProject start{mail / "Truss.gux", "Truss", false};
    const Shown question{"The project \"" + Utf8FromPath(mail / "Truss.gux") +
                             "\" is not in the archive of projects.\rCopy the files of its folder into the archive "
                             "as <<Truss>> and open it there?",
                         "Open Project...", MessageStyle::Question};

    ui_.questionAnswers.push_back(Answer::No);
    // Answering No copies nothing and leaves the current project.
    EXPECT_FALSE(OpenStartProject(session_, ui_, start).ProjectChanged);
    EXPECT_EQ(ui_.shown, std::vector<Shown>{question});
    EXPECT_FALSE(fs::exists(Projects() / "Truss"));
    EXPECT_EQ(session_.ProjectToLoad, "Default project");

    ui_.shown.clear();
    ui_.questionAnswers.push_back(Answer::Yes);
    // Answering Yes copies the folder's files byte for byte, then opens the copy from the archive.
    EXPECT_TRUE(OpenStartProject(session_, ui_, start).ProjectChanged);
    EXPECT_EQ(ui_.shown, std::vector<Shown>{question});
    EXPECT_EQ(session_.ProjectToLoad, "Truss");
    EXPECT_EQ(session_.Current->Parameters.Description.Visible(), "Forces in a truss");
    EXPECT_EQ(FileBytes(Projects() / "Truss" / "Wallpaper.bmp"), "the truss's wallpaper");
    EXPECT_EQ(FileBytes(Projects() / "Truss" / "Truss.gux"), FileBytes(mail / "Truss.gux"));

    // Once the archive holds a project of that name, nothing is copied over it.
    ui_.shown.clear();
    PutFileBytes(mail / "Wallpaper.bmp", "changed");
    // The third attempt shows a refusal and asks no question: the archive's wallpaper keeps its
    // first copy even though the mailed one changed.
    EXPECT_FALSE(OpenStartProject(session_, ui_, start).ProjectChanged);
    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_EQ(ui_.shown[0].Text,
              "The project \"" + Utf8FromPath(mail / "Truss.gux") +
                  "\" is not in the archive, and the archive holds a project <<Truss>> already, so it was not copied "
                  "there. Load <<Truss>> from the archive, or rename the other project's folder and file first...");
    EXPECT_EQ(FileBytes(Projects() / "Truss" / "Wallpaper.bmp"), "the truss's wallpaper");
}

TEST_F(ProjectCommands, ADamagedStartProjectElsewhereIsReportedAndNothingIsAsked) {
    const fs::path file = folder_.Path() / "Broken.gux";
    PutFileBytes(file, "not a project");
    // A start project that cannot be read is reported before any question, and nothing is copied
    // into the archive.
    EXPECT_FALSE(OpenStartProject(session_, ui_, {file, "Broken", false}).ProjectChanged);
    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_EQ(ui_.shown[0].Text.rfind("The project file \"" + Utf8FromPath(file) + "\" cannot be opened:\r", 0), 0u)
        << ui_.shown[0].Text;
    EXPECT_EQ(ui_.shown[0].Caption, "Open Project...");
    EXPECT_EQ(ui_.shown[0].Style, MessageStyle::Error);
    EXPECT_FALSE(fs::exists(Projects() / "Broken"));
    EXPECT_EQ(session_.ProjectToLoad, "Default project");
}

TEST_F(ProjectCommands, SavingInPlaceKeepsDescriptionAndDate) {
    MakeProject("Beam", "Bending of a beam");
    session_.Current->Parameters.Created.Assign("01 May 2020");
    session_.Current->Window(1).Button(1).Text.AssignCaption("Solve");
    // After ForgetSavedPoint the project counts as unsaved, so the save below has an unsaved state
    // to clear.
    session_.History.ForgetSavedPoint();
    // Both spellings pick the same folder and save in place: ProjectChanged stays false, and the
    // description and created date are kept rather than reset.
    for (const char* typed : {"Beam", "BEAM"}) {
        SCOPED_TRACE(typed);
        ui_.dialogAnswers.push_back({kNameDialogListedName, typed});
        EXPECT_FALSE(SaveCurrentProjectAs(session_, ui_).ProjectChanged);
        EXPECT_TRUE(ui_.shown.empty());
        EXPECT_FALSE(session_.ProjectNotSaved());
        EXPECT_EQ(Entries(Projects() / "Beam"), With(kDefaultImages, "Beam.gux"));
        const auto saved = ReadBack(Projects() / "Beam" / "Beam.gux");
        EXPECT_EQ(saved->Parameters.Description.Visible(), "Bending of a beam");
        EXPECT_EQ(saved->Parameters.Created.Visible(), "01 May 2020");
        EXPECT_EQ(saved->Window(1).Button(1).Text.Visible(), "Solve");
        EXPECT_EQ(session_.ProjectToLoad, "Beam");
    }
}

TEST_F(ProjectCommands, SavingInPlaceWithoutADialogSaysSoForTheStatusBar) {
    MakeProject("Beam", "Bending of a beam");
    session_.Current->Window(1).Button(1).Text.AssignCaption("Solve");
    // Commit records an edit, which makes the project differ from the point saved by MakeProject.
    session_.Commit("Change Button_001 of Window_001", {});
    ASSERT_TRUE(session_.HasUnsavedChanges());
    const CommandResult result = SaveCurrentProject(session_, ui_);
    EXPECT_FALSE(result.ProjectChanged);
    // Without a dialog, the command reports its success through Status instead of a message box.
    EXPECT_EQ(result.Status, "Saved: Beam");
    EXPECT_TRUE(ui_.dialogs.empty());
    EXPECT_TRUE(ui_.shown.empty());
    EXPECT_FALSE(session_.HasUnsavedChanges());
    EXPECT_EQ(ReadBack(Projects() / "Beam" / "Beam.gux")->Window(1).Button(1).Text.Visible(), "Solve");
    EXPECT_EQ(ReadBack(Projects() / "Beam" / "Beam.gux")->Parameters.Description.Visible(), "Bending of a beam");
    // Back to the saved point and away from it again.
    (void)session_.Undo();
    EXPECT_TRUE(session_.HasUnsavedChanges());
    (void)session_.Redo();
    EXPECT_FALSE(session_.HasUnsavedChanges());
}

TEST_F(ProjectCommands, SavingTheDefaultProjectInPlaceIsRefusedAsSaveAsRefusesIt) {
    const std::string before = FileBytes(Projects() / "Default project" / "Default project.gux");
    session_.Current->Parameters.Description.Assign("Changed");
    session_.Commit("Change the program", {});
    // The default project is refused with the same message Save As gives, Status stays empty, and
    // the edit stays unsaved.
    const CommandResult result = SaveCurrentProject(session_, ui_);
    EXPECT_EQ(result.Status, "");
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"Sorry, but you can't overwrite the default project...",
                                              "Save Current Project...", MessageStyle::Error}}));
    EXPECT_TRUE(session_.HasUnsavedChanges());
    EXPECT_EQ(FileBytes(Projects() / "Default project" / "Default project.gux"), before);
}

TEST_F(ProjectCommands, SavingUnderANewNameCopiesTheFolderAndResetsTheTexts) {
    MakeProject("Beam", "Bending of a beam");
    // Extra.bmp is not among the default project's files; finding it in the new folder shows the
    // whole folder is copied.
    std::ofstream(Projects() / "Beam" / "Extra.bmp") << "picture";
    ui_.dialogAnswers.push_back({kNameDialogNewName, "Beam 2"});
    EXPECT_TRUE(SaveCurrentProjectAs(session_, ui_).ProjectChanged);
    EXPECT_TRUE(ui_.shown.empty());
    // The new folder holds the renamed .gux, the default project's files and the extra file.
    EXPECT_EQ(Entries(Projects() / "Beam 2"), With(With(kDefaultImages, "Beam 2.gux"), "Extra.bmp"));
    const auto saved = ReadBack(Projects() / "Beam 2" / "Beam 2.gux");
    EXPECT_EQ(saved->Parameters.ApplicationName.Visible(), "Beam 2");
    // Saving under a new name resets the description and the created date, as creating a project
    // does.
    EXPECT_EQ(saved->Parameters.Description.Visible(), "No description yet...");
    EXPECT_EQ(saved->Parameters.Created.Visible(), "12 December 2026");
    EXPECT_EQ(session_.ProjectToLoad, "Beam 2");
    EXPECT_FALSE(session_.ProjectNotSaved());
    // The old project stays as it was.
    EXPECT_EQ(ReadBack(Projects() / "Beam" / "Beam.gux")->Parameters.Description.Visible(), "Bending of a beam");
}

TEST_F(ProjectCommands, TheDefaultProjectIsNeverASaveTarget) {
    const std::string before = FileBytes(Projects() / "Default project" / "Default project.gux");
    session_.History.ForgetSavedPoint();
    // Every spelling of the default project's name is refused, and its file stays byte for byte
    // the same.
    for (const char* typed : {"Default project", "DEFAULT PROJECT", "default Project"}) {
        SCOPED_TRACE(typed);
        ui_.shown.clear();
        ui_.dialogAnswers.push_back({kNameDialogListedName, typed});
        EXPECT_FALSE(SaveCurrentProjectAs(session_, ui_).ProjectChanged);
        EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"Sorry, but you can't overwrite the default project...",
                                                  "Save Current Project...", MessageStyle::Error}}));
        EXPECT_TRUE(session_.ProjectNotSaved());
    }
    EXPECT_EQ(FileBytes(Projects() / "Default project" / "Default project.gux"), before);
}

TEST_F(ProjectCommands, OverwritingAnExistingProjectAsksFirst) {
    MakeProject("Beam", "Bending of a beam");
    MakeProject("Plate", "Heat in a plate");
    // A file only the old Beam folder has; after a confirmed overwrite it must be gone.
    std::ofstream(Projects() / "Beam" / "Old only.bmp") << "old";
    session_.History.ForgetSavedPoint();
    const Shown question{"The project <<Beam>>\ralready exists. Would you like to overwrite existing project?",
                         "Save As...", MessageStyle::StopQuestion};

    ui_.dialogAnswers.push_back({kNameDialogListedName, "Beam"});
    // Answering No shows the question, then the cancel message under the Save Current Project
    // caption.
    ui_.questionAnswers.push_back(Answer::No);
    EXPECT_FALSE(SaveCurrentProjectAs(session_, ui_).ProjectChanged);
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{
                             question, {"Operation was canceled...", "Save Current Project...", MessageStyle::Error}}));
    EXPECT_TRUE(fs::exists(Projects() / "Beam" / "Old only.bmp"));
    EXPECT_TRUE(session_.ProjectNotSaved());

    ui_.shown.clear();
    ui_.dialogAnswers.push_back({kNameDialogListedName, "Beam"});
    ui_.questionAnswers.push_back(Answer::Yes);
    // Overwriting replaces the whole folder: Old only.bmp is gone. The saved description is reset,
    // because the project being saved is Plate under a new name.
    EXPECT_TRUE(SaveCurrentProjectAs(session_, ui_).ProjectChanged);
    EXPECT_EQ(ui_.shown, std::vector<Shown>{question});
    EXPECT_EQ(Entries(Projects() / "Beam"), With(kDefaultImages, "Beam.gux"));
    EXPECT_EQ(ReadBack(Projects() / "Beam" / "Beam.gux")->Parameters.Description.Visible(), "No description yet...");
    EXPECT_EQ(session_.ProjectToLoad, "Beam");
    EXPECT_FALSE(session_.ProjectNotSaved());
}

TEST_F(ProjectCommands, AFailedSaveKeepsTheProjectUnsaved) {
    MakeProject("Beam", "Bending of a beam");
    session_.History.ForgetSavedPoint();
    // The temporary file's name is taken by a folder, so the project file cannot be written.
    fs::create_directory(Projects() / "Beam" / "Beam.gux.tmp~");
    ui_.dialogAnswers.push_back({kNameDialogListedName, "Beam"});
    // The save fails, an error is shown, and the project stays unsaved.
    EXPECT_FALSE(SaveCurrentProjectAs(session_, ui_).ProjectChanged);
    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_EQ(ui_.shown[0].Caption, "Save Current Project...");
    EXPECT_EQ(ui_.shown[0].Style, MessageStyle::Error);
    EXPECT_TRUE(session_.ProjectNotSaved());
}

TEST_F(ProjectCommands, GenerateIntoANewFolder) {
    MakeProject("Beam", "Bending of a beam");
    ui_.dialogAnswers.push_back({kNameDialogNewName, "Beam solver"});
    GenerateFortranProgram(session_, ui_);
    // No folder exists yet under FORTRAN PROGRAMS, so the generate dialog lists nothing.
    EXPECT_EQ(ui_.dialogs[0].Kind, NameDialogKind::GenerateProgram);
    EXPECT_TRUE(ui_.dialogs[0].Entries.empty());
    const fs::path target = folder_.Path() / "FORTRAN PROGRAMS" / "Beam solver";
    for (const char* name : {"GUX_GUI.gux", "Beam solver.rc", "Beam solver.exe.manifest", "GUX_Button_Handlers.f90",
                             "GUX_Window_ON_WM_DESTROY.f90", "Wallpaper.bmp"}) {
        EXPECT_TRUE(fs::exists(target / name)) << name;
    }
    // GUX_GUI.gux is a byte copy of the project file saved by MakeProject.
    EXPECT_EQ(FileBytes(target / "GUX_GUI.gux"), FileBytes(Projects() / "Beam" / "Beam.gux"));
    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_EQ(ui_.shown[0].Caption, "Create Fortran Project...");
    EXPECT_EQ(ui_.shown[0].Style, MessageStyle::Notice);
    // The run-time library is not shipped yet: the message says so after the success text.
    EXPECT_EQ(ui_.shown[0].Text.rfind("Fortran Project was created...\r\rThese files were not found", 0), 0u)
        << ui_.shown[0].Text;
    EXPECT_NE(ui_.shown[0].Text.find("GUX.lib"), std::string::npos);
}

TEST_F(ProjectCommands, GenerateIntoAnExistingFolderEmptiesItsFilesOnlyWhenConfirmed) {
    const fs::path target = folder_.Path() / "FORTRAN PROGRAMS" / "Solver";
    // A sub-folder with a built file, and a top-level file the new sources do not replace.
    fs::create_directories(target / "Debug");
    std::ofstream(target / "old.rc") << "old";
    std::ofstream(target / "Debug" / "Solver.exe") << "built";
    const ScriptedUi::Shown question{
        "The FORTRAN project, you selected, already exists...\rWould you like to overwrite this project by new one?",
        "Create Fortran Project...", MessageStyle::Question};

    ui_.dialogAnswers.push_back({kNameDialogListedName, "Solver"});
    ui_.questionAnswers.push_back(Answer::No);
    // Answering No shows the question, then the cancel message, and removes nothing.
    GenerateFortranProgram(session_, ui_);
    EXPECT_EQ(ui_.shown,
              (std::vector<ScriptedUi::Shown>{
                  question, {"Operation was canceled...", "Create Fortran Project...", MessageStyle::Error}}));
    EXPECT_TRUE(fs::exists(target / "old.rc"));

    ui_.shown.clear();
    ui_.dialogAnswers.push_back({kNameDialogListedName, "Solver"});
    ui_.questionAnswers.push_back(Answer::Yes);
    GenerateFortranProgram(session_, ui_);
    // The generate dialog lists the folders that already exist under FORTRAN PROGRAMS.
    EXPECT_EQ(ui_.dialogs.back().Entries, std::vector<std::string>{"Solver"});
    ASSERT_EQ(ui_.shown.size(), 2u);
    EXPECT_EQ(ui_.shown[0], question);
    EXPECT_EQ(ui_.shown[1].Style, MessageStyle::Notice);
    EXPECT_FALSE(fs::exists(target / "old.rc"));
    // Confirming removes the files at the top of the folder only; sub-folders and their contents
    // stay.
    EXPECT_TRUE(fs::exists(target / "Debug" / "Solver.exe"));  // sub-folders stay
    EXPECT_TRUE(fs::exists(target / "Solver.rc"));
}

// A line of the user's in the handler of button 1 of window 1, after the line that says so.
void AddButtonCode(const fs::path& target) {
    // The user's line goes after the anchor line, indented with tabs and ended with CRLF like the
    // generated file.
    const fs::path file = target / "GUX_Button_Handlers.f90";
    std::string text = FileBytes(file);
    const std::string anchor = "Put here your handler/subroutine for button #1\r\n";
    text.insert(text.find(anchor) + anchor.size(), "\t\t\t\tcall run_model()\r\n");
    PutFileBytes(file, text);
}

TEST_F(ProjectCommands, GenerateAgainTellsWhatBecameOfTheUsersCode) {
    // The backup folder's name comes from the fixture's fixed clock.
    const std::string kept =
        "\r\rYour code of 1 block was kept. The previous sources were copied to <<Previous sources 2026-12-13 "
        "06-41-07>>.";
    // Each case generates into a new folder named by the case and edits that folder or the
    // project. It then generates again into the same folder and checks the report.
    const struct {
        const char* name;
        void (*prepare)(const fs::path& target, Project& project);
        std::string report;
    } cases[] = {
        {"Untouched", [](const fs::path&, Project&) {}, ""},
        {"With code", [](const fs::path& target, Project&) { AddButtonCode(target); }, kept},
        {"With code of a deleted button",
         [](const fs::path& target, Project& project) {
             AddButtonCode(target);
             // All buttons of window 1 are removed after the first generation, so the user's
             // handler code belongs to a control that no longer exists.
             ASSERT_TRUE(project.Window(1).Buttons.Resize(0));
         },
         kept + "\rCode of removed windows or controls was moved, commented out, to GUX_Removed_User_Code.f90."},
    };
    // The project is copied, so each case starts from the same project even after the previous
    // case removed its buttons.
    const Project original = *session_.Current;
    // Every report in these cases ends with the list of library files that were not found, as
    // native path strings.
    const std::string missing = "\r\rThese files were not found, so they are missing from the project:\r" +
                                (folder_.Path() / "LIBRARIES" / "GUX.lib").string() + "\r" +
                                (folder_.Path() / "LIBRARIES" / "GUX64.lib").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *session_.Current = original;
        ui_.dialogAnswers.push_back({kNameDialogNewName, c.name});
        GenerateFortranProgram(session_, ui_);
        c.prepare(folder_.Path() / "FORTRAN PROGRAMS" / c.name, *session_.Current);
        ui_.shown.clear();

        ui_.dialogAnswers.push_back({kNameDialogListedName, c.name});
        ui_.questionAnswers.push_back(Answer::Yes);
        GenerateFortranProgram(session_, ui_);

        // Two messages are shown: the overwrite question, then the report.
        ASSERT_EQ(ui_.shown.size(), 2u);
        EXPECT_EQ(ui_.shown[1], (Shown{"Fortran Project was created..." + c.report + missing,
                                       "Create Fortran Project...", MessageStyle::Notice}));
    }
}

TEST_F(ProjectCommands, GenerateAgainKeepsTheUsersFilesAndEmptiesTheRest) {
    const fs::path target = folder_.Path() / "FORTRAN PROGRAMS" / "Solver";
    ui_.dialogAnswers.push_back({kNameDialogNewName, "Solver"});
    GenerateFortranProgram(session_, ui_);
    AddButtonCode(target);
    PutFileBytes(target / "solver.f90", "module solver\r\nend module solver\r\n");
    // A built file at the top level, which the second generation removes but keeps in the backup.
    PutFileBytes(target / "Solver.exe", "built");
    const std::string buttons = FileBytes(target / "GUX_Button_Handlers.f90");

    ui_.dialogAnswers.push_back({kNameDialogListedName, "Solver"});
    ui_.questionAnswers.push_back(Answer::Yes);
    GenerateFortranProgram(session_, ui_);

    // The handler file with the user's line, and the user's own source file, come through the
    // second generation unchanged.
    EXPECT_EQ(FileBytes(target / "GUX_Button_Handlers.f90"), buttons);
    EXPECT_EQ(FileBytes(target / "solver.f90"), "module solver\r\nend module solver\r\n");
    EXPECT_FALSE(fs::exists(target / "Solver.exe"));
    // The backup folder, named from the fixed clock, holds the previous files, including the
    // removed executable.
    const fs::path backup = target / "Previous sources 2026-12-13 06-41-07";
    EXPECT_EQ(FileBytes(backup / "Solver.exe"), "built");
    EXPECT_EQ(FileBytes(backup / "GUX_Button_Handlers.f90"), buttons);
}

TEST_F(ProjectCommands, GenerateCancelled) {
    ui_.dialogAnswers.push_back({kNameDialogCancelled, ""});
    GenerateFortranProgram(session_, ui_);
    EXPECT_EQ(ui_.shown, (std::vector<ScriptedUi::Shown>{
                             {"Operation was canceled...", "Create Fortran Project...", MessageStyle::Error}}));
    // Cancelling creates no FORTRAN PROGRAMS folder at all.
    EXPECT_FALSE(fs::exists(folder_.Path() / "FORTRAN PROGRAMS"));
}

}  // namespace
}  // namespace gux
