/*
 * Encodes a 100-character text as twelve blocks of 25 integers and decodes them back. Through
 * kBlocks, each block walks 25 consecutive positions k, upward or downward, and adds TermFor's
 * polynomial of k to the byte at k; decoding subtracts the same term. Blocks 1-4, 5-8 and 9-12
 * each cover all 100 positions once, so each group is one whole copy.
 */
#include "model/designer_signature.h"

namespace gux {
namespace {

enum class Term { SquarePlus300, MinusCubeLess, PlusCubeLess, MinusCubeMore, PlusCubeLessMinusK, PlusCubeLessPlusK, MinusCubeMorePlusK };

struct BlockLayout {
    int firstK;
    int step;  // +1 or -1
    Term term;
};

// Block b (1-based) at index b - 1: the order of k in which it is written and the term added to c(k).
constexpr std::array<BlockLayout, kSignatureBlockCount> kBlocks{{
    {1, +1, Term::SquarePlus300},
    {26, +1, Term::MinusCubeLess},
    {51, +1, Term::PlusCubeLess},
    {76, +1, Term::MinusCubeMore},
    {100, -1, Term::PlusCubeLessMinusK},
    {75, -1, Term::PlusCubeLessPlusK},
    {50, -1, Term::MinusCubeMorePlusK},
    {25, -1, Term::MinusCubeMorePlusK},
    {1, +1, Term::SquarePlus300},
    {50, -1, Term::MinusCubeMorePlusK},
    {51, +1, Term::PlusCubeLess},
    {100, -1, Term::PlusCubeLessMinusK},
}};

std::int32_t TermFor(Term term, std::int32_t k) {
    switch (term) {
        case Term::SquarePlus300: return k * k + 300;
        case Term::MinusCubeLess: return -(k * k - k) * k;
        case Term::PlusCubeLess: return (k * k - k) * k;
        case Term::MinusCubeMore: return -(k * k + k) * k;
        case Term::PlusCubeLessMinusK: return (k * k - k) * k - k;
        case Term::PlusCubeLessPlusK: return (k * k - k) * k + k;
        case Term::MinusCubeMorePlusK: return -(k * k + k) * k + k;
    }
    return 0;
}

// Blocks are numbered from 1; at() throws std::out_of_range for a block outside 1..12.
const BlockLayout& LayoutOf(int block) { return kBlocks.at(static_cast<std::size_t>(block - 1)); }

}  // namespace

SignatureBlock EncodeSignatureBlock(int block, const FixedText<100>& text) {
    const BlockLayout& layout = LayoutOf(block);
    SignatureBlock integers{};
    for (int i = 0; i < kSignatureBlockIntegers; ++i) {
        // For block 5 (first k 100, step -1), i = 0 gives k = 100 and i = 24 gives k = 76.
        const int k = layout.firstK + layout.step * i;
        const auto c = static_cast<std::int32_t>(static_cast<unsigned char>(text.bytes[static_cast<std::size_t>(k - 1)]));
        // Example: block 1 at k = 1 adds 1 * 1 + 300 = 301, so a byte of 65 is stored as 366.
        integers[static_cast<std::size_t>(i)] = c + TermFor(layout.term, k);
    }
    return integers;
}

void DecodeSignatureBlock(int block, const SignatureBlock& integers, FixedText<100>& copy) {
    const BlockLayout& layout = LayoutOf(block);
    for (int i = 0; i < kSignatureBlockIntegers; ++i) {
        const int k = layout.firstK + layout.step * i;
        // Unsigned arithmetic: a damaged integer must not overflow a signed subtraction.
        const auto stored = static_cast<std::uint32_t>(integers[static_cast<std::size_t>(i)]);
        const auto term = static_cast<std::uint32_t>(TermFor(layout.term, k));
        // Only the low byte is kept, so an intact integer gives back its byte exactly.
        copy.bytes[static_cast<std::size_t>(k - 1)] = static_cast<char>((stored - term) & 0xFFu);
    }
}

// Blocks 1-4 give 0, blocks 5-8 give 1 and blocks 9-12 give 2.
int SignatureCopyOfBlock(int block) { return (block - 1) / 4; }

}  // namespace gux
