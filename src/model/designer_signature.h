#pragma once

#include <array>
#include <cstdint>

#include "model/fixed_text.h"

namespace gux {

inline constexpr int kSignatureBlockCount = 12;
inline constexpr int kSignatureBlockIntegers = 25;

using SignatureBlock = std::array<std::int32_t, kSignatureBlockIntegers>;

// The encoded integers of signature block `block` (1..12) for a 100-character text.
SignatureBlock EncodeSignatureBlock(int block, const FixedText<100>& text);

// Undoes block `block`'s encoding, writing the characters it carries into `copy`
// at their positions (each block carries 25 of the 100 characters).
void DecodeSignatureBlock(int block, const SignatureBlock& integers, FixedText<100>& copy);

// Which of the three copies (0 = A, 1 = B, 2 = C) a block carries.
int SignatureCopyOfBlock(int block);

}  // namespace gux
