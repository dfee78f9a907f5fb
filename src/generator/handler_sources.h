#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace gux {

// The text of one Fortran handler source, as the generator writes it.
struct HandlerSource {
    std::string_view FileName;
    std::string Text;
};

// The nine handler sources of `project` in the order they are written: the button, static control, edit box and
// listbox handlers, then the five window event handlers.
std::vector<HandlerSource> HandlerSources(const Project& project);

}  // namespace gux
