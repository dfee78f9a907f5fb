#pragma once

#include <span>
#include <string>
#include <string_view>

#include "generator/user_code_merge.h"

namespace gux {

// The file that receives, commented out, the user's code of windows and controls that left the design. It belongs to
// the user: a later generation only appends to it.
inline constexpr std::string_view kRemovedUserCodeFileName = "GUX_Removed_User_Code.f90";

// The comment that opens a new GUX_Removed_User_Code.f90.
std::string RemovedUserCodeHeader();

// The text appended for the code removed from the handler source `fileName`: for every block a heading that names
// the file, subroutine, window and control it came from, then its lines, each behind a "!". A file of comments only
// is a valid Fortran source, so the build goes on compiling it.
std::string RemovedUserCodeSections(std::string_view fileName, std::span<const RemovedCode> removed);

}  // namespace gux
