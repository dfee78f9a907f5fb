/*
 * Keeps the single preview of a project: the host it came with, the window classes it registered,
 * the wallpaper, and one surface and handle slot per window number. Start takes the host and
 * registers one class per standard window. It then either opens window 1 itself or registers the
 * wallpaper class and creates the wallpaper. CreatePreviewWindow picks a standard window or a
 * dialog by the record's WindowType. Each surface is stored in windows_ before its window exists,
 * and the window fills handles_ itself through SetWindowHandle. End only reports to the host,
 * while ShutDown destroys what is open and unregisters the classes.
 */
#include "preview/preview_state_win.h"

#include <algorithm>

#include "model/plain_file_name.h"
#include "model/style_tables.h"
#include "preview/preview_dialog.h"
#include "preview/preview_rules.h"
#include "preview/preview_window_win.h"
#include "preview/wallpaper_window_win.h"
#include "preview/window_placement.h"
#include "win/dialog_template_win.h"
#include "win/window_appearance_win.h"

namespace gux::preview {
namespace {

// A class background may be a system colour index plus one, cast to HBRUSH, so no brush object is
// made or released for it.
HBRUSH SystemColourClassBrush(int colour) {
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(colour + 1));
}

// Kind 0 loads the cursor file and owns the result. A standard kind borrows a shared system cursor
// loaded with a null instance. Any other kind leaves the class without a cursor.
Cursor MakeClassCursor(std::int32_t cursorKind, const std::filesystem::path& file) {
    if (cursorKind == 0) {
        return Cursor::Owned(static_cast<HCURSOR>(LoadPicture(file, IMAGE_CURSOR)));
    }
    if (const auto standard = StandardCursor(cursorKind)) {
        return Cursor::Shared(LoadCursorA(nullptr, MAKEINTRESOURCEA(*standard)));
    }
    return {};  // 14: no class cursor
}

// Width and height of the client area, used to place child windows inside a parent and to fit a
// window's client area.
Size ClientSizeOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right - client.left, client.bottom - client.top};
}

}  // namespace

// A function-local static built on first use; the private constructor keeps it the only instance.
Preview& Preview::Instance() {
    static Preview preview;
    return preview;
}

// The stored name is cut at its NUL and trimmed of blanks before it is joined to folder_ and the
// extension, so padding in the record never reaches the path.
std::filesystem::path Preview::PathOf(const PathText& stored, std::string_view extension) const {
    return StoredFileIn(folder_, AdjustedName(stored.Raw()), extension);
}

// Numbers run from 1 to kMaxWindows and map to slot number-1. Anything else, or a window that is
// not open, gives null.
HWND Preview::WindowHandle(int number) const {
    if (number < 1 || number > kMaxWindows) return nullptr;
    return handles_[static_cast<std::size_t>(number - 1)];
}

// The range check inside WindowHandle also guards the windows_ index below. A closed window
// answers null even while its surface is still kept.
HWND Preview::ControlHandle(int window, ControlKind kind, int number) const {
    if (WindowHandle(window) == nullptr) return nullptr;
    const PreviewSurface* surface = windows_[static_cast<std::size_t>(window - 1)].get();
    return surface != nullptr ? surface->ControlHandle(kind, number) : nullptr;
}

// Called by the windows themselves on creation and destruction; out-of-range numbers are ignored.
void Preview::SetWindowHandle(int number, HWND window) {
    if (number >= 1 && number <= kMaxWindows) handles_[static_cast<std::size_t>(number - 1)] = window;
}

HWND Preview::WallpaperHandle() const {
    return wallpaper_ ? wallpaper_->Hwnd() : nullptr;
}

// A second Start while running, or a null host, does nothing. running_ is set before OnStart and
// before any failure path, so End can clear it and tell the host. Classes left from an earlier run
// are unregistered first, because registering an existing class name fails.
void Preview::Start(std::unique_ptr<EngineHost> host) {
    if (running_ || !host) return;
    host_ = std::move(host);
    folder_ = host_->PictureFolder();
    ForgetClosedWindows();
    running_ = true;
    host_->OnStart();

    if (classesRegistered_) UnregisterPreviewClasses();
    if (!RegisterPreviewClasses()) {
        End();
        return;
    }
    classesRegistered_ = true;

    // Without a wallpaper, window 1 is opened here with no explicit owner, so ResolveParent gives
    // it the host's default owner. With a wallpaper, opening window 1 is left to the wallpaper
    // window.
    if (!WallpaperPresent()) {
        CreatePreviewWindow(1);
        return;
    }
    if (wallpaperClassRegistered_) UnregisterWallpaperClass();
    if (!RegisterWallpaperClass()) {
        End();
        return;
    }
    wallpaperClassRegistered_ = true;
    CreateWallpaperWindow();
}

// Classes are registered in number order, and records other than WindowType::Window are skipped.
// The handles put into wc are borrowed from `registered`, which keeps owning them after it is
// moved into classes_, so they live as long as the class.
bool Preview::RegisterPreviewClasses() {
    const Project& project = CurrentProject();
    const int count = project.WindowCount();
    for (int number = 1; number <= count; ++number) {
        const WindowRecord& window = project.Window(number);
        if (static_cast<WindowType>(window.WindowType) != WindowType::Window) continue;
        RegisteredClass registered;
        registered.Name = PreviewClassName(number);
        registered.Background =
            MakeClassBrush(window.BrushKind, window.BrushValue, SystemColourClassBrush(COLOR_BACKGROUND));
        registered.ClassCursor = MakeClassCursor(window.CursorKind, PathOf(window.CursorFile, ".cur"));
        registered.LargeIcon = MakeIcon(window.IconKind, PathOf(window.IconFile, ".ico"));
        registered.SmallIcon = MakeIcon(window.SmallIconKind, PathOf(window.SmallIconFile, ".ico"));

        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.style = ComposeStyle(kClassStyleTable, window.ClassStyleFlags);
        wc.lpfnWndProc = PreviewWindow::Procedure;
        wc.hInstance = host_->Instance();
        wc.hCursor = registered.ClassCursor.Get();
        wc.hbrBackground = registered.Background.Get();
        wc.hIcon = registered.LargeIcon.Get();
        wc.hIconSm = registered.SmallIcon.Get();
        wc.lpszClassName = registered.Name.c_str();
        // On failure `registered` was never moved, so its brush, cursor and icons are released
        // when it leaves scope.
        if (RegisterClassExA(&wc) == 0) {
            // Nothing of a failed round stays registered, so that the next preview can register again.
            UnregisterPreviewClasses();
            return false;
        }
        classes_.push_back(std::move(registered));
    }
    return true;
}

// Classes are unregistered before classes_ is cleared, so no registered class ever refers to a
// released brush, cursor or icon.
void Preview::UnregisterPreviewClasses() {
    for (const RegisteredClass& registered : classes_) UnregisterClassA(registered.Name.c_str(), host_->Instance());
    classes_.clear();  // releases the brushes, cursors and icons made for them
    classesRegistered_ = false;
}

// Unlike the window classes, the wallpaper class always uses the arrow cursor and icons read from
// files (kind 0). Its flag wallpaperClassRegistered_ is set by Start, not here.
bool Preview::RegisterWallpaperClass() {
    const WallpaperRecord& wallpaper = CurrentProject().Parameters.Wallpaper;
    wallpaperClass_.Name = kWallpaperClassName;
    wallpaperClass_.Background =
        MakeClassBrush(wallpaper.BrushKind, wallpaper.BrushValue, SystemColourClassBrush(COLOR_BACKGROUND));
    wallpaperClass_.ClassCursor = Cursor::Shared(LoadCursorA(nullptr, IDC_ARROW));
    wallpaperClass_.LargeIcon = MakeIcon(0, PathOf(wallpaper.IconFile, ".ico"));
    wallpaperClass_.SmallIcon = MakeIcon(0, PathOf(wallpaper.SmallIconFile, ".ico"));

    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_OWNDC;
    wc.lpfnWndProc = WallpaperWindow::Procedure;
    wc.hInstance = host_->Instance();
    wc.hCursor = wallpaperClass_.ClassCursor.Get();
    wc.hbrBackground = wallpaperClass_.Background.Get();
    wc.hIcon = wallpaperClass_.LargeIcon.Get();
    wc.hIconSm = wallpaperClass_.SmallIcon.Get();
    wc.lpszClassName = kWallpaperClassName;
    if (RegisterClassExA(&wc) != 0) return true;
    // A failed registration drops the objects made for it.
    wallpaperClass_ = {};
    return false;
}

void Preview::UnregisterWallpaperClass() {
    UnregisterClassA(kWallpaperClassName, host_->Instance());
    wallpaperClass_ = {};
    wallpaperClassRegistered_ = false;
}

// The wallpaper is titled with the application's visible name and owned by the host's default
// owner. If it cannot be created the preview ends, since in the wallpaper path Start opens no
// window itself.
void Preview::CreateWallpaperWindow() {
    const ProgramParameters& parameters = CurrentProject().Parameters;
    wallpaper_ = std::make_unique<WallpaperWindow>(parameters.Wallpaper);
    const std::string title(parameters.ApplicationName.Visible());
    if (wallpaper_->Create(host_->Instance(), title.c_str(), host_->DefaultOwner()) == nullptr) {
        wallpaper_.reset();
        End();
        return;
    }
    host_->OnWallpaperShown();
}

// Without a wallpaper, every window is owned by the host's default owner. With one, ParentMode 0
// makes a top-level window, ParentWndNumber 0 puts it under the wallpaper, and any other number
// names a window, which gives null while that window is closed.
HWND Preview::ResolveParent(const WindowRecord& window) const {
    if (!WallpaperPresent()) return host_->DefaultOwner();
    if (window.ParentMode == 0) return nullptr;
    if (window.ParentWndNumber == 0) return WallpaperHandle();
    return WindowHandle(window.ParentWndNumber);
}

// Writes the bitmap's size into the record itself, so InitialRect and the later fitting use the
// loaded size.
void Preview::TakeSizeFromImage(WindowRecord& window) const {
    // A file may ask for the size of an image it does not have: the stored size stands then.
    if (static_cast<SizeMode>(window.SizeMode) != SizeMode::ClientFromImage || window.ImageCount() == 0) return;
    // Only image 1 is measured; the bitmap is released when `bitmap` leaves scope.
    win::UniqueBitmap bitmap(LoadBitmapFile(PathOf(window.Image(1).Image.ImageFile, ".bmp")));
    const SIZE size = BitmapSize(bitmap.Get());
    window.WindowWidth = size.cx;
    window.WindowHeight = size.cy;
}

// A top-level window, or one whose parent is not open, is placed against the screen size. A window
// with a parent is computed against the parent's client size and then handed to MoveOnto with the
// parent's client origin in screen coordinates.
Rect32 Preview::InitialRect(int number, HWND parent) const {
    const WindowRecord& window = Window(number);
    const WindowPlacement placement = PlacementOf(window);
    const Rect32 size{0, 0, window.WindowWidth, window.WindowHeight};
    if (window.ParentMode == 0 || parent == nullptr) {
        return ComputeWindowRect(placement, size, {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    }
    // A window with a parent is placed in the parent's client area, wherever the parent is on the screen.
    POINT origin{0, 0};
    ClientToScreen(parent, &origin);
    return MoveOnto(placement, ComputeWindowRect(placement, size, ClientSizeOf(parent)), {origin.x, origin.y});
}

// Numbers out of range and windows already open are refused. A surface still kept from a closed
// window is released first, so each opening gets a fresh surface.
void Preview::CreatePreviewWindow(int number, HWND owner) {
    if (number < 1 || number > kMaxWindows || WindowHandle(number) != nullptr) return;
    windows_[static_cast<std::size_t>(number - 1)].reset();
    if (static_cast<WindowType>(Window(number).WindowType) == WindowType::Window) {
        CreateStandardWindow(number, owner);
    } else {
        CreateDialogWindow(number, owner);
    }
}

// Unlike CreatePreviewWindow, the number is checked against the project's window count. If window
// `from` is not open its handle is null, and the record's own owner is used.
void Preview::OpenWindowFrom(int number, int from) {
    if (number < 1 || number > CurrentProject().WindowCount()) return;
    if (HWND open = WindowHandle(number)) {
        if (IsIconic(open)) ShowWindow(open, SW_RESTORE);
        SetForegroundWindow(open);
        return;
    }
    CreatePreviewWindow(number, WindowHandle(from));
}

// The style words are composed from the record's switch arrays through the style tables. An
// explicit owner takes precedence over the parent the record names.
void Preview::CreateStandardWindow(int number, HWND owner) {
    WindowRecord& window = Window(number);
    DWORD style = ComposeStyle(kWindowStyleTable, window.WindowStyleFlags);
    const DWORD exStyle = ComposeStyle(kExStyleTable, window.ExStyleFlags);
    TakeSizeFromImage(window);
    const HWND parent = owner != nullptr ? owner : ResolveParent(window);
    const bool animated = window.AppearanceAnimated != 0;
    // Shown once its client area has its size: a window of many controls is then painted once, not twice.
    style &= ~static_cast<DWORD>(WS_VISIBLE);
    const WindowPlacement placement = PlacementOf(window);
    const Rect32 rect = InitialRect(number, parent);

    auto surface = std::make_unique<PreviewWindow>(number);
    PreviewWindow* created = surface.get();
    // The surface is stored before CreateWindowExA and passed as its creation parameter. WM_CREATE
    // arrives during that call, and OnCreate registers the handle there.
    windows_[static_cast<std::size_t>(number - 1)] = std::move(surface);
    const std::string className = PreviewClassName(number);
    const std::string title(window.WindowTitle.Visible());
    // A child window has no menu bar (its menu handle would be its identifier). The client area fitted below is
    // measured with the menu bar in place, so the bar goes above the designed client area.
    const HMENU menuBar = (style & WS_CHILD) != 0 ? nullptr : host_->MenuBarOf(number);
    HWND handle =
        CreateWindowExA(exStyle, className.c_str(), title.c_str(), style, rect.Left, rect.Top, rect.Right - rect.Left,
                        rect.Bottom - rect.Top, parent, menuBar, host_->Instance(), created);
    if (handle == nullptr) {
        // A menu handed to a window that was never made has no owner to destroy it, so it is
        // destroyed here.
        if (menuBar != nullptr) DestroyMenu(menuBar);
        OnWindowNotCreated(number);
        return;
    }
    // Unless the size mode is Outer, the designed size was used as the outer size. The client area
    // the window really got is measured, and the window is resized so that area matches, without
    // repainting since it is still hidden.
    if (static_cast<SizeMode>(window.SizeMode) != SizeMode::Outer) {
        RECT placed{};
        GetWindowRect(handle, &placed);
        const Rect32 fitted = FitClientArea(placement, rect, ClientSizeOf(handle), {placed.left, placed.top});
        MoveWindow(handle, fitted.Left, fitted.Top, fitted.Right - fitted.Left, fitted.Bottom - fitted.Top, FALSE);
    }
    // A window that is not animated appears with time 0.
    win::ShowAppearing(handle, animated ? static_cast<DWORD>(window.AppearanceTime) : 0);
    // The whole client area is invalidated so the first WM_PAINT covers all of it.
    InvalidateRect(handle, nullptr, FALSE);
}

// Dialogs are built from a template in dialog units, so the pixel rectangle is converted with the
// system's dialog base units, LOWORD horizontal and HIWORD vertical.
void Preview::CreateDialogWindow(int number, HWND owner) {
    WindowRecord& window = Window(number);
    TakeSizeFromImage(window);
    const HWND parent = owner != nullptr ? owner : ResolveParent(window);
    const bool modal = static_cast<WindowType>(window.WindowType) == WindowType::ModalDialog;
    const bool systemDefault = static_cast<PlacementMode>(window.PlacementMode) == PlacementMode::SystemDefault;
    Rect32 rect = InitialRect(number, parent);
    // A dialog has no system default position: its template puts it at the owner's corner and it stays there.
    if (systemDefault) rect = {0, 0, window.WindowWidth, window.WindowHeight};
    const LONG baseUnits = GetDialogBaseUnits();
    const win::DialogDescription description =
        PreviewDialogDescription(window, ToDialogUnits(rect, LOWORD(baseUnits), HIWORD(baseUnits)));

    // The surface keeps the pixel origin for PlaceDialog, which sets the real pixel size once the
    // dialog exists.
    auto surface = std::make_unique<PreviewDialog>(number, modal, Point{rect.Left, rect.Top});
    PreviewDialog* created = surface.get();
    windows_[static_cast<std::size_t>(number - 1)] = std::move(surface);
    const LPARAM parameter = reinterpret_cast<LPARAM>(created);
    // A modal dialog runs inside this call until it ends; only -1 counts as not created.
    if (modal) {
        // AppearanceAnimated has no effect on a modal dialog: the dialog manager shows it.
        if (win::RunDialogFromDescription(host_->Instance(), parent, description, PreviewDialog::Procedure,
                                          parameter) == -1) {
            OnWindowNotCreated(number);
        }
        return;
    }
    // A modeless dialog gets the appearance time, or 0 when it is not animated.
    const DWORD animation = window.AppearanceAnimated != 0 ? static_cast<DWORD>(window.AppearanceTime) : 0;
    HWND handle = win::CreateDialogFromDescription(host_->Instance(), parent, description, PreviewDialog::Procedure,
                                                   parameter, animation);
    if (handle == nullptr) {
        OnWindowNotCreated(number);
        return;
    }
    InvalidateRect(handle, nullptr, FALSE);
}

void Preview::OnWindowNotCreated(int number) {
    // Without window 1 nothing would ever end the preview; with a wallpaper, its next tick does.
    if (number == 1 && !WallpaperPresent()) End();
}

// A surface whose window reports no handle is released; the surfaces of open windows stay.
void Preview::ForgetClosedWindows() {
    for (auto& surface : windows_) {
        if (surface && surface->Handle() == nullptr) surface.reset();
    }
    if (wallpaper_ && wallpaper_->Hwnd() == nullptr) wallpaper_.reset();
}

// running_ is cleared before the host hears of it. `posted` is passed on as given: true from a
// standard window 1, false from a dialog.
void Preview::End(bool posted) {
    running_ = false;
    if (host_) host_->OnEnd(posted);
}

// Close destroys a window or sends SC_CLOSE to a modal dialog; that window's clean-up then ends
// the preview or leaves it to the wallpaper.
void Preview::OnBack() {
    if (PreviewSurface* first = windows_[0].get(); first != nullptr && first->Handle() != nullptr) {
        first->Close();
        return;
    }
    // Window 1 is not open yet (the wallpaper's delay) or could not be opened: "Back" still leads back to
    // the wizard.
    if (HWND wallpaper = WallpaperHandle()) {
        DestroyWindow(wallpaper);
    } else {
        End();
    }
}

// Windows are destroyed before their classes are unregistered, because Windows refuses to
// unregister a class that still has windows. Unlike End, this does not tell the host.
void Preview::ShutDown() {
    for (auto& surface : windows_) {
        if (surface && surface->Handle() != nullptr) DestroyWindow(surface->Handle());
    }
    if (HWND wallpaper = WallpaperHandle()) DestroyWindow(wallpaper);
    // Releases the surfaces whose windows are now gone.
    ForgetClosedWindows();
    if (classesRegistered_) UnregisterPreviewClasses();
    if (wallpaperClassRegistered_) UnregisterWallpaperClass();
    running_ = false;
}

}  // namespace gux::preview
