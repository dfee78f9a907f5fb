#include "generator/xml_text.h"

#include <array>
#include <cstdint>

namespace gux {
namespace {

// Unicode code points of the Windows-1252 characters 0x80 to 0x9F; the five codes that the code page leaves
// undefined keep their own value, as Windows maps them.
constexpr std::array<std::uint16_t, 32> kCp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

unsigned CodePoint(unsigned char c) {
    return c >= 0x80 && c <= 0x9F ? kCp1252High[c - 0x80] : c;
}

}  // namespace

std::string XmlEscaped(std::string_view text) {
    std::string out;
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
                    out += "&#" + std::to_string(CodePoint(code)) + ";";
                }
            }
        }
    }
    return out;
}

}  // namespace gux
