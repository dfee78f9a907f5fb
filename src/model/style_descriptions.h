#pragma once

#include <string_view>

namespace gux {

// The description of a style constant or lookup entry by its name: one or two sentences that begin
// with the name and say what it does. Empty for a name that is not in any table.
std::string_view StyleDescription(std::string_view name);

}  // namespace gux
