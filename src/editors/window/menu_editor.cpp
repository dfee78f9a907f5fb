/*
 * Edits a working copy of one window's menu bar as a tree of entries, with the selection kept as a
 * path of indexes. `Level` walks all but the last index of that path to the vector that holds the
 * selected entry. Each command edits that vector, returns a refusal message or nothing, and leaves
 * the entry it added or moved selected. The free functions give tree labels, path lookup, shortcut
 * choices and the committed menu. `SaveWindowMenu` checks the menu for faults, sets it in a copy
 * of the session's menus, commits that as one step and returns the editor to view mode.
 */
#include "editors/window/menu_editor.h"

#include <algorithm>
#include <utility>


namespace gux {
namespace {

// Title of every message box this file shows.
constexpr const char* kMenuCaption = "Menu...";

// The levels an entry and what it holds take, itself included.
int LevelsOf(const MenuEntry& entry) {
    // An item or empty submenu gives 1. A submenu holding a submenu that holds an item gives 3.
    int below = 0;
    for (const MenuEntry& inner : entry.Entries) below = std::max(below, LevelsOf(inner));
    return 1 + below;
}

std::string TooDeep() {
    return "Submenus may be nested at most " + std::to_string(kMaxMenuDepth) + " levels deep...";
}

// A separator stands between the entries of a menu, never on the bar.
constexpr const char* kSeparatorOnBar = "A separator cannot stand on the menu bar: it belongs in a menu...";
// `kSelectFirst` refuses commands with nothing selected (and `SetCaption` on a separator);
// `kSelectItem` refuses item fields when the selection is not an item.
constexpr const char* kSelectFirst = "Select an entry of the menu first, please...";
constexpr const char* kSelectItem = "Select an item of the menu first, please...";

}  // namespace

// For example, an item "&Open" with shortcut "Ctrl+O" shows "&Open" and "Ctrl+O" split by a TAB.
// An item without a shortcut shows its caption alone.
std::string MenuTreeLabel(const MenuEntry& entry) {
    switch (entry.Kind) {
        case MenuEntryKind::Separator:
            return kSeparatorLabel;
        case MenuEntryKind::Submenu:
            return entry.Caption;
        case MenuEntryKind::Item:
            break;
    }
    return entry.Shortcut.empty() ? entry.Caption : entry.Caption + "\t" + entry.Shortcut;
}

// Each index must lie within the level reached so far, else null. An empty path also gives null,
// since no entry is reached. For example, {1, 0} is the first entry of the second bar entry.
const MenuEntry* MenuEntryAt(const WindowMenu& menu, const MenuPath& path) {
    const std::vector<MenuEntry>* level = &menu.Bar;
    const MenuEntry* entry = nullptr;
    for (const std::size_t index : path) {
        if (index >= level->size()) return nullptr;
        entry = &(*level)[index];
        level = &entry->Entries;
    }
    return entry;
}

// A path that names no entry clears the selection instead of keeping a stale one.
void MenuEditor::Select(MenuPath path) {
    if (MenuEntryAt(menu_, path) != nullptr) {
        selection_ = std::move(path);
    } else {
        selection_.clear();
    }
}

const MenuEntry* MenuEditor::Selected() const {
    return MenuEntryAt(menu_, selection_);
}

// Path {2, 4} gives `Bar[2].Entries`, and a one-index path gives the bar itself. Indexes are not
// checked, so the path must name an entry, as `Select` and the commands keep `selection_`.
std::vector<MenuEntry>& MenuEditor::Level(const MenuPath& path) {
    std::vector<MenuEntry>* level = &menu_.Bar;
    for (std::size_t depth = 0; depth + 1 < path.size(); ++depth) level = &(*level)[path[depth]].Entries;
    return *level;
}

MenuEntry* MenuEditor::SelectedEntry() {
    if (selection_.empty()) return nullptr;
    return &Level(selection_)[selection_.back()];
}

// Only items have a shortcut, checked and disabled state and a description, so submenus and
// separators give null here.
MenuEntry* MenuEditor::SelectedItem() {
    MenuEntry* entry = SelectedEntry();
    return entry != nullptr && entry->Kind == MenuEntryKind::Item ? entry : nullptr;
}

// Nothing selected appends to the bar. Otherwise the entry goes just after the selected one in its
// level: selection {1, 2} puts it at index 3 of `Bar[1].Entries` and selects {1, 3}. A separator
// is refused wherever it would land on the bar.
std::optional<std::string> MenuEditor::Insert(MenuEntry entry) {
    if (selection_.empty()) {
        if (entry.Kind == MenuEntryKind::Separator) return std::string(kSeparatorOnBar);
        menu_.Bar.push_back(std::move(entry));
        selection_ = {menu_.Bar.size() - 1};
        return std::nullopt;
    }
    if (entry.Kind == MenuEntryKind::Separator && selection_.size() == 1) return std::string(kSeparatorOnBar);
    std::vector<MenuEntry>& level = Level(selection_);
    const std::size_t at = selection_.back() + 1;
    level.insert(level.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    selection_.back() = at;
    return std::nullopt;
}

std::optional<std::string> MenuEditor::AddItem() {
    // Items are counted over the whole menu, and the new item is numbered after them. With 4 items
    // it gets number 5; at `kMaxMenuItemsPerWindow` items it is refused.
    const int count = MenuItemCount(menu_);
    if (count >= kMaxMenuItemsPerWindow) {
        return "The menu bar of a window may hold at most " + std::to_string(kMaxMenuItemsPerWindow) + " items...";
    }
    MenuEntry item;
    item.Caption = kNewMenuItemCaption;
    item.Number = count + 1;
    return Insert(std::move(item));
}

std::optional<std::string> MenuEditor::AddSubmenu() {
    // A submenu gets no number, so it does not count toward the item limit.
    MenuEntry submenu;
    submenu.Kind = MenuEntryKind::Submenu;
    submenu.Caption = kNewSubmenuCaption;
    return Insert(std::move(submenu));
}

std::optional<std::string> MenuEditor::AddSeparator() {
    return Insert(MenuSeparator());
}

// After the erase, `CloseMenuNumberGaps` renumbers what is left. Deleting index 2 of a three-entry
// level selects index 1, and deleting a submenu's only entry selects that submenu. Deleting the
// bar's last entry empties the selection.
std::optional<std::string> MenuEditor::Delete() {
    if (selection_.empty()) return std::string(kSelectFirst);
    std::vector<MenuEntry>& level = Level(selection_);
    level.erase(level.begin() + static_cast<std::ptrdiff_t>(selection_.back()));
    CloseMenuNumberGaps(menu_);
    // The entry that took its place, else the one before it, else the submenu that held it.
    if (selection_.back() >= level.size()) {
        if (level.empty()) {
            selection_.pop_back();
        } else {
            selection_.back() = level.size() - 1;
        }
    }
    return std::nullopt;
}

// The first entry of its level stays put, and nothing is refused. Entries move only within their
// own level.
std::optional<std::string> MenuEditor::MoveUp() {
    if (selection_.empty()) return std::string(kSelectFirst);
    if (selection_.back() == 0) return std::nullopt;
    std::vector<MenuEntry>& level = Level(selection_);
    std::swap(level[selection_.back()], level[selection_.back() - 1]);
    --selection_.back();
    return std::nullopt;
}

// The last entry of its level stays put, and nothing is refused.
std::optional<std::string> MenuEditor::MoveDown() {
    if (selection_.empty()) return std::string(kSelectFirst);
    std::vector<MenuEntry>& level = Level(selection_);
    if (selection_.back() + 1 >= level.size()) return std::nullopt;
    std::swap(level[selection_.back()], level[selection_.back() + 1]);
    ++selection_.back();
    return std::nullopt;
}

// An entry at depth d spans levels d to d + `LevelsOf` - 1, and moving in adds one. For example,
// depth 2 with `LevelsOf` 2 reaches level 4, so it is refused when `kMaxMenuDepth` is below 4.
// Index - 1 stays valid after the erase, which removes only a later element.
std::optional<std::string> MenuEditor::MoveIn() {
    if (selection_.empty()) return std::string(kSelectFirst);
    std::vector<MenuEntry>& level = Level(selection_);
    const std::size_t index = selection_.back();
    if (index == 0 || level[index - 1].Kind != MenuEntryKind::Submenu) {
        return std::string("Only an entry just below a submenu can be moved into it...");
    }
    // The entry's first level goes one deeper.
    if (static_cast<int>(selection_.size()) + LevelsOf(level[index]) > kMaxMenuDepth) return TooDeep();
    MenuEntry moved = std::move(level[index]);
    level.erase(level.begin() + static_cast<std::ptrdiff_t>(index));
    std::vector<MenuEntry>& into = level[index - 1].Entries;
    into.push_back(std::move(moved));
    selection_.back() = index - 1;
    selection_.push_back(into.size() - 1);
    return std::nullopt;
}

// The entry goes into its parent's level just after the submenu that held it. Selection {1, 3}
// becomes bar index 2 with selection {2}. A separator would reach the bar from depth 2, so it is
// refused there.
std::optional<std::string> MenuEditor::MoveOut() {
    if (selection_.empty()) return std::string(kSelectFirst);
    if (selection_.size() == 1) return std::string("The entry is on the menu bar already...");
    std::vector<MenuEntry>& level = Level(selection_);
    if (level[selection_.back()].Kind == MenuEntryKind::Separator && selection_.size() == 2) {
        return std::string(kSeparatorOnBar);
    }
    MenuEntry moved = std::move(level[selection_.back()]);
    level.erase(level.begin() + static_cast<std::ptrdiff_t>(selection_.back()));
    selection_.pop_back();
    std::vector<MenuEntry>& outer = Level(selection_);
    const std::size_t at = selection_.back() + 1;
    outer.insert(outer.begin() + static_cast<std::ptrdiff_t>(at), std::move(moved));
    selection_.back() = at;
    return std::nullopt;
}

// The File menu's items are numbered from count + 1. They are counted by placing the menu alone in
// a temporary menu, and the total is checked against the limit before anything is inserted. The
// menu goes first on the bar and is selected as {0}.
std::optional<std::string> MenuEditor::AddStandardFileMenu() {
    const int count = MenuItemCount(menu_);
    MenuEntry file = StandardFileMenu(count + 1);
    if (count + MenuItemCount({0, {file}}) > kMaxMenuItemsPerWindow) {
        return "The menu bar of a window may hold at most " + std::to_string(kMaxMenuItemsPerWindow) + " items...";
    }
    for (const MenuEntry& entry : file.Entries) {
        // The new items are not in the menu yet: number 0 compares them with every item there.
        if (auto conflict = ShortcutConflict(menu_, 0, entry.Shortcut)) return conflict;
    }
    menu_.Bar.insert(menu_.Bar.begin(), std::move(file));
    selection_ = {0};
    return std::nullopt;
}

std::optional<std::string> MenuEditor::SetCaption(std::string caption) {
    MenuEntry* entry = SelectedEntry();
    // A submenu has a caption, but a separator has none, so it is refused like an empty selection.
    if (entry == nullptr || entry->Kind == MenuEntryKind::Separator) return std::string(kSelectFirst);
    entry->Caption = std::move(caption);
    return std::nullopt;
}

std::optional<std::string> MenuEditor::SetShortcut(std::string shortcut) {
    MenuEntry* item = SelectedItem();
    if (item == nullptr) return std::string(kSelectItem);
    // The item's own number keeps it from conflicting with itself; a refused shortcut leaves the
    // old one in place.
    if (auto conflict = ShortcutConflict(menu_, item->Number, shortcut)) return conflict;
    item->Shortcut = std::move(shortcut);
    return std::nullopt;
}

// Each item field setter refuses a selection that is not an item and changes only the working
// copy.
std::optional<std::string> MenuEditor::SetChecked(bool checked) {
    MenuEntry* item = SelectedItem();
    if (item == nullptr) return std::string(kSelectItem);
    item->Checked = checked;
    return std::nullopt;
}

std::optional<std::string> MenuEditor::SetDisabled(bool disabled) {
    MenuEntry* item = SelectedItem();
    if (item == nullptr) return std::string(kSelectItem);
    item->Disabled = disabled;
    return std::nullopt;
}

std::optional<std::string> MenuEditor::SetDescription(std::string description) {
    MenuEntry* item = SelectedItem();
    if (item == nullptr) return std::string(kSelectItem);
    item->Description = std::move(description);
    return std::nullopt;
}

// "(none)" is always the first choice, followed by the shortcut names in `MenuShortcuts()` order.
std::vector<std::string> ShortcutChoices() {
    std::vector<std::string> choices{kNoShortcutChoice};
    for (const MenuShortcut& shortcut : MenuShortcuts()) choices.emplace_back(shortcut.Name);
    return choices;
}

// A window with no saved menu gets an empty bar carrying the window's number.
WindowMenu CommittedMenu(const Session& session, int window) {
    const WindowMenu* menu = session.Menus.For(window);
    return menu != nullptr ? *menu : WindowMenu{window, {}};
}

bool SaveWindowMenu(EditorSession& editor, const WindowMenu& menu, Ui& ui) {
    // A fault stops the save before the session is touched, and the editor stays in edit mode.
    if (const std::optional<std::string> fault = FindMenuFault(menu)) {
        ui.ShowMessage("The menu cannot be saved: " + *fault + "...", kMenuCaption, MessageStyle::Error);
        return false;
    }
    Session& session = editor.CurrentSession();
    // A copy of all menus gets this window's bar, and `ChangeMenus` commits it as one step with
    // the same selection before and after. On failure its reason is shown and the editor stays in
    // edit mode.
    ProjectMenus menus = session.Menus;
    menus.Set(menu);
    const EditorSelection& selection = editor.Selection();
    const FileStatus changed =
        ChangeMenus(session, std::move(menus), "Save menu of " + ElementName(selection), {selection, selection});
    if (!changed.Ok()) {
        ui.ShowMessage(changed.Reason, kMenuCaption, MessageStyle::Error);
        return false;
    }
    editor.Restore();
    return true;
}

}  // namespace gux
