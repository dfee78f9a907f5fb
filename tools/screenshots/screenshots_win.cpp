// gux_screenshots.exe: starts the wizard in the current folder (a program folder), walks it through the
// scenes that the documents show and saves the screen of each as a 24-bit BMP in the folder named on the
// command line. tools/screenshots.sh runs it under Xvfb and turns the pictures into PNG files.
//   gux_screenshots.exe FOLDER                    the editors, the design view, the pickers and the preview
//   gux_screenshots.exe FOLDER tutorial           the steps of docs/tutorial.md, from the start to the generation
//   gux_screenshots.exe FOLDER program PROGRAM    the tutorial's program, started, given a = 2 and "Plot" pressed

#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "dialogs/colour_from_image_win.h"
#include "dialogs/name_dialog_win.h"
#include "dialogs/picker_rules.h"
#include "dialogs/pickers_win.h"
#include "editors/controls/button_editor.h"
#include "editors/design/design_page_win.h"
#include "editors/editor_window_win.h"
#include "editors/window/menu_page_win.h"
#include "editors/window/window_editor.h"
#include "model/new_controls.h"
#include "session/editor_selection.h"
#include "preview/placement_preview_win.h"
#include "shell/edit_page_win.h"
#include "shell/file_page_win.h"
#include "shell/main_window_win.h"
#include "shell/wizard_preview_win.h"
#include "shell/wizard_win.h"

namespace {

// Runs this thread's message loop for `ms` milliseconds, dispatching every queued message and
// sleeping 10 ms between rounds. The wizard's windows belong to this thread, so every wait in this
// file goes through Pump; a plain Sleep would leave them unpainted and their posted commands
// unhandled.
void Pump(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

// The whole screen, or the part `area` of it, as a bottom-up 24-bit BMP file.
bool SaveScreen(const std::string& file, const RECT* area = nullptr) {
    // Without `area`, the whole primary screen is captured, sized from the system metrics.
    const RECT whole{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const RECT& shot = area != nullptr ? *area : whole;
    const int width = shot.right - shot.left;
    const int height = shot.bottom - shot.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, shot.left, shot.top, SRCCOPY);
    // The bitmap is taken back out of the memory DC before GetDIBits reads it, as GetDIBits
    // requires.
    SelectObject(memory, previous);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    // A positive height asks GetDIBits for bottom-up rows, the order that BMP files store.
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    // Each row of 3 bytes per pixel is padded to a multiple of 4. A width of 101 gives 303 bytes,
    // and (303 + 3) & ~3 = 304.
    const int stride = (width * 3 + 3) & ~3;
    std::vector<char> pixels(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), reinterpret_cast<BITMAPINFO*>(&header),
              DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    BITMAPFILEHEADER fileHeader{};
    // The bytes 'B' and 'M' of the BMP file signature, stored little-endian.
    fileHeader.bfType = 0x4D42;
    // The pixels follow the two headers directly, because the 24-bit format has no colour table.
    fileHeader.bfOffBits = sizeof fileHeader + sizeof header;
    fileHeader.bfSize = fileHeader.bfOffBits + static_cast<DWORD>(pixels.size());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&fileHeader), sizeof fileHeader);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    // True only if every write reached the stream without error.
    return static_cast<bool>(out);
}

// Once a top-level window with `caption` is up: `fill` types into it, the screen is saved into `file` and the
// window is told `button`.
std::thread AnswerDialogLater(std::string caption, std::string file, std::function<void(HWND)> fill, int button) {
    // The thread owns moved copies of its arguments, so the caller's strings may go away before it
    // runs; the caller must join it.
    return std::thread([caption = std::move(caption), file = std::move(file), fill = std::move(fill), button] {
        HWND dialog = nullptr;
        // Polls every 20 ms for up to 500 tries, about 10 seconds, and gives up silently if no
        // window with that caption appears.
        for (int i = 0; i < 500 && dialog == nullptr; ++i) {
            Sleep(20);
            dialog = FindWindowA(nullptr, caption.c_str());
        }
        if (dialog == nullptr) return;
        if (fill) fill(dialog);
        // Half a second for the dialog to paint the typed text before the shot.
        Sleep(500);
        SaveScreen(file);
        // Posted rather than sent, since this thread does not own the dialog; the command carries
        // the button's id.
        PostMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(button), 0);
    });
}

// Saves the screen once a top-level window with `caption` is up, then closes it with `button`.
std::thread ShootDialogLater(std::string caption, std::string file, int button) {
    return AnswerDialogLater(std::move(caption), std::move(file), {}, button);
}

// Row 0 is the root, and each further row steps to the next visible item, so collapsed branches
// are skipped. A row past the end passes a null item.
void SelectTreeRow(HWND tree, int row) {
    HTREEITEM item = TreeView_GetRoot(tree);
    for (int i = 0; i < row && item != nullptr; ++i) item = TreeView_GetNextVisible(tree, item);
    SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

// A drag on the design view's surface, in the window's client coordinates.
void DragOnSurface(HWND surface, POINT from, POINT to) {
    // Down, a move to the midpoint, a move to the end, and up, all sent synchronously, so the
    // surface sees a drag with one step between its ends. Equal ends make a plain click.
    SendMessageA(surface, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    SendMessageA(surface, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((from.x + to.x) / 2, (from.y + to.y) / 2));
    SendMessageA(surface, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    SendMessageA(surface, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    Pump(100);
}

// Presses a button of the File page; the dialogs it opens are answered by the threads already waiting for them.
void PressOnFilePage(gux::Wizard& wizard, int id) {
    // Shows the File page first, so that CurrentPage is the page holding the button `id`.
    SendMessageA(wizard.MainHwnd(), WM_COMMAND, gux::kCmdFile, 0);
    Pump(300);
    // A dialog opened by this click is closed only by a thread started before this call.
    SendMessageA(GetDlgItem(wizard.Main()->CurrentPage()->PageHwnd(), id), BM_CLICK, 0, 0);
    Pump(300);
}

// The steps of docs/tutorial.md in a fresh wizard, each step's picture named after it.
int TutorialScenes(gux::Wizard& wizard, const std::string& out) {
    // One second for the wizard's windows to appear before the first shot.
    Pump(1000);
    SaveScreen(out + "tutorial-start.bmp");

    // Started before the press so that it is already waiting when the name dialog opens. It types
    // the name and confirms, and join waits until it has done so.
    std::thread naming = AnswerDialogLater(
        "Create New Project...", out + "tutorial-create.bmp",
        [](HWND dialog) { SetDlgItemTextA(dialog, gux::kNameFieldId, "Tutorial"); }, gux::kNameOkId);
    PressOnFilePage(wizard, gux::kCmdCreateNewProject);
    naming.join();

    // The static moved by its right part, which the button does not cover, then sized by its bottom right grip.
    SendMessageA(wizard.MainHwnd(), WM_COMMAND, gux::kCmdEdit, 0);
    Pump(300);
    // Opens the editor of window 1 of the project just created.
    wizard.OpenEditor(gux::WindowSelection(*wizard.CurrentSession().Current, 1));
    wizard.Editor()->ShowTab(gux::kDesignTab);
    Pump(300);
    auto* design = dynamic_cast<gux::design::DesignPage*>(wizard.Editor()->Page());
    // If the shown page is not the design page, the run ends with status 1.
    if (design == nullptr) return 1;
    HWND surface = design->Surface().Hwnd();
    DragOnSurface(surface, {150, 30}, {140, 70});
    DragOnSurface(surface, {200, 85}, {290, 160});
    Pump(500);
    SaveScreen(out + "tutorial-drag.bmp");

    // The edit box and the button drawn by a click each with the toolbox, their descriptions given.
    const struct {
        int tool;
        const char* caption;
        const char* description;
        POINT at;
    } drawn[] = {{2, "Add New Edit Box Now...", "The number a", {70, 20}},
                 {0, "Add New Button Now...", "Plots sin(a t)", {180, 10}}};
    // Each tool is chosen by its button, kToolFirstId plus the tool's index, and then the surface
    // is clicked at `at`. The description dialog that the click opens is answered by a thread
    // started just before.
    for (const auto& control : drawn) {
        SendMessageA(GetDlgItem(design->Hwnd(), gux::design::kToolFirstId + control.tool), BM_CLICK, 0, 0);
        Pump(100);
        const std::string description = control.description;
        std::thread describing([caption = std::string(control.caption), description] {
            HWND dialog = nullptr;
            for (int i = 0; i < 500 && dialog == nullptr; ++i) {
                Sleep(20);
                dialog = FindWindowA(nullptr, caption.c_str());
            }
            if (dialog == nullptr) return;
            Sleep(300);
            SetDlgItemTextA(dialog, gux::kPickerDescriptionId, description.c_str());
            PostMessageA(dialog, WM_COMMAND, gux::kPickerConfirmId, 0);
        });
        DragOnSurface(surface, control.at, control.at);
        describing.join();
    }
    SendMessageA(surface, WM_KEYDOWN, VK_ESCAPE, 0);
    Pump(500);
    SaveScreen(out + "tutorial-add.bmp");

    // The new button's caption typed in edit mode; the picture before it is saved.
    wizard.OpenEditor({gux::ElementKind::Button, 1, 2});
    Pump(300);
    // Edit mode is entered before the caption field is changed. EM_SETSEL 0, -1 selects all of its
    // text, and EM_REPLACESEL puts "Plot" in its place.
    SendMessageA(wizard.Editor()->Hwnd(), WM_COMMAND, gux::kCmdEditParameters, 0);
    HWND caption = GetDlgItem(wizard.Editor()->PageHwnd(), gux::kButtonCaptionId);
    SendMessageA(caption, EM_SETSEL, 0, -1);
    SendMessageA(caption, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("Plot"));
    Pump(500);
    SaveScreen(out + "tutorial-caption.bmp");
    // Saving keeps the new caption for the preview and the generation that follow.
    SendMessageA(wizard.Editor()->Hwnd(), WM_COMMAND, gux::kCmdSaveParameters, 0);
    Pump(300);

    gux::preview::StartWizardPreview(wizard);
    Pump(2500);
    SaveScreen(out + "tutorial-preview.bmp");
    // The preview's switching window is found by its class and told to go back; when it is absent,
    // the step is skipped.
    if (HWND switching = FindWindowA("SwitchingWnd", nullptr)) {
        SendMessageA(switching, WM_COMMAND, gux::preview::kCmdBack, 0);
    }
    Pump(1000);

    std::thread generating = AnswerDialogLater(
        "Create FORTRAN Project Directory...", out + "tutorial-generate-name.bmp",
        [](HWND dialog) { SetDlgItemTextA(dialog, gux::kNameFieldId, "Tutorial"); }, gux::kNameOkId);
    // Both threads are waiting before the press: one names the program folder, and the other
    // shoots and dismisses the message that follows.
    std::thread told = ShootDialogLater("Create Fortran Project...", out + "tutorial-generate.bmp", IDOK);
    PressOnFilePage(wizard, gux::kCmdGenerateFortranProgram);
    generating.join();
    told.join();
    return 0;
}

// The program at `program` started in its folder; "2" typed into its edit box and "Plot" pressed; its window's
// picture.
int ProgramScene(const std::string& program, const std::string& out) {
    // The folder is the part of the path before the last slash or backslash.
    const std::string folder = program.substr(0, program.find_last_of("\\/"));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // Quoted so that a path with blanks stays one argument.
    std::string commandLine = "\"" + program + "\"";
    // Started with its own folder as the current directory.
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process)) {
        return 1;
    }
    HWND window = nullptr;
    // Up to 1500 tries of 20 ms, about 30 seconds, for the program's window to appear.
    for (int i = 0; i < 1500 && window == nullptr; ++i) {
        Sleep(20);
        window = FindWindowA(nullptr, "First Application Window");
    }
    int status = 1;
    if (window != nullptr) {
        // A further second before typing into the started program.
        Sleep(1000);
        HWND edit = FindWindowExA(window, nullptr, "Edit", nullptr);
        HWND plot = FindWindowExA(window, nullptr, "Button", "Plot");
        // When either control is missing, no shot is taken and the status stays 1.
        if (edit != nullptr && plot != nullptr) {
            SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("2"));
            SendMessageA(plot, BM_CLICK, 0, 0);
            Sleep(1500);
            RECT place{};
            GetWindowRect(window, &place);
            // Only the program's window is saved, by its screen rectangle.
            status = SaveScreen(out + "tutorial-program.bmp", &place) ? 0 : 1;
        }
        // The window is closed whether or not the shot succeeded. The process then gets up to 10
        // seconds to end before its handles are closed.
        PostMessageA(window, WM_CLOSE, 0, 0);
    }
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    // FOLDER [tutorial | program PROGRAM]
    const std::string arguments(commandLine);
    const std::size_t space = arguments.find(' ');
    const std::string out = arguments.substr(0, space) + "\\";
    const std::string rest = space == std::string::npos ? "" : arguments.substr(space + 1);
    // rfind at position 0 only tests whether rest starts with "program ", and substr(8) skips
    // those eight characters.
    if (rest.rfind("program ", 0) == 0) {
        // A path with blanks comes quoted.
        std::string program = rest.substr(8);
        if (program.size() >= 2 && program.front() == '"' && program.back() == '"') {
            program = program.substr(1, program.size() - 2);
        }
        return ProgramScene(program, out);
    }
    const bool tutorial = rest == "tutorial";
    // The tutorial's wizard keeps its recent projects beside the pictures, not in the user's settings.
    if (tutorial) SetEnvironmentVariableA("APPDATA", arguments.substr(0, space).c_str());
    char folder[MAX_PATH] = {};
    // The current folder must be the program folder; it is passed to Initialise and used for the
    // wallpaper picture further down.
    GetCurrentDirectoryA(MAX_PATH, folder);
    gux::Wizard wizard(instance);
    // A non-empty result from Initialise ends the run with status 1.
    if (!wizard.Initialise(folder).empty()) return 1;
    wizard.CreateBackdrop(false);
    wizard.CreateMainWindow(false);
    if (tutorial) return TutorialScenes(wizard, out);
    Pump(500);
    SendMessageA(wizard.MainHwnd(), WM_COMMAND, gux::kCmdEdit, 0);
    Pump(300);
    auto* edit = dynamic_cast<gux::EditPage*>(wizard.Main()->CurrentPage());
    if (edit == nullptr) return 1;
    SelectTreeRow(edit->Panel().Tree(), 1);
    SelectTreeRow(edit->Panel().Tree(), 0);
    Pump(500);
    SaveScreen(out + "editor-view.bmp");
    gux::EditorWindow* editor = wizard.Editor();
    if (editor == nullptr) return 1;
    // Each scene enters edit mode for its shot and restores the parameters afterwards, so the next
    // scene starts from the stored values.
    SendMessageA(editor->Hwnd(), WM_COMMAND, gux::kCmdEditParameters, 0);
    Pump(500);
    SaveScreen(out + "editor-edit.bmp");
    SendMessageA(editor->Hwnd(), WM_COMMAND, gux::kCmdRestoreParameters, 0);

    // Two background images for window 1, drawn from pictures the project already has.
    {
        // The images go straight into window 1 of the current project, not through the session,
        // and the results of Add are ignored.
        gux::WindowRecord& window = wizard.CurrentSession().Current->Window(1);
        const char* pictures[2] = {"Wallpaper", "Static_001_001"};
        for (int n = 1; n <= 2; ++n) {
            gux::BackgroundImageRecord image = gux::NewBackgroundImage(1, n, {64, 64, 8});
            image.Image.ImageFile.Assign(pictures[n - 1]);
            image.PlacementMode = n == 1 ? 2 : 6;
            image.Image.DrawMode = n == 1 ? 1 : 3;
            image.SizeFromImage = n == 1 ? 0 : 1;
            image.Width = 200;
            image.Height = 120;
            (void)window.Images.Add(image);
        }
    }

    // The window editor's pages, in edit mode.
    SelectTreeRow(edit->Panel().Tree(), 2);
    Pump(300);
    // TCM_SETCURSEL changes the tab without sending any notification, so a TCN_SELCHANGE from the
    // tab control, id 41, is sent to the editor by hand to switch its page.
    for (int tab = 0; tab < 6; ++tab) {
        HWND tabs = GetDlgItem(wizard.Editor()->Hwnd(), 41);
        SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
        NMHDR change{tabs, 41, static_cast<UINT>(TCN_SELCHANGE)};
        SendMessageA(wizard.Editor()->Hwnd(), WM_NOTIFY, 41, reinterpret_cast<LPARAM>(&change));
        SendMessageA(wizard.Editor()->Hwnd(), WM_COMMAND, gux::kCmdEditParameters, 0);
        Pump(400);
        SaveScreen(out + "window-editor-" + std::to_string(tab) + ".bmp");
        SendMessageA(wizard.Editor()->Hwnd(), WM_COMMAND, gux::kCmdRestoreParameters, 0);
    }

    // The menu editor in edit mode: the standard File menu with a submenu of recent files, "Save As..." selected.
    {
        // The File menu gets a Recent Files submenu inserted as its fourth entry, holding "&1
        // Run_001.dat" and "&2 Run_002.dat" numbered 6 and 7; Help is numbered 8.
        gux::MenuEntry file = gux::StandardFileMenu(1);
        gux::MenuEntry recent;
        recent.Kind = gux::MenuEntryKind::Submenu;
        recent.Caption = "&Recent Files";
        for (int n = 1; n <= 2; ++n) {
            gux::MenuEntry item;
            item.Caption = "&" + std::to_string(n) + " Run_00" + std::to_string(n) + ".dat";
            item.Number = 5 + n;
            recent.Entries.push_back(item);
        }
        file.Entries.insert(file.Entries.begin() + 3, recent);
        gux::MenuEntry help;
        help.Caption = "&Help";
        help.Number = 8;
        help.Shortcut = "F1";
        gux::ProjectMenus menus;
        menus.Set({1, {file, help}});
        (void)gux::ChangeMenus(wizard.CurrentSession(), menus, "Save menu of Window_001", {});
        wizard.Editor()->ShowTab(gux::kMenuTab);
        SendMessageA(wizard.Editor()->Hwnd(), WM_COMMAND, gux::kCmdEditParameters, 0);
        HWND tree = GetDlgItem(wizard.Editor()->PageHwnd(), gux::kMenuTreeId);
        // The third child of the tree's first top-level item.
        HTREEITEM saveAs = TreeView_GetNextSibling(
            tree, TreeView_GetNextSibling(tree, TreeView_GetChild(tree, TreeView_GetRoot(tree))));
        SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(saveAs));
        Pump(400);
        SaveScreen(out + "menu-editor.bmp");
        SendMessageA(wizard.Editor()->Hwnd(), WM_COMMAND, gux::kCmdRestoreParameters, 0);
    }

    // The design view with the button and the static selected by a rubber band, the button the reference.
    wizard.Editor()->ShowTab(gux::kDesignTab);
    if (auto* design = dynamic_cast<gux::design::DesignPage*>(wizard.Editor()->Page())) {
        HWND surface = design->Surface().Hwnd();
        // The band is dragged from the lower right to the upper left, from (270, 150) to (5, 5).
        SendMessageA(surface, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(270, 150));
        SendMessageA(surface, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageA(surface, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    }
    Pump(600);
    SaveScreen(out + "design-view.bmp");

    // The wallpaper editor and the background image editor (the wallpaper's picture and a window's), in edit
    // mode.
    {
        const struct {
            gux::EditorSelection selection;
            const char* name;
        } scenes[] = {{{gux::ElementKind::Wallpaper, 0, 0}, "wallpaper-editor"},
                      {{gux::ElementKind::BackgroundImage, 0, 1}, "wallpaper-image-editor"},
                      {{gux::ElementKind::BackgroundImage, 1, 1}, "background-image-editor"}};
        for (const auto& scene : scenes) {
            wizard.OpenEditor(scene.selection);
            SendMessageA(wizard.Editor()->Hwnd(), WM_COMMAND, gux::kCmdEditParameters, 0);
            Pump(400);
            SaveScreen(out + scene.name + ".bmp");
            SendMessageA(wizard.Editor()->Hwnd(), WM_COMMAND, gux::kCmdRestoreParameters, 0);
        }
    }

    // The button editor's pages of every kind, in edit mode.
    {
        // Each value of kinds is sent as a command to the button editor and paired with the number
        // of tabs that kind shows. The editor is reopened for each kind, and its parameters are
        // restored once, after all of its tabs.
        const int kinds[3] = {80, 126, 127};
        const int tabCounts[3] = {2, 4, 3};
        for (int kind = 0; kind < 3; ++kind) {
            wizard.OpenEditor({gux::ElementKind::Button, 1, 1});
            HWND editorWindow = wizard.Editor()->Hwnd();
            SendMessageA(editorWindow, WM_COMMAND, static_cast<WPARAM>(kinds[kind]), 0);
            for (int tab = 0; tab < tabCounts[kind]; ++tab) {
                SendMessageA(editorWindow, WM_COMMAND, gux::kCmdEditParameters, 0);
                HWND tabs = GetDlgItem(editorWindow, 41);
                SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
                NMHDR change{tabs, 41, static_cast<UINT>(TCN_SELCHANGE)};
                SendMessageA(editorWindow, WM_NOTIFY, 41, reinterpret_cast<LPARAM>(&change));
                Pump(400);
                SaveScreen(out + "button-editor-" + std::to_string(kind) + "-" + std::to_string(tab) + ".bmp");
            }
            SendMessageA(editorWindow, WM_COMMAND, gux::kCmdRestoreParameters, 0);
        }
    }

    // The static, edit box and listbox editors' pages, in edit mode.
    {
        gux::Project& project = *wizard.CurrentSession().Current;
        (void)project.Window(1).EditBoxes.Add(gux::NewEditBox(1, 1));
        (void)project.Window(1).ListBoxes.Add(gux::NewListBox(1, 1));
        const struct {
            gux::ElementKind kind;
            int radio;  // 0: none
            int tabs;
            const char* name;
        } scenes[] = {{gux::ElementKind::Static, 138, 2, "static-text"},
                      {gux::ElementKind::Static, 139, 1, "static-graphics"},
                      {gux::ElementKind::Static, 140, 2, "static-image"},
                      {gux::ElementKind::EditBox, 0, 2, "edit-box"},
                      {gux::ElementKind::ListBox, 0, 3, "listbox"}};
        for (const auto& scene : scenes) {
            wizard.OpenEditor({scene.kind, 1, 1});
            HWND editorWindow = wizard.Editor()->Hwnd();
            // A radio of 0 means no command is sent before the tabs.
            if (scene.radio != 0) SendMessageA(editorWindow, WM_COMMAND, static_cast<WPARAM>(scene.radio), 0);
            for (int tab = 0; tab < scene.tabs; ++tab) {
                SendMessageA(editorWindow, WM_COMMAND, gux::kCmdEditParameters, 0);
                HWND tabs = GetDlgItem(editorWindow, 41);
                SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
                NMHDR change{tabs, 41, static_cast<UINT>(TCN_SELCHANGE)};
                SendMessageA(editorWindow, WM_NOTIFY, 41, reinterpret_cast<LPARAM>(&change));
                Pump(400);
                SaveScreen(out + scene.name + "-" + std::to_string(tab) + ".bmp");
            }
            SendMessageA(editorWindow, WM_COMMAND, gux::kCmdRestoreParameters, 0);
        }
    }

    // The placement previews.
    {
        // A copy of window 1, whose address the request holds while the previews are open.
        const gux::WindowRecord window = wizard.CurrentSession().Current->Window(1);
        gux::preview::Geometry geometry{10, 10, 50, 35};
        const gux::preview::PlacementRequest request{gux::preview::WizardPreviewHost(wizard), nullptr, 1, &window};
        // Each preview is opened, shot after 800 ms and closed before the next one opens.
        gux::preview::OpenControlPlacementPreview(request, gux::preview::PlacementElement::Button, 1, geometry);
        Pump(800);
        SaveScreen(out + "placement-control.bmp");
        gux::preview::ClosePlacementPreview();
        gux::preview::Geometry placed;
        gux::preview::OpenImagePlacementPreview(request, 2, placed);
        Pump(800);
        SaveScreen(out + "placement-image.bmp");
        gux::preview::ClosePlacementPreview();
        gux::preview::OpenWindowPlacementPreview(request, gux::preview::CentredBounds({600, 400}, {1024, 768}), placed);
        Pump(800);
        SaveScreen(out + "placement-window.bmp");
        gux::preview::ClosePlacementPreview();
        Pump(300);
    }

    // The captureless lambdas convert to the plain function pointer `run`. Each caption must match
    // the dialog's own caption so that the shooting thread finds it.
    const struct {
        const char* caption;
        const char* file;
        void (*run)(HINSTANCE, HWND);
    } pickers[] = {
        {"Select new standard cursor", "picker-cursor.bmp",
         [](HINSTANCE i, HWND o) {
             gux::RunListPicker(i, o, gux::ListPicker::StandardCursor, "Select new standard cursor", 3);
         }},
        {"Select new standard icon", "picker-icon.bmp",
         [](HINSTANCE i, HWND o) {
             gux::RunListPicker(i, o, gux::ListPicker::StandardIcon, "Select new standard icon", 2);
         }},
        {"Select system brush", "picker-brush.bmp",
         [](HINSTANCE i, HWND o) { gux::RunListPicker(i, o, gux::ListPicker::SystemBrush, "Select system brush", 4); }},
        {"Select system color", "picker-colour.bmp",
         [](HINSTANCE i, HWND o) {
             gux::RunListPicker(i, o, gux::ListPicker::SystemColour, "Select system color", 5);
         }},
        {gux::kBoundingRectangleCaption, "picker-rectangle.bmp",
         [](HINSTANCE i, HWND o) { gux::RunBoundingRectanglePicker(i, o); }},
    };
    for (const auto& picker : pickers) {
        // The shooter is already waiting when the picker runs, and it closes the picker with
        // kPickerCancelId after the shot.
        std::thread shooter = ShootDialogLater(picker.caption, out + picker.file, gux::kPickerCancelId);
        picker.run(instance, wizard.MainHwnd());
        shooter.join();
    }
    {
        std::thread shooter = ShootDialogLater(gux::kColourFromImageCaption, out + "picker-image-colour.bmp", IDCANCEL);
        // The colour picker is given the default project's wallpaper picture under the current
        // folder.
        gux::RunColourFromImagePicker(instance, wizard.MainHwnd(),
                                      std::string(folder) + "\\Projects\\Default project\\Wallpaper.bmp");
        shooter.join();
    }
    // The shooter takes its picture 500 ms after finding the dialog, while the answering thread
    // waits 1000 ms. The shot therefore shows the empty dialog before the description is set and
    // confirmed.
    std::thread shooter = ShootDialogLater("Add New Button Now...", out + "picker-description.bmp", IDCANCEL);
    // The description picker has no cancel: its shot is taken and the dialog is given a description.
    std::thread answer([] {
        HWND dialog = nullptr;
        for (int i = 0; i < 500 && dialog == nullptr; ++i) {
            Sleep(20);
            dialog = FindWindowA(nullptr, "Add New Button Now...");
        }
        Sleep(1000);
        SetDlgItemTextA(dialog, gux::kPickerDescriptionId, "A button");
        PostMessageA(dialog, WM_COMMAND, gux::kPickerConfirmId, 0);
    });
    gux::RunDescriptionPicker(instance, wizard.MainHwnd(), gux::ElementKind::Button);
    shooter.join();
    answer.join();

    // The final preview is left open, and the run ends with status 0.
    gux::preview::StartWizardPreview(wizard);
    Pump(2500);
    SaveScreen(out + "preview.bmp");
    return 0;
}
