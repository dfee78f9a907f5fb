#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// A JSON text read whole, and the names of the places in it that messages give.

namespace gux {

// The document `text` holds, or nothing with the reason in `problem`: where the text is not JSON, its line and
// column; an object that names a key twice (which JSON leaves to the reader, and which a merge can leave
// behind), the key's place.
std::optional<nlohmann::json> ParseJsonDocument(std::string_view text, std::string& problem);

// The place of member `key` of the object at `parent` ("Windows[1].Width"; at the top, the key alone).
std::string MemberPlace(std::string_view parent, std::string_view key);
// The place of item `number` (counted from 1) of the list at `parent` ("Windows[1]").
std::string ItemPlace(std::string_view parent, std::size_t number);

}  // namespace gux
