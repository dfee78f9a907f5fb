#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "cli/json_tree.h"

namespace gux {

// The value of a tree as nlohmann's document holds it, with a key named twice holding its last value, as
// nlohmann's parser leaves it: the two can then be compared whole, number kinds included.
inline nlohmann::json JsonOf(JsonValue value) {
    switch (value.Type()) {
        case JsonValue::Kind::Null:
            return nullptr;
        case JsonValue::Kind::Boolean:
            return value.Boolean();
        case JsonValue::Kind::Signed:
            return value.Signed();
        case JsonValue::Kind::Unsigned:
            return value.Unsigned();
        case JsonValue::Kind::Real:
            return value.Real();
        case JsonValue::Kind::String:
            return std::string(value.Text());
        case JsonValue::Kind::List: {
            nlohmann::json list = nlohmann::json::array();
            JsonValue item = value.First();
            for (std::size_t i = 0; i < value.Size(); ++i, item = item.Next()) list.push_back(JsonOf(item));
            return list;
        }
        case JsonValue::Kind::Object: {
            nlohmann::json object = nlohmann::json::object();
            JsonValue member = value.First();
            for (std::size_t i = 0; i < value.Size(); ++i, member = member.Next()) {
                object[std::string(member.Key())] = JsonOf(member);
            }
            return object;
        }
    }
    return nullptr;
}

// Whether two documents are the same, number kinds included (nlohmann's == takes 1 and 1.0 as equal).
inline bool SameJson(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!SameJson(a[i], b[i])) return false;
        }
        return true;
    }
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (const auto& [key, value] : a.items()) {
            if (!b.contains(key) || !SameJson(value, b.at(key))) return false;
        }
        return true;
    }
    return a == b;
}

}  // namespace gux
