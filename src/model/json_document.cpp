#include "model/json_document.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace gux {
namespace {

using nlohmann::json;

// The containers being parsed, outermost first, each with the member or item it is at.
class OpenContainers {
public:
    void Open(bool list) {
        CountItem();
        levels_.push_back({list, {}, 0});
    }
    void Close() { levels_.pop_back(); }
    void Value() { CountItem(); }
    void Key(const std::string& key) { levels_.back().key = key; }
    // The place of member `key` of the object open last.
    [[nodiscard]] std::string PlaceOfKey(const std::string& key) const {
        return MemberPlace(Place(levels_.size() - 1), key);
    }

private:
    struct Level {
        bool list;
        std::string key;
        std::size_t items;
    };
    void CountItem() {
        if (!levels_.empty() && levels_.back().list) ++levels_.back().items;
    }
    // The place of the container at `depth`.
    [[nodiscard]] std::string Place(std::size_t depth) const {
        std::string place;
        for (std::size_t i = 0; i < depth; ++i) {
            const Level& level = levels_[i];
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

// Builds the document from the reader's events, as nlohmann's own builder does, and hands on the items of the
// streamed list as each is complete.
class DocumentBuilder {
public:
    explicit DocumentBuilder(StreamedList& streamed) : streamed_(streamed) {}

    bool null() { return Value(nullptr); }
    bool boolean(bool value) { return Value(value); }
    bool number_integer(json::number_integer_t value) { return Value(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Value(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return Value(value); }
    bool string(json::string_t& value) { return Value(std::move(value)); }
    bool binary(json::binary_t& value) { return Value(json::binary(std::move(value))); }
    bool start_object(std::size_t) {
        containers_.Open(false);
        return Open(json::object());
    }
    bool key(json::string_t& key) {
        // The object being built holds its keys already.
        if (open_.back()->contains(key)) {
            problem_ = containers_.PlaceOfKey(key) + ": named twice";
            return false;
        }
        containers_.Key(key);
        key_ = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) {
        containers_.Open(true);
        return Open(json::array());
    }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const json::exception& error) {
        problem_ = ErrorText(error);
        return false;
    }

    [[nodiscard]] json& Document() { return document_; }
    [[nodiscard]] const std::string& Problem() const { return problem_; }

private:
    bool Value(json value) {
        containers_.Value();
        Put(std::move(value));
        HandOnCompleteItem();
        return true;
    }
    bool Open(json container) {
        const bool streamedList = open_.size() == 1 && key_ == streamed_.Member && container.is_array();
        json* opened = Put(std::move(container));
        if (streamedList) streamedList_ = opened;
        open_.push_back(opened);
        return true;
    }
    bool Close() {
        containers_.Close();
        open_.pop_back();
        HandOnCompleteItem();
        return true;
    }
    // Places `value` in the container open last: at the end of a list, or under the last key of an object.
    json* Put(json value) {
        if (open_.empty()) {
            document_ = std::move(value);
            return &document_;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        json& member = parent[key_];
        member = std::move(value);
        return &member;
    }
    // An item of the streamed list that was just completed goes on, and out of the document.
    void HandOnCompleteItem() {
        if (streamedList_ == nullptr || open_.empty() || open_.back() != streamedList_ || streamedList_->empty()) {
            return;
        }
        streamed_.TakeItem(++streamed_.Count, streamedList_->back());
        streamedList_->get_ref<json::array_t&>().pop_back();
    }

    StreamedList& streamed_;
    OpenContainers containers_;
    json document_;
    std::vector<json*> open_;  // the containers being read, outermost first
    json::string_t key_;
    json* streamedList_ = nullptr;
    std::string problem_;
};

template <class Input>
std::optional<json> ParseStreamed(Input&& input, StreamedList& streamed, std::string& problem) {
    DocumentBuilder builder(streamed);
    if (!json::sax_parse(std::forward<Input>(input), &builder)) {
        problem = builder.Problem();
        return std::nullopt;
    }
    return std::move(builder.Document());
}

}  // namespace

std::optional<json> ParseJsonDocument(std::istream& in, StreamedList& streamed, std::string& problem) {
    return ParseStreamed(in, streamed, problem);
}

std::optional<json> ParseJsonDocument(std::string_view text, StreamedList& streamed, std::string& problem) {
    return ParseStreamed(text, streamed, problem);
}

std::string MemberPlace(std::string_view parent, std::string_view key) {
    return parent.empty() ? std::string(key) : std::string(parent) + "." + std::string(key);
}

std::string ItemPlace(std::string_view parent, std::size_t number) {
    return std::string(parent) + "[" + std::to_string(number) + "]";
}

}  // namespace gux
