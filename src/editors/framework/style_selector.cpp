/*
 * Reads and writes a style table's switches by name. The lists walk the table and the switch array
 * side by side, and name lookups go through the table's 1-based index.
 */
#include "editors/framework/style_selector.h"

namespace gux {

std::vector<std::string> StyleSelector::Names(bool on) const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < table_.Constants.size() && i < switches_.size(); ++i) {
        if ((switches_[i] != 0) == on) names.emplace_back(table_.Constants[i].Name);
    }
    return names;
}

void StyleSelector::Set(std::string_view name, bool on) {
    const int index = table_.IndexOf(name);
    // Index 1 is the first switch, so IndexOf results below 1 or past the array change nothing.
    if (index < 1 || static_cast<std::size_t>(index) > switches_.size()) return;
    switches_[static_cast<std::size_t>(index - 1)] = on ? 1 : 0;
}

std::string_view StyleSelector::Description(std::string_view name) const {
    const StyleConstant* entry = table_.ByIndex(table_.IndexOf(name));
    return entry == nullptr ? std::string_view{} : entry->Description;
}

}  // namespace gux
