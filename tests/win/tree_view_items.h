#pragma once

// What the Win32 tests read from a tree view.

#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace gux::test {

// Every item of a tree view in the order it shows them, each opened first as a user opens it: a tree inserts an
// item's children when it first opens. `beforeOpening`, when given, sees each item as it was.
inline std::vector<HTREEITEM> OpenedTreeItemsOf(HWND tree, const std::function<void(HTREEITEM)>& beforeOpening = {}) {
    std::vector<HTREEITEM> items;
    for (HTREEITEM item = TreeView_GetRoot(tree); item != nullptr;) {
        items.push_back(item);
        if (beforeOpening) beforeOpening(item);
        TreeView_Expand(tree, item, TVE_EXPAND);
        HTREEITEM next = TreeView_GetChild(tree, item);
        while (next == nullptr && item != nullptr) {
            next = TreeView_GetNextSibling(tree, item);
            if (next == nullptr) item = TreeView_GetParent(tree, item);
        }
        item = next;
    }
    return items;
}

// The texts of every item of a tree view, in the order they are shown when all are opened.
inline std::vector<std::string> TreeTextsOf(HWND tree) {
    std::vector<std::string> texts;
    for (HTREEITEM item : OpenedTreeItemsOf(tree)) {
        char text[128] = {};
        TVITEMA read{};
        read.mask = TVIF_TEXT;
        read.hItem = item;
        read.pszText = text;
        read.cchTextMax = sizeof text;
        SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&read));
        texts.push_back(text);
    }
    return texts;
}

}  // namespace gux::test
