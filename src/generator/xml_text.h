#pragma once

#include <string>
#include <string_view>

namespace gux {

// `text` (Windows-1252, as the model holds it) as XML character data or attribute value: the five
// markup characters as entity references, every character beyond ASCII as a numeric character reference,
// so that the result is valid in a document of any ASCII-compatible encoding.
std::string XmlEscaped(std::string_view text);

}  // namespace gux
