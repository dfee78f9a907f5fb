#pragma once

#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>

#include "editors/framework/editor_page_win.h"
#include "win/dialog_template_win.h"
#include "win/window_thunk_win.h"

// What the pages of the window, wallpaper and background image editors share: the items their templates are
// made of, in dialog units, the small setters of their controls, and the dialog that holds the page.

namespace gux {
namespace page_items {

inline std::int16_t S(int value) {
    return static_cast<std::int16_t>(value);
}

inline win::DialogItem Group(const char* text, int x, int y, int cx, int cy, int id = win::kNoItemId) {
    return win::ChildItem(win::ControlAtom::Button, text, id, BS_GROUPBOX, 0, {S(x), S(y), S(cx), S(cy)});
}
inline win::DialogItem Label(const char* text, int x, int y, int cx, int id = win::kNoItemId) {
    return win::ChildItem(win::ControlAtom::Static, text, id, SS_LEFT | SS_NOPREFIX, 0, {S(x), S(y), S(cx), 9});
}
inline win::DialogItem Radio(const char* text, int id, int x, int y, int cx) {
    return win::ChildItem(win::ControlAtom::Button, text, id, WS_TABSTOP | BS_RADIOBUTTON, 0, {S(x), S(y), S(cx), 10});
}
inline win::DialogItem Field(int id, int x, int y, int cx = 50) {
    return win::ChildItem(win::ControlAtom::Edit, "", id, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                          {S(x), S(y), S(cx), 12});
}
inline win::DialogItem PushButton(const char* text, int id, int x, int y, int cx, int cy = 13) {
    return win::ChildItem(win::ControlAtom::Button, text, id, WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE, 0,
                          {S(x), S(y), S(cx), S(cy)});
}
// The 3 x 3 grid of push-like radio buttons `firstId`..`firstId` + 8, rows top to bottom, with its top-left
// corner at (x, y).
inline void AddGrid(win::DialogDescription& dialog, int firstId, int x, int y) {
    for (int cell = 0; cell < 9; ++cell) {
        dialog.Items.push_back(win::ChildItem(win::ControlAtom::Button, "", firstId + cell,
                                              WS_TABSTOP | BS_RADIOBUTTON | BS_PUSHLIKE, 0,
                                              {S(x + (cell % 3) * 30), S(y + (cell / 3) * 16), 28, 14}));
    }
}

inline void SetNumber(HWND page, int id, int value) {
    SetDlgItemTextA(page, id, std::to_string(value).c_str());
}
inline void SetText(HWND page, int id, const std::string& text) {
    SetDlgItemTextA(page, id, text.c_str());
}
inline void Check(HWND page, int id, bool on) {
    SendDlgItemMessageA(page, id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}
inline void Enable(HWND page, int id, bool on) {
    EnableWindow(GetDlgItem(page, id), on);
}

}  // namespace page_items

// A page as a modeless dialog on its area of the editor, showing the editor's working copy.
template <class Page>
class RecordPage : public EditorPage, public win::DialogBase<Page> {
public:
    explicit RecordPage(const PageContext& context) : context_(context) {}
    ~RecordPage() override {
        if (this->Hwnd() != nullptr) DestroyWindow(this->Hwnd());
    }
    [[nodiscard]] HWND PageHwnd() const override { return this->Hwnd(); }

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_INITDIALOG:
                MoveOntoArea(this->Hwnd(), context_.Area);
                static_cast<Page*>(this)->OnInit();
                return FALSE;
            case WM_COMMAND:
                if (!loading_) {
                    static_cast<Page*>(this)->OnCommand(LOWORD(wParam), HIWORD(wParam));
                    Editor().CommitPictureChanges();
                }
                return TRUE;
            case WM_CTLCOLORSTATIC:
                return static_cast<Page*>(this)->OnColour(reinterpret_cast<HDC>(wParam),
                                                          reinterpret_cast<HWND>(lParam));
            default:
                return FALSE;
        }
    }
    void OnInit() { this->Load(); }
    INT_PTR OnColour(HDC, HWND) { return FALSE; }

protected:
    EditorSession& Editor() const { return *context_.Editor; }
    bool Editing() const { return Editor().Mode() == EditorMode::Edit; }
    std::unique_ptr<Ui> MakeUi() const { return context_.MakeUi(this->Hwnd()); }
    std::filesystem::path ProjectFolder() const { return Editor().CurrentSession().CurrentProjectFolder(); }

    PageContext context_;
    bool loading_ = false;  // set while the page fills its controls, whose notifications are not choices
};

// A page of the window editor: its working copy is the whole window.
template <class Page>
class WindowPage : public RecordPage<Page> {
public:
    using RecordPage<Page>::RecordPage;

protected:
    WindowRecord& Working() const { return this->Editor().template Working<WindowRecord>(); }
    int WindowNumber() const { return this->Editor().Selection().WndNumber; }
};

}  // namespace gux
