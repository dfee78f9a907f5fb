#pragma once

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace gux {

// Where the project reader takes its bytes from. Read takes all `count` bytes or none.

class MemorySource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}

    bool Read(void* destination, std::size_t count) {
        if (bytes_.size() - offset_ < count) return false;
        std::memcpy(destination, bytes_.data() + offset_, count);
        offset_ += count;
        return true;
    }
    [[nodiscard]] std::size_t Offset() const { return offset_; }
    [[nodiscard]] std::size_t Size() const { return bytes_.size(); }
    [[nodiscard]] bool Failed() const { return false; }

private:
    std::string_view bytes_;
    std::size_t offset_ = 0;
};

// Reads a file through a buffer of its own, so that a large project is never held twice in memory.
class FileSource {
public:
    explicit FileSource(const std::filesystem::path& file);

    [[nodiscard]] bool IsOpen() const { return size_ != kUnknownSize; }
    // Most reads are a few bytes from the buffer: that case stays inline.
    bool Read(void* destination, std::size_t count) {
        const std::size_t inBuffer = offset_ - bufferStart_;
        if (bufferLength_ - inBuffer < count) return ReadAcrossBuffers(destination, count);
        std::memcpy(destination, buffer_.data() + inBuffer, count);
        offset_ += count;
        return true;
    }
    [[nodiscard]] std::size_t Offset() const { return offset_; }
    [[nodiscard]] std::size_t Size() const { return size_; }
    // True after an input/output error (as opposed to the file simply ending).
    [[nodiscard]] bool Failed() const { return failed_; }

private:
    static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);
    bool Refill();
    bool ReadAcrossBuffers(void* destination, std::size_t count);

    std::ifstream in_;
    std::size_t size_ = kUnknownSize;
    std::size_t offset_ = 0;
    std::vector<char> buffer_;
    // Always bufferStart_ <= offset_ <= bufferStart_ + bufferLength_.
    std::size_t bufferStart_ = 0;  // file offset of buffer_[0]
    std::size_t bufferLength_ = 0;
    bool failed_ = false;
};

}  // namespace gux
