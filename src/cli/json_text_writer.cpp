#include "cli/json_text_writer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace gux {

void JsonTextWriter::OpenObject(std::string_view key) {
    Open(key, '{', false);
}

void JsonTextWriter::CloseObject() {
    Close('}');
}

void JsonTextWriter::OpenList(std::string_view key) {
    Open(key, '[', true);
}

void JsonTextWriter::CloseList() {
    Close(']');
}

void JsonTextWriter::Member(std::string_view key, std::string_view json) {
    Begin(key);
    text_ += json;
}

void JsonTextWriter::InlineList(std::string_view key, const std::vector<std::string>& items) {
    Begin(key);
    text_ += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text_ += ", ";
        text_ += items[i];
    }
    text_ += ']';
}

void JsonTextWriter::QuotedMember(std::string_view key, std::string_view text) {
    Begin(key);
    AppendQuoted(text_, text);
}

std::string JsonTextWriter::Quoted(std::string_view text) {
    std::string quoted;
    AppendQuoted(quoted, text);
    return quoted;
}

void JsonTextWriter::AppendQuoted(std::string& out, std::string_view text) {
    // Printable ASCII but the quote and the backslash stands as it is; anything else is escaped, and its UTF-8
    // checked, by the library.
    const bool plain =
        std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\'; });
    if (!plain) {
        out += nlohmann::json(std::string(text)).dump();
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

void JsonTextWriter::Begin(std::string_view key) {
    if (levels_.empty()) return;
    Level& level = levels_.back();
    text_ += level.empty ? "\n" : ",\n";
    level.empty = false;
    Indent();
    if (!level.list) {
        AppendQuoted(text_, key);
        text_ += ": ";
    }
}

void JsonTextWriter::Open(std::string_view key, char opener, bool list) {
    Begin(key);
    text_ += opener;
    levels_.push_back({list, true});
}

void JsonTextWriter::Close(char closer) {
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) {
        text_ += '\n';
        Indent();
    }
    text_ += closer;
    if (levels_.empty()) {
        text_ += '\n';
        Flush();
    } else if (text_.size() >= kFlushSize) {
        Flush();
    }
}

void JsonTextWriter::Indent() {
    text_.append(2 * levels_.size(), ' ');
}

void JsonTextWriter::Flush() {
    out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
}

}  // namespace gux
