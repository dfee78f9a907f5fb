#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "editors/design/design_selection.h"
#include "session/session.h"
#include "session/ui.h"

// The design view's commands on the project: each change is one step of the history, named for what it did, and
// marks the project unsaved. Picture files follow their controls as the contents commands make them do.

namespace gux::design {

// A new geometry of controls of window `window`: one step named `stepName` (DesignStepName).
// False, and no step, when nothing changed.
bool CommitPlacement(Session& session, int window, const Placement& placement, const std::string& stepName);

// The name of a design view step: what was done to which controls of which window ("Move Button_002 of Window_001",
// "Resize 3 controls of Window_001", "Align left 2 controls of Window_001").
std::string DesignStepName(std::string_view verb, int window, const std::vector<ControlRef>& controls);

// A copied control: a full copy of its record and the bytes of its picture files (in the order FilesOf gives
// them; nothing where a file did not exist), so that a paste still works after the original was cut or deleted
// or its project closed.
struct CopiedControl {
    std::variant<ButtonRecord, StaticRecord, EditBoxRecord, ListBoxRecord> Record;
    std::vector<std::optional<std::string>> Files;
};

// What Ctrl+C and Ctrl+X leave for Ctrl+V, within the wizard: the controls in the order they were selected and
// the window they came from.
struct DesignClipboard {
    int SourceWindow = 0;
    std::vector<CopiedControl> Controls;
    [[nodiscard]] bool Empty() const { return Controls.empty(); }
};

DesignClipboard CopyControls(const Session& session, int window, const std::vector<ControlRef>& controls);

// Pastes the clipboard into window `window`: each control is added at the end of its kind's list with the number,
// identifier and picture names of its new place, and its pictures written under those names. Into the window it
// was copied from each lands `offset` pixels right of and below the original; into another window at the same
// place. When a kind would go beyond its capacity, that kind's "Maximal number of ..." message is shown and
// nothing changes. One step: "Paste Button_004 of Window_001", "Paste 3 controls of Window_001" (`verb` "Duplicate" for
// Ctrl+D). Returns the pasted controls (the new selection), or nothing when refused.
std::optional<std::vector<ControlRef>> PasteControls(Session& session, int window, const DesignClipboard& clipboard,
                                                     int offset, Ui& ui, const std::string& verb = "Paste");

// Deletes the controls with their picture files; the later controls of each kind take the freed numbers and their
// files follow, as the contents commands do. More than one control is deleted only after one question naming how
// many ("Delete the 3 selected controls?"); a cut (`verb` "Cut", Ctrl+X) asks nothing. One step: "Delete Button_002
// of Window_001", "Delete 3 controls of Window_001", "Cut 3 controls of Window_001". False when nothing was deleted
// (declined, or a file could not be renamed: then nothing changed and the message names the file).
bool DeleteControls(Session& session, int window, const std::vector<ControlRef>& controls, Ui& ui,
                    const std::string& verb = "Delete");

// A control of `kind` drawn in window `window` with the toolbox: what the contents tab's "Add" makes (its number,
// identifier and picture names, the description asked, the capacity message), at `geometry`, as one step "Add
// Static_002 to Window_001". The new control, or nothing when it was refused.
std::optional<ControlRef> DrawControl(Session& session, int window, ContentKind kind, const Geometry& geometry, Ui& ui);

// "Bring Forward" and "Send Backward": the control moves one place earlier (later) in its kind's list, by the
// contents commands, and so over (under) its neighbour, since an earlier control lies on top; returns where it is
// afterwards (itself when it could not move).
ControlRef BringForward(Session& session, int window, ControlRef control, Ui& ui);
ControlRef SendBackward(Session& session, int window, ControlRef control, Ui& ui);

}  // namespace gux::design
