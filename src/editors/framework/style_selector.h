#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/style_tables.h"

namespace gux {

// The two-list selector of a style table over its switch array: "Available Styles" holds, in table order,
// the names whose switch is off, "Selected Styles" those whose switch is on. Moving a name changes its
// switch; both lists are rebuilt from the switches, so table order always holds.
class StyleSelector {
public:
    StyleSelector(const StyleTable& table, std::span<std::int32_t> switches) : table_(table), switches_(switches) {}

    [[nodiscard]] std::vector<std::string> Available() const { return Names(false); }
    [[nodiscard]] std::vector<std::string> Selected() const { return Names(true); }
    // ">>>": the name's switch on. "<<<": off. A name that is not in the table changes nothing.
    void MoveRight(std::string_view name) { Set(name, true); }
    void MoveLeft(std::string_view name) { Set(name, false); }
    // What the description box shows for a name.
    [[nodiscard]] std::string_view Description(std::string_view name) const;

private:
    [[nodiscard]] std::vector<std::string> Names(bool on) const;
    void Set(std::string_view name, bool on);

    const StyleTable& table_;
    std::span<std::int32_t> switches_;
};

// Shown instead of class styles for the window of a dialog-based application.
inline constexpr const char* kNoClassStylesForDialogs = "Class styles are not available for dialog panels...";

}  // namespace gux
