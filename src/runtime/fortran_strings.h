#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Fortran strings as the run-time library's C++ side gets them: an address and a length (not NUL-ended, padded
// with blanks to the length the program declared).

namespace gux::runtime {

// The first `length` bytes of `text` (none for a length below 1).
[[nodiscard]] std::string FromFortran(const char* text, std::int32_t length);

// The same without the trailing blanks.
[[nodiscard]] std::string TrimmedFromFortran(const char* text, std::int32_t length);

// Puts `value` into a Fortran string of `capacity` bytes: blank-filled after it, cut at the capacity.
void PutFortranString(std::string_view value, char* text, std::int32_t capacity);

}  // namespace gux::runtime
