#pragma once

#include <memory>

#include "editors/framework/editor_page_win.h"

namespace gux {

// The wallpaper editor's one page: appearance, time delay and colour of the full-screen wallpaper, its
// picture, and the picture's area and position.
std::unique_ptr<EditorPage> CreateWallpaperPage(const PageContext& context);

// Ids of the page's pictures.
inline constexpr int kWallpaperSwatchId = 15;
inline constexpr int kWallpaperThumbnailId = 16;

}  // namespace gux
