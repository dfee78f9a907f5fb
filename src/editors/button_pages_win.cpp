/*
 * Builds the button editor's pages as in-memory dialog templates and runs them against the
 * session's working ButtonRecord. Layout appends controls in dialog units, and ClassicPage,
 * WindowsDrawnPage and XpPage pick each tab's controls. CreateButtonEditorPage picks the family
 * from ButtonKind (1, 2 or any other value) and pairs the template with a ButtonPage. ButtonPage
 * copies the working record into every child in Load, writes edits and clicks back in OnCommand,
 * and reloads. Save commits the working copy. Placement runs in a separate preview whose geometry
 * is copied back when it closes.
 */
#include "editors/button_pages_win.h"

#include <commctrl.h>

#include <array>
#include <deque>
#include <string>

#include "editors/button_editor.h"
#include "editors/editor_commands.h"
#include "model/bitmap_header.h"
#include "model/style_descriptions.h"
#include "model/style_tables.h"
#include "preview/placement_preview_win.h"
#include "win/handles_win.h"
#include "win/window_thunk_win.h"

namespace gux {
namespace {

namespace fs = std::filesystem;
using win::ChildItem;
using win::ControlAtom;

// Narrows a layout coordinate to the 16-bit type the item rectangles take; every value passed in
// this file stays far inside that range.
std::int16_t S(int value) {
    return static_cast<std::int16_t>(value);
}

// The caption of an option; owner-drawn buttons align an image, not a text.
const char* OptionCaption(int id, bool image) {
    // Unknown ids fall to the empty caption. Only 102 to 108 change wording with the image flag,
    // so the same ids can serve a text page and an image page.
    switch (id) {
        case 81:
            return " Push Button";
        case 82:
            return " Default Push Button";
        case 83:
            return " Standard Checkbox Button";
        case 84:
            return " Automatic Checkbox Button";
        case 85:
            return " Three-State Checkbox Button";
        case 86:
            return " Automatic Three-State Checkbox Button";
        case 87:
            return " Radio Button";
        case 88:
            return " Automatic Radio Button";
        case 89:
            return " Group Box Button";
        case 102:
            return image ? " Left-aligned image in the button rectangle" : " Left-aligned text in the button rectangle";
        case 103:
            return image ? " Horizontally centered image" : " Horizontally centered text";
        case 104:
            return image ? " Right-justified image in the button rectangle"
                         : " Right-justified text in the button rectangle";
        case 105:
            return image ? " Image at the top of the button rectangle" : " Text at the top of the button rectangle";
        case 106:
            return image ? " Image in the middle (vertically)" : " Text in the middle (vertically)";
        case 107:
            return image ? " Image at the bottom of the button rectangle"
                         : " Text at the bottom of the button rectangle";
        case 108:
            return image ? " Image on radiobutton/checkbox left side" : " Text on radiobutton/checkbox left side";
        case 109:
            return " Two-dimensional button";
        case 110:
            return " Wrap the button text to multiple lines";
        case 111:
            return " Radiobutton/checkbox - like push button";
        case 112:
            return " Send notification messages";
        case 113:
            return "Button with a thin-line border";
        case 114:
            return "Button that is initially disabled";
        case 115:
            return "Button border of a style typically used with dialog boxes";
        case 116:
            return "Specification for the first control of a group of controls ";
        case 117:
            return "Button that can receive focus, if TAB key was pressed";
        case 118:
            return "Button that is initially visible. ";
        case 119:
            return " Button has a border with a sunken edge";
        case 120:
            return " Button with a three-dimensional border style";
        case 121:
            return " Button with a double border";
        case 122:
            return " Call subroutine provided by user";
        case 123:
            return " Close current window";
        case 124:
            return " Close application";
        case 125:
            return " Create new window ( control )";
        case 135:
            return " Checked State (a check mark inside the box)";
        case 136:
            return " Cleared State (no check mark)";
        case 137:
            return " Intermediate State ";
        case kBitmapButtonId:
            return " Button with bitmap";
        case kIconButtonId:
            return " Button with icon";
        case kTooltipYesId:
            return " Yes";
        case kTooltipNoId:
            return " No";
        case kStandardFontId:
            return " Standard";
        case kCustomFontId:
            return " Custom";
        case 179:
            return " Align the image with the left margin ";
        case 180:
            return " Align the image with the right margin ";
        case 181:
            return " Align the image with the top margin ";
        case 182:
            return " Align the image with the bottom margin ";
        case 183:
            return " Center the image ";
        default:
            return "";
    }
}

// Toggles are check boxes; everything else that is an option is a radio button.
bool IsToggle(int id) {
    // Example: 110 gives BS_CHECKBOX and 103 gives BS_RADIOBUTTON. Neither style is automatic, so
    // a click does not change the mark by itself; the mark appears only when Load sends
    // BM_SETCHECK after OnCommand.
    return id == 108 || (id >= 109 && id <= 121);
}

// Builds a page template line by line, in dialog units.
class Layout {
public:
    // The template starts from EditorPageTemplate() and each call below appends one or more items
    // to it; the flag is kept for OptionCaption.
    explicit Layout(bool imageCaptions) : image_(imageCaptions), dialog_(EditorPageTemplate()) {}

    Layout& Title(const char* text) {
        // Every title spans the full page width at the top, which is why page bodies start at y 12
        // to 18.
        Add(ChildItem(ControlAtom::Static, text, win::kNoItemId, SS_CENTER, 0, {4, 2, 338, 10}));
        return *this;
    }
    Layout& Group(const char* text, int x, int y, int cx, int cy) {
        Add(ChildItem(ControlAtom::Button, text, win::kNoItemId, BS_GROUPBOX, 0, {S(x), S(y), S(cx), S(cy)}));
        return *this;
    }
    Layout& Label(const char* text, int x, int y, int cx, int id = win::kNoItemId) {
        // Labels are 9 units high; SS_NOPREFIX shows any '&' literally instead of as a mnemonic.
        Add(ChildItem(ControlAtom::Static, text, id, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, {S(x), S(y), S(cx), 9}));
        return *this;
    }
    // Options one under the other, 11 units apart.
    Layout& Options(std::initializer_list<int> ids, int x, int y, int cx) {
        // Example: nine ids starting at y 44 end with the last option at 44 + 8*11 = 132, inside a
        // group box that runs from 32 to 144.
        for (int id : ids) {
            const DWORD style = WS_TABSTOP | (IsToggle(id) ? BS_CHECKBOX : BS_RADIOBUTTON);
            Add(ChildItem(ControlAtom::Button, OptionCaption(id, image_), id, style, 0, {S(x), S(y), S(cx), 10}));
            y += 11;
        }
        return *this;
    }
    Layout& Option(int id, int x, int y, int cx) { return Options({id}, x, y, cx); }
    Layout& Field(int id, int x, int y, int cx, int cy = 12) {
        // Example: the description field asks for a height of 34, so it becomes a multi-line box
        // with a vertical scroll bar; the default height of 12 gives a single line that scrolls
        // sideways.
        const DWORD multi = cy > 12 ? ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL : ES_AUTOHSCROLL;
        Add(ChildItem(ControlAtom::Edit, "", id, WS_TABSTOP | multi, WS_EX_CLIENTEDGE, {S(x), S(y), S(cx), S(cy)}));
        return *this;
    }
    Layout& Command(const char* text, int id, int x, int y, int cx, int cy = 13) {
        // BS_MULTILINE lets long captions wrap; the placement commands are 20 units high to hold
        // two lines.
        Add(ChildItem(ControlAtom::Button, text, id, WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE, 0,
                      {S(x), S(y), S(cx), S(cy)}));
        return *this;
    }
    Layout& Picture(int id, int x, int y, int cx, int cy) {
        // Only the frame is created here; ShowImages later puts the bitmap in with STM_SETIMAGE.
        Add(ChildItem(ControlAtom::Static, "", id, SS_BITMAP | SS_CENTERIMAGE | SS_SUNKEN, 0,
                      {S(x), S(y), S(cx), S(cy)}));
        return *this;
    }
    // The frame the preview button is created in.
    Layout& Preview(int x, int y, int cx, int cy) {
        // RebuildPreview finds this frame by kButtonPreviewId and places the live button inside
        // it.
        Add(ChildItem(ControlAtom::Static, "", kButtonPreviewId, SS_GRAYFRAME, 0, {S(x), S(y), S(cx), S(cy)}));
        return *this;
    }
    // Size and position (or the XP margins): four labelled fields.
    Layout& Numbers(std::initializer_list<const char*> labels, int x, int y) {
        // The four fields take consecutive ids from kFieldXLeftId. The XP margins tab reuses the
        // same ids, which is why ButtonFieldText and SetButtonField are told whether this is the
        // margins page. Example: starting at y 160 the rows sit at 160, 174, 188 and 202.
        int id = kFieldXLeftId;
        for (const char* label : labels) {
            Label(label, x, y + 2, 84);
            Field(id++, x + 88, y, 50);
            y += 14;
        }
        return *this;
    }
    Layout& Description(int x, int y, int cx) {
        // The 250-character limit in the label is enforced by EM_LIMITTEXT in ButtonPage::OnInit.
        Label(" Button Description ( max 250 chars ) : ", x, y, cx);
        Field(kButtonDescriptionId, x, y + 10, cx, 34);
        Label(" Use Button Description as Tooltip : ", x, y + 48, cx);
        // Yes and No are separate radio buttons, not a group; Load sets each mark from the record.
        Option(kTooltipYesId, x + 8, y + 58, 60);
        Option(kTooltipNoId, x + 80, y + 58, 60);
        return *this;
    }
    Layout& Font(int x, int y, int cx, const char* currentLabel) {
        Label(" Use Font in Button : ", x, y, cx);
        Option(kStandardFontId, x + 8, y + 10, 70);
        Option(kCustomFontId, x + 80, y + 10, 70);
        Label(currentLabel, x, y + 24, 70);
        // The empty label carries kCurrentFontId; Load fills it with the font's face name.
        Label("", x + 70, y + 24, cx - 70, kCurrentFontId);
        Command("Select New Font", kSelectFontId, x, y + 36, 90);
        return *this;
    }
    // Moves the template out, so a Layout is finished after this call.
    win::DialogDescription Done() { return std::move(dialog_); }

private:
    // Items keep the order they are added in, and that order is also the order ButtonPage walks
    // the children in.
    void Add(win::DialogItem item) { dialog_.Items.push_back(std::move(item)); }
    bool image_;
    win::DialogDescription dialog_;
};

// Tab 0 is the general page; any other tab gets the single style page. The tab indexes the titles
// returned by ButtonTabs(0).
win::DialogDescription ClassicPage(int tab) {
    const auto tabs = ButtonTabs(0);
    Layout page(false);
    page.Title(tabs[static_cast<std::size_t>(tab)].Title);
    if (tab == 0) {
        page.Label(" Button Caption : ", 4, 18, 70).Field(kButtonCaptionId, 76, 16, 266);
        page.Group(" Button Type : ", 4, 32, 168, 112).Options({81, 82, 83, 84, 85, 86, 87, 88, 89}, 10, 44, 158);
        page.Description(178, 32, 164).Font(178, 104, 164, "Current Font - ");
        page.Group(" Button Size and Position : ", 4, 148, 168, 94)
            .Numbers({" X_Left Value =", " Y_Top Value =", " Button Width =", " Button Height ="}, 10, 160);
        page.Command("Select Button Size and Position in Preview Mode", kButtonPlacementId, 10, 218, 156, 20);
        return page.Done();
    }
    // The style page has a preview frame, so RebuildPreview shows a live button here; tab 0 has
    // none, and RebuildPreview returns early there.
    page.Preview(4, 14, 100, 42);
    page.Group(" Button Action : ", 108, 12, 234, 46)
        .Options({122, 123}, 114, 23, 110)
        .Options({124, 125}, 228, 23, 110);
    page.Group(" Button Text Alignment : ", 4, 60, 338, 56)
        .Options({102, 103, 104}, 10, 70, 164)
        .Options({105, 106, 107}, 176, 70, 162)
        .Option(108, 10, 103, 300);
    page.Group(" Other Button Styles : ", 4, 118, 168, 56).Options({109, 110, 111, 112}, 10, 129, 158);
    page.Group(" Window Styles Used With Buttons : ", 176, 118, 166, 78)
        .Options({113, 114, 115, 116, 117, 118}, 182, 129, 156);
    page.Group(" Window Extended Styles Used With Buttons : ", 4, 176, 168, 46).Options({119, 120, 121}, 10, 187, 158);
    page.Group(" Button Initial State : ", 176, 198, 166, 46).Options({135, 136, 137}, 182, 209, 156);
    return page.Done();
}

// Image captions are used because these buttons align an image. Tab 0 is general, 1 covers
// background and alignment, 2 covers the other styles, and any higher tab is the image page that
// ShowImages fills when the tab is 3.
win::DialogDescription WindowsDrawnPage(int tab) {
    const auto tabs = ButtonTabs(1);
    Layout page(true);
    page.Title(tabs[static_cast<std::size_t>(tab)].Title);
    switch (tab) {
        case 0:
            page.Group(" Current Button Style Preview ", 4, 16, 120, 60).Preview(10, 28, 108, 42);
            page.Group(" Button Type ", 130, 16, 212, 38).Options({kBitmapButtonId, kIconButtonId}, 138, 27, 196);
            page.Description(130, 60, 212);
            page.Group(" Button Size and Position : ", 4, 130, 168, 94)
                .Numbers({" X_Left Value =", " Y_Top Value =", " Button Width =", " Button Height ="}, 10, 142);
            page.Command("Select Button Size and Position in Preview Mode", kButtonPlacementId, 10, 200, 156, 20);
            break;
        case 1:
            page.Preview(4, 16, 104, 40);
            page.Group(" Button \"Background Styles\" ", 4, 60, 168, 112)
                .Options({81, 82, 83, 84, 85, 86, 87, 88, 89}, 10, 72, 158);
            page.Group(" Image Alignment Options ", 176, 14, 166, 90)
                .Options({102, 103, 104, 105, 106, 107, 108}, 182, 25, 156);
            break;
        case 2:
            page.Preview(4, 16, 104, 40);
            page.Group(" Button Miscellaneous Styles ", 4, 60, 168, 46).Options({109, 111, 112}, 10, 71, 158);
            page.Group(" Window Styles Used With Buttons : ", 176, 14, 166, 78)
                .Options({113, 114, 115, 116, 117, 118}, 182, 25, 156);
            page.Group(" Window Extended Styles Used With Buttons : ", 4, 110, 168, 46)
                .Options({119, 120, 121}, 10, 121, 158);
            break;
        default:
            page.Preview(4, 16, 104, 40);
            page.Group(" Button Background Image ", 112, 14, 230, 94)
                .Label("Current image - ", 118, 26, 70)
                .Label("", 190, 26, 140, kImageKindTextId)
                .Label("Image dimensions - ", 118, 38, 70)
                .Label("", 190, 38, 140, kImageSizeTextId)
                .Command("Select New Background Image", kSelectButtonImageId, 118, 50, 218)
                .Command("Set Button Dimensions Equal to Image Ones", kImageDimensionsId, 118, 64, 218)
                .Command("Set Button Height Equal to Image Height", kImageHeightId, 118, 78, 218)
                .Command("Set Button Width Equal to Image Width", kImageWidthId, 118, 92, 218);
            page.Group(" Button Initial State : ", 4, 112, 168, 46).Options({135, 136, 137}, 10, 123, 158);
            page.Group(" Button Action : ", 176, 112, 166, 56).Options({122, 123, 124, 125}, 182, 123, 156);
            break;
    }
    return page.Done();
}

// Tab 0 has the caption, font, placement and the four state images; tab 1 has the description,
// image margins and alignment; any other tab has window styles and the action.
win::DialogDescription XpPage(int tab) {
    const auto tabs = ButtonTabs(2);
    Layout page(false);  // the XP button aligns its text; its image has options of its own
    page.Title(tabs[static_cast<std::size_t>(tab)].Title);
    switch (tab) {
        case 0: {
            page.Label(" Button Caption : ", 4, 18, 70).Field(kButtonCaptionId, 76, 16, 266);
            page.Font(4, 32, 168, "Current Font Name - ");
            page.Group(" Button Size and Position : ", 176, 32, 166, 94)
                .Numbers({" X_Left Value =", " Y_Top Value =", " Button Width =", " Button Height ="}, 182, 44);
            page.Command("Select Button Size/Position in Preview Mode", kButtonPlacementId, 182, 102, 154, 20);
            const char* groups[4] = {
                " Button Image for \"Default\" State : ", " Button Image for \"Moving Over\" State : ",
                " Button Image for \"Pushed\" State : ", " Button Image for \"Disable\" State : "};
            for (int state = 0; state < 4; ++state) {
                // Two columns by two rows: states 0 to 3 land at (4,130), (176,130), (4,186) and
                // (176,186).
                const int x = 4 + (state % 2) * 172;
                const int y = 130 + (state / 2) * 56;
                // Each state's picture, size label and command ids are the first id plus the
                // state. ShowImages and OnCommand rely on that offset to find the state again.
                page.Group(groups[state], x, y, 166, 54)
                    .Picture(kXpThumbnailFirstId + state, x + 6, y + 11, 60, 38)
                    .Label("", x + 72, y + 14, 88, kXpSizeFirstId + state)
                    .Command("Select New Image", kXpImageFirstId + state, x + 72, y + 32, 88);
            }
            break;
        }
        case 1:
            page.Description(4, 16, 168);
            page.Group(" Button Image Margins : ", 4, 92, 168, 66)
                .Numbers({" Left Margin =", " Top Margin =", " Right Margin =", " Bottom Margin ="}, 10, 102);
            page.Group(" Image Alignment : ", 176, 14, 166, 66).Options({179, 180, 181, 182, 183}, 182, 25, 156);
            page.Group(" Button Text Alignment : ", 176, 84, 166, 78)
                .Options({102, 103, 104, 105, 106, 107}, 182, 95, 156);
            page.Group(" Other Button Styles : ", 4, 162, 168, 36).Options({110, 112}, 10, 173, 158);
            break;
        default:
            page.Group(" Window Styles Used With Buttons : ", 4, 14, 168, 78)
                .Options({113, 114, 115, 116, 117, 118}, 10, 25, 158);
            page.Group(" Window Extended Styles Used With Buttons : ", 176, 14, 166, 46)
                .Options({119, 120, 121}, 182, 25, 156);
            page.Group(" Button Action : ", 4, 96, 168, 56).Options({122, 123, 124, 125}, 10, 107, 158);
            break;
    }
    return page.Done();
}

// One page of the button editor: a modeless dialog bound to the editor's working ButtonRecord and
// to the tab it was built for.
class ButtonPage final : public EditorPage, public win::DialogBase<ButtonPage> {
public:
    ButtonPage(const PageContext& context, int tab) : context_(context), tab_(tab) {}
    // Destroys the dialog only if it was created; the window wrappers among the members release
    // their own handles.
    ~ButtonPage() override {
        if (Hwnd() != nullptr) DestroyWindow(Hwnd());
    }

    [[nodiscard]] HWND PageHwnd() const override { return Hwnd(); }

    // WM_INITDIALOG returns FALSE, so the system does not pick a focus control. WM_COMMAND is
    // dropped while loading_ is set, because writing an edit's text during Load raises EN_CHANGE,
    // and that would feed half-loaded values back into the record.
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM) {
        switch (message) {
            case WM_INITDIALOG:
                OnInit();
                return FALSE;
            case WM_COMMAND:
                if (!loading_) OnCommand(LOWORD(wParam), HIWORD(wParam));
                return TRUE;
            default:
                return FALSE;
        }
    }

    // Every child is checked: a control for which ButtonOptionState has a value gets its mark, and
    // a text field gets its text. The preview is rebuilt once at the end, after loading_ is
    // cleared.
    void Load() override {
        loading_ = true;
        const ButtonRecord& button = Working();
        for (HWND child = GetWindow(Hwnd(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            const int id = GetDlgCtrlID(child);
            if (const std::optional<bool> on = ButtonOptionState(button, id)) {
                SendMessageA(child, BM_SETCHECK, *on ? BST_CHECKED : BST_UNCHECKED, 0);
            } else if (IsField(id)) {
                SetWindowTextA(child, ButtonFieldText(button, id, MarginsPage()).c_str());
            }
        }
        SetDlgItemTextA(Hwnd(), kCurrentFontId, std::string(button.Font.FaceName.Visible()).c_str());
        ShowImages();
        loading_ = false;
        RebuildPreview();
    }

    // Commits the working copy and always reports success.
    bool Save(Ui&) override {
        Editor().Commit();
        return true;
    }

    // Takes the geometry kept in placed_, which was handed to the placement preview, into the
    // working record, then reloads so the four fields show it.
    void OnPlacementPreviewClosed() override {
        ButtonRecord& button = Working();
        button.XLeft = placed_.X;
        button.YTop = placed_.Y;
        button.Width = placed_.Width;
        button.Height = placed_.Height;
        Load();
    }

private:
    EditorSession& Editor() const { return *context_.Editor; }
    ButtonRecord& Working() const { return Editor().Working<ButtonRecord>(); }
    int Kind() const { return Working().ButtonKind; }
    // Only the XP family's tab 1 shows margins in the four number fields.
    bool MarginsPage() const { return Kind() == 2 && tab_ == 1; }
    fs::path Folder() const { return Editor().CurrentSession().CurrentProjectFolder(); }
    std::unique_ptr<Ui> MakeUi() const { return context_.MakeUi(Hwnd()); }
    // The caption, the description and the number field range; the XP margins share those number
    // ids.
    static bool IsField(int id) {
        return id == kButtonCaptionId || id == kButtonDescriptionId || (id >= kFieldXLeftId && id <= kFieldHeightId);
    }

    void OnInit() {
        // Order matters: the text limit, the XP state images and the tooltips are set up before
        // Load, so the first Load shows the finished page.
        MoveOntoArea(Hwnd(), context_.Area);
        SendDlgItemMessageA(Hwnd(), kButtonDescriptionId, EM_LIMITTEXT, 250, 0);
        if (Kind() == 2 && tab_ == 0) ProvideXpStateImages(Working(), context_.ProgramFolder, Folder());
        AddOptionTooltips();
        Load();
    }

    // Every option that stands for a constant explains it.
    void AddOptionTooltips() {
        // The tooltip window is owned by the page; TTS_ALWAYSTIP shows tips even when the page is
        // not the active window.
        tooltips_.Reset(CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Hwnd(), nullptr, context_.Instance,
                                        nullptr));
        // A maximum width of 200 pixels makes long style descriptions wrap over several lines
        // instead of running as one line.
        SendMessageA(tooltips_.Get(), TTM_SETMAXTIPWIDTH, 0, 200);
        SendMessageA(tooltips_.Get(), TTM_SETTIPBKCOLOR, RGB(255, 255, 225), 0);
        for (HWND child = GetWindow(Hwnd(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            const std::optional<std::string_view> constant = ButtonOptionConstant(GetDlgCtrlID(child));
            // Controls with no style constant get no tool.
            if (!constant) continue;
            // A deque does not move its elements when more are added, so each lpszText pointer
            // handed to the tooltip stays valid.
            tips_.emplace_back(StyleDescription(*constant));
            TTTOOLINFOA tool{};
            // The V1 size covers every field that is filled in here.
            tool.cbSize = TTTOOLINFOA_V1_SIZE;
            // TTF_IDISHWND makes uId the control's handle; TTF_SUBCLASS lets the tooltip watch
            // that control's mouse messages, so no messages need to be relayed.
            tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            tool.hwnd = Hwnd();
            tool.uId = reinterpret_cast<UINT_PTR>(child);
            tool.lpszText = tips_.back().data();
            SendMessageA(tooltips_.Get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }

    // Field edits act on EN_CHANGE and refresh only the preview. Calling Load here would rewrite
    // the field being typed in. The 300-byte buffer holds the 250-character description with room
    // to spare.
    void OnCommand(int id, int notification) {
        ButtonRecord& button = Working();
        if (IsField(id)) {
            if (notification != EN_CHANGE) return;
            char text[300] = {};
            GetDlgItemTextA(Hwnd(), id, text, static_cast<int>(sizeof text));
            SetButtonField(button, id, text, MarginsPage());
            RebuildPreview();
            return;
        }
        // Everything that is not a field acts only on a click.
        if (notification != BN_CLICKED) return;
        // A fresh Ui is made for each click, bound to this page, for any dialogs the handlers
        // open.
        const std::unique_ptr<Ui> ui = MakeUi();
        if (id == kBitmapButtonId || id == kIconButtonId) {
            ChooseButtonImageKind(button, id == kIconButtonId, context_.ProgramFolder, Folder());
        } else if (ButtonOptionState(button, id)) {
            ApplyButtonOption(button, id, *ui);
        } else if (id == kSelectFontId) {
            ChooseButtonFont(button, *ui);
        } else if (id == kSelectButtonImageId) {
            SelectImage(*ui);
        } else if (id >= kImageDimensionsId && id <= kImageWidthId) {
            SetButtonDimensionsFromImage(button, id, Folder());
        } else if (id >= kXpImageFirstId && id < kXpImageFirstId + 4) {
            SelectXpStateImage(button, id - kXpImageFirstId, Folder(), *ui);
        } else if (id == kButtonPlacementId) {
            // Returns without Load: the record changes only when the preview closes, in
            // OnPlacementPreviewClosed.
            OpenPlacement();
            return;
        } else {
            return;
        }
        // A reload shows the result of every handler above. It is needed because the option
        // buttons are not automatic, and one choice can change others in its group.
        Load();
    }

    void SelectImage(Ui& ui) {
        ButtonRecord& button = Working();
        // ImageKind 1 means icon; any other value goes to the bitmap picker.
        if (button.ImageKind != 1) {
            SelectButtonBitmap(button, Folder(), ui);
            return;
        }
        // An icon is a standard one or the button's own file: the small-icon menu offers both.
        RECT place{};
        // The menu opens under the command button; GetWindowRect gives screen coordinates, which
        // TrackPopupMenu expects.
        GetWindowRect(GetDlgItem(Hwnd(), kSelectButtonImageId), &place);
        const int command = static_cast<int>(TrackPopupMenu(context_.PopupMenu(2), TPM_RETURNCMD | TPM_LEFTALIGN,
                                                            place.left, place.bottom, 0, Hwnd(), nullptr));
        // TPM_RETURNCMD returns the chosen id instead of posting it; a dismissed menu returns 0,
        // which matches neither command.
        if (command == kCmdStandardSmallIcon || command == kCmdCustomSmallIcon) {
            SelectButtonIcon(button, command == kCmdStandardSmallIcon, Folder(), ui);
        }
    }

    // The window as it will look, the edited button from the working copy, placed by dragging.
    void OpenPlacement() {
        // previewWindow_ is a copy of the window with the working button put in, so the preview
        // shows unsaved edits while the session's own record stays as it was.
        const EditorSelection& s = Editor().Selection();
        previewWindow_ = Editor().CurrentSession().Current->Window(s.WndNumber);
        previewWindow_.Button(s.ControlNumber) = Working();
        const ButtonRecord& button = Working();
        placed_ = {button.XLeft, button.YTop, button.Width, button.Height};
        // The request points at the member previewWindow_, which lives as long as the page.
        preview::PlacementRequest request{context_.PreviewHost, context_.EditorWindow, s.WndNumber, &previewWindow_};
        preview::OpenControlPlacementPreview(request, preview::PlacementElement::Button, s.ControlNumber, placed_);
    }

    void ShowImages() {
        const ButtonRecord& button = Working();
        // The image page's text: for example "32 (width) x 32 (height)", or "-" when no size can
        // be read.
        if (Kind() == 1 && tab_ == 3) {
            SetDlgItemTextA(Hwnd(), kImageKindTextId, button.ImageKind == 1 ? "icon" : "bitmap");
            const std::optional<RectangleSize> size = ButtonImageSize(button, Folder());
            const std::string text =
                size ? std::to_string(size->Width) + " (width) x " + std::to_string(size->Height) + " (height)" : "-";
            SetDlgItemTextA(Hwnd(), kImageSizeTextId, text.c_str());
        }
        // Only the XP general tab has state thumbnails.
        if (Kind() != 2 || tab_ != 0) return;
        for (int state = 0; state < 4; ++state) {
            const fs::path file = XpStateFile(button, state, Folder());
            const std::optional<BitmapHeader> header = ReadBitmapHeader(file);
            const std::string size =
                header ? std::to_string(header->Width) + " x " + std::to_string(header->Height) : "-";
            SetDlgItemTextA(Hwnd(), kXpSizeFirstId + state, size.c_str());
            // Reset frees the previous bitmap. A failed load gives a null handle, which clears the
            // picture. Keeping the handle in thumbnails_ keeps it alive while the static shows it,
            // because STM_SETIMAGE does not take ownership.
            thumbnails_[static_cast<std::size_t>(state)].Reset(
                static_cast<HBITMAP>(LoadImageA(nullptr, file.string().c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
            SendDlgItemMessageA(Hwnd(), kXpThumbnailFirstId + state, STM_SETIMAGE, IMAGE_BITMAP,
                                reinterpret_cast<LPARAM>(thumbnails_[static_cast<std::size_t>(state)].Get()));
        }
    }

    // A real button in the preview frame, with the working copy's styles and caption.
    void RebuildPreview() {
        // Pages with no preview frame have nothing to rebuild.
        HWND frame = GetDlgItem(Hwnd(), kButtonPreviewId);
        if (frame == nullptr) return;
        // The old preview is destroyed before its replacement is created, so the frame never holds
        // two buttons.
        preview_.Reset();
        RECT place{};
        GetWindowRect(frame, &place);
        // Converts the frame's two corners from screen coordinates to the page's client
        // coordinates.
        MapWindowPoints(nullptr, Hwnd(), reinterpret_cast<POINT*>(&place), 2);
        const ButtonRecord& button = Working();
        // WS_DISABLED is removed so the preview stays enabled even when "initially disabled" is
        // chosen; WS_CHILD and WS_VISIBLE are always added.
        const DWORD style = ComposeStyle(kButtonStyleTable, button.ButtonStyleFlags) |
                            (ComposeStyle(kWindowStyleTable, button.WindowStyleFlags) & ~WS_DISABLED) | WS_CHILD |
                            WS_VISIBLE;
        const std::string caption(button.Text.Visible());
        // Example: a frame 120 pixels wide and 60 high gives a button at +4,+4 that is 112 by 52.
        preview_.Reset(CreateWindowExA(ComposeStyle(kExStyleTable, button.ExStyleFlags), "button", caption.c_str(),
                                       style, place.left + 4, place.top + 4, place.right - place.left - 8,
                                       place.bottom - place.top - 8, Hwnd(), nullptr, context_.Instance, nullptr));
    }

    // A copy of the context; its Editor pointer is shared with the editor.
    PageContext context_;
    int tab_;
    // Set only inside Load; suppresses WM_COMMAND handling.
    bool loading_ = false;
    win::UniqueWindow tooltips_;
    std::deque<std::string> tips_;  // the tooltip texts, alive as long as the tools
    win::UniqueWindow preview_;
    std::array<win::UniqueBitmap, 4> thumbnails_;
    // The window copy that the placement preview draws.
    WindowRecord previewWindow_;
    // The geometry handed to the placement preview and read back in OnPlacementPreviewClosed.
    preview::Geometry placed_;
};

}  // namespace

std::unique_ptr<EditorPage> CreateButtonEditorPage(const PageContext& context, int tab) {
    const int kind = context.Editor->Working<ButtonRecord>().ButtonKind;
    // Kind 1 gets the windows-drawn pages, 2 the XP pages, and any other value the classic pages.
    const win::DialogDescription dialog = kind == 1   ? WindowsDrawnPage(tab)
                                          : kind == 2 ? XpPage(tab)
                                                      : ClassicPage(tab);
    return CreateEditorPage(context, dialog, std::make_unique<ButtonPage>(context, tab));
}

}  // namespace gux
