#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "model/byte_source.h"

namespace gux {

// Compares bytes handed over piece by piece with the bytes of a file, reading the file as they come, so that
// neither is ever held whole. A missing or unreadable file holds nothing.
class FileComparison {
public:
    explicit FileComparison(const std::filesystem::path& file) : source_(file), same_(source_.IsOpen()) {}

    void operator()(std::string_view piece);

    // The file holds exactly the bytes handed over.
    [[nodiscard]] bool Same() const { return same_ && source_.Offset() == source_.Size(); }

private:
    FileSource source_;
    std::vector<char> piece_;
    bool same_;
};

// Whether two files can both be read and hold the same bytes; read only when their sizes agree.
[[nodiscard]] bool FilesHoldSameBytes(const std::filesystem::path& first, const std::filesystem::path& second);

}  // namespace gux
