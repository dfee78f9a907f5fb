#include <cstdlib>

#include "cli/console.h"

namespace gux {

// A POSIX program gets its arguments as the bytes of the file names, which are UTF-8 on any current system.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

std::optional<std::string> Utf8EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void UseUtf8Console() {}

}  // namespace gux
