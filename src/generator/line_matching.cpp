#include "generator/line_matching.h"

#include <optional>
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

    // How far one of the two searches got: on diagonal k (x - y = k) at Reach[maxD + k], the furthest x along
    // `a`, -1 where it has not been; the diagonals at either side that ran off the grid are not searched again.
    struct Search {
        std::vector<long> Reach;
        long SkippedLow = 0;
        long SkippedHigh = 0;
    };

    // A point of a shortest edit path from (aBegin, bBegin) to (aEnd, bEnd), where the searches from both ends
    // meet; (aBegin, bBegin) when the ranges have no line in common. The search from the end reads both ranges
    // in reverse.
    std::pair<std::size_t, std::size_t> MiddleOfPath(std::size_t aBegin, std::size_t aEnd, std::size_t bBegin,
                                                     std::size_t bEnd) const {
        const long n = static_cast<long>(aEnd - aBegin);
        const long m = static_cast<long>(bEnd - bBegin);
        const long maxD = (n + m + 1) / 2;
        const long length = 2 * maxD + 2;
        const long delta = n - m;
        const auto slot = [maxD](long k) { return static_cast<std::size_t>(maxD + k); };
        Search forward{std::vector<long>(static_cast<std::size_t>(length), -1)};
        Search backward{forward.Reach};
        forward.Reach[slot(1)] = 0;
        backward.Reach[slot(1)] = 0;
        const auto sameForward = [&](long x, long y) {
            return a_[aBegin + static_cast<std::size_t>(x)] == b_[bBegin + static_cast<std::size_t>(y)];
        };
        const auto sameBackward = [&](long x, long y) {
            return a_[aEnd - 1 - static_cast<std::size_t>(x)] == b_[bEnd - 1 - static_cast<std::size_t>(y)];
        };
        // Round d of one search: every diagonal it still covers goes one edit further, then along equal lines.
        // When `meets`, the diagonal on which it now overlaps the other search, if any.
        const auto advance = [&](Search& self, const Search& other, long d, bool meets,
                                 const auto& same) -> std::optional<long> {
            for (long k = -d + self.SkippedLow; k <= d - self.SkippedHigh; k += 2) {
                long x = k == -d || (k != d && self.Reach[slot(k - 1)] < self.Reach[slot(k + 1)])
                             ? self.Reach[slot(k + 1)]
                             : self.Reach[slot(k - 1)] + 1;
                long y = x - k;
                while (x < n && y < m && same(x, y)) {
                    ++x;
                    ++y;
                }
                self.Reach[slot(k)] = x;
                const long facing = delta - k;  // the other search's diagonal through the same points
                if (x > n) {
                    self.SkippedHigh += 2;
                } else if (y > m) {
                    self.SkippedLow += 2;
                } else if (meets && maxD + facing >= 0 && maxD + facing < length && other.Reach[slot(facing)] != -1 &&
                           x + other.Reach[slot(facing)] >= n) {
                    return k;
                }
            }
            return std::nullopt;
        };
        // With an odd difference in length the forward search is the one that meets the other.
        const bool forwardMeets = delta % 2 != 0;
        // The meeting point is where the forward search got on its diagonal.
        const auto pointOn = [&](long k) {
            const long x = forward.Reach[slot(k)];
            return std::pair{aBegin + static_cast<std::size_t>(x), bBegin + static_cast<std::size_t>(x - k)};
        };
        for (long d = 0; d < maxD; ++d) {
            if (const auto k = advance(forward, backward, d, forwardMeets, sameForward)) return pointOn(*k);
            if (const auto k = advance(backward, forward, d, !forwardMeets, sameBackward)) return pointOn(delta - *k);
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
