#pragma once

#include <windows.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editors/design/design_view_state.h"
#include "session/editor_selection.h"
#include "session/file_keeping.h"
#include "session/session.h"
#include "shell/project_commands.h"
#include "shell/project_keys.h"
#include "shell/shell_resources_win.h"

namespace gux {

class BackdropWindow;
class EditorWindow;
class EditPage;
class MainWindow;

// The pages of the main window, as the menu numbers them (command id = 1000 + page).
enum class MainPage { File = 1, Edit = 2, About = 3 };

inline constexpr int kBackdropTimerId = 1;
inline constexpr UINT kBackdropTimerMs = 2000;
inline constexpr DWORD kAppearanceMs = 500;
inline constexpr int kMainWindowWidth = 1020;
inline constexpr int kMainWindowHeight = 760;

// The whole running wizard: its resources, window classes, the session with the current project, the
// backdrop and the main window. One instance lives for the run; tests make one per test against a
// temporary program folder.
class Wizard {
public:
    explicit Wizard(HINSTANCE instance);
    ~Wizard();
    Wizard(const Wizard&) = delete;
    Wizard& operator=(const Wizard&) = delete;

    // Everything before the first window: common controls, classes, pictures, fonts, brushes, the
    // program folder and the default project (whose folder becomes the current directory). Returns an
    // empty text, or the critical error to show.
    [[nodiscard]] std::string Initialise(const std::filesystem::path& programFolder);

    // The full-screen backdrop; its timer opens the main window two seconds later.
    HWND CreateBackdrop(bool animate);
    // The main window with its About page, owned by the backdrop.
    HWND CreateMainWindow(bool animate);
    // Runs until the backdrop is gone; returns the exit code.
    int RunMessageLoop();

    // The backdrop's timer: the first tick opens the main window, later ticks end the program once the
    // main window is gone.
    void OnBackdropTick();
    void OnMainWindowDestroyed();

    // The structure panel's selection: the element the property editor shows from now on.
    void OpenEditor(const EditorSelection& selection);
    void CloseEditor();
    [[nodiscard]] std::optional<EditorSelection> OpenEditorSelection() const { return editorSelection_; }
    // The open property editor's window, or null.
    [[nodiscard]] EditorWindow* Editor() { return editor_.get(); }

    // After a command replaced or renamed the current project: the status bar and the page show it.
    void OnProjectChanged();

    // A project command, from its File page button or its key: its dialogs owned by the main window, the editor of
    // the Edit page opened again afterwards on the project then current, and what it did in the status bar.
    void RunProjectCommand(ProjectCommand command);
    // The project the wizard was started with (a ".gux" file or a project folder) opened instead of the default
    // project; a message when it cannot be, and the default project stays.
    void OpenStartProject(const std::filesystem::path& argument);
    // A click on a project of the File page's recent list: it is loaded as the load dialog's answer would be.
    void LoadRecentProject(const std::string& name);
    // The projects loaded or saved last that are still in the archive, most recent first.
    [[nodiscard]] std::vector<std::string> RecentProjects() const;
    // The user's own file of recent projects (under the application data); empty when there is no such folder.
    void SetRecentProjectsFile(std::filesystem::path file) { recentProjectsFile_ = std::move(file); }

    // A command of the project keys (Ctrl+S, Ctrl+Shift+S, Ctrl+O, Ctrl+N, F5).
    void RunProjectKeyCommand(ProjectKeyCommand command);
    // A key message of the main window that is one of the project commands' keys is acted on, on every page
    // outside edit mode; true when it was.
    bool TranslateProjectKey(const MSG& message);

    // "Undo" and "Redo" (the structure panel's buttons; Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z on the Edit page): the last
    // step taken back or done again, the tree rebuilt with the step's element selected and its editor open in view
    // mode. Nothing while an editor is in edit mode, whose text fields own the keys.
    void Undo();
    void Redo();
    // A key message of the main window that is one of the history's keys is acted on; true when it was.
    bool TranslateHistoryKey(const MSG& message);

    [[nodiscard]] HINSTANCE Instance() const { return instance_; }
    [[nodiscard]] Session& CurrentSession() { return session_; }
    [[nodiscard]] const ShellResources& Resources() const { return resources_; }
    [[nodiscard]] HWND BackdropHwnd() const;
    [[nodiscard]] HWND MainHwnd() const;
    [[nodiscard]] HWND SwitchingHwnd() const;
    [[nodiscard]] MainWindow* Main() { return mainWindow_.get(); }

private:
    void DestroyWindows();
    [[nodiscard]] EditPage* CurrentEditPage() const;
    [[nodiscard]] bool Editing();
    void MoveInHistory(bool undo);
    // On the Edit page: the tree rebuilt with `show` selected and its editor open; a window's editor on the tab
    // `previousTab` when it was open before (`previous`).
    void ShowElementAgain(const EditorSelection& show, const std::optional<EditorSelection>& previous, int previousTab);
    // The panel's "Undo" and "Redo" and the status bar after the history or the editor's mode changed.
    void ShowHistory();

    HINSTANCE instance_;
    Session session_;
    FileKeeping fileKeeping_{session_.History};
    ShellResources resources_;
    bool classesRegistered_ = false;
    std::unique_ptr<BackdropWindow> backdrop_;
    std::unique_ptr<MainWindow> mainWindow_;
    bool mainWindowOpened_ = false;
    std::optional<EditorSelection> editorSelection_;
    // The design views' clipboard, grid and last selection, kept while the wizard runs.
    design::DesignViewState designState_;
    std::filesystem::path recentProjectsFile_;
    // The property editor; its window and its current page are offered every message first.
    std::unique_ptr<EditorWindow> editor_;
};

using MessageBoxFunction = int(WINAPI*)(HWND, LPCSTR, LPCSTR, UINT);

// True when the screen is large enough; otherwise shows the refusal through `show` and returns false.
bool CheckScreenSize(int width, int height, MessageBoxFunction show = &MessageBoxA);

// The body of WinMain: the screen check, initialisation, the backdrop and the message loop.
int RunWizard(HINSTANCE instance);

}  // namespace gux
