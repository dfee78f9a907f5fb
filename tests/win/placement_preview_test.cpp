// The placement previews in real windows: a control dragged by its focus rectangle, and a window placed
// inside its bounding rectangle from the window editor, both closed by "Back".

#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include "dialogs/picker_rules.h"
#include "dialogs/pickers_win.h"
#include "editors/editor_window_win.h"
#include "editors/window/window_editor.h"
#include "preview/placement_preview_win.h"
#include "preview/preview_win.h"
#include "shell/edit_page_win.h"
#include "shell/wizard_preview_win.h"
#include "wizard_fixture.h"

namespace gux::test {
namespace {

class PlacementPreviewTest : public WizardFixture {
protected:
    // Sends kCmdBack to the switching window exactly as a click of its button would (id,
    // BN_CLICKED, button handle), then pumps 50 ms so the messages that follow from it are
    // handled.
    void PressBack() {
        HWND switching = wizard_->SwitchingHwnd();
        SendMessageA(switching, WM_COMMAND, MAKEWPARAM(preview::kCmdBack, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(switching, preview::kCmdBack)));
        Pump(50);
    }
};

// A window that only records the commands it is told, standing in for the editor.
int toldCommand = 0;
// Keeps only the low word of wParam, the command id, from the last WM_COMMAND.
LRESULT CALLBACK RecordCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) toldCommand = LOWORD(wParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

// RegisterClassA fails on every call after the first because the class already exists; creation
// still uses the class registered then. Clearing toldCommand stops an earlier test's record from
// satisfying this test's wait. HWND_MESSAGE makes a message-only window that is never shown.
HWND CommandRecorder() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = RecordCommands;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "GuxCommandRecorder";
    RegisterClassA(&wc);
    toldCommand = 0;
    return CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

// Packs client coordinates the way mouse messages carry them in lParam.
LPARAM At(int x, int y) {
    return MAKELPARAM(x, y);
}

TEST_F(PlacementPreviewTest, DraggingTheRightEdgeOfAButtonResizesItAndTheEditorIsToldAtTheEnd) {
    HWND editor = CommandRecorder();
    ASSERT_NE(editor, nullptr);
    const WindowRecord window = CurrentProject().Window(1);
    preview::Geometry geometry{10, 10, 50, 35};
    preview::PlacementRequest request{preview::WizardPreviewHost(*wizard_), editor, 1, &window};
    // geometry is passed by reference and is updated by the preview as drags end.
    preview::OpenControlPlacementPreview(request, preview::PlacementElement::Button, 1, geometry);
    HWND placement = preview::PlacementPreviewWindow();
    ASSERT_NE(placement, nullptr);
    Pump(50);
    EXPECT_FALSE(IsWindowVisible(Main())) << "the wizard is hidden";
    EXPECT_TRUE(IsWindowVisible(wizard_->SwitchingHwnd())) << "\"Back\" is shown";
    EXPECT_EQ(GetWindowLongPtrA(placement, GWL_STYLE) & WS_CLIPCHILDREN, 0);
    HWND button = FindChild(placement, "Button", "Start");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(IsWindowEnabled(button)) << "controls do not take the mouse";

    // The pointer is moved first so the preview sees the right edge under the cursor (x 58, two
    // pixels inside right 60) before the press.
    SendMessageA(placement, WM_MOUSEMOVE, 0, At(58, 20));  // 2 pixels inside the right edge
    SendMessageA(placement, WM_LBUTTONDOWN, MK_LBUTTON, At(58, 20));
    SendMessageA(placement, WM_MOUSEMOVE, MK_LBUTTON, At(90, 20));
    SendMessageA(placement, WM_MOUSEMOVE, MK_LBUTTON, At(120, 22));
    SendMessageA(placement, WM_LBUTTONUP, 0, At(120, 22));
    Pump(20);
    // The right edge lands at the release x: width is 120 - 10 = 110, not 50 + (120 - 58). The
    // 2-pixel vertical move changes nothing.
    EXPECT_EQ(geometry, (preview::Geometry{10, 10, 110, 35}));
    const RECT moved = RectIn(placement, button);
    EXPECT_EQ(moved.left, 10);
    EXPECT_EQ(moved.right, 120);
    EXPECT_EQ(moved.bottom - moved.top, 35);

    // The left edge dragged past the right one turns over.
    SendMessageA(placement, WM_MOUSEMOVE, 0, At(11, 30));
    SendMessageA(placement, WM_LBUTTONDOWN, MK_LBUTTON, At(11, 30));
    // No move comes between press and release; the new left edge 150 passes the right edge 120, so
    // the edges swap to left 120, width 150 - 120 = 30.
    SendMessageA(placement, WM_LBUTTONUP, 0, At(150, 30));
    EXPECT_EQ(geometry, (preview::Geometry{120, 10, 30, 35}));

    PressBack();
    EXPECT_EQ(preview::PlacementPreviewWindow(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Main()));
    EXPECT_FALSE(IsWindowVisible(wizard_->SwitchingHwnd()));
    // The editor learns of the close through WM_COMMAND kCmdPlacementClosed, so the test pumps
    // until it arrives.
    EXPECT_TRUE(PumpUntil([] { return toldCommand == preview::kCmdPlacementClosed; }, 2000));
    DestroyWindow(editor);
}

TEST_F(PlacementPreviewTest, DraggingABackgroundImageRedrawsItWhereItWasDropped) {
    const auto folder = program_.Projects() / "Default project";
    // The template bitmap is copied under the name that the image record's ImageFile refers to.
    std::filesystem::copy_file(program_.Path() / "Templates" / "WND_BACKGROUND.bmp", folder / "Back_001_01.bmp");
    WindowRecord window = CurrentProject().Window(1);
    // With buttons and statics removed, only the image and the window background are drawn, so the
    // pixel checks see nothing else.
    ASSERT_TRUE(window.Buttons.Resize(0));
    ASSERT_TRUE(window.Statics.Resize(0));
    BackgroundImageRecord image;
    image.PlacementMode = 2;  // top left
    image.Width = 100;
    image.Height = 60;
    image.Image.DrawMode = 3;
    image.Image.ImageFile.Assign("Back_001_01");
    ASSERT_TRUE(window.Images.Add(image));
    HWND editor = CommandRecorder();
    preview::Geometry placed;
    preview::PlacementRequest request{preview::WizardPreviewHost(*wizard_), editor, 1, &window};
    preview::OpenImagePlacementPreview(request, 1, placed);
    HWND placement = preview::PlacementPreviewWindow();
    ASSERT_NE(placement, nullptr);
    Pump(100);
    const auto pixel = [&](int x, int y) {
        HDC dc = GetDC(placement);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(placement, dc);
        return colour;
    };
    const COLORREF background = pixel(130, 100);
    const COLORREF picture = pixel(30, 20);
    EXPECT_NE(background, picture);

    SendMessageA(placement, WM_MOUSEMOVE, 0, At(50, 30));
    SendMessageA(placement, WM_LBUTTONDOWN, MK_LBUTTON, At(50, 30));
    SendMessageA(placement, WM_MOUSEMOVE, MK_LBUTTON, At(40, 50));
    // After the drop the image's top-left corner is the release point (40, 50) and its size is
    // still 100 x 60, so (130, 100) is now covered and (20, 20) shows the background.
    SendMessageA(placement, WM_LBUTTONUP, 0, At(40, 50));
    Pump(100);
    EXPECT_NE(pixel(130, 100), background) << "the image now covers (40, 50) to (140, 110)";
    EXPECT_EQ(pixel(20, 20), background);

    PressBack();
    EXPECT_EQ(placed, (preview::Geometry{40, 50, 100, 60}));
    EXPECT_TRUE(PumpUntil([] { return toldCommand == preview::kCmdPlacementClosed; }, 2000));
    DestroyWindow(editor);
}

TEST_F(PlacementPreviewTest, TheWindowEditorPlacesTheWindowInsideTheBoundingRectangle) {
    ChooseMenu(kCmdEdit);
    auto* edit = dynamic_cast<EditPage*>(wizard_->Main()->CurrentPage());
    ASSERT_NE(edit, nullptr);
    wizard_->OpenEditor({ElementKind::Window, 1, 0});
    EditorWindow* editor = wizard_->Editor();
    ASSERT_NE(editor, nullptr);
    SendMessageA(editor->Hwnd(), WM_COMMAND, kCmdEditParameters, 0);

    auto picker = std::async(std::launch::async, [] {
        HWND dialog = nullptr;
        // Answers the bounding-rectangle picker that the click below opens, with 600 x 400.
        WaitUntil([&] { return (dialog = FindTopLevel("#32770", kBoundingRectangleCaption, GetCurrentProcessId())); });
        if (dialog == nullptr) return false;
        Sleep(100);
        SetDlgItemTextA(dialog, kRectangleWidthField, "600");
        SetDlgItemTextA(dialog, kRectangleHeightField, "400");
        PostMessageA(GetDlgItem(dialog, kPickerConfirmId), BM_CLICK, 0, 0);
        return WaitUntil([&] { return !IsWindow(dialog); });
    });
    // Posted rather than sent, so the click runs from the wizard's message loop while this thread
    // waits for the picker thread.
    PostMessageA(GetDlgItem(editor->PageHwnd(), kSelectInPreviewId), BM_CLICK, 0, 0);
    ASSERT_TRUE(Await(picker));
    ASSERT_TRUE(PumpUntil([] { return preview::PlacementPreviewWindow() != nullptr; }, 5000));
    HWND placement = preview::PlacementPreviewWindow();
    // Centred in the 600 x 400 rectangle, itself centred on the screen at (212, 184).
    const RECT placed = WindowRectOf(placement);
    // On a 1024 x 768 screen the rectangle sits at ((1024 - 600) / 2, (768 - 400) / 2) = (212,
    // 184), and the 300 x 200 window centred inside it adds (150, 100).
    EXPECT_EQ(placed.left, 212 + 150);
    EXPECT_EQ(placed.top, 184 + 100);
    EXPECT_NE(GetWindowLongPtrA(placement, GWL_STYLE) & WS_THICKFRAME, 0);
    // The bounding rectangle's outline is shown around it: its top bar runs along (210..814, 182..184).
    HWND bar = nullptr;
    // Walks the top-level windows for a visible Static whose top is 182, two pixels above the
    // rectangle: left 210 = 212 - 2, right 814 = 212 + 600 + 2.
    for (HWND top = GetTopWindow(nullptr); top != nullptr && bar == nullptr; top = GetWindow(top, GW_HWNDNEXT)) {
        const RECT r = WindowRectOf(top);
        if (ClassOf(top) == "Static" && IsWindowVisible(top) && r.top == 182) bar = top;
    }
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetWindow(bar, GW_OWNER), wizard_->BackdropHwnd());
    EXPECT_EQ(WindowRectOf(bar).left, 210);
    EXPECT_EQ(WindowRectOf(bar).right, 814);
    EXPECT_EQ(WindowRectOf(bar).bottom, 184);

    MoveWindow(placement, 250, 200, 360, 250, TRUE);  // as the user's drag of the frame would
    PressBack();
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(Main()) != FALSE; }, 5000));
    Pump(50);
    EXPECT_FALSE(IsWindow(bar)) << "the outline goes with the preview";
    HWND page = editor->PageHwnd();
    // Coordinates are stored relative to the bounding rectangle: 250 - 212 = 38 and 200 - 184 =
    // 16.
    EXPECT_EQ(TextOf(GetDlgItem(page, kXLeftField)), "38");
    EXPECT_EQ(TextOf(GetDlgItem(page, kYTopField)), "16");
    EXPECT_EQ(TextOf(GetDlgItem(page, kWindowWidthField)), "360");
    EXPECT_EQ(TextOf(GetDlgItem(page, kWindowHeightField)), "250");
    EXPECT_EQ(SendMessageA(GetDlgItem(page, kCoordinatesPlacementId), BM_GETCHECK, 0, 0), BST_CHECKED);
    // Saving copies the page's fields into the window record, with placement mode 1 matching the
    // checked coordinates option.
    SendMessageA(editor->Hwnd(), WM_COMMAND, kCmdSaveParameters, 0);
    const WindowRecord& saved = CurrentProject().Window(1);
    EXPECT_EQ(std::tuple(saved.PlacementMode, saved.XLeft, saved.YTop, saved.WindowWidth, saved.WindowHeight),
              std::tuple(1, 38, 16, 360, 250));
}

}  // namespace
}  // namespace gux::test
