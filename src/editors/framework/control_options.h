#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model/style_tables.h"
#include "session/ui.h"

// The options of the control editors' pages: each option control stands either for one flag of a style table
// (a toggle, or a member of an exclusive group) or for one value of a field (a radio of a choice). One table
// per control kind says which; these functions read and apply them.

namespace gux {

// An option that stands for a flag: its id, the flags it lives in (a table and the record's switches of that
// table) and the exclusive group it belongs to (0: a toggle).
template <class Record>
struct FlagOption {
    int Id;
    const StyleTable* Table;
    std::span<std::int32_t> (*Switches)(Record&);
    std::string_view Name;
    int Group;
};

// An option that stands for a value of a field.
template <class Record>
struct ValueOption {
    int Id;
    std::int32_t& (*Field)(Record&);
    std::int32_t Value;
};

template <class Record>
struct OptionTable {
    std::span<const FlagOption<Record>> Flags;
    std::span<const ValueOption<Record>> Values;
};

template <class Record>
std::int32_t& SwitchOf(Record& record, const FlagOption<Record>& option) {
    return option.Switches(record)[static_cast<std::size_t>(option.Table->IndexOf(option.Name) - 1)];
}

template <class Record>
const FlagOption<Record>* FindFlagOption(const OptionTable<Record>& table, int id) {
    for (const auto& option : table.Flags) {
        if (option.Id == id) return &option;
    }
    return nullptr;
}

template <class Record>
const ValueOption<Record>* FindValueOption(const OptionTable<Record>& table, int id) {
    for (const auto& option : table.Values) {
        if (option.Id == id) return &option;
    }
    return nullptr;
}

// Whether option `id` is on; nothing when `id` is not an option of the table.
template <class Record>
std::optional<bool> OptionState(const OptionTable<Record>& table, const Record& record, int id) {
    auto& writable = const_cast<Record&>(record);  // only read
    if (const auto* option = FindFlagOption(table, id)) return SwitchOf(writable, *option) != 0;
    if (const auto* option = FindValueOption(table, id)) return option->Field(writable) == option->Value;
    return std::nullopt;
}

// The constant an option stands for (its tooltip names it), or nothing.
template <class Record>
std::optional<std::string_view> OptionConstant(const OptionTable<Record>& table, int id) {
    if (const auto* option = FindFlagOption(table, id)) return option->Name;
    return std::nullopt;
}

// Choosing option `id`: a value is set; a toggle flips; a group member is set and the others of its group
// cleared, and choosing the member already set does nothing. Returns false when `id` is not an option.
template <class Record>
bool ApplyOption(const OptionTable<Record>& table, Record& record, int id) {
    if (const auto* option = FindValueOption(table, id)) {
        option->Field(record) = option->Value;
        return true;
    }
    const auto* option = FindFlagOption(table, id);
    if (option == nullptr) return false;
    std::int32_t& flag = SwitchOf(record, *option);
    if (option->Group == 0) {
        flag = 1 - flag;
        return true;
    }
    if (flag == 1) return true;
    for (const auto& member : table.Flags) {
        if (member.Group == option->Group) SwitchOf(record, member) = 0;
    }
    flag = 1;
    return true;
}

}  // namespace gux
