// The wallpaper editor, the window editor's "Background Images" page and the background image editor in real
// windows: images added through the file dialog, reordered, placed by dragging, drawn tiled, stretched,
// transparent and framed; the preview shows them, the project file keeps them and generation copies them.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/colour_from_image_win.h"
#include "editor_fixture.h"
#include "editors/framework/image_area.h"
#include "editors/images/background_image_editor.h"
#include "editors/images/background_image_page_win.h"
#include "editors/images/wallpaper_editor.h"
#include "editors/window/background_images.h"
#include "editors/window/background_images_page_win.h"
#include "generator/generate_cvf_project.h"
#include "model/bitmap_header.h"
#include "model/colour.h"
#include "model/project_file.h"
#include "preview/placement_preview_win.h"
#include "preview/preview_win.h"
#include "test_bitmaps.h"

namespace gux::test {
namespace {

namespace fs = std::filesystem;

// Waits for the open-file dialog titled `title`, types `file` as its file name and opens it.
bool AnswerFileDialog(const std::string& title, const std::string& file) {
    // The lambda stores each lookup in dialog, so when the wait ends dialog holds the last
    // lookup's result. The wait's own return value is not used; the null check below decides
    // whether the dialog appeared.
    HWND dialog = nullptr;
    WaitUntil([&] { return (dialog = FindTopLevel("#32770", title, GetCurrentProcessId())) != nullptr; });
    if (dialog == nullptr) return false;
    // The pause gives the dialog time to create its child controls before they are searched.
    Sleep(200);
    // The file name box: the edit inside the combo box "cmb13".
    HWND name = nullptr;
    // Every child is checked, and the last Edit with that control id wins. If none matches, false
    // is returned and the dialog is left open.
    for (HWND child : ChildrenOf(dialog)) {
        if (ClassOf(child) == "Edit" && GetDlgCtrlID(child) == 0x47C) name = child;
    }
    if (name == nullptr) return false;
    // This runs on a worker thread. SendMessageA waits until the dialog's thread has set the name.
    // IDOK is only posted, so this thread does not block while the dialog closes.
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()));
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    // Success means the dialog window is gone after the OK, so the typed name was accepted.
    return WaitUntil([&] { return !IsWindow(dialog); });
}

// Helpers that drive the current editor page through its control ids, on top of the editor
// fixture.
class ImageEditorsTest : public EditorTest {
protected:
    // Sets the field's whole text in one call, with no message pump afterwards.
    void Type(int id, const char* text) { SetWindowTextA(PageItem(id), text); }
    // ASSERT_* inside a void helper returns only from the helper, so the calling test keeps
    // running after a failure here.
    void Open(const EditorSelection& selection) {
        wizard_->OpenEditor(selection);
        ASSERT_NE(wizard_->Editor(), nullptr);
        ASSERT_NE(wizard_->Editor()->PageHwnd(), nullptr);
    }
    // Window number 1 of the current project, the window every image test edits.
    WindowRecord& Window1() { return CurrentProject().Window(1); }
    fs::path ProjectFolder() const { return wizard_->CurrentSession().CurrentProjectFolder(); }

    // The texts of the Background Images page's list.
    std::vector<std::string> ImageList() const {
        std::vector<std::string> items;
        const HWND list = PageItem(kImageListId);
        const auto count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[128] = {};
            SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            items.emplace_back(text);
        }
        return items;
    }
    // number is 1-based while the list box index is 0-based. LB_SETCURSEL raises no LBN_SELCHANGE,
    // so the notification the page reacts to is sent to the page by hand, and then messages are
    // pumped.
    void SelectImage(int number) {
        SendMessageA(PageItem(kImageListId), LB_SETCURSEL, static_cast<WPARAM>(number - 1), 0);
        SendMessageA(wizard_->Editor()->PageHwnd(), WM_COMMAND, MAKEWPARAM(kImageListId, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(PageItem(kImageListId)));
        Pump(10);
    }

    // "Add New" with `file` chosen in the file dialog and the question answered Yes; the messages seen.
    std::vector<std::string> AddImageFromFile(const fs::path& file) {
        // The click opens modal dialogs on the test thread: the file dialog, then a Yes question
        // and an OK notice. This worker answers them in that order. If the file dialog is never
        // answered, the returned list is empty.
        auto watcher = std::async(std::launch::async, [file] {
            std::vector<std::string> seen;
            if (!AnswerFileDialog("Add new image", file.string())) return seen;
            seen.push_back(AnswerMessageBox("New image selection...", IDYES, GetCurrentProcessId()).Text);
            seen.push_back(AnswerMessageBox("New image selection...", IDOK, GetCurrentProcessId()).Text);
            return seen;
        });
        // The click is posted rather than sent, so this call returns at once and the test thread
        // goes on to Await the worker.
        PostMessageA(PageItem(kAddImageId), BM_CLICK, 0, 0);
        std::vector<std::string> seen = Await(watcher);
        Pump(20);
        return seen;
    }

    // A project without wallpaper whose window 1 has a 400 x 300 navy client area and no controls.
    void UsePlainWindow() {
        CurrentProject().Parameters.WallpaperPresent = 0;
        WindowRecord& window = Window1();
        window.ParentMode = 0;
        window.AppearanceAnimated = 0;
        window.SizeMode = 2;
        window.WindowWidth = 400;
        window.WindowHeight = 300;
        window.BrushKind = 1;
        window.BrushValue = Rgb(0, 0, 128);
        // Emptying the buttons and statics leaves no control over the sampled pixels.
        ASSERT_TRUE(window.Buttons.Resize(0));
        ASSERT_TRUE(window.Statics.Resize(0));
    }
};

TEST_F(ImageEditorsTest, WallpaperEditorChecksItsFieldsSavesAndTheTreeFollowsItsImage) {
    // Counts tree lines with exactly this text. The default project starts with one, the
    // wallpaper's image.
    const auto imageItems = [&] {
        const std::vector<std::string> texts = TreeTexts();
        return std::count(texts.begin(), texts.end(), "GUX Background Image");
    };
    EXPECT_EQ(imageItems(), 1);
    // Row 1 of the tree opens the wallpaper editor, which starts in view mode with its fields
    // disabled.
    SelectRow(1);
    ASSERT_EQ(wizard_->Editor()->Editor().Selection().Kind, ElementKind::Wallpaper);
    EXPECT_EQ(TextOf(PageItem(kWallpaperTimeDelayField)), "200");
    EXPECT_TRUE(Checked(kWallpaperImagePresentId));
    EXPECT_TRUE(Checked(kUseImageDimensionsOnlyId));
    EXPECT_TRUE(Checked(kPositionGridFirstId + 4)) << "the default wallpaper image is centred";
    EXPECT_FALSE(IsWindowEnabled(PageItem(kWallpaperTimeDelayField))) << "view mode";

    // In edit mode the area fields stay disabled while the image's own size is chosen, and enable
    // once the rectangle option is clicked.
    Command(kCmdEditParameters);
    EXPECT_FALSE(IsWindowEnabled(PageItem(kWallpaperAppearanceTimeField))) << "shown immediately";
    EXPECT_FALSE(IsWindowEnabled(PageItem(kAreaWidthField))) << "the image's own size";
    Click(kUseRectangleId);
    EXPECT_TRUE(IsWindowEnabled(PageItem(kAreaWidthField)));
    // With the time delay empty, the save stops on an error box and puts the focus back on that
    // field. The box is answered from another thread, armed before the save command that opens it.
    Type(kWallpaperTimeDelayField, "");
    auto refused = AnswerMessageBoxLater("Error", IDOK);
    Command(kCmdSaveParameters);
    EXPECT_EQ(Await(refused).Text, "Fill the field for time delay value, please...");
    EXPECT_EQ(GetFocus(), PageItem(kWallpaperTimeDelayField));

    // This save succeeds. The record takes the typed values, and SizeFromImage becomes 0 because
    // the rectangle replaced the image's own size.
    Type(kWallpaperTimeDelayField, "1500");
    Type(kAreaWidthField, "640");
    Type(kAreaHeightField, "480");
    Click(kWallpaperAnimatedId);
    Type(kWallpaperAppearanceTimeField, "750");
    Command(kCmdSaveParameters);
    const WallpaperRecord& saved = CurrentProject().Parameters.Wallpaper;
    EXPECT_EQ(saved.TimeDelay, 1500);
    EXPECT_EQ(saved.AppearanceAnimated, 1);
    EXPECT_EQ(saved.AppearanceTime, 750);
    EXPECT_EQ(saved.SizeFromImage, 0);
    EXPECT_EQ(saved.Width, 640);
    EXPECT_EQ(saved.Height, 480);
    EXPECT_TRUE(wizard_->CurrentSession().ProjectNotSaved());

    Command(kCmdEditParameters);
    // With no image chosen, the area choice is disabled. After the save, the tree's count of the
    // image line drops from 1 to 0.
    Click(kWallpaperImageAbsentId);
    EXPECT_FALSE(IsWindowEnabled(PageItem(kUseRectangleId))) << "no image, no area to choose";
    Command(kCmdSaveParameters);
    EXPECT_EQ(CurrentProject().Parameters.Wallpaper.ImagePresent, 0);
    EXPECT_EQ(imageItems(), 0) << "the wallpaper's image leaves the tree";
}

TEST_F(ImageEditorsTest, ImagesAreAddedReorderedPlacedDrawnAsSetSavedAndGenerated) {
    UsePlainWindow();
    // The source bitmaps lie outside the project folder. Adding them copies them into it under
    // Back_ names, as the list and the file checks below show.
    const fs::path source = program_.Path() / "pictures";
    fs::create_directories(source);
    // Halves.bmp is 64 x 48: red for x below 32, green from 32 on. A tiled copy therefore repeats
    // its red every 64 pixels.
    WriteBitmap(source / "Halves.bmp", 64, 48, [](int x, int) { return x < 32 ? RGB(255, 0, 0) : RGB(0, 128, 0); });
    // Blue on the left, cyan on the right: the cyan is picked as the transparent colour.
    WriteBitmap(source / "Blue.bmp", 30, 20, [](int x, int) { return x < 15 ? RGB(0, 0, 255) : RGB(0, 255, 255); });
    Open({ElementKind::Window, 1, 0});
    // Tab 3 of window 1's editor is the Background Images page, and it starts with no image
    // selected.
    OpenTab(3);
    EXPECT_EQ(TextOf(PageItem(kSelectedImageCaptionId)), "Selected Image - None");

    // Two images added, the second moved up.
    EXPECT_EQ(AddImageFromFile(source / "Halves.bmp"),
              (std::vector<std::string>{"You selected new image...\rWould you like to add this image?",
                                        "New image was added..."}));
    // The second add's messages are not checked. Names follow list order, so after the move up the
    // 30 x 20 image is Back_001_01 and the 64 x 48 one is Back_001_02.
    AddImageFromFile(source / "Blue.bmp");
    EXPECT_EQ(ImageList(), (std::vector<std::string>{"Back_001_01 (64 x 48)", "Back_001_02 (30 x 20)"}));
    SelectImage(2);
    Click(kMoveImageUpId);
    EXPECT_EQ(ImageList(), (std::vector<std::string>{"Back_001_01 (30 x 20)", "Back_001_02 (64 x 48)"}));
    EXPECT_EQ(TextOf(PageItem(kImageCountGroupId)), " Number of images for this window = 2");
    EXPECT_EQ(TextOf(PageItem(kSelectedImageCaptionId)), " Selected Image - Back_001_01");
    // The project folder's files are renamed along with their images, so each header width matches
    // the list: 30 for _01 and 64 for _02.
    EXPECT_EQ(ReadBitmapHeader(ProjectFolder() / "Back_001_01.bmp")->Width, 30) << "the file follows its image";
    EXPECT_EQ(ReadBitmapHeader(ProjectFolder() / "Back_001_02.bmp")->Width, 64);
    const std::vector<std::string> tree = TreeTexts();
    EXPECT_EQ(std::count(tree.begin(), tree.end(), "GUX Background Image"), 2);

    // The striped image fills a 200 x 100 rectangle at the top-left corner.
    SelectImage(2);
    Command(kCmdEditParameters);
    EXPECT_FALSE(IsWindowEnabled(PageItem(kAddImageId))) << "the list waits while parameters are edited";
    // The rectangle replaces the image's size with 200 x 100, and the first cell of the position
    // grid is chosen. The saved record then holds SizeFromImage 0, Width 200 and PlacementMode 2.
    Click(kUseRectangleId);
    Type(kAreaWidthField, "200");
    Type(kAreaHeightField, "100");
    Click(kPositionGridFirstId);
    Command(kCmdSaveParameters);
    EXPECT_EQ(Window1().Image(2).SizeFromImage, 0);
    EXPECT_EQ(Window1().Image(2).Width, 200);
    EXPECT_EQ(Window1().Image(2).PlacementMode, 2);

    // The blue image, centred at first, is dragged to (300, 200).
    SelectImage(1);
    Command(kCmdEditParameters);
    // The drag switches the placement to corner coordinates and puts 300 in the left field. The
    // save then stores placement mode 10 with offsets (300, 200).
    DragInPlacementPreview(kPlaceImageInPreviewId, {195, 150}, {300, 200});
    EXPECT_TRUE(Checked(kCornerCoordinatesId));
    EXPECT_EQ(TextOf(PageItem(kAreaXLeftField)), "300");
    Command(kCmdSaveParameters);
    EXPECT_EQ(Window1().Image(1).PlacementMode, 10);
    EXPECT_EQ(Window1().Image(1).OffsetX, 300);
    EXPECT_EQ(Window1().Image(1).OffsetY, 200);
    EXPECT_EQ(Window1().Image(1).SizeFromImage, 1) << "moved, not resized";

    // The striped image tiled and framed; the blue one stretched, its cyan picked from the image as transparent.
    Open({ElementKind::BackgroundImage, 1, 2});
    Command(kCmdEditParameters);
    Click(kTiledId);
    Click(kDrawFrameId);
    Type(kFrameWidthField, "2");
    Type(kFrameHeightField, "2");
    Command(kCmdSaveParameters);
    Open({ElementKind::BackgroundImage, 1, 1});
    // After the move up, image 1 is the 30 x 20 bitmap, so its editor names Back_001_01.bmp.
    EXPECT_EQ(TextOf(PageItem(kImageFileNameId)), "Back_001_01.bmp");
    EXPECT_EQ(TextOf(PageItem(kImageDimensionsTextId)), "30 x 20 pixels");
    Command(kCmdEditParameters);
    Click(kStretchedId);
    Click(kTransparentSchemeId);
    // The worker answers No to the question, then clicks the picker 25 pixels right and 5 down
    // from the image's corner. That point falls in the cyan half, x 15 to 29. The question is
    // returned so its buttons can be checked.
    auto picking = std::async(std::launch::async, [] {
        const SeenMessageBox question =
            AnswerMessageBox("New transparent color selection...", IDNO, GetCurrentProcessId());
        HWND picker = nullptr;
        WaitUntil([&] { return (picker = FindTopLevel("#32770", kColourFromImageCaption, GetCurrentProcessId())); });
        if (picker == nullptr) return question;
        Sleep(100);
        // A pixel of the image's right half.
        const int x = kColourFromImageMargin + 25;
        const int y = kColourFromImageMargin + 5;
        // A posted button-down is the only input. The wait below ends once the picker window is
        // gone.
        PostMessageA(picker, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        WaitUntil([&] { return !IsWindow(picker); });
        return question;
    });
    PostMessageA(PageItem(kSelectTransparentColourId), BM_CLICK, 0, 0);
    const SeenMessageBox question = Await(picking);
    EXPECT_EQ(question.Buttons, (std::vector<std::string>{"&Yes", "&No", "Cancel"}));
    // Before the save, the picked colour sits only in the editor's working record. The saved
    // record is checked after the save.
    EXPECT_EQ(wizard_->Editor()->Editor().Working<BackgroundImageRecord>().Image.TransparentColor, Rgb(0, 255, 255));
    Command(kCmdSaveParameters);
    EXPECT_EQ(Window1().Image(1).Image.DrawMode, 2);
    EXPECT_EQ(Window1().Image(1).Image.Transparent, 1);

    // The preview draws them as set.
    ChooseMenu(kCmdFile);
    // The preview is started from the File page by sending its button's BN_CLICKED straight to the
    // page.
    SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(kCmdPreviewProgram, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(Page(), kCmdPreviewProgram)));
    HWND shown = preview::PreviewWindowHandle(1);
    ASSERT_NE(shown, nullptr);
    // UpdateWindow paints at once, and the pump lets the rest of the drawing finish before pixels
    // are read.
    UpdateWindow(shown);
    Pump(200);
    // Expected values traced from the settings. Image 2 tiles from (0, 0), so x 5 and x 69 (64 +
    // 5) are red and x 40 is green. (200, 50) lies on its frame. (100, 200) is outside both images
    // and shows the navy brush. The blue image at (300, 200) is 30 x 20, so x 305 is blue, and x
    // 325 is in its cyan half, where navy shows through.
    const struct {
        int x, y;
        COLORREF expected;
        const char* what;
    } samples[] = {
        {5, 5, RGB(255, 0, 0), "first tile, left half"},
        {40, 5, RGB(0, 128, 0), "first tile, right half"},
        {69, 5, RGB(255, 0, 0), "second tile"},
        {200, 50, RGB(255, 255, 0), "frame"},
        {100, 200, RGB(0, 0, 128), "window brush"},
        {305, 205, RGB(0, 0, 255), "the dragged image"},
        {325, 205, RGB(0, 0, 128), "its transparent half"},
    };
    for (const auto& s : samples) {
        EXPECT_EQ(PixelOf(shown, s.x, s.y), s.expected) << s.what << " at (" << s.x << ", " << s.y << ")";
    }
    // The preview is left before the project is saved.
    PressBack();

    // The project file keeps them and generation copies their files.
    SaveProjectAs("Pictures");
    const fs::path folder = program_.Projects() / "Pictures";
    std::unique_ptr<Project> stored;
    // The project is saved under a new name, read back from its .gux file, and each image record
    // is compared whole with the live one.
    ASSERT_TRUE(ReadProjectFile(folder / "Pictures.gux", stored).Ok());
    ASSERT_EQ(stored->Window(1).ImageCount(), 2);
    EXPECT_EQ(stored->Window(1).Image(1), Window1().Image(1));
    EXPECT_EQ(stored->Window(1).Image(2), Window1().Image(2));
    // The stored file name reads without its extension.
    EXPECT_EQ(stored->Window(1).Image(2).Image.ImageFile.Visible(), "Back_001_02");
    const fs::path target = program_.Path() / "generated";
    fs::create_directories(target);
    // Generation takes the program folder, the saved project folder and the target. The header
    // widths 30 and 64 show that each image's bitmap was copied into the target.
    const GenerationResult generated = GenerateCvfProject(*stored, {program_.Path(), folder, target});
    ASSERT_TRUE(generated.Status.Ok()) << generated.Status.Reason;
    EXPECT_EQ(ReadBitmapHeader(target / "Back_001_01.bmp")->Width, 30);
    EXPECT_EQ(ReadBitmapHeader(target / "Back_001_02.bmp")->Width, 64);
}

}  // namespace
}  // namespace gux::test
