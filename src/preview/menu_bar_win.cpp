/*
 * Builds a Win32 menu bar from the model by appending each entry in order. Submenus become popups
 * filled through the same recursion.
 */
#include "preview/menu_bar_win.h"

#include <string>
#include <vector>

namespace gux::preview {
namespace {

void AppendEntries(HMENU target, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& entry : entries) {
        switch (entry.Kind) {
            case MenuEntryKind::Separator:
                AppendMenuA(target, MF_SEPARATOR, 0, nullptr);
                break;
            case MenuEntryKind::Submenu: {
                // The popup is filled before it is appended. Its handle goes in the id slot, as
                // MF_POPUP requires.
                HMENU popup = CreatePopupMenu();
                AppendEntries(popup, entry.Entries);
                AppendMenuA(target, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), entry.Caption.c_str());
                break;
            }
            case MenuEntryKind::Item: {
                // A TAB before the shortcut makes Win32 align the shortcut text to the right of
                // the caption.
                const std::string text = entry.Shortcut.empty() ? entry.Caption : entry.Caption + "\t" + entry.Shortcut;
                const UINT flags = MF_STRING | (entry.Checked ? MF_CHECKED : 0U) | (entry.Disabled ? MF_GRAYED : 0U);
                AppendMenuA(target, flags, static_cast<UINT_PTR>(MenuCommandId(entry)), text.c_str());
                break;
            }
        }
    }
}

}  // namespace

HMENU MenuBarFromModel(const WindowMenu& menu) {
    // An empty bar returns null before any menu is created.
    if (menu.Bar.empty()) return nullptr;
    HMENU bar = CreateMenu();
    AppendEntries(bar, menu.Bar);
    return bar;
}

}  // namespace gux::preview
