// Programs generated from the default project and built with "guxgen build" for one architecture (named by
// GUX_PROGRAM_ARCHITECTURE, x64 or x86), run as a user runs them and checked from outside: the program file
// and its embedded manifest of that architecture, window 1 as the preview shows it, the user's lines of code
// running in the button's handler, the window's creation and the start and end hooks, the end of the program
// with window 1, a damaged embedded project refused with a message, and plots, progress bars and long work
// drawn by the management routines, checked in the pixels of the statics, the Open, Save As and folder dialogs
// and message boxes of the user's code answered from outside, the plot saved as PNG and CSV files and taken
// out by its right-click menu, a static library of the user's linked through LDLIBS and called from a
// button's handler, and a menu bar whose items and shortcuts run the user's code.

#include <gtest/gtest.h>
#include <windows.h>
// dlgs.h needs the types of windows.h.
#include <dlgs.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "model/project_file.h"
#include "model/style_tables.h"
#include "model/unicode_text.h"
#include "preview/plot_axes.h"
#include "preview/window_placement.h"
#include "win_test_support.h"

namespace gux::test {
namespace {

namespace fs = std::filesystem;

// The folder the build script made the programs in, as a Windows path.
fs::path ProgramsFolder() {
    const char* folder = std::getenv("GUX_GENERATED_PROGRAMS");
    if (folder == nullptr) return {};
    std::string path = std::string("Z:") + folder;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

bool SixtyFourBitPrograms() {
    const char* architecture = std::getenv("GUX_PROGRAM_ARCHITECTURE");
    return architecture != nullptr && std::string(architecture) == "x64";
}

// The magic number of a program file's optional header: 0x10B for PE32 (32-bit), 0x20B for PE32+ (64-bit);
// 0 when the file is no PE program.
unsigned PeMagic(const fs::path& program) {
    const std::string bytes = FileBytes(program);
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    if (bytes.size() < 0x40 || bytes.compare(0, 2, "MZ") != 0) return 0;
    const std::size_t header =
        byte(0x3C) | byte(0x3D) << 8 | byte(0x3E) << 16 | static_cast<std::size_t>(byte(0x3F)) << 24;
    if (header + 26 > bytes.size() || bytes.compare(header, 4, std::string("PE\0\0", 4)) != 0) return 0;
    return byte(header + 24) | byte(header + 25) << 8;
}

// The manifest resource (RT_MANIFEST, id 1) of a program file, or nothing.
std::optional<std::string> EmbeddedManifest(const fs::path& program) {
    HMODULE module = LoadLibraryExA(program.string().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) return std::nullopt;
    std::optional<std::string> manifest;
    if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24)); found != nullptr) {
        const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
        manifest.emplace(bytes, SizeofResource(module, found));
    }
    FreeLibrary(module);
    return manifest;
}

std::string ReplacedEverywhere(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

class GeneratedProgramTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(ProgramsFolder().empty()) << "GUX_GENERATED_PROGRAMS is not set"; }
    static fs::path Folder(const char* name) { return ProgramsFolder() / name; }
};

TEST_F(GeneratedProgramTest, EveryProgramIsOfItsArchitectureAndEmbedsAManifestNamingIt) {
    const unsigned magic = SixtyFourBitPrograms() ? 0x20B : 0x10B;
    const std::string architecture = SixtyFourBitPrograms() ? "amd64" : "X86";
    for (const char* name : {"Demo", "Damaged", "Controls", "Dialog", "Windows", "Regenerated", "Plots", "Menus",
                             "Tutorial", "Library", "CMake Demo"}) {
        SCOPED_TRACE(name);
        const fs::path folder = Folder(name);
        const fs::path program = folder / (std::string(name) + ".exe");
        EXPECT_EQ(PeMagic(program), magic);
        const std::optional<std::string> embedded = EmbeddedManifest(program);
        ASSERT_TRUE(embedded.has_value()) << "no manifest in " << program.string();
        // The folder's manifest stays as generated (32-bit, for the CVF project); the program carries the
        // copy the build made, which differs in the architecture only.
        const std::string generatedName = std::string(name == std::string("Damaged") ? "Demo" : name) + ".exe.manifest";
        const std::string generated = FileBytes(folder / generatedName);
        ASSERT_NE(generated.find("processorArchitecture=\"X86\""), std::string::npos);
        EXPECT_EQ(*embedded, ReplacedEverywhere(generated, "\"X86\"", "\"" + architecture + "\""));
        EXPECT_EQ(embedded->rfind("<?xml", 0), 0u) << "an XML declaration starts the document";
    }
}

TEST_F(GeneratedProgramTest, ShowsWindowOneRunsTheUsersCodeAndEndsWithWindowOne) {
    const fs::path folder = Folder("Demo");
    for (const char* marker : {"on_init.txt", "on_create.txt", "on_exit.txt"}) fs::remove(folder / marker);
    std::unique_ptr<Project> project;
    ASSERT_TRUE(ReadProjectFile(folder / "GUX_GUI.gux", project).Ok());
    const WindowRecord& record = project->Window(1);

    ChildProcess program((folder / "Demo.exe").string(), folder);
    ASSERT_TRUE(program.Started());
    HWND window = program.WaitForWindow("GUX_Window001 Class", "First Application Window");
    ASSERT_NE(window, nullptr) << "window 1 did not appear";
    EXPECT_TRUE(fs::exists(folder / "on_init.txt")) << "GUX_User_On_Init did not run";
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(folder / "on_create.txt"); }, 5000))
        << "GUX_Window_ON_WM_CREATE did not run";

    // The style and the place the preview gives it: the centre of the wallpaper's client area.
    const DWORD designed = ComposeStyle(kWindowStyleTable, record.WindowStyleFlags);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & designed & ~static_cast<DWORD>(WS_VISIBLE),
              designed & ~static_cast<DWORD>(WS_VISIBLE));
    HWND wallpaper = FindTopLevel("GUX_Wallpaper Window Class",
                                  std::string(project->Parameters.ApplicationName.Visible()), program.Id());
    ASSERT_NE(wallpaper, nullptr);
    RECT area{};
    GetClientRect(wallpaper, &area);
    POINT origin{0, 0};
    ClientToScreen(wallpaper, &origin);
    const Rect32 inArea = preview::ComputeWindowRect(
        preview::PlacementOf(record), {0, 0, record.WindowWidth, record.WindowHeight}, {area.right, area.bottom});
    const RECT placed = WindowRectOf(window);
    EXPECT_EQ(
        (Rect32{placed.left, placed.top, placed.right, placed.bottom}),
        (Rect32{inArea.Left + origin.x, inArea.Top + origin.y, inArea.Right + origin.x, inArea.Bottom + origin.y}));

    // "Start" runs the line of user code that sets the static's caption.
    HWND start = FindChild(window, "Button", "Start");
    ASSERT_NE(start, nullptr);
    HWND caption = FindChild(window, "Static", std::string(record.Static(1).Text.Visible()));
    ASSERT_NE(caption, nullptr);
    PostMessageA(start, BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(caption) == "Pressed"; }, 5000)) << TextOf(caption);

    // Closing window 1 ends the program, after the end hook.
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(15000), std::optional<DWORD>(0));
    EXPECT_TRUE(fs::exists(folder / "on_exit.txt")) << "GUX_User_On_Exit did not run";
}

TEST_F(GeneratedProgramTest, ADamagedEmbeddedProjectIsToldAndTheProgramEnds) {
    const fs::path folder = Folder("Damaged");
    ChildProcess program((folder / "Damaged.exe").string(), folder);
    ASSERT_TRUE(program.Started());
    const SeenMessageBox seen = AnswerMessageBox("GUX Program", IDOK, program.Id());
    ASSERT_TRUE(seen.Found);
    EXPECT_EQ(seen.Text.rfind("The interface of this program cannot be read: ", 0), 0u) << seen.Text;
    EXPECT_EQ(program.WaitForExit(10000), std::optional<DWORD>(1));
    EXPECT_FALSE(fs::exists(folder / "on_init.txt")) << "nothing of the user's code runs";
}

TEST_F(GeneratedProgramTest, ManagementRoutinesWriteReadClearListAndSendMessages) {
    const fs::path folder = Folder("Controls");
    ChildProcess program((folder / "Controls.exe").string(), folder);
    ASSERT_TRUE(program.Started());
    HWND window = program.WaitForWindow("GUX_Window001 Class", "First Application Window");
    ASSERT_NE(window, nullptr);
    HWND start = FindChild(window, "Button", "Start");
    HWND formatted = FindChild(window, "Static", "Static 2");
    HWND status = FindChild(window, "Static", "Static 3");
    HWND edit = FindChild(window, "Edit", "Edit");
    ASSERT_TRUE(start != nullptr && formatted != nullptr && status != nullptr && edit != nullptr);

    // The listbox of the directory lists the program's Fortran sources, as set before it was made; the
    // other got its lines from messages: with the text itself, with LOC in an integer*4 (which only a 32-bit
    // program can carry: a 64-bit one refuses the message instead of cutting the address) and with LOC in an
    // address-sized integer.
    std::vector<HWND> listBoxes;
    for (HWND child : ChildrenOf(window)) {
        if (ClassOf(child) == "ListBox") listBoxes.push_back(child);
    }
    ASSERT_EQ(listBoxes.size(), 2u);
    const auto lines = [](HWND listBox) {
        std::vector<std::string> found;
        const auto count = static_cast<int>(SendMessageA(listBox, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            // Wide: Wine hands a listbox's text to another process as it stores it.
            wchar_t text[MAX_PATH] = {};
            SendMessageW(listBox, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            found.emplace_back(text, text + lstrlenW(text));
        }
        return found;
    };
    const std::vector<std::string> directory = lines(listBoxes[0]);
    EXPECT_NE(std::find(directory.begin(), directory.end(), "GUX_Button_Handlers.f90"), directory.end());
    EXPECT_EQ(std::find(directory.begin(), directory.end(), "GUX_GUI.gux"), directory.end()) << "only *.f90";
    // (The listbox sorts its lines.)
    const std::vector<std::string> added =
        SixtyFourBitPrograms() ? std::vector<std::string>{"Added by user", "Added with LOC", "LOC refused"}
                               : std::vector<std::string>{"Added by user", "Added with LOC", "Added with LOC"};
    EXPECT_EQ(lines(listBoxes[1]), added);

    // A number typed in the edit box is read, doubled and written back; the formatted write gives "  3.14".
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("2.5"));
    PostMessageA(start, BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(formatted) == "  3.14"; }, 5000)) << TextOf(formatted);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == "0"; }, 5000)) << TextOf(status);
    EXPECT_EQ(TextOf(edit), "  5.0");

    // Letters are no number: ierror is not 0 and the edit box keeps them.
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("abc"));
    PostMessageA(start, BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !TextOf(status).empty() && TextOf(status) != "0"; }, 5000));
    EXPECT_EQ(TextOf(edit), "abc");

    // "More": 42 written and read back (43 shown), 0.25 written list-directed and read back (times 4 with
    // a format), the edit box cleared, and a message to a static that does not exist answered -1.
    PostMessageA(FindChild(window, "Button", "More"), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(edit) == "-1"; }, 5000)) << TextOf(edit);
    EXPECT_EQ(TextOf(formatted), "43");
    EXPECT_EQ(TextOf(status), " 1.00");
    // Then the listbox's first line, read by GetGUXListBoxString, became static 1's caption by a WM_SETTEXT
    // carrying the text, and its second line, read by LB_GETTEXT into the user's buffer, was added to it.
    EXPECT_TRUE(WaitUntil([&] { return lines(listBoxes[1]).size() == 4; }, 5000));
    EXPECT_EQ(lines(listBoxes[1]).back(), "Read: Added with LOC");
    EXPECT_NE(FindChild(window, "Static", "Added by user"), nullptr);

    // "Quit" closes the application.
    PostMessageA(FindChild(window, "Button", "Quit"), BM_CLICK, 0, 0);
    EXPECT_EQ(program.WaitForExit(15000), std::optional<DWORD>(0));
}

TEST_F(GeneratedProgramTest, ButtonsOpenAWindowAndAModalDialogOwnedByWindowOneAndThenRunTheirCode) {
    const fs::path folder = Folder("Windows");
    ChildProcess program((folder / "Windows.exe").string(), folder);
    ASSERT_TRUE(program.Started());
    HWND window = program.WaitForWindow("GUX_Window001 Class", "First Application Window");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(FindTopLevel("#32770", "Settings", program.Id()), nullptr) << "window 2 waits for its button";
    HWND start = FindChild(window, "Button", "Start");
    ASSERT_NE(start, nullptr);
    PostMessageA(start, BM_CLICK, 0, 0);
    HWND dialog = program.WaitForWindow("#32770", "Settings", 5000);
    ASSERT_NE(dialog, nullptr) << "window 2 did not open";
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), window);
    EXPECT_NE(GetWindowLongA(dialog, GWL_STYLE) & WS_VISIBLE, 0);
    // The button's own code ran after the window opened: it wrote into the window's static.
    HWND note = FindWindowExA(dialog, nullptr, "Static", nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(note) == "Opened by Start"; }, 5000)) << TextOf(note);
    // 300 x 200 in the middle of window 1's client area, wherever window 1 is.
    EXPECT_EQ(WindowRectOf(dialog), CentredInClientArea(window, 300, 200));

    // Pressed again, the open window comes forward: no second one.
    PostMessageA(start, BM_CLICK, 0, 0);
    Sleep(300);
    int dialogs = 0;
    for (HWND found = FindWindowExA(nullptr, nullptr, "#32770", "Settings"); found != nullptr;
         found = FindWindowExA(nullptr, found, "#32770", "Settings")) {
        ++dialogs;
    }
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(IsWindow(dialog));

    // "Confirm..." opens the modal window 3; its own code runs when that has closed.
    HWND caption = FindChild(window, "Static", "Text Static Control");
    HWND confirm = FindChild(window, "Button", "Confirm...");
    ASSERT_TRUE(caption != nullptr && confirm != nullptr);
    PostMessageA(confirm, BM_CLICK, 0, 0);
    HWND modal = program.WaitForWindow("#32770", "Confirm", 5000);
    ASSERT_NE(modal, nullptr) << "window 3 did not open";
    EXPECT_EQ(GetWindow(modal, GW_OWNER), window);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(window) == FALSE; }, 2000)) << "window 1 waits for it";
    EXPECT_EQ(TextOf(caption), "Text Static Control");
    PostMessageA(modal, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(caption) == "Confirm closed"; }, 5000)) << TextOf(caption);
    EXPECT_TRUE(IsWindowEnabled(window));

    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(15000), std::optional<DWORD>(0));
}

TEST_F(GeneratedProgramTest, TheUsersCodeStillRunsAfterTheProgramWasGeneratedAgainWithAnotherButton) {
    const fs::path folder = Folder("Regenerated");
    for (const char* marker : {"on_init.txt", "on_create.txt", "on_exit.txt"}) fs::remove(folder / marker);
    int backups = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory() && entry.path().filename().string().starts_with("Previous sources ")) {
            ++backups;
            EXPECT_TRUE(fs::exists(entry.path() / "GUX_Button_Handlers.f90"));
        }
    }
    EXPECT_EQ(backups, 1) << "the sources of the first generation are kept aside";

    ChildProcess program((folder / "Regenerated.exe").string(), folder);
    ASSERT_TRUE(program.Started());
    HWND window = program.WaitForWindow("GUX_Window001 Class", "First Application Window");
    ASSERT_NE(window, nullptr);
    EXPECT_NE(FindChild(window, "Button", "Second start"), nullptr) << "the button added before the generation";
    HWND start = FindChild(window, "Button", "Start");
    HWND caption = FindChild(window, "Static", "Text Static Control");
    ASSERT_TRUE(start != nullptr && caption != nullptr);
    PostMessageA(start, BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(caption) == "Pressed"; }, 5000)) << TextOf(caption);
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(folder / "on_create.txt"); }, 5000));
    EXPECT_TRUE(fs::exists(folder / "on_init.txt")) << "the start hook the user wrote is kept";
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(15000), std::optional<DWORD>(0));
    EXPECT_TRUE(fs::exists(folder / "on_exit.txt"));
}

// A static library of the user's, linked through LDLIBS by guxgen's build or named in the user's CMakeLists.txt,
// runs in a button handler. The CMake build was generated again with a second button, whose handler uses a
// module from a file the user added after the first build.
TEST_F(GeneratedProgramTest, TheUsersLibrariesAndModulesRunInButtonHandlersOfGuxgenAndCMakeBuilds) {
    struct Click {
        const char* button;
        const char* caption;
    };
    const struct {
        const char* folder;
        std::vector<Click> clicks;
    } cases[] = {
        {"Library", {{"Start", "Sum 5050"}}},
        {"CMake Demo", {{"Start", "Sum 5050"}, {"Second start", "Second"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const fs::path folder = Folder(c.folder);
        ChildProcess program((folder / (std::string(c.folder) + ".exe")).string(), folder);
        ASSERT_TRUE(program.Started());
        HWND window = program.WaitForWindow("GUX_Window001 Class", "First Application Window");
        ASSERT_NE(window, nullptr);
        HWND caption = FindChild(window, "Static", "Text Static Control");
        ASSERT_NE(caption, nullptr);
        for (const Click& click : c.clicks) {
            HWND button = FindChild(window, "Button", click.button);
            ASSERT_NE(button, nullptr) << click.button;
            PostMessageA(button, BM_CLICK, 0, 0);
            EXPECT_TRUE(WaitUntil([&] { return TextOf(caption) == click.caption; }, 5000)) << TextOf(caption);
        }
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.WaitForExit(15000), std::optional<DWORD>(0));
    }
}

TEST_F(GeneratedProgramTest, ADialogBasedApplicationRunsAsAModalDialog) {
    const fs::path folder = Folder("Dialog");
    for (const char* marker : {"on_init.txt", "on_exit.txt"}) fs::remove(folder / marker);
    ChildProcess program((folder / "Dialog.exe").string(), folder);
    ASSERT_TRUE(program.Started());
    HWND dialog = program.WaitForWindow("#32770", "First Application Window");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), nullptr) << "no wallpaper, no owner";
    HWND start = FindChild(dialog, "Button", "Start");
    HWND caption = FindChild(dialog, "Static", "Text Static Control");
    ASSERT_TRUE(start != nullptr && caption != nullptr);
    PostMessageA(start, BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(caption) == "Pressed"; }, 5000)) << TextOf(caption);
    PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.WaitForExit(15000), std::optional<DWORD>(0));
    EXPECT_TRUE(fs::exists(folder / "on_init.txt"));
    EXPECT_TRUE(fs::exists(folder / "on_exit.txt"));
}

// An entry of a menu: its text, its command id (-1 for a submenu, 0 for a separator) and whether it is checked and
// grayed (a separator neither).
struct MenuEntryState {
    std::string Text;
    int Id = 0;
    bool Checked = false;
    bool Grayed = false;
    friend bool operator==(const MenuEntryState&, const MenuEntryState&) = default;
};

std::ostream& operator<<(std::ostream& out, const MenuEntryState& entry) {
    return out << '"' << entry.Text << "\" " << entry.Id << (entry.Checked ? " checked" : "")
               << (entry.Grayed ? " grayed" : "");
}

std::vector<MenuEntryState> EntriesOf(HMENU menu) {
    std::vector<MenuEntryState> entries;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        char text[128] = {};
        GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
        // A separator has no state of its own (Wine reports it grayed).
        UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
        if ((state & MF_SEPARATOR) != 0) state = MF_SEPARATOR;
        entries.push_back({text, static_cast<int>(GetMenuItemID(menu, position)), (state & MF_CHECKED) != 0,
                           (state & MF_GRAYED) != 0});
    }
    return entries;
}

// The keys pressed in turn, then released in the reverse order, as typed into the window with the keyboard focus.
void TypeKeys(std::initializer_list<WORD> codes) {
    std::vector<INPUT> keys;
    const auto key = [&keys](WORD code, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.dwFlags = flags;
        keys.push_back(input);
    };
    for (const WORD code : codes) key(code, 0);
    for (auto code = std::rbegin(codes); code != std::rend(codes); ++code) key(*code, KEYEVENTF_KEYUP);
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

// The menu bar the menu file gives window 1: the program's menu resource with the items' texts, shortcuts and
// states as the project holds them, on the window above its client area as designed. A click on an item and a
// shortcut run the user's code; the shortcut of a disabled item does nothing until the user's code has enabled
// it; a modeless dialog has its menu bar and shortcuts too; the Exit item runs the user's code and then ends the
// program as window 1's close box does. (Wine keeps a
// menu from other processes, so the live menu's states are not read here.)
TEST_F(GeneratedProgramTest, TheMenuBarsItemsAndShortcutsRunTheUsersCodeAndExitEndsTheProgram) {
    const fs::path folder = Folder("Menus");
    for (const char* marker : {"exit_item.txt", "saved_as.txt"}) fs::remove(folder / marker);
    const HMODULE file = LoadLibraryExA((folder / "Menus.exe").string().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(file, nullptr);
    const HMENU resource = LoadMenuA(file, "GUX_MENU_1");
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(EntriesOf(resource), (std::vector<MenuEntryState>{{"&File", -1}}));
    const HMENU fileMenu = GetSubMenu(resource, 0);
    EXPECT_EQ(EntriesOf(fileMenu), (std::vector<MenuEntryState>{{"&Open...\tCtrl+O", 40001},
                                                                {"&Save\tCtrl+S", 40002, true},
                                                                {"Save &As...\tCtrl+Shift+S", 40003, false, true},
                                                                {"&Tools", -1},
                                                                {"", 0},
                                                                {"E&xit\tAlt+F4", 50004}}));
    EXPECT_EQ(EntriesOf(GetSubMenu(fileMenu, 3)), (std::vector<MenuEntryState>{{"&Run\tCtrl+R", 40005}}));
    DestroyMenu(resource);
    FreeLibrary(file);

    std::unique_ptr<Project> project;
    ASSERT_TRUE(ReadProjectFile(folder / "GUX_GUI.gux", project).Ok());
    ChildProcess program((folder / "Menus.exe").string(), folder);
    ASSERT_TRUE(program.Started());
    HWND window = program.WaitForWindow("GUX_Window001 Class", "First Application Window");
    ASSERT_NE(window, nullptr);
    EXPECT_NE(GetMenu(window), nullptr) << "window 1 has no menu bar";
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, project->Window(1).WindowWidth);
    EXPECT_EQ(client.bottom, project->Window(1).WindowHeight);

    HWND caption = FindChild(window, "Static", "Text Static Control");
    ASSERT_NE(caption, nullptr);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(40001, 0), 0);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(caption) == "Open chosen"; }, 5000)) << TextOf(caption);

    SetForegroundWindow(window);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; }, 5000));
    // Save As... is disabled: its shortcut is passed over, and Run's, which enables it, runs after it.
    TypeKeys({VK_CONTROL, VK_SHIFT, 'S'});
    TypeKeys({VK_CONTROL, 'R'});
    EXPECT_TRUE(WaitUntil([&] { return TextOf(caption) == "Run 1"; }, 5000)) << TextOf(caption);
    EXPECT_FALSE(fs::exists(folder / "saved_as.txt")) << "the shortcut of a disabled item ran its code";
    TypeKeys({VK_CONTROL, VK_SHIFT, 'S'});
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(folder / "saved_as.txt"); }, 5000))
        << "the shortcut of the item the user's code enabled did not run its code";

    // A modeless dialog has its menu bar above its designed client area too, and its shortcuts.
    PostMessageA(FindChild(window, "Button", "Start"), BM_CLICK, 0, 0);
    HWND tool = program.WaitForWindow("#32770", "Tool window");
    ASSERT_NE(tool, nullptr);
    EXPECT_NE(GetMenu(tool), nullptr) << "window 2 has no menu bar";
    GetClientRect(tool, &client);
    EXPECT_EQ(client.right, project->Window(2).WindowWidth);
    EXPECT_EQ(client.bottom, project->Window(2).WindowHeight);
    SetForegroundWindow(tool);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == tool; }, 5000));
    TypeKeys({VK_F5});
    EXPECT_TRUE(WaitUntil([&] { return TextOf(caption) == "Refreshed"; }, 5000)) << TextOf(caption);

    PostMessageA(window, WM_COMMAND, MAKEWPARAM(50004, 0), 0);
    EXPECT_EQ(program.WaitForExit(15000), std::optional<DWORD>(0));
    EXPECT_TRUE(fs::exists(folder / "exit_item.txt")) << "the Exit item's code did not run before the end";
}

// Also from a folder named with letters that the ANSI code page lacks, where the program finds its files by their
// wide names.
TEST_F(GeneratedProgramTest, ImagesComeFromTheProgramsResourcesOrFromFilesBesideIt) {
    for (const fs::path& folder :
         {Folder("Controls"), ProgramsFolder() / fs::path(u8"Дмитрий 数据 🙂") / "Controls"}) {
        SCOPED_TRACE(Utf8FromPath(folder));
        ASSERT_FALSE(fs::exists(folder / "Back_001_01.bmp")) << "the resource image must not be found as a file";
        ASSERT_TRUE(fs::exists(folder / "Back_001_02.bmp")) << "the file image";
        ChildProcess program(Utf8FromPath(folder / "Controls.exe"), folder);
        ASSERT_TRUE(program.Started());
        HWND window = program.WaitForWindow("GUX_Window001 Class", "First Application Window");
        ASSERT_NE(window, nullptr);
        RECT client{};
        GetClientRect(window, &client);
        const auto pixel = [&](int x, int y) {
            HDC dc = GetDC(window);
            const COLORREF colour = GetPixel(dc, x, y);
            ReleaseDC(window, dc);
            return colour;
        };
        EXPECT_TRUE(WaitUntil([&] { return pixel(3, 3) == RGB(255, 0, 0); }, 5000)) << "the top-left image, a resource";
        EXPECT_EQ(pixel(client.right - 3, 3), RGB(0, 255, 0)) << "the top-right image, a file";
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.WaitForExit(15000), std::optional<DWORD>(0));
    }
}

// The client area of a control of another process as it is on the screen (read from the screen: a window of
// another process gives no pixels through its own DC).
class Capture {
public:
    explicit Capture(HWND control) {
        RECT client{};
        GetClientRect(control, &client);
        width_ = client.right;
        height_ = client.bottom;
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        POINT origin{0, 0};
        ClientToScreen(control, &origin);
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width_, height_, screen, origin.x, origin.y, SRCCOPY);
        GdiFlush();
        const auto* words = static_cast<const std::uint32_t*>(bits);
        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            const std::uint32_t w = words[i];
            pixels_[i] = RGB((w >> 16) & 0xFF, (w >> 8) & 0xFF, w & 0xFF);
        }
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
    }
    friend bool operator==(const Capture&, const Capture&) = default;
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] COLORREF At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    }
    // Whether `colour` is within `radius` pixels of (x, y): a line of width 2 passes its points within one.
    [[nodiscard]] bool Near(int x, int y, COLORREF colour, int radius = 2) const {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                if (At(x + dx, y + dy) == colour) return true;
            }
        }
        return false;
    }
    [[nodiscard]] bool AnyDark(int left, int top, int right, int bottom) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const COLORREF c = At(x, y);
                if (c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) return true;
            }
        }
        return false;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<COLORREF> pixels_;
};

// The palette of the curves, in the order they are added, and the progress bar's colours.
constexpr COLORREF kFirstCurve = RGB(0, 90, 200);
constexpr COLORREF kSecondCurve = RGB(220, 40, 30);
constexpr COLORREF kProgressFill = RGB(0, 120, 215);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The text size of the system font, which the statics of "Plots" draw with.
preview::PlotTextSize SystemTextSize() {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return {metrics.tmAveCharWidth, metrics.tmHeight};
}

// What is wrong with the plot shown by `control` for `data`, as lines; empty when the axes, their ticks and
// labels, and the first, last, lowest and highest point of every curve (in its colour) lie where the layout
// of the data at the control's size puts them.
std::string PlotFaults(HWND control, const preview::PlotData& data, const std::vector<COLORREF>& colours) {
    const Capture shot(control);
    const preview::PlotLayout layout = preview::LayOutPlot(data, shot.Width(), shot.Height(), SystemTextSize());
    std::ostringstream faults;
    if (!layout.Drawable) return "no plot fits " + std::to_string(shot.Width()) + " x " + std::to_string(shot.Height());
    const preview::PlotArea& area = layout.Area;
    if (shot.At(area.Left, (area.Top + 2 * area.Bottom) / 3) != kBlack) faults << "no y axis at " << area.Left << "\n";
    if (shot.At((area.Left + area.Right) / 2, area.Bottom) != kBlack) faults << "no x axis at " << area.Bottom << "\n";
    const int line = SystemTextSize().LineHeight;
    for (double tick : preview::AxisTicks(layout.YAxis)) {
        const int y = preview::MapToPixel(layout, 0, tick).Y;
        if (shot.At(area.Left - 2, y) != kBlack) faults << "no tick for y " << tick << "\n";
        if (!shot.AnyDark(0, y - line / 2, area.Left - preview::kPlotTickLength, y + line / 2)) {
            faults << "no label for y " << tick << "\n";
        }
    }
    for (double tick : preview::AxisTicks(layout.XAxis)) {
        const int x = preview::MapToPixel(layout, tick, layout.YAxis.Low).X;
        if (shot.At(x, area.Bottom + 2) != kBlack) faults << "no tick for x " << tick << "\n";
        if (!shot.AnyDark(x - 10, area.Bottom + preview::kPlotTickLength, x + 10, shot.Height())) {
            faults << "no label for x " << tick << "\n";
        }
    }
    for (std::size_t k = 0; k < data.Series.size(); ++k) {
        const preview::PlotSeries& series = data.Series[k];
        const auto [lowest, highest] = std::minmax_element(series.Y.begin(), series.Y.end());
        for (std::size_t i : {std::size_t{0}, series.Y.size() - 1, static_cast<std::size_t>(lowest - series.Y.begin()),
                              static_cast<std::size_t>(highest - series.Y.begin())}) {
            const preview::PlotPoint p = preview::MapToPixel(layout, series.X[i], series.Y[i]);
            if (!shot.Near(p.X, p.Y, colours[k])) {
                faults << "curve " << k + 1 << " misses (" << series.X[i] << ", " << series.Y[i] << ") at (" << p.X
                       << ", " << p.Y << ")\n";
            }
        }
    }
    return faults.str();
}

// The filled width of a progress bar: the columns of the fill colour along its third row.
int FilledWidth(HWND control) {
    const Capture shot(control);
    int filled = 0;
    for (int x = 0; x < shot.Width(); ++x) filled += shot.At(x, 2) == kProgressFill ? 1 : 0;
    return filled;
}

std::vector<std::string> LinesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find_last_not_of("\r ") + 1));
    return lines;
}

// The plot of "Start": (x - 3)**2 for x from 0 to 10 in steps of 0.5.
preview::PlotData ParabolaPlot() {
    preview::PlotData data;
    data.Title = "Parabola";
    data.Series.emplace_back();
    for (int i = 0; i < 21; ++i) {
        data.Series[0].X.push_back(0.5 * i);
        data.Series[0].Y.push_back((0.5 * i - 3) * (0.5 * i - 3));
    }
    return data;
}

TEST_F(GeneratedProgramTest, PlotsAndProgressBarsStayInTheirStaticsAndLongWorkKeepsTheWindowAnswering) {
    const fs::path folder = Folder("Plots");
    for (const char* marker : {"exits.txt", "work_done.txt"}) fs::remove(folder / marker);
    ChildProcess program((folder / "Plots.exe").string(), folder);
    ASSERT_TRUE(program.Started());
    HWND window = program.WaitForWindow("GUX_Window001 Class", "First Application Window");
    ASSERT_NE(window, nullptr);
    HWND start = FindChild(window, "Button", "Start");
    HWND add = FindChild(window, "Button", "Add");
    HWND work = FindChild(window, "Button", "Work");
    std::vector<HWND> statics;
    for (HWND child : ChildrenOf(window)) {
        if (ClassOf(child) == "Static") statics.push_back(child);
    }
    ASSERT_TRUE(start != nullptr && add != nullptr && work != nullptr);
    ASSERT_EQ(statics.size(), 4u);
    HWND plot = statics[0], progress = statics[1], state = statics[2], graphics = statics[3];
    ASSERT_EQ(SendMessageA(plot, WM_GETFONT, 0, 0), 0) << "the test measures the system font";

    preview::PlotData data = ParabolaPlot();
    std::string faults;
    const auto plotShown = [&](const std::vector<COLORREF>& colours) {
        return WaitUntil([&] { return (faults = PlotFaults(plot, data, colours)).empty(); }, 5000);
    };

    PostMessageA(start, BM_CLICK, 0, 0);
    EXPECT_TRUE(plotShown({kFirstCurve})) << "the first plot:\n" << faults;

    // A second curve in the second colour, the axes widened to hold it; a plot of no points and one into
    // a static that does not exist change nothing.
    data.Series.push_back(data.Series[0]);
    for (std::size_t i = 0; i < data.Series[1].X.size(); ++i) data.Series[1].Y[i] = 70 - 5 * data.Series[1].X[i];
    PostMessageA(add, BM_CLICK, 0, 0);
    EXPECT_TRUE(plotShown({kFirstCurve, kSecondCurve})) << "after a second curve:\n" << faults;

    // Covered by another window and uncovered, the static paints its plot again.
    RECT placed = WindowRectOf(plot);
    HWND cover = CreateWindowExA(WS_EX_TOPMOST, "Static", "", WS_POPUP | WS_VISIBLE | SS_WHITERECT, placed.left - 10,
                                 placed.top - 10, placed.right - placed.left + 20, placed.bottom - placed.top + 20,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(cover, nullptr);
    Pump(300);
    DestroyWindow(cover);
    // Wine keeps what a window showed and may put it back without a paint; Windows has the uncovered part
    // painted again, which the window is asked for here as well.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(100);
    EXPECT_TRUE(plotShown({kFirstCurve, kSecondCurve})) << "after being covered:\n" << faults;

    // Resized, it scales to its new size.
    SetWindowPos(plot, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(plot, &client);
    EXPECT_EQ(client.right, 300);
    EXPECT_TRUE(plotShown({kFirstCurve, kSecondCurve})) << "after a resize:\n" << faults;

    // A progress over 1 fills the whole of a simple graphics static.
    EXPECT_TRUE(WaitUntil([&] { return FilledWidth(graphics) == Capture(graphics).Width() - 2; }, 5000))
        << FilledWidth(graphics);

    // Long work: the bar grows while it goes on, a second click on its button does not start it again, and
    // the window answers at once.
    PostMessageA(work, BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return TextOf(state) == "Running 1"; }, 5000)) << TextOf(state);
    PostMessageA(work, BM_CLICK, 0, 0);
    const int early = FilledWidth(progress);
    DWORD_PTR answer = 0;
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_NE(SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &answer), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(1000));
    Sleep(600);
    EXPECT_GT(FilledWidth(progress), early) << "the bar is painted during the work";
    EXPECT_TRUE(WaitUntil([&] { return TextOf(state) == "Done 1"; }, 20000)) << TextOf(state);
    Sleep(500);
    EXPECT_EQ(TextOf(state), "Done 1") << "the second click started the handler again";
    // The bar is left at 0.4 of the width inside its border.
    const int inside = Capture(progress).Width() - 2;
    EXPECT_TRUE(WaitUntil([&] { return FilledWidth(progress) == preview::ProgressFillWidth(0.4, inside); }, 2000))
        << FilledWidth(progress) << " of " << inside;
    EXPECT_EQ(Capture(progress).At(1 + preview::ProgressFillWidth(0.4, inside), 2), kWhite);

    // Closed during the work, the window waits for the handler; then the program ends, its end hook once.
    PostMessageA(work, BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return TextOf(state) == "Running 2"; }, 5000)) << TextOf(state);
    PostMessageA(window, WM_CLOSE, 0, 0);
    Sleep(500);
    EXPECT_TRUE(IsWindow(window)) << "the window went while its handler ran";
    EXPECT_EQ(program.WaitForExit(20000), std::optional<DWORD>(0));
    EXPECT_EQ(LinesOf(folder / "work_done.txt"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(LinesOf(folder / "exits.txt"), std::vector<std::string>{"exit"});
}

// What a file dialog of the program's code showed when it was answered from outside.
struct AnsweredDialog {
    HWND Dialog = nullptr;
    HWND Owner = nullptr;
    std::string Filter;  // the entry its list of file types shows
};

// Waits for the file dialog titled `title` (not `except`), types `file` as its file name and presses OK, or
// presses Cancel for no file.
AnsweredDialog AnswerFileDialog(const ChildProcess& program, const std::string& title, const std::string& file,
                                HWND except = nullptr) {
    AnsweredDialog answered;
    HWND& dialog = answered.Dialog;
    WaitUntil([&] { return (dialog = FindTopLevel("#32770", title, program.Id(), except)) != nullptr; }, 10000);
    if (dialog == nullptr) return answered;
    Sleep(300);  // let it finish filling its lists
    answered.Owner = GetWindow(dialog, GW_OWNER);
    answered.Filter = TextOf(GetDlgItem(dialog, cmb1));
    if (file.empty()) {
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return answered;
    }
    // The file name box: the combo box cmb13 of explorer-style dialogs, or the edit box edt1.
    HWND name = GetDlgItem(dialog, cmb13);
    if (name == nullptr) name = GetDlgItem(dialog, edt1);
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()));
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    return answered;
}

// The pixels of a PNG file as the run-time library writes them (8-bit RGB, stored deflate blocks, no
// filtering), or nothing with the reason in `fault` when the file is not such a file.
struct StoredPng {
    int Width = 0;
    int Height = 0;
    std::string Rows;  // each a filter byte and three bytes a pixel

    [[nodiscard]] COLORREF At(int x, int y) const {
        if (x < 0 || y < 0 || x >= Width || y >= Height) return CLR_INVALID;
        const std::size_t at = static_cast<std::size_t>(y) * (1 + 3 * static_cast<std::size_t>(Width)) + 1 + 3 * x;
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(Rows[at + i]); };
        return RGB(byte(0), byte(1), byte(2));
    }
};

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<StoredPng> ReadStoredPng(const std::string& bytes, std::string& fault) {
    if (bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0) {
        fault = "no PNG signature";
        return std::nullopt;
    }
    StoredPng png;
    std::string stream;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::size_t length = BigEndianAt(bytes, at);
        const std::string type = bytes.substr(at + 4, 4);
        const std::string data = bytes.substr(at + 8, length);
        if (type == "IHDR") {
            png.Width = static_cast<int>(BigEndianAt(data, 0));
            png.Height = static_cast<int>(BigEndianAt(data, 4));
            if (data.substr(8) != std::string("\x08\x02\x00\x00\x00", 5)) fault = "not 8-bit RGB without interlace";
        }
        if (type == "IDAT") stream += data;
        at += 12 + length;
    }
    for (std::size_t at = 2; at + 5 <= stream.size();) {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::size_t>(static_cast<unsigned char>(stream[i]));
        };
        const std::size_t length = byte(at + 1) | byte(at + 2) << 8;
        png.Rows += stream.substr(at + 5, length);
        if ((byte(at) & 1) != 0) break;
        at += 5 + length;
    }
    if (png.Rows.size() != static_cast<std::size_t>(png.Height) * (1 + 3 * static_cast<std::size_t>(png.Width))) {
        fault = "image data of " + std::to_string(png.Rows.size()) + " bytes";
    }
    if (!fault.empty()) return std::nullopt;
    return png;
}

// The plot of "Start", (x - 3)**2 for x from 0 to 10 in steps of 0.5, as the CSV file and the clipboard have it.
std::string ParabolaTable(char separator) {
    const char* rows[] = {"0,9",      "0.5,6.25",  "1,4",      "1.5,2.25",  "2,1",      "2.5,0.25",  "3,0",
                          "3.5,0.25", "4,1",       "4.5,2.25", "5,4",       "5.5,6.25", "6,9",       "6.5,12.25",
                          "7,16",     "7.5,20.25", "8,25",     "8.5,30.25", "9,36",     "9.5,42.25", "10,49"};
    std::string table = std::string("x1") + separator + "y1\r\n";
    for (const char* row : rows) table += ReplacedEverywhere(row, ",", std::string(1, separator)) + "\r\n";
    return table;
}

// The program of docs/tutorial.md with the lines of Fortran written there: "Plot" reads a from the edit box and
// plots sin(a t) into the static, a new picture for a new a; a text that is not a number plots the last a again.
TEST_F(GeneratedProgramTest, TheTutorialsProgramPlotsForTheNumberInItsEditBox) {
    const fs::path folder = Folder("Tutorial");
    ChildProcess program((folder / "Tutorial.exe").string(), folder);
    ASSERT_TRUE(program.Started());
    HWND window = program.WaitForWindow("GUX_Window001 Class", "First Application Window");
    ASSERT_NE(window, nullptr);
    HWND plot = FindChild(window, "Button", "Plot");
    HWND edit = FindChild(window, "Edit", "Edit");
    HWND graph = FindChild(window, "Static", "Text Static Control");
    ASSERT_TRUE(plot != nullptr && edit != nullptr && graph != nullptr);
    const Capture before(graph);

    // Types into the edit box and presses "Plot", which returns once the handler has run; then the static's
    // picture once it differs from `previous` (when a change is expected), shows the curve's colour and two shots
    // in a row agree.
    const auto plotted = [&](const char* typed, const Capture& previous, bool changes) {
        SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed));
        SendMessageTimeoutA(plot, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
        UpdateWindow(graph);
        std::optional<Capture> shown;
        WaitUntil(
            [&] {
                const Capture shot(graph);
                bool curve = false;
                for (int y = 0; y < shot.Height() && !curve; ++y) {
                    for (int x = 0; x < shot.Width() && !curve; ++x) curve = shot.At(x, y) == kFirstCurve;
                }
                const bool steady = curve && (!changes || !(shot == previous)) && shown.has_value() && *shown == shot;
                shown = shot;
                return steady;
            },
            5000);
        return *shown;
    };
    const Capture slow = plotted("0.5", before, true);
    EXPECT_FALSE(slow == before) << "no plot for a = 0.5";
    const Capture fast = plotted("3", slow, true);
    EXPECT_FALSE(fast == slow) << "a = 3 plots the same picture as a = 0.5";
    EXPECT_TRUE(plotted("three", fast, false) == fast) << "a text that is not a number keeps the last a";
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(15000), std::optional<DWORD>(0));
}

TEST_F(GeneratedProgramTest, TheProgramsCodeAsksForFilesShowsMessagesAndSavesItsPlot) {
    const fs::path folder = Folder("Plots");
    for (const char* file : {"plot.csv", "saved.png", "progress.csv"}) fs::remove(folder / file);
    fs::remove_all(folder / "missing");
    PutFileBytes(folder / "data.dat", "1 2\n");
    PutFileBytes(folder / "saved.png", "an older file");
    ChildProcess program((folder / "Plots.exe").string(), folder);
    ASSERT_TRUE(program.Started());
    HWND window = program.WaitForWindow("GUX_Window001 Class", "First Application Window");
    ASSERT_NE(window, nullptr);
    HWND open = FindChild(window, "Button", "Open");
    HWND save = FindChild(window, "Button", "Save");
    HWND ask = FindChild(window, "Button", "Ask");
    HWND state = FindChild(window, "Static", "Idle");
    HWND plot = FindChild(window, "Static", "Plot");
    ASSERT_TRUE(open != nullptr && save != nullptr && ask != nullptr && state != nullptr && plot != nullptr);

    // The Open dialog belongs to window 1 and offers the filter's first entry; the path chosen comes back
    // whole, and a string too short for it gets nothing and -1.
    const std::string data = (folder / "data.dat").string();
    PostMessageA(open, BM_CLICK, 0, 0);
    const AnsweredDialog cancelled = AnswerFileDialog(program, "Open data", "");
    ASSERT_NE(cancelled.Dialog, nullptr) << "no Open dialog";
    EXPECT_EQ(cancelled.Owner, window);
    EXPECT_EQ(cancelled.Filter, "Data files (*.dat;*.csv)");
    EXPECT_NE(AnswerFileDialog(program, "Open data", "", cancelled.Dialog).Dialog, nullptr) << "no second dialog";
    EXPECT_TRUE(WaitUntil([&] { return TextOf(state) == "0 short 0 0"; }, 10000)) << TextOf(state);

    PostMessageA(open, BM_CLICK, 0, 0);
    const AnsweredDialog chosen = AnswerFileDialog(program, "Open data", data);
    ASSERT_NE(chosen.Dialog, nullptr);
    EXPECT_NE(AnswerFileDialog(program, "Open data", data, chosen.Dialog).Dialog, nullptr) << "no second dialog";
    EXPECT_TRUE(WaitUntil([&] { return TextOf(state) == "1 " + data + " short -1 0"; }, 10000)) << TextOf(state);

    // The Save dialog asks before it replaces a file; the plot then goes into it as a PNG picture and into a
    // CSV file; files in a missing folder and of a static without a plot are not written.
    PostMessageA(FindChild(window, "Button", "Start"), BM_CLICK, 0, 0);
    PostMessageA(save, BM_CLICK, 0, 0);
    const AnsweredDialog saved = AnswerFileDialog(program, "Save plot", (folder / "saved").string());
    ASSERT_NE(saved.Dialog, nullptr) << "no Save dialog";
    EXPECT_EQ(saved.Owner, window);
    const SeenMessageBox replace = AnswerMessageBox("Save plot", IDYES, program.Id(), saved.Dialog);
    EXPECT_TRUE(replace.Found) << "the Save dialog did not ask before replacing saved.png";
    EXPECT_NE(std::find(replace.ButtonIds.begin(), replace.ButtonIds.end(), IDNO), replace.ButtonIds.end());
    ASSERT_TRUE(WaitUntil([&] { return TextOf(state) == "0 0 2 2 1"; }, 10000)) << TextOf(state);
    EXPECT_EQ(FileBytes(folder / "plot.csv"), ParabolaTable(','));
    EXPECT_FALSE(fs::exists(folder / "missing"));
    EXPECT_FALSE(fs::exists(folder / "progress.csv"));

    // The picture is the static's size, white, with the axes in black and the curve in its colour where the
    // layout puts its points.
    std::string fault;
    const std::optional<StoredPng> png = ReadStoredPng(FileBytes(folder / "saved.png"), fault);
    ASSERT_TRUE(png.has_value()) << fault;
    RECT client{};
    GetClientRect(plot, &client);
    EXPECT_EQ(png->Width, client.right);
    EXPECT_EQ(png->Height, client.bottom);
    const preview::PlotData parabola = ParabolaPlot();
    const preview::PlotLayout layout = preview::LayOutPlot(parabola, png->Width, png->Height, SystemTextSize());
    ASSERT_TRUE(layout.Drawable);
    EXPECT_EQ(png->At(png->Width - 1, png->Height - 1), kWhite);
    EXPECT_EQ(png->At(layout.Area.Left, (layout.Area.Top + layout.Area.Bottom) / 2), kBlack);
    for (std::size_t i : {0, 6, 20}) {
        const preview::PlotPoint p = preview::MapToPixel(layout, parabola.Series[0].X[i], parabola.Series[0].Y[i]);
        bool found = false;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) found = found || png->At(p.X + dx, p.Y + dy) == kFirstCurve;
        }
        EXPECT_TRUE(found) << "the curve misses point " << i << " at (" << p.X << ", " << p.Y << ")";
    }

    // A message box of each kind, modal to window 1, with its buttons; the answers come back, and a kind that
    // is none shows nothing and answers 0.
    PostMessageA(ask, BM_CLICK, 0, 0);
    const struct {
        const char* caption;
        std::vector<int> buttons;
        int pressed;
        const char* text;
    } boxes[] = {
        {"Information", {IDOK}, IDOK, "Line one\nLine two"},
        {"Warning", {IDOK}, IDOK, "Careful"},
        {"Error", {IDOK}, IDOK, "Failed"},
        {"Yes or No", {IDYES, IDNO}, IDNO, "Go on?"},
        {"Yes, No or Cancel", {IDYES, IDNO, IDCANCEL}, IDCANCEL, "Save first?"},
        {"OK or Cancel", {IDOK, IDCANCEL}, IDOK, "Start the run?"},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.caption);
        HWND shown = program.WaitForWindow("#32770", box.caption, 10000);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(GetWindow(shown, GW_OWNER), window);
        EXPECT_FALSE(IsWindowEnabled(window)) << "window 1 waits for the answer";
        const SeenMessageBox seen = AnswerMessageBox(box.caption, box.pressed, program.Id());
        std::vector<int> ids = seen.ButtonIds;
        std::sort(ids.begin(), ids.end());
        std::vector<int> expected = box.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(ids, expected);
        EXPECT_EQ(seen.Text, box.text);
    }

    // Then the folder chooser, starting from the program's folder, which OK chooses.
    const AnsweredDialog folderChosen = AnswerFileDialog(program, "Pick a folder", "");
    ASSERT_NE(folderChosen.Dialog, nullptr) << "no folder chooser";
    EXPECT_EQ(folderChosen.Owner, window);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(state) == "1 1 1 7 2 1 0 0"; }, 10000)) << TextOf(state);
    PostMessageA(ask, BM_CLICK, 0, 0);
    for (const auto& box : boxes) AnswerMessageBox(box.caption, box.pressed, program.Id());
    HWND chooser = program.WaitForWindow("#32770", "Pick a folder", 10000);
    ASSERT_NE(chooser, nullptr);
    Sleep(300);
    PostMessageA(chooser, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(state) == "1 1 1 7 2 1 0 1 " + folder.string(); }, 10000))
        << TextOf(state);
    EXPECT_TRUE(IsWindowEnabled(window));

    // A right-click on the plot opens its menu: "Copy Data" puts the columns on the clipboard, separated by
    // tabs; "Copy Picture" a bitmap of the static's size; "Save Data As..." the CSV file.
    const auto chooseFromMenu = [&](char key) {
        PostMessageA(plot, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 50));
        PostMessageA(plot, WM_RBUTTONUP, 0, MAKELPARAM(50, 50));
        HWND menu = nullptr;
        WaitUntil([&] { return (menu = FindTopLevel("#32768", "", program.Id())) != nullptr; }, 5000);
        if (menu == nullptr) return false;
        PostMessageA(menu, WM_CHAR, static_cast<WPARAM>(key), 0);
        return WaitUntil([&] { return !IsWindowVisible(menu); }, 5000);
    };
    const auto clipboard = [](UINT format) {
        std::string bytes;
        if (OpenClipboard(nullptr) == FALSE) return bytes;
        if (HANDLE data = GetClipboardData(format); data != nullptr) {
            const char* locked = static_cast<const char*>(GlobalLock(data));
            bytes.assign(locked, GlobalSize(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
        return bytes;
    };
    ASSERT_TRUE(chooseFromMenu('d')) << "no menu on a right-click";
    EXPECT_TRUE(WaitUntil([&] { return clipboard(CF_TEXT).rfind(ParabolaTable('\t'), 0) == 0; }, 5000))
        << clipboard(CF_TEXT);
    ASSERT_TRUE(chooseFromMenu('p'));
    EXPECT_TRUE(WaitUntil([&] { return clipboard(CF_DIB).size() >= sizeof(BITMAPINFOHEADER); }, 5000));
    const std::string dib = clipboard(CF_DIB);
    if (dib.size() >= sizeof(BITMAPINFOHEADER)) {
        BITMAPINFOHEADER header{};
        std::memcpy(&header, dib.data(), sizeof header);
        EXPECT_EQ(header.biWidth, client.right);
        EXPECT_EQ(std::abs(header.biHeight), client.bottom);
    }
    fs::remove(folder / "menu.csv");
    ASSERT_TRUE(chooseFromMenu('a'));
    const AnsweredDialog menuSave = AnswerFileDialog(program, "Save Data As", (folder / "menu").string());
    ASSERT_NE(menuSave.Dialog, nullptr);
    EXPECT_EQ(menuSave.Owner, window);
    EXPECT_TRUE(WaitUntil([&] { return FileBytes(folder / "menu.csv") == ParabolaTable(','); }, 5000));

    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(15000), std::optional<DWORD>(0));
    fs::remove(folder / "data.dat");
}

}  // namespace
}  // namespace gux::test
