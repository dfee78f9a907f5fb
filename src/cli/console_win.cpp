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

// The narrow environment went through the ANSI code page too.
std::optional<std::string> Utf8EnvironmentVariable(const char* name) {
    const wchar_t* value = _wgetenv(WideFromUtf8(name).c_str());
    return value != nullptr ? std::optional<std::string>(Utf8FromWide(value)) : std::nullopt;
}

void UseUtf8Console() {
    SetConsoleOutputCP(CP_UTF8);
}

}  // namespace gux
