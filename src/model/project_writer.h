/*
 * Writes project fields as little-endian bytes into a 64 KiB buffer and hands each full buffer to
 * the flush callback. Its methods have the same names and shapes as ProjectReader's, so one
 * routine that walks the fields can drive either class. Here Enter does nothing, Ok is always
 * true, and FileName writes the name without checking it. Finish must be called after the last
 * field, or the buffered tail is never handed over.
 */
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "model/designer_signature.h"
#include "model/records.h"

namespace gux {

// Writes the items of a project file through a buffer of its own, handing each full buffer to
// `flush`: a large project is never built in memory as a whole.
class ProjectWriter {
public:
    using Flush = std::function<void(std::string_view)>;

    explicit ProjectWriter(Flush flush) : flush_(std::move(flush)), buffer_(kBufferSize) {}
    ProjectWriter(const ProjectWriter&) = delete;
    ProjectWriter& operator=(const ProjectWriter&) = delete;

    // The low byte comes first whatever the host order is. Example: 0x01020304 is written as 04 03
    // 02 01, which is what the reader's FromLittleEndian decodes.
    void Int(std::int32_t value) {
        Reserve(4);
        const auto bits = static_cast<std::uint32_t>(value);
        char* p = buffer_.data() + used_;
        p[0] = static_cast<char>(bits & 0xFF);
        p[1] = static_cast<char>((bits >> 8) & 0xFF);
        p[2] = static_cast<char>((bits >> 16) & 0xFF);
        p[3] = static_cast<char>((bits >> 24) & 0xFF);
        used_ += 4;
    }
    void Byte(std::uint8_t value) {
        Reserve(1);
        buffer_[used_++] = static_cast<char>(value);
    }
    template <std::size_t N>
    void Text(const FixedText<N>& text) {
        // Reserve has already flushed if fewer than N bytes were free, so the whole text fits in
        // one copy.
        Reserve(N);
        std::memcpy(buffer_.data() + used_, text.bytes.data(), N);
        used_ += N;
    }
    void FileName(const PathText& name, const char*) { Text(name); }
    void Signature(int block) {
        // The block is encoded from the constant DesignerText, not from the project. Every written
        // file therefore carries the signature that the reader's Finish compares against.
        for (std::int32_t value : EncodeSignatureBlock(block, DesignerText)) Int(value);
    }
    template <std::size_t N>
    void Ints(const std::array<std::int32_t, N>& integers) {
        for (std::int32_t value : integers) Int(value);
    }
    template <class List>
    void Count(const List& records, const char*) {
        // The count is the list's size, so the number written always matches the records that
        // follow.
        Int(records.Count());
    }
    template <class List>
    void WindowCount(const List& windows) {
        Int(windows.Count());
    }
    template <class List>
    const List& Records(const List& records) {
        return records;
    }
    void Enter(const char*, int, int) {}
    [[nodiscard]] bool Ok() const { return true; }

    // Hands over what is still buffered.
    void Finish() {
        if (used_ > 0) flush_(std::string_view(buffer_.data(), used_));
        // Resetting used_ lets the buffer be refilled; a second Finish with nothing new flushes
        // nothing.
        used_ = 0;
    }

private:
    static constexpr std::size_t kBufferSize = 1 << 16;

    void Reserve(std::size_t count) {
        // A flush happens only when the next field would not fit, so no field is split across two
        // flushes.
        if (buffer_.size() - used_ < count) Finish();
    }

    Flush flush_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

}  // namespace gux
