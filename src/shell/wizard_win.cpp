#include "shell/wizard_win.h"

#include <commctrl.h>

#include "model/default_project.h"
#include "model/program_folders.h"
#include "preview/preview_win.h"
#include "shell/backdrop_window_win.h"
#include "shell/main_window_win.h"
#include "shell/startup.h"
#include "shell/wizard_classes_win.h"

namespace gux {

bool CheckScreenSize(int width, int height, MessageBoxFunction show) {
    if (ScreenIsLargeEnough(width, height)) return true;
    show(nullptr, kScreenTooSmallMessage, kErrorCaption, MB_ICONHAND | MB_SYSTEMMODAL);
    return false;
}

Wizard::Wizard(HINSTANCE instance) : instance_(instance) {
    session_.Today = TodayAsCreationDate;
}

Wizard::~Wizard() {
    DestroyWindows();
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
    SetCurrentDirectoryA(ProjectFolder(programFolder, kDefaultProjectName).string().c_str());
    if (const FileStatus status = LoadDefaultProject(session_); !status.Ok()) return DefaultProjectFailure(status);
    return {};
}

HWND Wizard::CreateBackdrop(bool animate) {
    backdrop_ = std::make_unique<BackdropWindow>(*this);
    return backdrop_->Create(animate);
}

HWND Wizard::CreateMainWindow(bool animate) {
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
    if (!mainWindowOpened_) {
        CreateMainWindow(true);
    } else if (MainHwnd() == nullptr && backdrop_) {
        DestroyWindow(backdrop_->Hwnd());
    }
}

void Wizard::OnMainWindowDestroyed() {
    CloseEditor();
}

void Wizard::OpenEditor(const EditorSelection& selection) {
    CloseEditor();
    // The property editor's window will open here, in the Edit page's editor area.
    editorSelection_ = selection;
}

void Wizard::CloseEditor() {
    if (editorWindow_ != nullptr) DestroyWindow(editorWindow_);
    editorWindow_ = nullptr;
    editorPage_ = nullptr;
    editorSelection_.reset();
}

void Wizard::OnProjectChanged() {
    if (mainWindow_) mainWindow_->ShowProjectName();
}

int Wizard::RunMessageLoop() {
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (editorPage_ != nullptr && IsWindow(editorPage_) && IsDialogMessageA(editorPage_, &message)) continue;
        if (editorWindow_ != nullptr && IsWindow(editorWindow_) && IsDialogMessageA(editorWindow_, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

int RunWizard(HINSTANCE instance) {
    if (!CheckScreenSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))) return 0;
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    Wizard wizard(instance);
    if (const std::string failure = wizard.Initialise(folder); !failure.empty()) {
        MessageBoxA(nullptr, failure.c_str(), kCriticalErrorCaption, MB_ICONHAND | MB_TASKMODAL);
        return 0;
    }
    if (wizard.CreateBackdrop(true) == nullptr) return 0;
    return wizard.RunMessageLoop();
}

}  // namespace gux
