#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

namespace gux {

// The bytes of a file; nothing when it is missing, no regular file or cannot be opened.
inline std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Read in one piece into a string of the file's size, then whatever it grew by since: growing the string as
    // the bytes come would copy a large file several times.
    std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(file, error)), '\0');
    if (error) return std::nullopt;
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in) bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bytes;
}

}  // namespace gux
