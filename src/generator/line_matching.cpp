#include "generator/line_matching.h"

#include <string>
#include <unordered_map>

namespace gux {
namespace {

// Myers' difference search over lines numbered by their text, splitting at the middle of a shortest edit path
// and recursing on both halves.
class LineMatcher {
public:
    LineMatcher(std::vector<int> a, std::vector<int> b)
        : a_(std::move(a)), b_(std::move(b)), matches_(a_.size(), kUnmatched) {}

    std::vector<std::size_t> Run() && {
        Match(0, a_.size(), 0, b_.size());
        return std::move(matches_);
    }

private:
    void Match(std::size_t aBegin, std::size_t aEnd, std::size_t bBegin, std::size_t bEnd) {
        while (aBegin < aEnd && bBegin < bEnd && a_[aBegin] == b_[bBegin]) matches_[aBegin++] = bBegin++;
        while (aBegin < aEnd && bBegin < bEnd && a_[aEnd - 1] == b_[bEnd - 1]) matches_[--aEnd] = --bEnd;
        if (aBegin == aEnd || bBegin == bEnd) return;
        const auto [aSplit, bSplit] = MiddleOfPath(aBegin, aEnd, bBegin, bEnd);
        if (aSplit == aBegin && bSplit == bBegin) return;  // nothing in common
        Match(aBegin, aSplit, bBegin, bSplit);
        Match(aSplit, aEnd, bSplit, bEnd);
    }

    // A point of a shortest edit path from (aBegin, bBegin) to (aEnd, bEnd), where the searches from both ends
    // meet; (aBegin, bBegin) when the ranges have no line in common.
    std::pair<std::size_t, std::size_t> MiddleOfPath(std::size_t aBegin, std::size_t aEnd, std::size_t bBegin,
                                                     std::size_t bEnd) const {
        const long n = static_cast<long>(aEnd - aBegin);
        const long m = static_cast<long>(bEnd - bBegin);
        const long maxD = (n + m + 1) / 2;
        const long length = 2 * maxD + 2;
        // forward[maxD + k]: how far along `a` the search from the start got on diagonal k (x - y = k); backward
        // the same from the end, both ranges read in reverse; -1 where a search has not been.
        std::vector<long> forward(static_cast<std::size_t>(length), -1);
        std::vector<long> backward(forward.size(), -1);
        const auto at = [maxD](std::vector<long>& v, long k) -> long& { return v[static_cast<std::size_t>(maxD + k)]; };
        const auto reached = [&](std::vector<long>& v, long k) {
            return maxD + k >= 0 && maxD + k < length && at(v, k) != -1;
        };
        at(forward, 1) = 0;
        at(backward, 1) = 0;
        const long delta = n - m;
        // With an odd difference in length the forward search is the one that meets the other.
        const bool forwardMeets = delta % 2 != 0;
        // Diagonals that ran off the grid are not searched again.
        long forwardStart = 0, forwardEnd = 0, backwardStart = 0, backwardEnd = 0;
        for (long d = 0; d < maxD; ++d) {
            for (long k = -d + forwardStart; k <= d - forwardEnd; k += 2) {
                long x = k == -d || (k != d && at(forward, k - 1) < at(forward, k + 1)) ? at(forward, k + 1)
                                                                                        : at(forward, k - 1) + 1;
                long y = x - k;
                while (x < n && y < m &&
                       a_[aBegin + static_cast<std::size_t>(x)] == b_[bBegin + static_cast<std::size_t>(y)]) {
                    ++x;
                    ++y;
                }
                at(forward, k) = x;
                if (x > n) {
                    forwardEnd += 2;
                } else if (y > m) {
                    forwardStart += 2;
                } else if (forwardMeets && reached(backward, delta - k) && x >= n - at(backward, delta - k)) {
                    return {aBegin + static_cast<std::size_t>(x), bBegin + static_cast<std::size_t>(y)};
                }
            }
            for (long k = -d + backwardStart; k <= d - backwardEnd; k += 2) {
                long x = k == -d || (k != d && at(backward, k - 1) < at(backward, k + 1)) ? at(backward, k + 1)
                                                                                          : at(backward, k - 1) + 1;
                long y = x - k;
                while (x < n && y < m &&
                       a_[aEnd - 1 - static_cast<std::size_t>(x)] == b_[bEnd - 1 - static_cast<std::size_t>(y)]) {
                    ++x;
                    ++y;
                }
                at(backward, k) = x;
                if (x > n) {
                    backwardEnd += 2;
                } else if (y > m) {
                    backwardStart += 2;
                } else if (!forwardMeets && reached(forward, delta - k) && at(forward, delta - k) >= n - x) {
                    const long forwardX = at(forward, delta - k);
                    return {aBegin + static_cast<std::size_t>(forwardX),
                            bBegin + static_cast<std::size_t>(forwardX - (delta - k))};
                }
            }
        }
        return {aBegin, bBegin};
    }

    std::vector<int> a_;
    std::vector<int> b_;
    std::vector<std::size_t> matches_;
};

}  // namespace

std::vector<std::size_t> MatchLines(std::span<const std::string_view> a, std::span<const std::string_view> b) {
    // Lines are compared as numbers: equal texts get the same number.
    std::unordered_map<std::string_view, int> numbers;
    const auto numbered = [&](std::span<const std::string_view> lines) {
        std::vector<int> result;
        result.reserve(lines.size());
        for (const std::string_view line : lines) {
            result.push_back(numbers.try_emplace(line, static_cast<int>(numbers.size())).first->second);
        }
        return result;
    };
    std::vector<int> aNumbers = numbered(a);
    std::vector<int> bNumbers = numbered(b);
    return LineMatcher(std::move(aNumbers), std::move(bNumbers)).Run();
}

}  // namespace gux
