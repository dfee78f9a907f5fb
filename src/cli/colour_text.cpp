/*
 * Converts between a COLORREF integer and "#RRGGBB" text, writing and reading its three low bytes
 * in red, green, blue order as two hex digits each; reading hands the three values to Rgb.
 */
#include "cli/colour_text.h"

#include "cli/hex_digits.h"
#include "model/colour.h"

namespace gux {

std::optional<std::string> ColourText(std::int32_t colour) {
    if (colour < 0 || colour > 0xFFFFFF) return std::nullopt;
    std::string text = "#";
    // Red is the lowest byte of 0x00BBGGRR, so shift 0 gives the first pair: 0x0000FF becomes
    // "#FF0000".
    for (const int shift : {0, 8, 16}) {  // red, green, blue
        const auto channel = static_cast<unsigned>(colour >> shift) & 0xFFu;
        text += HexDigit(channel >> 4u);
        text += HexDigit(channel);
    }
    return text;
}

std::optional<std::int32_t> ColourOfText(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigitValue(text[static_cast<std::size_t>(1 + 2 * i)]);
        const int low = HexDigitValue(text[static_cast<std::size_t>(2 + 2 * i)]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = high * 16 + low;
    }
    return Rgb(channels[0], channels[1], channels[2]);
}

}  // namespace gux
