/*
 * Builds the dialog template that every page of the main window is made from, and sizes a page to
 * the space above the status bar.
 */
#include "shell/page_window_win.h"

#include "shell/main_window_win.h"

namespace gux {

win::DialogDescription PageDialogDescription(bool modalFrame) {
    win::DialogDescription dialog;
    dialog.Style = WS_CHILD | WS_VISIBLE | DS_SETFONT | DS_3DLOOK | (modalFrame ? DS_MODALFRAME : 0);
    dialog.FontName = "Arial";
    dialog.PointSize = 10;
    return dialog;
}

void FitPageToMainWindow(HWND page) {
    HWND main = GetParent(page);
    RECT client{};
    GetClientRect(main, &client);
    RECT status{};
    if (HWND bar = GetDlgItem(main, kStatusBarId); bar != nullptr) GetWindowRect(bar, &status);
    // Without a status bar the rectangle stays zero, so the page takes the whole client height.
    MoveWindow(page, 0, 0, client.right - client.left, (client.bottom - client.top) - (status.bottom - status.top),
               TRUE);
}

}  // namespace gux
