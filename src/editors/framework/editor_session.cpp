/*
 * Keeps a working copy of one selected record for the property editor and writes it back on save.
 * The copy is taken from the session's current project when the editor opens and again on Restore,
 * and pages change only that copy. Commit stores it in the slot the selection names, choosing the
 * record by kind, and CommitSave then hands a labelled step to the session and returns to view
 * mode. SelectionExists checks the 1-based window and control numbers that CommittedCopy and
 * Commit index with. The background image of window 0 is sent to the wallpaper record inside the
 * program parameters.
 */
#include "editors/framework/editor_session.h"

#include <stdexcept>

namespace gux {
namespace {

// The wallpaper's image (kind 2 in window 0) is edited in the wallpaper record.
bool IsWallpaperImage(const EditorSelection& selection) {
    return selection.Kind == ElementKind::BackgroundImage && selection.WndNumber == 0;
}

// Picks the variant alternative by kind, copying the committed record; Commit later reads the same
// alternative through Working<Record>, so the kind-to-type pairing here and in Commit must match.
// For example, Button with window 2 and control 3 gives a copy of window 2's third button. A
// wallpaper-image selection gives a WallpaperRecord, not a BackgroundImageRecord.
WorkingRecord CommittedCopy(const Project& project, const EditorSelection& s) {
    switch (s.Kind) {
        case ElementKind::Program:
            return project.Parameters;
        case ElementKind::Wallpaper:
            return project.Parameters.Wallpaper;
        case ElementKind::BackgroundImage:
            if (IsWallpaperImage(s)) return project.Parameters.Wallpaper;
            return project.Window(s.WndNumber).Image(s.ControlNumber);
        case ElementKind::Window:
        case ElementKind::DialogWindow:
            return project.Window(s.WndNumber);
        case ElementKind::Button:
            return project.Window(s.WndNumber).Button(s.ControlNumber);
        case ElementKind::Static:
            return project.Window(s.WndNumber).Static(s.ControlNumber);
        case ElementKind::EditBox:
            return project.Window(s.WndNumber).EditBox(s.ControlNumber);
        case ElementKind::ListBox:
            return project.Window(s.WndNumber).ListBox(s.ControlNumber);
    }
    // Reached only for a Kind value outside the listed enumerators, since every case returns.
    throw std::invalid_argument("unknown element kind");
}

// The window's own fields; its images and controls stay as the project has them.
void CommitWindowFields(const WindowRecord& working, WindowRecord& committed) {
    // Starts from the whole working window, then moves the committed images and controls into it,
    // so the assignment below replaces only the window's own fields and leaves its contents as the
    // project has them.
    WindowRecord fields = working;
    fields.Images = std::move(committed.Images);
    fields.Buttons = std::move(committed.Buttons);
    fields.Statics = std::move(committed.Statics);
    fields.EditBoxes = std::move(committed.EditBoxes);
    fields.ListBoxes = std::move(committed.ListBoxes);
    committed = std::move(fields);
}

}  // namespace

// Window and DialogWindow share one title. The strings are literals, so the returned views stay
// valid; a kind outside the list gets an empty view.
std::string_view EditorTitle(ElementKind kind) {
    switch (kind) {
        case ElementKind::Program:
            return "GUX Program - Basic Parameters";
        case ElementKind::Wallpaper:
            return "GUX Wallpaper - Basic Parameters";
        case ElementKind::BackgroundImage:
            return "GUX Background Image - Basic Parameters";
        case ElementKind::Window:
        case ElementKind::DialogWindow:
            return "GUX Window - Basic Parameters";
        case ElementKind::Button:
            return "GUX Button - Basic Parameters";
        case ElementKind::Static:
            return "GUX Static Control - Basic Parameters";
        case ElementKind::EditBox:
            return "GUX Edit Box - Basic Parameters";
        case ElementKind::ListBox:
            return "GUX Listbox - Basic Parameters";
    }
    return {};
}

bool SelectionExists(const Project& project, const EditorSelection& s) {
    // Numbers count from 1: a project with 3 windows accepts WndNumber 1 to 3 and rejects 0 and 4.
    const auto inRange = [](int number, int count) { return number >= 1 && number <= count; };
    switch (s.Kind) {
        case ElementKind::Program:
        case ElementKind::Wallpaper:
            return true;
        case ElementKind::BackgroundImage:
            // Window 0 has no record of its own here; its image is the wallpaper, which always
            // exists.
            if (IsWallpaperImage(s)) return true;
            return inRange(s.WndNumber, project.WindowCount()) &&
                   inRange(s.ControlNumber, project.Window(s.WndNumber).ImageCount());
        case ElementKind::Window:
        case ElementKind::DialogWindow:
            return inRange(s.WndNumber, project.WindowCount());
        default:
            break;
    }
    // The window is checked first, so Window() is called only for a number in range before its
    // control counts are read.
    if (!inRange(s.WndNumber, project.WindowCount())) return false;
    const WindowRecord& window = project.Window(s.WndNumber);
    switch (s.Kind) {
        case ElementKind::Button:
            return inRange(s.ControlNumber, window.ButtonCount());
        case ElementKind::Static:
            return inRange(s.ControlNumber, window.StaticCount());
        case ElementKind::EditBox:
            return inRange(s.ControlNumber, window.EditBoxCount());
        case ElementKind::ListBox:
            return inRange(s.ControlNumber, window.ListBoxCount());
        // The kinds that reach this switch are only the four control kinds; anything else does not
        // exist.
        default:
            return false;
    }
}

// The working copy is made at once from *session.Current, so the selection must exist (see
// SelectionExists) before construction.
EditorSession::EditorSession(Session& session, const EditorSelection& selection)
    : session_(session), selection_(selection), working_(CommittedCopy(*session.Current, selection)) {}

void EditorSession::Restore() {
    // Drops every edit by copying the committed record again at the remembered slot.
    working_ = CommittedCopy(*session_.Current, selection_);
    mode_ = EditorMode::View;
}

void EditorSession::Commit() {
    Project& project = *session_.Current;
    const EditorSelection& s = selection_;
    switch (s.Kind) {
        case ElementKind::Program: {
            // The wallpaper has an editor of its own; the program editor leaves it as committed.
            ProgramParameters parameters = Working<ProgramParameters>();
            parameters.Wallpaper = project.Parameters.Wallpaper;
            project.Parameters = parameters;
            break;
        }
        case ElementKind::Wallpaper:
            project.Parameters.Wallpaper = Working<WallpaperRecord>();
            break;
        case ElementKind::BackgroundImage:
            // The working copy of the wallpaper image is a WallpaperRecord, as CommittedCopy
            // chose, so it goes back to the program's wallpaper.
            if (IsWallpaperImage(s)) {
                project.Parameters.Wallpaper = Working<WallpaperRecord>();
            } else {
                project.Window(s.WndNumber).Image(s.ControlNumber) = Working<BackgroundImageRecord>();
            }
            break;
        case ElementKind::Window:
        case ElementKind::DialogWindow:
            // Only the window's own fields are written; images and controls keep their committed
            // values.
            CommitWindowFields(Working<WindowRecord>(), project.Window(s.WndNumber));
            break;
        case ElementKind::Button:
            project.Window(s.WndNumber).Button(s.ControlNumber) = Working<ButtonRecord>();
            break;
        case ElementKind::Static:
            project.Window(s.WndNumber).Static(s.ControlNumber) = Working<StaticRecord>();
            break;
        case ElementKind::EditBox:
            project.Window(s.WndNumber).EditBox(s.ControlNumber) = Working<EditBoxRecord>();
            break;
        case ElementKind::ListBox:
            project.Window(s.WndNumber).ListBox(s.ControlNumber) = Working<ListBoxRecord>();
            break;
    }
    // Every kind ends here, so each save becomes exactly one labelled step and leaves edit mode.
    CommitSave();
}

void EditorSession::CommitSave() {
    // The step is named after the element, and the same selection is passed as both values of the
    // pair.
    session_.Commit("Save parameters of " + ElementName(selection_), {selection_, selection_});
    mode_ = EditorMode::View;
}

void EditorSession::CommitPictureChanges() {
    // Called after every page command, keystrokes included: only a command that touched a file compares the project.
    if (!session_.History.KeepsFiles()) return;
    // Only reached when the history reports that files were kept since the last step.
    session_.Commit("Change pictures of " + ElementName(selection_), {selection_, selection_});
}

}  // namespace gux
