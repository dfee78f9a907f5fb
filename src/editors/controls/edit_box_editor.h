#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/framework/control_tabs.h"
#include "model/records.h"
#include "session/ui.h"

// The edit box editor's rules: its two tabs, its options, live fields (fallback 10) and colour schemes.

namespace gux {

std::vector<ControlTab> EditBoxTabs();
extern const char* const kEditBoxTabTooltips[2];

std::optional<bool> EditBoxOptionState(const EditBoxRecord& box, int id);
std::optional<std::string_view> EditBoxOptionConstant(int id);
void ApplyEditBoxOption(EditBoxRecord& box, int id);

// Caption (96), description (97), position and size (98..101, fallback 10).
void SetEditBoxField(EditBoxRecord& box, int id, std::string_view text);
std::string EditBoxFieldText(const EditBoxRecord& box, int id);
[[nodiscard]] bool IsEditBoxField(int id);

// The colour buttons of both states (144, 145, 186, 187) and the font button (94).
void EditBoxCommand(EditBoxRecord& box, int id, Ui& ui);

}  // namespace gux
