// The application's list of windows: add, move and delete with their refusals and messages, the pictures that
// follow a window to its new number on disk, window 1's place as the main frame, the owners' numbers, and a
// project of several windows through its file.

#include "editors/program/window_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <functional>
#include <map>

#include "editors/window/window_editor.h"
#include "file_bytes.h"
#include "model/new_controls.h"
#include "model/project_file.h"
#include "model/style_tables.h"
#include "model/window_names.h"
#include "program_folder_fixture.h"
#include "scripted_ui.h"

namespace gux {
namespace {

namespace fs = std::filesystem;
using Shown = ScriptedUi::Shown;

using Command = std::function<ContentChange(Session&, Ui&)>;
// Each factory wraps one window-list command, with the selection captured by value, in the common
// Command shape. The case tables can then store commands next to their expectations and run them
// later against whatever session and ui the fixture holds.
Command Add() {
    return [](Session& session, Ui& ui) { return AddWindow(session, ui); };
}
Command Up(int selection) {
    return [selection](Session& session, Ui& ui) { return MoveWindowUp(session, selection, ui); };
}
Command Down(int selection) {
    return [selection](Session& session, Ui& ui) { return MoveWindowDown(session, selection, ui); };
}
Command Delete(int selection) {
    return [selection](Session& session, Ui& ui) { return DeleteWindow(session, selection, ui); };
}

// The exact message, caption and style that AddWindow shows after a successful add. ScriptedUi
// records every shown message and the tests compare whole sequences, so the wording must match
// byte for byte, including the \r line break.
const Shown kAdded{
    "New window was added. I recommend you to select this new window\rin the program structure, to set up its "
    "features and controls...",
    "Add New Window...", MessageStyle::Notice};
// The two move refusals differ only in their caption, because each move command titles its
// messages with its own name.
const Shown kNothingToMoveUp{"There are no windows for moving...", "Move Window Up ...", MessageStyle::Error};
const Shown kNothingToMoveDown{"There are no windows for moving...", "Move Window Down ...", MessageStyle::Error};
const Shown kSelectToMoveUp{"Select the window in the list first, please...", "Move Window Up ...",
                            MessageStyle::Error};
const Shown kSelectToMoveDown{"Select the window in the list first, please...", "Move Window Down ...",
                              MessageStyle::Error};
const Shown kSelectToDelete{"Select the window in the list first, please...", "Delete Selected Window...",
                            MessageStyle::Error};
const Shown kOnlyWindow{"The only window of the application cannot be deleted...", "Delete Selected Window...",
                        MessageStyle::Error};
const Shown kDeleteCanceled{"Operation was canceled...", "Delete Selected Window...", MessageStyle::Notice};
// Indexed by window number minus one, so kDeleteQuestions[1] is the question for window 2. The
// question names the window by its Window_NNN label, not by its title, so these texts still match
// after StartWith retitles the windows "Wn".
const Shown kDeleteQuestions[] = {
    {"Window_001 will be deleted with its controls, background images, icons and cursor, and their files...\rAre "
     "you sure deleting this window?",
     "Delete Selected Window...", MessageStyle::Question},
    {"Window_002 will be deleted with its controls, background images, icons and cursor, and their files...\rAre "
     "you sure deleting this window?",
     "Delete Selected Window...", MessageStyle::Question},
    {"Window_003 will be deleted with its controls, background images, icons and cursor, and their files...\rAre "
     "you sure deleting this window?",
     "Delete Selected Window...", MessageStyle::Question},
};

class WindowListTest : public ProgramFolderFixture {
protected:
    // Dereferences the session's current project, so a project must already be loaded. The
    // list-items test uses it without calling StartWith.
    Project& Current() { return *session_.Current; }
    fs::path Folder() const { return session_.CurrentProjectFolder(); }

    // The default project again, with windows up to `count`; window n is titled "Wn" so that it can be told
    // from the others wherever it goes. What the adding showed is forgotten.
    void StartWith(int count) {
        // An ASSERT inside a void helper returns only from the helper. The calling test keeps
        // running, but the failure is still recorded against it.
        ASSERT_TRUE(LoadDefaultProject(session_).Ok());
        while (Current().WindowCount() < count) ASSERT_TRUE(AddWindow(session_, ui_).Changed);
        // Titles are assigned after all the adds, so each window's default "Window n" title is
        // replaced and later expectations can follow windows by title.
        for (int n = 1; n <= count; ++n) Current().Window(n).WindowTitle.AssignCaption("W" + std::to_string(n));
        // The kAdded messages produced by setting up are dropped, so a case's expected messages
        // come only from the command under test.
        ui_.shown.clear();
        // Restarts the history so the project counts as saved before the command. ProjectNotSaved
        // afterwards then reflects only what the command itself did.
        session_.StartHistory(true);
    }
    // Titles in list order. Comparing these vectors shows both which windows survived and where
    // each one ended up.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const WindowRecord& window : Current().Windows) titles.emplace_back(window.WindowTitle.Visible());
        return titles;
    }
    // The window that was window `original` when the test began (by its title "Wn").
    const WindowRecord& Originally(int original) {
        // A linear search by title. If the window was deleted, the throw ends the test as a
        // failure, so callers whose case may delete the window check the expected titles first.
        for (const WindowRecord& window : Current().Windows) {
            if (window.WindowTitle.Visible() == "W" + std::to_string(original)) return window;
        }
        throw std::logic_error("no window W" + std::to_string(original));
    }

    // Answers questions from its questionAnswers queue and records every shown message and every
    // picker opened.
    ScriptedUi ui_;
};

TEST_F(WindowListTest, ListItemsNameEachWindowByNumberAndTitle) {
    // Each list item is "Window_" plus the number padded to three digits, then " - ", then the
    // visible title. A freshly added window n is titled "Window n".
    EXPECT_EQ(WindowListItems(Current()), std::vector<std::string>{"Window_001 - First Application Window"});
    ASSERT_TRUE(AddWindow(session_, ui_).Changed);
    Current().Window(2).WindowTitle.AssignCaption("Results of the beam model");
    ASSERT_TRUE(AddWindow(session_, ui_).Changed);
    EXPECT_EQ(WindowListItems(Current()),
              (std::vector<std::string>{"Window_001 - First Application Window",
                                        "Window_002 - Results of the beam model", "Window_003 - Window 3"}));
}

TEST_F(WindowListTest, CommandsWithTheirRefusalsMessagesAndSelections) {
    const std::vector<std::string> three{"W1", "W2", "W3"};
    // Each case gives the window count to start from, the command, the scripted answers, and what
    // must follow: the change flag, the returned selection, the titles in order and the messages
    // shown.
    const struct {
        const char* what;
        int windows;
        Command command;
        std::deque<Answer> answers;
        bool changed;
        int selection;
        std::vector<std::string> titles;
        std::vector<Shown> shown;
    } cases[] = {
        {"add to one window", 1, Add(), {}, true, 2, {"W1", "Window 2"}, {kAdded}},
        {"add to three windows", 3, Add(), {}, true, 4, {"W1", "W2", "W3", "Window 4"}, {kAdded}},
        {"move up of the only window", 1, Up(1), {}, false, 1, {"W1"}, {kNothingToMoveUp}},
        {"move down of the only window", 1, Down(1), {}, false, 1, {"W1"}, {kNothingToMoveDown}},
        {"move up of the first, silently", 3, Up(1), {}, false, 1, three, {}},
        {"move down of the last, silently", 3, Down(3), {}, false, 3, three, {}},
        {"move up of the third", 3, Up(3), {}, true, 2, {"W1", "W3", "W2"}, {}},
        {"move up of the second", 3, Up(2), {}, true, 1, {"W2", "W1", "W3"}, {}},
        {"move down of the first", 3, Down(1), {}, true, 2, {"W2", "W1", "W3"}, {}},
        {"move up without a selection", 3, Up(0), {}, false, 0, three, {kSelectToMoveUp}},
        {"move down beyond the last", 3, Down(4), {}, false, 4, three, {kSelectToMoveDown}},
        {"delete of the only window", 1, Delete(1), {}, false, 1, {"W1"}, {kOnlyWindow}},
        {"delete without a selection", 3, Delete(0), {}, false, 0, three, {kSelectToDelete}},
        {"delete beyond the last", 3, Delete(4), {}, false, 4, three, {kSelectToDelete}},
        {"delete answered No", 3, Delete(2), {Answer::No}, false, 2, three, {kDeleteQuestions[1], kDeleteCanceled}},
        {"delete of the first", 3, Delete(1), {Answer::Yes}, true, 1, {"W2", "W3"}, {kDeleteQuestions[0]}},
        {"delete of the second", 3, Delete(2), {Answer::Yes}, true, 2, {"W1", "W3"}, {kDeleteQuestions[1]}},
        {"delete of the last keeps the position",
         3,
         Delete(3),
         {Answer::Yes},
         true,
         3,
         {"W1", "W2"},
         {kDeleteQuestions[2]}},
    };
    // The table shows how selection behaves. A refusal returns the selection it was given, even an
    // invalid 0 or 4. A move returns the moved window's new number, so Up(3) gives 2. A delete
    // keeps the position, so deleting window 3 of 3 returns 3 although only two windows remain.
    // Moving the first window up or the last window down changes nothing and shows no message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a freshly loaded default project, so no case can see another
        // case's windows, messages or saved state.
        StartWith(c.windows);
        ui_.questionAnswers = c.answers;
        const ContentChange change = c.command(session_, ui_);
        EXPECT_EQ(change.Changed, c.changed);
        EXPECT_EQ(change.Selection, c.selection);
        // Refusals and silent no-ops must leave the project marked as saved. Only a real change
        // may mark it unsaved.
        EXPECT_EQ(session_.ProjectNotSaved(), c.changed);
        EXPECT_EQ(Titles(), c.titles);
        EXPECT_EQ(ui_.shown, c.shown);
        // The command must use up exactly the scripted answers. An answer left in the queue means
        // a question that was expected was never asked.
        EXPECT_TRUE(ui_.questionAnswers.empty());
    }
}

TEST_F(WindowListTest, ANewWindowIsAPlainStandardWindowOwnedByWindowOne) {
    const ContentChange added = AddWindow(session_, ui_);
    EXPECT_TRUE(added.Changed);
    EXPECT_EQ(added.Selection, 2);
    ASSERT_EQ(Current().WindowCount(), 2);
    const WindowRecord& window = Current().Window(2);
    // Trimmed keeps the caption's terminating NUL, so the expected view is nine characters long:
    // "Window 2" followed by NUL.
    EXPECT_EQ(window.WindowTitle.Trimmed(), std::string_view("Window 2\0", 9));  // a caption: NUL after the text
    // Parent mode 1 with owner number 1 makes window 1 the owner of the new window, as the test
    // name says.
    EXPECT_EQ(std::tuple(window.ParentMode, window.ParentWndNumber, window.WindowType), std::tuple(1, 1, 0));
    EXPECT_EQ(std::tuple(window.AppearanceAnimated, window.AppearanceTime), std::tuple(0, 500));
    EXPECT_EQ(std::tuple(window.SizeMode, window.WindowWidth, window.WindowHeight), std::tuple(0, 300, 200));
    EXPECT_EQ(std::tuple(window.PlacementMode, window.PlacementPosition), std::tuple(0, 4));  // centre cell
    EXPECT_EQ(std::tuple(window.BrushKind, window.BrushValue), std::tuple(2, 5));             // COLOR_BTNFACE
    // IDI_APPLICATION and IDC_ARROW; the names are those a custom picture of window 2 would get.
    EXPECT_EQ(std::tuple(window.IconKind, window.SmallIconKind, window.CursorKind), std::tuple(1, 1, 2));
    // A new window's picture names are built from its zero-padded number. The small icon adds an
    // "s", and the icon and cursor share the stem "Wnd_002" but, per kOwnedFiles, use different
    // extensions on disk.
    EXPECT_EQ(window.IconFile.Visible(), "Wnd_002");
    EXPECT_EQ(window.SmallIconFile.Visible(), "Wnd_002s");
    EXPECT_EQ(window.CursorFile.Visible(), "Wnd_002");
    EXPECT_EQ(ComposeStyle(kClassStyleTable, window.ClassStyleFlags), 0x0003u);        // CS_HREDRAW | CS_VREDRAW
    EXPECT_EQ(ComposeStyle(kWindowStyleTable, window.WindowStyleFlags), 0x14CF0000u);  // overlapped, visible
    EXPECT_EQ(ComposeStyle(kExStyleTable, window.ExStyleFlags), 0u);
    EXPECT_EQ(ComposeStyle(kDialogStyleTable, window.DialogStyleFlags), 0x0044u);  // DS_3DLOOK | DS_SETFONT
    EXPECT_EQ(window.DialogFontName.Trimmed(), std::string_view("Arial\0", 6));
    EXPECT_EQ(window.DialogFontSize, 16);
    EXPECT_EQ(std::tuple(window.ImageCount(), window.ButtonCount(), window.StaticCount(), window.EditBoxCount(),
                         window.ListBoxCount()),
              std::tuple(0, 0, 0, 0, 0));
    EXPECT_EQ(ui_.shown, std::vector<Shown>{kAdded});
    // Adding a window opens no picker, so no file is chosen and none is copied.
    EXPECT_TRUE(ui_.pickers.empty());
    EXPECT_TRUE(session_.ProjectNotSaved());
    // Window 1 is left as it was.
    std::unique_ptr<Project> original = ReadBack(Folder() / "Default project.gux");
    EXPECT_EQ(Current().Window(1), original->Window(1));
}

TEST_F(WindowListTest, TheHundredthWindowIsAddedAndTheHundredAndFirstRefused) {
    // Start from 99 windows so the very next add reaches the limit of 100.
    StartWith(99);
    const ContentChange hundredth = AddWindow(session_, ui_);
    EXPECT_TRUE(hundredth.Changed);
    EXPECT_EQ(hundredth.Selection, 100);
    EXPECT_EQ(Current().Window(100).WindowTitle.Visible(), "Window 100");
    // Window 100's name still fits the three-digit field: "Wnd_100".
    EXPECT_EQ(Current().Window(100).IconFile.Visible(), "Wnd_100");
    EXPECT_EQ(ui_.shown, std::vector<Shown>{kAdded});
    // The hundredth add is forgotten, both its message and its unsaved mark, so the refused add is
    // judged on its own.
    ui_.shown.clear();
    session_.StartHistory(true);

    const ContentChange refused = AddWindow(session_, ui_);
    EXPECT_FALSE(refused.Changed);
    // The refusal hands back 100 as the selection while the count stays at 100.
    EXPECT_EQ(refused.Selection, 100);
    EXPECT_EQ(
        ui_.shown,
        (std::vector<Shown>{{"Maximal number of windows was reached...", "Add New Window...", MessageStyle::Error}}));
    EXPECT_EQ(Current().WindowCount(), 100);
    EXPECT_FALSE(session_.ProjectNotSaved());
}

TEST_F(WindowListTest, WindowOneKeepsItsPlaceAsMainFrameAfterMovesAndDeletes) {
    const struct {
        const char* what;
        Command command;
        std::deque<Answer> answers;
        bool formerMainStays;  // the former window 1 is window 2 afterwards
    } commands[] = {
        {"window 2 moved up", Up(2), {}, true},
        {"window 1 moved down", Down(1), {}, true},
        {"window 1 deleted", Delete(1), {Answer::Yes}, false},
    };
    // Every command is run with and without a wallpaper and in both application types. The main
    // frame's expected parent mode equals the wallpaper flag, and its expected type comes from the
    // application type.
    for (const int wallpaper : {0, 1}) {
        for (const int applicationType : {0, 1}) {
            const int mainType = applicationType == 1 ? 2 : 0;  // a modal dialog in a dialog-based application
            for (const auto& c : commands) {
                SCOPED_TRACE(testing::Message()
                             << c.what << ", wallpaper " << wallpaper << ", application type " << applicationType);
                StartWith(3);
                Current().Parameters.WallpaperPresent = wallpaper;
                Current().Parameters.ApplicationType = applicationType;
                WindowRecord& main = Current().Window(1);
                // Window 1 is given the main-frame settings: parent mode equal to the wallpaper
                // flag, no owner (0), and the main type.
                std::tie(main.ParentMode, main.ParentWndNumber, main.WindowType) = std::tuple(wallpaper, 0, mainType);
                // Window 2: a modeless dialog owned by window 1 through the other parent mode.
                WindowRecord& second = Current().Window(2);
                std::tie(second.ParentMode, second.ParentWndNumber, second.WindowType) = std::tuple(2, 1, 1);
                ui_.questionAnswers = c.answers;

                // In all three commands W2 ends up as window 1: it is moved up, window 1 is moved
                // below it, or window 1 is deleted.
                ASSERT_TRUE(c.command(session_, ui_).Changed);
                const WindowRecord& now = Current().Window(1);
                EXPECT_EQ(now.WindowTitle.Visible(), "W2");
                // The new window 1 takes on the main frame's mode, owner 0 and type, whatever W2
                // had before. Before the command W2 was a modeless dialog owned by window 1 in
                // parent mode 2.
                EXPECT_EQ(std::tuple(now.ParentMode, now.ParentWndNumber, now.WindowType),
                          std::tuple(wallpaper, 0, mainType));
                if (c.formerMainStays) {
                    // It keeps its type and becomes a window owned by the new main frame.
                    const WindowRecord& former = Current().Window(2);
                    EXPECT_EQ(former.WindowTitle.Visible(), "W1");
                    // The former main frame keeps its type mainType but gets parent mode 1 and
                    // owner 1, the window now in first place.
                    EXPECT_EQ(std::tuple(former.ParentMode, former.ParentWndNumber, former.WindowType),
                              std::tuple(1, 1, mainType));
                }
                // W3 is found by title because deleting window 1 renumbers it. Its parent mode 1
                // and type 0 from the add must be left alone.
                const WindowRecord& third = Originally(3);
                EXPECT_EQ(std::tuple(third.ParentMode, third.WindowType), std::tuple(1, 0));
            }
        }
    }
}

TEST_F(WindowListTest, OwnersFollowTheirWindowsNewNumbers) {
    // Window 2 is owned by window 1, 3 by 2, 4 by 3 and 5 by the wallpaper; owners are listed by the windows'
    // numbers afterwards.
    const struct {
        const char* what;
        Command command;
        std::deque<Answer> answers;
        std::vector<std::string> titles;
        std::vector<int> owners;
    } cases[] = {
        {"window 3 moved up", Up(3), {}, {"W1", "W3", "W2", "W4", "W5"}, {0, 3, 1, 2, 0}},
        {"window 3 moved down", Down(3), {}, {"W1", "W2", "W4", "W3", "W5"}, {0, 1, 4, 2, 0}},
        {"window 1 moved down", Down(1), {}, {"W2", "W1", "W3", "W4", "W5"}, {0, 1, 1, 3, 0}},
        {"window 3 deleted: its window goes to window 1",
         Delete(3),
         {Answer::Yes},
         {"W1", "W2", "W4", "W5"},
         {0, 1, 1, 0}},
        {"window 1 deleted", Delete(1), {Answer::Yes}, {"W2", "W3", "W4", "W5"}, {0, 1, 2, 0}},
        {"window 5 deleted", Delete(5), {Answer::Yes}, {"W1", "W2", "W3", "W4"}, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(5);
        // Sets up an ownership chain: window 2 is owned by 1, window 3 by 2 and window 4 by 3.
        // Window 5 is owned by 0.
        for (int n = 2; n <= 4; ++n) Current().Window(n).ParentWndNumber = n - 1;
        Current().Window(5).ParentWndNumber = 0;
        // W3 is given parent mode 2 so the test can show that a window keeps its own mode through
        // renumbering.
        Current().Window(3).ParentMode = 2;
        ui_.questionAnswers = c.answers;
        // Example, "window 3 moved up": the order becomes W1 W3 W2 W4 W5. W3's owner W2 is now
        // number 3, W2's owner W1 stays 1, and W4's owner W3 is now number 2, which gives {0, 3,
        // 1, 2, 0}. When an owner is deleted, the windows it owned pass to window 1.
        ASSERT_TRUE(c.command(session_, ui_).Changed);
        EXPECT_EQ(Titles(), c.titles);
        std::vector<int> owners;
        for (const WindowRecord& window : Current().Windows) owners.push_back(window.ParentWndNumber);
        EXPECT_EQ(owners, c.owners);
        // The parent mode is the window's own, except where window 1's place decides it.
        EXPECT_EQ(Current().Window(1).ParentMode, 1);  // the default project has a wallpaper
        for (int original : {3, 4}) {
            // Originals that the case deleted are skipped, since Originally would throw for them.
            if (std::find(c.titles.begin(), c.titles.end(), "W" + std::to_string(original)) == c.titles.end()) continue;
            // W3 keeps its mode 2 and W4 keeps mode 1, even in cases where their owner number
            // changes.
            EXPECT_EQ(Originally(original).ParentMode, original == 3 ? 2 : 1) << original;
        }
    }
}

TEST_F(WindowListTest, ButtonsKeepOpeningTheSameWindowWhateverItsNumberBecomes) {
    // Window n's button opens the window titled by `opens[n - 1]` ("" for none) afterwards; window 1's button
    // opens W3, window 2's W4, window 4's W1, window 3's names a window that does not exist (left as it is).
    const struct {
        const char* what;
        Command command;
        std::deque<Answer> answers;
        std::vector<std::string> opens;
    } cases[] = {
        {"window 3 moved up", Up(3), {}, {"W3", "", "W4", "W1"}},
        {"window 1 moved down", Down(1), {}, {"W4", "W3", "", "W1"}},
        {"window 3 deleted: its opener opens nothing", Delete(3), {Answer::Yes}, {"", "W4", "W1"}},
        {"window 1 deleted", Delete(1), {Answer::Yes}, {"W4", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(4);
        // Window 1's first button is copied into windows 2 to 4, so every window has a button 1 to
        // retarget.
        const ButtonRecord button = Current().Window(1).Button(1);
        for (int n = 2; n <= 4; ++n) ASSERT_TRUE(Current().Window(n).Buttons.Add(button));
        // Button n is aimed at window targets[n - 1]. The 9 lies beyond the four windows, so
        // WindowOpenedBy reports no window for it and the expectation is "".
        const int targets[] = {3, 4, 9, 1};
        for (int n = 1; n <= 4; ++n) {
            // Every button gets the same action, so only its target decides what it opens.
            Current().Window(n).Button(1).Action = 3;
            Current().Window(n).Button(1).WindowToOpen = targets[n - 1];
        }
        ui_.questionAnswers = c.answers;
        // Example, "window 1 moved down": the order becomes W2 W1 W3 W4. W2's button, which aimed
        // at 4, still opens W4, and W1's button, which aimed at 3, now resolves to W3 at number 3.
        ASSERT_TRUE(c.command(session_, ui_).Changed);
        std::vector<std::string> opens;
        for (const WindowRecord& window : Current().Windows) {
            const int target = WindowOpenedBy(Current(), window.Buttons.At(1));
            // A target of 0 means the button opens no window, and it is recorded as "".
            opens.emplace_back(target == 0 ? "" : Current().Window(target).WindowTitle.Visible());
        }
        EXPECT_EQ(opens, c.opens);
    }
}

// A picture a window owns, named after the window's number.
struct OwnedFile {
    int owner;  // the window's number when the test begins
    // Tells apart the pictures of one window. Together with the owner it also forms the file's
    // contents through BytesOf.
    const char* label;
    // Maps a window number to the file name, so the same picture can be named both at its starting
    // number and at its new number.
    std::string (*name)(int number);
};

// Window 1: its icons and cursor, an image, a button with all five pictures and a static with both. Window 2:
// a custom icon, two images and a button's bitmap. Window 3: its button's disabled picture and its static's
// bitmap (its icon is a custom file of another name, which no command touches).
const OwnedFile kOwnedFiles[] = {
    {1, "icon", [](int n) { return WindowIconName(n) + ".ico"; }},
    {1, "small icon", [](int n) { return WindowSmallIconName(n) + ".ico"; }},
    {1, "cursor", [](int n) { return WindowCursorName(n) + ".cur"; }},
    {1, "image 1", [](int n) { return BackgroundImageName(n, 1) + ".bmp"; }},
    {1, "button bitmap", [](int n) { return ButtonImageName(n, 1) + ".bmp"; }},
    {1, "button icon", [](int n) { return ButtonImageName(n, 1) + ".ico"; }},
    {1, "button focused", [](int n) { return ButtonImageName(n, 1) + "_Focus.bmp"; }},
    {1, "button pushed", [](int n) { return ButtonImageName(n, 1) + "_Down.bmp"; }},
    {1, "button disabled", [](int n) { return ButtonImageName(n, 1) + "_Dis.bmp"; }},
    {1, "static bitmap", [](int n) { return StaticImageName(n, 1) + ".bmp"; }},
    {1, "static icon", [](int n) { return StaticImageName(n, 1) + ".ico"; }},
    {2, "icon", [](int n) { return WindowIconName(n) + ".ico"; }},
    {2, "image 1", [](int n) { return BackgroundImageName(n, 1) + ".bmp"; }},
    {2, "image 2", [](int n) { return BackgroundImageName(n, 2) + ".bmp"; }},
    {2, "button bitmap", [](int n) { return ButtonImageName(n, 1) + ".bmp"; }},
    {3, "button disabled", [](int n) { return ButtonImageName(n, 1) + "_Dis.bmp"; }},
    {3, "static bitmap", [](int n) { return StaticImageName(n, 1) + ".bmp"; }},
};

std::string BytesOf(const OwnedFile& file) {
    // The contents name the picture's starting owner and its role. After a command has renamed
    // files, the bytes show which picture ended up under which name.
    return "window " + std::to_string(file.owner) + " " + file.label;
}

// Three windows with pictures on disk, and the folder as it is before a command.
class WindowFilesTest : public WindowListTest {
protected:
    void SetUp() override {
        // The base SetUp must run first so the project folder and the session exist before windows
        // are added.
        WindowListTest::SetUp();
        StartWith(3);
        // All background images here are 8 by 8 pixels at 24 bits per pixel.
        const BitmapHeader size{8, 8, 24};
        WindowRecord& first = Current().Window(1);  // the default project's button and static
        ASSERT_TRUE(first.Images.Add(NewBackgroundImage(1, 1, size)));
        WindowRecord& second = Current().Window(2);
        // Window 2's icon kind is set to match the window 2 icon file that the loop below writes
        // under its numbered name.
        second.IconKind = 0;
        ASSERT_TRUE(second.Images.Add(NewBackgroundImage(2, 1, size)));
        ASSERT_TRUE(second.Images.Add(NewBackgroundImage(2, 2, size)));
        ASSERT_TRUE(second.Buttons.Add(NewButton(2, 1)));
        // Edit boxes and list boxes have no pictures. Only their WndNumber must follow the window,
        // as checked later.
        ASSERT_TRUE(second.EditBoxes.Add(NewEditBox(2, 1)));
        ASSERT_TRUE(second.ListBoxes.Add(NewListBox(2, 1)));
        ASSERT_TRUE(second.ListBoxes.Add(NewListBox(2, 2)));
        WindowRecord& third = Current().Window(3);
        third.IconKind = 0;
        // An icon name that does not contain a window number. No command renames Shared.ico, so it
        // must stay put and keep its bytes.
        third.IconFile.Assign("Shared");
        ASSERT_TRUE(third.Buttons.Add(NewButton(3, 1)));
        ASSERT_TRUE(third.Statics.Add(NewStatic(3, 1)));
        ASSERT_TRUE(third.EditBoxes.Add(NewEditBox(3, 1)));
        PutFileBytes(Folder() / "Shared.ico", "a shared icon");
        // Each picture is written under the name its owner's starting number gives it.
        for (const OwnedFile& file : kOwnedFiles) PutFileBytes(Folder() / file.name(file.owner), BytesOf(file));
        // The folder and the whole project are snapshotted, so that later comparisons catch any
        // change the command was not expected to make.
        before_ = FolderContents();
        original_ = Current();
    }

    // Every entry of the project folder and what it holds.
    std::map<std::string, std::string> FolderContents() const {
        std::map<std::string, std::string> contents;
        for (const auto& entry : fs::directory_iterator(Folder())) {
            // A directory is recorded by a marker rather than by bytes. A directory put in the way
            // of a rename therefore shows up in comparisons.
            contents[entry.path().filename().string()] =
                entry.is_directory() ? "(a directory)" : FileBytes(entry.path());
        }
        return contents;
    }
    // The folder after a command that left the windows in `order` (their numbers when the test began).
    std::map<std::string, std::string> Expected(const std::vector<int>& order) const {
        // Starts from the folder as it was before, then removes every owned picture under its
        // starting name. Shared.ico and every other entry are kept as they were.
        std::map<std::string, std::string> contents = before_;
        for (const OwnedFile& file : kOwnedFiles) contents.erase(file.name(file.owner));
        // Each surviving window's pictures are added back under the name for its new position,
        // with unchanged bytes. Pictures of windows missing from the order are simply not put
        // back. Example: for order {2, 1, 3}, window 1's small icon lands at Wnd_002s.ico.
        for (std::size_t index = 0; index < order.size(); ++index) {
            for (const OwnedFile& file : kOwnedFiles) {
                if (file.owner == order[index]) contents[file.name(static_cast<int>(index) + 1)] = BytesOf(file);
            }
        }
        return contents;
    }

    std::map<std::string, std::string> before_;
    Project original_;
};

struct RenumberingCase {
    const char* what;
    Command command;
    std::deque<Answer> answers;
    // Windows whose starting number is missing from this order are the ones that were deleted.
    std::vector<int> order;                      // the windows afterwards, by their numbers when the test began
    std::pair<const char*, const char*> sample;  // one file by its literal name, and what it holds
};

// One test instance per RenumberingCase, each starting from the three-window folder that
// WindowFilesTest sets up.
class WindowFilesFollowTest : public WindowFilesTest, public testing::WithParamInterface<RenumberingCase> {};

TEST_P(WindowFilesFollowTest, EachPictureFollowsItsWindowAndTheRecordsNameIt) {
    const RenumberingCase& c = GetParam();
    ui_.questionAnswers = c.answers;
    ASSERT_TRUE(c.command(session_, ui_).Changed);
    ASSERT_EQ(Current().WindowCount(), static_cast<int>(c.order.size()));
    // Nothing else is left in the folder: no temporary file, no picture of a deleted window.
    const std::map<std::string, std::string> contents = FolderContents();
    EXPECT_EQ(contents, Expected(c.order));
    // If the sample file is missing, "(none)" is compared, so the failure message says the file is
    // absent rather than throwing from at().
    EXPECT_EQ(contents.count(c.sample.first) == 1 ? contents.at(c.sample.first) : "(none)", c.sample.second);

    for (int number = 1; number <= Current().WindowCount(); ++number) {
        SCOPED_TRACE(testing::Message() << "window " << number);
        const WindowRecord& window = Current().Window(number);
        // The starting number of the window now at this position, used to choose its expected
        // title and its snapshot record.
        const int original = c.order[static_cast<std::size_t>(number - 1)];
        EXPECT_EQ(window.WindowTitle.Visible(), "W" + std::to_string(original));
        // W3 keeps the name "Shared" wherever it goes. Every other window's icon is renamed for
        // its new number.
        EXPECT_EQ(window.IconFile.Visible(), original == 3 ? "Shared" : WindowIconName(number));
        EXPECT_EQ(window.SmallIconFile.Visible(), WindowSmallIconName(number));
        EXPECT_EQ(window.CursorFile.Visible(), WindowCursorName(number));
        for (int n = 1; n <= window.ImageCount(); ++n) {
            EXPECT_EQ(window.Image(n).Image.ImageFile.Visible(), BackgroundImageName(number, n));
            // Each image's number must equal its index in the window's list.
            EXPECT_EQ(window.Image(n).Image.ImageNumber, n);
        }
        for (int n = 1; n <= window.ButtonCount(); ++n) {
            const ButtonRecord& button = window.Button(n);
            const std::string name = ButtonImageName(number, n);
            EXPECT_EQ(button.ImageFile().Visible(), name);
            EXPECT_EQ(button.HotImageFile().Visible(), name + "_Focus");
            EXPECT_EQ(button.PushedImageFile().Visible(), name + "_Down");
            EXPECT_EQ(button.DisabledImageFile().Visible(), name + "_Dis");
            // Buttons carry their window's new number, and their control id equals their index.
            EXPECT_EQ(std::tuple(button.WndNumber, button.ControlId), std::tuple(number, n));
        }
        for (int n = 1; n <= window.StaticCount(); ++n) {
            EXPECT_EQ(window.Static(n).ImageFile().Visible(), StaticImageName(number, n));
            EXPECT_EQ(window.Static(n).WndNumber, number);
        }
        for (int n = 1; n <= window.EditBoxCount(); ++n) {
            // Edit box ids are expected at 100 plus the index, and list box ids at 200 plus the
            // index.
            EXPECT_EQ(std::tuple(window.EditBox(n).WndNumber, window.EditBox(n).ControlId),
                      std::tuple(number, 100 + n));
        }
        for (int n = 1; n <= window.ListBoxCount(); ++n) {
            EXPECT_EQ(std::tuple(window.ListBox(n).WndNumber, window.ListBox(n).ControlId),
                      std::tuple(number, 200 + n));
        }
        // Apart from the names checked above and its owner, the window is the one it was, record by record.
        WindowRecord was = original_.Window(original);
        ASSERT_EQ(
            std::tuple(window.ImageCount(), window.ButtonCount(), window.StaticCount(), window.EditBoxCount(),
                       window.ListBoxCount()),
            std::tuple(was.ImageCount(), was.ButtonCount(), was.StaticCount(), was.EditBoxCount(), was.ListBoxCount()));
        was.IconFile = window.IconFile;
        was.SmallIconFile = window.SmallIconFile;
        was.CursorFile = window.CursorFile;
        std::tie(was.ParentMode, was.ParentWndNumber, was.WindowType) =
            std::tuple(window.ParentMode, window.ParentWndNumber, window.WindowType);
        for (int n = 1; n <= was.ImageCount(); ++n) {
            was.Image(n).Image.ImageFile = window.Image(n).Image.ImageFile;
            was.Image(n).Image.ImageNumber = window.Image(n).Image.ImageNumber;
        }
        for (int n = 1; n <= was.ButtonCount(); ++n) {
            // All four image slots of each button are taken from the new record, matching the four
            // name checks above.
            for (std::size_t slot = 0; slot < 4; ++slot) {
                was.Button(n).ImageSlots[slot].Image.ImageFile = window.Button(n).ImageSlots[slot].Image.ImageFile;
            }
            was.Button(n).WndNumber = window.Button(n).WndNumber;
            was.Button(n).ControlId = window.Button(n).ControlId;
        }
        for (int n = 1; n <= was.StaticCount(); ++n) {
            // ImageFile() is assigned through, so it must return a reference into the static
            // record.
            was.Static(n).ImageFile() = window.Static(n).ImageFile();
            was.Static(n).WndNumber = window.Static(n).WndNumber;
        }
        for (int n = 1; n <= was.EditBoxCount(); ++n) was.EditBox(n).WndNumber = window.EditBox(n).WndNumber;
        for (int n = 1; n <= was.ListBoxCount(); ++n) was.ListBox(n).WndNumber = window.ListBox(n).WndNumber;
        EXPECT_EQ(window, was);
    }
    EXPECT_TRUE(session_.ProjectNotSaved());
}

// Example, "window 3 moved up": the order becomes {1, 3, 2}, so W3's static bitmap moves from
// Static_003_001.bmp to Static_002_001.bmp. In "window 1 deleted", W2's second image moves from
// Back_002_02 to Back_001_02.
INSTANTIATE_TEST_SUITE_P(
    WindowRenumbering, WindowFilesFollowTest,
    testing::Values(
        RenumberingCase{"window 1 moved down", Down(1), {}, {2, 1, 3}, {"Wnd_002s.ico", "window 1 small icon"}},
        RenumberingCase{"window 3 moved up", Up(3), {}, {1, 3, 2}, {"Static_002_001.bmp", "window 3 static bitmap"}},
        RenumberingCase{"window 1 deleted", Delete(1), {Answer::Yes}, {2, 3}, {"Back_001_02.bmp", "window 2 image 2"}},
        RenumberingCase{"window 2 deleted",
                        Delete(2),
                        {Answer::Yes},
                        {1, 3},
                        {"Button_002_001_Dis.bmp", "window 3 button disabled"}},
        RenumberingCase{"window 3 deleted", Delete(3), {Answer::Yes}, {1, 2}, {"Wnd_002.ico", "window 2 icon"}}),
    [](const testing::TestParamInfo<RenumberingCase>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            // Every character that is not a letter or digit becomes '_'. Parameterised test names
            // may contain only those characters.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST_F(WindowFilesTest, AFailedRenamePutsEverythingBackAndNamesTheFile) {
    // A directory holds a name that a picture must take and that no window's record names.
    const struct {
        const char* what;
        Command command;
        std::deque<Answer> answers;
        const char* inTheWay;
        std::vector<Shown> shown;
    } cases[] = {
        {"window 1 moved down",
         Down(1),
         {},
         "Static_002_001.ico",
         {{"The file \"Static_001_001.ico\" could not be renamed, so nothing was changed...", "Move Window Down ...",
           MessageStyle::Error}}},
        {"window 3 moved up",
         Up(3),
         {},
         "Static_002_001.bmp",
         {{"The file \"Static_003_001.bmp\" could not be renamed, so nothing was changed...", "Move Window Up ...",
           MessageStyle::Error}}},
        {"window 2 deleted",
         Delete(2),
         {Answer::Yes},
         "Static_002_001.bmp",
         {kDeleteQuestions[1],
          {"The file \"Static_003_001.bmp\" could not be renamed, so nothing was changed...",
           "Delete Selected Window...", MessageStyle::Error}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages and answers are reset for each case. The project and folder need no reset,
        // because each case must leave both exactly as SetUp made them.
        ui_.shown.clear();
        ui_.questionAnswers = c.answers;
        // Example, "window 1 moved down": W1's static icon Static_001_001.ico would have to become
        // Static_002_001.ico. The directory blocks that name, so the message names the source
        // file.
        fs::create_directory(Folder() / c.inTheWay);
        std::map<std::string, std::string> expected = before_;
        expected[c.inTheWay] = "(a directory)";

        // A failed rename must undo the whole command. It reports no change, the folder equals the
        // snapshot plus the blocking directory, the project equals its snapshot, and the project
        // stays marked as saved.
        EXPECT_FALSE(c.command(session_, ui_).Changed);
        EXPECT_EQ(ui_.shown, c.shown);
        EXPECT_EQ(FolderContents(), expected);
        EXPECT_EQ(Current(), original_);
        EXPECT_FALSE(session_.ProjectNotSaved());
        // The directory is removed so the next case starts from the folder in before_.
        fs::remove(Folder() / c.inTheWay);
    }
}

TEST_F(WindowListTest, AProjectOfThreeWindowsGoesThroughItsFileUnchanged) {
    // Four windows with controls and images, then window 2 deleted and the last moved up: three windows whose
    // records were all renamed or renumbered.
    StartWith(4);
    // These images are 40 by 30 pixels at 8 bits per pixel.
    const BitmapHeader size{40, 30, 8};
    for (int number = 2; number <= 4; ++number) {
        WindowRecord& window = Current().Window(number);
        // Window n gets n controls of each kind, so window 4 ends up with four images, buttons,
        // statics, edit boxes and list boxes.
        for (int n = 1; n <= number; ++n) {
            ASSERT_TRUE(window.Images.Add(NewBackgroundImage(number, n, size)));
            ASSERT_TRUE(window.Buttons.Add(NewButton(number, n)));
            ASSERT_TRUE(window.Statics.Add(NewStatic(number, n)));
            ASSERT_TRUE(window.EditBoxes.Add(NewEditBox(number, n)));
            ASSERT_TRUE(window.ListBoxes.Add(NewListBox(number, n)));
        }
        // Each window's first button gets its own description, so records that get mixed up in the
        // file show a difference.
        window.Button(1).Description.Assign("Opens window " + std::to_string(number));
    }
    ui_.questionAnswers = {Answer::Yes};
    // Deleting window 2 gives W1 W3 W4. Moving window 3 up then gives W1 W4 W3, so both later
    // windows are renumbered.
    ASSERT_TRUE(DeleteWindow(session_, 2, ui_).Changed);
    ASSERT_TRUE(MoveWindowUp(session_, 3, ui_).Changed);
    ASSERT_EQ(Titles(), (std::vector<std::string>{"W1", "W4", "W3"}));
    // W3, now window 3 again, has three buttons whose names were rewritten twice. Its third button
    // ends at Button_003_003.
    EXPECT_EQ(Current().Window(3).Button(3).ImageFile().Visible(), "Button_003_003");
    // W4 moved from number 4 through 3 to 2, so its fourth image is named Back_002_04.
    EXPECT_EQ(Current().Window(2).Image(4).Image.ImageFile.Visible(), "Back_002_04");

    const fs::path first = Folder() / "first.gux";
    const fs::path second = Folder() / "second.gux";
    ASSERT_TRUE(WriteProjectFile(Current(), first).Ok());
    const std::unique_ptr<Project> read = ReadBack(first);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->WindowCount(), 3);
    // Reading the project back must give a project equal in every field to the one in memory.
    EXPECT_EQ(*read, Current());
    ASSERT_TRUE(WriteProjectFile(*read, second).Ok());
    // Writing the read-back project again must produce the same bytes as the first write, so the
    // save then read round trip is exact.
    EXPECT_EQ(FileBytes(second), FileBytes(first));
}

}  // namespace
}  // namespace gux
