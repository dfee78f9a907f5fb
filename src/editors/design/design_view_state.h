#pragma once

#include <vector>

#include "editors/design/design_commands.h"

// What the design view keeps while the wizard runs, beyond one opening of a window's editor: the copied
// controls (pasted into any window), the grid, and the selection, which comes back when the same window's
// design view opens again (after an undo, for instance).

namespace gux::design {

struct DesignViewState {
    DesignClipboard Clipboard;
    SnapGrid Grid;
    int SelectionWindow = 0;
    std::vector<ControlRef> Selection;
};

}  // namespace gux::design
