#pragma once

#include <windows.h>

#include "model/records.h"
#include "session/editor_selection.h"

namespace gux {

// Empties the tree (TVM_DELETEITEM on TVI_ROOT).
void ClearStructureTree(HWND tree);

// Fills the empty tree with the project's elements, each item carrying its code as lParam, then expands and
// selects the item with `codeToSelect` (the program item when no item has it).
void RebuildStructureTree(HWND tree, const Project& project, int codeToSelect);
// The same, selecting the item that shows `selection` (ItemShowing).
void RebuildStructureTree(HWND tree, const Project& project, const EditorSelection& selection);

}  // namespace gux
