// Opens a menu of a running program's menu bar as its mnemonic key would, for tools/example-screenshots.sh.
// Usage: gux_open_menu.exe "WINDOW TITLE" LETTER

#include <windows.h>

#include <cctype>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3 || argv[2][0] == '\0') {
        std::fputs("Usage: gux_open_menu.exe \"WINDOW TITLE\" LETTER\n", stderr);
        return 2;
    }
    const HWND window = FindWindowA(nullptr, argv[1]);
    if (window == nullptr) {
        std::fprintf(stderr, "gux_open_menu: no window titled \"%s\"\n", argv[1]);
        return 1;
    }
    SetForegroundWindow(window);
    // Alt and the letter: the system's keyboard menu opens the menu whose caption has that mnemonic.
    const auto letter = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(argv[2][0])));
    PostMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, letter);
    return 0;
}
