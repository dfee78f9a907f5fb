#include "model/file_comparison.h"

#include <cstring>

namespace gux {

void FileComparison::operator()(std::string_view piece) {
    if (!same_) return;
    piece_.resize(piece.size());
    same_ = source_.Read(piece_.data(), piece.size()) && std::memcmp(piece_.data(), piece.data(), piece.size()) == 0;
}

}  // namespace gux
