#pragma once

#include <string_view>
#include <variant>

#include "model/records.h"
#include "session/editor_selection.h"
#include "session/session.h"

namespace gux {

enum class EditorMode { View, Edit };

// The working copy of the element open in the property editor, of the same layout as the committed
// record. A window's working copy is a whole window record, but only its own fields are written back:
// its images and controls change at once through the contents commands.
using WorkingRecord = std::variant<ProgramParameters, WallpaperRecord, BackgroundImageRecord, WindowRecord,
                                   ButtonRecord, StaticRecord, EditBoxRecord, ListBoxRecord>;

// The title drawn at the top of the editor of a kind.
std::string_view EditorTitle(ElementKind kind);

// True when `selection` names a record the current project has.
[[nodiscard]] bool SelectionExists(const Project& project, const EditorSelection& selection);

// One opened property editor: the selection and its slot as they were at opening, the working copy,
// and view or edit mode. Pages read and write only the working copy; "Save Parameters Values" copies it
// back to the remembered slot.
class EditorSession {
public:
    // The selection must exist in the session's project (SelectionExists).
    EditorSession(Session& session, const EditorSelection& selection);

    [[nodiscard]] const EditorSelection& Selection() const { return selection_; }
    [[nodiscard]] EditorMode Mode() const { return mode_; }
    [[nodiscard]] Session& CurrentSession() { return session_; }

    template <class Record>
    [[nodiscard]] Record& Working() {
        return std::get<Record>(working_);
    }
    template <class Record>
    [[nodiscard]] const Record& Working() const {
        return std::get<Record>(working_);
    }

    // "Edit Parameters".
    void BeginEdit() { mode_ = EditorMode::Edit; }
    // "Restore Previous Parameters": the committed record again, in view mode.
    void Restore();
    // The last step of "Save Parameters Values", after the page's checks passed: the working copy over
    // the committed record at the remembered slot, one step of the history, view mode.
    void Commit();
    // The save of one page of the window editor: `copy(working, committed)` moves the page's fields only.
    template <class Copy>
    void CommitWindowPage(Copy copy) {
        copy(Working<WindowRecord>(), session_.Current->Window(selection_.WndNumber));
        CommitSave();
    }
    // After a page command: the pictures it chose, copied or replaced at once in the project's folder are one
    // step (nothing when it changed no file).
    void CommitPictureChanges();
    // A header option chose another sub-kind (button kind, static kind): the working copy changes and
    // the editor returns to view mode; nothing is committed.
    template <class Record, class Change>
    void ChangeSubKind(Change change) {
        change(Working<Record>());
        mode_ = EditorMode::View;
    }

private:
    void CommitSave();

    Session& session_;
    EditorSelection selection_;
    WorkingRecord working_;
    EditorMode mode_ = EditorMode::View;
};

}  // namespace gux
