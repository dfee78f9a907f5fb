/*
 * Maps key presses to the File page's project commands, and commands back to the names of their
 * keys. Both directions search the one table kProjectKeys.
 */
#include "shell/project_keys.h"

#include <algorithm>
#include <iterator>

namespace gux {
namespace {

struct ProjectKey {
    ProjectKeyCommand Command;
    unsigned Key;
    bool Control;
    bool Shift;
    const char* Name;
};

constexpr ProjectKey kProjectKeys[] = {
    {ProjectKeyCommand::Save, 'S', true, false, "Ctrl+S"},
    {ProjectKeyCommand::SaveAs, 'S', true, true, "Ctrl+Shift+S"},
    {ProjectKeyCommand::Load, 'O', true, false, "Ctrl+O"},
    {ProjectKeyCommand::Create, 'N', true, false, "Ctrl+N"},
    {ProjectKeyCommand::Preview, kVirtualKeyF5, false, false, "F5"},
};

}  // namespace

std::optional<ProjectKeyCommand> ProjectCommandOfKey(const KeyPress& press) {
    // A press with Alt held matches no command, whatever the other keys.
    if (press.Alt) return std::nullopt;
    const auto found = std::ranges::find_if(kProjectKeys, [&press](const ProjectKey& key) {
        return key.Key == press.Key && key.Control == press.Control && key.Shift == press.Shift;
    });
    if (found == std::end(kProjectKeys)) return std::nullopt;
    return found->Command;
}

std::string KeyNameOf(ProjectKeyCommand command) {
    // The result of find is dereferenced without a check, so command must have a row in the table.
    return std::ranges::find(kProjectKeys, command, &ProjectKey::Command)->Name;
}

std::string CommandButtonTooltip(ProjectKeyCommand command) {
    std::string text = "Key: " + KeyNameOf(command);
    // Save As also names the plain save key, giving "Key: Ctrl+Shift+S\r\nCtrl+S saves under the
    // current name, without asking".
    if (command == ProjectKeyCommand::SaveAs) {
        text += "\r\n" + KeyNameOf(ProjectKeyCommand::Save) + " saves under the current name, without asking";
    }
    return text;
}

}  // namespace gux
