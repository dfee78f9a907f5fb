#pragma once

#include <memory>

#include "editors/framework/editor_page_win.h"

namespace gux {

// The static control editor's page of tab `tab` for the working copy's kind (text: 2 tabs, simple graphics: 1,
// image: 2). Every option carries a tooltip with its constant's description; the preview static is rebuilt
// after every change.
std::unique_ptr<EditorPage> CreateStaticEditorPage(const PageContext& context, int tab);

}  // namespace gux
