// Programs generated from the default project and built with "guxgen build" for one architecture (named by
// GUX_PROGRAM_ARCHITECTURE, x64 or x86), run as a user runs them and checked from outside: the program file
// and its embedded manifest of that architecture, window 1 as the preview shows it, the user's lines of code
// running in the button's handler, the window's creation and the start and end hooks, the end of the program
// with window 1, and a damaged embedded project refused with a message.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "model/project_file.h"
#include "model/style_tables.h"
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
    for (const char* name : {"Demo", "Damaged", "Controls", "Dialog", "Windows", "Regenerated"}) {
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

TEST_F(GeneratedProgramTest, ImagesComeFromTheProgramsResourcesOrFromFilesBesideIt) {
    const fs::path folder = Folder("Controls");
    ASSERT_FALSE(fs::exists(folder / "Back_001_01.bmp")) << "the resource image must not be found as a file";
    ChildProcess program((folder / "Controls.exe").string(), folder);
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

}  // namespace
}  // namespace gux::test
