#pragma once

#include <optional>
#include <string>

// The keys of the project commands, which work on every page of the main window outside edit mode.

namespace gux {

enum class ProjectKeyCommand { Save, SaveAs, Load, Create, Preview };

// Virtual-key codes as Windows numbers them: a letter is its upper-case ASCII code.
inline constexpr unsigned kVirtualKeyF5 = 0x74;

// A key pressed with these modifiers (Alt held: never one of them).
struct KeyPress {
    unsigned Key = 0;
    bool Control = false;
    bool Shift = false;
    bool Alt = false;
};

// The command of a key press, or nothing: Ctrl+S, Ctrl+Shift+S, Ctrl+O, Ctrl+N, F5.
[[nodiscard]] std::optional<ProjectKeyCommand> ProjectCommandOfKey(const KeyPress& press);

// The key as a tooltip names it: "Ctrl+Shift+S".
[[nodiscard]] std::string KeyNameOf(ProjectKeyCommand command);

// The tooltip of a File page button: its key ("Key: Ctrl+N"); that of "Save Current Project As..." names Ctrl+S
// too, which has no button of its own.
[[nodiscard]] std::string CommandButtonTooltip(ProjectKeyCommand command);

}  // namespace gux
