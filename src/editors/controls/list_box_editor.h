#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/framework/control_tabs.h"
#include "model/records.h"
#include "session/ui.h"

// The listbox editor's rules: its three tabs, its options, live fields (fallback 10, the column width 50)
// and colour scheme. Only the standard listbox exists; the owner-drawn kind is never chosen.

namespace gux {

inline constexpr int kStandardListBoxId = 204;
inline constexpr int kOwnerDrawnListBoxId = 205;  // shown, never enabled
inline constexpr int kFilledByUserId = 220;
inline constexpr int kDirectoryContentId = 221;

std::vector<ControlTab> ListBoxTabs();
extern const char* const kListBoxTabTooltips[3];

std::optional<bool> ListBoxOptionState(const ListBoxRecord& box, int id);
std::optional<std::string_view> ListBoxOptionConstant(int id);
void ApplyListBoxOption(ListBoxRecord& box, int id);

// Description (97), path (96), position and size (98..101, fallback 10); on the "Listbox Styles" page 100 is
// " Column Width =" (fallback 50).
void SetListBoxField(ListBoxRecord& box, int id, std::string_view text, bool stylesPage);
std::string ListBoxFieldText(const ListBoxRecord& box, int id, bool stylesPage);
[[nodiscard]] bool IsListBoxField(int id);

// The colour buttons (144, 145) and the font button (94).
void ListBoxCommand(ListBoxRecord& box, int id, Ui& ui);

}  // namespace gux
