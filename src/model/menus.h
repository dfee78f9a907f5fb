#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The menu bars of a project's windows. The project file has no place for them: they are kept in a text file
// beside it (menu_file.h), and a project without that file has no menus at all.

namespace gux {

// How many items one window's menu bar may hold, and how deep submenus may nest (the bar is level 1).
inline constexpr int kMaxMenuItemsPerWindow = 500;
inline constexpr int kMaxMenuDepth = 8;
// The longest caption and description, in characters of Windows-1252.
inline constexpr std::size_t kMaxMenuCaptionLength = 100;
inline constexpr std::size_t kMaxMenuDescriptionLength = 200;

enum class MenuEntryKind { Item, Submenu, Separator };

// An entry of a menu bar or of a menu. Texts are Windows-1252, as the project's other texts.
struct MenuEntry {
    MenuEntryKind Kind = MenuEntryKind::Item;
    std::string Caption;      // items and submenus: "&" marks the mnemonic, "&&" is an ampersand
    // Items only.
    int Number = 0;           // 1 to the number of items of the window: the handler's ItemNumber
    std::string Shortcut;     // the name of one of MenuShortcuts(), or empty
    bool Checked = false;     // initially checked
    bool Disabled = false;    // initially disabled (grayed)
    bool Exit = false;        // the standard Exit item: after its handler it closes window 1, as the close box does
    std::string Description;  // one line, for the generated comment
    // Submenus only: what the submenu holds.
    std::vector<MenuEntry> Entries;

    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

// A separator between the entries of a menu.
MenuEntry MenuSeparator();

// The menu bar of one window.
struct WindowMenu {
    int Window = 0;               // the window's number, from 1
    std::vector<MenuEntry> Bar;   // its entries, left to right: submenus and items, no separators

    friend bool operator==(const WindowMenu&, const WindowMenu&) = default;
};

// The menu bars of a project: only windows that have one, in ascending window numbers.
struct ProjectMenus {
    std::vector<WindowMenu> Windows;

    [[nodiscard]] bool Empty() const { return Windows.empty(); }
    // The menu bar of window `window`, or null when it has none.
    [[nodiscard]] const WindowMenu* For(int window) const;
    // Sets the menu bar of window `window`; an empty bar removes it.
    void Set(WindowMenu menu);

    friend bool operator==(const ProjectMenus&, const ProjectMenus&) = default;
};

// A key combination an item may have: its name as the menu shows it and the menu file stores it, and the
// virtual key with its modifiers that an accelerator table needs.
struct MenuShortcut {
    std::string_view Name;  // "Ctrl+S", "Ctrl+Shift+S", "F5", "Del", ...
    int VirtualKey = 0;     // VK_ code: letters and digits are their upper-case character
    bool Control = false;
    bool Shift = false;
    bool Alt = false;
};

// Every shortcut an item may be given, in the order the editor lists them.
std::span<const MenuShortcut> MenuShortcuts();
// The shortcut named `name`, or null when there is none of that name.
const MenuShortcut* FindMenuShortcut(std::string_view name);

// Calls `visit(entry, path)` for every entry of `bar` in menu order (an entry before what it holds); `path` holds
// the captions of the submenus above the entry.
template <typename Visit>
void ForEachMenuEntry(const std::vector<MenuEntry>& bar, Visit visit, std::vector<std::string_view>& path) {
    for (const MenuEntry& entry : bar) {
        visit(entry, static_cast<const std::vector<std::string_view>&>(path));
        if (entry.Kind != MenuEntryKind::Submenu) continue;
        path.push_back(entry.Caption);
        ForEachMenuEntry(entry.Entries, visit, path);
        path.pop_back();
    }
}

// The command id of a menu item, in the resource script and in WM_COMMAND: 40000 + its number, or 50000 + its
// number for the standard Exit item, which the run-time library closes window 1 after.
inline constexpr int kMenuCommandBase = 40000;
inline constexpr int kExitMenuCommandBase = 50000;
int MenuCommandId(const MenuEntry& item);

// The item a menu command id stands for: its number and whether it is an Exit item; nothing for another id.
struct MenuCommand {
    int Number = 0;
    bool Exit = false;
};
std::optional<MenuCommand> MenuCommandOfId(int id);

// The number of items of a menu bar (separators and submenus are not items).
int MenuItemCount(const WindowMenu& menu);
// The item numbered `number`, or null.
const MenuEntry* FindMenuItem(const WindowMenu& menu, int number);

// A caption as the user reads it: every "&" that marks a mnemonic removed, "&&" read as "&".
std::string PlainMenuCaption(std::string_view caption);
// The path of item `number` as the user reads it: "File > Save As...". Empty when there is no such item.
std::string MenuItemPath(const WindowMenu& menu, int number);

// Why `menu` cannot be kept, or nothing when it can: every item numbered once from 1 to the count, captions and
// descriptions within their lengths and without line ends, known shortcuts, no shortcut used twice, no separator
// on the bar, no nesting deeper than kMaxMenuDepth, at most kMaxMenuItemsPerWindow items.
std::optional<std::string> FindMenuFault(const WindowMenu& menu);

// Why item `number` of `menu` cannot take shortcut `shortcut`: another item of the window has it. The message
// names that item by its path. Nothing when it can (an empty shortcut always can).
std::optional<std::string> ShortcutConflict(const WindowMenu& menu, int number, std::string_view shortcut);

// Numbers the items again from 1 in the order of their present numbers, as controls are numbered again after one
// is deleted: the items keep their order, and no number is left out.
void CloseMenuNumberGaps(WindowMenu& menu);

// The standard "&File" menu to start from: Open..., Save, Save As..., a separator and Exit, its items numbered
// from `firstNumber`.
MenuEntry StandardFileMenu(int firstNumber);

// The menus after the windows of the project were renumbered: `newNumberOf[old - 1]` is the new number of old
// window `old`, 0 when it was deleted (its menu goes with it).
ProjectMenus RenumberMenuWindows(const ProjectMenus& menus, std::span<const int> newNumberOf);

}  // namespace gux
