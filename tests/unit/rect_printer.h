#pragma once

#include <ostream>

#include "model/records.h"

namespace gux {

// GoogleTest prints a failing rectangle as (left, top, right, bottom).
inline void PrintTo(const Rect32& r, std::ostream* out) {
    *out << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

}  // namespace gux
