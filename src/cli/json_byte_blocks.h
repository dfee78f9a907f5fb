#pragma once

#include <emmintrin.h>

#include <array>
#include <bit>
#include <cstddef>

// The bytes of a JSON text compared sixteen at once, as every x86-64 processor can (SSE2): what the reader and
// the writer of the project's JSON twin scan most.

namespace gux {

// The bytes that a string holds as they stand: printable ASCII but the quote and the backslash.
inline constexpr std::array<bool, 256> kPlainStringBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

inline constexpr std::ptrdiff_t kBlock = 16;

// A mask has bit i set for byte i of the block.
inline unsigned MaskOf(__m128i matches) {
    return static_cast<unsigned>(_mm_movemask_epi8(matches));
}
inline __m128i BlockAt(const char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}
inline __m128i Matches(__m128i block, char c) {
    return _mm_cmpeq_epi8(block, _mm_set1_epi8(c));
}

// The bytes that a string cannot hold as they stand: a quote, a backslash, a control character or a byte of a
// UTF-8 sequence (compared as signed bytes, those are all below 0x20).
inline unsigned SpecialStringMask(__m128i block) {
    return MaskOf(_mm_or_si128(_mm_cmplt_epi8(block, _mm_set1_epi8(0x20)),
                               _mm_or_si128(Matches(block, '"'), Matches(block, '\\'))));
}

// The first byte from `at` on that a string cannot hold as it stands, or `end`.
inline const char* PlainStringEnd(const char* at, const char* end) {
    for (; end - at >= kBlock; at += kBlock) {
        if (const unsigned special = SpecialStringMask(BlockAt(at)); special != 0)
            return at + std::countr_zero(special);
    }
    while (at != end && kPlainStringBytes[static_cast<unsigned char>(*at)]) ++at;
    return at;
}

}  // namespace gux
