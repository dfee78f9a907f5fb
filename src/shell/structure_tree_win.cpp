/*
 * Shows a flat list of structure items, each naming its parent by index, in a Win32 tree view
 * without inserting every item at once. Fill groups the items by parent with a counting sort into
 * childStart_ and childOrder_. It then inserts the roots and the chain of items down to the
 * selection, and records in unopened_ each inserted item whose children are still missing.
 * OnNotify inserts an item's children the first time it expands. RedrawPause wraps each batch so
 * the tree repaints once at its end.
 */
#include "shell/structure_tree_win.h"

#include <commctrl.h>

#include <utility>

namespace gux {
namespace {

// The tree is not redrawn while items come and go: items inserted with redrawing on are laid out one by one.
class RedrawPause {
public:
    explicit RedrawPause(HWND tree) : tree_(tree) { SendMessageA(tree_, WM_SETREDRAW, FALSE, 0); }
    ~RedrawPause() {
        // Redrawing is turned back on and the whole tree invalidated with erasing, so the batch
        // appears in one repaint.
        SendMessageA(tree_, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(tree_, nullptr, TRUE);
    }
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;

private:
    HWND tree_;
};

}  // namespace

void StructureTree::Clear() {
    const RedrawPause pause(tree_);
    // Deleting TVI_ROOT removes every item; the index tables are emptied after it so no stale
    // handle remains.
    SendMessageA(tree_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    items_.clear();
    childStart_.clear();
    childOrder_.clear();
    handles_.clear();
    unopened_.clear();
}

void StructureTree::Show(const Project& project, int codeToSelect) {
    std::vector<StructureTreeItem> items = StructureTreeItems(project);
    const int selected = ItemToSelect(items, codeToSelect);
    Fill(std::move(items), selected);
}

void StructureTree::Show(const Project& project, const EditorSelection& selection) {
    std::vector<StructureTreeItem> items = StructureTreeItems(project);
    const int selected = ItemShowing(items, selection);
    Fill(std::move(items), selected);
}

void StructureTree::Fill(std::vector<StructureTreeItem> items, int selected) {
    Clear();
    const RedrawPause pause(tree_);
    items_ = std::move(items);
    handles_.assign(items_.size(), nullptr);
    unopened_.clear();
    // Counting sort of the items by parent; slot 0 is the roots'.
    childStart_.assign(items_.size() + 2, 0);
    // Each item counts in the slot two past its parent, so after the running sum below, slot p + 1
    // holds where parent p's children begin; Parent must lie in -1 .. size - 1. Example: items 0
    // (root), 1 and 2 (parent 0) and 3 (root) give counts 0,2,2,0,0,0 and starts 0,2,4,4,4,4.
    for (const StructureTreeItem& item : items_) ++childStart_[static_cast<std::size_t>(item.Parent + 2)];
    for (std::size_t slot = 1; slot < childStart_.size(); ++slot) childStart_[slot] += childStart_[slot - 1];
    childOrder_.assign(items_.size(), 0);
    // One write cursor per parent, starting at its first slot; the example places 0 and 3 in the
    // roots' slots 0 and 1, then 1 and 2 in item 0's slots 2 and 3, keeping list order within each
    // parent.
    std::vector<int> next(childStart_.begin(), childStart_.end() - 1);
    for (std::size_t index = 0; index < items_.size(); ++index) {
        childOrder_[static_cast<std::size_t>(next[static_cast<std::size_t>(items_[index].Parent + 1)]++)] =
            static_cast<int>(index);
    }
    if (items_.empty()) return;

    // The selected item's forebears are opened from the root down, then the item itself.
    std::vector<int> path;
    // The path runs from `selected` up to a root, so it is walked backwards below, inserting each
    // ancestor before its children are needed.
    for (int index = selected; index >= 0; index = items_[static_cast<std::size_t>(index)].Parent) {
        path.push_back(index);
    }
    InsertChildrenOf(-1);
    for (auto at = path.rbegin(); at != path.rend(); ++at) InsertChildrenOf(*at);
    // `selected` must be an item's index here; its children were inserted by the last call above,
    // so expanding it shows them.
    const HTREEITEM item = handles_.at(static_cast<std::size_t>(selected));
    SendMessageA(tree_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
    SendMessageA(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

void StructureTree::InsertChildrenOf(int index) {
    const HTREEITEM parent = index < 0 ? TVI_ROOT : handles_.at(static_cast<std::size_t>(index));
    // Children go in only while the item is in unopened_; erasing it makes a second call or a
    // later expansion do nothing. The roots (-1) have no such guard and are inserted once per
    // Fill.
    if (index >= 0 && unopened_.erase(parent) == 0) return;
    const int first = childStart_.at(static_cast<std::size_t>(index + 1));
    const int end = childStart_.at(static_cast<std::size_t>(index + 2));
    for (int slot = first; slot < end; ++slot) {
        const int child = childOrder_[static_cast<std::size_t>(slot)];
        const StructureTreeItem& item = items_[static_cast<std::size_t>(child)];
        const bool hasChildren =
            childStart_[static_cast<std::size_t>(child + 2)] > childStart_[static_cast<std::size_t>(child + 1)];
        TVINSERTSTRUCTA insert{};
        insert.hParent = parent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
        insert.item.pszText = const_cast<char*>(item.Text.c_str());
        insert.item.iImage = static_cast<int>(item.Image);
        insert.item.iSelectedImage = static_cast<int>(item.Image);
        insert.item.lParam = item.Code;
        // Claiming children before any are inserted gives the item its expand button, and so the
        // expansion that reaches OnNotify.
        insert.item.cChildren = hasChildren ? 1 : 0;
        const auto handle =
            reinterpret_cast<HTREEITEM>(SendMessageA(tree_, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
        handles_[static_cast<std::size_t>(child)] = handle;
        // An item whose insertion failed is left out, so its children are never inserted.
        if (hasChildren && handle != nullptr) unopened_.emplace(handle, child);
    }
}

bool StructureTree::OnNotify(const NMHDR& header) {
    if (header.hwndFrom != tree_ || (header.code != TVN_ITEMEXPANDINGA && header.code != TVN_ITEMEXPANDINGW)) {
        return false;
    }
    // The item's handle sits at the same place in the ANSI and the wide notification.
    const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
    // Collapsing needs nothing inserted, yet the notification still counts as handled.
    if ((change.action & TVE_EXPAND) == 0) return true;
    const auto unopened = unopened_.find(change.itemNew.hItem);
    if (unopened == unopened_.end()) return true;
    const RedrawPause pause(tree_);
    InsertChildrenOf(unopened->second);
    return true;
}

}  // namespace gux
