// The project commands' keys in the real wizard, and the status bar's mark of unsaved changes following the
// history's saved point.

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>

#include "model/project_file.h"
#include "shell/edit_page_win.h"
#include "shell/file_page_win.h"
#include "shell/main_window_win.h"
#include "wizard_fixture.h"

namespace gux::test {
namespace {

// Fixture helpers that press the project and history keys on the wizard's current page and read
// back what the status bar shows for the project.
class ProjectKeysTest : public WizardFixture {
protected:
    // A key pressed with Ctrl (and Shift) held, as the wizard's message loop sees it on the page.
    bool PressWithControl(char key, bool shift = false) {
        // The key goes straight to TranslateProjectKey, and its return value says whether the
        // wizard took the key as a project command.
        bool handled = false;
        {
            // keys lives only inside the braces, so the modifiers it holds are gone before the
            // pump below runs.
            const KeysHeld keys = shift ? KeysHeld{VK_CONTROL, VK_SHIFT} : KeysHeld{VK_CONTROL};
            handled = wizard_->TranslateProjectKey(MSG{Page(), WM_KEYDOWN, static_cast<WPARAM>(key), 0, 0, {}});
        }
        // Pumping lets the messages the command posted reach their windows before the caller
        // checks the status bar or the page.
        Pump(20);
        return handled;
    }

    // The status bar part's text is read into a zeroed buffer, so an empty part comes back as an
    // empty string.
    std::string StatusPart(int part) const {
        char text[256] = {};
        SendMessageA(wizard_->Main()->StatusBar(), SB_GETTEXTA, static_cast<WPARAM>(part),
                     reinterpret_cast<LPARAM>(text));
        return text;
    }

    // The tooltip is registered on the status bar window with the project part's index as its id,
    // so both fields must match for TTM_GETTEXTA to find it.
    std::string ProjectTip() const {
        char text[256] = {};
        TTTOOLINFOA tool{};
        tool.cbSize = TTTOOLINFOA_V2_SIZE;
        tool.hwnd = wizard_->Main()->StatusBar();
        tool.uId = kStatusProjectPart;
        tool.lpszText = text;
        SendMessageA(wizard_->Main()->ProjectTooltip(), TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
        return text;
    }

    // The project name and its tooltip as the status bar shows them.
    void ExpectProjectPart(const std::string& text, const std::string& tip) const {
        EXPECT_EQ(StatusPart(kStatusProjectPart), text);
        EXPECT_EQ(ProjectTip(), tip);
    }

    // Committing the edit to the session's history is what moves the project away from its saved
    // point and brings up the unsaved mark.
    void ChangeDescription(const char* text) {
        CurrentProject().Parameters.Description.Assign(text);
        wizard_->CurrentSession().Commit("Change the program", {});
        Pump(20);
    }

    // Ctrl+N answered with a new project's name.
    void CreateWithKey(const char* name) {
        // The dialog is answered from a second thread, started before the key is pressed on this
        // one. The watcher returns false if the dialog never appears, and otherwise returns
        // whether it closed after its control 34 got the name and control 25 was clicked.
        auto watcher = std::async(std::launch::async, [name] {
            HWND dialog = nullptr;
            WaitUntil(
                [&] { return (dialog = FindTopLevel("#32770", "Create New Project...", GetCurrentProcessId())); });
            if (dialog == nullptr) return false;
            Sleep(100);
            SetWindowTextA(GetDlgItem(dialog, 34), name);
            PostMessageA(GetDlgItem(dialog, 25), BM_CLICK, 0, 0);
            return WaitUntil([&] { return !IsWindow(dialog); });
        });
        {
            const KeysHeld keys{VK_CONTROL};
            EXPECT_TRUE(wizard_->TranslateProjectKey(MSG{Page(), WM_KEYDOWN, 'N', 0, 0, {}}));
        }
        // A false result means the dialog never showed or never closed, so the rest of the test
        // would run against the wrong project.
        ASSERT_TRUE(Await(watcher));
        Pump(20);
    }
};

// A new project starts saved. An edit adds " *" and the "Unsaved changes" tip, Ctrl+S clears both,
// and undo and redo move the mark with the history.
TEST_F(ProjectKeysTest, CtrlSSavesInPlaceWithoutADialogAndTheMarkFollowsTheSavedPoint) {
    ChooseMenu(kCmdFile);
    CreateWithKey("Demo");
    ASSERT_EQ(wizard_->CurrentSession().ProjectToLoad, "Demo");
    EXPECT_NE(FindChild(Page(), "Static", "Demo"), nullptr) << "the File page shows the project the key created";
    ExpectProjectPart("Demo", "Saved");

    ChooseMenu(kCmdEdit);
    ChangeDescription("Bending of a beam");
    ExpectProjectPart("Demo *", "Unsaved changes");

    // This waits at most 1000 ms for a Save dialog, so false means Ctrl+S saved without one.
    auto noDialog = std::async(std::launch::async, [] {
        return WaitUntil([] { return FindTopLevel("#32770", "Save Current Project...", GetCurrentProcessId()); }, 1000);
    });
    EXPECT_TRUE(PressWithControl('S'));
    EXPECT_FALSE(Await(noDialog)) << "Ctrl+S asks nothing";
    ExpectProjectPart("Demo", "Saved");
    EXPECT_EQ(StatusPart(2), "Saved: Demo");
    std::unique_ptr<Project> saved;
    // Reading the file back shows that the description reached the disk, and not just the status
    // bar.
    ASSERT_TRUE(ReadProjectFile(ProjectFilePath(program_.Projects() / "Demo", "Demo"), saved).Ok());
    EXPECT_EQ(saved->Parameters.Description.Visible(), "Bending of a beam");
    EXPECT_NE(wizard_->Editor(), nullptr) << "the Edit page's editor is open again after the key";

    ChangeDescription("Shear forces");
    ExpectProjectPart("Demo *", "Unsaved changes");
    {
        const KeysHeld keys{VK_CONTROL};
        // Ctrl+Z goes back to the state that was saved, so the mark clears. Ctrl+Y then moves past
        // it again and the mark comes back.
        EXPECT_TRUE(wizard_->TranslateHistoryKey(MSG{Page(), WM_KEYDOWN, 'Z', 0, 0, {}}));
    }
    Pump(20);
    ExpectProjectPart("Demo", "Saved");
    {
        const KeysHeld keys{VK_CONTROL};
        EXPECT_TRUE(wizard_->TranslateHistoryKey(MSG{Page(), WM_KEYDOWN, 'Y', 0, 0, {}}));
    }
    Pump(20);
    ExpectProjectPart("Demo *", "Unsaved changes");
}

// Each of these is refused: S with no Ctrl, Ctrl+Alt+S, and Ctrl+S sent to the backdrop rather
// than to the main window's page.
TEST_F(ProjectKeysTest, KeysWithoutTheirModifiersOrOutsideTheMainWindowAreNoCommands) {
    ChooseMenu(kCmdFile);
    EXPECT_FALSE(wizard_->TranslateProjectKey(MSG{Page(), WM_KEYDOWN, 'S', 0, 0, {}}));
    {
        const KeysHeld keys{VK_CONTROL, VK_MENU};
        EXPECT_FALSE(wizard_->TranslateProjectKey(MSG{Page(), WM_KEYDOWN, 'S', 0, 0, {}}));
    }
    {
        const KeysHeld keys{VK_CONTROL};
        EXPECT_FALSE(wizard_->TranslateProjectKey(MSG{wizard_->BackdropHwnd(), WM_KEYDOWN, 'S', 0, 0, {}}));
    }
}

TEST_F(ProjectKeysTest, TheFilePageButtonsNameTheirKeysInTheirTooltips) {
    ChooseMenu(kCmdFile);
    auto* page = dynamic_cast<FilePage*>(wizard_->Main()->CurrentPage());
    ASSERT_NE(page, nullptr);
    // An empty tooltip means the button has none, so TTM_GETTEXTA leaves the zeroed buffer empty.
    const struct {
        int id;
        const char* tooltip;  // empty: no tooltip
    } cases[] = {
        {kCmdCreateNewProject, "Key: Ctrl+N"},
        {kCmdLoadProjectFromArchive, "Key: Ctrl+O"},
        {kCmdSaveCurrentProjectAs, "Key: Ctrl+Shift+S\r\nCtrl+S saves under the current name, without asking"},
        {kCmdGenerateFortranProgram, ""},
        {kCmdPreviewProgram, "Key: F5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        char text[256] = {};
        TTTOOLINFOA tool{};
        tool.cbSize = TTTOOLINFOA_V2_SIZE;
        tool.hwnd = Page();
        // Each button's tool id is its own window handle, under the page window.
        tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(Page(), c.id));
        tool.lpszText = text;
        SendMessageA(page->Tooltips(), TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
        EXPECT_STREQ(text, c.tooltip);
    }
}

}  // namespace
}  // namespace gux::test
