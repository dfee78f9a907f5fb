/*
 * Gives FileSource buffered, all-or-nothing reads. The constructor measures the file's size, and
 * an unknown size means it is not open. Read copies from the 64 KiB buffer inline.
 * ReadAcrossBuffers loads further buffers when the request crosses the buffer's end.
 */
#include "model/byte_source.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace gux {
namespace {

constexpr std::size_t kFileBufferSize = 1 << 16;

}  // namespace

FileSource::FileSource(const std::filesystem::path& file) : buffer_(kFileBufferSize) {
    // A folder opens for reading on POSIX systems, but it is no file to read.
    std::error_code error;
    // Returning here keeps size_ unknown, so IsOpen reports false.
    if (std::filesystem::is_directory(file, error)) return;
    in_.open(file, std::ios::binary);
    if (!in_) return;
    in_.seekg(0, std::ios::end);
    const std::streamoff size = in_.tellg();
    in_.seekg(0, std::ios::beg);
    if (size >= 0 && in_) size_ = static_cast<std::size_t>(size);
}

bool FileSource::Refill() {
    bufferStart_ += bufferLength_;
    bufferLength_ = 0;
    // Reads never go past the size measured at open. With a 100000-byte file, the second refill
    // asks for 100000 − 65536 = 34464 bytes.
    const std::size_t wanted = std::min(buffer_.size(), size_ - bufferStart_);
    in_.read(buffer_.data(), static_cast<std::streamsize>(wanted));
    // A short read means an I/O error or a file that shrank after it was measured. Failed then
    // tells this apart from an ordinary end of file.
    if (static_cast<std::size_t>(in_.gcount()) != wanted) {
        failed_ = true;
        return false;
    }
    bufferLength_ = wanted;
    return true;
}

bool FileSource::ReadAcrossBuffers(void* destination, std::size_t count) {
    // Checking the remaining size first makes a read past the end take nothing and leave the
    // offset unchanged.
    if (failed_ || size_ - offset_ < count) return false;
    auto* out = static_cast<char*>(destination);
    while (count > 0) {
        // The buffer is refilled only once it is used up. Refill starts the new buffer at the old
        // one's end, which equals offset_ here.
        if (offset_ == bufferStart_ + bufferLength_ && !Refill()) return false;
        const std::size_t inBuffer = offset_ - bufferStart_;
        const std::size_t step = std::min(count, bufferLength_ - inBuffer);
        std::memcpy(out, buffer_.data() + inBuffer, step);
        out += step;
        offset_ += step;
        count -= step;
    }
    return true;
}

}  // namespace gux
