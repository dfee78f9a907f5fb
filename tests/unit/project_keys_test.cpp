// The project commands' keys and how the File page's tooltips name them.

#include "shell/project_keys.h"

#include <gtest/gtest.h>

#include <optional>

namespace gux {
namespace {

// Each row gives a key, its Ctrl, Shift and Alt flags in that order, and the expected command.
// Nullopt means the press is no project command. Rows that differ from a command only by one added
// modifier check that modifiers must match exactly: it is not enough for the press to include the
// command's own modifiers.
TEST(ProjectKeys, EachKeyWithItsModifiersIsOneCommand) {
    const struct {
        KeyPress press;
        std::optional<ProjectKeyCommand> command;
    } cases[] = {
        {{'S', true, false, false}, ProjectKeyCommand::Save},
        {{'S', true, true, false}, ProjectKeyCommand::SaveAs},
        {{'O', true, false, false}, ProjectKeyCommand::Load},
        {{'N', true, false, false}, ProjectKeyCommand::Create},
        {{0x74, false, false, false}, ProjectKeyCommand::Preview},
        // Without Ctrl a letter is typing; with Alt a key belongs to the menu; other combinations are no command.
        {{'S', false, false, false}, std::nullopt},
        {{'S', true, false, true}, std::nullopt},
        {{'O', true, true, false}, std::nullopt},
        {{'N', true, true, false}, std::nullopt},
        {{0x74, true, false, false}, std::nullopt},
        {{0x74, false, true, false}, std::nullopt},
        {{'Z', true, false, false}, std::nullopt},
        {{0x73, false, false, false}, std::nullopt},
    };
    for (const auto& c : cases) {
        // The rows carry no label, so the trace names the failing one. std::to_string turns the
        // char into its number, so Ctrl+Shift+S reads "83 ctrl shift".
        SCOPED_TRACE(std::to_string(c.press.Key) + (c.press.Control ? " ctrl" : "") + (c.press.Shift ? " shift" : "") +
                     (c.press.Alt ? " alt" : ""));
        EXPECT_EQ(ProjectCommandOfKey(c.press), c.command);
    }
}

// Each command's key name and its full tooltip. Only SaveAs adds a second line, after CR LF,
// saying that Ctrl+S saves without asking.
TEST(ProjectKeys, TooltipsNameTheKeys) {
    const struct {
        ProjectKeyCommand command;
        const char* name;
        const char* tooltip;
    } cases[] = {
        {ProjectKeyCommand::Create, "Ctrl+N", "Key: Ctrl+N"},
        {ProjectKeyCommand::Load, "Ctrl+O", "Key: Ctrl+O"},
        {ProjectKeyCommand::SaveAs, "Ctrl+Shift+S",
         "Key: Ctrl+Shift+S\r\nCtrl+S saves under the current name, without asking"},
        {ProjectKeyCommand::Save, "Ctrl+S", "Key: Ctrl+S"},
        {ProjectKeyCommand::Preview, "F5", "Key: F5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeyNameOf(c.command), c.name);
        // In every row the tooltip begins with "Key: " and then the same name KeyNameOf returns,
        // so a renamed key changes both checks.
        EXPECT_EQ(CommandButtonTooltip(c.command), c.tooltip);
    }
}

}  // namespace
}  // namespace gux
