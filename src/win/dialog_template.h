#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The bytes of an in-memory dialog template (DLGTEMPLATE followed by its DLGITEMTEMPLATEs), built the
// same way for every run-time dialog of the wizard: pages, name dialogs, editor pages, pickers and the
// preview's dialogs. Portable, so that the layout can be checked byte by byte without Windows.

namespace gux::win {

inline constexpr std::uint32_t kDsSetFont = 0x40;  // DS_SETFONT: the template names its font

// The system's predefined control classes, stored in a template as 0xFFFF followed by the atom.
enum class ControlAtom : std::uint16_t {
    Button = 0x0080,
    Edit = 0x0081,
    Static = 0x0082,
    ListBox = 0x0083,
    ScrollBar = 0x0084,
    ComboBox = 0x0085,
};

// A rectangle in dialog units.
struct DialogRect {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t Cx = 0;
    std::int16_t Cy = 0;
};

struct DialogItem {
    std::variant<ControlAtom, std::string> Class = ControlAtom::Static;  // atom, or a registered class name
    std::string Text;
    std::uint16_t Id = 0;
    std::uint32_t Style = 0;  // WS_CHILD and WS_VISIBLE are not added: say them
    std::uint32_t ExStyle = 0;
    DialogRect Rect;
};

struct DialogDescription {
    std::string Caption;
    std::uint32_t Style = 0;  // DS_SETFONT is always added
    std::uint32_t ExStyle = 0;
    DialogRect Rect;
    std::string FontName;
    std::uint16_t PointSize = 0;
    std::vector<DialogItem> Items;
};

// Converts a text of the ANSI code page to UTF-16. The Win32 side passes MultiByteToWideChar.
using TextWidener = std::u16string (*)(std::string_view text);

// Each byte as the code point of the same value (exact for ASCII), for builds without Windows.
std::u16string WidenLatin1(std::string_view text);

// The template's bytes. Items start on 4-byte boundaries, counted from the start of the template, so the
// buffer must itself be 4-byte aligned when handed to Windows (a std::vector's storage is).
[[nodiscard]] std::vector<std::uint8_t> BuildDialogTemplate(const DialogDescription& dialog,
                                                            TextWidener widen = WidenLatin1);

}  // namespace gux::win
