/*
 * Runs the font and colour pickers through Ui and writes the choice back into the caller's fields.
 * A cancelled picker leaves the fields unchanged and shows a cancellation notice instead.
 */
#include "editors/control_colours.h"

namespace gux {

void ChooseControlFont(LogFont& font, const char* cancelCaption, MessageStyle cancelStyle, Ui& ui) {
    if (const std::optional<LogFont> chosen = ui.ChooseFont(font)) {
        font = *chosen;
        return;
    }
    ui.ShowMessage("Operation was canceled...", cancelCaption, cancelStyle);
}

void ChooseTextColour(std::int32_t& textColour, Ui& ui) {
    if (const std::optional<std::int32_t> chosen = ui.ChooseColour("Select new text color", textColour)) {
        textColour = *chosen;
        return;
    }
    ui.ShowMessage("Operation was canceled...", "New text color selection...", MessageStyle::Notice);
}

void ChooseBackgroundColour(std::int32_t& brushKind, std::int32_t& brushValue, Ui& ui) {
    // A brush of kind 1 holds a colour, so its value seeds the picker, and any other kind starts
    // at 0. A confirmed choice always switches the brush to kind 1.
    if (const std::optional<std::int32_t> chosen =
            ui.ChooseColour("Select new background color", brushKind == 1 ? brushValue : 0)) {
        brushKind = 1;
        brushValue = *chosen;
        return;
    }
    ui.ShowMessage("Operation was canceled...", "New background color selection...", MessageStyle::Notice);
}

}  // namespace gux
