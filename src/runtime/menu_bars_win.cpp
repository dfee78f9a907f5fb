#include "runtime/menu_bars_win.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "model/capacities.h"
#include "model/menus.h"
#include "preview/preview_state_win.h"
#include "runtime/long_work_win.h"
#include "runtime/user_code.h"

namespace gux::runtime {
namespace {

std::string ResourceName(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

// The number of the program's window `window`, or 0.
int NumberOfWindow(HWND window) {
    if (window == nullptr) return 0;
    const preview::Preview& preview = preview::Preview::Instance();
    for (int number = 1; number <= kMaxWindows; ++number) {
        if (preview.WindowHandle(number) == window) return number;
    }
    return 0;
}

// The accelerator table of window `number`, loaded at its first use (the loader frees resource tables at exit).
HACCEL AcceleratorsOf(int number) {
    static std::array<std::optional<HACCEL>, kMaxWindows> loaded;
    std::optional<HACCEL>& table = loaded.at(static_cast<std::size_t>(number - 1));
    if (!table) table = LoadAcceleratorsA(GetModuleHandleA(nullptr), ResourceName("GUX_ACCEL_", number).c_str());
    return *table;
}

// The menu bar of window `window` and the command id of its item `item`, which is 40000 + item, or 50000 + item
// for the Exit item; nothing when the window is not open, has no menu or no such item.
std::optional<std::pair<HMENU, UINT>> MenuItemOf(std::int32_t window, std::int32_t item) {
    if (window < 1 || window > kMaxWindows || item < 1 || item > kMaxMenuItemsPerWindow) return std::nullopt;
    const HWND handle = preview::Preview::Instance().WindowHandle(window);
    const HMENU menu = handle != nullptr ? GetMenu(handle) : nullptr;
    if (menu == nullptr) return std::nullopt;
    for (const int base : {kMenuCommandBase, kExitMenuCommandBase}) {
        const UINT id = static_cast<UINT>(base + item);
        if (GetMenuState(menu, id, MF_BYCOMMAND) != static_cast<UINT>(-1)) return std::pair{menu, id};
    }
    return std::nullopt;
}

}  // namespace

HMENU LoadMenuBar(int number) {
    return LoadMenuA(GetModuleHandleA(nullptr), ResourceName("GUX_MENU_", number).c_str());
}

bool TranslateMenuShortcut(MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    const HWND active = GetActiveWindow();
    const int number = NumberOfWindow(active);
    if (number == 0) return false;
    const HACCEL table = AcceleratorsOf(number);
    return table != nullptr && TranslateAcceleratorA(active, table, &message) != 0;
}

void RunMenuCommand(int number, int id) {
    const std::optional<MenuCommand> command = MenuCommandOfId(id);
    if (!command) return;
    std::int32_t window = number;
    std::int32_t item = command->Number;
    {
        const HandlerScope running;
        menuitemselected_(&window, &item);
    }
    if (command->Exit) {
        if (const HWND first = preview::Preview::Instance().WindowHandle(1)) {
            PostMessageA(first, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
    }
}

}  // namespace gux::runtime

extern "C" {

// Checks (`on` non-zero) or unchecks item `item` of the menu bar of window `window`.
void gux_rt_check_menu_item(std::int32_t window, std::int32_t item, std::int32_t on) {
    const auto found = gux::runtime::MenuItemOf(window, item);
    if (!found) return;
    CheckMenuItem(found->first, found->second, MF_BYCOMMAND | (on != 0 ? MF_CHECKED : MF_UNCHECKED));
    DrawMenuBar(gux::preview::Preview::Instance().WindowHandle(window));
}

// Enables (`on` non-zero) or disables (grays) item `item` of the menu bar of window `window`.
void gux_rt_enable_menu_item(std::int32_t window, std::int32_t item, std::int32_t on) {
    const auto found = gux::runtime::MenuItemOf(window, item);
    if (!found) return;
    EnableMenuItem(found->first, found->second, MF_BYCOMMAND | (on != 0 ? MF_ENABLED : MF_GRAYED));
    DrawMenuBar(gux::preview::Preview::Instance().WindowHandle(window));
}
}
