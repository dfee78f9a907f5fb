/*
 * Builds the fixed tables of named style constants, each row with its description, and the
 * operations on them. Each table pairs a title with a span over one of the arrays below, so rows
 * keep their declared order. That order is the order of a stored switch array, or the 1-based
 * order of a lookup kind. IndexOf and ByIndex translate between names and 1-based positions,
 * giving 0 or nullptr for none. SetSwitch uses IndexOf to set one stored switch, and ComposeStyle
 * ORs the values of the switches that are on into one style word.
 */
#include "model/style_tables.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "model/capacities.h"
#include "model/style_descriptions.h"

namespace gux {
namespace {

// One row before its description is looked up. Every name here comes from a string literal, so the
// view outlives the tables.
struct NameValue {
    std::string_view name;
    std::uint32_t value;
};

// Copies each name and value and adds StyleDescription(name), keeping the order of `entries`. N is
// written out at each table, so a list with more rows than N does not compile.
template <std::size_t N>
std::array<StyleConstant, N> WithDescriptions(const std::array<NameValue, N>& entries) {
    std::array<StyleConstant, N> constants{};
    for (std::size_t i = 0; i < N; ++i) {
        constants[i] = {entries[i].name, entries[i].value, StyleDescription(entries[i].name)};
    }
    return constants;
}

// The row order is the stored switch order, not value order: switch 6 (index 5) of
// kClassStyleTable is CS_HREDRAW.
const auto kClassStyles = WithDescriptions<kClassStyleCount>({{
    {"CS_BYTEALIGNCLIENT", 0x1000}, {"CS_BYTEALIGNWINDOW", 0x2000}, {"CS_CLASSDC", 0x40}, {"CS_DBLCLKS", 0x8},
    {"CS_GLOBALCLASS", 0x4000}, {"CS_HREDRAW", 0x2}, {"CS_NOCLOSE", 0x200}, {"CS_OWNDC", 0x20},
    {"CS_PARENTDC", 0x80}, {"CS_SAVEBITS", 0x800}, {"CS_VREDRAW", 0x1},
}});

// Several names share a value: WS_CHILD and WS_CHILDWINDOW, and WS_OVERLAPPED and WS_TILED at 0.
// Turning on either gives the same bits, and a row valued 0 adds nothing to ComposeStyle's result.
const auto kWindowStyles = WithDescriptions<kWindowStyleCount>({{
    {"WS_BORDER", 0x00800000}, {"WS_CAPTION", 0x00C00000}, {"WS_CHILD", 0x40000000},
    {"WS_CHILDWINDOW", 0x40000000}, {"WS_CLIPCHILDREN", 0x02000000}, {"WS_CLIPSIBLINGS", 0x04000000},
    {"WS_DISABLED", 0x08000000}, {"WS_DLGFRAME", 0x00400000}, {"WS_GROUP", 0x00020000},
    {"WS_HSCROLL", 0x00100000}, {"WS_ICONIC", 0x20000000}, {"WS_MAXIMIZE", 0x01000000},
    {"WS_MAXIMIZEBOX", 0x00010000}, {"WS_MINIMIZE", 0x20000000}, {"WS_MINIMIZEBOX", 0x00020000},
    {"WS_OVERLAPPED", 0}, {"WS_OVERLAPPEDWINDOW", 0x00CF0000}, {"WS_POPUP", 0x80000000},
    {"WS_POPUPWINDOW", 0x80880000}, {"WS_SIZEBOX", 0x00040000}, {"WS_SYSMENU", 0x00080000},
    {"WS_TABSTOP", 0x00010000}, {"WS_THICKFRAME", 0x00040000}, {"WS_TILED", 0},
    {"WS_TILEDWINDOW", 0x00CF0000}, {"WS_VISIBLE", 0x10000000}, {"WS_VSCROLL", 0x00200000},
}});

// Composite rows overlap single ones: WS_EX_OVERLAPPEDWINDOW (0x300) is WS_EX_CLIENTEDGE (0x200)
// plus WS_EX_WINDOWEDGE (0x100), so the OR is the same whether the composite is on alone or with
// its parts.
const auto kExStyles = WithDescriptions<kExStyleCount>({{
    {"WS_EX_ACCEPTFILES", 0x10}, {"WS_EX_APPWINDOW", 0x40000}, {"WS_EX_CLIENTEDGE", 0x200},
    {"WS_EX_COMPOSITED", 0x2000000}, {"WS_EX_CONTEXTHELP", 0x400}, {"WS_EX_CONTROLPARENT", 0x10000},
    {"WS_EX_DLGMODALFRAME", 0x1}, {"WS_EX_LAYERED", 0x80000}, {"WS_EX_LAYOUTRTL", 0x400000},
    {"WS_EX_LEFT", 0}, {"WS_EX_LEFTSCROLLBAR", 0x4000}, {"WS_EX_LTRREADING", 0},
    {"WS_EX_MDICHILD", 0x40}, {"WS_EX_NOACTIVATE", 0x8000000}, {"WS_EX_NOINHERITLAYOUT", 0x100000},
    {"WS_EX_NOPARENTNOTIFY", 0x4}, {"WS_EX_OVERLAPPEDWINDOW", 0x300}, {"WS_EX_PALETTEWINDOW", 0x188},
    {"WS_EX_RIGHT", 0x1000}, {"WS_EX_RIGHTSCROLLBAR", 0}, {"WS_EX_RTLREADING", 0x2000},
    {"WS_EX_STATICEDGE", 0x20000}, {"WS_EX_TOOLWINDOW", 0x80}, {"WS_EX_TOPMOST", 0x8},
    {"WS_EX_TRANSPARENT", 0x20}, {"WS_EX_WINDOWEDGE", 0x100},
}});

const auto kDialogStyles = WithDescriptions<kDialogStyleCount>({{
    {"DS_3DLOOK", 0x4}, {"DS_ABSALIGN", 0x1}, {"DS_CENTER", 0x800}, {"DS_CENTERMOUSE", 0x1000},
    {"DS_CONTEXTHELP", 0x2000}, {"DS_CONTROL", 0x400}, {"DS_FIXEDSYS", 0x8}, {"DS_MODALFRAME", 0x80},
    {"DS_NOFAILCREATE", 0x10}, {"DS_NOIDLEMSG", 0x100}, {"DS_SETFONT", 0x40}, {"DS_SETFOREGROUND", 0x200},
    {"DS_SHELLFONT", 0x48}, {"DS_SYSMODAL", 0x2},
}});

// The first eleven rows are small type numbers, not single bits, so two of them ORed can read as a
// third: BS_CHECKBOX (2) with BS_RADIOBUTTON (4) gives 6, the value of BS_AUTO3STATE.
const auto kButtonStyles = WithDescriptions<kButtonStyleCount>({{
    {"BS_3STATE", 5}, {"BS_AUTO3STATE", 6}, {"BS_AUTOCHECKBOX", 3}, {"BS_AUTORADIOBUTTON", 9},
    {"BS_CHECKBOX", 2}, {"BS_DEFPUSHBUTTON", 1}, {"BS_GROUPBOX", 7}, {"BS_LEFTTEXT", 0x20},
    {"BS_OWNERDRAW", 0xB}, {"BS_PUSHBUTTON", 0}, {"BS_RADIOBUTTON", 4}, {"BS_BITMAP", 0x80},
    {"BS_BOTTOM", 0x800}, {"BS_CENTER", 0x300}, {"BS_ICON", 0x40}, {"BS_FLAT", 0x8000},
    {"BS_LEFT", 0x100}, {"BS_MULTILINE", 0x2000}, {"BS_NOTIFY", 0x4000}, {"BS_PUSHLIKE", 0x1000},
    {"BS_RIGHT", 0x200}, {"BS_RIGHTBUTTON", 0x20}, {"BS_TEXT", 0}, {"BS_TOP", 0x400}, {"BS_VCENTER", 0xC00},
}});

// As with buttons, the low values here are numbers rather than bits: SS_BLACKRECT (4) ORed with
// SS_CENTER (1) gives 5, the value of SS_GRAYRECT.
const auto kStaticStyles = WithDescriptions<kStaticStyleCount>({{
    {"SS_BITMAP", 0xE}, {"SS_BLACKFRAME", 7}, {"SS_BLACKRECT", 4}, {"SS_CENTER", 1},
    {"SS_CENTERIMAGE", 0x200}, {"SS_ENDELLIPSIS", 0x4000}, {"SS_ENHMETAFILE", 0xF}, {"SS_ETCHEDFRAME", 0x12},
    {"SS_ETCHEDHORZ", 0x10}, {"SS_ETCHEDVERT", 0x11}, {"SS_GRAYFRAME", 8}, {"SS_GRAYRECT", 5},
    {"SS_ICON", 3}, {"SS_LEFT", 0}, {"SS_LEFTNOWORDWRAP", 0xC}, {"SS_NOPREFIX", 0x80},
    {"SS_NOTIFY", 0x100}, {"SS_OWNERDRAW", 0xD}, {"SS_PATHELLIPSIS", 0x8000}, {"SS_REALSIZECONTROL", 0x40},
    {"SS_REALSIZEIMAGE", 0x800}, {"SS_RIGHT", 2}, {"SS_RIGHTJUST", 0x400}, {"SS_SIMPLE", 0xB},
    {"SS_SUNKEN", 0x1000}, {"SS_WHITEFRAME", 9}, {"SS_WHITERECT", 6}, {"SS_WORDELLIPSIS", 0xC000},
}});

const auto kEditStyles = WithDescriptions<kEditStyleCount>({{
    {"ES_AUTOHSCROLL", 0x80}, {"ES_AUTOVSCROLL", 0x40}, {"ES_CENTER", 0x1}, {"ES_LEFT", 0},
    {"ES_LOWERCASE", 0x10}, {"ES_MULTILINE", 0x4}, {"ES_NOHIDESEL", 0x100}, {"ES_NUMBER", 0x2000},
    {"ES_OEMCONVERT", 0x400}, {"ES_PASSWORD", 0x20}, {"ES_READONLY", 0x800}, {"ES_RIGHT", 0x2},
    {"ES_UPPERCASE", 0x8}, {"ES_WANTRETURN", 0x1000},
}});

const auto kListBoxStyles = WithDescriptions<kListBoxStyleCount>({{
    {"LBS_DISABLENOSCROLL", 0x1000}, {"LBS_EXTENDEDSEL", 0x800}, {"LBS_HASSTRINGS", 0x40},
    {"LBS_MULTICOLUMN", 0x200}, {"LBS_MULTIPLESEL", 0x8}, {"LBS_NODATA", 0x2000},
    {"LBS_NOINTEGRALHEIGHT", 0x100}, {"LBS_NOREDRAW", 0x4}, {"LBS_NOSEL", 0x4000}, {"LBS_NOTIFY", 0x1},
    {"LBS_OWNERDRAWFIXED", 0x10}, {"LBS_OWNERDRAWVARIABLE", 0x20}, {"LBS_SORT", 0x2},
    {"LBS_STANDARD", 0xA00003}, {"LBS_USETABSTOPS", 0x80}, {"LBS_WANTKEYBOARDINPUT", 0x400},
}});

const auto kDirAttrs = WithDescriptions<kDirAttrCount>({{
    {"DDL_ARCHIVE", 0x20}, {"DDL_DIRECTORY", 0x10}, {"DDL_DRIVES", 0x4000}, {"DDL_EXCLUSIVE", 0x8000},
    {"DDL_HIDDEN", 0x2}, {"DDL_READONLY", 0x1}, {"DDL_READWRITE", 0}, {"DDL_SYSTEM", 0x4},
    {"DDL_POSTMSGS", 0x2000},
}});

// The lookup tables are sized by a literal, so kCursorKindNone (14) and kIconKindNone (7) lie one
// past their last rows, and ByIndex returns nullptr for them.
const auto kCursors = WithDescriptions<13>({{
    {"IDC_APPSTARTING", 32650}, {"IDC_ARROW", 32512}, {"IDC_CROSS", 32515}, {"IDC_HELP", 32651},
    {"IDC_IBEAM", 32513}, {"IDC_NO", 32648}, {"IDC_SIZEALL", 32646}, {"IDC_SIZENESW", 32643},
    {"IDC_SIZENS", 32645}, {"IDC_SIZENWSE", 32642}, {"IDC_SIZEWE", 32644}, {"IDC_UPARROW", 32516},
    {"IDC_WAIT", 32514},
}});

const auto kIcons = WithDescriptions<6>({{
    {"IDI_APPLICATION", 32512}, {"IDI_ASTERISK", 32516}, {"IDI_EXCLAMATION", 32515}, {"IDI_HAND", 32513},
    {"IDI_QUESTION", 32514}, {"IDI_WINLOGO", 32517},
}});

// A lookup kind is a 1-based row, not a value: row 1 here is COLOR_ACTIVEBORDER, whose value is
// 10.
const auto kSystemColours = WithDescriptions<19>({{
    {"COLOR_ACTIVEBORDER", 10}, {"COLOR_ACTIVECAPTION", 2}, {"COLOR_APPWORKSPACE", 12}, {"COLOR_BACKGROUND", 1},
    {"COLOR_BTNFACE", 15}, {"COLOR_BTNSHADOW", 16}, {"COLOR_BTNTEXT", 18}, {"COLOR_CAPTIONTEXT", 9},
    {"COLOR_GRAYTEXT", 17}, {"COLOR_HIGHLIGHT", 13}, {"COLOR_HIGHLIGHTTEXT", 14}, {"COLOR_INACTIVEBORDER", 11},
    {"COLOR_INACTIVECAPTION", 3}, {"COLOR_MENU", 4}, {"COLOR_MENUTEXT", 7}, {"COLOR_SCROLLBAR", 0},
    {"COLOR_WINDOW", 5}, {"COLOR_WINDOWFRAME", 6}, {"COLOR_WINDOWTEXT", 8},
}});

const auto kStockBrushes = WithDescriptions<6>({{
    {"BLACK_BRUSH", 4}, {"DKGRAY_BRUSH", 3}, {"GRAY_BRUSH", 2}, {"LTGRAY_BRUSH", 1}, {"NULL_BRUSH", 5},
    {"WHITE_BRUSH", 0},
}});

}  // namespace

// The title appears in SetSwitch's error message. The span refers to an array above, which lives
// as long as the program.
const StyleTable kClassStyleTable{"Class styles", kClassStyles};
const StyleTable kWindowStyleTable{"Window styles", kWindowStyles};
const StyleTable kExStyleTable{"Extended window styles", kExStyles};
const StyleTable kDialogStyleTable{"Dialog styles", kDialogStyles};
const StyleTable kButtonStyleTable{"Button styles", kButtonStyles};
const StyleTable kStaticStyleTable{"Static control styles", kStaticStyles};
const StyleTable kEditStyleTable{"Edit box styles", kEditStyles};
const StyleTable kListBoxStyleTable{"Listbox styles", kListBoxStyles};
const StyleTable kDirAttrTable{"Directory listing attributes", kDirAttrs};
const StyleTable kStandardCursorTable{"Standard cursors", kCursors};
const StyleTable kStandardIconTable{"Standard icons", kIcons};
const StyleTable kSystemColourTable{"System colours", kSystemColours};
const StyleTable kStockBrushTable{"Stock brushes", kStockBrushes};

const StyleConstant* StyleTable::ByIndex(int index) const {
    // Rejects 0, negatives and anything above Size() before subtracting 1, so index 1 reads the
    // first row.
    if (index < 1 || index > Size()) return nullptr;
    return &Constants[static_cast<std::size_t>(index - 1)];
}

int StyleTable::IndexOf(std::string_view name) const {
    // Linear scan for an exact whole-name match; the result is 1-based, so in kWindowStyleTable
    // "WS_CHILD" gives 3 and "WS_TILED" gives 24.
    for (int i = 0; i < Size(); ++i) {
        if (Constants[static_cast<std::size_t>(i)].Name == name) return i + 1;
    }
    return 0;
}

FixedText<30> StyleTable::NameEntry(int index) const {
    FixedText<30> entry;
    // For an index outside 1..Size(), the entry is returned as FixedText<30> builds it by default,
    // with no caption assigned.
    if (const StyleConstant* constant = ByIndex(index)) entry.AssignCaption(constant->Name);
    return entry;
}

std::uint32_t ComposeStyle(const StyleTable& table, std::span<const std::int32_t> switches) {
    std::uint32_t style = 0;
    // Only the first min(switches.size(), Size()) switches count, so a shorter array leaves the
    // later constants off and extra switches are ignored.
    const std::size_t count = std::min(switches.size(), table.Constants.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Any nonzero switch is on. In kClassStyleTable, switches 6 and 11 on give 0x2 | 0x1 =
        // 0x3.
        if (switches[i] != 0) style |= table.Constants[i].Value;
    }
    return style;
}

void SetSwitch(const StyleTable& table, std::span<std::int32_t> switches, std::string_view name, bool on) {
    const int index = table.IndexOf(name);
    // An unknown name, or one whose index lies past the end of `switches`, throws, e.g. "no switch
    // named WS_FOO in Window styles", and leaves the switches unchanged.
    if (index == 0 || static_cast<std::size_t>(index) > switches.size()) {
        throw std::invalid_argument("no switch named " + std::string(name) + " in " + std::string(table.Title));
    }
    switches[static_cast<std::size_t>(index - 1)] = on ? 1 : 0;
}

void SetSwitches(const StyleTable& table, std::span<std::int32_t> switches,
                 std::initializer_list<std::string_view> names) {
    // Turns each name on in list order; an unknown name throws only after the earlier names were
    // already set.
    for (std::string_view name : names) SetSwitch(table, switches, name);
}

}  // namespace gux
