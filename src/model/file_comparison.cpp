/*
 * Two byte comparisons. FileComparison checks each piece handed to its call operator against the
 * next bytes of its file. FilesHoldSameBytes compares two files piece by piece once their sizes
 * agree.
 */
#include "model/file_comparison.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

namespace gux {

void FileComparison::operator()(std::string_view piece) {
    // After the first mismatch or failed read, no more of the file is read.
    if (!same_) return;
    piece_.resize(piece.size());
    same_ = source_.Read(piece_.data(), piece.size()) && std::memcmp(piece_.data(), piece.data(), piece.size()) == 0;
}

bool FilesHoldSameBytes(const std::filesystem::path& first, const std::filesystem::path& second) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(first, error);
    // The `|| error` catches a failed size query on the second file, whose returned value is then
    // no real size.
    if (error || std::filesystem::file_size(second, error) != size || error) return false;
    std::ifstream firstIn(first, std::ios::binary);
    std::ifstream secondIn(second, std::ios::binary);
    // On the stack: a generation compares many small files, and fresh heap buffers for each cost more than the reads.
    constexpr std::size_t kPieceSize = 1 << 14;
    std::array<char, kPieceSize> firstPiece;
    std::array<char, kPieceSize> secondPiece;
    for (std::uintmax_t left = size; left > 0;) {
        const auto count = static_cast<std::streamsize>(std::min<std::uintmax_t>(left, kPieceSize));
        // A short read fails the stream and counts as a difference.
        if (!firstIn.read(firstPiece.data(), count) || !secondIn.read(secondPiece.data(), count) ||
            std::memcmp(firstPiece.data(), secondPiece.data(), static_cast<std::size_t>(count)) != 0) {
            return false;
        }
        left -= static_cast<std::uintmax_t>(count);
    }
    return true;
}

}  // namespace gux
