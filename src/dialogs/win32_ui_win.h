/*
 * Declares the Windows implementation of Ui. One object ties together an instance handle, an owner
 * window and the program folder, and every message box and dialog it raises is owned by that
 * window. MessageBoxFlags is static and public, so it can be used without an object.
 */
#pragma once

#include <windows.h>

#include <filesystem>

#include "session/ui.h"

namespace gux::win {

// The person at the screen, through real message boxes and dialogs owned by one window.
class Win32Ui final : public Ui {
public:
    Win32Ui(HINSTANCE instance, HWND owner, std::filesystem::path programFolder)
        : instance_(instance), owner_(owner), programFolder_(std::move(programFolder)) {}

    Answer ShowMessage(std::string_view text, std::string_view caption, MessageStyle style) override;
    NameDialogOutcome RunNameDialog(NameDialogKind kind, const std::vector<std::string>& entries,
                                    std::string_view preselected) override;
    std::string AskControlDescription(ElementKind kind) override;
    std::optional<int> PickFromList(ListPicker picker, std::string_view title, std::optional<int> preselected) override;
    std::optional<RectangleSize> PickBoundingRectangle() override;
    std::optional<std::int32_t> ChooseColour(std::string_view title, std::int32_t initial) override;
    std::optional<LogFont> ChooseFont(const LogFont& initial) override;
    std::optional<std::filesystem::path> ChooseFileToOpen(std::string_view title, std::string_view filter) override;
    std::optional<std::int32_t> PickColourFromImage(const std::filesystem::path& file) override;

    // The MessageBox flags of a message style.
    [[nodiscard]] static UINT MessageBoxFlags(MessageStyle style);

private:
    // Passed to each picker and dialog run that this object starts.
    HINSTANCE instance_;
    HWND owner_;
    // Read only by RunNameDialog to locate project files. The pickers create their own Win32Ui
    // with this left empty.
    std::filesystem::path programFolder_;
};

}  // namespace gux::win
