#include "generator/user_code_merge.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "generator/line_matching.h"

namespace gux {
namespace {

// The lines of `text` without their line ends; a last line without one counts too.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// The lines as they are compared: an editor may strip the blanks and TABs that end a line, or add some, and that
// does not make a line the user's.
std::vector<std::string_view> WithoutTrailingBlanks(std::vector<std::string_view> lines) {
    for (std::string_view& line : lines) {
        const std::size_t end = line.find_last_not_of(" \t");
        line = end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
    }
    return lines;
}

// Lines that differ only in the blanks that end them compare equal, so the search may pair a generated line with a
// user's line of the same text near it. When a line between the neighbouring pairs is exactly the generated one, it
// is taken as generated instead: the user's line keeps its own bytes and generating again changes nothing (the
// lines in between keep their order whichever of them is paired).
void PreferExactMatches(std::span<const std::string_view> lines, std::span<const std::string_view> generated,
                        std::vector<std::size_t>& matches) {
    const auto size = static_cast<long>(lines.size());
    for (long line = 0; line < size; ++line) {
        const std::size_t match = matches[static_cast<std::size_t>(line)];
        if (match == kUnmatched || lines[static_cast<std::size_t>(line)] == generated[match]) continue;
        // The unpaired lines next to it, first before it, then after it.
        const auto exactBeside = [&](long step) -> std::optional<std::size_t> {
            for (long other = line + step; other >= 0 && other < size; other += step) {
                const auto at = static_cast<std::size_t>(other);
                if (matches[at] != kUnmatched) break;
                if (lines[at] == generated[match]) return at;
            }
            return std::nullopt;
        };
        if (const std::optional<std::size_t> exact = exactBeside(-1) ? exactBeside(-1) : exactBeside(1)) {
            matches[*exact] = match;
            matches[static_cast<std::size_t>(line)] = kUnmatched;
        }
    }
}

// A run of generated lines with one block key.
struct Block {
    std::size_t First = 0;
    int Size = 0;
};

std::map<BlockKey, Block> BlocksOf(const std::vector<LinePlace>& places) {
    std::map<BlockKey, Block> blocks;
    Block* current = nullptr;
    for (std::size_t line = 0; line < places.size(); ++line) {
        // The lines of a block mostly follow one another: the map is searched once per run of them.
        if (line == 0 || places[line].Block != places[line - 1].Block) {
            current = &blocks.try_emplace(places[line].Block, Block{line, 0}).first->second;
        }
        ++current->Size;
    }
    return blocks;
}

}  // namespace

std::vector<UserLine> FindUserLines(std::string_view current, std::string_view generated) {
    const std::vector<std::string_view> lines = SplitLines(current);
    const std::vector<std::string_view> generatedLines = SplitLines(generated);
    std::vector<std::size_t> matches = MatchLines(WithoutTrailingBlanks(lines), WithoutTrailingBlanks(generatedLines));
    PreferExactMatches(lines, generatedLines, matches);
    const std::vector<LinePlace> places = PlacesOfLines(generatedLines);
    const std::map<BlockKey, Block> blocks = BlocksOf(places);

    std::vector<UserLine> userLines;
    std::optional<LinePlace> after;
    bool afterLast = false;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (const std::size_t match = matches[line]; match != kUnmatched) {
            after = places[match];
            afterLast = after->Index == blocks.at(after->Block).Size - 1;
        } else {
            userLines.push_back({after, afterLast, std::string(lines[line])});
        }
    }
    return userLines;
}

int CountBlocks(std::span<const UserLine> userLines) {
    std::set<BlockKey> blocks;
    for (const UserLine& line : userLines) blocks.insert(line.After ? line.After->Block : BlockKey{});
    return static_cast<int>(blocks.size());
}

MergedSource PlaceUserLines(std::span<const UserLine> userLines, std::string_view generated) {
    const std::vector<std::string_view> lines = SplitLines(generated);
    const std::map<BlockKey, Block> blocks = BlocksOf(PlacesOfLines(lines));

    MergedSource merged;
    std::vector<std::string_view> atStart;
    std::vector<std::vector<std::string_view>> afterLine(lines.size());
    for (const UserLine& line : userLines) {
        // An empty text (a source the new design does not have) has no place even for the lines before all others.
        if (!line.After && !lines.empty()) {
            atStart.push_back(line.Text);
            continue;
        }
        const BlockKey key = line.After ? line.After->Block : BlockKey{};
        const auto block = blocks.find(key);
        if (block == blocks.end()) {
            if (merged.Removed.empty() || merged.Removed.back().Block != key) merged.Removed.push_back({key, {}});
            merged.Removed.back().Lines.push_back(line.Text);
            continue;
        }
        const int last = block->second.Size - 1;
        const int index = line.AfterLastOfBlock ? last : std::min(line.After->Index, last);
        afterLine[block->second.First + static_cast<std::size_t>(index)].push_back(line.Text);
    }

    const auto put = [&merged](std::string_view line) { merged.Text.append(line).append("\r\n"); };
    std::for_each(atStart.begin(), atStart.end(), put);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        put(lines[line]);
        std::for_each(afterLine[line].begin(), afterLine[line].end(), put);
    }
    return merged;
}

}  // namespace gux
