#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "session/ui.h"

// The small modal pickers of the editor pages, owned by `owner`.

namespace gux {

// Ids of the pickers' controls (the confirming button is 25, "Cancel" 26).
inline constexpr int kPickerListId = 33;
inline constexpr int kPickerDescriptionId = 34;

std::string RunDescriptionPicker(HINSTANCE instance, HWND owner, ElementKind kind);
std::optional<int> RunListPicker(HINSTANCE instance, HWND owner, ListPicker picker, std::string_view title,
                                 std::optional<int> preselected);
std::optional<RectangleSize> RunBoundingRectanglePicker(HINSTANCE instance, HWND owner);

// The caption of the bounding rectangle picker (the Parts name none).
inline constexpr const char* kBoundingRectangleCaption = "Bounding Rectangle";

}  // namespace gux
