/*
 * Builds the About page as a dialog fitted to the main window, showing the "ABOUT" bitmap resource
 * in a static control centred in the page. The page owns the bitmap and destroys its own window.
 */
#include "shell/about_page_win.h"

#include "shell/wizard_win.h"
#include "win/dialog_template_win.h"

namespace gux {

std::unique_ptr<AboutPage> AboutPage::Create(Wizard& wizard, HWND mainWindow) {
    return CreatePage(wizard.Instance(), mainWindow, true, std::make_unique<AboutPage>(wizard));
}

AboutPage::~AboutPage() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

INT_PTR AboutPage::HandleMessage(UINT message, WPARAM, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            OnInitDialog();
            return TRUE;
        default:
            return FALSE;
    }
}

void AboutPage::OnInitDialog() {
    FitPageToMainWindow(Hwnd());
    // Width and height of 0 load the bitmap at its own size; bitmap_ keeps the handle while the
    // static displays it.
    bitmap_.Reset(static_cast<HBITMAP>(LoadImageA(wizard_.Instance(), "ABOUT", IMAGE_BITMAP, 0, 0, 0)));
    // Created with zero size: STM_SETIMAGE below sizes an SS_BITMAP static to the picture.
    picture_ = CreateWindowExA(WS_EX_STATICEDGE | WS_EX_CLIENTEDGE, "static", "", WS_CHILD | WS_VISIBLE | SS_BITMAP, 0,
                               0, 0, 0, Hwnd(), nullptr, wizard_.Instance(), nullptr);
    SendMessageA(picture_, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap_.Get()));
    // The static has taken the picture's size (plus its edges); centre that.
    RECT page{};
    GetClientRect(Hwnd(), &page);
    RECT picture{};
    GetWindowRect(picture_, &picture);
    const int width = picture.right - picture.left;
    const int height = picture.bottom - picture.top;
    // For example, a 700-pixel-wide page and a 300-pixel-wide picture put the picture's left edge
    // at (700 - 300) / 2 = 200.
    MoveWindow(picture_, (page.right - width) / 2, (page.bottom - height) / 2, width, height, TRUE);
}

}  // namespace gux
