#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The texts a person reads (messages, guxgen's output and arguments) are UTF-8, so that a path keeps every letter
// of a user's folder names; a path becomes such text, and such text a path, only through these. On Windows a
// narrow std::string given to std::filesystem::path, or taken from it, would go through a code page that lacks
// most of those letters.

namespace gux {

// A path as UTF-8 text.
std::string Utf8FromPath(const std::filesystem::path& path);

// UTF-8 text (a typed argument, say) as a path.
std::filesystem::path PathFromUtf8(std::string_view text);

// UTF-8 text as wide characters (UTF-16 on Windows); bytes that are not UTF-8 become U+FFFD.
std::wstring WideFromUtf8(std::string_view text);

// Wide characters (UTF-16 on Windows) as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);

}  // namespace gux
