#pragma once

#include "model/records.h"
#include "preview/window_placement.h"
#include "win/dialog_template.h"

namespace gux::preview {

// The in-memory template of a dialog window of the preview: the DS_ and WS_ switches composed into its
// style (DS_SETFONT is added by the builder), no extended style and no items, the rectangle in dialog
// units, the trimmed title and the dialog font.
[[nodiscard]] win::DialogDescription PreviewDialogDescription(const WindowRecord& window, const DialogUnitRect& units);

}  // namespace gux::preview
