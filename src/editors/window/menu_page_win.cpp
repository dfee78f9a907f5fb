/*
 * Shows one window's menu bar on an editor page as a Win32 tree view beside the fields of the
 * selected entry, and routes the page's buttons and field edits to a MenuEditor that holds a
 * working copy of the menu. Each structure button runs an editor function and then rebuilds the
 * whole tree, while caption and shortcut edits only relabel the selected tree item. Each tree item
 * carries an index into paths_, the entry paths gathered while filling, so a selection change or a
 * paint can find its entry again. The loading_ flag is raised while the page fills the tree
 * itself, so the selection changes this causes are not taken as the user's choice. Outside edit
 * mode Load drops the working copy and reloads the committed menu.
 */
#include "editors/window/menu_page_win.h"

#include <commctrl.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "editors/framework/record_page_win.h"
#include "editors/window/menu_editor.h"

namespace gux {
namespace {

using namespace page_items;

// Caption of every refusal message box that Tell shows.
constexpr const char* kMenuCaption = "Menu...";

// The commands that change the bar's shape, with the editor's function of each.
struct StructureCommand {
    // The control id whose BN_CLICKED runs this command.
    int Id;
    // Called on the page's editor; an empty result means the change was made, a string is the
    // refusal to show the user.
    std::optional<std::string> (MenuEditor::*Run)();
};
// OnCommand scans this table before its switch, so a structure id never reaches the field cases.
constexpr StructureCommand kStructureCommands[] = {
    {kMenuAddItemId, &MenuEditor::AddItem},
    {kMenuAddSubmenuId, &MenuEditor::AddSubmenu},
    {kMenuAddSeparatorId, &MenuEditor::AddSeparator},
    {kMenuDeleteId, &MenuEditor::Delete},
    {kMenuMoveUpId, &MenuEditor::MoveUp},
    {kMenuMoveDownId, &MenuEditor::MoveDown},
    {kMenuMoveInId, &MenuEditor::MoveIn},
    {kMenuMoveOutId, &MenuEditor::MoveOut},
    {kMenuStandardFileId, &MenuEditor::AddStandardFileMenu},
};

class MenuPage final : public WindowPage<MenuPage> {
public:
    // The editor starts from the menu as committed in the current session for this page's window.
    explicit MenuPage(const PageContext& context)
        : WindowPage(context), editor_(CommittedMenu(Editor().CurrentSession(), WindowNumber())) {}

    // Sizes are dialog units; the tree and the structure buttons fill the left group, the selected
    // entry's fields the right one. The combo box's height of 120 includes its drop-down list.
    static win::DialogDescription Template() {
        win::DialogDescription dialog = EditorPageTemplate();
        auto& items = dialog.Items;
        items.push_back(Group(" Menu Bar of the Window ", 4, 2, 190, 240));
        // TVS_SHOWSELALWAYS keeps the selected entry highlighted while focus is in the fields on
        // the right, which edit that entry.
        items.push_back(win::ChildItem(std::string(WC_TREEVIEWA), "", kMenuTreeId,
                                       WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                                       WS_EX_CLIENTEDGE, {10, 14, 178, 148}));
        items.push_back(PushButton("Add Item", kMenuAddItemId, 10, 166, 57));
        items.push_back(PushButton("Add Submenu", kMenuAddSubmenuId, 70, 166, 57));
        items.push_back(PushButton("Add Separator", kMenuAddSeparatorId, 130, 166, 58));
        items.push_back(PushButton("Move Up", kMenuMoveUpId, 10, 182, 42));
        items.push_back(PushButton("Move Down", kMenuMoveDownId, 55, 182, 42));
        items.push_back(PushButton("Move In", kMenuMoveInId, 100, 182, 42));
        items.push_back(PushButton("Move Out", kMenuMoveOutId, 145, 182, 43));
        items.push_back(PushButton("Delete", kMenuDeleteId, 10, 198, 178));
        items.push_back(PushButton("Add Standard File Menu", kMenuStandardFileId, 10, 220, 178, 16));

        items.push_back(Group(" Selected Entry ", 198, 2, 148, 240));
        items.push_back(Label("Caption ( & marks the mnemonic ) :", 204, 14, 136));
        items.push_back(Field(kMenuCaptionField, 204, 24, 136));
        items.push_back(Label("Shortcut :", 204, 42, 136));
        items.push_back(win::ChildItem(win::ControlAtom::ComboBox, "", kMenuShortcutId,
                                       WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, {204, 52, 136, 120}));
        items.push_back(win::ChildItem(win::ControlAtom::Button, " Initially checked", kMenuCheckedId,
                                       WS_TABSTOP | BS_AUTOCHECKBOX, 0, {204, 72, 136, 10}));
        items.push_back(win::ChildItem(win::ControlAtom::Button, " Initially disabled", kMenuDisabledId,
                                       WS_TABSTOP | BS_AUTOCHECKBOX, 0, {204, 86, 136, 10}));
        items.push_back(Label("Item number :", 204, 104, 60));
        // Read-only: the item number is shown, never typed.
        items.push_back(win::ChildItem(win::ControlAtom::Edit, "", kMenuNumberField, ES_READONLY, WS_EX_CLIENTEDGE,
                                       {266, 102, 40, 12}));
        items.push_back(Label("Description ( one line ) :", 204, 122, 136));
        items.push_back(Field(kMenuDescriptionField, 204, 132, 136));
        return dialog;
    }

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        // Tree notifications arrive as WM_NOTIFY; every other message goes to the base page.
        if (message == WM_NOTIFY) return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
        return WindowPage::HandleMessage(message, wParam, lParam);
    }

    void OnInit() {
        const HWND shortcuts = GetDlgItem(Hwnd(), kMenuShortcutId);
        // The combo's indexes follow the order of ShortcutChoices, which OnCommand and ShowFields
        // rely on to map an index back to a name; index 0 stands for no shortcut.
        for (const std::string& choice : ShortcutChoices()) {
            SendMessageA(shortcuts, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice.c_str()));
        }
        SendDlgItemMessageA(Hwnd(), kMenuCaptionField, EM_LIMITTEXT, kMaxMenuCaptionLength, 0);
        SendDlgItemMessageA(Hwnd(), kMenuDescriptionField, EM_LIMITTEXT, kMaxMenuDescriptionLength, 0);
        // Load runs after the combo is filled, since ShowFields selects an index in it.
        Load();
    }

    void Load() override {
        // Out of edit mode the page shows the menu as saved: what was not saved is dropped.
        if (!Editing()) {
            // The selection is a path, kept across the reload; when no entry of the reloaded menu
            // has that path, FillTree selects no tree item.
            const MenuPath selection = editor_.Selection();
            editor_ = MenuEditor(CommittedMenu(Editor().CurrentSession(), WindowNumber()));
            editor_.Select(selection);
        }
        FillTree();
        ShowFields();
    }

    // Saves the working copy as it stands; ui carries any message the save shows.
    bool Save(Ui& ui) override { return SaveWindowMenu(Editor(), editor_.Menu(), ui); }

    void OnCommand(int id, int notification) {
        // ShowFields never disables the structure buttons, so this return is what keeps them inert
        // outside edit mode.
        if (!Editing()) return;
        for (const StructureCommand& command : kStructureCommands) {
            if (id != command.Id || notification != BN_CLICKED) continue;
            // A command may reshape the bar and move the selection, so the tree and fields are
            // rebuilt even after a refusal.
            Tell((editor_.*command.Run)());
            FillTree();
            ShowFields();
            return;
        }
        switch (id) {
            case kMenuCaptionField:
                if (notification == EN_CHANGE) {
                    (void)editor_.SetCaption(ItemText(Hwnd(), id));
                    // Relabeling only the caret item avoids rebuilding the tree on every
                    // keystroke.
                    RelabelSelected();
                }
                break;
            case kMenuDescriptionField:
                if (notification == EN_CHANGE) (void)editor_.SetDescription(ItemText(Hwnd(), id));
                break;
            case kMenuCheckedId:
                if (notification == BN_CLICKED) (void)editor_.SetChecked(IsChecked(id));
                break;
            case kMenuDisabledId:
                if (notification == BN_CLICKED) (void)editor_.SetDisabled(IsChecked(id));
                break;
            case kMenuShortcutId:
                if (notification == CBN_SELCHANGE) {
                    // CB_GETCURSEL gives CB_ERR (-1) when nothing is selected; that and index 0
                    // both mean no shortcut, while choice 3 names ShortcutChoices()[3].
                    const int choice = static_cast<int>(SendDlgItemMessageA(Hwnd(), id, CB_GETCURSEL, 0, 0));
                    const std::string name =
                        choice <= 0 ? std::string() : ShortcutChoices().at(static_cast<std::size_t>(choice));
                    // A refused shortcut: the item's own is shown again.
                    if (Tell(editor_.SetShortcut(name))) ShowFields();
                    // The tree label includes the shortcut, so it is relabeled whether or not the
                    // change stood.
                    RelabelSelected();
                }
                break;
            default:
                break;
        }
    }

private:
    INT_PTR OnNotify(NMHDR& header) {
        // Notifications from other controls are left to default handling.
        if (header.idFrom != kMenuTreeId) return FALSE;
        if (header.code == NM_CUSTOMDRAW) {
            // A dialog procedure hands a notification's result back through DWLP_MSGRESULT and
            // returns TRUE; a draw flag returned directly would be lost.
            SetWindowLongPtrA(Hwnd(), DWLP_MSGRESULT, DrawItem(reinterpret_cast<NMTVCUSTOMDRAW&>(header)));
            return TRUE;
        }
        // Wine's tree may notify in either character set; the item's lParam lies at the same place in both.
        if ((header.code == TVN_SELCHANGEDA || header.code == TVN_SELCHANGEDW) && !loading_) {
            const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
            // lParam is the index AddItems gave the item; changes during FillTree are skipped
            // because it deletes and reselects items while paths_ is being rebuilt.
            editor_.Select(paths_.at(static_cast<std::size_t>(change.itemNew.lParam)));
            ShowFields();
        }
        return FALSE;
    }

    bool IsChecked(int id) const { return IsDlgButtonChecked(Hwnd(), id) == BST_CHECKED; }

    // A refusal told to the user; true when there was one.
    bool Tell(const std::optional<std::string>& refusal) {
        // nullopt means the editor accepted the change; nothing is shown.
        if (!refusal) return false;
        MakeUi()->ShowMessage(*refusal, kMenuCaption, MessageStyle::Error);
        return true;
    }

    HWND Tree() const { return GetDlgItem(Hwnd(), kMenuTreeId); }

    // Deleting TVI_ROOT removes every item, so paths_ is cleared with it to keep each lParam a
    // valid index.
    void FillTree() {
        loading_ = true;
        const HWND tree = Tree();
        SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
        paths_.clear();
        HTREEITEM selected = nullptr;
        MenuPath path;
        AddItems(editor_.Menu().Bar, TVI_ROOT, path, selected);
        // Only an item whose path equals the editor's selection is selected; if none matched, the
        // tree has no selection while ShowFields still shows the editor's.
        if (selected != nullptr) SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(selected));
        loading_ = false;
    }

    // Depth-first: path holds the indexes from the bar down to the current entry, pushed on entry
    // and popped on leave, so the second entry of the bar's first submenu has path {0, 1}.
    void AddItems(const std::vector<MenuEntry>& entries, HTREEITEM parent, MenuPath& path, HTREEITEM& selected) {
        for (std::size_t index = 0; index < entries.size(); ++index) {
            path.push_back(index);
            const std::string label = MenuTreeLabel(entries[index]);
            TVINSERTSTRUCTA insert{};
            insert.hParent = parent;
            insert.hInsertAfter = TVI_LAST;
            insert.item.mask = TVIF_TEXT | TVIF_PARAM;
            // label only needs to live through the insert message, which copies the text.
            insert.item.pszText = const_cast<char*>(label.c_str());
            // Taken before the push, so paths_[lParam] is this item's path.
            insert.item.lParam = static_cast<LPARAM>(paths_.size());
            paths_.push_back(path);
            const auto item = reinterpret_cast<HTREEITEM>(
                SendMessageA(Tree(), TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
            if (path == editor_.Selection()) selected = item;
            AddItems(entries[index].Entries, item, path, selected);
            // Expanded after its children exist, so every submenu shows open.
            SendMessageA(Tree(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
            path.pop_back();
        }
    }

    // Relies on the caret item being the editor's selection, which FillTree and the selection
    // notification keep in step.
    void RelabelSelected() {
        const auto item = reinterpret_cast<HTREEITEM>(SendMessageA(Tree(), TVM_GETNEXTITEM, TVGN_CARET, 0));
        const MenuEntry* entry = editor_.Selected();
        // With nothing selected on either side there is nothing to relabel.
        if (item == nullptr || entry == nullptr) return;
        const std::string label = MenuTreeLabel(*entry);
        TVITEMA change{};
        change.mask = TVIF_TEXT;
        change.hItem = item;
        change.pszText = const_cast<char*>(label.c_str());
        SendMessageA(Tree(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&change));
    }

    // The selected entry's fields; only those its kind has take input, and only in edit mode.
    void ShowFields() {
        loading_ = true;
        const HWND page = Hwnd();
        const MenuEntry* entry = editor_.Selected();
        // Items use every field, submenus only the caption, separators none; with no selection
        // every field is cleared.
        const bool item = entry != nullptr && entry->Kind == MenuEntryKind::Item;
        const bool captioned = entry != nullptr && entry->Kind != MenuEntryKind::Separator;
        SetText(page, kMenuCaptionField, captioned ? entry->Caption : std::string());
        SetText(page, kMenuDescriptionField, item ? entry->Description : std::string());
        SetText(page, kMenuNumberField, item ? std::to_string(entry->Number) : std::string());
        Check(page, kMenuCheckedId, item && entry->Checked);
        Check(page, kMenuDisabledId, item && entry->Disabled);
        int choice = 0;
        const std::vector<std::string> choices = ShortcutChoices();
        // Starts at 1 because 0 is the no-shortcut entry; a shortcut not in the list leaves index
        // 0 shown.
        for (std::size_t at = 1; item && at < choices.size(); ++at) {
            if (choices[at] == entry->Shortcut) choice = static_cast<int>(at);
        }
        SendDlgItemMessageA(page, kMenuShortcutId, CB_SETCURSEL, static_cast<WPARAM>(choice), 0);
        const bool editing = Editing();
        // The tree stays usable outside edit mode so entries can still be browsed.
        Enable(page, kMenuTreeId, true);
        Enable(page, kMenuCaptionField, editing && captioned);
        for (int id : {kMenuShortcutId, kMenuCheckedId, kMenuDisabledId, kMenuDescriptionField}) {
            Enable(page, id, editing && item);
        }
        loading_ = false;
    }

    // Each entry's caption drawn as a menu draws it, the mnemonic underlined, the shortcut after a TAB.
    LRESULT DrawItem(NMTVCUSTOMDRAW& draw) {
        // Asks for each item's paint and then for a call after it, so the caption is drawn over
        // what the tree painted.
        switch (draw.nmcd.dwDrawStage) {
            case CDDS_PREPAINT:
                return CDRF_NOTIFYITEMDRAW;
            case CDDS_ITEMPREPAINT:
                return CDRF_NOTIFYPOSTPAINT;
            case CDDS_ITEMPOSTPAINT:
                break;
            default:
                return CDRF_DODEFAULT;
        }
        const std::size_t index = static_cast<std::size_t>(draw.nmcd.lItemlParam);
        // An lParam outside paths_, or a path that no longer leads to an entry, leaves the tree's
        // own paint standing.
        if (index >= paths_.size()) return CDRF_DODEFAULT;
        const MenuEntry* entry = MenuEntryAt(editor_.Menu(), paths_[index]);
        if (entry == nullptr) return CDRF_DODEFAULT;
        RECT text{};
        // TVM_GETITEMRECT takes the item in the rectangle's first bytes.
        const auto item = reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec);
        std::memcpy(&text, &item, sizeof item);
        // TRUE asks for the rectangle of the item's text only; if the tree refuses, the default
        // paint stays.
        if (!SendMessageA(Tree(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&text))) return CDRF_DODEFAULT;
        RECT client{};
        GetClientRect(Tree(), &client);
        // Widened to the client's right edge so the text after the TAB has room past the default
        // label width.
        text.right = client.right;
        // Filled with the item's text background, which is the highlight color when the item is
        // selected, hiding the default text.
        const HBRUSH back = CreateSolidBrush(draw.clrTextBk);
        FillRect(draw.nmcd.hdc, &text, back);
        DeleteObject(back);
        SetTextColor(draw.nmcd.hdc, draw.clrText);
        SetBkMode(draw.nmcd.hdc, TRANSPARENT);
        text.left += 2;
        const std::string label = MenuTreeLabel(*entry);
        // The tree's own font, which the item's paint has already let go of.
        const HGDIOBJ previous =
            SelectObject(draw.nmcd.hdc, reinterpret_cast<HFONT>(SendMessageA(Tree(), WM_GETFONT, 0, 0)));
        // Without DT_NOPREFIX, DrawText hides each & and underlines the letter after it, as a menu
        // shows its mnemonic; DT_EXPANDTABS turns the TAB into the gap before the shortcut.
        DrawTextA(draw.nmcd.hdc, label.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS);
        // The DC belongs to the tree, so its previous font is put back.
        SelectObject(draw.nmcd.hdc, previous);
        return CDRF_DODEFAULT;
    }

    // Working copy of the menu: Save writes it, Load replaces it outside edit mode.
    MenuEditor editor_;
    std::vector<MenuPath> paths_;  // the tree items' lParam indexes it
};

}  // namespace

std::unique_ptr<EditorPage> CreateMenuPage(const PageContext& context) {
    return CreateEditorPage(context, MenuPage::Template(), std::make_unique<MenuPage>(context));
}

}  // namespace gux
