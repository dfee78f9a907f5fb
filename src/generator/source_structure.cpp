#include "generator/source_structure.h"

#include <charconv>
#include <optional>

namespace gux {
namespace {

// The structure lines as the handler writers write them (see WriteWindowSelect), with their leading blank.
constexpr std::string_view kSubroutinePrefix = " subroutine ";
constexpr std::string_view kWindowSelect = " \tselect case(WndNumber)";
constexpr std::string_view kWindowCasePrefix = " \t\tcase(";
constexpr std::string_view kControlCasePrefix = " \t\t\t\tcase(";
constexpr std::string_view kControlsEnd = " \t\t\tend select";
constexpr std::string_view kWindowsEnd = " \tend select";
// A subroutine without a select (a dummy body) ends here.
constexpr std::string_view kReturn = " return";

// The number N of a line "<prefix>N)".
std::optional<int> CaseNumber(std::string_view line, std::string_view prefix) {
    if (!line.starts_with(prefix) || !line.ends_with(")")) return std::nullopt;
    const std::string_view digits = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

// The name of a subroutine line: the text between "subroutine " and "(".
std::string SubroutineName(std::string_view line) {
    const std::string_view rest = line.substr(kSubroutinePrefix.size());
    return std::string(rest.substr(0, rest.find('(')));
}

// The block of `line`, when it opens one, given the block of the line before.
BlockKey BlockOf(std::string_view line, const BlockKey& previous) {
    if (line.starts_with(kSubroutinePrefix)) return {SubroutineName(line), 0, 0, SourcePart::Head};
    if (line == kWindowSelect) return {previous.Subroutine, 0, 0, SourcePart::Select};
    if (const auto window = CaseNumber(line, kWindowCasePrefix)) {
        return {previous.Subroutine, *window, 0, SourcePart::Window};
    }
    if (const auto control = CaseNumber(line, kControlCasePrefix)) {
        return {previous.Subroutine, previous.Window, *control, SourcePart::Control};
    }
    if (line == kControlsEnd) return {previous.Subroutine, previous.Window, 0, SourcePart::AfterControls};
    if (line == kWindowsEnd || (line == kReturn && previous.Part == SourcePart::Head)) {
        return {previous.Subroutine, 0, 0, SourcePart::Tail};
    }
    return previous;
}

}  // namespace

std::vector<LinePlace> PlacesOfLines(std::span<const std::string_view> lines) {
    std::vector<LinePlace> places;
    places.reserve(lines.size());
    LinePlace place;
    for (const std::string_view line : lines) {
        BlockKey block = BlockOf(line, place.Block);
        if (places.empty() || block != place.Block) {
            place = {std::move(block), 0};
        } else {
            ++place.Index;
        }
        places.push_back(place);
    }
    return places;
}

}  // namespace gux
