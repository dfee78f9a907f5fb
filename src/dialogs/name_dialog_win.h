#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "session/name_dialog.h"

namespace gux {

// Control ids of the name dialogs.
inline constexpr int kNameListId = 33;
inline constexpr int kNameOkId = 25;
inline constexpr int kNameCancelId = 26;
inline constexpr int kNameFieldId = 34;  // the edit, or the load dialog's static
inline constexpr int kNameDescriptionId = 97;

// The description of the project of that name, for the load dialog.
using ProjectDescriber = std::function<std::string(const std::string& name)>;

// Runs one of the four modal name dialogs over `entries`, owned by `owner`, with `preselected` picked
// when it is in a selectable list.
NameDialogOutcome RunNameDialogWindow(HINSTANCE instance, HWND owner, NameDialogKind kind,
                                      const std::vector<std::string>& entries, std::string_view preselected,
                                      const ProjectDescriber& describe);

}  // namespace gux
