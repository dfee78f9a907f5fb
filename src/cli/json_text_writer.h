#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Writes JSON in the one layout of the project's JSON twin, so that a change of one field is a change of one
// line: two blanks of indentation a level, one member or list item a line, and short runs of plain values
// (switch names, unused integers) on the member's own line. The text goes to the stream in large pieces, the last
// when the document closes.

namespace gux {

class JsonTextWriter {
public:
    explicit JsonTextWriter(std::ostream& out) : out_(out) {}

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

    // `text` (UTF-8) as a JSON string.
    static std::string Quoted(std::string_view text);

private:
    static void AppendQuoted(std::string& out, std::string_view text);
    void Begin(std::string_view key);
    void Open(std::string_view key, char opener, bool list);
    void Close(char closer);
    void Indent();
    void Flush();

    static constexpr std::size_t kFlushSize = std::size_t{1} << 16;

    struct Level {
        bool list = false;
        bool empty = true;
    };
    std::ostream& out_;
    std::vector<Level> levels_;
    std::string text_;
};

}  // namespace gux
