#include "shell/structure_tree_win.h"

#include <commctrl.h>

#include <vector>

#include "shell/structure_tree_items.h"

namespace gux {
namespace {

// The tree is not redrawn while items come and go: a large project's tree (tens of thousands of items) filled with
// redrawing on took most of the time of its loading.
class RedrawPause {
public:
    explicit RedrawPause(HWND tree) : tree_(tree) { SendMessageA(tree_, WM_SETREDRAW, FALSE, 0); }
    ~RedrawPause() {
        SendMessageA(tree_, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(tree_, nullptr, TRUE);
    }
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;

private:
    HWND tree_;
};

}  // namespace

void ClearStructureTree(HWND tree) {
    const RedrawPause pause(tree);
    SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
}

namespace {

// Fills the empty tree with `items`, then expands and selects item `selected`.
void FillStructureTree(HWND tree, const std::vector<StructureTreeItem>& items, int selected) {
    const RedrawPause pause(tree);
    std::vector<HTREEITEM> handles;
    handles.reserve(items.size());
    for (const StructureTreeItem& item : items) {
        TVINSERTSTRUCTA insert{};
        const bool root = item.Parent < 0;
        insert.hParent = root ? TVI_ROOT : handles.at(static_cast<std::size_t>(item.Parent));
        insert.hInsertAfter = root ? TVI_FIRST : TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
        insert.item.pszText = const_cast<char*>(item.Text.c_str());
        insert.item.iImage = static_cast<int>(item.Image);
        insert.item.iSelectedImage = static_cast<int>(item.Image);
        insert.item.lParam = item.Code;
        handles.push_back(
            reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert))));
    }
    if (handles.empty()) return;
    const HTREEITEM item = handles.at(static_cast<std::size_t>(selected));
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
    SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

}  // namespace

void RebuildStructureTree(HWND tree, const Project& project, int codeToSelect) {
    const std::vector<StructureTreeItem> items = StructureTreeItems(project);
    FillStructureTree(tree, items, ItemToSelect(items, codeToSelect));
}

void RebuildStructureTree(HWND tree, const Project& project, const EditorSelection& selection) {
    const std::vector<StructureTreeItem> items = StructureTreeItems(project);
    FillStructureTree(tree, items, ItemShowing(items, selection));
}

}  // namespace gux
