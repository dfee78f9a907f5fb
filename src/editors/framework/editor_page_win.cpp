/*
 * Builds the child-dialog template every editor page starts from, reads a page control's text, and
 * maps a background kind and value to the colour its swatch shows.
 */
#include "editors/framework/editor_page_win.h"

#include "model/style_tables.h"

namespace gux {

win::DialogDescription EditorPageTemplate() {
    win::DialogDescription dialog;
    dialog.Style = WS_CHILD | WS_VISIBLE | DS_SETFONT | DS_3DLOOK | DS_CONTROL;
    dialog.FontName = "Arial";
    dialog.PointSize = 10;
    return dialog;
}

std::string ItemText(HWND page, int id) {
    char text[300] = {};
    // Text longer than 299 characters comes back truncated.
    GetDlgItemTextA(page, id, text, static_cast<int>(sizeof text));
    return text;
}

// Kind 1 is the value itself; kind 2 indexes the system colour table; kind 3 maps 1..6 except 5,
// so value 2 gives RGB(32, 32, 32). Anything unmatched falls back to the button face colour.
COLORREF BrushColour(int kind, int value) {
    switch (kind) {
        case 1:
            return static_cast<COLORREF>(value);
        case 2:
            if (const StyleConstant* entry = kSystemColourTable.ByIndex(value))
                return GetSysColor(static_cast<int>(entry->Value));
            break;
        case 3: {
            static constexpr COLORREF kBrushColours[] = {
                RGB(0, 0, 0), RGB(32, 32, 32), RGB(128, 128, 128), RGB(224, 224, 224), 0, RGB(255, 255, 255)};
            if (value >= 1 && value <= 6 && value != 5) return kBrushColours[value - 1];
            break;
        }
        default:
            break;
    }
    return GetSysColor(COLOR_BTNFACE);
}

}  // namespace gux
