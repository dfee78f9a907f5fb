#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "shell/main_window_win.h"
#include "shell/wizard_win.h"
#include "temp_folder.h"
#include "win_test_support.h"

namespace gux::test {

// A copy of the installation data in a temporary program folder.
class ProgramFolderCopy {
public:
    ProgramFolderCopy() {
        std::filesystem::copy(GUX_DATA_DIR, folder_.Path(), std::filesystem::copy_options::recursive);
    }
    [[nodiscard]] const std::filesystem::path& Path() const { return folder_.Path(); }
    [[nodiscard]] std::filesystem::path Projects() const { return folder_.Path() / "Projects"; }

private:
    TempFolder folder_;
};

// The wizard started in this process against a fresh program folder: initialised, backdrop shown and the
// main window opened at once (instead of on the backdrop's first tick).
class WizardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        startFolder_ = win::CurrentFolder();
        ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024) << "the tests expect a 1024 x 768 screen";
        ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768) << "the tests expect a 1024 x 768 screen";
        wizard_ = std::make_unique<Wizard>(GetModuleHandleA(nullptr));
        ASSERT_EQ(wizard_->Initialise(program_.Path()), "");
        ASSERT_NE(wizard_->CreateBackdrop(false), nullptr);
        ASSERT_NE(wizard_->CreateMainWindow(false), nullptr);
        Pump(50);
    }

    void TearDown() override {
        wizard_.reset();
        Pump(20);
        // Give the folder back, so that the temporary program folder can be removed.
        SetCurrentDirectoryW(startFolder_.c_str());
    }

    [[nodiscard]] HWND Main() const { return wizard_->MainHwnd(); }
    [[nodiscard]] HWND Page() const { return wizard_->Main()->PageHwnd(); }
    [[nodiscard]] Project& CurrentProject() { return *wizard_->CurrentSession().Current; }

    // Chooses a menu item as a click would.
    void ChooseMenu(int command) {
        SendMessageA(Main(), WM_COMMAND, static_cast<WPARAM>(command), 0);
        Pump(20);
    }

    ProgramFolderCopy program_;
    std::unique_ptr<Wizard> wizard_;
    std::filesystem::path startFolder_;
};

}  // namespace gux::test
