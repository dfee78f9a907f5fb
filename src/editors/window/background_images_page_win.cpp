/*
 * Lists a window's background images, runs the list commands that change the project at once, and
 * shows and edits the selected image's area and position. `selection_` is a 1-based index into the
 * committed window's images, with 0 for none. `Load` fills the count caption and the list from the
 * committed record, then `ShowFields` writes the working copy's numbers and `ShowSelected` sets
 * captions, file facts, thumbnail, checks and enabled controls. A list command changes the session
 * directly; the working copy then takes the committed images and the page reloads. The placement
 * preview fills `placed_`, which `OnPlacementPreviewClosed` applies to the working image.
 */
#include "editors/window/background_images_page_win.h"

#include <string>
#include <vector>

#include "editors/framework/record_page_win.h"
#include "editors/images/background_image_editor.h"
#include "editors/window/background_images.h"
#include "preview/placement_preview_win.h"
#include "win/handles_win.h"

namespace gux {
namespace {

using namespace page_items;

// Controls that take input only in view mode; `ShowSelected` disables every one of them while
// editing.
constexpr int kListCommands[] = {kImageListId,   kReplaceImageId, kAddImageId,
                                 kDeleteImageId, kMoveImageUpId,  kMoveImageDownId};
// Area radio buttons, enabled only while editing; the predefined-position and corner choices also
// need `enabled.Position`.
constexpr int kAreaChoices[] = {kUseImageDimensionsOnlyId, kUseRectangleId, kUseFullAreaId, kPredefinedPositionId,
                                kCornerCoordinatesId};

class BackgroundImagesPage final : public WindowPage<BackgroundImagesPage> {
public:
    explicit BackgroundImagesPage(const PageContext& context) : WindowPage(context) {
        // The first image is selected when the window has any, else 0, which every caption and
        // check treats as no selection.
        selection_ = Committed().ImageCount() > 0 ? 1 : 0;
    }

    static win::DialogDescription Template() {
        win::DialogDescription dialog = EditorPageTemplate();
        auto& items = dialog.Items;
        items.push_back(Group(" Number of images for this window = ", 4, 2, 146, 240, kImageCountGroupId));
        items.push_back(Label("Images :", 10, 14, 134));
        items.push_back(win::ChildItem(win::ControlAtom::ListBox, "", kImageListId,
                                       WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
                                       {10, 24, 134, 96}));
        items.push_back(Label("Selected Image - None", 10, 124, 134, kSelectedImageCaptionId));
        items.push_back(PushButton("Replace Image", kReplaceImageId, 10, 136, 65, 14));
        items.push_back(PushButton("Add New", kAddImageId, 79, 136, 65, 14));
        items.push_back(PushButton("Move Up", kMoveImageUpId, 10, 154, 65, 14));
        items.push_back(PushButton("Move Down", kMoveImageDownId, 79, 154, 65, 14));
        items.push_back(PushButton("Delete", kDeleteImageId, 10, 172, 134, 14));
        items.push_back(win::ChildItem(win::ControlAtom::Static, "", kSelectedImageThumbnailId,
                                       SS_BITMAP | SS_CENTERIMAGE | SS_SUNKEN, 0, {10, 190, 134, 46}));

        items.push_back(Group(" Selected Image Parameters ", 154, 2, 192, 240));
        items.push_back(Label("Image dimensions -", 160, 14, 70));
        items.push_back(Label("", 232, 14, 110, kSelectedImageDimensionsId));
        items.push_back(Label("Color resolution -", 160, 26, 70));
        items.push_back(Label("", 232, 26, 110, kSelectedImageResolutionId));
        items.push_back(Label("Filesize -", 160, 38, 70));
        items.push_back(Label("", 232, 38, 110, kSelectedImageFileSizeId));
        items.push_back(Radio(" Use image dimensions only", kUseImageDimensionsOnlyId, 160, 52, 180));
        items.push_back(Radio(" Use rectangle to display image", kUseRectangleId, 160, 64, 180));
        items.push_back(Label(" Rectangle Width ( in pixels ) =", 168, 78, 120));
        items.push_back(Field(kAreaWidthField, 290, 76, 46));
        items.push_back(Label(" Rectangle Height ( in pixels ) =", 168, 92, 120));
        items.push_back(Field(kAreaHeightField, 290, 90, 46));
        items.push_back(Radio(" Use full client area for image drawing", kUseFullAreaId, 160, 106, 180));
        items.push_back(Radio(" Use predefined image/rectangle position", kPredefinedPositionId, 160, 120, 180));
        // `ShowSelected` checks and enables the nine ids starting at `kPositionGridFirstId`, so
        // the grid added here is addressed by those ids.
        AddGrid(dialog, kPositionGridFirstId, 176, 132);
        items.push_back(Radio(" Set Top-Left Corner Coordinates", kCornerCoordinatesId, 160, 184, 180));
        items.push_back(Label(" X_Left Value =", 168, 198, 60));
        items.push_back(Field(kAreaXLeftField, 230, 196, 46));
        items.push_back(Label(" Y_Top Value =", 168, 212, 60));
        items.push_back(Field(kAreaYTopField, 230, 210, 46));
        items.push_back(
            PushButton("Select Image/Rectangle Position in Preview Mode", kPlaceImageInPreviewId, 160, 225, 180, 14));
        return dialog;
    }

    void Load() override {
        const HWND page = Hwnd();
        const WindowRecord& window = Committed();
        loading_ = true;
        SetText(page, kImageCountGroupId, ImageCountCaption(window));
        const HWND list = GetDlgItem(page, kImageListId);
        SendMessageA(list, LB_RESETCONTENT, 0, 0);
        for (const std::string& item : ImageListItems(window, ProjectFolder())) {
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
        // The list is zero-based: selection 2 selects index 1, and selection 0 passes -1, which
        // leaves no line selected.
        SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(selection_ - 1), 0);
        loading_ = false;
        ShowFields();
        ShowSelected();
    }

    // Edit mode starts only if `MayEditImage` allows it; it refuses no image and the image that
    // gives the window its size.
    bool MayBeginEdit(Ui& ui) override { return MayEditImage(Committed(), selection_, ui); }

    bool Save(Ui& ui) override {
        const HWND page = Hwnd();
        const ImageAreaTexts texts{ItemText(page, kAreaWidthField), ItemText(page, kAreaHeightField),
                                   ItemText(page, kAreaXLeftField), ItemText(page, kAreaYTopField)};
        SaveTimeFields checks(ui);
        if (SaveSelectedImage(Editor(), selection_, texts, checks)) return true;
        // When a check names the field that failed, focus moves to that control so the user can
        // correct it.
        if (checks.FailedField()) SetFocus(GetDlgItem(page, *checks.FailedField()));
        return false;
    }

    void OnCommand(int id, int notification) {
        if (id == kImageListId) {
            if (notification != LBN_SELCHANGE) return;
            // `LB_GETCURSEL` is zero-based and returns -1 with no selection, so adding 1 gives the
            // page's 1-based selection, or 0 for none.
            selection_ = static_cast<int>(SendDlgItemMessageA(Hwnd(), id, LB_GETCURSEL, 0, 0)) + 1;
            ShowFields();
            ShowSelected();
            return;
        }
        if (notification != BN_CLICKED) return;
        if (id == kPlaceImageInPreviewId) {
            OpenImagePlacement();
            return;
        }
        // In edit mode the other clicks are area choices on the working image, and the page is
        // redrawn only when `ChooseImageArea` returns true. In view mode the clicks go to the list
        // commands.
        if (Editing()) {
            if (ChooseImageArea(AreaFieldsOf(Working().Image(selection_)), id)) ShowSelected();
            return;
        }
        RunListCommand(id);
    }

    // `placed_` holds the rectangle the preview handed back. The image file's header is read again
    // so `TakeImagePlacement` can tell whether the image still has its bitmap's size.
    void OnPlacementPreviewClosed() override {
        BackgroundImageRecord& image = Working().Image(selection_);
        TakeImagePlacement(image, placed_, ReadBitmapHeader(ImageFileOf(image, ProjectFolder())));
        ShowFields();
        ShowSelected();
    }

private:
    // The window as the session holds it now, not the editor's working copy. The list, captions
    // and thumbnail read this, while the numbers and area checks read `Working()`.
    const WindowRecord& Committed() const { return Editor().CurrentSession().Current->Window(WindowNumber()); }
    bool HasSelection() const { return selection_ >= 1 && selection_ <= Committed().ImageCount(); }

    // A separate `Ui` is made for each command. An id that is not a list command returns before
    // the selection is touched.
    void RunListCommand(int id) {
        const std::unique_ptr<Ui> ui = MakeUi();
        Session& session = Editor().CurrentSession();
        ContentChange change;
        switch (id) {
            case kReplaceImageId:
                change = ReplaceImage(session, WindowNumber(), selection_, *ui);
                break;
            case kAddImageId:
                change = AddImage(session, WindowNumber(), *ui);
                break;
            case kDeleteImageId:
                change = DeleteImage(session, WindowNumber(), selection_, *ui);
                break;
            case kMoveImageUpId:
                change = MoveImageUp(session, WindowNumber(), selection_, *ui);
                break;
            case kMoveImageDownId:
                change = MoveImageDown(session, WindowNumber(), selection_, *ui);
                break;
            default:
                return;
        }
        // The selection is clamped to the committed image count even when nothing changed. For
        // example, a returned selection of 3 with 2 images left becomes 2, and with no images left
        // it becomes 0.
        selection_ = std::min(change.Selection, Committed().ImageCount());
        if (!change.Changed) return;
        // The working copy must take the committed images before `Load`, because `ShowFields` and
        // `ShowSelected` index `Working()` with the new selection.
        TakeCommittedImages(Editor());
        // The tree shows the new numbers with this window still selected.
        if (context_.ShowInTree) context_.ShowInTree(Editor().Selection());
        Load();
    }

    // The selected image's numbers; typed numbers are read only when the page is saved.
    void ShowFields() {
        // Without a selection, a default-constructed record's numbers fill the fields.
        const BackgroundImageRecord shown = HasSelection() ? Working().Image(selection_) : BackgroundImageRecord{};
        loading_ = true;
        SetNumber(Hwnd(), kAreaWidthField, shown.Width);
        SetNumber(Hwnd(), kAreaHeightField, shown.Height);
        SetNumber(Hwnd(), kAreaXLeftField, shown.OffsetX);
        SetNumber(Hwnd(), kAreaYTopField, shown.OffsetY);
        loading_ = false;
    }

    // The selected image's information and choices, and which controls take input: the list and its commands
    // in view mode, the parameters in edit mode. The editor has just enabled or disabled all of them.
    void ShowSelected() {
        const HWND page = Hwnd();
        const WindowRecord& committed = Committed();
        const bool selected = HasSelection();
        SetText(page, kSelectedImageCaptionId, SelectedImageCaption(committed, selected ? selection_ : 0));
        // Without a selection, default facts blank the three information labels.
        const ImageFileFacts facts =
            selected ? DescribeImageFile(ImageFileOf(committed.Image(selection_), ProjectFolder())) : ImageFileFacts{};
        SetText(page, kSelectedImageDimensionsId, facts.Dimensions);
        SetText(page, kSelectedImageResolutionId, facts.ColourResolution);
        SetText(page, kSelectedImageFileSizeId, facts.FileSize);
        ShowThumbnail(selected);

        // The area choices come from the working copy, so edits made since "Edit Parameters" show
        // before they are saved.
        const BackgroundImageRecord shown = selected ? Working().Image(selection_) : BackgroundImageRecord{};
        const ImageArea area = AreaOf(shown.PlacementMode, shown.SizeFromImage);
        Check(page, kUseImageDimensionsOnlyId, selected && area == ImageArea::ImageDimensions);
        Check(page, kUseRectangleId, selected && area == ImageArea::Rectangle);
        Check(page, kUseFullAreaId, selected && area == ImageArea::Full);
        // `PositionCellOf` gives a grid cell only for a predefined-position mode. An empty cell
        // compares unequal to every `c`, so no grid cell is checked.
        const std::optional<int> cell = PositionCellOf(shown.PlacementMode);
        Check(page, kPredefinedPositionId, selected && cell.has_value());
        Check(page, kCornerCoordinatesId, selected && UsesCoordinates(shown.PlacementMode));
        for (int c = 0; c < 9; ++c) Check(page, kPositionGridFirstId + c, selected && cell == c);

        const bool editing = Editing();
        for (int id : kListCommands) Enable(page, id, !editing);
        const ImageAreaEnabled enabled = EnabledAreaFields(shown.PlacementMode, shown.SizeFromImage);
        // The three area choices other than the predefined-position and corner choices only need
        // edit mode.
        for (int id : kAreaChoices) {
            Enable(page, id,
                   editing && ((id != kPredefinedPositionId && id != kCornerCoordinatesId) || enabled.Position));
        }
        Enable(page, kAreaWidthField, editing && enabled.Size);
        Enable(page, kAreaHeightField, editing && enabled.Size);
        for (int c = 0; c < 9; ++c) Enable(page, kPositionGridFirstId + c, editing && enabled.Grid);
        Enable(page, kAreaXLeftField, editing && enabled.Coordinates);
        Enable(page, kAreaYTopField, editing && enabled.Coordinates);
        // The preview button takes input only in edit mode, since `OnPlacementPreviewClosed`
        // writes into the working copy.
        Enable(page, kPlaceImageInPreviewId, editing);
    }

    // The thumbnail is released first and reloaded from the committed image's file, scaled to the
    // control's client size less 4 on each side. For example, a 200 x 70 client gives a 196 x 66
    // bitmap.
    void ShowThumbnail(bool selected) {
        thumbnail_.Reset();
        if (selected) {
            const std::filesystem::path file = ImageFileOf(Committed().Image(selection_), ProjectFolder());
            RECT box{};
            GetClientRect(GetDlgItem(Hwnd(), kSelectedImageThumbnailId), &box);
            thumbnail_.Reset(static_cast<HBITMAP>(
                LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, box.right - 4, box.bottom - 4, LR_LOADFROMFILE)));
        }
        // With no selection, or when `LoadImageW` fails, the handle is null and the control is
        // left with no picture.
        SendDlgItemMessageA(Hwnd(), kSelectedImageThumbnailId, STM_SETIMAGE, IMAGE_BITMAP,
                            reinterpret_cast<LPARAM>(thumbnail_.Get()));
    }

    // "Select Image/Rectangle Position in Preview Mode": the window with its images, the selected one placed by
    // dragging until the user closes it.
    void OpenImagePlacement() {
        // Nothing opens without a selection or when `MayPlaceImage` refuses, which it does for an
        // image drawn over the whole client area.
        if (!HasSelection() || !MayPlaceImage(Working().Image(selection_), *MakeUi())) return;
        preview::PlacementRequest request{context_.PreviewHost, context_.EditorWindow, WindowNumber(), &Working()};
        // `placed_` is handed to the preview; `OnPlacementPreviewClosed` later reads it for the
        // image at `selection_`.
        preview::OpenImagePlacementPreview(request, selection_, placed_);
    }

    int selection_ = 0;
    win::UniqueBitmap thumbnail_;
    // The rectangle from the placement preview, kept until the preview is closed.
    preview::Geometry placed_;
};

}  // namespace

// The template and the page object are built here and joined by `CreateEditorPage`.
std::unique_ptr<EditorPage> CreateBackgroundImagesPage(const PageContext& context) {
    return CreateEditorPage(context, BackgroundImagesPage::Template(), std::make_unique<BackgroundImagesPage>(context));
}

}  // namespace gux
