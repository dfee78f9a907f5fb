/*
 * Serializes a DialogDescription into the little-endian bytes of an in-memory dialog template. It
 * writes the header, caption and font first, then each item aligned to four bytes, with its class
 * as an ordinal or a name. TemplateWriter only appends, so the call order in BuildDialogTemplate
 * is the layout itself; Take hands the buffer over.
 */
#include "win/dialog_template.h"

namespace gux::win {
namespace {

class TemplateWriter {
public:
    // Low byte first: 0x1234 is written as 0x34, 0x12.
    void Word(std::uint16_t value) {
        bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    void Short(std::int16_t value) { Word(static_cast<std::uint16_t>(value)); }
    // Low word first, so the whole dword is little-endian as well.
    void Dword(std::uint32_t value) {
        Word(static_cast<std::uint16_t>(value & 0xFFFF));
        Word(static_cast<std::uint16_t>(value >> 16));
    }
    // UTF-16 units, then a zero terminator; an empty text is the terminator alone.
    void Text(const std::u16string& text) {
        for (const char16_t unit : text) Word(static_cast<std::uint16_t>(unit));
        Word(0);
    }
    void Rect(const DialogRect& rect) {
        Short(rect.X);
        Short(rect.Y);
        Short(rect.Cx);
        Short(rect.Cy);
    }
    // Padding is measured from byte 0 of this buffer.
    void AlignToDword() {
        while (bytes_.size() % 4 != 0) bytes_.push_back(0);
    }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

constexpr std::uint16_t kOrdinalMarker = 0xFFFF;

}  // namespace

std::u16string WidenLatin1(std::string_view text) {
    std::u16string wide;
    wide.reserve(text.size());
    // Going through unsigned char turns byte 0xE9 into U+00E9 instead of a sign-extended value.
    for (const char c : text) wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return wide;
}

std::vector<std::uint8_t> BuildDialogTemplate(const DialogDescription& dialog, TextWidener widen) {
    TemplateWriter out;
    // DS_SETFONT is forced because the point size and font name written below are only read by
    // Windows when that bit is set.
    out.Dword(dialog.Style | kDsSetFont);
    out.Dword(dialog.ExStyle);
    out.Word(static_cast<std::uint16_t>(dialog.Items.size()));
    out.Rect(dialog.Rect);
    out.Word(0);  // no menu
    out.Word(0);  // the predefined dialog class
    out.Text(widen(dialog.Caption));
    out.Word(dialog.PointSize);
    out.Text(widen(dialog.FontName));
    for (const DialogItem& item : dialog.Items) {
        // Each item template must start on a DWORD boundary; the variable-length texts before it
        // can leave the offset at any even value.
        out.AlignToDword();
        out.Dword(item.Style);
        out.Dword(item.ExStyle);
        out.Rect(item.Rect);
        out.Word(item.Id);
        // An atom is written as 0xFFFF followed by its value; otherwise the class name is written
        // as text.
        if (const auto* atom = std::get_if<ControlAtom>(&item.Class)) {
            out.Word(kOrdinalMarker);
            out.Word(static_cast<std::uint16_t>(*atom));
        } else {
            out.Text(widen(std::get<std::string>(item.Class)));
        }
        out.Text(widen(item.Text));
        // A creation-data size of zero, so nothing follows the item's text.
        out.Word(0);  // no creation data
    }
    return out.Take();
}

}  // namespace gux::win
