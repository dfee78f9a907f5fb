#pragma once

#include <optional>
#include <string>
#include <vector>

// guxgen's arguments and output as UTF-8 text, so that a path keeps every letter of a user's folder names: on
// Windows the arguments come from the wide command line and the console is told to show UTF-8.

namespace gux {

// The arguments after the program's name, in UTF-8; PathFromUtf8 makes a path of one.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// The value of the environment variable `name` in UTF-8, or nothing when it is not set.
std::optional<std::string> Utf8EnvironmentVariable(const char* name);

// Makes the console show the UTF-8 text written to standard output and standard error.
void UseUtf8Console();

}  // namespace gux
