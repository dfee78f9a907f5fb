#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How a fixed-width text field reads in the JSON twin of a project: its visible text, as the person at the
// screen sees it, and, only when the field holds more than blanks after it, the stored bytes from there on
// (the blanks before a NUL, the NUL and whatever follows it) in the escaped form of escaped_bytes.h.

namespace gux {

struct JsonTextForm {
    std::string Visible;  // UTF-8: the text up to the first NUL, trailing blanks dropped
    std::string After;    // escaped, trailing blanks dropped; empty when only blanks follow the visible text
};

// The form of a field's stored bytes (all of its width).
JsonTextForm JsonTextFormOf(std::string_view stored);
// The same into `form`, whose texts keep their room: an export makes millions of forms.
void FillJsonTextForm(std::string_view stored, JsonTextForm& form);

// The field's bytes (without the padding blanks) that a form's Visible and After parts stand for: the empty
// string when they fit into `width` bytes, else what is wrong. `afterProblem` tells whether the fault lies in the
// After part.
std::string StoredBytesOf(std::string_view visible, std::string_view after, std::size_t width, std::string& bytes,
                          bool& afterProblem);

}  // namespace gux
