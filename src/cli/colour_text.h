#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A COLORREF (0x00BBGGRR) as people write colours: "#RRGGBB".

namespace gux {

// "#RRGGBB" (upper-case digits), or nothing when the integer is no colour (a byte above the blue one is set).
std::optional<std::string> ColourText(std::int32_t colour);

// The COLORREF of "#RRGGBB" (digits of either case), or nothing when `text` is not of that form.
std::optional<std::int32_t> ColourOfText(std::string_view text);

}  // namespace gux
