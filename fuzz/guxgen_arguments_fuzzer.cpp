#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "cli/fortran_build_order.h"

// Any arguments (the input split at NUL bytes) are either a command with the operands it takes or a problem to
// show. The same pieces, split again at the byte 0x01, are also the texts of Fortran sources: their build order
// must name each source exactly once, and be the same each time.

namespace {

std::vector<std::string> Split(std::string_view bytes, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = bytes.find(separator);
        pieces.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        bytes.remove_prefix(end + 1);
    }
}

bool TakesOperands(gux::GuxgenCommandKind kind, std::size_t count) {
    switch (kind) {
        case gux::GuxgenCommandKind::Help:
            return count == 0;
        case gux::GuxgenCommandKind::Generate:
        case gux::GuxgenCommandKind::Import:
            return count == 2;
        case gux::GuxgenCommandKind::Export:
            return count == 1 || count == 2;
        default:
            return count == 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> args = Split(bytes, '\0');
    const auto parsed = gux::ParseGuxgenCommand(args);
    if (const auto* command = std::get_if<gux::GuxgenCommand>(&parsed)) {
        if (!TakesOperands(command->Kind, command->Operands.size())) __builtin_trap();
        for (const std::string& operand : command->Operands) {
            if (gux::FolderPath(operand).empty()) __builtin_trap();
        }
    } else if (std::get<std::string>(parsed).empty()) {
        __builtin_trap();
    }

    std::vector<gux::FortranSource> sources;
    for (std::string& text : Split(bytes, '\x01')) {
        sources.push_back({"Source_" + std::to_string(sources.size()) + ".f90", std::move(text)});
    }
    std::sort(sources.begin(), sources.end(),
              [](const gux::FortranSource& a, const gux::FortranSource& b) { return a.Name < b.Name; });
    std::vector<std::string> order = gux::BuildOrder(sources);
    if (order != gux::BuildOrder(sources)) __builtin_trap();
    std::sort(order.begin(), order.end());
    std::vector<std::string> names;
    for (const gux::FortranSource& source : sources) names.push_back(source.Name);
    if (order != names) __builtin_trap();
    return 0;
}
