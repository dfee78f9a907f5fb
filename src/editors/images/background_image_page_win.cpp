/*
 * Implements the background image page as a modeless dialog. Template lays out the items in dialog
 * units, and CreateBackgroundImagePage hands the template and the page object to CreateEditorPage.
 * Load fills the texts and frame fields with loading_ set, then ShowOptions sets the radios,
 * swatches and enabling from the edited ImageBlock. Clicks reach OnCommand, which changes the
 * block through the editor's rules and shows the options again. The base class commits picture
 * changes after each command that arrives outside loading.
 */
#include "editors/images/background_image_page_win.h"

#include "editors/framework/image_area.h"
#include "editors/framework/record_page_win.h"
#include "editors/images/background_image_editor.h"
#include "model/plain_file_name.h"
#include "win/handles_win.h"

namespace gux {
namespace {

using namespace page_items;

constexpr const char* kColourResolutionNote =
    "Selecting the transparent color, remember, please, that ALL background images MUST have 256-color "
    "resolution! Other color resolution(s) will damage window view...";

// A one-line text box with a static edge, filled by Load.
win::DialogItem Value(int id, int x, int y, int cx) {
    return win::ChildItem(win::ControlAtom::Static, "", id, SS_LEFTNOWORDWRAP | SS_NOPREFIX, WS_EX_STATICEDGE,
                          {S(x), S(y), S(cx), 11});
}
// Its face colour comes from OnColour, not from the template.
win::DialogItem Swatch(int id, int x, int y) {
    return win::ChildItem(win::ControlAtom::Static, "", id, SS_SUNKEN, 0, {S(x), S(y), 30, 13});
}

class BackgroundImagePage final : public RecordPage<BackgroundImagePage> {
public:
    using RecordPage::RecordPage;

    // Standard Parameters spans y 2 to 142 and Miscellaneous Parameters spans y 146 to 258, with
    // the note at y 264. The grid's 28 x 14 cells at steps of 30 and 16 cover x 90 to 178 and y 86
    // to 132, clear of the drawing area texts at x 190.
    static win::DialogDescription Template() {
        win::DialogDescription dialog = EditorPageTemplate();
        auto& items = dialog.Items;
        items.push_back(Group(" Standard Parameters ", 4, 2, 348, 140));
        items.push_back(Label("Filename -", 10, 15, 80));
        items.push_back(Value(kImageFileNameId, 92, 14, 252));
        items.push_back(Label("Image dimensions -", 10, 29, 80));
        items.push_back(Value(kImageDimensionsTextId, 92, 28, 252));
        items.push_back(Label("Color resolution -", 10, 43, 80));
        items.push_back(Value(kImageResolutionTextId, 92, 42, 252));
        items.push_back(Label(" Load this image -", 10, 59, 80));
        items.push_back(Radio(" From file", kFromFileId, 92, 58, 70));
        items.push_back(Radio(" From resource", kFromResourceId, 170, 58, 80));
        items.push_back(Label(" Image placement in the drawing area : ", 10, 74, 180));
        items.push_back(Radio(" Tiled", kTiledId, 14, 88, 60));
        items.push_back(Radio(" Stretched", kStretchedId, 14, 100, 60));
        AddGrid(dialog, kPositionGridFirstId, 90, 86);
        items.push_back(Label("Drawing area -", 190, 88, 156, kDrawingAreaLabelId));
        items.push_back(Label("", 190, 100, 156, kDrawingAreaValueId));

        items.push_back(Group(" Miscellaneous Parameters ", 4, 146, 348, 112));
        items.push_back(Label(" Drawing scheme ", 10, 158, 80));
        items.push_back(Radio(" Standard scheme ( as is )", kStandardSchemeId, 92, 158, 200));
        items.push_back(Radio(" Transparent scheme ( one color is transparent)", kTransparentSchemeId, 92, 170, 200));
        items.push_back(Label(" Transparent color -", 10, 188, 80));
        items.push_back(Swatch(kTransparentSwatchId, 92, 186));
        items.push_back(PushButton("Select New Transparent Color", kSelectTransparentColourId, 128, 185, 120, 14));
        items.push_back(Label(" Frame ", 10, 206, 80));
        items.push_back(Radio(" Don't frame the area", kNoFrameId, 92, 205, 100));
        items.push_back(Radio(" Draw frame around the area", kDrawFrameId, 196, 205, 140));
        items.push_back(Label(" Frame color -", 10, 222, 80));
        items.push_back(Swatch(kFrameSwatchId, 92, 220));
        items.push_back(PushButton("Select New Frame Color", kSelectFrameColourId, 128, 219, 120, 14));
        items.push_back(Label(" Frame border width (in pixels) -", 10, 240, 118));
        items.push_back(Field(kFrameWidthField, 128, 238, 40));
        items.push_back(Label(" Frame border height (in pixels) -", 180, 240, 120));
        items.push_back(Field(kFrameHeightField, 302, 238, 40));
        items.push_back(win::ChildItem(win::ControlAtom::Static, kColourResolutionNote, kColourResolutionNoteId,
                                       SS_LEFT | SS_NOPREFIX | SS_SUNKEN, 0, {4, 264, 348, 26}));
        return dialog;
    }

    void Load() override {
        const HWND page = Hwnd();
        const ImageBlock& image = EditedImageBlock(Editor());
        // loading_ makes the base class ignore the commands raised while the SetText and SetNumber
        // calls fill the controls. The file name box is empty when Windows1252Text gives nothing.
        loading_ = true;
        SetText(page, kImageFileNameId, Windows1252Text(EditedImageFile(Editor()).filename()).value_or(""));
        const ImageFileFacts facts = DescribeImageFile(EditedImageFile(Editor()));
        SetText(page, kImageDimensionsTextId, facts.Dimensions);
        SetText(page, kImageResolutionTextId, facts.ColourResolution);
        const DrawingAreaText area = DescribeDrawingArea(Editor());
        SetText(page, kDrawingAreaLabelId, area.Label);
        SetText(page, kDrawingAreaValueId, area.Value);
        SetNumber(page, kFrameWidthField, image.FrameWidth);
        SetNumber(page, kFrameHeightField, image.FrameHeight);
        loading_ = false;
        ShowOptions();
    }

    bool Save(Ui& ui) override {
        SaveTimeFields checks(ui);
        if (SaveBackgroundImage(Editor(), ItemText(Hwnd(), kFrameWidthField), ItemText(Hwnd(), kFrameHeightField),
                                checks)) {
            return true;
        }
        // SaveBackgroundImage returns false only after a check has failed, so FailedField names a
        // field to focus.
        SetFocus(GetDlgItem(Hwnd(), *checks.FailedField()));
        return false;
    }

    void OnCommand(int id, int notification) {
        // Only clicks count. The frame fields' edit notifications arrive here too and are dropped,
        // because their text is read only on Save. An id that no branch takes returns before
        // ShowOptions.
        if (notification != BN_CLICKED) return;
        ImageBlock& image = EditedImageBlock(Editor());
        if (id == kSelectTransparentColourId) {
            ChooseTransparentColour(image, EditedImageFile(Editor()), *MakeUi());
        } else if (id == kSelectFrameColourId) {
            ChooseFrameColour(image, *MakeUi());
        } else if (!ChooseImageDrawing(image, id)) {
            return;
        }
        ShowOptions();
    }

    // Answers WM_CTLCOLORSTATIC for the two swatches, where the returned brush paints the
    // control's background. Resetting the UniqueBrush replaces the previous brush and keeps the
    // new one alive after return. Other statics get FALSE, which leaves their colours to default
    // handling.
    INT_PTR OnColour(HDC dc, HWND control) {
        const int id = GetDlgCtrlID(control);
        if (id != kTransparentSwatchId && id != kFrameSwatchId) return FALSE;
        const ImageBlock& image = EditedImageBlock(Editor());
        const auto colour =
            static_cast<COLORREF>(id == kTransparentSwatchId ? image.TransparentColor : image.FrameColor);
        win::UniqueBrush& brush = id == kTransparentSwatchId ? transparentSwatch_ : frameSwatch_;
        brush.Reset(CreateSolidBrush(colour));
        SetBkColor(dc, colour);
        return reinterpret_cast<INT_PTR>(brush.Get());
    }

private:
    void ShowOptions() {
        const HWND page = Hwnd();
        const ImageBlock& image = EditedImageBlock(Editor());
        Check(page, kFromFileId, image.LoadFromResource == 0);
        Check(page, kFromResourceId, image.LoadFromResource == 1);
        Check(page, kTiledId, image.DrawMode == 1);
        Check(page, kStretchedId, image.DrawMode == 2);
        const std::optional<int> cell = DrawingCellOf(image.DrawMode);
        // An empty optional matches no cell, so with Tiled or Stretched every grid button is
        // cleared.
        for (int c = 0; c < 9; ++c) Check(page, kPositionGridFirstId + c, cell == c);
        Check(page, kStandardSchemeId, image.Transparent == 0);
        Check(page, kTransparentSchemeId, image.Transparent == 1);
        Check(page, kNoFrameId, image.Frame == 0);
        Check(page, kDrawFrameId, image.Frame == 1);
        // The swatches repaint through OnColour with the block's current colours.
        InvalidateRect(GetDlgItem(page, kTransparentSwatchId), nullptr, TRUE);
        InvalidateRect(GetDlgItem(page, kFrameSwatchId), nullptr, TRUE);
        // Outside edit mode the fields keep the enabling they have. Only edit mode follows the
        // scheme and frame choices.
        if (!Editing()) return;
        const ImageDrawingEnabled enabled = EnabledDrawingFields(image);
        Enable(page, kSelectTransparentColourId, enabled.TransparentColour);
        Enable(page, kSelectFrameColourId, enabled.Frame);
        Enable(page, kFrameWidthField, enabled.Frame);
        Enable(page, kFrameHeightField, enabled.Frame);
    }

    // The last brush handed to each swatch, held until it is replaced or the page is destroyed.
    win::UniqueBrush transparentSwatch_;
    win::UniqueBrush frameSwatch_;
};

}  // namespace

std::unique_ptr<EditorPage> CreateBackgroundImagePage(const PageContext& context) {
    return CreateEditorPage(context, BackgroundImagePage::Template(), std::make_unique<BackgroundImagePage>(context));
}

}  // namespace gux
