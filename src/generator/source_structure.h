#pragma once

#include <compare>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The select structure of a generated handler source, read back from its text: which subroutine, window case,
// control case and part of it each generated line belongs to.

namespace gux {

enum class SourcePart {
    Head,           // the subroutine and declaration lines and the header comment, or a dummy body
    Select,         // the line that opens the select over the windows
    Window,         // a window's case, before the select over its controls
    Control,        // a control's case
    AfterControls,  // the end of the select over a window's controls
    Tail,           // the end of the select over the windows, return, end, and what follows up to the next subroutine
};

// A block of a handler source. The generated program calls a handler with the numbers of the window and the
// control, and the user's code names controls by number: a block is identified by numbers, not by captions.
struct BlockKey {
    std::string Subroutine;  // empty before the first subroutine
    int Window = 0;          // the window case's number; 0 outside a window case
    int Control = 0;         // the control case's number; 0 outside a control case
    SourcePart Part = SourcePart::Head;
    friend auto operator<=>(const BlockKey&, const BlockKey&) = default;
};

// Where a generated line stands: its block and its index in the run of lines of that block.
struct LinePlace {
    BlockKey Block;
    int Index = 0;
};

// The place of every line of a generated handler source; `lines` are its lines without their line ends.
std::vector<LinePlace> PlacesOfLines(std::span<const std::string_view> lines);

}  // namespace gux
