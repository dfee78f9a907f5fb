/*
 * Supplies the rules ControlPage needs to build the edit box and listbox editor pages. Each rules
 * struct lays out a tab through PageLayout, forwards option state, constants and field text to the
 * edit box or listbox helpers, and builds a live preview. OptionCaption or ListBoxCaption,
 * together with IsToggle, is handed to every PageLayout so it can label each option id and tell
 * which ids are independent toggles. Previews create real child windows, and their handles and any
 * custom fonts go into vectors the caller passes in. Both structs read and write env.Working, and
 * InWindow finds the same control inside a WindowRecord.
 */
#include "editors/controls/box_pages_win.h"

#include "editors/controls/edit_box_editor.h"
#include "editors/controls/list_box_editor.h"
#include "editors/framework/control_page_win.h"
#include "editors/framework/page_layout_win.h"
#include "model/style_tables.h"
#include "win/log_font_win.h"

namespace gux {
namespace {

// Maps an option id to its checkbox caption. Ids not listed here, such as the shared window style
// ids 113 to 121, fall through to SharedOptionCaption.
const char* OptionCaption(int id) {
    switch (id) {
        case 190:
            return " Left aligned text";
        case 191:
            return " Centered text";
        case 192:
            return " Right aligned text";
        case 193:
            return " Convert all characters to lowercase";
        case 194:
            return " Convert all characters to uppercase";
        case 195:
            return " Only digits can be entered into the edit box";
        case 196:
            return " Convert text to OEM character set";
        case 197:
            return " Automatically scroll text to the right";
        case 198:
            return " Scroll text up one page on ENTER key";
        case 199:
            return " Multiline edit control";
        case 200:
            return " Negate the default behavior for an edit control";
        case 201:
            return " Display an asterisk (*) for each character";
        case 202:
            return " Prevent the user from typing or editing text";
        case 203:
            return " Carriage return be inserted on ENTER key";
        case kFilledByUserId:
            return " List Box will be filled by user";
        case kDirectoryContentId:
            return " List Box contains directory content";
        case 222:
            return " DDL_ARCHIVE";
        case 223:
            return " DDL_DIRECTORY";
        case 224:
            return " DDL_DRIVES";
        case 225:
            return " DDL_EXCLUSIVE";
        case 226:
            return " DDL_HIDDEN";
        case 227:
            return " DDL_READONLY";
        case 228:
            return " DDL_READWRITE";
        case 229:
            return " DDL_SYSTEM";
        case 206:
            return " Disabled vertical scroll bar";
        case 207:
            return " Multiple items can be selected";
        case 208:
            return " List box contains items consisting of strings";
        case 209:
            return " Any number of strings can be selected";
        case 211:
            return " Exact size of list box";
        case 212:
            return " Non-active redraw state of the control";
        case 213:
            return " Items that can be viewed but not selected";
        case 214:
            return " Notify the parent window with an input\r message";
        case 215:
            return " Sort strings in the list box alphabetically";
        case 216:
            return " Sort strings in the list box";
        case 217:
            return " Recognize and expand tab characters";
        case 218:
            return " Owner of the list box receives\r WM_VKEYTOITEM messages";
        case 219:
            return " Multicolumn list box";
        case 230:
            return " Control with vertical scroll bar ";
        case 231:
            return " Control with horizontal scroll bar ";
        default:
            return SharedOptionCaption(id);
    }
}

// The listbox's own wording of one window style.
const char* ListBoxCaption(int id) {
    // Only id 118 is reworded. Every other id gets the same caption as on the edit box pages.
    return id == 118 ? " Control that is initially visible " : OptionCaption(id);
}

bool IsToggle(int id) {
    // Ids in these four ranges are independent on/off options. The alignment ids 190 to 192 lie
    // outside every range, so IsToggle returns false for them.
    return (id >= 193 && id <= 203) || (id >= 206 && id <= 219) || (id >= 222 && id <= 231) || (id >= 113 && id <= 121);
}

// The font of a preview: the chosen one, or the dialog's.
HFONT PreviewFont(HWND page, std::int32_t custom, const LogFont& font, std::vector<win::UniqueFont>& fonts) {
    // With no custom font, the page's own font is borrowed and is not added to fonts.
    if (custom == 0) return reinterpret_cast<HFONT>(SendMessageA(page, WM_GETFONT, 0, 0));
    const LOGFONTA description = win::ToLogFontA(font);
    // The created font is kept in fonts because WM_SETFONT does not pass ownership to the control.
    // The caller must keep the vector until the preview windows are gone.
    fonts.emplace_back(CreateFontIndirectA(&description));
    return fonts.back().Get();
}

std::optional<PreviewColours> ColoursOf(const ColourBlock& colours) {
    // CustomColors 0 means the preview keeps its default colours.
    if (colours.CustomColors == 0) return std::nullopt;
    // Only a kind-1 brush carries a colour. Any other BrushKind previews on white, whatever
    // BrushValue holds.
    const COLORREF background = colours.BrushKind == 1 ? static_cast<COLORREF>(colours.BrushValue) : RGB(255, 255, 255);
    return PreviewColours{static_cast<COLORREF>(colours.TextColor), background, colours.OpaqueBackground != 0};
}

HWND PreviewControl(HWND page, HINSTANCE instance, const char* className, const char* text, DWORD style, DWORD exStyle,
                    const RECT& place, HFONT font) {
    // WS_CHILD and WS_VISIBLE are always added, so the preview shows inside the page whatever
    // styles the record sets. The rectangle becomes width and height; for example, left 178 and
    // right 342 give width 164.
    HWND control =
        CreateWindowExA(exStyle, className, text, style | WS_CHILD | WS_VISIBLE, place.left, place.top,
                        place.right - place.left, place.bottom - place.top, page, nullptr, instance, nullptr);
    // FALSE skips the immediate redraw after the font is set.
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

std::string TitleOf(const std::vector<ControlTab>& tabs, int tab) {
    // at() throws std::out_of_range for a tab past the end of the list instead of reading beyond
    // it.
    return tabs.at(static_cast<std::size_t>(tab)).Title;
}

// --- Edit boxes ----------------------------------------------------------------------------------------

struct EditBoxRules {
    using Record = EditBoxRecord;

    // Builds tab 0, with captions, description, font, the two colour schemes and a preview between
    // them. Any other tab gets the size, position and style page.
    static win::DialogDescription Template(const EditBoxRecord&, int tab) {
        // Titles are looked up once on the first call and kept static, so the c_str pointer passed
        // to page.Title points at storage that outlives this call.
        static const std::string kTitles[2] = {TitleOf(EditBoxTabs(), 0), TitleOf(EditBoxTabs(), 1)};
        PageLayout page(OptionCaption, IsToggle);
        page.Title(kTitles[tab].c_str());
        if (tab == 0) {
            page.Label(" Edit Box Caption ( max 250 chars ) : ", 4, 16, 168).Field(kCaptionFieldId, 4, 26, 168, 28);
            page.Description(" Edit Box Description ( max 250 chars ) : ", " Use Edit Box Description as Tooltip : ", 4,
                             58, 168);
            page.Font(" Use Font in Edit Box : ", "Current Font Name - ", 4, 130, 168);
            page.Scheme(" Edit Box Attributes for Standard State : ", "Select Edit Box Text Color",
                        "Select Edit Box Background Color", kSchemeCustomId, 178, 16, 164);
            page.Preview(178, 72, 164, 52);
            page.Scheme(" Edit Box Attributes for Read-Only State : ", "Select Edit Box Text Color",
                        "Select Edit Box Background Color", kReadOnlySchemeCustomId, 178, 130, 164);
            return page.Done();
        }
        page.Preview(4, 14, 100, 30);
        page.Command("Select Edit Box Size/Position in Preview Mode", kPlacementCommandId, 4, 48, 100, 26);
        page.Group(" Edit Box Size and Position : ", 108, 12, 234, 66)
            .Numbers({" X_Left Value =", " Y_Top Value =", " Control Width =", " Control Height ="}, 114, 22);
        page.Group(" Text Alignment Styles : ", 4, 80, 168, 44).Options({190, 191, 192}, 10, 91, 158);
        page.Group(" Text Output Styles : ", 4, 126, 168, 66).Options({193, 194, 195, 196, 201}, 10, 137, 158);
        page.Group(" Other Edit Box Styles : ", 176, 80, 166, 78).Options({197, 198, 199, 200, 202, 203}, 182, 91, 156);
        page.Group(" Window Styles Used With Edit Boxes : ", 176, 160, 166, 56)
            .Options({113, 114, 115, 118}, 182, 171, 156);
        page.Group(" Window Extended Styles Used With Edit Boxes : ", 4, 194, 168, 46)
            .Options({119, 120, 121}, 10, 205, 158);
        return page.Done();
    }
    // These members only forward to the edit box helpers. The tab argument of SetField and
    // FieldText is ignored for edit boxes.
    static std::optional<bool> State(const EditBoxRecord& box, int id) { return EditBoxOptionState(box, id); }
    static std::optional<std::string_view> Constant(int id) { return EditBoxOptionConstant(id); }
    static bool IsField(int id) { return IsEditBoxField(id); }
    static void SetField(EditBoxRecord& box, int id, std::string_view text, int) { SetEditBoxField(box, id, text); }
    static std::string FieldText(const EditBoxRecord& box, int id, int) { return EditBoxFieldText(box, id); }
    static void Apply(PageEnv<EditBoxRecord>& env, int id) { ApplyEditBoxOption(env.Working, id); }
    // Handles only the font command and the four colour commands, two for each state, and returns
    // false for any other id. The Ui is built from env.Page.
    static bool Command(PageEnv<EditBoxRecord>& env, int id) {
        if (id != kSelectFontId && id != kTextColourId && id != kBackgroundColourId && id != kReadOnlyTextColourId &&
            id != kReadOnlyBackgroundColourId) {
            return false;
        }
        EditBoxCommand(env.Working, id, *env.Context.MakeUi(env.Page));
        return true;
    }
    static void OnInit(PageEnv<EditBoxRecord>&) {}
    static void ShowExtras(PageEnv<EditBoxRecord>&) {}

    // Two edit boxes: the standard state, and the read-only state below it.
    static void Preview(PageEnv<EditBoxRecord>& env, const RECT& place, std::vector<win::UniqueWindow>& made,
                        std::vector<win::UniqueFont>& fonts) {
        const EditBoxRecord& box = env.Working;
        // WS_DISABLED is masked out, so the preview boxes are not created disabled even when the
        // record asks for it. All other edit and window styles apply as set.
        const DWORD style = ComposeStyle(kEditStyleTable, box.EditStyleFlags) |
                            (ComposeStyle(kWindowStyleTable, box.WindowStyleFlags) & ~WS_DISABLED);
        const DWORD exStyle = ComposeStyle(kExStyleTable, box.ExStyleFlags);
        const HFONT font = PreviewFont(env.Page, box.CustomFont, box.Font, fonts);
        const std::string text(box.Text.Visible());
        // The place is split in two with a 4-pixel gap. For height 52, half is 26: the standard
        // box runs from top to top+24 and the read-only box from top+28 to bottom.
        const int half = (place.bottom - place.top) / 2;
        const RECT standard{place.left, place.top, place.right, place.top + half - 2};
        const RECT readOnly{place.left, place.top + half + 2, place.right, place.bottom};
        made.emplace_back(
            PreviewControl(env.Page, env.Context.Instance, "edit", text.c_str(), style, exStyle, standard, font));
        // The second box differs only by ES_READONLY.
        made.emplace_back(PreviewControl(env.Page, env.Context.Instance, "edit", text.c_str(), style | ES_READONLY,
                                         exStyle, readOnly, font));
    }
    static std::optional<PreviewColours> Colours(const EditBoxRecord& box, int index) {
        // Index 0 is the standard state, whose box Preview creates first. Any other index selects
        // ReadOnlyColours.
        return ColoursOf(index == 0 ? box.Colours : box.ReadOnlyColours);
    }
    static preview::PlacementElement Element(const EditBoxRecord&) { return preview::PlacementElement::EditBox; }
    static EditBoxRecord& InWindow(WindowRecord& window, int number) { return window.EditBox(number); }
};

// --- Listboxes -----------------------------------------------------------------------------------------

struct ListBoxRules {
    using Record = ListBoxRecord;

    // Builds one of three tabs. Tab 0 holds general settings with preview and placement, tab 1
    // holds content and listbox styles, and tab 2 or any other holds the window and extended
    // styles.
    static win::DialogDescription Template(const ListBoxRecord&, int tab) {
        static const std::string kTitles[3] = {TitleOf(ListBoxTabs(), 0), TitleOf(ListBoxTabs(), 1),
                                               TitleOf(ListBoxTabs(), 2)};
        PageLayout page(ListBoxCaption, IsToggle);
        page.Title(kTitles[tab].c_str());
        switch (tab) {
            case 0:
                page.Description(
                    " Listbox Description ( max 250 chars ) : ", " Use Listbox Description as Tooltip : ", 4, 16, 168);
                page.Font(" Use Font in Listbox : ", "Current Font Name - ", 4, 88, 168);
                page.Scheme(" Listbox Attributes : ", "Select ListBox Text Color", "Select ListBox Background Color",
                            kSchemeCustomId, 178, 16, 164);
                page.Preview(178, 72, 164, 50);
                page.Group(" Listbox Size and Position : ", 176, 126, 166, 96)
                    .Numbers({" X_Left Value =", " Y_Top Value =", " Control Width =", " Control Height ="}, 182, 137);
                page.Command("Select ListBox Size/Position in Preview Mode", kPlacementCommandId, 182, 195, 154, 22);
                break;
            case 1:
                // The two content ids come first, followed by the eight DDL attribute ids and the
                // Path field that belong to directory content.
                page.Options({kFilledByUserId, kDirectoryContentId}, 4, 16, 168);
                page.Label(" Attributes of selected files or directories :", 4, 42, 168)
                    .Options({222, 223, 224, 225, 226, 227, 228, 229}, 12, 52, 160);
                // On this tab kCaptionFieldId is the path field. That is why SetField and
                // FieldText pass tab == 1 to the listbox helpers.
                page.Label(" Path :", 4, 146, 30).Field(kCaptionFieldId, 36, 144, 136);
                page.Group(" ListBox Styles : ", 176, 12, 166, 172)
                    .Options({206, 207, 208, 209, 211, 212, 213, 214, 215, 216, 217, 218, 219}, 182, 22, 156)
                    .Label(" Column Width =", 190, 167, 70)
                    .Field(kFieldWidthId, 262, 165, 50);
                break;
            default:
                page.Group(" Window Styles Used With Listbox Control : ", 4, 16, 338, 78)
                    .Options({113, 114, 115, 118, 230, 231}, 10, 27, 320);
                page.Group(" Window Extended Styles Used With Listbox Control : ", 4, 98, 338, 46)
                    .Options({119, 120, 121}, 10, 109, 320);
                break;
        }
        return page.Done();
    }
    static std::optional<bool> State(const ListBoxRecord& box, int id) { return ListBoxOptionState(box, id); }
    static std::optional<std::string_view> Constant(int id) { return ListBoxOptionConstant(id); }
    static bool IsField(int id) { return IsListBoxField(id); }
    static void SetField(ListBoxRecord& box, int id, std::string_view text, int tab) {
        // The flag lets the listbox helpers tell the content tab's fields from the same ids on the
        // other tabs.
        SetListBoxField(box, id, text, tab == 1);
    }
    static std::string FieldText(const ListBoxRecord& box, int id, int tab) {
        return ListBoxFieldText(box, id, tab == 1);
    }
    static void Apply(PageEnv<ListBoxRecord>& env, int id) { ApplyListBoxOption(env.Working, id); }
    static bool Command(PageEnv<ListBoxRecord>& env, int id) {
        // Listboxes have only the font command and the two colour commands, with no read-only
        // scheme.
        if (id != kSelectFontId && id != kTextColourId && id != kBackgroundColourId) return false;
        ListBoxCommand(env.Working, id, *env.Context.MakeUi(env.Page));
        return true;
    }
    static void OnInit(PageEnv<ListBoxRecord>&) {}
    static void ShowExtras(PageEnv<ListBoxRecord>&) {}

    // A listbox with one item, in the chosen font and colours.
    static void Preview(PageEnv<ListBoxRecord>& env, const RECT& place, std::vector<win::UniqueWindow>& made,
                        std::vector<win::UniqueFont>& fonts) {
        const ListBoxRecord& box = env.Working;
        const HFONT font = PreviewFont(env.Page, box.CustomFont, box.Font, fonts);
        // The preview ignores the record's style flags and always uses a bordered, vertically
        // scrolling listbox, so it shows only font, colours and placement.
        made.emplace_back(
            PreviewControl(env.Page, env.Context.Instance, "listbox", "", WS_BORDER | WS_VSCROLL, 0, place, font));
        // One fixed item gives the font and colours something to draw.
        SendMessageA(made.back().Get(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("ListboxItem # 1"));
    }
    // Listboxes have a single colour scheme, so the index is ignored.
    static std::optional<PreviewColours> Colours(const ListBoxRecord& box, int) { return ColoursOf(box.Colours); }
    static preview::PlacementElement Element(const ListBoxRecord&) { return preview::PlacementElement::ListBox; }
    static ListBoxRecord& InWindow(WindowRecord& window, int number) { return window.ListBox(number); }
};

}  // namespace

// Each editor page is a ControlPage instantiated with its own rules struct.
std::unique_ptr<EditorPage> CreateEditBoxEditorPage(const PageContext& context, int tab) {
    return ControlPage<EditBoxRules>::Create(context, tab);
}

std::unique_ptr<EditorPage> CreateListBoxEditorPage(const PageContext& context, int tab) {
    return ControlPage<ListBoxRules>::Create(context, tab);
}

}  // namespace gux
