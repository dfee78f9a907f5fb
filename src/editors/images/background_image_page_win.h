#pragma once

#include <memory>

#include "editors/framework/editor_page_win.h"

namespace gux {

// The background image editor's one page: the image's file and facts, how it is loaded and fills its area,
// its drawing scheme and transparent colour, and its frame.
std::unique_ptr<EditorPage> CreateBackgroundImagePage(const PageContext& context);

// Ids of the page's texts and swatches.
inline constexpr int kImageFileNameId = 75;
inline constexpr int kImageDimensionsTextId = 76;
inline constexpr int kImageResolutionTextId = 77;
inline constexpr int kDrawingAreaLabelId = 78;
inline constexpr int kDrawingAreaValueId = 79;
inline constexpr int kTransparentSwatchId = 80;
inline constexpr int kFrameSwatchId = 81;
inline constexpr int kColourResolutionNoteId = 82;

}  // namespace gux
