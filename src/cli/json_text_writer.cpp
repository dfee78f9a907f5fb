#include "cli/json_text_writer.h"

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
    out_ << json;
}

void JsonTextWriter::InlineList(std::string_view key, const std::vector<std::string>& items) {
    Begin(key);
    out_ << '[';
    for (std::size_t i = 0; i < items.size(); ++i) out_ << (i > 0 ? ", " : "") << items[i];
    out_ << ']';
}

std::string JsonTextWriter::Quoted(std::string_view text) {
    return nlohmann::json(std::string(text)).dump();
}

void JsonTextWriter::Begin(std::string_view key) {
    if (levels_.empty()) return;
    Level& level = levels_.back();
    out_ << (level.empty ? "\n" : ",\n");
    level.empty = false;
    Indent();
    if (!level.list) out_ << Quoted(key) << ": ";
}

void JsonTextWriter::Open(std::string_view key, char opener, bool list) {
    Begin(key);
    out_ << opener;
    levels_.push_back({list, true});
}

void JsonTextWriter::Close(char closer) {
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) {
        out_ << '\n';
        Indent();
    }
    out_ << closer;
    if (levels_.empty()) out_ << '\n';
}

void JsonTextWriter::Indent() {
    for (std::size_t i = 0; i < levels_.size(); ++i) out_ << "  ";
}

}  // namespace gux
