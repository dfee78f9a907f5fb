/*
 * Runs the font and colour choosers through the Ui and writes a choice back into the caller's
 * field only when the chooser returns one. On a cancel the field keeps its value and a
 * kCanceledMessage notice appears under the given caption.
 */
#include "editors/framework/control_colours.h"

#include "session/ui.h"

namespace gux {

void ChooseControlFont(LogFont& font, const char* cancelCaption, MessageStyle cancelStyle, Ui& ui) {
    if (const std::optional<LogFont> chosen = ui.ChooseFont(font)) {
        font = *chosen;
        return;
    }
    ui.ShowMessage(kCanceledMessage, cancelCaption, cancelStyle);
}

void ChooseColourValue(std::int32_t& colour, const char* title, const char* cancelCaption, Ui& ui) {
    if (const std::optional<std::int32_t> chosen = ui.ChooseColour(title, colour)) {
        colour = *chosen;
        return;
    }
    ui.ShowMessage(kCanceledMessage, cancelCaption, MessageStyle::Notice);
}

void ChooseTextColour(std::int32_t& textColour, Ui& ui) {
    ChooseColourValue(textColour, "Select new text color", "New text color selection...", ui);
}

void ChooseBackgroundColour(std::int32_t& brushKind, std::int32_t& brushValue, Ui& ui) {
    // The chooser starts from the stored colour only when the background is already solid
    // (brushKind 1); any other kind starts it from 0, and accepting switches the background to
    // kind 1.
    if (const std::optional<std::int32_t> chosen =
            ui.ChooseColour("Select new background color", brushKind == 1 ? brushValue : 0)) {
        brushKind = 1;
        brushValue = *chosen;
        return;
    }
    ui.ShowMessage(kCanceledMessage, "New background color selection...", MessageStyle::Notice);
}

}  // namespace gux
