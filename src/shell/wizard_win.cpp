/*
 * Runs the wizard. RunWizard checks the screen, reads the start argument, initialises a Wizard,
 * opens the start project, shows the backdrop and loops on messages. The Wizard owns the session,
 * resources, window classes, backdrop, main window and property editor. Each project command and
 * each undo or redo closes the editor first and changes the session. It then rebuilds the
 * structure tree and opens the editor again on the element, when that still exists. The loop
 * offers each key to the history and project shortcuts before the editor's dialog navigation.
 */
#include "shell/wizard_win.h"

#include <commctrl.h>

#include <string>
#include <system_error>
#include <vector>

#include "dialogs/win32_ui_win.h"
#include "editors/editor_window_win.h"
#include "model/default_project.h"
#include "model/program_folders.h"
#include "model/unicode_text.h"
#include "model/windows_command_line.h"
#include "preview/preview_win.h"
#include "session/name_dialog.h"
#include "session/unsaved_changes.h"
#include "shell/backdrop_window_win.h"
#include "shell/edit_page_win.h"
#include "shell/main_window_win.h"
#include "shell/recent_projects.h"
#include "shell/start_project.h"
#include "shell/startup.h"
#include "shell/wizard_classes_win.h"
#include "shell/wizard_preview_win.h"
#include "win/unicode_win.h"

namespace gux {

// Key codes from WM_KEYDOWN are compared with the project keys' own F5 constant, so the two must
// agree.
static_assert(kVirtualKeyF5 == VK_F5);

bool CheckScreenSize(int width, int height, MessageBoxFunction show) {
    if (ScreenIsLargeEnough(width, height)) return true;
    show(nullptr, kScreenTooSmallMessage, kErrorCaption, MB_ICONHAND | MB_SYSTEMMODAL);
    return false;
}

Wizard::Wizard(HINSTANCE instance) : instance_(instance) {
    session_.Today = TodayAsCreationDate;
    session_.Now = CurrentLocalTime;
    // Each change of the history refreshes the panel's Undo and Redo and the status bar; the
    // lambda holds `this`, so the destructor removes it first.
    session_.History.SetListener([this] { ShowHistory(); });
}

Wizard::~Wizard() {
    // Teardown order: the listener goes first so nothing that changes the history during teardown
    // calls back here, and the windows go before their classes, which cannot be unregistered while
    // windows of them exist.
    session_.History.SetListener({});
    DestroyWindows();
    CloseProject(session_);
    if (classesRegistered_) UnregisterWizardClasses(instance_);
}

void Wizard::DestroyWindows() {
    preview::ShutDownPreview();
    mainWindow_.reset();
    backdrop_.reset();
}

std::string Wizard::Initialise(const std::filesystem::path& programFolder) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_USEREX_CLASSES};
    if (!InitCommonControlsEx(&controls)) return kCommonControlsFailure;

    resources_.PanelBrush.Reset(CreateSolidBrush(RGB(239, 239, 239)));
    classesRegistered_ = true;  // whatever got registered is unregistered again at the end
    if (std::string failure = RegisterWizardClasses(instance_, resources_.PanelBrush.Get()); !failure.empty()) {
        return failure;
    }
    if (std::string failure = CreateShellPictures(instance_, resources_); !failure.empty()) return failure;

    session_.ProgramFolder = programFolder;
    SetCurrentDirectoryW(ProjectFolder(programFolder, kDefaultProjectName).c_str());
    if (const FileStatus status = LoadDefaultProject(session_); !status.Ok()) return DefaultProjectFailure(status);
    // The default project's folder: another wizard may have it, or a wizard that ended may have left changes.
    win::Win32Ui ui(instance_, nullptr, programFolder);
    // The Ui has no owner window because none exists yet; a claim without a journal means the
    // folder could not be taken.
    ProjectClaim claim = ClaimProject(programFolder, kDefaultProjectName, session_.Current, ui);
    if (!claim.Journal) return kDefaultProjectInUseMessage;
    AdoptProject(session_, std::move(session_.Current), kDefaultProjectName, std::move(claim), true, ui);
    return {};
}

HWND Wizard::CreateBackdrop(bool animate) {
    backdrop_ = std::make_unique<BackdropWindow>(*this);
    return backdrop_->Create(animate);
}

HWND Wizard::CreateMainWindow(bool animate) {
    // Set before creating, so a main window that fails to appear is not tried again: the next tick
    // finds no main window and destroys the backdrop.
    mainWindowOpened_ = true;
    mainWindow_ = std::make_unique<MainWindow>(*this);
    return mainWindow_->Create(BackdropHwnd(), animate);
}

HWND Wizard::BackdropHwnd() const {
    return backdrop_ ? backdrop_->Hwnd() : nullptr;
}

HWND Wizard::MainHwnd() const {
    return mainWindow_ ? mainWindow_->Hwnd() : nullptr;
}

HWND Wizard::SwitchingHwnd() const {
    return backdrop_ ? backdrop_->SwitchingWindow() : nullptr;
}

void Wizard::OnBackdropTick() {
    // With kBackdropTimerMs of 2000, the first tick comes two seconds after the backdrop; once the
    // main window is closed, the backdrop is destroyed at most one tick later.
    if (!mainWindowOpened_) {
        CreateMainWindow(true);
    } else if (MainHwnd() == nullptr && backdrop_) {
        DestroyWindow(backdrop_->Hwnd());
    }
}

void Wizard::OnMainWindowDestroyed() {
    CloseEditor();
}

EditPage* Wizard::CurrentEditPage() const {
    if (!mainWindow_ || mainWindow_->Page() != MainPage::Edit) return nullptr;
    // Null unless the main window exists and shows the Edit page; the cast confirms the page's
    // type.
    return dynamic_cast<EditPage*>(mainWindow_->CurrentPage());
}

void Wizard::OpenEditor(const EditorSelection& selection) {
    CloseEditor();
    // The selection is remembered even when no editor opens below, because the page is missing or
    // the element no longer exists.
    editorSelection_ = selection;
    EditPage* page = CurrentEditPage();
    if (page == nullptr || !SelectionExists(*session_.Current, selection)) return;
    EditorContext context;
    context.Instance = instance_;
    context.TitleFont = resources_.Font(ShellFont::EditorTitle);
    context.ButtonFont = resources_.Font(ShellFont::CommandButton);
    // Each callback looks up the Edit page when it runs rather than holding it, since the page may
    // have closed by then.
    context.EnableStructurePanel = [this](bool enable) {
        if (EditPage* edit = CurrentEditPage(); edit != nullptr && IsWindow(edit->Panel().Hwnd())) {
            EnableWindow(edit->Panel().Hwnd(), enable);
            // A disabled panel goes with edit mode, matching what ShowHistory passes from
            // Editing().
            edit->Panel().ShowHistory(!enable);
        }
    };
    context.RebuildStructureTree = [this](int code) {
        if (EditPage* edit = CurrentEditPage(); edit != nullptr) edit->Panel().Rebuild(code);
    };
    context.ShowInTree = [this](const EditorSelection& shown) {
        if (EditPage* edit = CurrentEditPage(); edit != nullptr) edit->Panel().Rebuild(shown);
    };
    context.OpenElement = [this](const EditorSelection& element) {
        if (EditPage* edit = CurrentEditPage(); edit != nullptr) edit->Panel().ShowElementLater(element);
    };
    context.Design = &designState_;
    context.MakeUi = [this](HWND owner) -> std::unique_ptr<Ui> {
        return std::make_unique<win::Win32Ui>(instance_, owner, session_.ProgramFolder);
    };
    context.ProgramFolder = session_.ProgramFolder;
    context.PreviewHost = preview::WizardPreviewHost(*this);
    editor_ = std::make_unique<EditorWindow>(session_, selection, std::move(context));
    // When the editor window cannot be created it is dropped, while the selection stays recorded.
    if (editor_->Create(page->PageHwnd(), page->EditorArea()) == nullptr) editor_.reset();
}

void Wizard::CloseEditor() {
    editor_.reset();
    editorSelection_.reset();
}

void Wizard::OnProjectChanged() {
    // Before the main window exists, as when the start project opens, there is nothing to update.
    if (!mainWindow_) return;
    mainWindow_->ShowProjectName();
    if (PageWindow* page = mainWindow_->CurrentPage()) page->ShowProject();
}

void Wizard::RunProjectCommand(ProjectCommand command) {
    // The property editor works on the project as it is now; a command may replace the project under it.
    const std::optional<EditorSelection> opened = editorSelection_;
    const int tab = editor_ ? editor_->CurrentTab() : -1;
    CloseEditor();
    // Dialogs are owned by the main window, or have no owner while it does not exist yet.
    win::Win32Ui ui(instance_, MainHwnd(), session_.ProgramFolder);
    const CommandResult result = command(session_, ui);
    // The default project opens with every start anyway, and is never saved: it stays off the recent list.
    const bool remembered = (result.ProjectChanged || !result.Status.empty()) && !recentProjectsFile_.empty() &&
                            FindEntry({session_.ProjectToLoad}, kDefaultProjectName) < 0;
    if (remembered) RememberRecentProject(recentProjectsFile_, session_.ProjectToLoad);
    // A new entry in the recent list also shows the page again, even when the project stayed.
    if (result.ProjectChanged || remembered) OnProjectChanged();
    // The element is reopened only when the project is the same one and still has it; otherwise an
    // empty selection is shown.
    const bool stays = !result.ProjectChanged && opened && SelectionExists(*session_.Current, *opened);
    ShowElementAgain(stays ? *opened : EditorSelection{}, opened, tab);
    if (mainWindow_ && !result.Status.empty()) mainWindow_->ShowStatus(result.Status);
    // Between commands the current project's folder is the working directory.
    SetCurrentDirectoryW(session_.CurrentProjectFolder().c_str());
}

void Wizard::OpenStartProject(const std::filesystem::path& argument) {
    const StartProject start = StartProjectOf(argument, session_.ProgramFolder);
    // `start` is captured by reference; RunProjectCommand calls the lambda before returning, so it
    // is still alive.
    RunProjectCommand([&start](Session& session, Ui& ui) { return gux::OpenStartProject(session, ui, start); });
}

void Wizard::LoadRecentProject(const std::string& name) {
    RunProjectCommand([&name](Session& session, Ui& ui) { return LoadProject(session, ui, name); });
}

std::vector<std::string> Wizard::RecentProjects() const {
    if (recentProjectsFile_.empty()) return {};
    return ExistingRecentProjects(ReadRecentProjects(recentProjectsFile_), session_.ProgramFolder);
}

void Wizard::RunProjectKeyCommand(ProjectKeyCommand command) {
    switch (command) {
        case ProjectKeyCommand::Save:
            RunProjectCommand(SaveCurrentProject);
            break;
        case ProjectKeyCommand::SaveAs:
            RunProjectCommand(SaveCurrentProjectAs);
            break;
        case ProjectKeyCommand::Load:
            RunProjectCommand(LoadProjectFromArchive);
            break;
        case ProjectKeyCommand::Create:
            RunProjectCommand(CreateNewProject);
            break;
        case ProjectKeyCommand::Preview:
            // The preview is not a project command: the editor stays open and the status bar is
            // untouched.
            preview::StartWizardPreview(*this);
            break;
    }
}

bool Wizard::TranslateProjectKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || Editing() || !mainWindow_) return false;
    // Only keys aimed at the main window or its children count; keys in any other top-level window
    // are left to it.
    if (GetAncestor(message.hwnd, GA_ROOT) != MainHwnd()) return false;
    const KeyPress press{static_cast<unsigned>(message.wParam), GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0,
                         GetKeyState(VK_MENU) < 0};
    const std::optional<ProjectKeyCommand> command = ProjectCommandOfKey(press);
    if (!command) return false;
    RunProjectKeyCommand(*command);
    return true;
}

bool Wizard::Editing() {
    return editor_ && editor_->Editor().Mode() == EditorMode::Edit;
}

void Wizard::ShowHistory() {
    if (EditPage* edit = CurrentEditPage(); edit != nullptr && IsWindow(edit->Panel().Hwnd())) {
        edit->Panel().ShowHistory(Editing());
    }
    if (mainWindow_ && mainWindow_->Hwnd() != nullptr) {
        // Any history change puts the status back to ready and shows the project name again.
        mainWindow_->ShowStatus(kStatusReadyText);
        mainWindow_->ShowProjectName();
    }
}

void Wizard::ShowElementAgain(const EditorSelection& show, const std::optional<EditorSelection>& previous,
                              int previousTab) {
    EditPage* edit = CurrentEditPage();
    if (edit == nullptr) return;
    edit->Panel().Rebuild(show);
    OpenEditor(show);
    // Example: a Window on tab 2 before an undo that leaves the same window selected reopens on
    // tab 2; a control, a different element, tab 0 or no editor before (-1) leaves the editor as
    // it opens.
    const bool window = show.Kind == ElementKind::Window || show.Kind == ElementKind::DialogWindow;
    if (editor_ && window && previous == show && previousTab > 0) editor_->ShowTab(previousTab);
}

void Wizard::Undo() {
    MoveInHistory(true);
}

void Wizard::Redo() {
    MoveInHistory(false);
}

void Wizard::MoveInHistory(bool undo) {
    ProjectHistory& history = session_.History;
    // Nothing happens in edit mode, off the Edit page, or with no step to move over.
    if (Editing() || CurrentEditPage() == nullptr || !(undo ? history.CanUndo() : history.CanRedo())) return;
    // The open editor's working copy belongs to the project as it is before the move. A window's editor opens again
    // on the tab it was showing (a control's editor shows its first page until edited).
    const std::optional<EditorSelection> previous = editorSelection_;
    const int previousTab = editor_ ? editor_->CurrentTab() : -1;
    CloseEditor();
    const HistoryMove move = undo ? session_.Undo() : session_.Redo();
    if (!move.Status.Ok()) {
        // A failed move is reported, and the tree is still rebuilt with nothing selected.
        win::Win32Ui(instance_, MainHwnd(), session_.ProgramFolder)
            .ShowMessage(move.Status.Reason, undo ? "Undo..." : "Redo...", MessageStyle::Error);
    }
    const EditorSelection show =
        move.Status.Ok() && SelectionExists(*session_.Current, move.Show) ? move.Show : EditorSelection{};
    ShowElementAgain(show, previous, previousTab);
    if (move.Status.Ok() && mainWindow_) mainWindow_->ShowStatus((undo ? "Undone: " : "Redone: ") + move.Name);
}

bool Wizard::TranslateHistoryKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || (message.wParam != 'Z' && message.wParam != 'Y')) return false;
    if (GetKeyState(VK_CONTROL) >= 0 || CurrentEditPage() == nullptr || Editing()) return false;
    if (GetAncestor(message.hwnd, GA_ROOT) != MainHwnd()) return false;
    // Ctrl+Z undoes; Ctrl+Y or Ctrl+Shift+Z redoes. The key counts as handled even when there is
    // no step to move over, so it never reaches the focused control.
    const bool redo = message.wParam == 'Y' || GetKeyState(VK_SHIFT) < 0;
    MoveInHistory(!redo);
    return true;
}

int Wizard::RunMessageLoop() {
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // Shortcuts come first so the editor's dialog navigation cannot swallow them.
        if (TranslateHistoryKey(message) || TranslateProjectKey(message)) continue;
        if (editor_) {
            HWND page = editor_->PageHwnd();
            // The editor's current page gets dialog keys such as Tab before the editor window that
            // holds it.
            if (page != nullptr && IsDialogMessageA(page, &message)) continue;
            if (editor_->Hwnd() != nullptr && IsDialogMessageA(editor_->Hwnd(), &message)) continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

namespace {

// The wizard's first argument: the project to open instead of the default project. Split here rather than by the
// shell's library, which would bring several more libraries into memory for the whole run.
std::optional<std::filesystem::path> StartArgument() {
    // The wide command line is converted to UTF-8 so file names outside the ANSI code page
    // survive; argument 0 is the program itself.
    const std::vector<std::string> arguments = SplitWindowsCommandLine(Utf8FromWide(GetCommandLineW()));
    if (arguments.size() < 2) return std::nullopt;
    // Made absolute now: initialisation moves the working directory into the default project's folder.
    std::error_code error;
    return std::filesystem::absolute(PathFromUtf8(arguments[1]), error);
}

std::filesystem::path UsersRecentProjectsFile() {
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", folder, MAX_PATH);
    // 0 means no APPDATA variable; MAX_PATH or more means the buffer was too small. Either way the
    // empty path turns the recent list off.
    if (length == 0 || length >= MAX_PATH) return {};
    return std::filesystem::path(folder) / L"GUX Wizard" / L"Recent projects.txt";
}

}  // namespace

int RunWizard(HINSTANCE instance) {
    // The screen is checked before anything is created; a refusal ends the run with 0.
    if (!CheckScreenSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))) return 0;
    const std::optional<std::filesystem::path> start = StartArgument();
    Wizard wizard(instance);
    // On failure the Wizard's destructor still undoes what Initialise did, such as registering
    // classes.
    if (const std::string failure = wizard.Initialise(win::CurrentFolder()); !failure.empty()) {
        win::ShowUtf8MessageBox(nullptr, failure, kCriticalErrorCaption, MB_ICONHAND | MB_TASKMODAL);
        return 0;
    }
    wizard.SetRecentProjectsFile(UsersRecentProjectsFile());
    // Opened before the backdrop exists, so its messages have no owner window and OnProjectChanged
    // has nothing to update.
    if (start) wizard.OpenStartProject(*start);
    if (wizard.CreateBackdrop(true) == nullptr) return 0;
    return wizard.RunMessageLoop();
}

}  // namespace gux
