/*
 * Builds MenuEntry values for test tables. Item fills caption, number, shortcut and description on
 * a default entry, and Submenu sets the submenu kind, a caption and the child entries.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/menus.h"

// Menu entries written briefly in the tests' tables.

namespace gux {

// Kind is left at its default, so this relies on a default MenuEntry being an item.
inline MenuEntry Item(std::string caption, int number, std::string shortcut = {}, std::string description = {}) {
    MenuEntry item;
    item.Caption = std::move(caption);
    item.Number = number;
    item.Shortcut = std::move(shortcut);
    item.Description = std::move(description);
    return item;
}

inline MenuEntry Submenu(std::string caption, std::vector<MenuEntry> entries) {
    MenuEntry submenu;
    submenu.Kind = MenuEntryKind::Submenu;
    submenu.Caption = std::move(caption);
    submenu.Entries = std::move(entries);
    return submenu;
}

}  // namespace gux
