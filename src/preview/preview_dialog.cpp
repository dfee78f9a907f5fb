/*
 * Fills a dialog template description from a window record's title, style switches, dialog-unit
 * rectangle and font.
 */
#include "preview/preview_dialog.h"

#include <algorithm>

#include "model/style_tables.h"

namespace gux::preview {
namespace {

// A template holds 16-bit coordinates.
std::int16_t ToShort(std::int32_t value) {
    // Out-of-range values saturate, so 40000 becomes 32767.
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX));
}

}  // namespace

win::DialogDescription PreviewDialogDescription(const WindowRecord& window, const DialogUnitRect& units) {
    win::DialogDescription dialog;
    dialog.Caption = std::string(window.WindowTitle.Visible());
    dialog.Style = ComposeStyle(kDialogStyleTable, window.DialogStyleFlags) |
                   ComposeStyle(kWindowStyleTable, window.WindowStyleFlags);
    dialog.ExStyle = 0;
    dialog.Rect = {ToShort(units.X), ToShort(units.Y), ToShort(units.Cx), ToShort(units.Cy)};
    dialog.FontName = std::string(window.DialogFontName.Visible());
    // The point size is clamped the same way, into 0..65535.
    dialog.PointSize = static_cast<std::uint16_t>(std::clamp<std::int32_t>(window.DialogFontSize, 0, UINT16_MAX));
    return dialog;
}

}  // namespace gux::preview
