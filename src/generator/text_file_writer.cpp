#include "generator/text_file_writer.h"

#include <algorithm>

#include "model/atomic_file.h"

namespace gux {
namespace {

// The position just after the "!" of a comment line (the "!" preceded only by blanks and TABs), or 0 when
// the line is not a comment that can go on in a further record.
std::size_t CommentMarkEnd(std::string_view line) {
    const std::size_t mark = line.find_first_not_of(" \t", 1);
    if (mark == std::string_view::npos || line[mark] != '!' || mark + 1 >= kFortranRecordLength) return 0;
    return mark + 1;
}

bool IsControl(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F;
}

// Blanks and the control characters that are written as blanks.
bool IsBlankLike(char c) {
    return c == ' ' || IsControl(c);
}

// Appends `text` with its control characters as blanks.
void AppendWithoutControls(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out += text;
    std::replace_if(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), IsControl, ' ');
}

// `text` without the blank-like characters that begin it.
std::string_view AdjustedLeft(std::string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlankLike);
    return text.substr(static_cast<std::size_t>(first - text.begin()));
}

// Removes the blanks at the end of `out`, but none before `start`.
void TrimFrom(std::string& out, std::size_t start) {
    while (out.size() > start && out.back() == ' ') out.pop_back();
}

}  // namespace

void AppendFreeText(std::string& out, std::string_view visible) {
    const std::size_t start = out.size();
    AppendWithoutControls(out, AdjustedLeft(visible));
    TrimFrom(out, start);
}

FileStatus TextFileWriter::Save(const std::filesystem::path& file) const {
    return WriteFileAtomically(file, contents_);
}

void TextFileWriter::Finish() {
    if (!flush_ || contents_.empty()) return;
    flush_(contents_);
    contents_.clear();
}

void TextFileWriter::XmlDeclaration(std::string_view declaration) {
    contents_ += declaration;
    contents_ += "\r\n";
}

void TextFileWriter::Put(const Column& column) {
    contents_ += column.Text;
    if (column.Text.size() < column.Width) {
        contents_.append(column.Width - column.Text.size(), ' ');
    } else {
        contents_ += ' ';
    }
}

void TextFileWriter::PutPiece(std::string_view visible, std::size_t first, std::size_t count) {
    const std::string_view adjusted = AdjustedLeft(visible);
    if (first >= adjusted.size()) return;
    const std::size_t start = contents_.size();
    AppendWithoutControls(contents_, adjusted.substr(first, count));
    TrimFrom(contents_, start);
}

void TextFileWriter::EndLine(std::size_t start) {
    const std::size_t length = contents_.size() - start;
    const std::size_t markEnd = limit_ == RecordLimit::FortranComments && length > kFortranRecordLength
                                    ? CommentMarkEnd(std::string_view(contents_).substr(start))
                                    : 0;
    if (markEnd == 0) {
        contents_ += "\r\n";
        return;
    }
    // Free-form Fortran takes at most 132 characters in a line; the rest of a longer comment goes on in
    // further lines behind the same indentation and "!", so that it stays a comment.
    const std::string line = contents_.substr(start);
    const std::string_view mark = std::string_view(line).substr(1, markEnd - 1);
    const std::size_t room = kFortranRecordLength - markEnd;
    contents_.resize(start + kFortranRecordLength);
    contents_ += "\r\n";
    for (std::size_t next = kFortranRecordLength; next < line.size(); next += room) {
        contents_.append(" ").append(mark).append(line, next, room).append("\r\n");
    }
}

}  // namespace gux
