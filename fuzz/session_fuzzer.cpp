#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "bitmap_files.h"
#include "editors/design/design_commands.h"
#include "editors/window/background_images.h"
#include "editors/window/window_contents.h"
#include "generator/resource_script.h"
#include "model/atomic_file.h"
#include "model/default_project.h"
#include "model/file_reading.h"
#include "model/plain_file_name.h"
#include "model/program_folders.h"
#include "model/project_file.h"
#include "model/unicode_text.h"
#include "session/file_keeping.h"
#include "session/unsaved_changes.h"
#include "shell/project_commands.h"

// A sequence of the wizard's commands, drawn from the input, on a real project folder made from the default project:
// adding, deleting, moving and pasting buttons, choosing and replacing pictures, saving, undoing, redoing, discarding
// and recovering after the wizard was "killed". After each command every picture the project names is in its folder;
// at the end, undoing everything gives the folder and the project of the history's start back byte for byte, redoing
// everything those of its end, and a discard those of the last save.

namespace {

namespace fs = std::filesystem;
using FolderBytes = std::map<std::string, std::string>;

constexpr std::string_view kProjectName = "Fuzzed";

// Answers every question with Yes, every name dialog with the open project, every file dialog with `Chosen`.
class AnsweringUi : public gux::Ui {
public:
    fs::path Chosen;

    gux::Answer ShowMessage(std::string_view, std::string_view, gux::MessageStyle style) override {
        const bool question = style == gux::MessageStyle::Question || style == gux::MessageStyle::StopQuestion ||
                              style == gux::MessageStyle::Choice;
        return question ? gux::Answer::Yes : gux::Answer::Ok;
    }
    gux::NameDialogOutcome RunNameDialog(gux::NameDialogKind, const std::vector<std::string>&,
                                         std::string_view) override {
        return {gux::kNameDialogListedName, std::string(kProjectName)};
    }
    std::string AskControlDescription(gux::ElementKind) override { return "fuzzed"; }
    std::optional<int> PickFromList(gux::ListPicker, std::string_view, std::optional<int>) override { return {}; }
    std::optional<gux::RectangleSize> PickBoundingRectangle() override { return {}; }
    std::optional<std::int32_t> ChooseColour(std::string_view, std::int32_t) override { return {}; }
    std::optional<gux::LogFont> ChooseFont(const gux::LogFont&) override { return {}; }
    std::optional<fs::path> ChooseFileToOpen(std::string_view, std::string_view) override { return Chosen; }
    std::optional<std::int32_t> PickColourFromImage(const fs::path&) override { return {}; }
};

// The program folder of every run: the default project, the templates, two pictures to choose, and the pristine
// copy of the project that each input starts from.
struct Home {
    fs::path Folder;
    fs::path Pristine;
    fs::path Pictures[2];

    Home() = default;
    Home(Home&& other) noexcept
        : Folder(std::exchange(other.Folder, {})),
          Pristine(std::move(other.Pristine)),
          Pictures{std::move(other.Pictures[0]), std::move(other.Pictures[1])} {}
    Home& operator=(Home&&) = delete;
    // The folder goes when the fuzzer ends, so that runs leave nothing in the temporary folder.
    ~Home() {
        std::error_code ignored;
        if (!Folder.empty()) fs::remove_all(Folder, ignored);
    }
};

const Home& TheHome() {
    static const Home home = [] {
        Home made;
        made.Folder = fs::temp_directory_path() / ("gux-session-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(made.Folder);
        fs::create_directories(made.Folder / gux::kProjectsFolderName);
        fs::copy(fs::path(GUX_DATA_DIR) / gux::kProjectsFolderName / gux::kDefaultProjectName,
                 made.Folder / gux::kProjectsFolderName / gux::kDefaultProjectName);
        fs::copy(fs::path(GUX_DATA_DIR) / "Templates", made.Folder / "Templates");
        for (int i = 0; i < 2; ++i) {
            made.Pictures[i] = made.Folder / ("chosen_" + std::to_string(i) + ".bmp");
            (void)gux::WriteFileAtomically(made.Pictures[i], BitmapFile(20 + 10 * i, 10, 24));
        }
        // The project as "Create New Project" makes it from the default one.
        gux::Session session;
        session.ProgramFolder = made.Folder;
        session.Today = [] { return std::string("14 December 2026"); };
        session.Now = [] { return gux::LocalTime{2026, 12, 14, 1, 2, 3}; };
        if (!gux::LoadDefaultProject(session).Ok()) __builtin_trap();
        AnsweringUi ui;
        struct CreatingUi : AnsweringUi {
            gux::NameDialogOutcome RunNameDialog(gux::NameDialogKind, const std::vector<std::string>&,
                                                 std::string_view) override {
                return {gux::kNameDialogNewName, std::string(kProjectName)};
            }
        } creating;
        if (!gux::CreateNewProject(session, creating).ProjectChanged) __builtin_trap();
        made.Pristine = made.Folder / "pristine";
        fs::copy(gux::ProjectFolder(made.Folder, kProjectName), made.Pristine);
        return made;
    }();
    return home;
}

FolderBytes FilesIn(const fs::path& folder) {
    FolderBytes files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files[gux::Utf8FromPath(entry.path().filename())] = *gux::ReadFileBytes(entry);
    }
    return files;
}

// The pictures of the project folder that the project names and its program would embed or load, missing ones.
std::set<std::string> MissingPictures(const gux::Project& project, const fs::path& folder) {
    std::set<std::string> missing;
    for (const gux::ImageCopy& copy : gux::BuildResourceScript(project, {}, "Fuzzed").Copies) {
        if (copy.From != gux::ImageCopy::Folder::Project) continue;
        if (!fs::exists(gux::StoredFileIn(folder, copy.FileName, ""))) missing.insert(copy.FileName);
    }
    return missing;
}

// The open project, taken as the wizard takes a project it loads; `ui` answers the recovery question.
std::unique_ptr<gux::Session> Open(gux::Ui& ui) {
    auto session = std::make_unique<gux::Session>();
    session->ProgramFolder = TheHome().Folder;
    session->Today = [] { return std::string("14 December 2026"); };
    session->Now = [] { return gux::LocalTime{2026, 12, 14, 1, 2, 3}; };
    const std::string name(kProjectName);
    std::unique_ptr<gux::Project> project;
    const fs::path folder = gux::ProjectFolder(session->ProgramFolder, name);
    if (!gux::ReadProjectFile(gux::ProjectFilePath(folder, name), project).Ok()) __builtin_trap();
    gux::ProjectClaim claim = gux::ClaimProject(session->ProgramFolder, name, project, ui);
    if (!claim.Journal || claim.Journal->CurrentMode() != gux::ChangeJournal::Mode::Writing) __builtin_trap();
    const bool saved = !claim.Recovered;
    gux::AdoptProject(*session, std::move(project), name, std::move(claim), saved, ui);
    return session;
}

// What the session should come back to: the project and its folder.
struct State {
    std::string Project;
    FolderBytes Files;
};

State StateOf(const gux::Session& session) {
    return {gux::SerializeProject(*session.Current), FilesIn(session.CurrentProjectFolder())};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Home& home = TheHome();
    const fs::path folder = gux::ProjectFolder(home.Folder, kProjectName);
    fs::remove_all(folder);
    fs::copy(home.Pristine, folder);

    AnsweringUi ui;
    std::unique_ptr<gux::Session> session = Open(ui);
    auto keeping = std::make_unique<gux::FileKeeping>(session->History);
    State start = StateOf(*session);
    State lastSaved = start;
    const std::set<std::string> missingAtStart = MissingPictures(*session->Current, folder);

    for (std::size_t at = 0; at < size && at < 24; ++at) {
        gux::Session& s = *session;
        const int command = data[at] % 11;
        const int parameter = data[at] / 11;
        const int buttons = s.Current->Window(1).ButtonCount();
        ui.Chosen = home.Pictures[parameter % 2];
        switch (command) {
            case 0:
                (void)gux::AddContent(s, 1, gux::ContentKind::Button, ui);
                break;
            case 1:
                if (buttons > 0) (void)gux::DeleteContent(s, 1, gux::ContentKind::Button, 1 + parameter % buttons, ui);
                break;
            case 2:
                if (buttons > 1) {
                    (void)gux::MoveContentUp(s, 1, gux::ContentKind::Button, 2 + parameter % (buttons - 1), ui);
                }
                break;
            case 3:
                if (buttons > 0) {
                    const gux::design::ControlRef copied{gux::ContentKind::Button, 1 + parameter % buttons};
                    (void)gux::design::PasteControls(s, 1, gux::design::CopyControls(s, 1, {copied}), 10, ui);
                }
                break;
            case 4:
                (void)gux::AddImage(s, 1, ui);
                break;
            case 5:
                if (s.Current->Window(1).ImageCount() > 0) (void)gux::ReplaceImage(s, 1, 1, ui);
                break;
            case 6:
                (void)gux::SaveCurrentProjectAs(s, ui);
                lastSaved = StateOf(s);
                if (lastSaved.Files.at(std::string(kProjectName) + ".gux") != lastSaved.Project) __builtin_trap();
                break;
            case 7:
                if (!s.Undo().Status.Ok()) __builtin_trap();
                break;
            case 8:
                if (!s.Redo().Status.Ok()) __builtin_trap();
                break;
            case 9: {
                if (!gux::DiscardUnsavedChanges(s, ui, "Error")) __builtin_trap();
                const State discarded = StateOf(s);
                if (discarded.Project != lastSaved.Project || discarded.Files != lastSaved.Files) __builtin_trap();
                start = discarded;
                break;
            }
            default: {
                // The wizard is killed: its journal stays as it was, and the next wizard recovers the changes.
                const State before = StateOf(s);
                const fs::path journal = gux::JournalFolder(folder) / "journal";
                const std::optional<std::string> journalBytes = gux::ReadFileBytes(journal);
                keeping.reset();
                gux::CloseProject(s);
                if (journalBytes) {
                    fs::create_directories(journal.parent_path());
                    if (!gux::WriteFileAtomically(journal, *journalBytes).Ok()) __builtin_trap();
                }
                session = Open(ui);
                keeping = std::make_unique<gux::FileKeeping>(session->History);
                const State recovered = StateOf(*session);
                if (recovered.Project != before.Project || recovered.Files != before.Files) __builtin_trap();
                start = recovered;
                break;
            }
        }
        for (const std::string& picture : MissingPictures(*session->Current, folder)) {
            if (!missingAtStart.contains(picture)) __builtin_trap();
        }
    }

    gux::Session& s = *session;
    // The end of the history: what was undone last is done again first.
    while (s.History.CanRedo()) {
        if (!s.Redo().Status.Ok()) __builtin_trap();
    }
    const State end = StateOf(s);
    while (s.History.CanUndo()) {
        if (!s.Undo().Status.Ok()) __builtin_trap();
    }
    State undone = StateOf(s);
    // A save writes the project file, which no undo takes back.
    const std::string projectFile = std::string(kProjectName) + ".gux";
    undone.Files[projectFile] = start.Files.at(projectFile);
    if (undone.Project != start.Project || undone.Files != start.Files) __builtin_trap();
    while (s.History.CanRedo()) {
        if (!s.Redo().Status.Ok()) __builtin_trap();
    }
    const State redone = StateOf(s);
    if (redone.Project != end.Project || redone.Files != end.Files) __builtin_trap();
    if (!gux::DiscardUnsavedChanges(s, ui, "Error")) __builtin_trap();
    const State discarded = StateOf(s);
    if (discarded.Project != lastSaved.Project || discarded.Files != lastSaved.Files) __builtin_trap();
    keeping.reset();
    gux::CloseProject(s);
    return 0;
}
