/*
 * Turns guxgen's argument words into a GuxgenCommand or a message saying what is wrong.
 * CommandNamed dispatches on the first word: the help words, a table of commands taking exactly
 * one operand, export and import checked by argument count, and generate and build through their
 * own loops that pick options out from among the operands. ParseGuxgenCommand then rejects any
 * empty operand, whatever the command. FolderPath is independent of parsing and turns one argument
 * into an absolute, normalised folder path.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>
#include <utility>

#include "model/unicode_text.h"

namespace gux {
namespace {

// Shared by an empty --home value and by an empty operand of any command.
constexpr const char* kEmptyName = "an empty argument names no file or folder";

GuxgenCommand CommandOf(GuxgenCommandKind kind, std::vector<std::string> operands = {}) {
    GuxgenCommand command;
    command.Kind = kind;
    command.Operands = std::move(operands);
    return command;
}

// Options may come before, between or after the operands; any other word, even one starting with
// "-", becomes an operand, so a misspelt option counts toward the two operands.
std::variant<GuxgenCommand, std::string> GenerateCommand(const std::vector<std::string>& args) {
    GuxgenCommand command = CommandOf(GuxgenCommandKind::Generate);
    bool homeGiven = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--discard-user-code") {
            command.DiscardUserCode = true;
        } else if (args[i] != "--home") {
            command.Operands.push_back(args[i]);
        } else if (i + 1 < args.size() && !homeGiven) {
            command.Home = args[++i];
            homeGiven = true;
            if (command.Home.empty()) return kEmptyName;
        } else {
            return "\"--home\" takes one PROGRAM_FOLDER, once";
        }
    }
    if (command.Operands.size() != 2) return "\"generate\" takes PROJECT_FOLDER and TARGET_FOLDER";
    return command;
}

// Matches the exact text that ArchitectureOption gives for each of the two architectures; any
// other word gives nothing.
std::optional<BuildArchitecture> ArchitectureNamed(std::string_view option) {
    for (const BuildArchitecture architecture : {BuildArchitecture::X86, BuildArchitecture::X64}) {
        if (ArchitectureOption(architecture) == option) return architecture;
    }
    return std::nullopt;
}

std::variant<GuxgenCommand, std::string> BuildCommand(const std::vector<std::string>& args) {
    GuxgenCommand command = CommandOf(GuxgenCommandKind::Build);
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--debug") {
            command.Debug = true;
            continue;
        }
        if (args[i] != "--arch") {
            command.Operands.push_back(args[i]);
            continue;
        }
        // The word after "--arch" is consumed even when it names no architecture; a missing word,
        // an unknown one, or a second "--arch" (even naming the same architecture) all end in the
        // same error.
        const std::optional<BuildArchitecture> named =
            i + 1 < args.size() ? ArchitectureNamed(args[++i]) : std::nullopt;
        if (!named || command.Architecture) return "\"--arch\" takes x86 or x64, once";
        command.Architecture = named;
    }
    if (command.Operands.size() != 1) return "\"build\" takes one TARGET_FOLDER";
    return command;
}

std::variant<GuxgenCommand, std::string> CommandNamed(const std::vector<std::string>& args) {
    if (args.empty()) return "no command given";
    const std::string& name = args[0];
    if (name == "-h" || name == "--help" || name == "help") return CommandOf(GuxgenCommandKind::Help);
    // Each of these takes exactly one operand, so "show a b" is refused here rather than by a
    // later check.
    constexpr std::array<std::pair<std::string_view, GuxgenCommandKind>, 3> kOneFileCommands{{
        {"show", GuxgenCommandKind::Show},
        {"check", GuxgenCommandKind::Check},
        {"default", GuxgenCommandKind::Default},
    }};
    for (const auto& [word, kind] : kOneFileCommands) {
        if (name != word) continue;
        if (args.size() != 2) return "\"" + name + "\" takes exactly one argument";
        return CommandOf(kind, {args[1]});
    }
    if (name == "export") {
        // The optional OUTPUT.json makes one or two operands valid.
        if (args.size() != 2 && args.size() != 3) return "\"export\" takes PROJECT and an optional OUTPUT.json";
        return CommandOf(GuxgenCommandKind::Export, {args.begin() + 1, args.end()});
    }
    if (name == "import") {
        if (args.size() != 3) return "\"import\" takes INPUT.json and OUTPUT.gux";
        return CommandOf(GuxgenCommandKind::Import, {args.begin() + 1, args.end()});
    }
    if (name == "generate") return GenerateCommand(args);
    if (name == "build") return BuildCommand(args);
    return "unknown command \"" + name + "\"";
}

}  // namespace

std::variant<GuxgenCommand, std::string> ParseGuxgenCommand(const std::vector<std::string>& args) {
    // Help has no operands, so it always passes this check.
    auto parsed = CommandNamed(args);
    if (const auto* command = std::get_if<GuxgenCommand>(&parsed)) {
        // An empty name would be taken for the current folder, or stop the program when made absolute.
        if (std::any_of(command->Operands.begin(), command->Operands.end(),
                        [](const std::string& operand) { return operand.empty(); })) {
            return kEmptyName;
        }
    }
    return parsed;
}

std::filesystem::path FolderPath(const std::string& argument) {
    std::error_code error;
    // When the absolute path cannot be formed, the argument is kept as given, still relative.
    std::filesystem::path path = std::filesystem::absolute(PathFromUtf8(argument), error);
    if (error) path = PathFromUtf8(argument);
    // A closing separator leaves an empty file name: "/x/proj/" normalises to "/x/proj/", whose
    // parent_path is "/x/proj"; "/x/proj/.." gives "/x/" and so "/x".
    path = path.lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

}  // namespace gux
