#pragma once

#include <cstdint>

#include "model/records.h"
#include "session/ui.h"

// The font and colour choices that the control editors share.

namespace gux {

// The font chooser on `font`; a cancel keeps it and says "Operation was canceled..." under `cancelCaption`.
void ChooseControlFont(LogFont& font, const char* cancelCaption, MessageStyle cancelStyle, Ui& ui);

// The colour chooser titled `title` on `colour`; a cancel keeps it and says "Operation was canceled..." under
// `cancelCaption`.
void ChooseColourValue(std::int32_t& colour, const char* title, const char* cancelCaption, Ui& ui);

// The colour chooser for the text colour, or for a solid background (BrushKind 1); a cancel keeps the colour.
void ChooseTextColour(std::int32_t& textColour, Ui& ui);
void ChooseBackgroundColour(std::int32_t& brushKind, std::int32_t& brushValue, Ui& ui);

}  // namespace gux
