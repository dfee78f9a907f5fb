/*
 * Builds the Win32 dialog pages of the static control editor and connects them to its rules. The
 * layout depends on the kind: text has a basic tab and a styles tab, simple graphics has one tab,
 * and image has a basic tab and a background image tab. StaticRules gives ControlPage the template
 * for a kind and tab and routes option state, fields, options and commands to the static editor
 * functions. It also fills the image tab's read-only labels and creates a live preview static from
 * the working copy.
 */
#include "editors/controls/static_pages_win.h"

#include "editors/controls/static_editor.h"
#include "editors/framework/control_images.h"
#include "editors/framework/control_page_win.h"
#include "editors/framework/editor_commands.h"
#include "editors/framework/page_layout_win.h"
#include "model/style_tables.h"
#include "win/log_font_win.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

constexpr int kImageKindTextId = 142 + 100;  // the image page's texts, clear of the option ids
// Label ids for the image and control size texts, which ShowExtras fills.
constexpr int kImageSizeTextId = 243;
constexpr int kControlSizeTextId = 244;

// Captions for the static-only option ids; ids not listed here, such as the window style ids, come
// from SharedOptionCaption.
const char* OptionCaption(int id) {
    switch (id) {
        case 153:
            return " Simple text static control";
        case 154:
            return " Notify parent window";
        case 155:
            return " Prevents interpretation of ampersand";
        case 156:
            return " Half-sunken border around a control";
        case 148:
            return " Left-aligned text in the static control rectangle";
        case 149:
            return " Horizontally centered text";
        case 150:
            return " Right-justified text in the static control rectangle";
        case 151:
            return " Left-aligned and non-wrapped text ";
        case 152:
            return " Truncate text and add ellipses, if necessary";
        case 157:
            return " Replace characters in the middle with ellipses ";
        case 158:
            return " Truncate word that does not fit in the rectangle ";
        case 159:
            return " Frame with the color as the window frames";
        case 160:
            return " Rectangle filled with window frame color";
        case 161:
            return " Etched frame";
        case 162:
            return " Etched horizontal line";
        case 163:
            return " Etched vertical line";
        case 167:
            return " Frame drawn with screen background color";
        case 164:
            return " Rectangle filled with screen background color";
        case 165:
            return " Frame drawn with the window background color";
        case 166:
            return " Rectangle filled with window background color";
        case kBitmapStaticId:
            return " Static control with bitmap";
        case kIconStaticId:
            return " Static control with icon";
        case 170:
            return " Image is centered in the static control";
        case 171:
            return " Fits the bitmap to the size of the control";
        case 172:
            return " Control will be resized to fit the image";
        case 173:
            return " Fix lower right corner of a static control";
        default:
            return SharedOptionCaption(id);
    }
}

// Type values (text alignment, simple text, non-wrapped text, graphics and image types) are one choice.
bool IsToggle(int id) {
    // The toggles are 152, 154 to 158, 170 to 173, and the window and extended styles 113 to 121.
    // Everything else is a choice: 153 is outside 154..158, so simple text sits with the alignment
    // ids 148 to 151 and with the graphics and image types 159 to 169.
    return id == 152 || (id >= 154 && id <= 158) || (id >= 170 && id <= 173) || (id >= 113 && id <= 121);
}

// Shared by the text, graphics and image pages.
constexpr const char* kDescriptionLabel = " Static Control Description ( max 250 chars ) : ";
constexpr const char* kTooltipLabel = " Use Static Description as Tooltip : ";

// Places the window-style group at y and the extended-style group 58 units lower, both in the
// column at x 176. The text styles tab passes y 58, so the groups start at 58 and 116.
void StylesAndPlace(PageLayout& page, int y) {
    page.Group(" Window Styles Used With Static Controls : ", 176, y, 166, 56)
        .Options({113, 114, 115, 118}, 182, y + 11, 156);
    page.Group(" Window Extended Styles Used With Static Controls : ", 176, y + 58, 166, 46)
        .Options({119, 120, 121}, 182, y + 69, 156);
}

// Four number fields for position and size, then the preview placement command 69 units below the
// group's top. The graphics and image pages pass y 118; the text basic tab passes 74.
void SizeAndPlace(PageLayout& page, int x, int y) {
    page.Group(" Static Control Size and Position : ", x, y, 166, 96)
        .Numbers({" X_Left Value =", " Y_Top Value =", " Control Width =", " Control Height ="}, x + 6, y + 11);
    page.Command("Select Static Control Size/Position in Preview Mode", kPlacementCommandId, x + 6, y + 69, 154, 22);
}

// Tab 0 holds the caption, description, font, colour scheme and size. Any other tab lays out the
// styles under a preview strip.
win::DialogDescription TextPage(int tab, const char* title) {
    PageLayout page(OptionCaption, IsToggle);
    page.Title(title);
    if (tab == 0) {
        page.Label(" Static Control Caption ( max 250 chars ) : ", 4, 16, 168).Field(kCaptionFieldId, 4, 26, 168, 28);
        page.Description(kDescriptionLabel, kTooltipLabel, 4, 58, 168);
        page.Font(" Use Font in Static Control : ", "Current Font Name - ", 4, 130, 168);
        page.Scheme(" Static Control Text Attributes : ", "Select Static Control Text Color",
                    "Select Static Control Background Color", kSchemeCustomId, 178, 16, 164);
        SizeAndPlace(page, 176, 74);
        return page.Done();
    }
    page.Preview(4, 14, 168, 30);
    // Simple text (153) is a type choice, yet it shares this group box with the notify, no-prefix
    // and sunken toggles.
    page.Group(" Text Static Control Styles : ", 4, 46, 168, 56).Options({153, 154, 155, 156}, 10, 57, 158);
    page.Group(" Static Control Text Alignment : ", 176, 12, 166, 44).Options({148, 149, 150}, 182, 23, 156);
    page.Group(" Static Control Text Output : ", 4, 104, 168, 56).Options({151, 152, 157, 158}, 10, 115, 158);
    StylesAndPlace(page, 58);
    return page.Done();
}

// The graphics kind has a single page, so no tab is taken.
win::DialogDescription GraphicsPage(const char* title) {
    PageLayout page(OptionCaption, IsToggle);
    page.Title(title);
    page.Group(" Simple Graphics Static Control Types : ", 4, 14, 168, 110)
        .Options({159, 160, 161, 162, 163, 167, 164, 165, 166}, 10, 25, 158);
    page.Description(kDescriptionLabel, kTooltipLabel, 4, 128, 168);
    StylesAndPlace(page, 12);
    SizeAndPlace(page, 176, 118);
    return page.Done();
}

// Tab 0 holds the image type, the image styles (which repeat notify 154 and sunken 156), the
// description and the size. Any other tab shows the preview and the background image commands.
win::DialogDescription ImagePage(int tab, const char* title) {
    PageLayout page(OptionCaption, IsToggle);
    page.Title(title);
    if (tab == 0) {
        page.Group(" Image Static Control Types : ", 4, 14, 168, 34)
            .Options({kBitmapStaticId, kIconStaticId}, 10, 25, 158);
        page.Group(" Image Static Control Styles : ", 4, 50, 168, 78)
            .Options({170, 171, 172, 173, 154, 156}, 10, 61, 158);
        page.Description(kDescriptionLabel, kTooltipLabel, 4, 132, 168);
        StylesAndPlace(page, 12);
        SizeAndPlace(page, 176, 118);
        return page.Done();
    }
    page.Group(" Current Static Control Preview ", 4, 14, 120, 70).Preview(10, 26, 108, 52);
    // The empty labels carry the ids that ShowExtras later fills with the image kind and both
    // sizes.
    page.Group(" Static Control Background Image ", 128, 14, 214, 122)
        .Label("Current image - ", 134, 26, 70)
        .Label("", 206, 26, 130, kImageKindTextId)
        .Label("Image dimensions - ", 134, 38, 70)
        .Label("", 206, 38, 130, kImageSizeTextId)
        .Label("Control dimensions - ", 134, 50, 70)
        .Label("", 206, 50, 130, kControlSizeTextId)
        .Command("Select New Background Image", kSelectStaticImageId, 134, 64, 202)
        .Command("Set Static Control Dimensions Equal to Image Ones", kImageDimensionsId, 134, 79, 202)
        .Command("Set Static Control Height Equal to Image Height", kImageHeightId, 134, 94, 202)
        .Command("Set Static Control Width Equal to Image Width", kImageWidthId, 134, 109, 202);
    return page.Done();
}

// Static policy for ControlPage. Every hook is static and receives a record or a PageEnv, so the
// template drives the page without an object of this type.
struct StaticRules {
    using Record = StaticRecord;

    static win::DialogDescription Template(const StaticRecord& control, int tab) {
        // Built once from StaticTabs on first use, so the c_str pointers handed to the pages stay
        // valid. The graphics row's second title is empty because that kind has one tab.
        static const std::string kTitles[3][2] = {
            {StaticTabs(0)[0].Title, StaticTabs(0)[1].Title},
            {StaticTabs(1)[0].Title, ""},
            {StaticTabs(2)[0].Title, StaticTabs(2)[1].Title},
        };
        // Kind 1 picks row 1 and kind 2 picks row 2. Any other value picks row 0, matching
        // StaticTabs' default for text.
        const auto& titles = kTitles[control.StaticKind == 1 ? 1 : control.StaticKind == 2 ? 2 : 0];
        // tab indexes a two-entry row, so it must be 0 or 1; for example, an image static on tab 1
        // gets the Background Image title.
        const char* title = titles[static_cast<std::size_t>(tab)].c_str();
        if (control.StaticKind == 1) return GraphicsPage(title);
        if (control.StaticKind == 2) return ImagePage(tab, title);
        return TextPage(tab, title);
    }
    static std::optional<bool> State(const StaticRecord& control, int id) {
        if (id >= kTextStaticId && id <= kOwnerDrawnStaticId) return std::nullopt;  // the header's
        return StaticOptionState(control, id);
    }
    static std::optional<std::string_view> Constant(int id) { return StaticOptionConstant(id); }
    static bool IsField(int id) { return IsStaticField(id); }
    // The trailing int is ignored; static fields do not depend on the page.
    static void SetField(StaticRecord& control, int id, std::string_view text, int) {
        SetStaticField(control, id, text);
    }
    static std::string FieldText(const StaticRecord& control, int id, int) { return StaticFieldText(control, id); }
    // Bitmap and icon go through ChooseStaticImageKind so that ImageKind and the template file
    // follow the type flag. Every other option is a plain table apply.
    static void Apply(PageEnv<StaticRecord>& env, int id) {
        if (id == kBitmapStaticId || id == kIconStaticId) {
            ChooseStaticImageKind(env.Working, id == kIconStaticId, env.Context.ProgramFolder, env.Folder);
            return;
        }
        ApplyStaticOption(env.Working, id);
    }
    // Returns true for ids it handles and false otherwise. The font and colour ids build a Ui for
    // the page just for that call. The ids from kImageDimensionsId to kImageWidthId are passed on
    // as the dimension command.
    static bool Command(PageEnv<StaticRecord>& env, int id) {
        StaticRecord& control = env.Working;
        if (id == kSelectFontId || id == kTextColourId || id == kBackgroundColourId) {
            StaticCommand(control, id, *env.Context.MakeUi(env.Page));
        } else if (id == kSelectStaticImageId) {
            SelectImage(env);
        } else if (id >= kImageDimensionsId && id <= kImageWidthId) {
            SetStaticDimensionsFromImage(control, id, env.Folder);
        } else {
            return false;
        }
        return true;
    }

    // Any ImageKind other than 1 is treated as a bitmap. For an icon, ChooseIconSource is asked
    // first: with no answer nothing changes; otherwise its true or false is passed to
    // SelectStaticIcon as the source.
    static void SelectImage(PageEnv<StaticRecord>& env) {
        StaticRecord& control = env.Working;
        const std::unique_ptr<Ui> ui = env.Context.MakeUi(env.Page);
        if (control.ImageKind != 1) {
            SelectStaticBitmap(control, env.Folder, *ui);
            return;
        }
        if (const std::optional<bool> standard = ChooseIconSource(env.Page, env.Context, kSelectStaticImageId)) {
            SelectStaticIcon(control, *standard, env.Folder, *ui);
        }
    }

    // Nothing needs setting up when a static page opens.
    static void OnInit(PageEnv<StaticRecord>&) {}

    // Only the image kind's second tab has these labels; on any other page this returns at once.
    // Sizes show as width x height, such as 32 x 32, or "-" when StaticImageSize has none.
    static void ShowExtras(PageEnv<StaticRecord>& env) {
        const StaticRecord& control = env.Working;
        if (control.StaticKind != 2 || env.Tab != 1) return;
        SetDlgItemTextA(env.Page, kImageKindTextId, control.ImageKind == 1 ? "icon" : "bitmap");
        const std::optional<RectangleSize> size = StaticImageSize(control, env.Folder);
        const std::string image = size ? std::to_string(size->Width) + " x " + std::to_string(size->Height) : "-";
        SetDlgItemTextA(env.Page, kImageSizeTextId, image.c_str());
        const std::string own = std::to_string(control.Width) + " x " + std::to_string(control.Height);
        SetDlgItemTextA(env.Page, kControlSizeTextId, own.c_str());
    }

    // A static of the working copy's styles, text or picture.
    static void Preview(PageEnv<StaticRecord>& env, const RECT& place, std::vector<win::UniqueWindow>& made,
                        std::vector<win::UniqueFont>& fonts) {
        const StaticRecord& control = env.Working;
        // Composes the style from all three switch arrays. WS_DISABLED is removed from the window
        // styles and WS_CHILD plus WS_VISIBLE are added, so the preview is always a visible child
        // of the page that is not disabled.
        const DWORD style = ComposeStyle(kStaticStyleTable, control.StaticStyleFlags) |
                            (ComposeStyle(kWindowStyleTable, control.WindowStyleFlags) & ~WS_DISABLED) | WS_CHILD |
                            WS_VISIBLE;
        // Only the text kind shows its caption; graphics and image statics are created with empty
        // text.
        const std::string text = control.StaticKind == 0 ? std::string(control.Text.Visible()) : std::string();
        // made takes ownership of the new window handle, so the preview window lives as long as
        // that vector keeps it.
        made.emplace_back(CreateWindowExA(ComposeStyle(kExStyleTable, control.ExStyleFlags), "static", text.c_str(),
                                          style, place.left, place.top, place.right - place.left,
                                          place.bottom - place.top, env.Page, nullptr, env.Context.Instance, nullptr));
        HWND shown = made.back().Get();
        // The custom font is created from the record and kept in fonts, because WM_SETFONT does
        // not pass ownership of the font to the window.
        if (control.CustomFont != 0) {
            const LOGFONTA description = win::ToLogFontA(control.Font);
            fonts.emplace_back(CreateFontIndirectA(&description));
            SendMessageA(shown, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.back().Get()), FALSE);
        }
        // Only image statics load a picture. Previous pictures and icons are released first. The
        // new one is loaded from its file and kept in env, because STM_SETIMAGE leaves ownership
        // of the image with the caller.
        if (control.StaticKind != 2) return;
        env.Pictures.clear();
        env.Icons.clear();
        if (control.ImageKind == 1) {
            const fs::path icon = StaticIconFile(control, env.Folder);
            env.Icons.emplace_back(
                static_cast<HICON>(LoadImageW(nullptr, icon.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)));
            SendMessageA(shown, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(env.Icons.back().Get()));
        } else {
            const fs::path bitmap = StaticBitmapFile(control, env.Folder);
            env.Pictures.emplace_back(
                static_cast<HBITMAP>(LoadImageW(nullptr, bitmap.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
            SendMessageA(shown, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(env.Pictures.back().Get()));
        }
    }
    // No colours when the default scheme is chosen. The background uses BrushValue only for brush
    // kind 1; any other kind gives white, so BrushKind 2 yields RGB(255, 255, 255).
    static std::optional<PreviewColours> Colours(const StaticRecord& control, int) {
        if (control.CustomColors == 0) return std::nullopt;
        const COLORREF background =
            control.BrushKind == 1 ? static_cast<COLORREF>(control.BrushValue) : RGB(255, 255, 255);
        return PreviewColours{static_cast<COLORREF>(control.TextColor), background, control.OpaqueBackground != 0};
    }
    static preview::PlacementElement Element(const StaticRecord& control) { return PlacementElementOf(control); }
    // Finds the static by its number in a window record.
    static StaticRecord& InWindow(WindowRecord& window, int number) { return window.Static(number); }
};

}  // namespace

// Builds the static editor page for one tab from the shared ControlPage template.
std::unique_ptr<EditorPage> CreateStaticEditorPage(const PageContext& context, int tab) {
    return ControlPage<StaticRules>::Create(context, tab);
}

}  // namespace gux
