#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/build_program.h"

// What guxgen's arguments ask for, read without touching any file.

namespace gux {

enum class GuxgenCommandKind { Help, Show, Check, Default, Generate, Build, Export, Import };

struct GuxgenCommand {
    GuxgenCommandKind Kind = GuxgenCommandKind::Help;
    std::vector<std::string> Operands;  // the files or folders named, in order: as many as the command takes
    std::string Home;                   // generate: the program folder of --home, empty when not given
    bool DiscardUserCode = false;       // generate: --discard-user-code
    std::optional<BuildArchitecture> Architecture;  // build: --arch
    bool Debug = false;                             // build: --debug
};

// The command `args` (the arguments after the program's name) ask for, or the problem to show above the usage.
std::variant<GuxgenCommand, std::string> ParseGuxgenCommand(const std::vector<std::string>& args);

// An absolute path without "." or ".." and without a closing separator, so that its name is the folder's; the
// argument is UTF-8 text.
std::filesystem::path FolderPath(const std::string& argument);

}  // namespace gux
