#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generator/source_structure.h"

// Keeping the lines a user wrote into a generated handler source when it is generated anew. The user's lines are
// the lines of the file that are not generated text; each goes after the generated line it followed, found again in
// the new text by its block and its index in the block.

namespace gux {

// A line the user added to a generated handler source.
struct UserLine {
    std::optional<LinePlace> After;  // the nearest generated line before it; nothing: it comes before all of them
    bool AfterLastOfBlock = false;   // that line is the last of its block
    std::string Text;                // as the user wrote it, without its line end
};

// The user's lines of `current`, a handler source as it is on disk: those not on a longest common subsequence of
// its lines and the lines of `generated`, the text it was generated as. Lines are compared whole, without their
// line ends (LF or CR LF) and the blanks and TABs that end them. A generated line the user edited is thus one of the
// user's lines, kept beside the line generated anew.
std::vector<UserLine> FindUserLines(std::string_view current, std::string_view generated);

// The number of blocks that hold user lines.
int CountBlocks(std::span<const UserLine> userLines);

// User lines whose block the new text does not have, in their order.
struct RemovedCode {
    BlockKey Block;
    std::vector<std::string> Lines;
};

struct MergedSource {
    std::string Text;
    std::vector<RemovedCode> Removed;  // one entry per block, in the order of the old text
};

// `generated` (lines ending in CR LF) with `userLines` inserted, each after the line of its block with the same
// index: after the block's last line when the index is beyond it or was the last of the old block, so that code
// after a block's comment stays after it when the comment grows. Lines of one place keep their order. An empty
// `generated` keeps no line: all of them are removed.
MergedSource PlaceUserLines(std::span<const UserLine> userLines, std::string_view generated);

}  // namespace gux
