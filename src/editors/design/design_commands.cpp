/*
 * Turns design-view actions on the session's current project into committed history steps. Copying
 * snapshots each selected control's record and the bytes of its picture files into a
 * DesignClipboard, which holds no reference to the project. Pasting works on a copy of the window
 * record: it checks every kind's capacity first, then gives each control the next number of its
 * kind and writes its pictures under the new names through PictureWrites. Only when all writes
 * succeed does the copy replace the session's window. Deleting and drawing go through the contents
 * commands, and every commit uses a focus that keeps the design view on the same window before and
 * after.
 */
#include "editors/design/design_commands.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>
#include <utility>

#include "editors/framework/file_renames.h"
#include "editors/framework/image_files.h"
#include "editors/window/window_contents.h"
#include "model/atomic_file.h"
#include "model/file_reading.h"
#include "model/new_controls.h"
#include "model/unicode_text.h"
#include "model/window_names.h"
#include "session/file_keeping.h"
#include "session/project_history.h"

namespace gux::design {
namespace {

namespace fs = std::filesystem;

using ControlRecord = decltype(CopiedControl::Record);

// The kinds a paste counts against kMaxControlsPerKind, one for each alternative a CopiedControl's
// record can hold.
constexpr ContentKind kContentKinds[] = {ContentKind::Button, ContentKind::Static, ContentKind::EditBox,
                                         ContentKind::ListBox};

ContentKind KindOf(const ButtonRecord&) {
    return ContentKind::Button;
}
ContentKind KindOf(const StaticRecord&) {
    return ContentKind::Static;
}
ContentKind KindOf(const EditBoxRecord&) {
    return ContentKind::EditBox;
}
ContentKind KindOf(const ListBoxRecord&) {
    return ContentKind::ListBox;
}
// Picks the overload above for whichever alternative the variant holds.
ContentKind KindOf(const ControlRecord& record) {
    return std::visit([](const auto& control) { return KindOf(control); }, record);
}

// Returns a reference into `window`, so adding to the result changes that record; the record
// argument only chooses the overload.
auto& ListOf(WindowRecord& window, const ButtonRecord&) {
    return window.Buttons;
}
auto& ListOf(WindowRecord& window, const StaticRecord&) {
    return window.Statics;
}
auto& ListOf(WindowRecord& window, const EditBoxRecord&) {
    return window.EditBoxes;
}
auto& ListOf(WindowRecord& window, const ListBoxRecord&) {
    return window.ListBoxes;
}

// Returns a copy of the control's record wrapped in the variant; a Kind outside the first three
// cases reads the listbox list.
ControlRecord RecordOf(const WindowRecord& window, ControlRef control) {
    switch (control.Kind) {
        case ContentKind::Button:
            return window.Button(control.Number);
        case ContentKind::Static:
            return window.Static(control.Number);
        case ContentKind::EditBox:
            return window.EditBox(control.Number);
        case ContentKind::ListBox:
            break;
    }
    return window.ListBox(control.Number);
}

// The design view stays on its window whichever way the step goes.
StepFocus WindowFocus(const Session& session, int window) {
    // The same selection serves as the focus before and after the step.
    const EditorSelection shown = WindowSelection(*session.Current, window);
    return {shown, shown};
}

// The picture files one paste writes, each with what its name held before, so that a failure puts the folder back.
class PictureWrites {
public:
    // Writes each of `bytes` that is set under the name at its place in `files`; false when one cannot be written.
    bool Write(const std::vector<fs::path>& files, const std::vector<std::optional<std::string>>& bytes) {
        // Stops at the shorter of the two vectors, so names without bytes and bytes without names
        // are ignored.
        for (std::size_t i = 0; i < files.size() && i < bytes.size(); ++i) {
            // A file that was missing when copied writes nothing and is not recorded, so Undo
            // leaves that name as it is.
            if (!bytes[i]) continue;
            if (!KeepBeforeChange(files[i])) {
                failed_ = files[i];
                return false;
            }
            // The current contents are read before the overwrite; when the name held no file, Undo
            // removes the new file instead of restoring bytes.
            FileState before{files[i], ReadFileBytes(files[i])};
            if (!WriteFileAtomically(files[i], *bytes[i]).Ok()) {
                failed_ = files[i];
                return false;
            }
            // A file is recorded only after its write succeeded, so a failed write is not rolled
            // back.
            written_.push_back(std::move(before));
        }
        return true;
    }

    // Puts back every file written, last first.
    void Undo() {
        // Removal errors are discarded; Undo always goes through the whole list.
        std::error_code ignored;
        // Going last to first means that when one name was written twice, the oldest saved
        // contents are the ones left.
        for (auto file = written_.rbegin(); file != written_.rend(); ++file) {
            if (file->Bytes) {
                (void)WriteFileAtomically(file->File, *file->Bytes);
            } else {
                fs::remove(file->File, ignored);
            }
        }
        // Clearing makes a second Undo do nothing.
        written_.clear();
    }

    // Empty until a write fails.
    [[nodiscard]] const fs::path& Failed() const { return failed_; }

private:
    std::vector<FileState> written_;
    fs::path failed_;
};

}  // namespace

bool CommitPlacement(Session& session, int window, const Placement& placement, const std::string& stepName) {
    WindowRecord& record = session.Current->Window(window);
    // The copy lets a placement that changes nothing, such as a drag released where it began,
    // leave no history step.
    const WindowRecord before = record;
    StorePlacement(record, placement);
    if (record == before) return false;
    session.Commit(stepName, WindowFocus(session, window));
    return true;
}

std::string DesignStepName(std::string_view verb, int window, const std::vector<ControlRef>& controls) {
    return std::string(verb) + " " + SelectionObject(controls) + " of " + WindowName(window);
}

// Reads only and commits nothing; picture names come from the current project folder.
DesignClipboard CopyControls(const Session& session, int window, const std::vector<ControlRef>& controls) {
    const WindowRecord& record = session.Current->Window(window);
    const fs::path folder = session.CurrentProjectFolder();
    DesignClipboard clipboard{window, {}};
    for (const ControlRef control : controls) {
        CopiedControl copied{RecordOf(record, control), {}};
        const std::vector<fs::path> files =
            std::visit([&folder](const auto& copy) { return FilesOf(copy, folder); }, copied.Record);
        // One entry is pushed per name, even for a missing file, so positions still line up with
        // FilesOf at paste time.
        for (const fs::path& file : files) copied.Files.push_back(ReadFileBytes(file));
        clipboard.Controls.push_back(std::move(copied));
    }
    return clipboard;
}

std::optional<std::vector<ControlRef>> PasteControls(Session& session, int window, const DesignClipboard& clipboard,
                                                     int offset, Ui& ui, const std::string& verb) {
    // Changes go into this copy; the session's window is replaced only after every picture write
    // has succeeded.
    WindowRecord edited = session.Current->Window(window);
    for (const ContentKind kind : kContentKinds) {
        const auto adding = std::ranges::count_if(
            clipboard.Controls, [kind](const CopiedControl& copied) { return KindOf(copied.Record) == kind; });
        // Each kind is checked before anything is written. For example, a window one short of the
        // limit with two copied buttons refuses the whole paste.
        if (CountOf(edited, kind) + adding > kMaxControlsPerKind) {
            ShowCapacityReached(kind, ui);
            return std::nullopt;
        }
    }
    const fs::path folder = session.CurrentProjectFolder();
    // The offset applies only when pasting back into the window the controls were copied from.
    const int shift = window == clipboard.SourceWindow ? offset : 0;
    PictureWrites writes;
    std::vector<ControlRef> pasted;
    for (const CopiedControl& copied : clipboard.Controls) {
        const bool written = std::visit(
            [&](auto record) {
                auto& list = ListOf(edited, record);
                // The number is taken before Add. With 3 buttons, the first pasted button becomes
                // 4 and the next sees 4 and becomes 5.
                const int number = list.Count() + 1;
                NameForPosition(record, window, number);
                record.XLeft += shift;
                record.YTop += shift;
                // FilesOf now gives the new names; the copied bytes are in the same order.
                if (!writes.Write(FilesOf(record, folder), copied.Files)) return false;
                pasted.push_back({KindOf(record), number});
                (void)list.Add(std::move(record));  // the room of every kind was checked above
                return true;
            },
            copied.Record);
        if (!written) {
            // `writes` is shared by the whole loop, so pictures already written for earlier
            // controls are put back as well.
            writes.Undo();
            ui.ShowMessage("The file \"" + Utf8FromPath(writes.Failed().filename()) +
                               "\" could not be written, so nothing was changed...",
                           verb + " Controls...", MessageStyle::Error);
            return std::nullopt;
        }
    }
    session.Current->Window(window) = std::move(edited);
    // The step is named after the pasted controls, in clipboard order.
    session.Commit(DesignStepName(verb, window, pasted), WindowFocus(session, window));
    return pasted;
}

bool DeleteControls(Session& session, int window, const std::vector<ControlRef>& controls, Ui& ui,
                    const std::string& verb) {
    // An empty selection changes nothing and makes no step.
    if (controls.empty()) return false;
    // A cut keeps the controls on the clipboard, so only a delete asks.
    if (verb == "Delete" && controls.size() > 1 &&
        ui.ShowMessage("Delete the " + std::to_string(controls.size()) + " selected controls?", "Delete Controls...",
                       MessageStyle::Question) != Answer::Yes) {
        return false;
    }
    // Later numbers go first, so that the numbers still to be deleted keep naming the same controls.
    std::vector<ControlRef> order = controls;
    // For example, deleting 2 and 5 removes 5 first; removing 2 first would renumber the old 5 as
    // 4.
    std::ranges::sort(order, std::greater{}, &ControlRef::Number);
    // Snapshot used to restore the window if any deletion fails.
    const WindowRecord before = session.Current->Window(window);
    FileRenames renames(session.CurrentProjectFolder());
    // Files set aside by the deletions; they are removed only once every deletion has succeeded.
    std::vector<fs::path> parked;
    for (const ControlRef control : order) {
        if (!DeleteContentUncommitted(session, window, control.Kind, control.Number, renames, parked)) {
            renames.Undo();
            session.Current->Window(window) = before;
            ShowRenameFailure(ui, renames.Failed(), (verb + " Controls...").c_str());
            return false;
        }
    }
    RemoveFiles(parked);
    // The name uses the controls in the order given, not the sorted order.
    session.Commit(DesignStepName(verb, window, controls), WindowFocus(session, window));
    return true;
}

std::optional<ControlRef> DrawControl(Session& session, int window, ContentKind kind, const Geometry& geometry,
                                      Ui& ui) {
    // The new control is added last of its kind, so its number is the new count of that kind.
    if (!AddContentAt(session, window, kind, geometry, ui).Changed) return std::nullopt;
    return ControlRef{kind, CountOf(session.Current->Window(window), kind)};
}

ControlRef BringForward(Session& session, int window, ControlRef control, Ui& ui) {
    // The first of its kind lies on top of it already; asked to move it, the contents command would refuse with a
    // message the design view has no use for.
    if (control.Number <= 1) return control;
    return {control.Kind, MoveContentUp(session, window, control.Kind, control.Number, ui).Selection};
}

ControlRef SendBackward(Session& session, int window, ControlRef control, Ui& ui) {
    // The last of its kind cannot move later; as with BringForward, it is returned unmoved rather
    // than sent to the contents command.
    if (control.Number >= CountOf(session.Current->Window(window), control.Kind)) return control;
    return {control.Kind, MoveContentDown(session, window, control.Kind, control.Number, ui).Selection};
}

}  // namespace gux::design
