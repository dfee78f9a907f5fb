#pragma once

#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <unordered_map>
#include <vector>

#include "model/records.h"
#include "session/editor_selection.h"
#include "shell/structure_tree_items.h"

namespace gux {

// A tree view showing the project's elements, each item carrying its code as lParam. An item's children are
// inserted when it is first opened, by the user or by a selection inside it: Wine's tree view looks every item it
// is handed up in a list of all its items, so a tree of tens of thousands of controls filled at once took most of
// the time of loading a large project.
class StructureTree {
public:
    void Attach(HWND tree) { tree_ = tree; }
    [[nodiscard]] HWND Hwnd() const { return tree_; }

    // Empties the tree.
    void Clear();
    // Fills the tree with the project's elements in place of what it held, then opens and selects the item with
    // `codeToSelect` (the program item when no item has it).
    void Show(const Project& project, int codeToSelect);
    // The same, selecting the item that shows `selection` (ItemShowing).
    void Show(const Project& project, const EditorSelection& selection);
    // Inserts the children of an item that is opening for the first time. True when `header` was this tree's
    // TVN_ITEMEXPANDING; the expansion goes on either way.
    bool OnNotify(const NMHDR& header);

private:
    void Fill(std::vector<StructureTreeItem> items, int selected);
    // Inserts the children of item `index` (the roots for -1) unless they are in the tree already.
    void InsertChildrenOf(int index);

    HWND tree_ = nullptr;
    std::vector<StructureTreeItem> items_;
    // The children of item i are childOrder_[childStart_[i + 1] .. childStart_[i + 2]); the roots come first.
    std::vector<int> childStart_;
    std::vector<int> childOrder_;
    std::vector<HTREEITEM> handles_;  // nullptr until inserted
    // Items in the tree whose children are not yet.
    std::unordered_map<HTREEITEM, int> unopened_;
};

}  // namespace gux
