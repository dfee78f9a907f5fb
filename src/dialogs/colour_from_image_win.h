#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The picker that takes a colour from a picture: the bitmap is shown at its own size (a picture larger than
// most of the screen is shown in part, from its top-left corner) and the colour of the pixel clicked is
// returned; the colour under the mouse is shown as the mouse moves. Escape or "Cancel" returns nothing.

namespace gux {

inline constexpr const char* kColourFromImageCaption = "Select transparent color from image";
// Ids of its controls.
inline constexpr int kColourFromImageSwatchId = 35;
inline constexpr int kColourFromImageValueId = 36;

// Nothing also when `file` cannot be loaded as a bitmap (the user is told).
std::optional<std::int32_t> RunColourFromImagePicker(HINSTANCE instance, HWND owner, const std::filesystem::path& file);

// Where the picture lies in the picker's client area.
inline constexpr int kColourFromImageMargin = 8;

}  // namespace gux
