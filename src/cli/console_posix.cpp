#include "cli/console.h"

namespace gux {

// A POSIX program gets its arguments as the bytes of the file names, which are UTF-8 on any current system.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

void UseUtf8Console() {}

}  // namespace gux
