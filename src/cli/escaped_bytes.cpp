/*
 * Encodes arbitrary bytes as printable ASCII and back. A printable byte other than '%' and '*'
 * stands for itself; any other is '%' with two hex digits, and a run of one byte may be written
 * once followed by '*' and its count. UnescapeBytes reverses this into `bytes`, refusing to exceed
 * `limit`, and returns the first problem with its character position, or an empty string when it
 * succeeds.
 */
#include "cli/escaped_bytes.h"

#include "cli/hex_digits.h"

namespace gux {
namespace {

constexpr char kEscape = '%';
constexpr char kRepeat = '*';

bool StandsForItself(unsigned char byte) {
    return byte >= 0x20 && byte <= 0x7E && byte != kEscape && byte != kRepeat;
}

bool IsDigit(unsigned char byte) {
    return byte >= '0' && byte <= '9';
}

// A digit right after a count would lengthen the count: there it is escaped.
std::string ItemOf(unsigned char byte, bool afterCount) {
    if (StandsForItself(byte) && !(afterCount && IsDigit(byte))) return std::string(1, static_cast<char>(byte));
    return {kEscape, HexDigit(byte >> 4u), HexDigit(byte)};
}

std::string At(std::size_t position) {
    return " at character " + std::to_string(position + 1);
}

}  // namespace

std::string EscapedBytes(std::string_view bytes) {
    std::string escaped;
    bool afterCount = false;
    // Each pass consumes one whole run of equal bytes.
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = start + 1;
        while (end < bytes.size() && bytes[end] == bytes[start]) ++end;
        const std::size_t run = end - start;
        const auto byte = static_cast<unsigned char>(bytes[start]);
        const std::string item = ItemOf(byte, false);
        const std::string count = std::to_string(run);
        // A run is shortened only when the item, '*' and count are strictly shorter than repeating
        // the item: "aaaa" (3 < 4) becomes "a*4", while "aaa" (3 < 3 fails) stays as it is.
        if (item.size() + 1 + count.size() < item.size() * run) {
            // A digit written right after a count would join it: after "a*4" a "5" is written
            // "%35".
            escaped += ItemOf(byte, afterCount) + kRepeat + count;
            afterCount = true;
        } else {
            escaped += ItemOf(byte, afterCount);
            // Only the first item of a run can follow a count, so the rest use the plain form.
            for (std::size_t i = 1; i < run; ++i) escaped += item;
            afterCount = false;
        }
        start = end;
    }
    return escaped;
}

std::string UnescapeBytes(std::string_view escaped, std::size_t limit, std::string& bytes) {
    bytes.clear();
    const std::string tooMany = "stands for more than the " + std::to_string(limit) + " bytes there is room for";
    bool repeatable = false;  // a character or an escape was just read: "*N" may follow
    for (std::size_t i = 0; i < escaped.size();) {
        const char c = escaped[i];
        if (c == kRepeat) {
            // Clearing `repeatable` after a count makes "a*2*3" fail here.
            if (!repeatable) return "'*'" + At(i) + " repeats nothing";
            std::size_t end = i + 1;
            std::size_t count = 0;
            while (end < escaped.size() && escaped[end] >= '0' && escaped[end] <= '9') {
                count = count * 10 + static_cast<std::size_t>(escaped[end] - '0');
                // Checking on each digit stops a long digit string before `count` can overflow.
                if (count > limit) return tooMany;
                ++end;
            }
            if (end == i + 1) return "'*'" + At(i) + " is not followed by a count";
            if (count == 0) return "the count" + At(i + 1) + " is 0";
            // The count includes the byte already read, so count - 1 more are appended: "a*3"
            // gives "aaa". `repeatable` guarantees `bytes` is not empty, so back() and the
            // subtraction are sound.
            if (bytes.size() - 1 + count > limit) return tooMany;
            bytes.append(count - 1, bytes.back());
            repeatable = false;
            i = end;
            continue;
        }
        if (c == kEscape) {
            // A '%' within two characters of the end reads as missing digits rather than reading
            // past the text.
            const int high = i + 1 < escaped.size() ? HexDigitValue(escaped[i + 1]) : -1;
            const int low = i + 2 < escaped.size() ? HexDigitValue(escaped[i + 2]) : -1;
            if (high < 0 || low < 0) return "'%'" + At(i) + " is not followed by two hexadecimal digits";
            bytes += static_cast<char>(high * 16 + low);
            i += 3;
        } else if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) <= 0x7E) {
            bytes += c;
            ++i;
        } else {
            return "character " + std::to_string(i + 1) + " is neither printable ASCII nor an escape (%HH)";
        }
        if (bytes.size() > limit) return tooMany;
        repeatable = true;
    }
    return {};
}

}  // namespace gux
