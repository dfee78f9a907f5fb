/*
 * Builds the Edit page: the structure panel fills the left quarter of the client area, and the
 * rest is recorded as the editor area.
 */
#include "shell/edit_page_win.h"

#include "shell/wizard_win.h"
#include "win/dialog_template_win.h"

namespace gux {

std::unique_ptr<EditPage> EditPage::Create(Wizard& wizard, HWND mainWindow) {
    return CreatePage(wizard.Instance(), mainWindow, false, std::make_unique<EditPage>(wizard));
}

EditPage::~EditPage() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

INT_PTR EditPage::HandleMessage(UINT message, WPARAM, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            OnInitDialog();
            return TRUE;
        default:
            return FALSE;
    }
}

void EditPage::OnInitDialog() {
    FitPageToMainWindow(Hwnd());
    RECT page{};
    GetClientRect(Hwnd(), &page);
    RECT panelArea = page;
    // For example, a 0–800 page gives the panel 0–200 and the editor area 201–800.
    panelArea.right = page.left + (page.right - page.left) / 4;
    panel_.Create(Hwnd(), panelArea);
    editorArea_ = page;
    editorArea_.left = panelArea.right + 1;
}

}  // namespace gux
