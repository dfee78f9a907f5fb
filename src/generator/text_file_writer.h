#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "model/file_status.h"
#include "model/fixed_text.h"

namespace gux {

// A record of a generated Fortran source holds at most this many characters, its leading blank included.
inline constexpr std::size_t kFortranRecordLength = 132;

// Appends free text from the model (captions, descriptions, names) as every generated file shows it:
// `visible` is the text already cut at its first NUL; control characters (line breaks, TABs) become blanks,
// since a break inside a comment line would end the comment; blanks are removed at both ends.
void AppendFreeText(std::string& out, std::string_view visible);

// The free text of a model field, prepared as above.
template <std::size_t N>
std::string FreeText(const FixedText<N>& text) {
    std::string out;
    AppendFreeText(out, text.Visible());
    return out;
}

// Characters [First, First + Count) of a field's prepared free text, with the blanks that end the piece
// removed: a long description is shown in pieces of fixed length.
template <std::size_t N>
struct FreeTextPiece {
    const FixedText<N>& Text;
    std::size_t First;
    std::size_t Count;
};

// A fixed-width column: the text padded with blanks to `Width`. A text that does not fit is written whole,
// followed by one blank, so that it never runs into the next column.
struct Column {
    std::string_view Text;
    std::size_t Width;
};

// Which lines may go on in a further line when they are longer than a record.
enum class RecordLimit {
    None,             // resource script and manifest: a split line would break them, so lines stay whole
    FortranComments,  // .f90: a comment line longer than a record goes on in further comment lines
};

// Builds one generated text file, line by line. Every line starts with one blank (a manifest's XML
// declaration excepted) and ends with CR LF; the items of a line follow one another with nothing between
// them: literals as written (with their TABs and blanks), numbers in plain decimal, model texts prepared as
// free text. The text is kept in memory, or handed on in pieces of whole lines as it grows, so that a large
// file is never held whole.
class TextFileWriter {
public:
    using Flush = std::function<void(std::string_view)>;

    // Keeps the whole text: Contents and Save.
    explicit TextFileWriter(RecordLimit limit) : limit_(limit) {}
    // Hands the text to `flush` piece by piece; Finish hands over the rest.
    TextFileWriter(RecordLimit limit, Flush flush) : limit_(limit), flush_(std::move(flush)) {}

    template <typename... Items>
    void Line(const Items&... items) {
        const std::size_t start = contents_.size();
        contents_ += ' ';
        (Put(items), ...);
        EndLine(start);
        if (flush_ && contents_.size() >= kFlushSize) Finish();
    }

    // The XML declaration that opens a manifest, written without the leading blank: XML allows nothing
    // before the declaration, and Windows refuses a program whose embedded manifest is not well-formed.
    // Only the first line of a file may be written this way.
    void XmlDeclaration(std::string_view declaration);

    [[nodiscard]] const std::string& Contents() const { return contents_; }

    // Replaces `file` with the lines written so far.
    [[nodiscard]] FileStatus Save(const std::filesystem::path& file) const;

    // Hands what is still held to the flush of a writer that hands its text on.
    void Finish();

private:
    static constexpr std::size_t kFlushSize = 1 << 16;

    void Put(std::string_view literal) { contents_ += literal; }
    void Put(std::int32_t number) { contents_ += std::to_string(number); }
    void Put(char) = delete;  // a single character would otherwise be written as its code
    void Put(const Column& column);
    template <std::size_t N>
    void Put(const FixedText<N>& text) {
        AppendFreeText(contents_, text.Visible());
    }
    template <std::size_t N>
    void Put(const FreeTextPiece<N>& piece) {
        PutPiece(piece.Text.Visible(), piece.First, piece.Count);
    }
    void PutPiece(std::string_view visible, std::size_t first, std::size_t count);

    // Ends the line that begins at `start` in the contents.
    void EndLine(std::size_t start);

    RecordLimit limit_;
    Flush flush_;
    std::string contents_;
};

}  // namespace gux
