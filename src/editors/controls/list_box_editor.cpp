/*
 * Describes the listbox editor's model side as two tables and a few small functions. A flag table
 * ties each option id to a style table, an accessor for one of the record's switch arrays, and a
 * constant name. A value table ties paired ids to an int field and the value each writes. Both
 * tables make up kOptions, which the state, constant and apply functions hand to the shared option
 * helpers. Number fields resolve through NumberField, where the width slot depends on whether the
 * styles page is asking.
 */
#include "editors/controls/list_box_editor.h"

#include "dialogs/integer_field.h"
#include "editors/framework/control_colours.h"
#include "editors/framework/control_options.h"

namespace gux {
namespace {

// Fallback handed to LiveFieldValue for position and size; the styles page's column width uses its
// own fallback instead.
constexpr int kLiveFallback = 10;
// Used in SetListBoxField only when the styles page edits the width id, which there stands for
// ColumnWidth.
constexpr int kColumnWidthFallback = 50;

// Each accessor returns the record's switch array for one style table, so a flag row reaches its
// slot without naming the field.
std::span<std::int32_t> ListSwitches(ListBoxRecord& l) {
    return l.ListBoxStyleFlags;
}
std::span<std::int32_t> AttributeSwitches(ListBoxRecord& l) {
    return l.DirAttrFlags;
}
std::span<std::int32_t> WindowSwitches(ListBoxRecord& l) {
    return l.WindowStyleFlags;
}
std::span<std::int32_t> ExSwitches(ListBoxRecord& l) {
    return l.ExStyleFlags;
}

using Flag = FlagOption<ListBoxRecord>;
// Short aliases that keep each row on one line; they point at the shared style tables.
constexpr const StyleTable* kLbs = &kListBoxStyleTable;
constexpr const StyleTable* kDdl = &kDirAttrTable;
constexpr const StyleTable* kWs = &kWindowStyleTable;
constexpr const StyleTable* kEx = &kExStyleTable;

// Each row is option id, style table, switch accessor, constant name and group. Every row here has
// group 0, unlike the type rows of the static editor.
const Flag kFlags[] = {
    {222, kDdl, AttributeSwitches, "DDL_ARCHIVE", 0},
    {223, kDdl, AttributeSwitches, "DDL_DIRECTORY", 0},
    {224, kDdl, AttributeSwitches, "DDL_DRIVES", 0},
    {225, kDdl, AttributeSwitches, "DDL_EXCLUSIVE", 0},
    {226, kDdl, AttributeSwitches, "DDL_HIDDEN", 0},
    {227, kDdl, AttributeSwitches, "DDL_READONLY", 0},
    {228, kDdl, AttributeSwitches, "DDL_READWRITE", 0},
    {229, kDdl, AttributeSwitches, "DDL_SYSTEM", 0},
    {206, kLbs, ListSwitches, "LBS_DISABLENOSCROLL", 0},
    {207, kLbs, ListSwitches, "LBS_EXTENDEDSEL", 0},
    {208, kLbs, ListSwitches, "LBS_HASSTRINGS", 0},
    {209, kLbs, ListSwitches, "LBS_MULTIPLESEL", 0},
    {211, kLbs, ListSwitches, "LBS_NOINTEGRALHEIGHT", 0},
    {212, kLbs, ListSwitches, "LBS_NOREDRAW", 0},
    {213, kLbs, ListSwitches, "LBS_NOSEL", 0},
    {214, kLbs, ListSwitches, "LBS_NOTIFY", 0},
    {215, kLbs, ListSwitches, "LBS_SORT", 0},
    {216, kLbs, ListSwitches, "LBS_STANDARD", 0},
    {217, kLbs, ListSwitches, "LBS_USETABSTOPS", 0},
    {218, kLbs, ListSwitches, "LBS_WANTKEYBOARDINPUT", 0},
    {219, kLbs, ListSwitches, "LBS_MULTICOLUMN", 0},
    {113, kWs, WindowSwitches, "WS_BORDER", 0},
    {114, kWs, WindowSwitches, "WS_DISABLED", 0},
    {115, kWs, WindowSwitches, "WS_DLGFRAME", 0},
    {118, kWs, WindowSwitches, "WS_VISIBLE", 0},
    {230, kWs, WindowSwitches, "WS_VSCROLL", 0},
    {231, kWs, WindowSwitches, "WS_HSCROLL", 0},
    {119, kEx, ExSwitches, "WS_EX_CLIENTEDGE", 0},
    {120, kEx, ExSwitches, "WS_EX_STATICEDGE", 0},
    {121, kEx, ExSwitches, "WS_EX_DLGMODALFRAME", 0},
};

using Value = ValueOption<ListBoxRecord>;
// Ids come in pairs that write 1 or 0 into the same field, so each pair acts as a two-way choice.
// For example, kDirectoryContentId stores DirList = 1 and kFilledByUserId stores DirList = 0.
const Value kValues[] = {
    {kTooltipYesId, [](ListBoxRecord& l) -> std::int32_t& { return l.Tooltip; }, 1},
    {kTooltipNoId, [](ListBoxRecord& l) -> std::int32_t& { return l.Tooltip; }, 0},
    {kStandardFontId, [](ListBoxRecord& l) -> std::int32_t& { return l.CustomFont; }, 0},
    {kCustomFontId, [](ListBoxRecord& l) -> std::int32_t& { return l.CustomFont; }, 1},
    {kSchemeCustomId, [](ListBoxRecord& l) -> std::int32_t& { return l.Colours.CustomColors; }, 1},
    {kSchemeDefaultId, [](ListBoxRecord& l) -> std::int32_t& { return l.Colours.CustomColors; }, 0},
    {kTransparentId, [](ListBoxRecord& l) -> std::int32_t& { return l.Colours.OpaqueBackground; }, 0},
    {kOpaqueId, [](ListBoxRecord& l) -> std::int32_t& { return l.Colours.OpaqueBackground; }, 1},
    {kFilledByUserId, [](ListBoxRecord& l) -> std::int32_t& { return l.DirList; }, 0},
    {kDirectoryContentId, [](ListBoxRecord& l) -> std::int32_t& { return l.DirList; }, 1},
};

// Every lookup by id in this file goes through this one table.
const OptionTable<ListBoxRecord> kOptions{kFlags, kValues};

// Maps a number field id to its record field. The width id means ColumnWidth when stylesPage is
// true and Width otherwise. Any other id gives nullptr, which callers take as not a number field.
std::int32_t* NumberField(ListBoxRecord& box, int id, bool stylesPage) {
    switch (id) {
        case kFieldXLeftId:
            return &box.XLeft;
        case kFieldYTopId:
            return &box.YTop;
        case kFieldWidthId:
            return stylesPage ? &box.ColumnWidth : &box.Width;
        case kFieldHeightId:
            return &box.Height;
        default:
            return nullptr;
    }
}

}  // namespace

const char* const kListBoxTabTooltips[3] = {"Here you can set basic parameters - listbox size and position...",
                                            "Here you can select styles for the listbox...",
                                            "Here you can select window styles for the listbox..."};

std::vector<ControlTab> ListBoxTabs() {
    return {{"Standard Parameters", "GUX Listbox Control - Basic Properties"},
            {"Listbox Styles", "GUX Listbox Control - Styles"},
            {"Window's Styles", "GUX Listbox Control - Window's Styles"}};
}

// The listbox kind is not stored: the standard id always reads as on and the owner-drawn id as
// off, before the table is asked.
std::optional<bool> ListBoxOptionState(const ListBoxRecord& box, int id) {
    if (id == kStandardListBoxId) return true;
    if (id == kOwnerDrawnListBoxId) return false;
    return OptionState(kOptions, box, id);
}

std::optional<std::string_view> ListBoxOptionConstant(int id) {
    return OptionConstant(kOptions, id);
}

void ApplyListBoxOption(ListBoxRecord& box, int id) {
    ApplyOption(kOptions, box, id);
}

// The range check relies on the four ids from X-left to height being consecutive.
bool IsListBoxField(int id) {
    return id == kCaptionFieldId || id == kDescriptionFieldId || (id >= kFieldXLeftId && id <= kFieldHeightId);
}

// The caption field edits DirPath, cut to at most kTextFieldLength characters; std::min keeps
// substr within the text. Number fields fall back to 10, except the width on the styles page,
// which falls back to 50. An id that matches nothing leaves the record unchanged.
void SetListBoxField(ListBoxRecord& box, int id, std::string_view text, bool stylesPage) {
    if (id == kCaptionFieldId) {
        box.DirPath.AssignCaption(text.substr(0, std::min(text.size(), kTextFieldLength)));
    } else if (id == kDescriptionFieldId) {
        StoreTextField(box.Description, text);
    } else if (std::int32_t* field = NumberField(box, id, stylesPage)) {
        const bool column = stylesPage && id == kFieldWidthId;
        *field = LiveFieldValue(text, column ? kColumnWidthFallback : kLiveFallback);
    }
}

std::string ListBoxFieldText(const ListBoxRecord& box, int id, bool stylesPage) {
    if (id == kCaptionFieldId) return std::string(box.DirPath.Visible());
    if (id == kDescriptionFieldId) return std::string(box.Description.Visible());
    // NumberField only takes a mutable record; the pointer is only read here.
    if (const std::int32_t* field = NumberField(const_cast<ListBoxRecord&>(box), id, stylesPage)) {
        return std::to_string(*field);
    }
    // Unknown ids give an empty string.
    return {};
}

// The colour and font ids change the record through dialogs shown with ui; any other id is
// ignored.
void ListBoxCommand(ListBoxRecord& box, int id, Ui& ui) {
    switch (id) {
        case kTextColourId:
            ChooseTextColour(box.Colours.TextColor, ui);
            break;
        case kBackgroundColourId:
            ChooseBackgroundColour(box.Colours.BrushKind, box.Colours.BrushValue, ui);
            break;
        case kSelectFontId:
            ChooseControlFont(box.Font, "New Font Selection", MessageStyle::Notice, ui);
            break;
        default:
            break;
    }
}

}  // namespace gux
