#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "model/fixed_text.h"

namespace gux {

struct StyleConstant {
    std::string_view Name;
    std::uint32_t Value;
    std::string_view Description;  // begins with the name; shown by the editors and as tooltips
};

// A switch table (one stored switch per entry, in this order) or a 1-based lookup table.
struct StyleTable {
    std::string_view Title;
    std::span<const StyleConstant> Constants;

    [[nodiscard]] int Size() const { return static_cast<int>(Constants.size()); }
    // The entry at a 1-based index, or nullptr outside 1..Size() (e.g. CursorKind 14 "none").
    [[nodiscard]] const StyleConstant* ByIndex(int index) const;
    // The 1-based index of the entry with exactly this name, or 0.
    [[nodiscard]] int IndexOf(std::string_view name) const;
    // The name as the editors hold it: 30 characters, the name, a NUL, then blanks.
    [[nodiscard]] FixedText<30> NameEntry(int index) const;
};

// Switch tables, in stored switch order.
extern const StyleTable kClassStyleTable;     // CS_
extern const StyleTable kWindowStyleTable;    // WS_
extern const StyleTable kExStyleTable;        // WS_EX_
extern const StyleTable kDialogStyleTable;    // DS_
extern const StyleTable kButtonStyleTable;    // BS_
extern const StyleTable kStaticStyleTable;    // SS_
extern const StyleTable kEditStyleTable;      // ES_
extern const StyleTable kListBoxStyleTable;   // LBS_
extern const StyleTable kDirAttrTable;        // DDL_

// Lookup tables for CursorKind, IconKind/SmallIconKind and BrushValue (kinds 2 and 3).
extern const StyleTable kStandardCursorTable;
extern const StyleTable kStandardIconTable;
extern const StyleTable kSystemColourTable;
extern const StyleTable kStockBrushTable;

inline constexpr int kCursorKindNone = 14;
inline constexpr int kIconKindNone = 7;

// The OR of the values of every switch that is on; `switches` must match the table's size.
std::uint32_t ComposeStyle(const StyleTable& table, std::span<const std::int32_t> switches);

// Sets the switch of the named constant in `switches` (which follows `table`'s order).
void SetSwitch(const StyleTable& table, std::span<std::int32_t> switches, std::string_view name, bool on = true);
// Sets the switches of all the named constants.
void SetSwitches(const StyleTable& table, std::span<std::int32_t> switches,
                 std::initializer_list<std::string_view> names);

}  // namespace gux
