/*
 * Two helpers for editor pages: a child-dialog template in Arial 10, and an item's text.
 */
#include "editors/editor_page_win.h"

namespace gux {

win::DialogDescription EditorPageTemplate() {
    win::DialogDescription dialog;
    dialog.Style = WS_CHILD | WS_VISIBLE | DS_SETFONT | DS_3DLOOK | DS_CONTROL;
    dialog.FontName = "Arial";
    dialog.PointSize = 10;
    return dialog;
}

std::string ItemText(HWND page, int id) {
    // Text longer than 299 characters comes back cut.
    char text[300] = {};
    GetDlgItemTextA(page, id, text, static_cast<int>(sizeof text));
    return text;
}

}  // namespace gux
