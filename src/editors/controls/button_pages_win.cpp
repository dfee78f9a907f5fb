/*
 * Builds the Win32 dialog pages of the button editor and the rules that tie them to the working
 * copy of a button. Each button kind (classic, owner-drawn by Windows, XP style) has its own page
 * builder, which lays out captions, option groups, number fields and commands for one tab through
 * PageLayout. ButtonRules is the policy ControlPage is instantiated with. It picks the page by the
 * record's ButtonKind and hands option states, fields and commands to the button editor's
 * functions. It also fills the labels and thumbnails that depend on image files and builds the
 * preview button. The project shown and the window being edited are fetched from the editor
 * session each time they are needed.
 */
#include "editors/controls/button_pages_win.h"

#include <commctrl.h>

#include <array>
#include <deque>
#include <string>

#include "editors/controls/button_editor.h"
#include "editors/framework/control_page_win.h"
#include "editors/framework/editor_commands.h"
#include "editors/framework/page_layout_win.h"
#include "model/bitmap_header.h"
#include "model/style_descriptions.h"
#include "model/style_tables.h"
#include "model/window_names.h"
#include "preview/placement_preview_win.h"
#include "win/handles_win.h"
#include "win/window_thunk_win.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

// The caption of an option; owner-drawn buttons align an image, not a text.
const char* OptionCaption(int id, bool image) {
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
            // Ids 102..108 are the only captions that change with `image`. The owner-drawn pages
            // are built with it set; the classic and XP pages are built with it cleared.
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
        case kOpenWindowActionId:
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
            // Every id not listed above takes its caption from SharedOptionCaption.
            return SharedOptionCaption(id);
    }
}

// Toggles are check boxes; everything else that is an option is a radio button.
bool IsToggle(int id) {
    // Ids 108..121 are check boxes. The types 81..89, text alignment 102..107, actions 122..125,
    // initial states 135..137, image kinds 129/130 and image alignment 179..183 all behave as
    // radio buttons.
    return id == 108 || (id >= 109 && id <= 121);
}

// TextCaption and ImageCaption fix the `image` argument, so each can be handed to PageLayout as a
// caption function of one id.
const char* TextCaption(int id) {
    return OptionCaption(id, false);
}
const char* ImageCaption(int id) {
    return OptionCaption(id, true);
}

// The window Action 3 opens and the command that chooses it: in one row, or in two under each other.
void WindowToOpenRow(PageLayout& page, int x, int y, int cx) {
    // Worked example from the classic action tab: with x = 114 and cx = 222, the label is 222 - 66
    // - 4 = 152 wide and spans 114..266. The command starts at 114 + 222 - 66 = 270, which leaves
    // a 4-unit gap. The label sits one unit lower to line up with the 11-high command.
    constexpr int commandWidth = 66;
    page.Label("", x, y + 1, cx - commandWidth - 4, kWindowToOpenTextId)
        .Command("Select Window...", kSelectWindowToOpenId, x + cx - commandWidth, y, commandWidth, 11);
}
void WindowToOpenRows(PageLayout& page, int x, int y, int cx) {
    // This is the stacked form for narrow groups. The label takes the full width and the 12-high
    // command sits 11 units below it.
    page.Label("", x, y, cx, kWindowToOpenTextId)
        .Command("Select Window to Open...", kSelectWindowToOpenId, x, y + 11, cx, 12);
}

// These labels are shared by the description and font blocks of several pages.
constexpr const char* kDescriptionLabel = " Button Description ( max 250 chars ) : ";
constexpr const char* kTooltipLabel = " Use Button Description as Tooltip : ";
constexpr const char* kFontLabel = " Use Font in Button : ";

// For the classic kind, tab 0 holds caption, type, description, font and placement. Any other tab
// gets the action, alignment, style and initial-state page. `tab` indexes ButtonTabs(0), so it
// must be one of that kind's tabs.
win::DialogDescription ClassicPage(int tab) {
    const auto tabs = ButtonTabs(0);
    PageLayout page(TextCaption, IsToggle);
    page.Title(tabs[static_cast<std::size_t>(tab)].Title);
    if (tab == 0) {
        page.Label(" Button Caption : ", 4, 18, 70).Field(kButtonCaptionId, 76, 16, 266);
        page.Group(" Button Type : ", 4, 32, 168, 112).Options({81, 82, 83, 84, 85, 86, 87, 88, 89}, 10, 44, 158);
        page.Description(kDescriptionLabel, kTooltipLabel, 178, 32, 164)
            .Font(kFontLabel, "Current Font - ", 178, 104, 164);
        page.Group(" Button Size and Position : ", 4, 148, 168, 94)
            .Numbers({" X_Left Value =", " Y_Top Value =", " Button Width =", " Button Height ="}, 10, 160);
        page.Command("Select Button Size and Position in Preview Mode", kButtonPlacementId, 10, 218, 156, 20);
        return page.Done();
    }
    // page.Preview reserves the frame in which ButtonRules::Preview creates the sample button.
    page.Preview(4, 14, 100, 42);
    page.Group(" Button Action : ", 108, 12, 234, 46)
        .Options({122, 123}, 114, 23, 110)
        .Options({124, kOpenWindowActionId}, 228, 23, 110);
    // The window-to-open row spans 114..336, so it stays inside the action group (108..342), just
    // under the action radios.
    WindowToOpenRow(page, 114, 45, 222);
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

// The owner-drawn kind has four tabs. Tab 0 holds type, description and placement. Tab 1 holds
// background styles and image alignment. Tab 2 holds miscellaneous and window styles. Any other
// value gets the background image, initial state and action. Captions come from ImageCaption, so
// the alignment options read as image alignment.
win::DialogDescription WindowsDrawnPage(int tab) {
    const auto tabs = ButtonTabs(1);
    PageLayout page(ImageCaption, IsToggle);
    page.Title(tabs[static_cast<std::size_t>(tab)].Title);
    switch (tab) {
        case 0:
            page.Group(" Current Button Style Preview ", 4, 16, 120, 60).Preview(10, 28, 108, 42);
            page.Group(" Button Type ", 130, 16, 212, 38).Options({kBitmapButtonId, kIconButtonId}, 138, 27, 196);
            page.Description(kDescriptionLabel, kTooltipLabel, 130, 60, 212);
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
            // ShowExtras fills the two empty labels with the image kind and its size. The three
            // dimension commands form the id range that ButtonRules::Command checks.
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
            page.Group(" Button Action : ", 176, 112, 166, 82)
                .Options({122, 123, 124, kOpenWindowActionId}, 182, 123, 156);
            WindowToOpenRows(page, 182, 168, 156);
            break;
    }
    return page.Done();
}

// The XP kind has three tabs: caption, font, placement and state images; then description, margins
// and alignment; then window styles and action. Text captions are used because here options
// 102..107 align the text.
win::DialogDescription XpPage(int tab) {
    const auto tabs = ButtonTabs(2);
    PageLayout page(TextCaption, IsToggle);  // the XP button aligns its text; its image has options of its own
    page.Title(tabs[static_cast<std::size_t>(tab)].Title);
    switch (tab) {
        case 0: {
            page.Label(" Button Caption : ", 4, 18, 70).Field(kButtonCaptionId, 76, 16, 266);
            page.Font(kFontLabel, "Current Font Name - ", 4, 32, 168);
            page.Group(" Button Size and Position : ", 176, 32, 166, 94)
                .Numbers({" X_Left Value =", " Y_Top Value =", " Button Width =", " Button Height ="}, 182, 44);
            page.Command("Select Button Size/Position in Preview Mode", kButtonPlacementId, 182, 102, 154, 20);
            const char* groups[4] = {
                " Button Image for \"Default\" State : ", " Button Image for \"Moving Over\" State : ",
                " Button Image for \"Pushed\" State : ", " Button Image for \"Disable\" State : "};
            // The four state groups form a 2 x 2 grid: x = 4 + (state % 2) * 172 and y = 130 +
            // (state / 2) * 56. For example, state 3 ("Disable") lands at (176, 186). Each state's
            // thumbnail, size label and command are offset from their first id by the state index,
            // which ShowExtras and Command rely on.
            for (int state = 0; state < 4; ++state) {
                const int x = 4 + (state % 2) * 172;
                const int y = 130 + (state / 2) * 56;
                page.Group(groups[state], x, y, 166, 54)
                    .Picture(kXpThumbnailFirstId + state, x + 6, y + 11, 60, 38)
                    .Label("", x + 72, y + 14, 88, kXpSizeFirstId + state)
                    .Command("Select New Image", kXpImageFirstId + state, x + 72, y + 32, 88);
            }
            break;
        }
        case 1:
            page.Description(kDescriptionLabel, kTooltipLabel, 4, 16, 168);
            // These are the same four number fields as position and size. MarginsPage marks this
            // tab, so SetField and FieldText route them to the image margins instead.
            page.Group(" Button Image Margins : ", 4, 92, 168, 66)
                .Numbers({" Left Margin =", " Top Margin =", " Right Margin =", " Bottom Margin ="}, 10, 102);
            // Image alignment has its own ids 179..183, apart from the text alignment 102..107
            // below it.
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
            page.Group(" Button Action : ", 4, 96, 168, 82).Options({122, 123, 124, kOpenWindowActionId}, 10, 107, 158);
            WindowToOpenRows(page, 10, 152, 158);
            break;
    }
    return page.Done();
}

// Static policy for ControlPage<ButtonRules>; the framework calls these members to build, read and
// change a page, and `Record` names the edited type.
struct ButtonRules {
    using Record = ButtonRecord;

    static win::DialogDescription Template(const ButtonRecord& button, int tab) {
        // ButtonKind 1 selects the owner-drawn page and 2 the XP page; any other value falls back
        // to the classic page.
        return button.ButtonKind == 1 ? WindowsDrawnPage(tab) : button.ButtonKind == 2 ? XpPage(tab) : ClassicPage(tab);
    }
    static std::optional<bool> State(const ButtonRecord& button, int id) { return ButtonOptionState(button, id); }
    static std::optional<std::string_view> Constant(int id) { return ButtonOptionConstant(id); }
    static bool IsField(int id) {
        // This relies on kFieldXLeftId..kFieldHeightId being a contiguous range that covers
        // exactly the four number ids.
        return id == kCaptionFieldId || id == kDescriptionFieldId || (id >= kFieldXLeftId && id <= kFieldHeightId);
    }
    // Only the XP kind's tab 1 shows image margins in the number fields.
    static bool MarginsPage(const ButtonRecord& button, int tab) { return button.ButtonKind == 2 && tab == 1; }
    static void SetField(ButtonRecord& button, int id, std::string_view text, int tab) {
        SetButtonField(button, id, text, MarginsPage(button, tab));
    }
    static std::string FieldText(const ButtonRecord& button, int id, int tab) {
        return ButtonFieldText(button, id, MarginsPage(button, tab));
    }

    static void Apply(PageEnv<ButtonRecord>& env, int id) {
        // The image-kind radios bypass ApplyButtonOption, because switching kind may copy a
        // template file from the program folder into the project folder.
        if (id == kBitmapButtonId || id == kIconButtonId) {
            ChooseButtonImageKind(env.Working, id == kIconButtonId, env.Context.ProgramFolder, env.Folder);
            return;
        }
        // A Ui bound to the page lets ApplyButtonOption show its refusal message when BS_LEFTTEXT
        // or BS_PUSHLIKE is chosen for push buttons or group boxes.
        ApplyButtonOption(env.Working, id, *env.Context.MakeUi(env.Page));
        // Choosing Action 3 while the stored window to open does not exist takes the first window
        // the button can open.
        if (id == kOpenWindowActionId) TakeFirstWindowToOpen(env.Working, ShownProject(env), OwnWindow(env));
    }

    static const Project& ShownProject(const PageEnv<ButtonRecord>& env) {
        return *env.Context.Editor->CurrentSession().Current;
    }
    // WndNumber of the editor's selection is the window holding the edited button, which
    // WindowsToOpen leaves out of the choices.
    static int OwnWindow(const PageEnv<ButtonRecord>& env) { return env.Context.Editor->Selection().WndNumber; }

    // A menu of the windows the button can open, under the command.
    static void SelectWindowToOpen(PageEnv<ButtonRecord>& env) {
        const Project& project = ShownProject(env);
        // When no other window exists, MayChooseWindowToOpen has already said why, so no menu is
        // shown.
        if (!MayChooseWindowToOpen(project, OwnWindow(env), *env.Context.MakeUi(env.Page))) return;
        win::UniqueMenu menu(CreatePopupMenu());
        // Each window number doubles as its menu command id, and the window already chosen is
        // checked.
        for (const int window : WindowsToOpen(project, OwnWindow(env))) {
            const UINT checked = window == env.Working.WindowToOpen ? MF_CHECKED : MF_UNCHECKED;
            AppendMenuA(menu.Get(), MF_STRING | checked, static_cast<UINT_PTR>(window),
                        WindowLabel(project, window).c_str());
        }
        RECT place{};
        // GetWindowRect gives screen coordinates, so the menu opens right under the command's
        // bottom-left corner.
        GetWindowRect(GetDlgItem(env.Page, kSelectWindowToOpenId), &place);
        // With TPM_RETURNCMD the call returns the chosen window number, or 0 when the menu is
        // dismissed. In that case the working copy is left as it was.
        const int chosen = static_cast<int>(
            TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_LEFTALIGN, place.left, place.bottom, 0, env.Page, nullptr));
        if (chosen != 0) ChooseWindowToOpen(env.Working, chosen);
    }

    // Returns true when `id` is one of the button's commands and was handled here, and false for
    // any other id.
    static bool Command(PageEnv<ButtonRecord>& env, int id) {
        ButtonRecord& button = env.Working;
        if (id == kSelectFontId) {
            ChooseButtonFont(button, *env.Context.MakeUi(env.Page));
        } else if (id == kSelectButtonImageId) {
            SelectImage(env);
        } else if (id >= kImageDimensionsId && id <= kImageWidthId) {
            SetButtonDimensionsFromImage(button, id, env.Folder);
        } else if (id == kSelectWindowToOpenId) {
            SelectWindowToOpen(env);
        } else if (id >= kXpImageFirstId && id < kXpImageFirstId + 4) {
            SelectXpStateImage(button, id - kXpImageFirstId, env.Folder, *env.Context.MakeUi(env.Page));
        } else {
            return false;
        }
        return true;
    }

    // In the owner-drawn kind, ImageKind 1 means icon and any other value is handled as a bitmap.
    // One Ui serves both paths.
    static void SelectImage(PageEnv<ButtonRecord>& env) {
        ButtonRecord& button = env.Working;
        const std::unique_ptr<Ui> ui = env.Context.MakeUi(env.Page);
        if (button.ImageKind != 1) {
            SelectButtonBitmap(button, env.Folder, *ui);
            return;
        }
        // Nothing happens when ChooseIconSource yields no answer. Otherwise true picks a standard
        // icon and false a custom one.
        if (const std::optional<bool> standard = ChooseIconSource(env.Page, env.Context, kSelectButtonImageId)) {
            SelectButtonIcon(button, *standard, env.Folder, *ui);
        }
    }

    static void OnInit(PageEnv<ButtonRecord>& env) {
        // Only the XP kind's first tab shows the state thumbnails, so this is where templates are
        // copied in for state images that do not exist yet.
        if (env.Working.ButtonKind == 2 && env.Tab == 0) {
            ProvideXpStateImages(env.Working, env.Context.ProgramFolder, env.Folder);
        }
    }

    static void ShowExtras(PageEnv<ButtonRecord>& env) {
        const ButtonRecord& button = env.Working;
        // The window-to-open text is refreshed on every page. WindowToOpenText gives an empty
        // string unless Action 3 is chosen.
        SetDlgItemTextA(env.Page, kWindowToOpenTextId, WindowToOpenText(ShownProject(env), button).c_str());
        if (button.ButtonKind == 1 && env.Tab == 3) {
            SetDlgItemTextA(env.Page, kImageKindTextId, button.ImageKind == 1 ? "icon" : "bitmap");
            // A standard icon counts as 32 x 32. An image that cannot be read shows "-" instead of
            // "W (width) x H (height)".
            const std::optional<RectangleSize> size = ButtonImageSize(button, env.Folder);
            const std::string text =
                size ? std::to_string(size->Width) + " (width) x " + std::to_string(size->Height) + " (height)" : "-";
            SetDlgItemTextA(env.Page, kImageSizeTextId, text.c_str());
        }
        // Everything below applies only to the XP kind's tab 0.
        if (button.ButtonKind != 2 || env.Tab != 0) return;
        // Clearing drops the bitmaps loaded for the previous showing before four new ones are
        // loaded. The kept wrappers hold the handles the static controls display.
        env.Pictures.clear();
        for (int state = 0; state < 4; ++state) {
            const fs::path file = XpStateFile(button, state, env.Folder);
            // The size label comes from the bitmap header alone, for example "64 x 48", or "-"
            // when the header cannot be read. The thumbnail itself is loaded separately from the
            // same file.
            const std::optional<BitmapHeader> header = ReadBitmapHeader(file);
            const std::string size =
                header ? std::to_string(header->Width) + " x " + std::to_string(header->Height) : "-";
            SetDlgItemTextA(env.Page, kXpSizeFirstId + state, size.c_str());
            env.Pictures.emplace_back(
                static_cast<HBITMAP>(LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
            SendDlgItemMessageA(env.Page, kXpThumbnailFirstId + state, STM_SETIMAGE, IMAGE_BITMAP,
                                reinterpret_cast<LPARAM>(env.Pictures.back().Get()));
        }
    }

    // A real button in the preview frame, with the working copy's styles and caption.
    static void Preview(PageEnv<ButtonRecord>& env, const RECT& place, std::vector<win::UniqueWindow>& made,
                        std::vector<win::UniqueFont>&) {
        const ButtonRecord& button = env.Working;
        // WS_DISABLED is masked out so the sample stays enabled even when the button starts
        // disabled. WS_CHILD and WS_VISIBLE are added so it appears inside the page whatever the
        // visibility option says.
        const DWORD style = ComposeStyle(kButtonStyleTable, button.ButtonStyleFlags) |
                            (ComposeStyle(kWindowStyleTable, button.WindowStyleFlags) & ~WS_DISABLED) | WS_CHILD |
                            WS_VISIBLE;
        const std::string caption(button.Text.Visible());
        // The new window is kept in `made`, and the preview frame's rectangle sets its position
        // and size.
        made.emplace_back(CreateWindowExA(ComposeStyle(kExStyleTable, button.ExStyleFlags), "button", caption.c_str(),
                                          style, place.left, place.top, place.right - place.left,
                                          place.bottom - place.top, env.Page, nullptr, env.Context.Instance, nullptr));
    }
    // Buttons give the preview no colour scheme, whatever the tab.
    static std::optional<PreviewColours> Colours(const ButtonRecord&, int) { return std::nullopt; }

    static preview::PlacementElement Element(const ButtonRecord&) { return preview::PlacementElement::Button; }
    static ButtonRecord& InWindow(WindowRecord& window, int number) { return window.Button(number); }
};

}  // namespace

std::unique_ptr<EditorPage> CreateButtonEditorPage(const PageContext& context, int tab) {
    // All button kinds share this one ControlPage instantiation; ButtonRules::Template picks the
    // layout from the working copy's kind.
    return ControlPage<ButtonRules>::Create(context, tab);
}

}  // namespace gux
