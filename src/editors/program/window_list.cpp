#include "editors/program/window_list.h"

#include <filesystem>
#include <utility>

#include "editors/framework/file_renames.h"
#include "editors/framework/image_files.h"
#include "editors/program/program_editor.h"
#include "editors/window/window_editor.h"
#include "model/new_controls.h"
#include "model/plain_file_name.h"
#include "model/style_tables.h"
#include "model/window_names.h"
#include "session/ui.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAddCaption = "Add New Window...";
constexpr const char* kMoveUpCaption = "Move Window Up ...";
constexpr const char* kMoveDownCaption = "Move Window Down ...";
constexpr const char* kDeleteCaption = "Delete Selected Window...";

// The files of window `number`: its icons and cursor named after the number, whatever kind the record has
// now (a custom picture chosen earlier still lies there and must not end up with another window), then the
// pictures its background images and controls name.
std::vector<fs::path> WindowFilesOf(const WindowRecord& window, int number, const fs::path& folder) {
    std::vector<fs::path> files{StoredFileIn(folder, WindowIconName(number), ".ico"),
                                StoredFileIn(folder, WindowSmallIconName(number), ".ico"),
                                StoredFileIn(folder, WindowCursorName(number), ".cur")};
    const auto addFilesOf = [&](const auto& records) {
        for (const auto& record : records) {
            const std::vector<fs::path> more = FilesOf(record, folder);
            files.insert(files.end(), more.begin(), more.end());
        }
    };
    addFilesOf(window.Images);
    addFilesOf(window.Buttons);
    addFilesOf(window.Statics);
    return files;
}

// Window `window`, which was window `from`, takes the names of window `to`. Icon and cursor fields that name
// some other file are the user's choice and stay.
void NameForNumber(WindowRecord& window, int from, int to) {
    const auto follow = [](PathText& field, const std::string& before, const std::string& after) {
        if (field.Visible() == before) field.Assign(after);
    };
    follow(window.IconFile, WindowIconName(from), WindowIconName(to));
    follow(window.SmallIconFile, WindowSmallIconName(from), WindowSmallIconName(to));
    follow(window.CursorFile, WindowCursorName(from), WindowCursorName(to));
    const auto position = [to](auto& records) {
        for (int number = 1; number <= records.Count(); ++number) NameForPosition(records.At(number), to, number);
    };
    position(window.Images);
    position(window.Buttons);
    position(window.Statics);
    position(window.EditBoxes);
    position(window.ListBoxes);
}

WindowRecord Renamed(WindowRecord window, int from, int to) {
    NameForNumber(window, from, to);
    return window;
}

// Where the windows go in a change of numbers: window `old` becomes window NewNumber(old), 0 when deleted.
class Renumbering {
public:
    static Renumbering Exchange(int count, int first, int second) {
        Renumbering change(count);
        std::swap(change.numbers_[Index(first)], change.numbers_[Index(second)]);
        return change;
    }
    static Renumbering Deletion(int count, int deleted) {
        Renumbering change(count);
        change.numbers_[Index(deleted)] = 0;
        for (int later = deleted + 1; later <= count; ++later) change.numbers_[Index(later)] = later - 1;
        return change;
    }

    [[nodiscard]] int OldCount() const { return static_cast<int>(numbers_.size()); }
    [[nodiscard]] int NewNumber(int old) const { return numbers_[Index(old)]; }
    // A window's owner afterwards: the wallpaper (0) stays, the windows of a deleted owner go to window 1, a
    // number that names no window is left as it is.
    [[nodiscard]] int NewOwner(int owner) const {
        if (owner < 1 || owner > OldCount()) return owner;
        const int now = NewNumber(owner);
        return now == 0 ? 1 : now;
    }
    // The window a button opens afterwards: none (0) when it was deleted; a number that names no window is
    // left as it is.
    [[nodiscard]] int NewTarget(int target) const {
        return target < 1 || target > OldCount() ? target : NewNumber(target);
    }

private:
    explicit Renumbering(int count) {
        for (int number = 1; number <= count; ++number) numbers_.push_back(number);
    }
    static std::size_t Index(int number) { return static_cast<std::size_t>(number - 1); }

    std::vector<int> numbers_;
};

class WindowCommands {
public:
    explicit WindowCommands(Session& session) : session_(session), project_(*session.Current) {}

    ContentChange Add(Ui& ui) {
        if (project_.Windows.Full())
            return Refuse(ui, "Maximal number of windows was reached...", kAddCaption, Count());
        const int number = Count() + 1;
        if (!project_.Windows.Add(NewWindow(number))) return {false, Count()};
        ui.ShowMessage(
            "New window was added. I recommend you to select this new window\rin the program structure, to set up its "
            "features and controls...",
            kAddCaption, MessageStyle::Notice);
        return Changed(number, "Add " + WindowName(number), {Program(), WindowSelection(project_, number)});
    }

    ContentChange Move(int selection, int step, Ui& ui) {
        const char* caption = step < 0 ? kMoveUpCaption : kMoveDownCaption;
        if (Count() <= 1) return Refuse(ui, "There are no windows for moving...", caption, selection);
        if (!Selected(selection)) return AskForSelection(ui, caption, selection);
        const int other = selection + step;
        if (other < 1 || other > Count()) return {false, selection};
        const Renumbering change = Renumbering::Exchange(Count(), selection, other);
        if (!RenumberFiles(change, caption, ui)) return {false, selection};
        project_.Windows.Exchange(selection, other);
        TakeNewNumbers(change);
        return Changed(other, "Move " + WindowName(selection) + (step < 0 ? " up" : " down"),
                       {WindowSelection(project_, selection), WindowSelection(project_, other)});
    }

    ContentChange Delete(int selection, Ui& ui) {
        if (Count() <= 1) {
            return Refuse(ui, "The only window of the application cannot be deleted...", kDeleteCaption, selection);
        }
        if (!Selected(selection)) return AskForSelection(ui, kDeleteCaption, selection);
        const std::string question = WindowName(selection) +
                                     " will be deleted with its controls, background images, icons and cursor, and "
                                     "their files...\rAre you sure deleting this window?";
        if (ui.ShowMessage(question, kDeleteCaption, MessageStyle::Question) != Answer::Yes) {
            ui.ShowMessage(kCanceledMessage, kDeleteCaption, MessageStyle::Notice);
            return {false, selection};
        }
        const Renumbering change = Renumbering::Deletion(Count(), selection);
        if (!RenumberFiles(change, kDeleteCaption, ui)) return {false, selection};
        project_.Windows.Remove(selection);
        TakeNewNumbers(change);
        return Changed(selection, "Delete " + WindowName(selection), {WindowSelection(project_, selection), Program()});
    }

private:
    [[nodiscard]] fs::path Folder() const { return session_.CurrentProjectFolder(); }
    [[nodiscard]] int Count() const { return project_.WindowCount(); }
    [[nodiscard]] bool Selected(int selection) const { return selection >= 1 && selection <= Count(); }

    static ContentChange Refuse(Ui& ui, const char* message, const char* caption, int selection) {
        ui.ShowMessage(message, caption, MessageStyle::Error);
        return {false, selection};
    }
    static ContentChange AskForSelection(Ui& ui, const char* caption, int selection) {
        return Refuse(ui, "Select the window in the list first, please...", caption, selection);
    }
    ContentChange Changed(int selection, std::string step, StepFocus focus) {
        session_.Commit(std::move(step), focus);
        return {true, selection};
    }
    static EditorSelection Program() { return {ElementKind::Program, 0, 0}; }

    // The menus follow their windows (the menu file written first, put back when a picture cannot be renamed), then
    // the windows' files.
    bool RenumberFiles(const Renumbering& change, const char* caption, Ui& ui) {
        std::vector<int> newNumberOf;
        for (int old = 1; old <= change.OldCount(); ++old) newNumberOf.push_back(change.NewNumber(old));
        ProjectMenus before = session_.Menus;
        if (const FileStatus put = PutMenus(session_, RenumberMenuWindows(before, newNumberOf)); !put.Ok()) {
            ui.ShowMessage(put.Reason, caption, MessageStyle::Error);
            return false;
        }
        if (RenameFiles(change, caption, ui)) return true;
        (void)PutMenus(session_, std::move(before));
        return false;
    }

    // Every window that changes its number parks its files under temporary names; then each takes the names of
    // its new number, and a deleted window's parked files are removed. Parking first means no file can meet a
    // name that another window still holds.
    bool RenameFiles(const Renumbering& change, const char* caption, Ui& ui) {
        const fs::path folder = Folder();
        FileRenames renames(folder);
        std::vector<std::pair<int, std::vector<fs::path>>> parked;
        bool moved = true;
        for (int old = 1; moved && old <= change.OldCount(); ++old) {
            if (change.NewNumber(old) == old) continue;
            const std::vector<fs::path> files = WindowFilesOf(project_.Window(old), old, folder);
            parked.emplace_back(old, renames.Temporaries(files.size()));
            moved = renames.MoveAll(files, parked.back().second);
        }
        for (auto window = parked.begin(); moved && window != parked.end(); ++window) {
            const int old = window->first;
            const int now = change.NewNumber(old);
            if (now == 0) continue;
            moved =
                renames.MoveAll(window->second, WindowFilesOf(Renamed(project_.Window(old), old, now), now, folder));
        }
        if (!moved) {
            renames.Undo();
            ShowRenameFailure(ui, renames.Failed(), caption);
            return false;
        }
        for (const auto& [old, files] : parked) {
            if (change.NewNumber(old) == 0) RemoveFiles(files);
        }
        return true;
    }

    // The records, already in their new places, take the names of their numbers and their owners' new numbers.
    void TakeNewNumbers(const Renumbering& change) {
        for (int old = 1; old <= change.OldCount(); ++old) {
            const int now = change.NewNumber(old);
            if (now != 0 && now != old) NameForNumber(project_.Window(now), old, now);
        }
        for (WindowRecord& window : project_.Windows) {
            window.ParentWndNumber = change.NewOwner(window.ParentWndNumber);
            for (ButtonRecord& button : window.Buttons) button.WindowToOpen = change.NewTarget(button.WindowToOpen);
        }
        // The former main frame's owner was imposed by its place, not chosen: it becomes a secondary window
        // owned by the new main frame.
        if (const int former = change.NewNumber(1); former > 1) {
            project_.Window(former).ParentMode = 1;
            project_.Window(former).ParentWndNumber = 1;
        }
        ApplyMainWindowRules(project_);
    }

    Session& session_;
    Project& project_;
};

}  // namespace

std::vector<std::string> WindowListItems(const Project& project) {
    std::vector<std::string> items;
    for (int number = 1; number <= project.WindowCount(); ++number) {
        items.push_back(WindowLabel(project, number));
    }
    return items;
}

ContentChange AddWindow(Session& session, Ui& ui) {
    return WindowCommands(session).Add(ui);
}

ContentChange MoveWindowUp(Session& session, int selection, Ui& ui) {
    return WindowCommands(session).Move(selection, -1, ui);
}

ContentChange MoveWindowDown(Session& session, int selection, Ui& ui) {
    return WindowCommands(session).Move(selection, +1, ui);
}

ContentChange DeleteWindow(Session& session, int selection, Ui& ui) {
    return WindowCommands(session).Delete(selection, ui);
}

}  // namespace gux
