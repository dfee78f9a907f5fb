/*
 * Converts Fortran strings, an address with a blank-padded length, to C++ strings and back.
 */
#include "runtime/fortran_strings.h"

namespace gux::runtime {

std::string FromFortran(const char* text, std::int32_t length) {
    return std::string(text, static_cast<std::size_t>(length > 0 ? length : 0));
}

std::string TrimmedFromFortran(const char* text, std::int32_t length) {
    std::string value = FromFortran(text, length);
    // For an all-blank or empty value find_last_not_of gives npos, which plus one wraps to 0, so
    // everything is erased.
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

void PutFortranString(std::string_view value, char* text, std::int32_t capacity) {
    for (std::int32_t i = 0; i < capacity; ++i) {
        const auto at = static_cast<std::size_t>(i);
        text[i] = at < value.size() ? value[at] : ' ';
    }
}

}  // namespace gux::runtime
