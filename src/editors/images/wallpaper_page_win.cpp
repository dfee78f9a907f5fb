/*
 * The wallpaper editor's dialog page. A static template lays out the controls, and Load writes the
 * record's numbers into the edit fields. Every handled click goes through the editor rules in
 * wallpaper_editor and then to ShowOptions, which redraws checks, thumbnail and colour swatch from
 * the working record. Save gathers the field texts for SaveWallpaper and moves focus to the field
 * that failed. The page holds the bitmap and brush its two static pictures display, so they
 * outlive the calls that made them.
 */
#include "editors/images/wallpaper_page_win.h"

#include "editors/framework/control_colours.h"
#include "editors/framework/record_page_win.h"
#include "editors/images/wallpaper_editor.h"
#include "session/editor_selection.h"
#include "win/handles_win.h"

namespace gux {
namespace {

using namespace page_items;

class WallpaperPage final : public RecordPage<WallpaperPage> {
public:
    using RecordPage::RecordPage;

    // Positions and sizes are in dialog units. The area and position items reuse the shared ids
    // that ChooseWallpaperOption passes on to the area handling.
    static win::DialogDescription Template() {
        win::DialogDescription dialog = EditorPageTemplate();
        auto& items = dialog.Items;
        items.push_back(Group(" Standard Parameters ", 4, 2, 348, 86));
        items.push_back(Label(" Wallpaper Appearance : ", 10, 15, 90));
        items.push_back(Radio(" Immediately", kWallpaperImmediatelyId, 104, 14, 70));
        items.push_back(Radio(" Animated", kWallpaperAnimatedId, 184, 14, 70));
        items.push_back(Label(" Appearance time ( in milliseconds ) =", 10, 31, 276));
        items.push_back(Field(kWallpaperAppearanceTimeField, 290, 29));
        items.push_back(
            Label(" Time delay for first application window appearance ( in milliseconds ) =", 10, 47, 276));
        items.push_back(Field(kWallpaperTimeDelayField, 290, 45));
        items.push_back(Label(" Background color of wallpaper window - ", 10, 67, 150));
        items.push_back(
            win::ChildItem(win::ControlAtom::Static, "", kWallpaperSwatchId, SS_SUNKEN, 0, {164, 64, 40, 15}));
        items.push_back(PushButton("Select New Color", kWallpaperColourId, 210, 65, 80, 14));

        items.push_back(Group(" Miscellaneous Parameters ", 4, 92, 348, 204));
        items.push_back(win::ChildItem(win::ControlAtom::Static, "", kWallpaperThumbnailId,
                                       SS_BITMAP | SS_CENTERIMAGE | SS_SUNKEN, 0, {10, 104, 80, 56}));
        items.push_back(PushButton("Select New Image", kWallpaperSelectImageId, 10, 164, 80, 14));
        items.push_back(Label(" Image on wallpaper window -", 100, 105, 100));
        items.push_back(Radio(" Absent", kWallpaperImageAbsentId, 204, 104, 50));
        items.push_back(Radio(" Present", kWallpaperImagePresentId, 260, 104, 60));
        items.push_back(Radio(" Use image dimensions only", kUseImageDimensionsOnlyId, 100, 120, 244));
        items.push_back(
            Radio(" Use rectangular area to display (fill/stretch by) image", kUseRectangleId, 100, 132, 244));
        items.push_back(Label(" Rectangular Area Width ( in pixels ) =", 112, 146, 150));
        items.push_back(Field(kAreaWidthField, 266, 144));
        items.push_back(Label(" Rectangular Area Height ( in pixels ) =", 112, 160, 150));
        items.push_back(Field(kAreaHeightField, 266, 158));
        items.push_back(Radio(" Use full screen area for image drawing", kUseFullAreaId, 100, 174, 244));
        items.push_back(Radio(" Use Predefined Type of Placement", kPredefinedPositionId, 10, 196, 160));
        // ShowOptions checks and enables these cells as the nine ids from kPositionGridFirstId on.
        AddGrid(dialog, kPositionGridFirstId, 28, 210);
        items.push_back(Radio(" Set Top-Left Corner Coordinates", kCornerCoordinatesId, 180, 196, 160));
        items.push_back(Label(" X_Left Value =", 192, 212, 70));
        items.push_back(Field(kAreaXLeftField, 264, 210));
        items.push_back(Label(" Y_Top Value =", 192, 228, 70));
        items.push_back(Field(kAreaYTopField, 264, 226));
        return dialog;
    }

    // Only the numeric fields are written here. Radio states, thumbnail and swatch come from
    // ShowOptions, which reads the record, not the controls.
    void Load() override {
        const HWND page = Hwnd();
        const WallpaperRecord& w = Working();
        loading_ = true;
        SetNumber(page, kWallpaperAppearanceTimeField, w.AppearanceTime);
        SetNumber(page, kWallpaperTimeDelayField, w.TimeDelay);
        SetNumber(page, kAreaWidthField, w.Width);
        SetNumber(page, kAreaHeightField, w.Height);
        SetNumber(page, kAreaXLeftField, w.OffsetX);
        SetNumber(page, kAreaYTopField, w.OffsetY);
        loading_ = false;
        ShowOptions();
    }

    bool Save(Ui& ui) override {
        const HWND page = Hwnd();
        // The texts are passed on exactly as typed; converting and checking them is
        // SaveWallpaper's job.
        const WallpaperTexts texts{ItemText(page, kWallpaperAppearanceTimeField),
                                   ItemText(page, kWallpaperTimeDelayField),
                                   {ItemText(page, kAreaWidthField), ItemText(page, kAreaHeightField),
                                    ItemText(page, kAreaXLeftField), ItemText(page, kAreaYTopField)}};
        SaveTimeFields checks(ui);
        if (SaveWallpaper(Editor(), texts, checks)) return true;
        // On failure, SaveWallpaper's contract is that FailedField names the control to focus, so
        // the optional is dereferenced without a test.
        SetFocus(GetDlgItem(page, *checks.FailedField()));
        return false;
    }

    // The image's presence decides whether the tree shows the wallpaper's image.
    [[nodiscard]] std::optional<int> TreeCodeAfterSave() const override { return kWallpaperItemCode; }

    // Only button clicks count. A colour choice, an image choice or a recognised option changes
    // the record and leads to a redraw; an unknown id returns without one.
    void OnCommand(int id, int notification) {
        if (notification != BN_CLICKED) return;
        WallpaperRecord& w = Working();
        if (id == kWallpaperColourId) {
            ChooseBackgroundColour(w.BrushKind, w.BrushValue, *MakeUi());
        } else if (id == kWallpaperSelectImageId) {
            SelectWallpaperImage(w, ProjectFolder(), *MakeUi());
        } else if (!ChooseWallpaperOption(w, id)) {
            return;
        }
        ShowOptions();
    }

    // Only the swatch is coloured here; returning FALSE leaves other statics to default painting.
    // A fresh brush of the record's colour is made on each call and held in swatch_, so the handle
    // returned to the system stays valid after this call.
    INT_PTR OnColour(HDC dc, HWND control) {
        if (GetDlgCtrlID(control) != kWallpaperSwatchId) return FALSE;
        const COLORREF colour = BrushColour(Working().BrushKind, Working().BrushValue);
        swatch_.Reset(CreateSolidBrush(colour));
        SetBkColor(dc, colour);
        return reinterpret_cast<INT_PTR>(swatch_.Get());
    }

private:
    WallpaperRecord& Working() const { return Editor().Working<WallpaperRecord>(); }

    // Each radio is checked from the record's 0/1 flags. The area radios come from PlacementMode
    // together with SizeFromImage, and the position radios from PlacementMode alone.
    void ShowOptions() {
        const HWND page = Hwnd();
        const WallpaperRecord& w = Working();
        Check(page, kWallpaperImmediatelyId, w.AppearanceAnimated == 0);
        Check(page, kWallpaperAnimatedId, w.AppearanceAnimated == 1);
        Check(page, kWallpaperImageAbsentId, w.ImagePresent == 0);
        Check(page, kWallpaperImagePresentId, w.ImagePresent == 1);
        const ImageArea area = AreaOf(w.PlacementMode, w.SizeFromImage);
        Check(page, kUseImageDimensionsOnlyId, area == ImageArea::ImageDimensions);
        Check(page, kUseRectangleId, area == ImageArea::Rectangle);
        Check(page, kUseFullAreaId, area == ImageArea::Full);
        const std::optional<int> cell = PositionCellOf(w.PlacementMode);
        Check(page, kPredefinedPositionId, cell.has_value());
        Check(page, kCornerCoordinatesId, UsesCoordinates(w.PlacementMode));
        // The comparison is between an optional and an int, and an empty cell compares unequal. So
        // in coordinate mode none of the nine cells is checked.
        for (int c = 0; c < 9; ++c) Check(page, kPositionGridFirstId + c, cell == c);
        ShowThumbnail();
        // Invalidating the swatch makes it repaint, and the repaint goes through OnColour with the
        // record's current colour.
        InvalidateRect(GetDlgItem(page, kWallpaperSwatchId), nullptr, TRUE);
        // Enable states are touched only in edit mode; in view mode they stay as they are.
        if (!Editing()) return;
        const WallpaperFieldsEnabled enabled = EnabledWallpaperFields(w);
        Enable(page, kWallpaperAppearanceTimeField, enabled.AppearanceTime);
        for (int id : {kUseImageDimensionsOnlyId, kUseRectangleId, kUseFullAreaId})
            Enable(page, id, enabled.ImageChoices);
        Enable(page, kPredefinedPositionId, enabled.Area.Position);
        Enable(page, kCornerCoordinatesId, enabled.Area.Position);
        Enable(page, kAreaWidthField, enabled.Area.Size);
        Enable(page, kAreaHeightField, enabled.Area.Size);
        for (int c = 0; c < 9; ++c) Enable(page, kPositionGridFirstId + c, enabled.Area.Grid);
        Enable(page, kAreaXLeftField, enabled.Area.Coordinates);
        Enable(page, kAreaYTopField, enabled.Area.Coordinates);
    }

    // The bitmap is loaded at the control's client size less 4 pixels each way; for example, a
    // 120×84 box gives a 116×80 image. If no file exists, LoadImageW yields null, and that null is
    // what the control receives.
    void ShowThumbnail() {
        RECT box{};
        GetClientRect(GetDlgItem(Hwnd(), kWallpaperThumbnailId), &box);
        thumbnail_.Reset(
            static_cast<HBITMAP>(LoadImageW(nullptr, WallpaperImageFile(ProjectFolder()).c_str(), IMAGE_BITMAP,
                                            box.right - 4, box.bottom - 4, LR_LOADFROMFILE)));
        SendDlgItemMessageA(Hwnd(), kWallpaperThumbnailId, STM_SETIMAGE, IMAGE_BITMAP,
                            reinterpret_cast<LPARAM>(thumbnail_.Get()));
    }

    win::UniqueBitmap thumbnail_;
    win::UniqueBrush swatch_;
};

}  // namespace

// Each page gets its own template, handed to CreateEditorPage together with the page object.
std::unique_ptr<EditorPage> CreateWallpaperPage(const PageContext& context) {
    return CreateEditorPage(context, WallpaperPage::Template(), std::make_unique<WallpaperPage>(context));
}

}  // namespace gux
