/*
 * Builds the dialog template of an editor page in dialog units. PageLayout starts from
 * EditorPageTemplate, and each call appends child items with Win32 styles, returning the builder
 * for chaining. The composite calls (Numbers, Description, Font, Scheme) place several items at
 * fixed offsets from one point. Two functions supplied by each editor pick each option's caption
 * and whether it is a check box or a radio button; SharedOptionCaption is one caption source. Done
 * moves the description out, so one builder yields one template.
 */
#include "editors/framework/page_layout_win.h"

#include "editors/framework/control_tabs.h"
#include "editors/framework/editor_page_win.h"

namespace gux {
namespace {

using win::ChildItem;
using win::ControlAtom;

// Template items hold 16-bit coordinates, so int arguments are narrowed here.
std::int16_t S(int value) {
    return static_cast<std::int16_t>(value);
}

}  // namespace

// Editable and read-only variants of a choice share one caption. An unknown id gets an empty
// caption.
const char* SharedOptionCaption(int id) {
    switch (id) {
        case kTooltipYesId:
            return " Yes";
        case kTooltipNoId:
            return " No";
        case kStandardFontId:
            return " Standard";
        case kCustomFontId:
            return " Custom";
        case kSchemeCustomId:
        case kReadOnlySchemeCustomId:
            return " Custom Scheme";
        case kSchemeDefaultId:
        case kReadOnlySchemeDefaultId:
            return " Windows Default";
        case kTransparentId:
        case kReadOnlyTransparentId:
            return " Transparent Drawing";
        case kOpaqueId:
        case kReadOnlyOpaqueId:
            return " Opaque Drawing";
        case 113:
            return " Control with a thin-line border";
        case 114:
            return " Control that is initially disabled";
        case 115:
            return " Control border of a style typically used with dialogs";
        case 118:
            return " Control that is initially visible. ";
        case 119:
            return " Control has a border with a sunken edge";
        case 120:
            return " Control with a three-dimensional border style";
        case 121:
            return " Control with a double border";
        default:
            return "";
    }
}

// Items added later follow whatever the page template already holds.
PageLayout::PageLayout(CaptionOf caption, IsToggle toggle)
    : caption_(caption), toggle_(toggle), dialog_(EditorPageTemplate()) {}

PageLayout& PageLayout::Title(const char* text) {
    // The title has no id, so page code cannot address it.
    Add(ChildItem(ControlAtom::Static, text, win::kNoItemId, SS_CENTER, 0, {4, 2, 338, 10}));
    return *this;
}

PageLayout& PageLayout::Group(const char* text, int x, int y, int cx, int cy) {
    Add(ChildItem(ControlAtom::Button, text, win::kNoItemId, BS_GROUPBOX, 0, {S(x), S(y), S(cx), S(cy)}));
    return *this;
}

PageLayout& PageLayout::Label(const char* text, int x, int y, int cx, int id) {
    // SS_NOPREFIX shows '&' literally; every label is one line, 9 units high.
    Add(ChildItem(ControlAtom::Static, text, id, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, {S(x), S(y), S(cx), 9}));
    return *this;
}

PageLayout& PageLayout::Options(std::initializer_list<int> ids, int x, int y, int cx) {
    for (int id : ids) {
        // BS_CHECKBOX and BS_RADIOBUTTON are the non-automatic styles, so the page's code sets
        // each check itself.
        const DWORD style = WS_TABSTOP | (toggle_(id) ? BS_CHECKBOX : BS_RADIOBUTTON);
        Add(ChildItem(ControlAtom::Button, caption_(id), id, style, 0, {S(x), S(y), S(cx), 10}));
        y += 11;
    }
    return *this;
}

PageLayout& PageLayout::Field(int id, int x, int y, int cx, int cy) {
    // Anything taller than 12 units becomes multi-line with a vertical scroll bar, as the 34-unit
    // description field does; the default 12 gives one line that scrolls sideways.
    const DWORD multi = cy > 12 ? ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL : ES_AUTOHSCROLL;
    Add(ChildItem(ControlAtom::Edit, "", id, WS_TABSTOP | multi, WS_EX_CLIENTEDGE, {S(x), S(y), S(cx), S(cy)}));
    return *this;
}

PageLayout& PageLayout::Command(const char* text, int id, int x, int y, int cx, int cy) {
    Add(ChildItem(ControlAtom::Button, text, id, WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE, 0,
                  {S(x), S(y), S(cx), S(cy)}));
    return *this;
}

PageLayout& PageLayout::Picture(int id, int x, int y, int cx, int cy) {
    Add(ChildItem(ControlAtom::Static, "", id, SS_BITMAP | SS_CENTERIMAGE | SS_SUNKEN, 0, {S(x), S(y), S(cx), S(cy)}));
    return *this;
}

PageLayout& PageLayout::Preview(int x, int y, int cx, int cy) {
    Add(ChildItem(ControlAtom::Static, "", kControlPreviewId, SS_GRAYFRAME, 0, {S(x), S(y), S(cx), S(cy)}));
    return *this;
}

PageLayout& PageLayout::Numbers(std::initializer_list<const char*> labels, int x, int y) {
    // Field ids count up from kFieldXLeftId. Three labels at y = 20 give fields kFieldXLeftId to
    // kFieldXLeftId + 2 at y 20, 34 and 48, each label 2 units lower and the field 88 units to its
    // right.
    int id = kFieldXLeftId;
    for (const char* label : labels) {
        Label(label, x, y + 2, 84);
        Field(id++, x + 88, y, 50);
        y += 14;
    }
    return *this;
}

PageLayout& PageLayout::Description(const char* label, const char* tooltipLabel, int x, int y, int cx) {
    Label(label, x, y, cx);
    // The 34-unit height makes the field multi-line. The tooltip label at y + 48 clears the
    // field's bottom at y + 44.
    Field(kDescriptionFieldId, x, y + 10, cx, 34);
    Label(tooltipLabel, x, y + 48, cx);
    Option(kTooltipYesId, x + 8, y + 58, 60);
    Option(kTooltipNoId, x + 80, y + 58, 60);
    return *this;
}

PageLayout& PageLayout::Font(const char* label, const char* currentLabel, int x, int y, int cx) {
    Label(label, x, y, cx);
    Option(kStandardFontId, x + 8, y + 10, 70);
    Option(kCustomFontId, x + 80, y + 10, 70);
    Label(currentLabel, x, y + 24, 70);
    // Starts empty and is the only label given an id, so the page can write the current face into
    // it.
    Label("", x + 70, y + 24, cx - 70, kCurrentFontId);
    Command("Select New Font", kSelectFontId, x, y + 36, 90);
    return *this;
}

PageLayout& PageLayout::Scheme(const char* label, const char* textButton, const char* backgroundButton, int first,
                               int x, int y, int cx) {
    // With first = 100 and cx = 160, the options are 100 and 101 at y + 10, the buttons 102 and
    // 103 are 78 units wide at x and x + 82, and the drawing options are 104 and 105 at y + 39.
    Label(label, x, y, cx);
    Option(first, x + 8, y + 10, 80);
    Option(first + 1, x + 92, y + 10, 80);
    Command(textButton, first + 2, x, y + 23, cx / 2 - 2, 13);
    Command(backgroundButton, first + 3, x + cx / 2 + 2, y + 23, cx / 2 - 2, 13);
    Option(first + 4, x + 8, y + 39, 80);
    Option(first + 5, x + 92, y + 39, 80);
    return *this;
}

}  // namespace gux
