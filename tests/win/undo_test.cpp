// Undo and redo in the real wizard: a deleted button comes back with its pictures, in the tree and in the preview,
// and goes again; the panel's commands, the keys and the status bar follow the history.

#include <gtest/gtest.h>

#include <map>

#include "editor_fixture.h"
#include "editors/framework/image_files.h"
#include "editors/window/window_contents.h"
#include "file_bytes.h"
#include "preview/preview_win.h"
#include "shell/main_window_win.h"

namespace gux::test {
namespace {

namespace fs = std::filesystem;

class UndoTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        int n = 0;
        for (const fs::path& file : FilesOf(CurrentProject().Window(1).Button(1), Folder())) {
            PutFileBytes(file, "picture " + std::to_string(++n));
        }
        pictures_ = Pictures();
        ASSERT_EQ(pictures_.size(), 5u);
        PreviewWindowOneAtOnce();
    }

    fs::path Folder() const { return wizard_->CurrentSession().CurrentProjectFolder(); }

    std::map<std::string, std::string> Pictures() const {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("Button_", 0) == 0) files[name] = FileBytes(entry.path());
        }
        return files;
    }

    HWND Panel() const { return edit_->Panel().Hwnd(); }
    bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(Panel(), id)) != FALSE; }

    std::string Tooltip(HWND button) const {
        char text[256] = {};
        TTTOOLINFOA tool{};
        tool.cbSize = TTTOOLINFOA_V2_SIZE;
        tool.hwnd = Panel();
        tool.uId = reinterpret_cast<UINT_PTR>(button);
        tool.lpszText = text;
        SendMessageA(edit_->Panel().Tooltips(), TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
        return text;
    }

    std::string Status() const {
        char text[256] = {};
        SendMessageA(GetDlgItem(Main(), kStatusBarId), SB_GETTEXTA, 2, reinterpret_cast<LPARAM>(text));
        return text;
    }

    // A key pressed with Ctrl (and Shift) held, as the wizard's message loop sees it in the tree.
    bool PressWithControl(char key, bool shift = false) {
        bool handled = false;
        {
            const KeysHeld keys = shift ? KeysHeld{VK_CONTROL, VK_SHIFT} : KeysHeld{VK_CONTROL};
            handled = wizard_->TranslateHistoryKey(MSG{Tree(), WM_KEYDOWN, static_cast<WPARAM>(key), 0, 0, {}});
        }
        Pump(20);
        return handled;
    }

    // The code of the tree's selected item.
    LPARAM SelectedCode() const {
        TVITEMA item{};
        item.mask = TVIF_PARAM;
        item.hItem = TreeView_GetSelection(Tree());
        SendMessageA(Tree(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        return item.lParam;
    }

    void DeleteButtonOne() {
        SelectRow(1);  // the window, with the wallpaper gone
        ASSERT_EQ(wizard_->OpenEditorSelection(), (EditorSelection{ElementKind::Window, 1, 0}));
        OpenTab(4);
        SendMessageA(PageItem(kLeftListId), LB_SETCURSEL, 0, 0);
        SendMessageA(wizard_->Editor()->PageHwnd(), WM_COMMAND, MAKEWPARAM(kLeftListId, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(PageItem(kLeftListId)));
        Click(kLeftDeleteId);
        ASSERT_EQ(CurrentProject().Window(1).ButtonCount(), 0);
    }

    // The preview shows window 1; true when it holds a control with `id`. The preview is closed again.
    bool PreviewHoldsControl(int id) {
        SendMessageA(Panel(), WM_COMMAND, MAKEWPARAM(kPanelPreviewId, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(Panel(), kPanelPreviewId)));
        EXPECT_TRUE(PumpUntil([] { return preview::PreviewWindowHandle(1) != nullptr; }, 5000));
        HWND window = preview::PreviewWindowHandle(1);
        const bool holds = window != nullptr && GetDlgItem(window, id) != nullptr;
        if (window != nullptr) SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(Main()) != FALSE; }, 5000));
        Pump(50);
        return holds;
    }

    std::map<std::string, std::string> pictures_;
};

const std::vector<std::string> kWithButton{"GUX Program - Default project", "GUX Window", "GUX Button",
                                           "GUX Static Control"};
const std::vector<std::string> kWithoutButton{"GUX Program - Default project", "GUX Window", "GUX Static Control"};

TEST_F(UndoTest, ADeletedButtonComesBackWithItsPicturesAndGoesAgain) {
    EXPECT_FALSE(Enabled(kPanelUndoId));
    EXPECT_FALSE(Enabled(kPanelRedoId));
    EXPECT_EQ(Tooltip(edit_->Panel().UndoButton()), "Nothing to undo");
    EXPECT_TRUE(PreviewHoldsControl(1));

    DeleteButtonOne();
    EXPECT_EQ(TreeTexts(), kWithoutButton);
    EXPECT_TRUE(Pictures().empty());
    EXPECT_TRUE(Enabled(kPanelUndoId));
    EXPECT_FALSE(Enabled(kPanelRedoId));
    EXPECT_EQ(Tooltip(edit_->Panel().UndoButton()), "Undo Delete Button_001 of Window_001 (Ctrl+Z)");
    EXPECT_TRUE(wizard_->CurrentSession().ProjectNotSaved());

    // Ctrl+Z: the button is back where it was, open in its editor in view mode, with its five pictures.
    EXPECT_TRUE(PressWithControl('Z'));
    EXPECT_EQ(TreeTexts(), kWithButton);
    EXPECT_EQ(SelectedCode(), ContentItemCode(ElementKind::Button, 1, 1));
    EXPECT_EQ(wizard_->OpenEditorSelection(), (EditorSelection{ElementKind::Button, 1, 1}));
    EXPECT_TRUE(ButtonEnabled(kCmdEditParameters));
    EXPECT_FALSE(ButtonEnabled(kCmdSaveParameters));
    EXPECT_EQ(Pictures(), pictures_);
    EXPECT_EQ(Status(), "Undone: Delete Button_001 of Window_001");
    EXPECT_FALSE(Enabled(kPanelUndoId));
    EXPECT_TRUE(Enabled(kPanelRedoId));
    EXPECT_EQ(Tooltip(edit_->Panel().RedoButton()), "Redo Delete Button_001 of Window_001 (Ctrl+Y)");
    EXPECT_FALSE(wizard_->CurrentSession().ProjectNotSaved()) << "back at the saved state";
    EXPECT_TRUE(PreviewHoldsControl(1));

    // Ctrl+Y: deleted again; the window is shown.
    EXPECT_TRUE(PressWithControl('Y'));
    EXPECT_EQ(TreeTexts(), kWithoutButton);
    EXPECT_EQ(wizard_->OpenEditorSelection(), (EditorSelection{ElementKind::Window, 1, 0}));
    EXPECT_TRUE(Pictures().empty());
    EXPECT_EQ(Status(), "Redone: Delete Button_001 of Window_001");
    EXPECT_FALSE(PreviewHoldsControl(1));

    // The panel's "Undo" and Ctrl+Shift+Z.
    SendMessageA(Panel(), WM_COMMAND, MAKEWPARAM(kPanelUndoId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(edit_->Panel().UndoButton()));
    Pump(20);
    EXPECT_EQ(TreeTexts(), kWithButton);
    EXPECT_TRUE(PressWithControl('Z', true));
    EXPECT_EQ(TreeTexts(), kWithoutButton);
    EXPECT_TRUE(PressWithControl('Z'));
    EXPECT_EQ(Pictures(), pictures_);

    // Back at the saved state: the wizard closes without asking.
    auto unexpected = AnswerMessageBoxLater("Warning", IDNO, 1500);
    SendMessageA(Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(Main(), nullptr);
    EXPECT_FALSE(Await(unexpected).Found);
}

TEST_F(UndoTest, InEditModeTheKeysBelongToTheTextFieldsAndANewStepDropsTheRedo) {
    DeleteButtonOne();
    EXPECT_TRUE(PressWithControl('Z'));
    ASSERT_TRUE(Enabled(kPanelRedoId));

    // The button's editor in edit mode: no undo, the commands disabled.
    Command(kCmdEditParameters);
    EXPECT_FALSE(Enabled(kPanelUndoId));
    EXPECT_FALSE(Enabled(kPanelRedoId));
    EXPECT_FALSE(PressWithControl('Y'));
    EXPECT_EQ(CurrentProject().Window(1).ButtonCount(), 1);

    // Its save is a new step, which drops the deletion that could have been redone.
    wizard_->Editor()->Editor().Working<ButtonRecord>().XLeft += 5;
    Command(kCmdSaveParameters);
    EXPECT_TRUE(Enabled(kPanelUndoId));
    EXPECT_FALSE(Enabled(kPanelRedoId));
    EXPECT_EQ(Tooltip(edit_->Panel().UndoButton()), "Undo Save parameters of Button_001 of Window_001 (Ctrl+Z)");
    EXPECT_EQ(Status(), "Ready");
}

}  // namespace
}  // namespace gux::test
