#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace gux {

// A fixed-width byte field as stored in project files: blank padded, not NUL-terminated,
// possibly holding a NUL right after the visible text (captions handed to Win32 carry one).
// All padding, trimming and cutting goes through these members.
template <std::size_t N>
struct FixedText {
    static constexpr std::size_t kWidth = N;
    std::array<char, N> bytes;

    FixedText() { bytes.fill(' '); }
    explicit FixedText(std::string_view text) { Assign(text); }

    // Stores the text cut to the width, blank padded.
    void Assign(std::string_view text) {
        bytes.fill(' ');
        std::copy_n(text.begin(), std::min(text.size(), N), bytes.begin());
    }

    // Stores the text followed by a NUL, blank padded, as captions are kept.
    void AssignCaption(std::string_view text) {
        Assign(text);
        if (text.size() < N) bytes[text.size()] = '\0';
    }

    // The bytes with trailing blanks removed (a NUL is kept, as the file keeps it).
    [[nodiscard]] std::string_view Trimmed() const {
        std::string_view all(bytes.data(), N);
        const auto last = all.find_last_not_of(' ');
        return last == std::string_view::npos ? std::string_view{} : all.substr(0, last + 1);
    }

    // The visible text: cut at the first NUL, then trailing blanks removed.
    [[nodiscard]] std::string_view Visible() const {
        std::string_view all(bytes.data(), N);
        all = all.substr(0, std::min(all.find('\0'), N));
        const auto last = all.find_last_not_of(' ');
        return last == std::string_view::npos ? std::string_view{} : all.substr(0, last + 1);
    }

    [[nodiscard]] std::string_view Raw() const { return {bytes.data(), N}; }

    friend bool operator==(const FixedText&, const FixedText&) = default;
};

}  // namespace gux
