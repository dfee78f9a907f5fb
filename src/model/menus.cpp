/*
 * Checks, numbers and looks up the menu bars of a project's windows, kept as trees of MenuEntry
 * inside each WindowMenu. Each query or check flattens the items in menu order, an entry before
 * what it holds: ItemsOf gives read-only pointers, and CollectItems gives writable ones for
 * renumbering. No index is kept between calls. The shortcut names come from one table built on
 * first use and kept for the program's life, so the Name views handed out stay valid.
 */
#include "model/menus.h"

#include <algorithm>
#include <deque>
#include <map>

namespace gux {
namespace {

constexpr int kVirtualKeyF1 = 0x70;
constexpr int kVirtualKeyInsert = 0x2D;
constexpr int kVirtualKeyDelete = 0x2E;

// Names and shortcuts grow in step, and each shortcut's Name views the names element added with
// it.
struct ShortcutTable {
    std::deque<std::string> names;  // a deque: the views into it stay valid as it grows
    std::vector<MenuShortcut> shortcuts;

    void Add(std::string name, int virtualKey, bool control, bool shift, bool alt) {
        names.push_back(std::move(name));
        shortcuts.push_back({names.back(), virtualKey, control, shift, alt});
    }
};

// Builds the 105 shortcuts in the order MenuShortcuts lists them: Ctrl and Ctrl+Shift letters,
// Ctrl digits, plain, Shift and Ctrl F1 to F12, Alt+F4, then Del and Ins alone and with Shift or
// Ctrl. Letters and digits use their own character as the virtual key, so "Ctrl+Shift+S" is 'S'
// with Control and Shift set.
ShortcutTable MakeShortcutTable() {
    ShortcutTable table;
    for (char letter = 'A'; letter <= 'Z'; ++letter) table.Add(std::string("Ctrl+") + letter, letter, true, false, false);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        table.Add(std::string("Ctrl+Shift+") + letter, letter, true, true, false);
    }
    for (char digit = '0'; digit <= '9'; ++digit) table.Add(std::string("Ctrl+") + digit, digit, true, false, false);
    for (int key = 1; key <= 12; ++key) table.Add("F" + std::to_string(key), kVirtualKeyF1 + key - 1, false, false, false);
    for (int key = 1; key <= 12; ++key) {
        table.Add("Shift+F" + std::to_string(key), kVirtualKeyF1 + key - 1, false, true, false);
    }
    for (int key = 1; key <= 12; ++key) {
        table.Add("Ctrl+F" + std::to_string(key), kVirtualKeyF1 + key - 1, true, false, false);
    }
    table.Add("Alt+F4", kVirtualKeyF1 + 3, false, false, true);
    table.Add("Del", kVirtualKeyDelete, false, false, false);
    table.Add("Shift+Del", kVirtualKeyDelete, false, true, false);
    table.Add("Ctrl+Del", kVirtualKeyDelete, true, false, false);
    table.Add("Ins", kVirtualKeyInsert, false, false, false);
    table.Add("Shift+Ins", kVirtualKeyInsert, false, true, false);
    table.Add("Ctrl+Ins", kVirtualKeyInsert, true, false, false);
    return table;
}

const ShortcutTable& Shortcuts() {
    static const ShortcutTable table = MakeShortcutTable();
    return table;
}

// The pointers point into `menu` and hold only while it is not changed.
std::vector<const MenuEntry*> ItemsOf(const WindowMenu& menu) {
    std::vector<const MenuEntry*> items;
    std::vector<std::string_view> path;
    ForEachMenuEntry(
        menu.Bar,
        [&](const MenuEntry& entry, const std::vector<std::string_view>&) {
            if (entry.Kind == MenuEntryKind::Item) items.push_back(&entry);
        },
        path);
    return items;
}

// Walks the same entries as ItemsOf in the same order, but through non-const references, so
// CloseMenuNumberGaps can renumber in place.
void CollectItems(std::vector<MenuEntry>& entries, std::vector<MenuEntry*>& items) {
    for (MenuEntry& entry : entries) {
        if (entry.Kind == MenuEntryKind::Item) items.push_back(&entry);
        if (entry.Kind == MenuEntryKind::Submenu) CollectItems(entry.Entries, items);
    }
}

bool HoldsLineEnd(std::string_view text) {
    return text.find_first_of("\r\n\t") != std::string_view::npos;
}

// Returns the first fault of `entry`, and for a submenu of what it holds. `depth` is the entry's
// level with the bar as 1, so an entry at level 9 fails. Separators are checked only for depth and
// place. Submenus are checked for depth and caption before their contents. Items are checked for
// description and shortcut too.
std::optional<std::string> EntryFault(const MenuEntry& entry, int depth, bool onBar) {
    if (depth > kMaxMenuDepth) {
        return "submenus are nested deeper than " + std::to_string(kMaxMenuDepth) + " levels";
    }
    if (entry.Kind == MenuEntryKind::Separator) {
        if (onBar) return std::string("a separator cannot stand on the menu bar");
        return std::nullopt;
    }
    const std::string name = "\"" + PlainMenuCaption(entry.Caption) + "\"";
    if (entry.Caption.empty()) return std::string("a menu entry has no caption");
    if (entry.Caption.size() > kMaxMenuCaptionLength) {
        return "the caption " + name + " is longer than " + std::to_string(kMaxMenuCaptionLength) + " characters";
    }
    if (HoldsLineEnd(entry.Caption)) return "the caption " + name + " holds a TAB or a line end";
    if (entry.Kind == MenuEntryKind::Submenu) {
        for (const MenuEntry& inner : entry.Entries) {
            if (auto fault = EntryFault(inner, depth + 1, false)) return fault;
        }
        return std::nullopt;
    }
    if (entry.Description.size() > kMaxMenuDescriptionLength) {
        return "the description of " + name + " is longer than " + std::to_string(kMaxMenuDescriptionLength) +
               " characters";
    }
    if (HoldsLineEnd(entry.Description)) return "the description of " + name + " holds a TAB or a line end";
    // An empty shortcut means none, and a non-empty one must match a table name exactly, so
    // "ctrl+s" fails.
    if (!entry.Shortcut.empty() && FindMenuShortcut(entry.Shortcut) == nullptr) {
        return "the shortcut \"" + entry.Shortcut + "\" of " + name + " is not one a menu item can have";
    }
    return std::nullopt;
}

}  // namespace

MenuEntry MenuSeparator() {
    MenuEntry separator;
    separator.Kind = MenuEntryKind::Separator;
    return separator;
}

const WindowMenu* ProjectMenus::For(int window) const {
    for (const WindowMenu& menu : Windows) {
        if (menu.Window == window) return &menu;
    }
    return nullptr;
}

// lower_bound finds the first menu whose window is not below menu.Window. That menu is either this
// window's own, to replace or erase, or the place where a new one keeps Windows sorted. An empty
// bar for a window without a menu changes nothing.
void ProjectMenus::Set(WindowMenu menu) {
    const auto at = std::lower_bound(Windows.begin(), Windows.end(), menu.Window,
                                     [](const WindowMenu& held, int window) { return held.Window < window; });
    const bool held = at != Windows.end() && at->Window == menu.Window;
    if (menu.Bar.empty()) {
        if (held) Windows.erase(at);
    } else if (held) {
        *at = std::move(menu);
    } else {
        Windows.insert(at, std::move(menu));
    }
}

std::span<const MenuShortcut> MenuShortcuts() {
    return Shortcuts().shortcuts;
}

const MenuShortcut* FindMenuShortcut(std::string_view name) {
    for (const MenuShortcut& shortcut : MenuShortcuts()) {
        if (shortcut.Name == name) return &shortcut;
    }
    return nullptr;
}

int MenuCommandId(const MenuEntry& item) {
    return (item.Exit ? kExitMenuCommandBase : kMenuCommandBase) + item.Number;
}

// Reverses MenuCommandId for ids in (base, base + kMaxMenuItemsPerWindow]. For example, 40003
// gives item 3, 50012 gives Exit item 12, and 40000 or 40501 give nothing.
std::optional<MenuCommand> MenuCommandOfId(int id) {
    if (id > kMenuCommandBase && id <= kMenuCommandBase + kMaxMenuItemsPerWindow) return MenuCommand{id - kMenuCommandBase, false};
    if (id > kExitMenuCommandBase && id <= kExitMenuCommandBase + kMaxMenuItemsPerWindow) {
        return MenuCommand{id - kExitMenuCommandBase, true};
    }
    return std::nullopt;
}

int MenuItemCount(const WindowMenu& menu) {
    return static_cast<int>(ItemsOf(menu).size());
}

const MenuEntry* FindMenuItem(const WindowMenu& menu, int number) {
    for (const MenuEntry* item : ItemsOf(menu)) {
        if (item->Number == number) return item;
    }
    return nullptr;
}

// Each '&' with a character after it is dropped and that character is kept. So "&&" yields one
// '&', "Save &As..." yields "Save As...", and a trailing lone '&' is dropped.
std::string PlainMenuCaption(std::string_view caption) {
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        else if (caption[i] == '&') continue;
        plain += caption[i];
    }
    return plain;
}

// Only the first item in menu order with that number is used, because the found.empty() test skips
// later matches. For example, Save As... under "&File" gives "File > Save As...".
std::string MenuItemPath(const WindowMenu& menu, int number) {
    std::string found;
    std::vector<std::string_view> path;
    ForEachMenuEntry(
        menu.Bar,
        [&](const MenuEntry& entry, const std::vector<std::string_view>& above) {
            if (entry.Kind != MenuEntryKind::Item || entry.Number != number || !found.empty()) return;
            for (std::string_view caption : above) found += PlainMenuCaption(caption) + " > ";
            found += PlainMenuCaption(entry.Caption);
        },
        path);
    return found;
}

std::optional<std::string> FindMenuFault(const WindowMenu& menu) {
    for (const MenuEntry& entry : menu.Bar) {
        if (auto fault = EntryFault(entry, 1, true)) return fault;
    }
    const std::vector<const MenuEntry*> items = ItemsOf(menu);
    const int count = static_cast<int>(items.size());
    if (count > kMaxMenuItemsPerWindow) {
        return "the menu bar holds " + std::to_string(count) + " items; a window may have at most " +
               std::to_string(kMaxMenuItemsPerWindow);
    }
    // Index 0 is unused, so a number indexes its own slot. Each number must lie in 1..count and
    // none may repeat, so passing this loop means the numbers are exactly 1 to count. For example,
    // three items numbered 1, 2, 4 fail at 4.
    std::vector<bool> numbered(static_cast<std::size_t>(count) + 1, false);
    for (const MenuEntry* item : items) {
        const std::string name = "\"" + PlainMenuCaption(item->Caption) + "\"";
        if (item->Number < 1 || item->Number > count) {
            return "the item " + name + " has the number " + std::to_string(item->Number) +
                   "; the items of a window are numbered from 1 to " + std::to_string(count);
        }
        if (numbered[static_cast<std::size_t>(item->Number)]) {
            return "the number " + std::to_string(item->Number) + " is given to more than one item";
        }
        numbered[static_cast<std::size_t>(item->Number)] = true;
    }
    // The keys view the items' own Shortcut strings. The first item with a shortcut claims it, and
    // a later duplicate is reported through ShortcutConflict. That call names the earlier owner,
    // since the numbers are now known to be unique.
    std::map<std::string_view, const MenuEntry*> shortcutOwners;
    for (const MenuEntry* item : items) {
        if (item->Shortcut.empty()) continue;
        const auto [at, added] = shortcutOwners.emplace(item->Shortcut, item);
        if (!added) return ShortcutConflict(menu, item->Number, item->Shortcut);
    }
    return std::nullopt;
}

// Skips the item numbered `number` itself, so an item keeping its own shortcut is no conflict.
std::optional<std::string> ShortcutConflict(const WindowMenu& menu, int number, std::string_view shortcut) {
    if (shortcut.empty()) return std::nullopt;
    for (const MenuEntry* item : ItemsOf(menu)) {
        if (item->Number == number || item->Shortcut != shortcut) continue;
        return "The shortcut " + std::string(shortcut) + " is already used by the item \"" +
               MenuItemPath(menu, item->Number) + "\" of this window.";
    }
    return std::nullopt;
}

// stable_sort keeps menu order among equal numbers. For example, items numbered 2, 5, 3 in menu
// order become 1, 3, 2.
void CloseMenuNumberGaps(WindowMenu& menu) {
    std::vector<MenuEntry*> items;
    CollectItems(menu.Bar, items);
    std::stable_sort(items.begin(), items.end(),
                     [](const MenuEntry* a, const MenuEntry* b) { return a->Number < b->Number; });
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->Number = static_cast<int>(i) + 1;
}

// `item` takes firstNumber by reference and post-increments it, so items are numbered in push
// order. With firstNumber 1, Open... is 1, Save 2, Save As... 3 and Exit 4, whose command id is
// 50004. The separator takes no number.
MenuEntry StandardFileMenu(int firstNumber) {
    const auto item = [&](std::string caption, std::string shortcut, std::string description) {
        MenuEntry entry;
        entry.Caption = std::move(caption);
        entry.Number = firstNumber++;
        entry.Shortcut = std::move(shortcut);
        entry.Description = std::move(description);
        return entry;
    };
    MenuEntry file;
    file.Kind = MenuEntryKind::Submenu;
    file.Caption = "&File";
    file.Entries.push_back(item("&Open...", "Ctrl+O", "Opens a file."));
    file.Entries.push_back(item("&Save", "Ctrl+S", "Saves the work in its file."));
    file.Entries.push_back(item("Save &As...", "", "Saves the work in a file chosen by the user."));
    file.Entries.push_back(MenuSeparator());
    MenuEntry exit = item("E&xit", "Alt+F4", "Ends the program.");
    exit.Exit = true;
    file.Entries.push_back(std::move(exit));
    return file;
}

// The result is rebuilt through Set, so it stays sorted by the new numbers, and of two menus
// mapped to one number the later wins. A window below 1, past newNumberOf's size, or mapped to 0
// loses its menu. For example, {1, 0, 2} drops window 2's menu and moves window 3's to 2.
ProjectMenus RenumberMenuWindows(const ProjectMenus& menus, std::span<const int> newNumberOf) {
    ProjectMenus renumbered;
    for (const WindowMenu& menu : menus.Windows) {
        const auto old = static_cast<std::size_t>(menu.Window);
        if (old < 1 || old > newNumberOf.size() || newNumberOf[old - 1] == 0) continue;
        WindowMenu moved = menu;
        moved.Window = newNumberOf[old - 1];
        renumbered.Set(std::move(moved));
    }
    return renumbered;
}

}  // namespace gux
