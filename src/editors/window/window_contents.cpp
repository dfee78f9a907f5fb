/*
 * Carries out the add, move and delete commands on one kind of a window's controls, and answers
 * the contents pages' questions about counts, names and descriptions. Each command goes through
 * ForKind, which picks the kind's record list, wraps it in a ContentCommands for the call and
 * builds a fresh record numbered one past the count for an add. Moves and deletes first rename the
 * controls' image files through a FileRenames to the names of their new positions, change the
 * records only when every rename worked, and then commit one named step to the session. In the
 * committed commands a failed rename is undone and shown, leaving records and files as they were.
 */
#include "editors/window/window_contents.h"

#include <utility>

#include "editors/framework/file_renames.h"
#include "editors/framework/image_files.h"
#include "model/new_controls.h"
#include "model/window_names.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

// One kind's texts for message boxes; Noun is placed into the prompt that asks for a selection.
struct KindMessages {
    const char* Noun;           // "button"
    const char* NothingToMove;  // "There are no buttons for moving..."
    const char* MoveUpCaption;  // "Move Button Up ..."
    // Caption used when a move's step is positive.
    const char* MoveDownCaption;
    // Shown when delete finds the list empty.
    const char* NothingToDelete;
    // Caption of delete's messages, a rename failure included.
    const char* DeleteCaption;
    // The message of ShowCapacityReached.
    const char* Full;
    // Caption of both the capacity refusal and the notice after an add.
    const char* AddCaption;
    // The notice shown by an add called with tell.
    const char* Added;
};

// ListBox and any value outside the three other cases get the listbox texts; the static locals are
// built on the first call.
const KindMessages& MessagesOf(ContentKind kind) {
    static const KindMessages kButton{
        "button",
        "There are no buttons for moving...",
        "Move Button Up ...",
        "Move Button Down ...",
        "There are no buttons to delete...",
        "Delete Selected Button...",
        "Maximal number of buttons was reached...",
        "Add New Button...",
        "New button was added. I recommend you to select this new button\rfrom left window, to set up its features "
        "and position..."};
    static const KindMessages kStatic{
        "static control",
        "There are no static controls for moving...",
        "Move Static Control Up ...",
        "Move Static Control Down ...",
        "There are no static controls to delete...",
        "Delete Selected Static Control...",
        "Maximal number of static controls was reached...",
        "Add New Static Control...",
        "New static control was added. I recommend you to select this new control\rfrom left window, to set up its "
        "features and position..."};
    static const KindMessages kEditBox{
        "edit box",
        "There are no edit boxes for moving...",
        "Move Edit Box Up ...",
        "Move Edit Box Down ...",
        "There are no edit boxes to delete...",
        "Delete Selected Edit Box...",
        "Maximal number of edit boxes was reached...",
        "Add New Edit Box...",
        "New edit box was added. I recommend you to select this new edit box\rfrom left window, to set up its "
        "features and position..."};
    static const KindMessages kListBox{
        "listbox",
        "There are no listboxes for moving...",
        "Move ListBox Up ...",
        "Move ListBox Down ...",
        "There are no listboxes to delete...",
        "Delete Selected ListBox...",
        "Maximal number of listboxes was reached...",
        "Add New ListBox...",
        "New listbox was added. I recommend you to select this new listbox\rfrom left window, to set up its features "
        "and position..."};
    switch (kind) {
        case ContentKind::Button:
            return kButton;
        case ContentKind::Static:
            return kStatic;
        case ContentKind::EditBox:
            return kEditBox;
        case ContentKind::ListBox:
            break;
    }
    return kListBox;
}


// The commands for one kind, over its list.
template <class Record, int Capacity>
class ContentCommands {
public:
    // Holds references only, so the session, list and texts must outlive it; ForKind makes one on
    // the stack for each call.
    ContentCommands(Session& session, int window, ContentKind kind, RecordList<Record, Capacity>& list)
        : session_(session), window_(window), messages_(MessagesOf(kind)), kind_(kind), list_(list) {}

    // step is -1 for up and +1 for down.
    ContentChange Move(int selection, int step, Ui& ui) {
        const char* caption = step < 0 ? messages_.MoveUpCaption : messages_.MoveDownCaption;
        const int count = list_.Count();
        // Checked before the selection, so a list of one control refuses even with it selected.
        if (count <= 1) return Refuse(ui, messages_.NothingToMove, caption, selection);
        if (!Selected(selection)) return AskForSelection(ui, caption, selection);
        const int other = selection + step;
        // Moving past an end does nothing and shows nothing: selection 1 with step -1 gives other
        // 0.
        if (other < 1 || other > count) return {false, selection};
        // Files go first: if a rename fails the records are not yet exchanged, so files and
        // records still agree.
        if (!SwapFiles(selection, other, ui, caption)) return {false, selection};
        list_.Exchange(selection, other);
        // After the exchange each record takes the names of its new position.
        NameForPosition(list_.At(selection), window_, selection);
        NameForPosition(list_.At(other), window_, other);
        // Returns other, so the list's selection follows the moved control: moving 2 down selects
        // 3.
        return Changed(other, "Move " + Name(selection) + (step < 0 ? " up" : " down"),
                       {Control(selection), Control(other)});
    }

    ContentChange Delete(int selection, Ui& ui) {
        const int count = list_.Count();
        if (count == 0) return Refuse(ui, messages_.NothingToDelete, messages_.DeleteCaption, selection);
        if (!Selected(selection)) return AskForSelection(ui, messages_.DeleteCaption, selection);
        // One FileRenames for the whole delete, so Undo can reverse every rename Remove made.
        FileRenames renames(Folder());
        std::vector<fs::path> parked;
        if (!Remove(selection, renames, parked)) {
            renames.Undo();
            ShowRenameFailure(ui, renames.Failed(), messages_.DeleteCaption);
            return {false, selection};
        }
        // The parked files are removed only after every rename and the record change succeeded, so
        // any earlier failure can still put them back.
        RemoveFiles(parked);
        // The selection keeps its number, which now names the control that followed; after
        // deleting the last one it lies past the count and selects nothing.
        return Changed(selection, "Delete " + Name(selection), {Control(selection), Window()});
    }

    // The delete without its checks, messages and step; see DeleteContentUncommitted.
    bool Remove(int selection, FileRenames& renames, std::vector<fs::path>& parked) {
        // The deleted control's files are parked first, freeing their names for the control after
        // it.
        const std::vector<fs::path> deleted = FilesOf(list_.At(selection), Folder());
        const std::vector<fs::path> parking = renames.Temporaries(deleted.size());
        bool moved = renames.MoveAll(deleted, parking);
        // Ascending order matters, since each control moves into names just freed: deleting 2 of 4
        // parks 2's files, then moves 3's to the names for 2 and 4's to those for 3. The loop
        // stops at the first failure.
        for (int later = selection + 1; moved && later <= list_.Count(); ++later) {
            const Record& record = list_.At(later);
            moved =
                renames.MoveAll(FilesOf(record, Folder()), FilesOf(Positioned(record, window_, later - 1), Folder()));
        }
        // On failure the list is untouched and the undo is left to whoever holds renames.
        if (!moved) return false;
        parked.insert(parked.end(), parking.begin(), parking.end());
        list_.Remove(selection);
        // Renumbers the records from the freed number to the new count, so their file names match
        // the renames just made.
        for (int number = selection; number <= list_.Count(); ++number) {
            NameForPosition(list_.At(number), window_, number);
        }
        return true;
    }

    // `tell`: the notice that names where the new control is to be set up.
    ContentChange Add(Ui& ui, Record fresh, bool tell) {
        // A full list is refused with a message; a refusal by list_.Add below shows none. Both
        // keep the count as the selection.
        if (list_.Full()) {
            ShowCapacityReached(kind_, ui);
            return {false, list_.Count()};
        }
        if (!list_.Add(std::move(fresh))) return {false, list_.Count()};
        const int number = list_.Count();
        // The user is asked for the description of the just-added control, which is the last one.
        list_.At(number).Description.Assign(ui.AskControlDescription(ElementKindOf(kind_)));
        if (tell) ui.ShowMessage(messages_.Added, messages_.AddCaption, MessageStyle::Notice);
        // The step names the new control and its window, and its focus covers both.
        return Changed(number, "Add " + ControlName(ElementKindOf(kind_), number) + " to " + WindowName(window_),
                       {Window(), Control(number)});
    }

private:
    // Read at each call, so it is always the session's current project folder.
    [[nodiscard]] fs::path Folder() const { return session_.CurrentProjectFolder(); }
    // 1-based: 0 and numbers past the count mean no selection.
    [[nodiscard]] bool Selected(int selection) const { return selection >= 1 && selection <= list_.Count(); }

    ContentChange Refuse(Ui& ui, const char* message, const char* caption, int selection) const {
        ui.ShowMessage(message, caption, MessageStyle::Error);
        return {false, selection};
    }
    ContentChange AskForSelection(Ui& ui, const char* caption, int selection) const {
        ui.ShowMessage(std::string("Select the ") + messages_.Noun + " in the list first, please...", caption,
                       MessageStyle::Error);
        return {false, selection};
    }
    // The only place a command commits; focus names the elements the step concerns.
    ContentChange Changed(int selection, std::string step, StepFocus focus) {
        session_.Commit(std::move(step), focus);
        return {true, selection};
    }
    // Names position number of this kind, whichever record stands there now.
    [[nodiscard]] EditorSelection Control(int number) const { return {ElementKindOf(kind_), window_, number}; }
    [[nodiscard]] EditorSelection Window() const { return WindowSelection(*session_.Current, window_); }
    [[nodiscard]] std::string Name(int number) const { return ElementName(Control(number)); }

    // The files of two controls change places through names no file has.
    bool SwapFiles(int first, int second, Ui& ui, const char* caption) {
        // Each set first goes to temporary names, because moving one straight into the other's
        // names would meet files still there: swapping 2 and 3 moves 2's files to T1 and 3's to
        // T2, then T1 to the names for 3 and T2 to those for 2.
        FileRenames renames(Folder());
        const std::vector<fs::path> firstFiles = FilesOf(list_.At(first), Folder());
        const std::vector<fs::path> secondFiles = FilesOf(list_.At(second), Folder());
        const std::vector<fs::path> firstParked = renames.Temporaries(firstFiles.size());
        const std::vector<fs::path> secondParked = renames.Temporaries(secondFiles.size());
        // && stops at the first failed MoveAll, and Undo then reverses the moves already done.
        const bool swapped =
            renames.MoveAll(firstFiles, firstParked) && renames.MoveAll(secondFiles, secondParked) &&
            renames.MoveAll(firstParked, FilesOf(Positioned(list_.At(first), window_, second), Folder())) &&
            renames.MoveAll(secondParked, FilesOf(Positioned(list_.At(second), window_, first), Folder()));
        if (swapped) return true;
        renames.Undo();
        ShowRenameFailure(ui, renames.Failed(), caption);
        return false;
    }

    Session& session_;
    int window_;
    // Refers to one of MessagesOf's static texts, so it stays valid.
    const KindMessages& messages_;
    ContentKind kind_;
    RecordList<Record, Capacity>& list_;
};

// Run gets the commands and a new record of the kind numbered count+1, built on every call even
// when only an add uses it; every branch must yield Run's one return type.
template <class Run>
auto ForKind(Session& session, int window, ContentKind kind, Run run) {
    WindowRecord& record = session.Current->Window(window);
    switch (kind) {
        case ContentKind::Button: {
            // The template arguments, record type and capacity, are deduced from the list.
            ContentCommands commands(session, window, kind, record.Buttons);
            return run(commands, NewButton(window, record.ButtonCount() + 1));
        }
        case ContentKind::Static: {
            ContentCommands commands(session, window, kind, record.Statics);
            return run(commands, NewStatic(window, record.StaticCount() + 1));
        }
        case ContentKind::EditBox: {
            ContentCommands commands(session, window, kind, record.EditBoxes);
            return run(commands, NewEditBox(window, record.EditBoxCount() + 1));
        }
        case ContentKind::ListBox:
            break;
    }
    // ListBox and any value outside the other cases use the listbox list.
    ContentCommands commands(session, window, kind, record.ListBoxes);
    return run(commands, NewListBox(window, record.ListBoxCount() + 1));
}

}  // namespace

// ListBox and any value outside the other cases get the listbox texts.
const ContentTexts& TextsOf(ContentKind kind) {
    static const ContentTexts kButton{" Number of buttons for this window = ",
                                      "Buttons :",
                                      "Button Description :",
                                      "Move Selected Button Up",
                                      "Move Selected Button Down",
                                      "Delete Selected Button",
                                      "Add New Button"};
    static const ContentTexts kStatic{" Number of static controls for this window = ",
                                      "Static Controls :",
                                      "Static Control Description :",
                                      "Move Selected Control Up",
                                      "Move Selected Control Down",
                                      "Delete Selected Control",
                                      "Add New Static Control"};
    static const ContentTexts kEditBox{" Number of edit boxes for this window = ",
                                       "Edit Boxes :",
                                       "Edit Box Description :",
                                       "Move Selected Edit Box Up",
                                       "Move Selected Edit Box Down",
                                       "Delete Selected Edit Box",
                                       "Add New Edit Box"};
    static const ContentTexts kListBox{" Number of listboxes for this window = ",
                                       "Listboxes :",
                                       "Listbox Description :",
                                       "Move Selected Listbox Up",
                                       "Move Selected Listbox Down",
                                       "Delete Selected Listbox",
                                       "Add New Listbox"};
    switch (kind) {
        case ContentKind::Button:
            return kButton;
        case ContentKind::Static:
            return kStatic;
        case ContentKind::EditBox:
            return kEditBox;
        case ContentKind::ListBox:
            break;
    }
    return kListBox;
}

// ListBox and any value outside the other cases map to the listbox element.
ElementKind ElementKindOf(ContentKind kind) {
    switch (kind) {
        case ContentKind::Button:
            return ElementKind::Button;
        case ContentKind::Static:
            return ElementKind::Static;
        case ContentKind::EditBox:
            return ElementKind::EditBox;
        case ContentKind::ListBox:
            break;
    }
    return ElementKind::ListBox;
}

// ListBox and any value outside the other cases count the listboxes.
int CountOf(const WindowRecord& window, ContentKind kind) {
    switch (kind) {
        case ContentKind::Button:
            return window.ButtonCount();
        case ContentKind::Static:
            return window.StaticCount();
        case ContentKind::EditBox:
            return window.EditBoxCount();
        case ContentKind::ListBox:
            break;
    }
    return window.ListBoxCount();
}

// Index i holds the name of number i+1; a kind with no controls gives an empty list.
std::vector<std::string> ContentListItems(const WindowRecord& window, ContentKind kind) {
    std::vector<std::string> items;
    for (int number = 1; number <= CountOf(window, kind); ++number) {
        items.push_back(ControlName(ElementKindOf(kind), number));
    }
    return items;
}

std::string CountCaption(const WindowRecord& window, ContentKind kind) {
    return TextsOf(kind).CountCaption + std::to_string(CountOf(window, kind));
}

std::string DescriptionOf(const WindowRecord& window, ContentKind kind, int number) {
    // A number outside 1..count gives an empty text rather than reading a record.
    if (number < 1 || number > CountOf(window, kind)) return {};
    switch (kind) {
        case ContentKind::Button:
            return std::string(window.Button(number).Description.Visible());
        case ContentKind::Static:
            return std::string(window.Static(number).Description.Visible());
        case ContentKind::EditBox:
            return std::string(window.EditBox(number).Description.Visible());
        case ContentKind::ListBox:
            break;
    }
    return std::string(window.ListBox(number).Description.Visible());
}

ContentChange MoveContentUp(Session& session, int window, ContentKind kind, int selection, Ui& ui) {
    // The fresh record built by ForKind is not used by a move.
    return ForKind(session, window, kind, [&](auto& commands, auto&&) { return commands.Move(selection, -1, ui); });
}

ContentChange MoveContentDown(Session& session, int window, ContentKind kind, int selection, Ui& ui) {
    return ForKind(session, window, kind, [&](auto& commands, auto&&) { return commands.Move(selection, +1, ui); });
}

ContentChange DeleteContent(Session& session, int window, ContentKind kind, int selection, Ui& ui) {
    return ForKind(session, window, kind, [&](auto& commands, auto&&) { return commands.Delete(selection, ui); });
}

bool DeleteContentUncommitted(Session& session, int window, ContentKind kind, int number, FileRenames& renames,
                              std::vector<fs::path>& parked) {
    // Nothing here checks that number lies in 1..count, so the caller must pass a valid one; the
    // renames are neither undone nor committed here.
    return ForKind(session, window, kind,
                   [&](auto& commands, auto&&) { return commands.Remove(number, renames, parked); });
}

void ShowCapacityReached(ContentKind kind, Ui& ui) {
    ui.ShowMessage(MessagesOf(kind).Full, MessagesOf(kind).AddCaption, MessageStyle::Error);
}

ContentChange AddContent(Session& session, int window, ContentKind kind, Ui& ui) {
    // tell is true: the notice about setting up the new control is shown.
    return ForKind(session, window, kind,
                   [&](auto& commands, auto&& fresh) { return commands.Add(ui, std::move(fresh), true); });
}

ContentChange AddContentAt(Session& session, int window, ContentKind kind, const preview::Geometry& at, Ui& ui) {
    return ForKind(session, window, kind, [&](auto& commands, auto&& fresh) {
        // The drawn geometry replaces the default place and size, and tell is false since the
        // control already stands where it was drawn.
        fresh.XLeft = at.X;
        fresh.YTop = at.Y;
        fresh.Width = at.Width;
        fresh.Height = at.Height;
        return commands.Add(ui, std::move(fresh), false);
    });
}

}  // namespace gux
