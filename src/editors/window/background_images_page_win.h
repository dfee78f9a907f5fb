#pragma once

#include <memory>

#include "editors/framework/editor_page_win.h"

namespace gux {

// The window editor's "Background Images" page (tab 3): the list of the window's images and its commands,
// which act at once, and the selected image's area and position, edited with "Edit Parameters".
std::unique_ptr<EditorPage> CreateBackgroundImagesPage(const PageContext& context);

// Ids of the page's texts.
inline constexpr int kImageCountGroupId = 86;
inline constexpr int kSelectedImageCaptionId = 84;
inline constexpr int kSelectedImageThumbnailId = 85;
inline constexpr int kSelectedImageDimensionsId = 87;
inline constexpr int kSelectedImageResolutionId = 88;
inline constexpr int kSelectedImageFileSizeId = 89;

}  // namespace gux
