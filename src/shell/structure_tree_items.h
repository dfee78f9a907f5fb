#pragma once

#include <string>
#include <vector>

#include "model/records.h"
#include "session/editor_selection.h"

namespace gux {

// Pictures of the tree image list, by index.
enum class TreeImage { Program = 0, Wallpaper = 1, Image = 2, Window = 3, DialogWindow = 4, Button = 5, Static = 6,
                       EditBox = 7, ListBox = 8 };

struct StructureTreeItem {
    int Parent;  // index of the parent item in the list; -1 for the program item
    std::string Text;
    TreeImage Image;
    int Code;
};

// The items of the program structure tree in insertion order: the program, the wallpaper and its image,
// then each window with its background images, buttons, statics, edit boxes and listboxes.
std::vector<StructureTreeItem> StructureTreeItems(const Project& project);

// The index of the item to expand and select for `code`: the last item with that code, else the program item.
int ItemToSelect(const std::vector<StructureTreeItem>& items, int code);

// The index of the item that shows `selection`: window n is the n-th window item; the program item when there is
// none.
int ItemShowing(const std::vector<StructureTreeItem>& items, const EditorSelection& selection);

}  // namespace gux
