/*
 * Parses a whole JSON text with nlohmann's parser while a callback follows each object and list it
 * opens, so that a key named twice in one object is caught along with its place. OpenContainers
 * keeps one level per open container, holding the keys met so far, the current key and the number
 * of items. Key throws DuplicateKey, which leaves the parse and becomes the problem text. Parse
 * errors from the library are trimmed to their position and reason.
 */
#include "cli/json_document.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace gux {
namespace {

using nlohmann::json;

struct DuplicateKey {
    std::string place;
};

// The containers being parsed, outermost first, each with the member or item it is at.
class OpenContainers {
public:
    // A container is itself an item of the list around it, so that list's count goes up before the
    // new level is pushed.
    void Open(bool list) {
        CountItem();
        levels_.push_back({list, {}, {}, 0});
    }
    void Close() { levels_.pop_back(); }
    void Value() { CountItem(); }
    void Key(const std::string& key) {
        Level& level = levels_.back();
        // The place is built from the levels above this object. A second "Width" in the first
        // window's object gives "Windows[1].Width", from levels Windows, then [1].
        if (!level.keys.insert(key).second) throw DuplicateKey{MemberPlace(Place(levels_.size() - 1), key)};
        level.key = key;
    }

private:
    struct Level {
        bool list;
        std::unordered_set<std::string> keys;
        std::string key;
        std::size_t items;
    };
    // Only lists count, and they count from 1, as ItemPlace numbers items. An object's members are
    // told apart by key instead.
    void CountItem() {
        if (!levels_.empty() && levels_.back().list) ++levels_.back().items;
    }
    // The place of the container at `depth`.
    [[nodiscard]] std::string Place(std::size_t depth) const {
        std::string place;
        for (std::size_t i = 0; i < depth; ++i) {
            const Level& level = levels_[i];
            // Each level names its current member or item, so the prefix grows one level at a
            // time: "" → "Windows" → "Windows[1]".
            place = level.list ? ItemPlace(place, level.items) : MemberPlace(place, level.key);
        }
        return place;
    }

    std::vector<Level> levels_;
};

// nlohmann's message without its own prefixes: "line 3, column 7: syntax error while parsing ...", or
// "number overflow parsing '1e999'" for a number that no double holds.
std::string ErrorText(const json::exception& error) {
    std::string_view what = error.what();
    if (what.starts_with("[json.exception.")) what.remove_prefix(std::min(what.find("] ") + 2, what.size()));
    if (what.starts_with("parse error at ")) what.remove_prefix(std::string_view("parse error at ").size());
    return std::string(what);
}

}  // namespace

std::optional<json> ParseJsonDocument(std::string_view text, std::string& problem) {
    OpenContainers containers;
    // Returning true for every event keeps every value, so the callback only watches the parse and
    // never filters it.
    const json::parser_callback_t noteEvent = [&containers](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
                containers.Open(false);
                break;
            case json::parse_event_t::array_start:
                containers.Open(true);
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                containers.Close();
                break;
            case json::parse_event_t::key:
                containers.Key(parsed.get_ref<const std::string&>());
                break;
            case json::parse_event_t::value:
                containers.Value();
                break;
        }
        return true;
    };
    try {
        return json::parse(text.begin(), text.end(), noteEvent);
    } catch (const json::exception& error) {
        problem = ErrorText(error);
    } catch (const DuplicateKey& duplicate) {
        problem = duplicate.place + ": named twice";
    }
    return std::nullopt;
}

std::string MemberPlace(std::string_view parent, std::string_view key) {
    return parent.empty() ? std::string(key) : std::string(parent) + "." + std::string(key);
}

std::string ItemPlace(std::string_view parent, std::size_t number) {
    return std::string(parent) + "[" + std::to_string(number) + "]";
}

}  // namespace gux
