#pragma once

#include <memory>

#include "editors/framework/editor_page_win.h"

namespace gux {

// The edit box editor's pages (tabs 0 and 1) and the listbox editor's (tabs 0 to 2). Every option carries a
// tooltip with its constant's description; the previews (the edit box in both states, the listbox with
// "ListboxItem # 1") are rebuilt after every change.
std::unique_ptr<EditorPage> CreateEditBoxEditorPage(const PageContext& context, int tab);
std::unique_ptr<EditorPage> CreateListBoxEditorPage(const PageContext& context, int tab);

}  // namespace gux
