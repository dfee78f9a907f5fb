#pragma once

#include <windows.h>

#include "model/records.h"

namespace gux::win {

// A stored font description as Windows takes it, and back. The face becomes a C string: a face of 32
// characters has no room for its NUL and loses its last one.
LOGFONTA ToLogFontA(const LogFont& font);
LogFont FromLogFontA(const LOGFONTA& font);

}  // namespace gux::win
