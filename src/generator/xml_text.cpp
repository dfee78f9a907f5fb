/*
 * Escapes text for XML one byte at a time. It turns the five markup characters into named entities
 * and writes each byte of 0x80 or above as a decimal character reference.
 */
#include "generator/xml_text.h"

#include <cstdint>

#include "model/windows_1252.h"

namespace gux {

std::string XmlEscaped(std::string_view text) {
    std::string out;
    // The input length is only a lower bound, because every escaped byte grows the output.
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default: {
                const auto code = static_cast<unsigned char>(c);
                if (code < 0x80) {
                    out += c;
                } else {
                    // The byte is mapped through Windows1252Character to a code point, and that
                    // number is written in decimal between "&#" and ";".
                    out += "&#" + std::to_string(static_cast<std::uint32_t>(Windows1252Character(code))) + ";";
                }
            }
        }
    }
    return out;
}

}  // namespace gux
