/*
 * Builds and runs the editor of one element. OnCreate makes the menus and the command buttons
 * first. A window editor then gets a title header and tabs, and a control editor gets its kind
 * radios (when its kind has them) and tabs. Any other element gets a single page and no tabs.
 * OpenTab swaps page_ for one made by CreatePage from ContextFor. ShowMode then matches the
 * enabling of the page, tabs, title field, structure panel and buttons to the EditorSession's mode
 * after every tab change, kind change, edit, restore and save.
 */
#include "editors/editor_window_win.h"

#include <commctrl.h>

#include "editors/controls/box_pages_win.h"
#include "editors/controls/button_editor.h"
#include "editors/controls/button_pages_win.h"
#include "editors/controls/edit_box_editor.h"
#include "editors/controls/list_box_editor.h"
#include "editors/controls/static_editor.h"
#include "editors/controls/static_pages_win.h"
#include "editors/design/design_page_win.h"
#include "editors/images/background_image_page_win.h"
#include "editors/images/wallpaper_page_win.h"
#include "editors/program/program_page_win.h"
#include "editors/window/window_editor.h"
#include "editors/window/window_pages_win.h"

namespace gux {
namespace {

constexpr int kLeftMargin = 10;
constexpr int kTitleTop = 5;
// Top of the single page of an element without tabs.
constexpr int kPageTop = 40;
// Room kept at the bottom for the command buttons, which sit 40 pixels above the bottom and are 30
// high.
constexpr int kButtonStripHeight = 50;
constexpr int kTabControlId = 41;
// Buffer size for the title text including its terminating null; the field is limited to one less.
constexpr int kWindowTitleLength = 120;

bool IsWindowKind(ElementKind kind) {
    return kind == ElementKind::Window || kind == ElementKind::DialogWindow;
}

// Only these four kinds get a control header, control tabs and kind radios routed through
// OnCommand.
bool IsControlKind(ElementKind kind) {
    return kind == ElementKind::Button || kind == ElementKind::Static || kind == ElementKind::EditBox ||
           kind == ElementKind::ListBox;
}

// A radio of a control editor's header that chooses the control's kind.
struct KindRadio {
    int Id;
    const char* Caption;
    int Kind;  // -1: shown, never enabled
};

struct Header {
    const char* Caption;
    std::vector<KindRadio> Radios;
};

// Edit boxes have no entry, so their editor gets no header and its tabs start higher. The order of
// the radios sets their layout in CreateControlHeader.
std::optional<Header> HeaderOf(ElementKind kind) {
    switch (kind) {
        case ElementKind::Button:
            return Header{"Select button type :",
                          {{kClassicButtonId, " Classic Button", 0},
                           {kWindowsDrawnButtonId, " Owner-Drawn Button ( supported by Windows )", 1},
                           {kXpButtonId, " Owner-Drawn Button ( XP style )", 2},
                           {kUserDrawnButtonId, " Owner-Drawn Button ( by user )", -1}}};
        case ElementKind::Static:
            return Header{"Select Static Control Type :",
                          {{kTextStaticId, " Text Static Control", 0},
                           {kGraphicsStaticId, " Simple Graphics Static Control", 1},
                           {kImageStaticId, " Image Static Control", 2},
                           {kOwnerDrawnStaticId, " Owner-Drawn Static Control", -1}}};
        case ElementKind::ListBox:
            return Header{"Select Listbox Type :",
                          {{kStandardListBoxId, " \"Standard\" Listbox Control", 0},
                           {kOwnerDrawnListBoxId, " Owner-Drawn Listbox Control", -1}}};
        default:
            return std::nullopt;
    }
}

// The kind chosen in the header (button or static kind; the one listbox kind).
int SubKindOf(const EditorSession& editor) {
    switch (editor.Selection().Kind) {
        case ElementKind::Button:
            return editor.Working<ButtonRecord>().ButtonKind;
        case ElementKind::Static:
            return editor.Working<StaticRecord>().StaticKind;
        default:
            return 0;
    }
}

// Called only for control kinds; the default branch stands for the list box.
std::vector<ControlTab> ControlTabsOf(const EditorSession& editor) {
    switch (editor.Selection().Kind) {
        case ElementKind::Button:
            return ButtonTabs(SubKindOf(editor));
        case ElementKind::Static:
            return StaticTabs(SubKindOf(editor));
        case ElementKind::EditBox:
            return EditBoxTabs();
        default:
            return ListBoxTabs();
    }
}

// `index` is a tab index; OnNotify keeps it below the tab count before calling.
const char* TabTooltip(ElementKind kind, std::size_t index) {
    switch (kind) {
        case ElementKind::Window:
        case ElementKind::DialogWindow:
            return kWindowEditorTabs[index].Tooltip;
        case ElementKind::Button:
            return kButtonTabTooltips[index];
        case ElementKind::Static:
            // Every static tab after the first shares the second tooltip.
            return kStaticTabTooltips[std::min<std::size_t>(index, 1)];
        case ElementKind::EditBox:
            return kEditBoxTabTooltips[index];
        default:
            return kListBoxTabTooltips[index];
    }
}

// The design view is made only for the design tab and only when the wizard gave its state; without
// that state the design tab gets the window editor's own page. Any kind missing from the switch
// gives no page.
std::unique_ptr<EditorPage> CreatePage(const PageContext& context, int tab, design::DesignViewState* design) {
    switch (context.Editor->Selection().Kind) {
        case ElementKind::Program:
            return ProgramPage::Create(context);
        case ElementKind::Wallpaper:
            return CreateWallpaperPage(context);
        case ElementKind::BackgroundImage:
            return CreateBackgroundImagePage(context);
        case ElementKind::Window:
        case ElementKind::DialogWindow:
            if (tab == kDesignTab && design != nullptr) return design::CreateDesignPage(context, *design);
            return CreateWindowEditorPage(context, tab);
        case ElementKind::Button:
            return CreateButtonEditorPage(context, tab);
        case ElementKind::Static:
            return CreateStaticEditorPage(context, tab);
        case ElementKind::EditBox:
            return CreateEditBoxEditorPage(context, tab);
        case ElementKind::ListBox:
            return CreateListBoxEditorPage(context, tab);
    }
    return nullptr;
}

// EnumChildWindows visits every descendant, not just direct children; the flag travels as the
// LPARAM.
void EnableChildren(HWND parent, bool enable) {
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM on) {
            EnableWindow(child, on != 0);
            return TRUE;
        },
        enable ? 1 : 0);
}

// WS_CHILD and WS_VISIBLE are added to `style`. Labels and group boxes pass -1 as their id. The
// font is set without a redraw.
HWND Child(HWND parent, HINSTANCE instance, HFONT font, const char* className, const char* text, DWORD style,
           DWORD exStyle, int id, const RECT& place) {
    HWND child = CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                                 place.right - place.left, place.bottom - place.top, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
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
        case WM_NOTIFY:
            return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_DESTROY:
            OnDestroy();
            return 0;
        default:
            return Default(message, wParam, lParam);
    }
}

// Once the tab control exists, pages are its children, and `area` is then in its coordinates. The
// callbacks capture this window, which is why OnDestroy drops the page first.
PageContext EditorWindow::ContextFor(const RECT& area) {
    PageContext context;
    context.Editor = &editor_;
    context.Instance = context_.Instance;
    context.Parent = tabs_ != nullptr ? tabs_ : Hwnd();
    context.Area = area;
    context.ProgramFolder = context_.ProgramFolder;
    context.MakeUi = context_.MakeUi;
    context.PreviewHost = context_.PreviewHost;
    context.EditorWindow = Hwnd();
    context.RebuildTree = context_.RebuildStructureTree;
    context.ShowInTree = context_.ShowInTree;
    context.OpenElement = context_.OpenElement;
    context.PopupMenu = [this](int menu) { return Menu(static_cast<EditorMenu>(menu)); };
    // Reads the field's current text, not the working record; empty for editors without a title
    // field.
    context.ReadTitle = [this] {
        char text[kWindowTitleLength] = {};
        if (title_ != nullptr) GetWindowTextA(title_, text, kWindowTitleLength);
        return std::string(text);
    };
    return context;
}

LRESULT EditorWindow::OnCreate() {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    // The menus come before any page, since a page may ask for them through PopupMenu. The buttons
    // also come first, since ShowMode finds them by id.
    CreateMenus();
    CreateCommandButtons(client);
    if (IsWindowEditor()) {
        CreateWindowHeader(client);
        // 108 puts the tabs' group box (20 above them) just below the title group box, which ends
        // at 84.
        CreateTabs(client, 108);
        OpenTab(0);
    } else if (IsControlEditor()) {
        const bool header = CreateControlHeader(client);
        // With a header, whose group box ends at 100, the tabs start at 124; without one they
        // start at 60, and their group box at 40.
        CreateTabs(client, header ? 124 : 60);
        OpenTab(0);
    } else {
        // Here the parent is this window, so the area is in its client coordinates.
        const RECT area{client.left + kLeftMargin, client.top + kPageTop, client.right - kLeftMargin,
                        client.bottom - kButtonStripHeight};
        page_ = CreatePage(ContextFor(area), 0, context_.Design);
        ShowMode();
    }
    return 0;
}

void EditorWindow::CreateWindowHeader(const RECT& client) {
    const HINSTANCE instance = context_.Instance;
    const HFONT font = context_.ButtonFont;
    const int right = client.right - kLeftMargin;
    Child(Hwnd(), instance, font, "button", "Standard Parameters", BS_GROUPBOX, 0, -1, {kLeftMargin, 38, right, 84});
    Child(Hwnd(), instance, font, "static", " Window Title : ", SS_LEFT, 0, -1, {kLeftMargin + 10, 56, 130, 76});
    title_ = Child(Hwnd(), instance, font, "edit", "", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, kWindowTitleField,
                   {kLeftMargin + 135, 54, right - 10, 78});
    // Keeps the text within the buffer that ReadTitle uses, with room for the null.
    SendMessageA(title_, EM_LIMITTEXT, kWindowTitleLength - 1, 0);
    SetWindowTextA(title_, std::string(editor_.Working<WindowRecord>().WindowTitle.Visible()).c_str());
}

bool EditorWindow::CreateControlHeader(const RECT& client) {
    const std::optional<Header> header = HeaderOf(editor_.Selection().Kind);
    if (!header) return false;
    const HINSTANCE instance = context_.Instance;
    const HFONT font = context_.ButtonFont;
    Child(Hwnd(), instance, font, "button", header->Caption, BS_GROUPBOX, 0, -1,
          {kLeftMargin, 36, client.right - kLeftMargin, 100});
    for (std::size_t i = 0; i < header->Radios.size(); ++i) {
        const KindRadio& radio = header->Radios[i];
        // Indexes 0 and 1 form the left column and 2 and 3 the right one; even indexes take the
        // top row. For example, index 2 lies at (360,52) and index 3 at (360,74).
        const int x = i < 2 ? 20 : 360;
        const int y = i % 2 == 0 ? 52 : 74;
        // Not an auto radio: a click only sends WM_COMMAND, and the check marks are set by
        // FillTabs from the record's kind.
        HWND made = Child(Hwnd(), instance, font, "button", radio.Caption, WS_TABSTOP | BS_RADIOBUTTON, 0, radio.Id,
                          {x, y, x + 330, y + 20});
        // Radios whose Kind is -1 are shown but stay disabled.
        if (radio.Kind < 0) EnableWindow(made, FALSE);
    }
    return true;
}

void EditorWindow::CreateTabs(const RECT& client, int top) {
    const int right = client.right - kLeftMargin;
    // Created before its group box, which would otherwise lie above it.
    tabs_ = Child(Hwnd(), context_.Instance, context_.ButtonFont, WC_TABCONTROLA, "",
                  WS_TABSTOP | TCS_TOOLTIPS | TCS_MULTILINE, 0, kTabControlId,
                  {kLeftMargin + 8, top, right - 8, client.bottom - kButtonStripHeight - 6});
    Child(Hwnd(), context_.Instance, context_.ButtonFont, "button", "Miscellaneous Parameters and Controls",
          BS_GROUPBOX, 0, -1, {kLeftMargin, top - 20, right, client.bottom - kButtonStripHeight});
    FillTabs();
}

// The tabs of the element: the window editor's six, or those of the control's kind.
void EditorWindow::FillTabs() {
    // The old tabs go first, since FillTabs also runs when the kind changes or is restored.
    SendMessageA(tabs_, TCM_DELETEALLITEMS, 0, 0);
    std::vector<const char*> captions;
    if (IsWindowEditor()) {
        for (const EditorTab& tab : kWindowEditorTabs) captions.push_back(tab.Caption);
    } else {
        for (const ControlTab& tab : ControlTabsOf(editor_)) captions.push_back(tab.Caption);
        if (const std::optional<Header> header = HeaderOf(editor_.Selection().Kind)) {
            for (const KindRadio& radio : header->Radios) {
                // Exactly the radio whose Kind equals the current sub-kind is checked.
                SendDlgItemMessageA(Hwnd(), radio.Id, BM_SETCHECK,
                                    radio.Kind == SubKindOf(editor_) ? BST_CHECKED : BST_UNCHECKED, 0);
            }
        }
    }
    tabCount_ = static_cast<int>(captions.size());
    for (int i = 0; i < tabCount_; ++i) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(captions[static_cast<std::size_t>(i)]);
        SendMessageA(tabs_, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    // Resetting the current tab lets the following OpenTab(0) pass its same-tab check.
    currentTab_ = -1;
}

bool EditorWindow::IsWindowEditor() const {
    return IsWindowKind(editor_.Selection().Kind);
}

bool EditorWindow::IsControlEditor() const {
    return IsControlKind(editor_.Selection().Kind);
}

// A header radio chose another kind of control: its tabs, tab 0, view mode.
void EditorWindow::ChooseKind(int radioId) {
    const std::optional<Header> header = HeaderOf(editor_.Selection().Kind);
    if (!header) return;
    const int before = SubKindOf(editor_);
    for (const KindRadio& radio : header->Radios) {
        // Ids that match no radio, and disabled radios, change nothing; the unchanged kind then
        // returns at the check below.
        if (radio.Id != radioId || radio.Kind < 0) continue;
        if (editor_.Selection().Kind == ElementKind::Button) ChooseButtonKind(editor_, radio.Kind);
        if (editor_.Selection().Kind == ElementKind::Static) ChooseStaticKind(editor_, radio.Kind);
    }
    if (SubKindOf(editor_) == before) return;
    // The old page belongs to the old kind's tabs, so it goes before they are replaced.
    page_.reset();
    FillTabs();
    OpenTab(0);
}

void EditorWindow::OpenTab(int index) {
    // Indexes out of range and the tab already open are ignored.
    if (index < 0 || index >= tabCount_ || index == currentTab_) return;
    page_.reset();
    if (IsWindowEditor()) {
        // Each page of the window editor saves only what it shows: what another page left unsaved is dropped.
        editor_.Restore();
        // The field is refilled from the restored record, so typing left in it is dropped too.
        SetWindowTextA(title_, std::string(editor_.Working<WindowRecord>().WindowTitle.Visible()).c_str());
    }
    currentTab_ = index;
    // Needed when ShowTab opens a tab rather than a click; TCM_SETCURSEL does not send
    // TCN_SELCHANGE, so this does not call OpenTab again.
    SendMessageA(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    RECT area{};
    GetClientRect(tabs_, &area);
    // With FALSE, the tab control's client rectangle shrinks to the display area below the tab
    // row, in the tab control's coordinates, which match the page's parent.
    SendMessageA(tabs_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    page_ = CreatePage(ContextFor(area), index, context_.Design);
    ShowMode();
}

void EditorWindow::CreateCommandButtons(const RECT& client) {
    // Three equal columns between the margins: a client 700 wide gives (700 - 20) / 3 = 226, with
    // buttons at 10, 236 and 462.
    const int width = (client.right - client.left - 2 * kLeftMargin) / 3;
    const int top = client.bottom - 40;
    const std::array<std::pair<const char*, int>, 3> buttons{{{"Edit Parameters", kCmdEditParameters},
                                                              {"Restore Previous Parameters", kCmdRestoreParameters},
                                                              {"Save Parameters Values", kCmdSaveParameters}}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int left = client.left + kLeftMargin + static_cast<int>(i) * width;
        Child(Hwnd(), context_.Instance, context_.ButtonFont, "button", buttons[i].first, WS_TABSTOP | BS_PUSHBUTTON,
              WS_EX_CLIENTEDGE | WS_EX_STATICEDGE, buttons[i].second, {left, top, left + width, top + 30});
    }
}

void EditorWindow::CreateMenus() {
    // Items are separated by a separator line, none before the first.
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
    // The slot order follows EditorMenu (Colour, Icon, SmallIcon, Cursor), since Menu indexes
    // menus_ by the enum's value.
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
    // The title is centred on one line starting at kTitleTop, over the existing background.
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
        case kCmdPlacementPreviewClosed:
            if (page_) page_->OnPlacementPreviewClosed();
            break;
        default:
            // Any other id is taken as a kind radio, but only in control editors.
            if (IsControlEditor()) ChooseKind(id);
            break;
    }
}

LRESULT EditorWindow::OnNotify(const NMHDR& header) {
    // Editors without tabs ignore every notification.
    if (tabs_ == nullptr) return 0;
    if (header.hwndFrom == tabs_ && header.code == TCN_SELCHANGE) {
        OpenTab(static_cast<int>(SendMessageA(tabs_, TCM_GETCURSEL, 0, 0)));
    } else if (header.code == TTN_NEEDTEXTA && header.idFrom < static_cast<UINT_PTR>(tabCount_)) {
        // The header is the head of an NMTTDISPINFOA, whose lpszText is set to point at a static
        // string.
        auto& text = const_cast<NMTTDISPINFOA&>(reinterpret_cast<const NMTTDISPINFOA&>(header));
        text.lpszText = const_cast<char*>(TabTooltip(editor_.Selection().Kind, header.idFrom));
    }
    return 0;
}

void EditorWindow::BeginEdit() {
    // Pages without commands cannot enter edit mode, and a page may still refuse after asking
    // through its Ui.
    if (!page_ || !page_->HasCommands()) return;
    if (!page_->MayBeginEdit(*context_.MakeUi(Hwnd()))) return;
    editor_.BeginEdit();
    ShowMode();
}

void EditorWindow::Restore() {
    editor_.Restore();
    if (title_ != nullptr) {
        SetWindowTextA(title_, std::string(editor_.Working<WindowRecord>().WindowTitle.Visible()).c_str());
    }
    // The restored kind may differ from the one on show, so a control editor rebuilds its tabs;
    // OpenTab then loads the page and runs ShowMode.
    if (IsControlEditor()) {
        // The committed kind's tabs, with tab 0 current.
        page_.reset();
        FillTabs();
        OpenTab(0);
        return;
    }
    if (page_) page_->Load();
    ShowMode();
}

void EditorWindow::Save() {
    // Saving is only possible in edit mode.
    if (!page_ || editor_.Mode() != EditorMode::Edit) return;
    const std::unique_ptr<Ui> ui = context_.MakeUi(Hwnd());
    // After a failed save the page stays as it is, still in edit mode.
    if (!page_->Save(*ui)) return;
    page_->Load();
    ShowMode();
    // The tree is rebuilt only when the page names a code to select and the wizard gave a rebuild
    // callback.
    if (const std::optional<int> code = page_->TreeCodeAfterSave(); code && context_.RebuildStructureTree) {
        context_.RebuildStructureTree(*code);
    }
}

void EditorWindow::ShowMode() {
    const bool editing = editor_.Mode() == EditorMode::Edit;
    const bool commands = page_ != nullptr && page_->HasCommands();
    if (page_) {
        // A page without commands is always usable; enabling its children would also enable the controls the design
        // view shows as designed, disabled ones too, and visit every one of them.
        if (commands) EnableChildren(page_->PageHwnd(), editing);
        page_->Load();
    }
    // The title field can be typed in only while editing on the first tab.
    if (title_ != nullptr) EnableWindow(title_, editing && currentTab_ == 0);
    // The window editor's tabs work in both modes; a control editor shows only its first page until editing.
    if (tabs_ != nullptr) EnableWindow(tabs_, editing || IsWindowEditor());
    if (context_.EnableStructurePanel) context_.EnableStructurePanel(!editing);
    for (int id : {kCmdEditParameters, kCmdRestoreParameters, kCmdSaveParameters}) {
        // The three buttons show for pages with commands and for editors without tabs, and are
        // hidden on a tabbed page without commands.
        ShowWindow(GetDlgItem(Hwnd(), id), commands || tabs_ == nullptr ? SW_SHOW : SW_HIDE);
    }
    // Edit Parameters needs view mode and a page with commands; Restore and Save need edit mode.
    EnableWindow(GetDlgItem(Hwnd(), kCmdEditParameters), !editing && commands);
    EnableWindow(GetDlgItem(Hwnd(), kCmdRestoreParameters), editing);
    EnableWindow(GetDlgItem(Hwnd(), kCmdSaveParameters), editing);
}

void EditorWindow::OnDestroy() {
    // The page goes first, since its callbacks point at this window and it may use the menus
    // released next.
    page_.reset();
    for (win::UniqueMenu& menu : menus_) menu.Reset();
    // The tree is usable again whatever the editor was doing.
    if (context_.EnableStructurePanel) context_.EnableStructurePanel(true);
}

}  // namespace gux
