#pragma once

#include <optional>
#include <string_view>

#include "model/fixed_text.h"

namespace gux {

// The editors read at most this many characters of a numeric field.
inline constexpr std::size_t kNumericFieldLength = 100;
// Text fields keep at most this many characters, blank padded to the field's width.
inline constexpr std::size_t kTextFieldLength = 259;

// One integer in free format: blanks around it, an optional sign, digits. Anything else, and any
// value outside the 32-bit range, does not parse.
std::optional<int> ParseFreeInteger(std::string_view text);

// A live field's value: the parsed number, or `fallback` when the text is empty, does not parse or
// is negative.
int LiveFieldValue(std::string_view text, int fallback);

// Stores what a text field holds: at most 259 characters, blank padded.
template <std::size_t N>
void StoreTextField(FixedText<N>& field, std::string_view typed) {
    field.Assign(typed.substr(0, std::min(typed.size(), kTextFieldLength)));
}

}  // namespace gux
