#pragma once

#include <memory>

#include "editors/framework/editor_page_win.h"

namespace gux {

// The window editor's page of tab `tab` (0 "Type/Appearance/Size", 1 "Background Data", 2 "Window Style(s)",
// 3 "Background Images", 4 and 5 the window's controls, 6 "Menu").
std::unique_ptr<EditorPage> CreateWindowEditorPage(const PageContext& context, int tab);

// The thumbnail of the window's first background image and the id of its static on tab 0.
inline constexpr int kWindowThumbnailId = 70;
// The previews of tab 1.
inline constexpr int kBackgroundSwatchId = 71;
inline constexpr int kIconPreviewId = 72;
inline constexpr int kSmallIconPreviewId = 73;
inline constexpr int kCursorPreviewId = 74;
// The first ids of the two-list selectors.
inline constexpr int kClassStyleSelectorId = 100;
inline constexpr int kWindowStyleSelectorId = 110;
inline constexpr int kSecondStyleSelectorId = 120;  // extended styles, or dialog template styles

}  // namespace gux
