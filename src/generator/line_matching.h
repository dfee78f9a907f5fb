#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace gux {

inline constexpr std::size_t kUnmatched = std::numeric_limits<std::size_t>::max();

// For every line of `a`, the line of `b` it is paired with, or kUnmatched: the pairs, in order in both lists, form a
// longest common subsequence of whole, equal lines. The search takes time in proportion to (N + M) D and memory in
// proportion to N + M, D being the number of lines that differ, so that large sources with few edits are cheap.
std::vector<std::size_t> MatchLines(std::span<const std::string_view> a, std::span<const std::string_view> b);

}  // namespace gux
