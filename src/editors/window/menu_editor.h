#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/framework/editor_session.h"
#include "model/menus.h"
#include "session/ui.h"

// The window editor's "Menu" tab: the working copy of one window's menu bar, changed by the page's commands in
// edit mode and saved as one step.

namespace gux {

// Where an entry is: its index on the bar, then in each submenu down to it. Empty: no entry.
using MenuPath = std::vector<std::size_t>;

// The caption of new entries.
inline constexpr const char* kNewMenuItemCaption = "New Item";
inline constexpr const char* kNewSubmenuCaption = "New Menu";
// What the tree shows for a separator.
inline constexpr const char* kSeparatorLabel = "----------------";

// The entry of `menu` at `path`, or null when the path names none.
const MenuEntry* MenuEntryAt(const WindowMenu& menu, const MenuPath& path);

// An entry's line in the page's tree: its caption (the "&" that marks the mnemonic kept, for the tree to draw it
// underlined), and an item's shortcut after a TAB.
std::string MenuTreeLabel(const MenuEntry& entry);

class MenuEditor {
public:
    explicit MenuEditor(WindowMenu menu) : menu_(std::move(menu)) {}

    [[nodiscard]] const WindowMenu& Menu() const { return menu_; }
    [[nodiscard]] const MenuPath& Selection() const { return selection_; }
    // Selects the entry at `path`; a path that names none selects nothing.
    void Select(MenuPath path);
    // The selected entry, or null.
    [[nodiscard]] const MenuEntry* Selected() const;

    // Each command returns why it was refused (a message for the user), or nothing when it was done; the entry it
    // added or moved is selected afterwards.
    // A new item, numbered after every other, after the selected entry (at the end of the bar when none is).
    std::optional<std::string> AddItem();
    // A new empty submenu after the selected entry.
    std::optional<std::string> AddSubmenu();
    // A separator after the selected entry, which must be in a menu.
    std::optional<std::string> AddSeparator();
    // The selected entry and what it holds; the items after it close up their numbers.
    std::optional<std::string> Delete();
    // The selected entry before or after its neighbour.
    std::optional<std::string> MoveUp();
    std::optional<std::string> MoveDown();
    // The selected entry into the submenu just above it, as its last entry.
    std::optional<std::string> MoveIn();
    // The selected entry out of its submenu, just after it.
    std::optional<std::string> MoveOut();
    // The standard File menu first on the bar, its items numbered after the others.
    std::optional<std::string> AddStandardFileMenu();

    // The fields of the selected item or submenu (a submenu has only its caption).
    std::optional<std::string> SetCaption(std::string caption);
    // `shortcut` is a name of MenuShortcuts() or empty; one another item of the window has is refused.
    std::optional<std::string> SetShortcut(std::string shortcut);
    std::optional<std::string> SetChecked(bool checked);
    std::optional<std::string> SetDisabled(bool disabled);
    std::optional<std::string> SetDescription(std::string description);

private:
    // The entries the selected one stands among, and its index there.
    std::vector<MenuEntry>& Level(const MenuPath& path);
    MenuEntry* SelectedEntry();
    MenuEntry* SelectedItem();
    std::optional<std::string> Insert(MenuEntry entry);

    WindowMenu menu_;
    MenuPath selection_;
};

// The choices of the shortcut dropdown: "(none)", then every name of MenuShortcuts().
inline constexpr const char* kNoShortcutChoice = "(none)";
std::vector<std::string> ShortcutChoices();

// The menu bar of the editor's window as saved.
WindowMenu CommittedMenu(const Session& session, int window);
// "Save Parameters Values" on the "Menu" tab: `menu` checked (a fault is told to the user and nothing is saved),
// then made the window's menu bar as one step, the editor back in view mode.
bool SaveWindowMenu(EditorSession& editor, const WindowMenu& menu, Ui& ui);

}  // namespace gux
