/*
 * Turns a filter written with bars into the NUL-separated list the common dialogs take, trimming
 * blanks and dropping trailing bars before splitting.
 */
#include "win/common_dialog_filter.h"

namespace gux::win {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // For "  a b " the first non-blank is at 2 and the last at 4, giving substr(2, 3) = "a b"; all
    // blanks give an empty view.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string CommonDialogFilter(std::string_view text) {
    text = Trimmed(text);
    while (!text.empty() && text.back() == '|') text = Trimmed(text.substr(0, text.size() - 1));
    std::string filter;
    while (!text.empty()) {
        const std::size_t bar = text.find('|');
        filter += Trimmed(text.substr(0, bar));
        filter.push_back('\0');
        text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
    }
    // An empty or all-bar text leaves no piece, so one NUL goes in here and the next makes "\0\0".
    if (filter.empty()) filter.push_back('\0');
    filter.push_back('\0');
    return filter;
}

}  // namespace gux::win
