#pragma once

namespace gux {

inline constexpr int kMaxWindows = 100;
inline constexpr int kMaxImagesPerWindow = 10;
inline constexpr int kMaxControlsPerKind = 100;

// Number of switches in each style table; the order of each table is part of the file format.
inline constexpr int kClassStyleCount = 11;
inline constexpr int kWindowStyleCount = 27;
inline constexpr int kExStyleCount = 26;
inline constexpr int kDialogStyleCount = 14;
inline constexpr int kButtonStyleCount = 25;
inline constexpr int kStaticStyleCount = 28;
inline constexpr int kEditStyleCount = 14;
inline constexpr int kListBoxStyleCount = 16;
inline constexpr int kDirAttrCount = 9;

}  // namespace gux
