#include <windows.h>
// shellapi.h needs the types of windows.h
#include <shellapi.h>

#include "cli/console.h"
#include "model/unicode_text.h"

namespace gux {

// `argv` went through the ANSI code page, which lacks most letters: the wide command line has them all.
std::vector<std::string> Utf8Arguments(int, char**) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

void UseUtf8Console() {
    SetConsoleOutputCP(CP_UTF8);
}

}  // namespace gux
