// Writes the projects of the generated-program tests from the default project:
// - "Controls": window 1 grown to 480 x 360 with two more buttons, a second and third static control, an edit
//   box, a directory listbox, a plain listbox and two background images, a red one at the top left loaded from
//   the program's resources and a green one at the top right loaded from its file; the images' files are
//   written beside the project file;
// - "Dialog": a dialog-based application, the default project without wallpaper whose window 1 is a modal
//   dialog;
// - "Windows": the default project whose "Start" button opens window 2, a modeless dialog "Settings" with one
//   static control, and whose new button "Confirm..." opens window 3, a modal dialog "Confirm".
// - "Grown": the default project with a second button "Second start", as a user adds one after a first
//   generation.
// - "Plots": window 1 grown to 640 x 480 with a 400 x 260 text static for a plot, a 300 x 24 text static for a
//   progress bar, a text static for the state of the work, a 180 x 120 simple graphics static, and the buttons
//   "Start", "Add", "Work", "Open", "Save" and "Ask".
// - "Menus": the default project without wallpaper, window 1 sized by its client area, with a menu bar in the
//   menu file beside the project file: the standard File menu (Open... 1, Save 2, checked, Save As... 3,
//   disabled, with Ctrl+Shift+S, Exit 4) with the submenu "Tools" holding "Run" (5, Ctrl+R) before the separator;
//   "Start" opens window 2, a modeless dialog "Tool window" sized by its client area, whose menu bar holds the
//   item "Refresh" (1, F5).
// - "Tutorial": the design that docs/tutorial.md makes in the wizard from the default project: an edit box drawn
//   with the toolbox at (70, 20) and a button at (180, 10), both at their default sizes, the button captioned
//   "Plot", and the static moved to (10, 60) and sized to 280 x 100 for the plot.
// Usage: make_program_projects DEFAULT_PROJECT_FILE CONTROLS_FILE DIALOG_FILE WINDOWS_FILE GROWN_FILE PLOTS_FILE
//        MENUS_FILE TUTORIAL_FILE

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "model/menu_file.h"
#include "model/new_controls.h"
#include "model/project_file.h"
#include "model/window_types.h"
#include "test_bitmaps.h"

namespace {

bool Write(const gux::Project& project, const char* file) {
    std::error_code ignored;  // a folder that cannot be made is told by the writing
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    const gux::FileStatus written = gux::WriteProjectFile(project, file);
    if (!written.Ok()) std::fprintf(stderr, "%s\n", written.Reason.c_str());
    return written.Ok();
}

// "Dialog": a dialog-based application whose window 1 is a modal dialog, without wallpaper.
bool WriteDialogProject(const gux::Project& base, const char* file) {
    gux::Project dialog = base;
    dialog.Parameters.ApplicationType = 1;
    dialog.Parameters.WallpaperPresent = 0;
    dialog.Window(1).WindowType = 2;
    dialog.Window(1).ParentMode = 0;
    return Write(dialog, file);
}

// "Windows": "Start" opens the modeless dialog "Settings", "Confirm..." the modal dialog "Confirm".
bool WriteWindowsProject(const gux::Project& base, const char* file) {
    gux::Project windows = base;
    gux::WindowRecord settings = gux::NewWindow(2);
    settings.WindowTitle.AssignCaption("Settings");
    settings.WindowType = 1;
    gux::StaticRecord note = gux::NewStatic(2, 1);
    note.Text.AssignCaption("Second window");
    if (!settings.Statics.Add(note) || !windows.Windows.Add(settings)) return false;
    gux::WindowRecord confirm = gux::NewWindow(3);
    confirm.WindowTitle.AssignCaption("Confirm");
    confirm.WindowType = 2;
    gux::ButtonRecord opensConfirm = gux::NewButton(1, 2);
    opensConfirm.Text.AssignCaption("Confirm...");
    opensConfirm.YTop = 60;
    if (!windows.Windows.Add(confirm) || !windows.Window(1).Buttons.Add(opensConfirm)) return false;
    windows.Window(1).Button(1).Action = 3;
    windows.Window(1).Button(1).WindowToOpen = 2;
    windows.Window(1).Button(2).Action = 3;
    windows.Window(1).Button(2).WindowToOpen = 3;
    return Write(windows, file);
}

// "Grown": the default project with a second button.
bool WriteGrownProject(const gux::Project& base, const char* file) {
    gux::Project grown = base;
    gux::ButtonRecord second = gux::NewButton(1, 2);
    second.Text.AssignCaption("Second start");
    second.YTop = 60;
    return grown.Window(1).Buttons.Add(second) && Write(grown, file);
}

// "Plots": statics of every kind to plot into and draw progress bars in, and the buttons that do it.
bool WritePlotsProject(const gux::Project& base, const char* file) {
    gux::Project project = base;
    gux::WindowRecord& window = project.Window(1);
    window.WindowWidth = 640;
    window.WindowHeight = 480;
    if (!window.Statics.Resize(0)) return false;
    const struct {
        const char* text;
        std::int32_t kind, left, top, width, height;
    } statics[] = {{"Plot", 0, 20, 60, 400, 260},
                   {"Progress", 0, 20, 340, 300, 24},
                   {"Idle", 0, 340, 340, 200, 24},
                   {"", 1, 440, 60, 180, 120}};
    int number = 0;
    for (const auto& s : statics) {
        gux::StaticRecord control = gux::NewStatic(1, ++number);
        control.Text.AssignCaption(s.text);
        control.StaticKind = s.kind;
        control.XLeft = s.left;
        control.YTop = s.top;
        control.Width = s.width;
        control.Height = s.height;
        control.CustomFont = 0;  // the system's font, whose size the test knows
        if (!window.Statics.Add(control)) return false;
    }
    window.Button(1).Width = 80;
    window.Button(1).Height = 30;
    const char* captions[] = {"Add", "Work", "Open", "Save", "Ask"};
    for (int button = 2; button <= 6; ++button) {
        gux::ButtonRecord record = gux::NewButton(1, button);
        record.Text.AssignCaption(captions[button - 2]);
        record.XLeft = 10 + 90 * (button - 1);
        record.Width = 80;
        record.Height = 30;
        if (!window.Buttons.Add(record)) return false;
    }
    return Write(project, file);
}

// "Controls": window 1 of many controls and two background images, their files beside the project file.
bool WriteControlsProject(const gux::Project& base, const char* file) {
    gux::Project project = base;
    gux::WindowRecord& window = project.Window(1);
    window.WindowWidth = 480;
    window.WindowHeight = 360;
    for (int number = 2; number <= 3; ++number) {
        gux::StaticRecord text = gux::NewStatic(1, number);
        text.YTop = 20 + 40 * (number - 1);
        text.Text.AssignCaption("Static " + std::to_string(number));
        if (!window.Statics.Add(text)) return false;
    }
    gux::EditBoxRecord edit = gux::NewEditBox(1, 1);
    edit.XLeft = 240;
    edit.YTop = 20;
    gux::ListBoxRecord directory = gux::NewListBox(1, 1);
    directory.DirList = 1;
    directory.XLeft = 20;
    directory.YTop = 140;
    directory.Width = 200;
    directory.Height = 150;
    gux::ListBoxRecord plain = gux::NewListBox(1, 2);
    plain.XLeft = 240;
    plain.YTop = 140;
    plain.Width = 200;
    plain.Height = 150;
    if (!window.EditBoxes.Add(edit) || !window.ListBoxes.Add(directory) || !window.ListBoxes.Add(plain)) return false;
    // "More" runs more of the management routines; "Quit" closes the application (action 2).
    const char* captions[] = {"More", "Quit"};
    for (int number = 2; number <= 3; ++number) {
        gux::ButtonRecord button = gux::NewButton(1, number);
        button.XLeft = 70 * number - 60;
        button.Text.AssignCaption(captions[number - 2]);
        button.Action = number == 3 ? 2 : 0;
        if (!window.Buttons.Add(button)) return false;
    }
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::filesystem::create_directories(folder);
    const struct {
        COLORREF colour;
        std::int32_t placement;
        std::int32_t fromResource;
    } images[] = {{RGB(255, 0, 0), 2, 1}, {RGB(0, 255, 0), 4, 0}};
    for (int number = 1; number <= 2; ++number) {
        const auto& image = images[number - 1];
        gux::BackgroundImageRecord record = gux::NewBackgroundImage(1, number, {40, 30, 24});
        record.PlacementMode = image.placement;
        record.Image.LoadFromResource = image.fromResource;
        if (!window.Images.Add(record)) return false;
        gux::test::WriteBitmap(folder / (gux::BackgroundImageName(1, number) + ".bmp"), 40, 30,
                               [&](int, int) { return image.colour; });
    }
    return Write(project, file);
}

// "Menus": window 1 with a menu bar of nested menus, shortcuts, a separator, states and the Exit item.
bool WriteMenusProject(const gux::Project& base, const char* file) {
    gux::Project project = base;
    project.Parameters.WallpaperPresent = 0;
    project.Window(1).ParentMode = 0;
    project.Window(1).SizeMode = static_cast<std::int32_t>(gux::SizeMode::Client);
    gux::MenuEntry fileMenu = gux::StandardFileMenu(1);
    fileMenu.Entries[1].Checked = true;
    fileMenu.Entries[2].Disabled = true;
    fileMenu.Entries[2].Shortcut = "Ctrl+Shift+S";
    gux::MenuEntry run;
    run.Caption = "&Run";
    run.Number = 5;
    run.Shortcut = "Ctrl+R";
    gux::MenuEntry tools;
    tools.Kind = gux::MenuEntryKind::Submenu;
    tools.Caption = "&Tools";
    tools.Entries.push_back(run);
    fileMenu.Entries.insert(fileMenu.Entries.begin() + 3, tools);
    gux::ProjectMenus menus;
    menus.Set({1, {fileMenu}});
    // "Start" opens window 2, a modeless dialog whose bar holds one item with a shortcut.
    gux::WindowRecord tool = gux::NewWindow(2);
    tool.WindowTitle.AssignCaption("Tool window");
    tool.WindowType = static_cast<std::int32_t>(gux::WindowType::ModelessDialog);
    tool.SizeMode = static_cast<std::int32_t>(gux::SizeMode::Client);
    if (!project.Windows.Add(tool)) return false;
    project.Window(1).Button(1).Action = 3;
    project.Window(1).Button(1).WindowToOpen = 2;
    gux::MenuEntry refresh;
    refresh.Caption = "&Refresh";
    refresh.Number = 1;
    refresh.Shortcut = "F5";
    menus.Set({2, {refresh}});
    if (!Write(project, file)) return false;
    const gux::FileStatus written = gux::WriteMenuFile(file, menus);
    if (!written.Ok()) std::fprintf(stderr, "%s\n", written.Reason.c_str());
    return written.Ok();
}

// "Tutorial": the design of docs/tutorial.md.
bool WriteTutorialProject(const gux::Project& base, const char* file) {
    gux::Project project = base;
    gux::WindowRecord& window = project.Window(1);
    gux::EditBoxRecord box = gux::NewEditBox(1, 1);
    box.XLeft = 70;
    box.YTop = 20;
    box.Description.Assign("The number a");
    gux::ButtonRecord plot = gux::NewButton(1, 2);
    plot.Text.AssignCaption("Plot");
    plot.Description.Assign("Plots sin(a t)");
    plot.XLeft = 180;
    plot.YTop = 10;
    gux::StaticRecord& graph = window.Static(1);
    graph.XLeft = 10;
    graph.YTop = 60;
    graph.Width = 280;
    graph.Height = 100;
    return window.EditBoxes.Add(box) && window.Buttons.Add(plot) && Write(project, file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 9) {
        std::fprintf(stderr,
                     "usage: make_program_projects DEFAULT_PROJECT_FILE CONTROLS_FILE DIALOG_FILE WINDOWS_FILE "
                     "GROWN_FILE PLOTS_FILE MENUS_FILE TUTORIAL_FILE\n");
        return 2;
    }
    std::unique_ptr<gux::Project> project;
    if (const gux::FileStatus read = gux::ReadProjectFile(argv[1], project); !read.Ok()) {
        std::fprintf(stderr, "%s\n", read.Reason.c_str());
        return 1;
    }
    const bool written = WriteControlsProject(*project, argv[2]) && WriteDialogProject(*project, argv[3]) &&
                         WriteWindowsProject(*project, argv[4]) && WriteGrownProject(*project, argv[5]) &&
                         WritePlotsProject(*project, argv[6]) && WriteMenusProject(*project, argv[7]) &&
                         WriteTutorialProject(*project, argv[8]);
    return written ? 0 : 1;
}
