#pragma once

#include <memory>

#include "editors/framework/editor_page_win.h"

namespace gux {

// The button editor's page of tab `tab` for the working copy's kind (classic: 2 tabs, owner-drawn by
// Windows: 4, XP style: 3). Every option control carries a tooltip with its constant's description, and the
// page's preview of the button is rebuilt after every change.
std::unique_ptr<EditorPage> CreateButtonEditorPage(const PageContext& context, int tab);

inline constexpr int kImageKindTextId = 142;
inline constexpr int kImageSizeTextId = 143;
inline constexpr int kXpThumbnailFirstId = 144;  // 144..147
inline constexpr int kXpSizeFirstId = 148;       // 148..151

}  // namespace gux
