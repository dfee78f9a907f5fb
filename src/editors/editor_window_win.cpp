#include "editors/editor_window_win.h"

#include "editors/program_page_win.h"

namespace gux {
namespace {

constexpr int kLeftMargin = 10;
constexpr int kTitleTop = 5;
constexpr int kPageTop = 40;
constexpr int kButtonStripHeight = 50;

std::unique_ptr<EditorPage> CreatePage(EditorSession& editor, HINSTANCE instance, HWND parent, const RECT& area) {
    switch (editor.Selection().Kind) {
        case ElementKind::Program:
            return ProgramPage::Create(editor, instance, parent, area);
        default:
            return nullptr;  // the pages of the other kinds come with their editors
    }
}

void EnableChildren(HWND parent, bool enable) {
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM on) {
            EnableWindow(child, on != 0);
            return TRUE;
        },
        enable ? 1 : 0);
}

HWND CommandButton(HWND editor, HINSTANCE instance, HFONT font, const char* caption, int id, const RECT& place) {
    HWND button = CreateWindowExA(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE, "button", caption,
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, place.left, place.top,
                                  place.right - place.left, place.bottom - place.top, editor,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return button;
}

}  // namespace

EditorWindow::EditorWindow(Session& session, const EditorSelection& selection, EditorContext context)
    : editor_(session, selection), context_(std::move(context)) {}

EditorWindow::~EditorWindow() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

HWND EditorWindow::Create(HWND parent, const RECT& area) {
    return CreateWindowExA(WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE, "WizardEditWindowClass", "",
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, area.left, area.top,
                           area.right - area.left, area.bottom - area.top, parent, nullptr, context_.Instance, this);
}

LRESULT EditorWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate();
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam));
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        default:
            return Default(message, wParam, lParam);
    }
}

LRESULT EditorWindow::OnCreate() {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    const RECT pageArea{client.left + kLeftMargin, client.top + kPageTop, client.right - kLeftMargin,
                        client.bottom - kButtonStripHeight};
    page_ = CreatePage(editor_, context_.Instance, Hwnd(), pageArea);
    CreateCommandButtons(client);
    CreateMenus();
    ShowMode();
    return 0;
}

void EditorWindow::CreateCommandButtons(const RECT& client) {
    const int width = (client.right - client.left - 2 * kLeftMargin) / 3;
    const int top = client.bottom - 40;
    const std::array<std::pair<const char*, int>, 3> buttons{{{"Edit Parameters", kCmdEditParameters},
                                                              {"Restore Previous Parameters", kCmdRestoreParameters},
                                                              {"Save Parameters Values", kCmdSaveParameters}}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int left = client.left + kLeftMargin + static_cast<int>(i) * width;
        CommandButton(Hwnd(), context_.Instance, context_.ButtonFont, buttons[i].first, buttons[i].second,
                      {left, top, left + width, top + 30});
    }
}

void EditorWindow::CreateMenus() {
    const auto popup = [](std::initializer_list<std::pair<int, const char*>> items) {
        HMENU menu = CreatePopupMenu();
        bool first = true;
        for (const auto& [id, caption] : items) {
            if (!first) AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(id), caption);
            first = false;
        }
        return menu;
    };
    menus_[0].Reset(popup(
        {{kCmdSystemColor, "System Color"}, {kCmdCustomColor, "Custom Color"}, {kCmdSystemBrush, "System Brush"}}));
    menus_[1].Reset(
        popup({{kCmdStandardIcon, "Standard Icon"}, {kCmdCustomIcon, "Custom Icon"}, {kCmdNoIcon, "No Icon"}}));
    menus_[2].Reset(popup({{kCmdStandardSmallIcon, "Standard Icon"}, {kCmdCustomSmallIcon, "Custom Icon"}}));
    menus_[3].Reset(popup(
        {{kCmdStandardCursor, "Standard Cursor"}, {kCmdCustomCursor, "Custom Cursor"}, {kCmdNoCursor, "No Cursor"}}));
}

void EditorWindow::OnPaint() {
    win::PaintScope paint(Hwnd());
    RECT area{};
    GetClientRect(Hwnd(), &area);
    area.top = kTitleTop;
    SetBkMode(paint.Dc(), TRANSPARENT);
    SetTextColor(paint.Dc(), RGB(15, 15, 15));
    win::SelectionScope font(paint.Dc(), context_.TitleFont);
    const std::string title(EditorTitle(editor_.Selection().Kind));
    DrawTextA(paint.Dc(), title.c_str(), -1, &area, DT_CENTER | DT_SINGLELINE);
}

void EditorWindow::OnCommand(int id) {
    switch (id) {
        case kCmdEditParameters:
            BeginEdit();
            break;
        case kCmdRestoreParameters:
            Restore();
            break;
        case kCmdSaveParameters:
            Save();
            break;
        default:
            break;
    }
}

void EditorWindow::BeginEdit() {
    if (!page_) return;
    editor_.BeginEdit();
    ShowMode();
}

void EditorWindow::Restore() {
    editor_.Restore();
    if (page_) page_->Load();
    ShowMode();
}

void EditorWindow::Save() {
    if (!page_ || editor_.Mode() != EditorMode::Edit) return;
    const std::unique_ptr<Ui> ui = context_.MakeUi(Hwnd());
    if (!page_->Save(*ui)) return;
    page_->Load();
    ShowMode();
    if (const std::optional<int> code = page_->TreeCodeAfterSave(); code && context_.RebuildStructureTree) {
        context_.RebuildStructureTree(*code);
    }
}

void EditorWindow::ShowMode() {
    const bool editing = editor_.Mode() == EditorMode::Edit;
    if (page_) EnableChildren(page_->PageHwnd(), editing);
    if (context_.EnableStructurePanel) context_.EnableStructurePanel(!editing);
    EnableWindow(GetDlgItem(Hwnd(), kCmdEditParameters), !editing && page_ != nullptr);
    EnableWindow(GetDlgItem(Hwnd(), kCmdRestoreParameters), editing);
    EnableWindow(GetDlgItem(Hwnd(), kCmdSaveParameters), editing);
}

void EditorWindow::OnDestroy() {
    page_.reset();
    for (win::UniqueMenu& menu : menus_) menu.Reset();
    // The tree is usable again whatever the editor was doing.
    if (context_.EnableStructurePanel) context_.EnableStructurePanel(true);
}

}  // namespace gux
