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

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

void AppendFreeText(std::string& out, std::string_view visible) {
    // Line breaks become blanks and blanks are trimmed, so breaks at either end go with the blanks.
    constexpr std::string_view kBlankOrBreak = " \r\n";
    const std::size_t first = visible.find_first_not_of(kBlankOrBreak);
    if (first == std::string_view::npos) return;
    const std::size_t start = out.size();
    out += visible.substr(first, visible.find_last_not_of(kBlankOrBreak) - first + 1);
    std::replace_if(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), IsLineBreak, ' ');
}

FileStatus TextFileWriter::Save(const std::filesystem::path& file) const {
    return WriteFileAtomically(file, contents_);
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
