/*
 * Builds the Win32 dialog pages for the window editor's tabs and routes their messages to the
 * rules in window_editor. Each page class derives from WindowPage and provides a Template listing
 * its controls. Load fills those controls from the working or committed WindowRecord, and
 * OnCommand applies a click to the working copy and redraws. Save gathers the texts and calls the
 * matching Save function, focusing the failed field when a check fails. The contents page is the
 * exception: its buttons change the project at once through the session, and its Save has nothing
 * to do. CreateWindowEditorPage picks and builds the page for a tab index.
 */
#include "editors/window/window_pages_win.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/picker_rules.h"
#include "editors/framework/editor_commands.h"
#include "editors/framework/record_page_win.h"
#include "editors/framework/style_selector_win.h"
#include "editors/window/background_images_page_win.h"
#include "editors/window/menu_page_win.h"
#include "editors/window/window_contents.h"
#include "editors/window/window_editor.h"
#include "model/plain_file_name.h"
#include "model/style_tables.h"
#include "preview/placement_preview_win.h"
#include "win/handles_win.h"
#include "win/window_thunk_win.h"

namespace gux {
namespace {

namespace fs = std::filesystem;
using win::ChildItem;
using win::ControlAtom;

using namespace page_items;

// --- Tab 0: type, appearance, size and position -----------------------------------------------------

class WindowTypePage final : public WindowPage<WindowTypePage> {
public:
    using WindowPage::WindowPage;

    // The three type radios must keep consecutive ids from kStandardWindowId, and the nine grid
    // cells from kPlacementGridFirstId, because OnCommand and ShowOptions turn those ids into
    // numbers by subtraction.
    static win::DialogDescription Template() {
        win::DialogDescription dialog = EditorPageTemplate();
        auto& items = dialog.Items;
        items.push_back(Group(" Window Type ", 4, 2, 166, 50));
        items.push_back(Radio(" Standard Window", kStandardWindowId, 12, 14, 150));
        items.push_back(Radio(" Modeless Dialog", kModelessDialogId, 12, 26, 150));
        items.push_back(Radio(" Modal Dialog", kModalDialogId, 12, 38, 150));
        items.push_back(Group(" Window Appearance ", 4, 54, 166, 52));
        items.push_back(Radio(" Immediately", kImmediatelyId, 12, 66, 70));
        items.push_back(Radio(" Animated", kAnimatedId, 90, 66, 70));
        items.push_back(Label(" Appearance time ( in milliseconds ) =", 12, 84, 112));
        items.push_back(Field(kAppearanceTimeField, 124, 82, 40));
        items.push_back(Group(" Window Size ", 4, 108, 166, 134));
        items.push_back(Radio(" Use Image Dimensions", kUseImageDimensionsId, 12, 120, 96));
        // The thumbnail static takes a bitmap through STM_SETIMAGE in ShowThumbnail.
        items.push_back(ChildItem(ControlAtom::Static, "", kWindowThumbnailId, SS_BITMAP | SS_CENTERIMAGE | SS_SUNKEN,
                                  0, {112, 118, 52, 34}));
        items.push_back(PushButton("Select New Image", kSelectNewImageId, 20, 134, 80));
        items.push_back(Radio(" Manual Settings", kManualSizeId, 12, 156, 150));
        items.push_back(Label(" Window Width =", 20, 170, 84));
        items.push_back(Field(kWindowWidthField, 110, 168));
        items.push_back(Label(" Window Height =", 20, 184, 84));
        items.push_back(Field(kWindowHeightField, 110, 182));
        items.push_back(Radio(" Fix Window Client Area", kFixClientAreaId, 12, 198, 150));
        items.push_back(Label(" Client Area Width =", 20, 212, 84));
        items.push_back(Field(kClientWidthField, 110, 210));
        items.push_back(Label(" Client Area Height =", 20, 226, 84));
        items.push_back(Field(kClientHeightField, 110, 224));

        items.push_back(Group(" Window Position ", 176, 2, 166, 150));
        items.push_back(Radio(" Use Predefined Type of Placement", kPredefinedPlacementId, 184, 14, 150));
        AddGrid(dialog, kPlacementGridFirstId, 212, 27);
        items.push_back(Radio(" Set Top-Left Corner Coordinates", kCoordinatesPlacementId, 184, 80, 150));
        items.push_back(Label(" X_Left Value =", 192, 94, 70));
        items.push_back(Field(kXLeftField, 264, 92));
        items.push_back(Label(" Y_Top Value =", 192, 108, 70));
        items.push_back(Field(kYTopField, 264, 106));
        items.push_back(Radio(" Use Default Position (As Is)", kDefaultPlacementId, 184, 126, 150));
        items.push_back(
            PushButton("Select Window Position and/or Size in Preview Mode", kSelectInPreviewId, 176, 160, 166, 26));
        return dialog;
    }

    void Load() override {
        const HWND page = Hwnd();
        const WindowRecord& w = Working();
        // loading_ is raised only while the field texts below are written.
        loading_ = true;
        SetNumber(page, kAppearanceTimeField, w.AppearanceTime);
        // Both width fields show WindowWidth, because manual size and client-area size share that
        // one stored value; the same holds for height.
        for (int id : {kWindowWidthField, kClientWidthField}) SetNumber(page, id, w.WindowWidth);
        for (int id : {kWindowHeightField, kClientHeightField}) SetNumber(page, id, w.WindowHeight);
        SetNumber(page, kXLeftField, w.XLeft);
        SetNumber(page, kYTopField, w.YTop);
        loading_ = false;
        ShowOptions();
    }

    // The options and which fields take input; typed numbers are read only when the page is saved.
    void ShowOptions() {
        const HWND page = Hwnd();
        const WindowRecord& w = Working();
        // Ids 44, 45 and 46 check when WindowType is 0, 1 and 2.
        for (int type = 0; type < 3; ++type) Check(page, kStandardWindowId + type, w.WindowType == type);
        Check(page, kImmediatelyId, w.AppearanceAnimated == 0);
        Check(page, kAnimatedId, w.AppearanceAnimated == 1);
        Check(page, kUseImageDimensionsId, w.SizeMode == 1);
        Check(page, kManualSizeId, w.SizeMode == 0);
        Check(page, kFixClientAreaId, w.SizeMode == 2);
        Check(page, kPredefinedPlacementId, w.PlacementMode == 0);
        Check(page, kCoordinatesPlacementId, w.PlacementMode == 1);
        Check(page, kDefaultPlacementId, w.PlacementMode == 2);
        for (int cell = 0; cell < 9; ++cell) Check(page, kPlacementGridFirstId + cell, w.PlacementPosition == cell);
        ShowThumbnail();
        // Outside edit mode the radios still show the state, but enabling is left as it is.
        if (!Editing()) return;
        const WindowSizeFieldsEnabled enabled = EnabledFields(w);
        Enable(page, kAppearanceTimeField, enabled.AppearanceTime);
        Enable(page, kWindowWidthField, enabled.WindowSize);
        Enable(page, kWindowHeightField, enabled.WindowSize);
        Enable(page, kClientWidthField, enabled.ClientSize);
        Enable(page, kClientHeightField, enabled.ClientSize);
        Enable(page, kSelectNewImageId, enabled.ImageSelection);
        for (int cell = 0; cell < 9; ++cell) Enable(page, kPlacementGridFirstId + cell, enabled.PlacementGrid);
        Enable(page, kXLeftField, enabled.Coordinates);
        Enable(page, kYTopField, enabled.Coordinates);
    }

    bool Save(Ui& ui) override {
        const HWND page = Hwnd();
        // The braced order must follow WindowSizeTexts' member order; the title comes from the
        // editor header, not from this page.
        WindowSizeTexts texts{ItemText(page, kAppearanceTimeField), ItemText(page, kWindowWidthField),
                              ItemText(page, kWindowHeightField),   ItemText(page, kClientWidthField),
                              ItemText(page, kClientHeightField),   ItemText(page, kXLeftField),
                              ItemText(page, kYTopField),           context_.ReadTitle()};
        SaveTimeFields fields(ui);
        if (SaveWindowTypeAndSize(Editor(), texts, ProjectFolder(), fields)) return true;
        // On a failed save, FailedField names the id to focus, which is one of the numbered fields
        // read above.
        SetFocus(GetDlgItem(page, *fields.FailedField()));
        return false;
    }

    [[nodiscard]] std::optional<int> TreeCodeAfterSave() const override {
        // A window item's code depends only on the application type, which this page does not change.
        return std::nullopt;
    }

    void OnCommand(int id, int notification) {
        if (notification != BN_CLICKED) return;
        WindowRecord& w = Working();
        // Every branch that changes the working copy falls through to ShowOptions, so the radios
        // and enabled fields follow the new modes.
        if (id >= kStandardWindowId && id <= kModalDialogId) {
            ChooseWindowType(w, id - kStandardWindowId);
        } else if (id == kImmediatelyId || id == kAnimatedId) {
            ChooseAppearance(w, id == kAnimatedId, *MakeUi());
        } else if (id == kUseImageDimensionsId) {
            UseImageDimensions();
        } else if (id == kManualSizeId || id == kFixClientAreaId) {
            w.SizeMode = id == kManualSizeId ? 0 : 2;
        } else if (id == kSelectNewImageId) {
            ReplaceSizeImage(*Editor().CurrentSession().Current, WindowNumber(), ProjectFolder(), *MakeUi());
        } else if (id == kPredefinedPlacementId || id == kCoordinatesPlacementId || id == kDefaultPlacementId) {
            // Example: kCoordinatesPlacementId gives mode 1, which enables the X and Y fields.
            w.PlacementMode = id == kPredefinedPlacementId ? 0 : (id == kCoordinatesPlacementId ? 1 : 2);
        } else if (id >= kPlacementGridFirstId && id < kPlacementGridFirstId + 9) {
            // Cells run row by row: id 22 is cell 4, the centre of the grid.
            w.PlacementPosition = id - kPlacementGridFirstId;
        } else if (id == kSelectInPreviewId) {
            OpenWindowPlacement();
            // The preview's result arrives later in OnPlacementPreviewClosed, so nothing is
            // redrawn yet.
            return;
        } else {
            return;
        }
        ShowOptions();
    }

    void OnPlacementPreviewClosed() override {
        // placed_ was filled by the preview opened in OpenWindowPlacement. Load then rewrites the
        // numbers as well as the options, because TakePlacement changed stored values, not only
        // modes.
        TakePlacement(Working(), placed_);
        Load();
    }

private:
    // "Select Window Position and/or Size in Preview Mode": the bounding rectangle, then the window placed
    // inside it (centred on the screen) until the user closes it.
    void OpenWindowPlacement() {
        const std::unique_ptr<Ui> ui = MakeUi();
        // Cancelling the rectangle picker stops before any preview opens, and placed_ stays as it
        // was.
        const std::optional<RectangleSize> size = ui->PickBoundingRectangle();
        if (!size) {
            ui->ShowMessage("Operation was canceled...", kRectangleCanceledCaption, MessageStyle::Notice);
            return;
        }
        // Example: a 640 by 480 rectangle on a 1920 by 1080 screen is centred inside the screen's
        // size.
        const Rect32 bounds = preview::CentredBounds({size->Width, size->Height},
                                                     {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
        // The request carries a pointer to the working copy, so the preview starts from the
        // unsaved values on this page.
        preview::PlacementRequest request{context_.PreviewHost, context_.EditorWindow, WindowNumber(), &Working()};
        preview::OpenWindowPlacementPreview(request, bounds, placed_);
    }

    void UseImageDimensions() {
        Project& project = *Editor().CurrentSession().Current;
        // A refusal leaves SizeMode as it was and shows the returned text as an error.
        if (const auto refused = ProvideSizeImage(project, WindowNumber(), context_.ProgramFolder, ProjectFolder())) {
            MakeUi()->ShowMessage(*refused, "Error", MessageStyle::Error);
            return;
        }
        // The image was added to the project directly, so it is committed before the working copy
        // switches to size mode 1.
        Editor().CurrentSession().Commit("Use image dimensions for " + ElementName(Editor().Selection()),
                                         {Editor().Selection(), Editor().Selection()});
        Working().SizeMode = 1;
    }

    void ShowThumbnail() {
        // The thumbnail reads the committed record, where ProvideSizeImage and ReplaceSizeImage
        // put the image.
        const WindowRecord& committed = Editor().CurrentSession().Current->Window(WindowNumber());
        // The earlier bitmap is released first, so a window without images ends with an empty
        // static.
        thumbnail_.Reset();
        if (committed.ImageCount() > 0) {
            const fs::path file = StoredFileIn(ProjectFolder(), committed.Image(1).Image.ImageFile.Visible(), ".bmp");
            RECT box{};
            GetClientRect(GetDlgItem(Hwnd(), kWindowThumbnailId), &box);
            // The bitmap is scaled 4 pixels smaller than the static's client box: a 60 by 40 box
            // gets a 56 by 36 picture.
            thumbnail_.Reset(static_cast<HBITMAP>(
                LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, box.right - 4, box.bottom - 4, LR_LOADFROMFILE)));
        }
        SendDlgItemMessageA(Hwnd(), kWindowThumbnailId, STM_SETIMAGE, IMAGE_BITMAP,
                            reinterpret_cast<LPARAM>(thumbnail_.Get()));
    }

    // Owns the bitmap the static displays; replacing it in ShowThumbnail frees the earlier one.
    win::UniqueBitmap thumbnail_;
    // Geometry written by the placement preview and read when it closes.
    preview::Geometry placed_;
};

// --- Tab 1: class data --------------------------------------------------------------------------------

class WindowClassPage final : public WindowPage<WindowClassPage> {
    // Cursor decides whether DestroyCursor or DestroyIcon releases Handle.
    struct OwnedPicture {
        HICON Handle;
        bool Cursor;
    };

public:
    explicit WindowClassPage(const PageContext& context)
        : WindowPage(context), classStyles_(kClassStyleSelectorId, kClassStyleTable, [this] {
              return std::span<std::int32_t>(Working().ClassStyleFlags);
          }) {}
    // Only pictures loaded from project files are owned here; standard ones come from LoadIcon and
    // LoadCursor and are not destroyed.
    ~WindowClassPage() override { Release(owned_); }

    static win::DialogDescription Template(const StyleSelectorControls& classStyles) {
        win::DialogDescription dialog = EditorPageTemplate();
        auto& items = dialog.Items;
        const struct {
            const char* group;
            const char* button;
            int buttonId;
            int previewId;
            DWORD previewStyle;
        } boxes[] = {
            {" Window Background Color ", "Select New Color", kSelectBackgroundColourId, kBackgroundSwatchId,
             SS_SUNKEN},
            {" Window Icon ", "Select New Icon", kSelectIconId, kIconPreviewId, SS_ICON | SS_CENTERIMAGE},
            {" Window Small Icon ", "Select New Icon", kSelectSmallIconId, kSmallIconPreviewId,
             SS_ICON | SS_CENTERIMAGE},
            {" Window Cursor ", "Select New Cursor", kSelectCursorId, kCursorPreviewId, SS_ICON | SS_CENTERIMAGE},
        };
        // Four boxes 86 units apart, each 84 wide: their left edges are at 4, 90, 176 and 262.
        for (int i = 0; i < 4; ++i) {
            const int x = 4 + i * 86;
            items.push_back(Group(boxes[i].group, x, 2, 84, 64));
            items.push_back(ChildItem(ControlAtom::Static, "", boxes[i].previewId, boxes[i].previewStyle, 0,
                                      {S(x + 22), 14, 40, 28}));
            items.push_back(PushButton(boxes[i].button, boxes[i].buttonId, x + 6, 47, 72));
        }
        classStyles.AddItems(
            dialog, {" Window Class Style(s) ", "Available Styles :", "Selected Styles :", "Style Description :"},
            {4, 70, 342, 172});
        return dialog;
    }
    [[nodiscard]] const StyleSelectorControls& ClassStyles() const { return classStyles_; }

    void Load() override {
        loading_ = true;
        // Dialog windows have no class styles, so the selector shows a notice instead of the
        // lists.
        if (Editor().Selection().Kind == ElementKind::DialogWindow) {
            classStyles_.ShowUnavailable(Hwnd(), kNoClassStylesForDialogs);
        } else {
            classStyles_.Fill(Hwnd());
        }
        ShowPictures();
        loading_ = false;
    }

    bool Save(Ui&) override {
        SaveWindowClassData(Editor());
        return true;
    }

    void OnCommand(int id, int notification) {
        // For dialog windows the selector is left out, so its ids reach only the button handling
        // below.
        if (Editor().Selection().Kind != ElementKind::DialogWindow &&
            classStyles_.OnCommand(Hwnd(), id, notification)) {
            return;
        }
        if (notification != BN_CLICKED) return;
        const struct {
            int buttonId;
            int menu;
        } menus[] = {{kSelectBackgroundColourId, 0}, {kSelectIconId, 1}, {kSelectSmallIconId, 2}, {kSelectCursorId, 3}};
        for (const auto& m : menus) {
            if (id != m.buttonId) continue;
            const int command = TrackMenuUnder(id, context_.PopupMenu(m.menu));
            // A dismissed menu returns 0, and then nothing changes.
            if (command == 0) return;
            const std::unique_ptr<Ui> ui = MakeUi();
            const fs::path folder = ProjectFolder();
            if (m.menu == 0) ChooseWindowBackground(Working(), command, *ui);
            if (m.menu == 1 || m.menu == 2)
                ChooseWindowIcon(Working(), WindowNumber(), m.menu == 2, command, folder, *ui);
            if (m.menu == 3) ChooseWindowCursor(Working(), WindowNumber(), command, folder, *ui);
            // After any command the previews are reloaded from the working copy.
            ShowPictures();
        }
    }

    INT_PTR OnColour(HDC dc, HWND control) {
        // FALSE leaves every other static to the default colouring.
        if (GetDlgCtrlID(control) != kBackgroundSwatchId) return FALSE;
        // The new brush replaces and frees the previous one, which is why each repaint does not
        // keep old brushes.
        swatch_.Reset(CreateSolidBrush(BrushColour(Working().BrushKind, Working().BrushValue)));
        SetBkColor(dc, BrushColour(Working().BrushKind, Working().BrushValue));
        return reinterpret_cast<INT_PTR>(swatch_.Get());
    }

private:
    int TrackMenuUnder(int buttonId, HMENU menu) const {
        RECT button{};
        // Window rectangles are in screen coordinates, which TrackPopupMenu expects; the menu
        // opens at the button's lower-left corner.
        GetWindowRect(GetDlgItem(Hwnd(), buttonId), &button);
        // TPM_RETURNCMD makes the chosen command the return value instead of a posted WM_COMMAND.
        return static_cast<int>(
            TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, button.left, button.bottom, 0, Hwnd(), nullptr));
    }

    HICON LoadPicture(int kind, const PathText& file, bool cursor, int side) {
        const fs::path path = StoredFileIn(ProjectFolder(), file.Visible(), cursor ? ".cur" : ".ico");
        // Kind 0 is a custom file in the project folder, loaded at the requested square size, 32
        // or 16.
        if (kind == 0) {
            HANDLE loaded =
                LoadImageW(nullptr, path.c_str(), cursor ? IMAGE_CURSOR : IMAGE_ICON, side, side, LR_LOADFROMFILE);
            // Only handles loaded from files are recorded, so only they are destroyed later.
            if (loaded != nullptr) owned_.push_back({static_cast<HICON>(loaded), cursor});
            return static_cast<HICON>(loaded);
        }
        // Other kinds index the standard icon or cursor table; an index with no entry shows no
        // picture.
        const StyleConstant* entry = (cursor ? kStandardCursorTable : kStandardIconTable).ByIndex(kind);
        if (entry == nullptr) return nullptr;  // none
        const auto resource = MAKEINTRESOURCEA(entry->Value);
        return cursor ? LoadCursorA(nullptr, resource) : LoadIconA(nullptr, resource);
    }

    // The statics get their new handles before the old ones are released, so no static is left
    // holding a destroyed handle.
    void ShowPictures() {
        // Every choice loads its pictures afresh; those of the earlier choice are released once replaced.
        std::vector<OwnedPicture> previous = std::move(owned_);
        owned_.clear();
        const WindowRecord& w = Working();
        SendDlgItemMessageA(Hwnd(), kIconPreviewId, STM_SETICON,
                            reinterpret_cast<WPARAM>(LoadPicture(w.IconKind, w.IconFile, false, 32)), 0);
        SendDlgItemMessageA(Hwnd(), kSmallIconPreviewId, STM_SETICON,
                            reinterpret_cast<WPARAM>(LoadPicture(w.SmallIconKind, w.SmallIconFile, false, 16)), 0);
        SendDlgItemMessageA(Hwnd(), kCursorPreviewId, STM_SETICON,
                            reinterpret_cast<WPARAM>(LoadPicture(w.CursorKind, w.CursorFile, true, 32)), 0);
        Release(previous);
        // Invalidating the swatch makes it repaint, and OnColour then builds the brush for the new
        // colour.
        InvalidateRect(GetDlgItem(Hwnd(), kBackgroundSwatchId), nullptr, TRUE);
    }

    static void Release(std::vector<OwnedPicture>& pictures) {
        for (const OwnedPicture& picture : pictures) {
            if (picture.Cursor) {
                DestroyCursor(picture.Handle);
            } else {
                DestroyIcon(picture.Handle);
            }
        }
        // Clearing after destruction means a second Release, such as the destructor's, finds
        // nothing to free.
        pictures.clear();
    }

    // Edits the working copy's ClassStyleFlags through the lambda passed in the constructor.
    StyleSelectorControls classStyles_;
    // Replaced wholesale on each ShowPictures; the destructor releases what is left.
    std::vector<OwnedPicture> owned_;  // pictures loaded from the project's files
    // The swatch's current brush, kept alive while the static may still paint with it.
    win::UniqueBrush swatch_;
};

// --- Tab 2: styles ------------------------------------------------------------------------------------

class WindowStylesPage final : public WindowPage<WindowStylesPage> {
public:
    explicit WindowStylesPage(const PageContext& context)
        : WindowPage(context),
          windowStyles_(kWindowStyleSelectorId, kWindowStyleTable,
                        [this] { return std::span<std::int32_t>(Working().WindowStyleFlags); }),
          secondStyles_(kSecondStyleSelectorId, ForDialog() ? kDialogStyleTable : kExStyleTable, [this] {
              return ForDialog() ? std::span<std::int32_t>(Working().DialogStyleFlags)
                                 : std::span<std::int32_t>(Working().ExStyleFlags);
          }) {}

    // Dialog windows show dialog template styles and a font; other windows show extended styles
    // and no font.
    bool ForDialog() const { return Editor().Selection().Kind == ElementKind::DialogWindow; }

    // Not static, because the layout depends on ForDialog.
    win::DialogDescription Template() const {
        win::DialogDescription dialog = EditorPageTemplate();
        if (!ForDialog()) {
            windowStyles_.AddItems(
                dialog, {" Window Styles ", "Available Styles :", "Selected Styles :", "Style Description :"},
                {4, 2, 342, 118});
            // Without the font row, both selectors get more height: 118 and 120 instead of 106
            // each.
            secondStyles_.AddItems(
                dialog,
                {" Window Extended Styles ", "Available ExStyles :", "Selected ExStyles :", "ExStyle Description :"},
                {4, 122, 342, 120});
            return dialog;
        }
        windowStyles_.AddItems(dialog,
                               {" Window Styles ", "Available Styles :", "Selected Styles :", "Style Description :"},
                               {4, 2, 342, 106});
        secondStyles_.AddItems(dialog,
                               {" Additional Styles for Dialog Templates ",
                                "Available Styles :", "Selected Styles :", "Style Description :"},
                               {4, 110, 342, 106});
        auto& items = dialog.Items;
        items.push_back(Label("Font for using in dialog -", 8, 222, 92));
        // CBS_SORT keeps the enumerated names in order whatever order fonts arrive in.
        items.push_back(ChildItem(ControlAtom::ComboBox, "", kDialogFontNameId,
                                  WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT, 0, {100, 220, 110, 120}));
        items.push_back(Label("Desired height of selected font (pointsize) =", 8, 236, 160));
        items.push_back(Field(kDialogFontSizeField, 170, 234, 40));
        return dialog;
    }

    void OnInit() {
        // The names must be in the combo before Load looks up the stored face.
        if (ForDialog()) FillFontNames();
        Load();
    }

    void Load() override {
        loading_ = true;
        windowStyles_.Fill(Hwnd());
        secondStyles_.Fill(Hwnd());
        if (ForDialog()) {
            const std::string face(Working().DialogFontName.Visible());
            // A face that is not installed gives CB_ERR (-1), and CB_SETCURSEL with -1 leaves
            // nothing selected.
            const auto index = SendDlgItemMessageA(Hwnd(), kDialogFontNameId, CB_FINDSTRINGEXACT,
                                                   static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(face.c_str()));
            SendDlgItemMessageA(Hwnd(), kDialogFontNameId, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
            SetNumber(Hwnd(), kDialogFontSizeField, Working().DialogFontSize);
        }
        loading_ = false;
    }

    bool Save(Ui& ui) override {
        const WindowRecord& w = Working();
        // A classic window's page has no font fields: its stored font goes through unchanged.
        const std::string height =
            ForDialog() ? ItemText(Hwnd(), kDialogFontSizeField) : std::to_string(w.DialogFontSize);
        const std::string face =
            ForDialog() ? ItemText(Hwnd(), kDialogFontNameId) : std::string(w.DialogFontName.Visible());
        SaveTimeFields fields(ui);
        if (SaveWindowStyles(Editor(), height, face, fields)) return true;
        SetFocus(GetDlgItem(Hwnd(), *fields.FailedField()));
        return false;
    }

    void OnCommand(int id, int notification) {
        // Only one selector handles a command; the second is asked only when the first did not
        // take it.
        if (!windowStyles_.OnCommand(Hwnd(), id, notification)) secondStyles_.OnCommand(Hwnd(), id, notification);
    }

private:
    void FillFontNames() {
        LOGFONTA wanted{};
        // DEFAULT_CHARSET with an empty face name lists every face, once per character set it
        // supports, hence the duplicate check below.
        wanted.lfCharSet = DEFAULT_CHARSET;
        win::WindowDcScope dc(nullptr);  // the screen's
        EnumFontFamiliesExA(
            dc.Dc(), &wanted,
            [](const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM list) -> int {
                // The combo's handle travels in the callback's LPARAM, because the lambda captures
                // nothing so that it can be passed as a plain function pointer.
                const HWND combo = reinterpret_cast<HWND>(list);
                if (font->lfFaceName[0] == '@') return 1;  // vertical variants
                if (SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(font->lfFaceName)) == CB_ERR) {
                    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(font->lfFaceName));
                }
                // Returning 1 keeps the enumeration going to the end.
                return 1;
            },
            reinterpret_cast<LPARAM>(GetDlgItem(Hwnd(), kDialogFontNameId)), 0);
    }

    StyleSelectorControls windowStyles_;
    StyleSelectorControls secondStyles_;
};

// --- Tabs 4 and 5: the window's controls ---------------------------------------------------------------

// Two lists side by side, one kind each, whose commands change the project at once.
class ContentsPage final : public WindowPage<ContentsPage> {
public:
    // kinds_[0] fills the left half and kinds_[1] the right.
    ContentsPage(const PageContext& context, ContentKind left, ContentKind right)
        : WindowPage(context), kinds_{left, right} {}

    static win::DialogDescription Template(ContentKind left, ContentKind right) {
        win::DialogDescription dialog = EditorPageTemplate();
        const ContentKind kinds[2] = {left, right};
        for (int half = 0; half < 2; ++half) {
            const ContentTexts& texts = TextsOf(kinds[half]);
            // The halves start at 4 and 176; the four buttons take ids first to first + 3 in the
            // order move up, move down, delete, add.
            const int x = 4 + half * 172;
            const int first = half == 0 ? kLeftMoveUpId : kRightMoveUpId;
            auto& items = dialog.Items;
            items.push_back(
                ChildItem(ControlAtom::Button, texts.CountCaption, 86 + half, BS_GROUPBOX, 0, {S(x), 2, 168, 240}));
            items.push_back(Label(texts.ListCaption, x + 6, 14, 156));
            items.push_back(ChildItem(ControlAtom::ListBox, "", half == 0 ? kLeftListId : kRightListId,
                                      WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                                      WS_EX_CLIENTEDGE, {S(x + 6), 24, 156, 98}));
            items.push_back(Label(texts.DescriptionCaption, x + 6, 126, 156));
            items.push_back(ChildItem(ControlAtom::Static, "", DescriptionId(half), SS_LEFT | SS_SUNKEN | SS_NOPREFIX,
                                      0, {S(x + 6), 136, 156, 40}));
            const char* captions[4] = {texts.MoveUp, texts.MoveDown, texts.Delete, texts.Add};
            for (int i = 0; i < 4; ++i) {
                // The buttons sit 15 units apart, at 180, 195, 210 and 225.
                items.push_back(ChildItem(ControlAtom::Button, captions[i], first + i,
                                          WS_TABSTOP | BS_PUSHBUTTON | BS_FLAT, 0,
                                          {S(x + 6), S(180 + i * 15), 156, 13}));
            }
        }
        return dialog;
    }

    void Load() override {
        // This page edits the project directly, so it always shows the committed record.
        const WindowRecord& window = Committed();
        for (int half = 0; half < 2; ++half) {
            SetDlgItemTextA(Hwnd(), GroupIdOf(half), CountCaption(window, kinds_[half]).c_str());
            HWND list = GetDlgItem(Hwnd(), ListIdOf(half));
            SendMessageA(list, LB_RESETCONTENT, 0, 0);
            for (const std::string& item : ContentListItems(window, kinds_[half])) {
                SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
            }
            // Selections are 1-based and 0 means none: 0 sends -1, which clears the list's
            // selection.
            SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(selection_[half] - 1), 0);
            ShowDescription(half);
        }
    }

    bool Save(Ui&) override { return true; }
    // Every change is already applied by the buttons, so the page offers no save commands.
    [[nodiscard]] bool HasCommands() const override { return false; }

    void OnCommand(int id, int notification) {
        for (int half = 0; half < 2; ++half) {
            if (id == ListIdOf(half) && notification == LBN_SELCHANGE) {
                // LB_GETCURSEL gives LB_ERR (-1) when nothing is selected, which becomes 0 here.
                selection_[half] = static_cast<int>(SendDlgItemMessageA(Hwnd(), id, LB_GETCURSEL, 0, 0)) + 1;
                ShowDescription(half);
                return;
            }
        }
        if (notification != BN_CLICKED) return;
        // Ids outside the right range count as left. An id that is in neither range lands outside
        // 0 to 3 and is dropped by the check below.
        const int half = id >= kRightMoveUpId && id <= kRightAddId ? 1 : 0;
        const int command = id - (half == 0 ? kLeftMoveUpId : kRightMoveUpId);
        if (command < 0 || command > 3) return;
        const std::unique_ptr<Ui> ui = MakeUi();
        Session& session = Editor().CurrentSession();
        const ContentKind kind = kinds_[half];
        ContentChange change;
        switch (command) {
            case 0:
                // Each rule returns the selection to keep afterwards, and whether the project
                // changed.
                change = MoveContentUp(session, WindowNumber(), kind, selection_[half], *ui);
                break;
            case 1:
                change = MoveContentDown(session, WindowNumber(), kind, selection_[half], *ui);
                break;
            case 2:
                change = DeleteContent(session, WindowNumber(), kind, selection_[half], *ui);
                break;
            default:
                change = AddContent(session, WindowNumber(), kind, *ui);
                break;
        }
        selection_[half] = change.Selection;
        // The tree shows the new numbers with this window still selected.
        if (change.Changed && context_.ShowInTree) context_.ShowInTree(Editor().Selection());
        // Load redraws both halves, since a change in one kind can alter the counts and numbering
        // shown.
        Load();
    }

private:
    static int ListIdOf(int half) { return half == 0 ? kLeftListId : kRightListId; }
    // Description statics are 84 and 85, and the group boxes are 86 and 87.
    static int DescriptionId(int half) { return 84 + half; }
    // The group boxes carry the counts; their ids follow the descriptions'.
    static int GroupIdOf(int half) { return 86 + half; }

    const WindowRecord& Committed() const { return Editor().CurrentSession().Current->Window(WindowNumber()); }

    void ShowDescription(int half) {
        const std::string text = DescriptionOf(Committed(), kinds_[half], selection_[half]);
        SetDlgItemTextA(Hwnd(), DescriptionId(half), text.c_str());
    }

    ContentKind kinds_[2];
    // One selection per half, each 1-based; 0 means no item is selected.
    int selection_[2] = {0, 0};
};

// Lets each case hand over its own page type without spelling out the conversion to EditorPage.
template <class Page>
std::unique_ptr<EditorPage> Build(const PageContext& context, std::unique_ptr<Page> page,
                                  const win::DialogDescription& dialog) {
    return CreateEditorPage(context, dialog, std::move(page));
}

}  // namespace

std::unique_ptr<EditorPage> CreateWindowEditorPage(const PageContext& context, int tab) {
    switch (tab) {
        case 0:
            return Build(context, std::make_unique<WindowTypePage>(context), WindowTypePage::Template());
        case 1: {
            auto page = std::make_unique<WindowClassPage>(context);
            // The class page's template needs the page's own style selector, so the page is built
            // before its dialog description.
            const win::DialogDescription dialog = WindowClassPage::Template(page->ClassStyles());
            return Build(context, std::move(page), dialog);
        }
        case 2: {
            auto page = std::make_unique<WindowStylesPage>(context);
            // The styles page's layout depends on the selected element kind, so its template is
            // asked of the page instance.
            const win::DialogDescription dialog = page->Template();
            return Build(context, std::move(page), dialog);
        }
        case 4:
        case 5: {
            // Tabs 4 and 5 share one class: buttons and statics on tab 4, edit boxes and listboxes
            // on tab 5.
            const ContentKind left = tab == 4 ? ContentKind::Button : ContentKind::EditBox;
            const ContentKind right = tab == 4 ? ContentKind::Static : ContentKind::ListBox;
            return Build(context, std::make_unique<ContentsPage>(context, left, right),
                         ContentsPage::Template(left, right));
        }
        case kMenuTab:
            return CreateMenuPage(context);
        default:
            return CreateBackgroundImagesPage(context);
    }
}

}  // namespace gux
