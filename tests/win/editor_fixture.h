#pragma once

// The wizard with its Edit page open, and what the editor tests do on it: select tree rows, send the editor's
// commands, read and click the current page's controls.

#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <future>
#include <string>
#include <vector>

#include "editors/editor_window_win.h"
#include "editors/framework/editor_commands.h"
#include "editors/program/program_editor.h"
#include "editors/program/program_page_win.h"
#include "preview/placement_preview_win.h"
#include "shell/edit_page_win.h"
#include "shell/file_page_win.h"
#include "tree_view_items.h"
#include "wizard_fixture.h"

namespace gux::test {

class EditorTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        ChooseMenu(kCmdEdit);
        edit_ = dynamic_cast<EditPage*>(wizard_->Main()->CurrentPage());
        ASSERT_NE(edit_, nullptr);
    }

    HWND Tree() const { return edit_->Panel().Tree(); }

    // Window 1 previews at once, without the wallpaper's delay before it; the history starts here, saved.
    void PreviewWindowOneAtOnce() {
        CurrentProject().Parameters.WallpaperPresent = 0;
        CurrentProject().Window(1).ParentMode = 0;
        CurrentProject().Window(1).AppearanceAnimated = 0;
        wizard_->CurrentSession().StartHistory(true);
        edit_->Panel().Rebuild(kProgramItemCode);
    }

    // "Save Current Project As..." on the File page, answering its name dialog with `name`.
    void SaveProjectAs(const std::string& name) {
        ChooseMenu(kCmdFile);
        auto watcher = std::async(std::launch::async, [name] {
            HWND dialog = nullptr;
            WaitUntil([&] { return (dialog = FindTopLevel("#32770", "Save Project...", GetCurrentProcessId())); });
            if (dialog == nullptr) return false;
            Sleep(100);
            SetWindowTextA(GetDlgItem(dialog, 34), name.c_str());
            PostMessageA(GetDlgItem(dialog, 25), BM_CLICK, 0, 0);
            return WaitUntil([&] { return !IsWindow(dialog); });
        });
        PostMessageA(GetDlgItem(Page(), kCmdSaveCurrentProjectAs), BM_CLICK, 0, 0);
        ASSERT_TRUE(Await(watcher));
        Pump(50);
        EXPECT_EQ(wizard_->CurrentSession().ProjectToLoad, name);
    }

    // Selects the tree item at `row` (in insertion order) as a click would.
    void SelectRow(std::size_t row) {
        const std::vector<HTREEITEM> items = OpenedTreeItemsOf(Tree());
        ASSERT_LT(row, items.size());
        SendMessageA(Tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(items[row]));
        Pump(20);
    }

    void Command(int id) {
        SendMessageA(wizard_->Editor()->Hwnd(), WM_COMMAND, static_cast<WPARAM>(id), 0);
        Pump(20);
    }

    HWND PageItem(int id) const { return GetDlgItem(wizard_->Editor()->PageHwnd(), id); }
    bool ButtonEnabled(int id) const { return IsWindowEnabled(GetDlgItem(wizard_->Editor()->Hwnd(), id)) != 0; }
    bool Checked(int id) const { return SendMessageA(PageItem(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

    void ExpectViewMode() {
        EXPECT_TRUE(ButtonEnabled(kCmdEditParameters));
        EXPECT_FALSE(ButtonEnabled(kCmdRestoreParameters));
        EXPECT_FALSE(ButtonEnabled(kCmdSaveParameters));
        EXPECT_FALSE(IsWindowEnabled(PageItem(kProgramDescriptionId)));
        EXPECT_FALSE(IsWindowEnabled(PageItem(kDialogApplicationId)));
        EXPECT_TRUE(IsWindowEnabled(edit_->Panel().Hwnd()));
    }

    std::vector<std::string> TreeTexts() const { return TreeTextsOf(Tree()); }

    // The tab control of the window and control editors, and a tab chosen as a click chooses it.
    HWND Tabs() const { return GetDlgItem(wizard_->Editor()->Hwnd(), 41); }
    void OpenTab(int tab) {
        SendMessageA(Tabs(), TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
        NMHDR change{Tabs(), 41, static_cast<UINT>(TCN_SELCHANGE)};
        SendMessageA(wizard_->Editor()->Hwnd(), WM_NOTIFY, 41, reinterpret_cast<LPARAM>(&change));
        Pump(20);
    }
    void Click(int id) {
        SendMessageA(PageItem(id), BM_CLICK, 0, 0);
        Pump(10);
    }

    // Presses the page's button `id` that opens a placement preview, drags from `from` to `to` in it, and
    // closes it with "Back"; the wizard is shown again.
    void DragInPlacementPreview(int id, POINT from, POINT to) {
        PostMessageA(PageItem(id), BM_CLICK, 0, 0);
        ASSERT_TRUE(PumpUntil([] { return preview::PlacementPreviewWindow() != nullptr; }, 5000));
        HWND placement = preview::PlacementPreviewWindow();
        Pump(50);
        SendMessageA(placement, WM_MOUSEMOVE, 0, MAKELPARAM(from.x, from.y));
        SendMessageA(placement, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        SendMessageA(placement, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        SendMessageA(placement, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        PressBack();
    }

    // "Back" on the switching window, and the wizard shown again.
    void PressBack() {
        HWND switching = wizard_->SwitchingHwnd();
        SendMessageA(switching, WM_COMMAND, MAKEWPARAM(preview::kCmdBack, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(switching, preview::kCmdBack)));
        EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(Main()) != FALSE; }, 5000));
        Pump(50);
    }

    EditPage* edit_ = nullptr;
};

}  // namespace gux::test
