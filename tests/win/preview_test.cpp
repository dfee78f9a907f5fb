// The live preview on real windows: the default project with its wallpaper, window 1 and its controls,
// a button action, "Back" and a second preview; a modal window 1 that holds StartPreview; a modal window
// that a button opened, left by "Back"; colours of the back buffer, images, frames and coloured statics;
// every kind of button and control; and the objects of the records released at the end.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <fstream>
#include <functional>
#include <thread>

#include "model/colour.h"
#include "model/new_controls.h"
#include "model/style_tables.h"
#include "preview/preview_win.h"
#include "shell/file_page_win.h"
#include "shell/structure_panel_win.h"
#include "test_bitmaps.h"
#include "wizard_fixture.h"

namespace gux::test {
namespace {

using preview::PreviewWindowHandle;
using preview::WallpaperWindowHandle;

void SetWindowStyle(Switches<kWindowStyleCount>& switches, const char* name) {
    SetSwitch(kWindowStyleTable, switches, name);
}

LONG StyleOf(HWND window) {
    return GetWindowLongA(window, GWL_STYLE);
}

std::string WindowTitleOf(HWND window) {
    char title[256] = {};
    GetWindowTextA(window, title, sizeof title);
    return title;
}

bool ClassRegistered(const char* name) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    return GetClassInfoExA(GetModuleHandleA(nullptr), name, &wc) != 0;
}

// A failed test may leave a preview running: the wizard's end closes it with the fixture.
class PreviewTest : public WizardFixture {
protected:
    [[nodiscard]] std::filesystem::path ProjectFolder() const { return program_.Projects() / "Default project"; }
    [[nodiscard]] WindowRecord& Window1() { return CurrentProject().Window(1); }
    [[nodiscard]] HWND Switching() const { return wizard_->SwitchingHwnd(); }
    [[nodiscard]] HWND BackButton() const { return GetDlgItem(Switching(), preview::kCmdBack); }

    // "Preview Program" on the File page, as a click sends it.
    void PressPreviewProgram() {
        ChooseMenu(kCmdFile);
        HWND button = GetDlgItem(Page(), kCmdPreviewProgram);
        ASSERT_NE(button, nullptr);
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(kCmdPreviewProgram, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    }

    // A project without wallpaper whose window 1 is a standard window placed at the screen's centre.
    void UseWindowWithoutWallpaper() {
        CurrentProject().Parameters.WallpaperPresent = 0;
        Window1().ParentMode = 0;
        Window1().AppearanceAnimated = 0;
    }

    HWND WaitForWindow1() {
        PumpUntil([] { return PreviewWindowHandle(1) != nullptr; }, 5000);
        Pump(100);
        return PreviewWindowHandle(1);
    }

    void PressBack() {
        ASSERT_NE(BackButton(), nullptr);
        SendMessageA(Switching(), WM_COMMAND, MAKEWPARAM(preview::kCmdBack, BN_CLICKED),
                     reinterpret_cast<LPARAM>(BackButton()));
    }

    void ExpectWizardBack() {
        EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(Main()) != FALSE; }, 5000));
        EXPECT_TRUE(IsWindowEnabled(Main()));
        EXPECT_FALSE(IsWindowVisible(Switching()));
        EXPECT_FALSE(IsWindowEnabled(Switching()));
        EXPECT_FALSE(preview::PreviewRunning());
    }
};

TEST_F(PreviewTest, DefaultProjectShowsWallpaperThenWindowOneWithItsControlsAndGoesBack) {
    PressPreviewProgram();
    // The wizard steps aside for the "Back" window.
    EXPECT_FALSE(IsWindowVisible(Main()));
    EXPECT_FALSE(IsWindowEnabled(Main()));
    EXPECT_TRUE(IsWindowVisible(Switching()));
    EXPECT_TRUE(IsWindowEnabled(Switching()));
    ASSERT_NE(BackButton(), nullptr);
    EXPECT_EQ(ClassOf(BackButton()), "Button");
    EXPECT_EQ(TextOf(BackButton()), "Back");
    EXPECT_EQ(static_cast<DWORD>(StyleOf(BackButton())), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_FLAT);
    EXPECT_TRUE(GetWindowLongA(BackButton(), GWL_EXSTYLE) & WS_EX_STATICEDGE);

    // The wallpaper covers the screen at once; window 1 comes after TimeDelay (200 ms).
    HWND wallpaper = WallpaperWindowHandle();
    ASSERT_NE(wallpaper, nullptr);
    EXPECT_EQ(ClassOf(wallpaper), "GUX_Wallpaper Window Class");
    EXPECT_EQ(WindowTitleOf(wallpaper), "Default project");
    EXPECT_TRUE(IsWindowVisible(wallpaper));
    EXPECT_EQ(GetWindow(wallpaper, GW_OWNER), wizard_->BackdropHwnd());
    const RECT screen = WindowRectOf(wallpaper);
    EXPECT_EQ(screen.left, 0);
    EXPECT_EQ(screen.top, 0);
    EXPECT_EQ(screen.right, 1024);
    EXPECT_EQ(screen.bottom, 768);
    EXPECT_EQ(PreviewWindowHandle(1), nullptr);
    // Its brush (the desktop colour), and "Wallpaper.bmp" centred at its own size; the yellow 2 x 2 frame
    // covers the outermost two pixels of the image rectangle grown by one pixel.
    const auto picture = static_cast<HBITMAP>(
        LoadImageW(nullptr, (ProjectFolder() / "Wallpaper.bmp").c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(picture, nullptr);
    BITMAP size{};
    GetObjectA(picture, sizeof size, &size);
    DeleteObject(picture);
    RECT area{};
    GetClientRect(wallpaper, &area);
    const int left = (area.right - size.bmWidth) / 2;
    const int top = (area.bottom - size.bmHeight) / 2;
    const int middle = top + size.bmHeight / 2;
    PumpUntil([&] { return PixelOf(wallpaper, left - 1, middle) == RGB(255, 255, 0); }, 1000);
    EXPECT_EQ(PixelOf(wallpaper, 5, 5), GetSysColor(COLOR_BACKGROUND));
    EXPECT_EQ(PixelOf(wallpaper, left - 2, middle), GetSysColor(COLOR_BACKGROUND));
    EXPECT_EQ(PixelOf(wallpaper, left - 1, middle), RGB(255, 255, 0));
    EXPECT_EQ(PixelOf(wallpaper, left, middle), RGB(255, 255, 0));
    EXPECT_NE(PixelOf(wallpaper, left + 1, middle), RGB(255, 255, 0)) << "the image itself";
    EXPECT_EQ(PixelOf(wallpaper, left + size.bmWidth - 1, middle), RGB(255, 255, 0));
    EXPECT_EQ(PixelOf(wallpaper, left + size.bmWidth, middle), RGB(255, 255, 0));
    EXPECT_EQ(PixelOf(wallpaper, left + size.bmWidth + 1, middle), GetSysColor(COLOR_BACKGROUND));

    HWND window = WaitForWindow1();
    ASSERT_NE(window, nullptr);
    // "Back" stays on top of the wallpaper and window 1: the screen does not show the wallpaper there.
    const RECT backRect = WindowRectOf(BackButton());
    const POINT backCentre{(backRect.left + backRect.right) / 2, (backRect.top + backRect.bottom) / 2};
    EXPECT_EQ(WindowFromPoint(backCentre), BackButton());
    HDC screenDc = GetDC(nullptr);
    const COLORREF onScreen = GetPixel(screenDc, backCentre.x, backCentre.y);
    ReleaseDC(nullptr, screenDc);
    EXPECT_NE(onScreen, PixelOf(wallpaper, backCentre.x, backCentre.y)) << "the wallpaper covers \"Back\"";
    EXPECT_EQ(ClassOf(window), "GUX_Window001 Class");
    EXPECT_EQ(WindowTitleOf(window), "First Application Window");
    EXPECT_EQ(static_cast<DWORD>(StyleOf(window)), WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_VISIBLE);
    EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE),
              WS_EX_CLIENTEDGE | WS_EX_STATICEDGE);
    EXPECT_EQ(GetWindow(window, GW_OWNER), wallpaper);
    EXPECT_EQ(GetPropA(window, "Window"), reinterpret_cast<HANDLE>(1));
    // 300 x 200 centred in the wallpaper's client area, wherever that area begins on the screen.
    const RECT placed = WindowRectOf(window);
    POINT origin{0, 0};
    ClientToScreen(wallpaper, &origin);
    EXPECT_EQ(placed.left, origin.x + (area.right - 300) / 2);
    EXPECT_EQ(placed.top, origin.y + (area.bottom - 200) / 2);
    EXPECT_EQ(placed.right - placed.left, 300);
    EXPECT_EQ(placed.bottom - placed.top, 200);

    HWND start = FindChild(window, "Button", "Start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(GetDlgCtrlID(start), 1);
    EXPECT_EQ(static_cast<DWORD>(StyleOf(start)),
              WS_CHILD | WS_TABSTOP | WS_VISIBLE | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER);
    const RECT startRect = RectIn(window, start);
    EXPECT_EQ(startRect.left, 10);
    EXPECT_EQ(startRect.top, 10);
    EXPECT_EQ(startRect.right, 60);
    EXPECT_EQ(startRect.bottom, 45);
    HWND text = FindChild(window, "Static", "Text Static Control");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(GetDlgCtrlID(text), 0);
    EXPECT_EQ(static_cast<DWORD>(StyleOf(text)), WS_CHILD | WS_VISIBLE | SS_CENTER);
    const RECT textRect = RectIn(window, text);
    EXPECT_EQ(textRect.left, 20);
    EXPECT_EQ(textRect.top, 20);
    EXPECT_EQ(textRect.right, 210);
    EXPECT_EQ(textRect.bottom, 45);
    // The button's description is its tooltip; the static has none. The tooltip control comes with the mouse.
    const auto tooltipOf = [](HWND owner) {
        struct TooltipSearch {
            HWND Owner;
            HWND Found;
        } search{owner, nullptr};
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND candidate, LPARAM parameter) {
                auto& s = *reinterpret_cast<TooltipSearch*>(parameter);
                if (ClassOf(candidate) == TOOLTIPS_CLASSA && GetWindow(candidate, GW_OWNER) == s.Owner) {
                    s.Found = candidate;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.Found;
    };
    POINT onStart{(startRect.left + startRect.right) / 2, (startRect.top + startRect.bottom) / 2};
    ClientToScreen(window, &onStart);
    SetCursorPos(onStart.x, onStart.y);
    mouse_event(MOUSEEVENTF_MOVE, 1, 0, 0, 0);
    PumpUntil([&] { return tooltipOf(window) != nullptr; }, 3000);
    HWND tips = tooltipOf(window);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(SendMessageA(tips, TTM_GETTOOLCOUNT, 0, 0), 1);
    char tipText[80] = {};
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(start);
    tool.lpszText = tipText;
    EXPECT_NE(SendMessageA(tips, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool)), 0) << "the button is the tool";
    EXPECT_NE(tipText[0], '\0');

    // "Start" calls the user's subroutine: a message box, and the window stays.
    auto box = AnswerMessageBoxLater("Button Action", IDOK);
    PostMessageA(start, BM_CLICK, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return box.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }));
    const SeenMessageBox seen = box.get();
    EXPECT_TRUE(seen.Found);
    EXPECT_EQ(seen.Text, "User-provided subroutine was called...");
    EXPECT_EQ(seen.Buttons, std::vector<std::string>{"OK"});
    Pump(50);
    EXPECT_TRUE(IsWindow(window));

    // "Back" closes window 1; the wallpaper goes at its next tick and the wizard returns.
    PressBack();
    EXPECT_FALSE(IsWindow(window));
    ExpectWizardBack();
    EXPECT_FALSE(IsWindow(wallpaper));
    EXPECT_FALSE(ClassRegistered("GUX_Window001 Class"));

    // A second preview registers again and opens window 1 again.
    PressPreviewProgram();
    HWND again = WaitForWindow1();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ClassOf(again), "GUX_Window001 Class");
    PressBack();
    ExpectWizardBack();
}

TEST_F(PreviewTest, StructurePanelPreviewAndCloseBoxOfWindowOneWithoutWallpaper) {
    UseWindowWithoutWallpaper();
    Window1().PlacementPosition = 8;
    ChooseMenu(kCmdEdit);
    HWND panel = FindWindowExA(Page(), nullptr, "WizardDescriptionWindowClass", nullptr);
    ASSERT_NE(panel, nullptr);
    HWND previewButton = GetDlgItem(panel, kPanelPreviewId);
    ASSERT_NE(previewButton, nullptr);
    SendMessageA(panel, WM_COMMAND, MAKEWPARAM(kPanelPreviewId, BN_CLICKED), reinterpret_cast<LPARAM>(previewButton));

    // No wallpaper: window 1 at once, owned by the backdrop, at the screen's bottom-right corner.
    HWND window = PreviewWindowHandle(1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WallpaperWindowHandle(), nullptr);
    EXPECT_EQ(GetWindow(window, GW_OWNER), wizard_->BackdropHwnd());
    const RECT placed = WindowRectOf(window);
    EXPECT_EQ(placed.left, 724);
    EXPECT_EQ(placed.top, 568);

    // The close box ends the preview; the backdrop's command 111 unregisters the class.
    SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(window));
    ExpectWizardBack();
    EXPECT_TRUE(PumpUntil([] { return !ClassRegistered("GUX_Window001 Class"); }, 2000));
    EXPECT_FALSE(preview::PreviewClassesRegistered());
}

TEST_F(PreviewTest, ModalWindowOneHoldsStartPreviewUntilBackClosesIt) {
    UseWindowWithoutWallpaper();
    Window1().WindowType = 2;
    SetSwitch(kDialogStyleTable, Window1().DialogStyleFlags, "DS_MODALFRAME");

    struct Seen {
        bool Found = false;
        LONG_PTR DialogProperty = 0;
        bool ButtonFound = false;
        bool StartReturnedEarly = false;
        RECT Rect{};
    } seen;
    std::atomic<bool> started{false};
    std::atomic<bool> returned{false};
    std::thread closer([&] {
        WaitUntil([&] { return started.load(); });
        HWND dialog = nullptr;
        WaitUntil([&] { return (dialog = FindTopLevel("#32770", "First Application Window")) != nullptr; }, 5000);
        Sleep(200);
        seen.StartReturnedEarly = returned.load();
        seen.Found = dialog != nullptr;
        if (dialog != nullptr) {
            seen.DialogProperty = reinterpret_cast<LONG_PTR>(GetPropA(dialog, "Dialog"));
            seen.ButtonFound = FindChild(dialog, "Button", "Start") != nullptr;
            GetWindowRect(dialog, &seen.Rect);
        }
        // "Back" belongs to the wizard's thread, whose dialog loop runs it; pressed in any case, so that a
        // dialog that was not found cannot hold the test.
        PostMessageA(GetDlgItem(FindWindowA("SwitchingWnd", nullptr), preview::kCmdBack), BM_CLICK, 0, 0);
    });
    started = true;
    PressPreviewProgram();
    returned = true;
    closer.join();

    EXPECT_TRUE(seen.Found);
    EXPECT_FALSE(seen.StartReturnedEarly) << "StartPreview returned while the modal dialog was open";
    EXPECT_EQ(seen.DialogProperty, 1);
    EXPECT_TRUE(seen.ButtonFound);
    // 300 x 200 in pixels at the centre of the screen, whatever the dialog units.
    EXPECT_EQ(seen.Rect.left, 362);
    EXPECT_EQ(seen.Rect.top, 284);
    EXPECT_EQ(seen.Rect.right - seen.Rect.left, 300);
    EXPECT_EQ(seen.Rect.bottom - seen.Rect.top, 200);
    EXPECT_EQ(PreviewWindowHandle(1), nullptr);
    ExpectWizardBack();
}

TEST_F(PreviewTest, ModalWindowOneOverAWallpaperOpensFromItsTimerAndTheWallpaperGoesWithIt) {
    Window1().WindowType = 2;  // a dialog-based application: StartPreview returns, the wallpaper's timer waits
    std::atomic<bool> started{false};
    std::atomic<HWND> owner{nullptr};
    std::thread closer([&] {
        WaitUntil([&] { return started.load(); });
        HWND dialog = nullptr;
        WaitUntil([&] { return (dialog = FindTopLevel("#32770", "First Application Window")) != nullptr; }, 5000);
        if (dialog != nullptr) owner = GetWindow(dialog, GW_OWNER);
        Sleep(100);
        // Pressed in any case, so that a dialog that was not found cannot hold the test.
        PostMessageA(GetDlgItem(FindWindowA("SwitchingWnd", nullptr), preview::kCmdBack), BM_CLICK, 0, 0);
    });
    PressPreviewProgram();
    started = true;
    HWND wallpaper = WallpaperWindowHandle();
    EXPECT_NE(wallpaper, nullptr);
    EXPECT_EQ(PreviewWindowHandle(1), nullptr);
    // The first tick runs the dialog; "Back" ends it, and the next tick takes the wallpaper away.
    ExpectWizardBack();
    closer.join();
    EXPECT_EQ(owner.load(), wallpaper);
    EXPECT_FALSE(IsWindow(wallpaper));
    EXPECT_FALSE(preview::PreviewClassesRegistered());
}

TEST_F(PreviewTest, AModalWindowOpenedByAButtonHoldsItsOwnerUntilBackEndsThePreview) {
    // Window 1's "Start" opens window 2, a modal dialog; "Back" is pressed while it is open.
    WindowRecord second = NewWindow(2);
    second.WindowTitle.AssignCaption("Confirm");
    second.WindowType = 2;
    ASSERT_TRUE(CurrentProject().Windows.Add(second));
    Window1().Button(1).Action = 3;
    Window1().Button(1).WindowToOpen = 2;

    PressPreviewProgram();
    HWND window = WaitForWindow1();
    ASSERT_NE(window, nullptr);
    struct Seen {
        HWND Owner = nullptr;
        bool OwnerDisabled = false;
    } seen;
    std::thread closer([&] {
        HWND dialog = nullptr;
        WaitUntil([&] { return (dialog = FindTopLevel("#32770", "Confirm")) != nullptr; }, 5000);
        if (dialog != nullptr) {
            Sleep(100);
            seen.Owner = GetWindow(dialog, GW_OWNER);
            seen.OwnerDisabled = IsWindowEnabled(window) == FALSE;
        }
        // Pressed in any case, so that a dialog that was not found cannot hold the test.
        PostMessageA(GetDlgItem(FindWindowA("SwitchingWnd", nullptr), preview::kCmdBack), BM_CLICK, 0, 0);
    });
    // The click runs the dialog's loop here, in the wizard's thread, until "Back".
    SendMessageA(FindChild(window, "Button", "Start"), BM_CLICK, 0, 0);
    closer.join();
    EXPECT_EQ(seen.Owner, window);
    EXPECT_TRUE(seen.OwnerDisabled);
    ExpectWizardBack();
    EXPECT_EQ(PreviewWindowHandle(1), nullptr);
    EXPECT_EQ(PreviewWindowHandle(2), nullptr);
    EXPECT_EQ(FindTopLevel("#32770", "Confirm"), nullptr);

    // The next preview starts afresh.
    PressPreviewProgram();
    EXPECT_NE(WaitForWindow1(), nullptr);
    PressBack();
    ExpectWizardBack();
}

TEST_F(PreviewTest, AWindowSizedByAnImageItDoesNotHaveKeepsItsStoredClientSize) {
    UseWindowWithoutWallpaper();
    WindowRecord& window = Window1();
    window.SizeMode = 1;
    window.WindowWidth = 320;
    window.WindowHeight = 200;
    ASSERT_TRUE(window.Images.Resize(0));

    PressPreviewProgram();
    HWND shown = PreviewWindowHandle(1);
    ASSERT_NE(shown, nullptr);
    RECT client{};
    GetClientRect(shown, &client);
    EXPECT_EQ(client.right, 320);
    EXPECT_EQ(client.bottom, 200);
    PressBack();
    ExpectWizardBack();
}

TEST_F(PreviewTest, ModelessDialogTakesItsClientSizeFromImageOneAndClosesByCloseBoxOrAction) {
    UseWindowWithoutWallpaper();
    WriteBitmap(ProjectFolder() / "Size.bmp", 240, 160, [](int, int) { return RGB(10, 20, 30); });
    WindowRecord& window = Window1();
    window.WindowType = 1;
    window.SizeMode = 1;
    ASSERT_TRUE(window.Images.Resize(1));
    window.Image(1).PlacementMode = 0;
    window.Image(1).SizeFromImage = 1;
    window.Image(1).Image.DrawMode = 3;
    window.Image(1).Image.ImageFile.Assign("Size");

    PressPreviewProgram();
    HWND dialog = PreviewWindowHandle(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ClassOf(dialog), "#32770");
    EXPECT_EQ(WindowTitleOf(dialog), "First Application Window");
    EXPECT_EQ(GetPropA(dialog, "Dialog"), reinterpret_cast<HANDLE>(1));
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), wizard_->BackdropHwnd());
    // The bitmap's size is the client size, written back into the window record; the dialog stays centred.
    EXPECT_EQ(Window1().WindowWidth, 240);
    EXPECT_EQ(Window1().WindowHeight, 160);
    RECT client{};
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, 240);
    EXPECT_EQ(client.bottom, 160);
    const RECT placed = WindowRectOf(dialog);
    EXPECT_LE(std::abs(placed.left + placed.right - 1024), 1);
    EXPECT_LE(std::abs(placed.top + placed.bottom - 768), 1);
    Pump(100);
    EXPECT_EQ(PixelOf(dialog, 200, 150), RGB(10, 20, 30));
    // Text the dialog draws on its own background: green, transparent, on the window's brush.
    HDC dc = CreateCompatibleDC(nullptr);
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessageA(dialog, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dialog)));
    EXPECT_EQ(brush, GetSysColorBrush(COLOR_BACKGROUND));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 255, 0));
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    DeleteDC(dc);

    // Its close box closes it as it closes a window.
    SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(dialog));
    ExpectWizardBack();

    // Action 1 closes the current window after saying so.
    Window1().Button(1).Action = 1;
    PressPreviewProgram();
    dialog = PreviewWindowHandle(1);
    ASSERT_NE(dialog, nullptr);
    auto box = AnswerMessageBoxLater("Button Action", IDOK);
    PostMessageA(GetDlgItem(dialog, 1), BM_CLICK, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return box.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }));
    EXPECT_EQ(box.get().Text, "Current window is closed now...");
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(dialog); }, 2000));
    ExpectWizardBack();
}

// A window whose back buffer has a navy brush, a tiled image with a yellow frame, a small image with a
// transparent colour at the bottom-right corner, and a static painted green with red text.
TEST_F(PreviewTest, BackBufferShowsBrushImagesFrameAndCustomColouredStatic) {
    UseWindowWithoutWallpaper();
    WriteBitmap(ProjectFolder() / "Halves.bmp", 64, 48,
                [](int x, int) { return x < 32 ? RGB(255, 0, 0) : RGB(0, 128, 0); });
    // Blue on the left, white on the right: the white is the transparent colour.
    WriteBitmap(ProjectFolder() / "Blue.bmp", 30, 20,
                [](int x, int) { return x < 15 ? RGB(0, 0, 255) : RGB(255, 255, 255); });
    WindowRecord& window = Window1();
    window.SizeMode = 2;  // client area 400 x 300
    window.WindowWidth = 400;
    window.WindowHeight = 300;
    window.BrushKind = 1;
    window.BrushValue = Rgb(0, 0, 128);
    ASSERT_TRUE(window.Buttons.Resize(0));
    ASSERT_TRUE(window.Images.Resize(2));
    BackgroundImageRecord& tiled = window.Image(1);
    tiled.PlacementMode = 2;  // top left
    tiled.SizeFromImage = 0;
    tiled.Width = 200;
    tiled.Height = 100;
    tiled.Image.DrawMode = 1;
    tiled.Image.Transparent = 0;
    tiled.Image.Frame = 1;
    tiled.Image.FrameWidth = 2;
    tiled.Image.FrameHeight = 2;
    tiled.Image.FrameColor = Rgb(255, 255, 0);
    tiled.Image.ImageFile.Assign("Halves");
    BackgroundImageRecord& corner = window.Image(2);
    corner = tiled;
    corner.PlacementMode = 6;  // bottom right
    corner.SizeFromImage = 1;
    corner.Image.DrawMode = 3;
    corner.Image.Frame = 0;
    corner.Image.Transparent = 1;
    corner.Image.TransparentColor = Rgb(255, 255, 255);
    corner.Image.ImageFile.Assign("Blue");
    StaticRecord& text = window.Static(1);
    text.CustomColors = 1;
    text.BrushKind = 1;
    text.BrushValue = Rgb(0, 255, 0);
    text.OpaqueBackground = 0;
    text.TextColor = Rgb(255, 0, 0);
    text.XLeft = 250;
    text.YTop = 20;
    text.Width = 120;
    text.Height = 40;
    text.Text.AssignCaption("WWWW");

    PressPreviewProgram();
    HWND shown = PreviewWindowHandle(1);
    ASSERT_NE(shown, nullptr);
    UpdateWindow(shown);
    Pump(200);
    RECT client{};
    GetClientRect(shown, &client);
    EXPECT_EQ(client.right, 400);
    EXPECT_EQ(client.bottom, 300);

    const struct {
        int x, y;
        COLORREF expected;
        const char* what;
    } samples[] = {
        {100, 200, RGB(0, 0, 128), "window brush"},
        {5, 5, RGB(255, 0, 0), "first tile, left half"},
        {40, 5, RGB(0, 128, 0), "first tile, right half"},
        {69, 5, RGB(255, 0, 0), "second tile starts again"},
        {196, 50, RGB(255, 0, 0), "8-pixel strip of the fourth tile"},
        {5, 98, RGB(255, 0, 0), "4-pixel bottom row"},
        {198, 50, RGB(255, 0, 0), "last pixel of the image inside the frame"},
        {199, 50, RGB(255, 255, 0), "frame, inner pixel"},
        {200, 50, RGB(255, 255, 0), "frame, outer pixel"},
        {201, 50, RGB(0, 0, 128), "outside the frame"},
        {50, 99, RGB(255, 255, 0), "frame below, inner pixel"},
        {50, 100, RGB(255, 255, 0), "frame below, outer pixel"},
        {375, 290, RGB(0, 0, 255), "image at the bottom-right corner"},
        {395, 290, RGB(0, 0, 128), "its transparent colour lets the window brush through"},
        {368, 290, RGB(0, 0, 128), "left of the corner image"},
        {252, 22, RGB(0, 255, 0), "static background"},
    };
    for (const auto& s : samples) {
        EXPECT_EQ(PixelOf(shown, s.x, s.y), s.expected) << s.what << " at (" << s.x << ", " << s.y << ")";
    }
    // The static's text is drawn in its text colour.
    int red = 0;
    for (int y = 20; y < 60; ++y) {
        for (int x = 250; x < 370; ++x) red += PixelOf(shown, x, y) == RGB(255, 0, 0);
    }
    EXPECT_GT(red, 20) << "no red text in the static";

    PressBack();
    ExpectWizardBack();
}

TEST_F(PreviewTest, EveryButtonKindEditBoxDirectoryListAndTheirObjectsFreedAtTheEnd) {
    UseWindowWithoutWallpaper();
    WriteBitmap(ProjectFolder() / "Picture.bmp", 40, 20,
                [](int x, int) { return x < 20 ? RGB(255, 0, 255) : RGB(0, 255, 255); });
    WindowRecord& window = Window1();
    window.WindowWidth = 500;
    window.WindowHeight = 300;
    ASSERT_TRUE(window.Buttons.Resize(5));
    ButtonRecord& standard = window.Button(1);
    standard.CustomFont = 1;
    standard.Font.Height = -20;
    standard.Font.Weight = 700;
    standard.Font.FaceName.AssignCaption("Arial");
    ButtonRecord& picture = window.Button(2);
    picture = standard;
    picture.ButtonKind = 1;
    picture.ImageKind = 2;
    picture.ImageFile().Assign("Picture");
    SetSwitch(kButtonStyleTable, picture.ButtonStyleFlags, "BS_BITMAP");
    picture.XLeft = 70;
    picture.ControlId = 2;
    ButtonRecord& fourStates = window.Button(3);
    fourStates = standard;
    fourStates.ButtonKind = 2;
    fourStates.Width = 120;
    fourStates.XLeft = 130;
    fourStates.ControlId = 3;  // Button_001_001 and its three state pictures are in the default project
    ButtonRecord& threeState = window.Button(4);
    threeState = standard;
    threeState.CustomFont = 0;
    threeState.ButtonStyleFlags = {};
    SetSwitch(kButtonStyleTable, threeState.ButtonStyleFlags, "BS_AUTO3STATE");
    threeState.CheckState = 2;
    threeState.Text.AssignCaption("Three");
    threeState.XLeft = 260;
    threeState.Width = 80;
    threeState.ControlId = 4;
    ButtonRecord& checkBox = window.Button(5);
    checkBox = threeState;
    SetSwitch(kButtonStyleTable, checkBox.ButtonStyleFlags, "BS_AUTO3STATE", false);
    SetSwitch(kButtonStyleTable, checkBox.ButtonStyleFlags, "BS_AUTOCHECKBOX");
    checkBox.CheckState = 1;
    checkBox.Text.AssignCaption("Check");
    checkBox.XLeft = 350;
    checkBox.ControlId = 5;

    ASSERT_TRUE(window.EditBoxes.Resize(1));
    EditBoxRecord& edit = window.EditBox(1);
    edit.Text.Assign("Edit");
    edit.XLeft = 10;
    edit.YTop = 60;
    edit.Width = 150;
    edit.Height = 22;
    SetWindowStyle(edit.WindowStyleFlags, "WS_VISIBLE");
    SetWindowStyle(edit.WindowStyleFlags, "WS_BORDER");
    edit.ControlId = 101;
    ASSERT_TRUE(window.ListBoxes.Resize(1));
    ListBoxRecord& list = window.ListBox(1);
    list.DirPath.AssignCaption("*.*");
    list.DirList = 1;
    SetSwitch(kDirAttrTable, list.DirAttrFlags, "DDL_DIRECTORY");
    SetSwitch(kDirAttrTable, list.DirAttrFlags, "DDL_DRIVES");
    list.XLeft = 10;
    list.YTop = 90;
    list.Width = 200;
    list.Height = 150;
    SetWindowStyle(list.WindowStyleFlags, "WS_VISIBLE");
    SetWindowStyle(list.WindowStyleFlags, "WS_VSCROLL");
    list.ControlId = 201;

    const std::filesystem::path folderBefore = win::CurrentFolder();
    PressPreviewProgram();
    HWND shown = PreviewWindowHandle(1);
    ASSERT_NE(shown, nullptr);
    Pump(200);

    HWND standardButton = GetDlgItem(shown, 1);
    const auto font = reinterpret_cast<HFONT>(SendMessageA(standardButton, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTA made{};
    GetObjectA(font, sizeof made, &made);
    EXPECT_EQ(made.lfHeight, -20);
    EXPECT_EQ(made.lfWeight, 700);
    EXPECT_STREQ(made.lfFaceName, "Arial");

    HWND pictureButton = GetDlgItem(shown, 2);
    const auto bitmap = reinterpret_cast<HBITMAP>(SendMessageA(pictureButton, BM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(bitmap, nullptr);
    BITMAP size{};
    GetObjectA(bitmap, sizeof size, &size);
    EXPECT_EQ(size.bmWidth, 40);
    EXPECT_EQ(size.bmHeight, 20);

    BUTTON_IMAGELIST states{};
    SendMessageA(GetDlgItem(shown, 3), BCM_GETIMAGELIST, 0, reinterpret_cast<LPARAM>(&states));
    ASSERT_NE(states.himl, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(states.himl), 5);
    EXPECT_EQ(states.margin.left, 10);
    EXPECT_EQ(states.margin.right, 40);

    EXPECT_EQ(SendMessageA(GetDlgItem(shown, 4), BM_GETCHECK, 0, 0), BST_INDETERMINATE);
    EXPECT_EQ(SendMessageA(GetDlgItem(shown, 5), BM_GETCHECK, 0, 0), BST_UNCHECKED);

    // The whole text field as stored: "Edit" and the 256 blanks that pad it.
    EXPECT_EQ(TextOf(GetDlgItem(shown, 101)), "Edit" + std::string(256, ' '));

    HWND listBox = GetDlgItem(shown, 201);
    const int count = static_cast<int>(SendMessageA(listBox, LB_GETCOUNT, 0, 0));
    bool driveListed = false;
    for (int i = 0; i < count; ++i) {
        char item[MAX_PATH] = {};
        SendMessageA(listBox, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
        driveListed |= std::string(item).rfind("[-", 0) == 0;
    }
    EXPECT_TRUE(driveListed) << count << " items without a drive";
    EXPECT_EQ(win::CurrentFolder(), folderBefore);

    // Closing window 1 frees every object made for its controls.
    PressBack();
    ExpectWizardBack();
    EXPECT_EQ(GetObjectType(font), 0u);
    EXPECT_EQ(GetObjectType(bitmap), 0u);
}

}  // namespace
}  // namespace gux::test
