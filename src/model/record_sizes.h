#pragma once

#include <cstddef>

namespace gux {

// Sizes of the records of a project file, in bytes.
inline constexpr std::size_t kBackgroundImageSize = 352;
inline constexpr std::size_t kButtonRecordSize = 2412;
inline constexpr std::size_t kStaticRecordSize = 1368;
inline constexpr std::size_t kEditBoxRecordSize = 940;
inline constexpr std::size_t kListBoxRecordSize = 972;

}  // namespace gux
