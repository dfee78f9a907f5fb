#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Writes JSON in the one layout of the project's JSON twin, so that a change of one field is a change of one
// line: two blanks of indentation a level, one member or list item a line, and short runs of plain values
// (switch names, unused integers) on the member's own line. The text goes to the stream in large pieces, the last
// when the document closes.

namespace gux {

class JsonTextWriter {
public:
    explicit JsonTextWriter(std::ostream& out) : out_(&out) {}

    // `key` names the member within an object; it is ignored for the document and for the items of a list.
    void OpenObject(std::string_view key = {});
    void CloseObject();
    void OpenList(std::string_view key);
    void CloseList();
    // A member whose value is `json`, JSON text already.
    void Member(std::string_view key, std::string_view json);
    // A member whose value is `text` (UTF-8) as a JSON string.
    void QuotedMember(std::string_view key, std::string_view text);
    // A member whose value is a list of JSON texts, written on one line.
    void InlineList(std::string_view key, const std::vector<std::string>& items);
    // The `count` items of the list open last, item i written by `writeItem(writer, i)` into a writer that stands
    // where the item goes. Every other item is written on a thread of its own, into a text that is put in its
    // place when it comes: a list of large items is written in about half the time.
    using ItemWriter = std::function<void(JsonTextWriter& writer, std::size_t item)>;
    void ItemsAlongside(std::size_t count, const ItemWriter& writeItem);

    // `text` (UTF-8) as a JSON string.
    static std::string Quoted(std::string_view text);

private:
    // Whether `text` stands in a JSON string as it is (see kPlainStringBytes): then the library would write it
    // as it is too.
    static bool IsPlain(std::string_view text);
    // Where `count` more bytes of text go; Put and the writers of a member count them in `used_`.
    char* Room(std::size_t count) {
        if (text_.size() - used_ < count) Grow(count);
        return text_.data() + used_;
    }
    void Grow(std::size_t count);
    void Put(std::string_view bytes) {
        std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        used_ += bytes.size();
    }
    void PutQuoted(std::string_view text);
    void Begin(std::string_view key);
    void Open(std::string_view key, char opener, bool list);
    void Close(char closer);
    void Flush();

    static constexpr std::size_t kFlushSize = std::size_t{1} << 16;

    struct Level {
        bool list = false;
        bool empty = true;
    };
    // A writer of one item of a list whose levels are `levels`, which keeps its whole text.
    explicit JsonTextWriter(std::vector<Level> levels) : levels_(std::move(levels)) {}

    std::ostream* out_ = nullptr;  // none: the text is kept
    std::vector<Level> levels_;
    std::vector<char> text_;  // written up to used_: a member is put with one check of the room
    std::size_t used_ = 0;
};

}  // namespace gux
