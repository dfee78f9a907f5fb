#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace gux {

// `text` with its ASCII letters in lower case: file names and Fortran names compare without case.
inline std::string AsciiLowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

inline std::string AsciiUppercase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

}  // namespace gux
