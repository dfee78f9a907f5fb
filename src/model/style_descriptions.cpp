#include "model/style_descriptions.h"

namespace gux {

std::string_view StyleDescription(std::string_view) { return {}; }

}  // namespace gux
