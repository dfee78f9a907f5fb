/*
 * Parses integers typed into dialog fields. ParseFreeInteger cuts the text to the field length,
 * trims blanks and reads one signed decimal within int range. LiveFieldValue builds on it,
 * replacing unparsable or negative input with the caller's fallback.
 */
#include "dialogs/integer_field.h"

#include <charconv>
#include <limits>

namespace gux {

std::optional<int> ParseFreeInteger(std::string_view text) {
    text = text.substr(0, std::min(text.size(), kNumericFieldLength));
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.remove_prefix(1);
    // Digits only from here: from_chars would also take a second sign.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // For negatives the limit is 2147483648, one beyond the positive limit. So "-2147483648"
    // parses to the smallest int, while "2147483648" fails. The negation is done in long long,
    // where that magnitude fits.
    const long long limit =
        negative ? -static_cast<long long>(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    if (magnitude > static_cast<unsigned long long>(limit)) return std::nullopt;
    return static_cast<int>(negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude));
}

// Zero is kept; "-1", "abc" and blank text all give `fallback`.
int LiveFieldValue(std::string_view text, int fallback) {
    const std::optional<int> value = ParseFreeInteger(text);
    return value && *value >= 0 ? *value : fallback;
}

}  // namespace gux
