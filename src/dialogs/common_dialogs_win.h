#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/records.h"

// The Windows common dialogs that the editor pages open, owned by `owner`.

namespace gux {

std::optional<std::int32_t> RunColourChooser(HWND owner, std::string_view title, std::int32_t initial);
std::optional<LogFont> RunFontChooser(HWND owner, const LogFont& initial);
// `filter` is written as "Icons (*.ico)|*.ico||". The working directory is left as it was.
std::optional<std::filesystem::path> RunOpenFileDialog(HWND owner, std::string_view title, std::string_view filter);

}  // namespace gux
