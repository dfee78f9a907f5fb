#pragma once

#include <string>
#include <string_view>

// The filter of the common Open and Save As dialogs from the form people write it in, "Data files
// (*.dat;*.csv)|*.dat;*.csv|All files (*.*)|*.*": the pieces between the bars, each ended by a NUL, and one
// more NUL after the last. Blanks around the pieces and bars at the end are dropped; an empty text gives no
// filter ("\0\0").

namespace gux::win {

[[nodiscard]] std::string CommonDialogFilter(std::string_view text);

}  // namespace gux::win
