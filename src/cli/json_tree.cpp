/*
 * Gives a whole number's decimal text, signed or unsigned as written.
 */
#include "cli/json_tree.h"

namespace gux {

std::string JsonValue::WholeText() const {
    return Type() == Kind::Signed ? std::to_string(Signed()) : std::to_string(Unsigned());
}

}  // namespace gux
