#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// A JSON text read as it streams in, and the names of the places in it that messages give.

namespace gux {

// A list member of the document's top object whose items are handed on one at a time, each as soon as it has
// been read, and then dropped: a large list is never held whole. The document keeps the member as an empty list.
struct StreamedList {
    std::string_view Member;
    // Told the item's number, counted from 1, and the item.
    std::function<void(std::size_t number, const nlohmann::json& item)> TakeItem;
    std::size_t Count = 0;  // the items handed on
};

// The document that the text of `in` (or `text`) holds, the items of `streamed` excepted, or nothing with the
// reason in `problem`: where the text is not JSON, its line and column; an object that names a key twice (which
// JSON leaves to the reader, and which a merge can leave behind), the key's place. Items are handed on as they
// are read, also when the text turns out to be faulty further on.
std::optional<nlohmann::json> ParseJsonDocument(std::istream& in, StreamedList& streamed, std::string& problem);
std::optional<nlohmann::json> ParseJsonDocument(std::string_view text, StreamedList& streamed, std::string& problem);

// The place of member `key` of the object at `parent` ("Windows[1].Width"; at the top, the key alone).
std::string MemberPlace(std::string_view parent, std::string_view key);
// The place of item `number` (counted from 1) of the list at `parent` ("Windows[1]").
std::string ItemPlace(std::string_view parent, std::size_t number);

}  // namespace gux
