#pragma once

#include <windows.h>

#include <filesystem>

#include "shell/ui.h"

namespace gux::win {

// The person at the screen, through real message boxes and dialogs owned by one window.
class Win32Ui final : public Ui {
public:
    Win32Ui(HINSTANCE instance, HWND owner, std::filesystem::path programFolder)
        : instance_(instance), owner_(owner), programFolder_(std::move(programFolder)) {}

    Answer ShowMessage(std::string_view text, std::string_view caption, MessageStyle style) override;
    NameDialogOutcome RunNameDialog(NameDialogKind kind, const std::vector<std::string>& entries,
                                    std::string_view preselected) override;

    // The MessageBoxA flags of a message style.
    [[nodiscard]] static UINT MessageBoxFlags(MessageStyle style);

private:
    HINSTANCE instance_;
    HWND owner_;
    std::filesystem::path programFolder_;
};

}  // namespace gux::win
