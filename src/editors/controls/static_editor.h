#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/framework/control_tabs.h"
#include "editors/framework/editor_session.h"
#include "preview/placement_rules.h"
#include "session/ui.h"

// The static control editor's rules: its kinds and their tabs, options, live fields (fallback 5), colour
// scheme, the image kind's pictures and the element the placement preview handles it as.

namespace gux {

inline constexpr int kTextStaticId = 138;
inline constexpr int kGraphicsStaticId = 139;
inline constexpr int kImageStaticId = 140;
inline constexpr int kOwnerDrawnStaticId = 141;  // shown, never enabled
inline constexpr int kBitmapStaticId = 168;
inline constexpr int kIconStaticId = 169;
inline constexpr int kSelectStaticImageId = 27;

std::vector<ControlTab> StaticTabs(int kind);
extern const char* const kStaticTabTooltips[2];

// Header: another kind for the working copy, back to view mode; the owner-drawn kind is never chosen.
void ChooseStaticKind(EditorSession& editor, int kind);

std::optional<bool> StaticOptionState(const StaticRecord& control, int id);
std::optional<std::string_view> StaticOptionConstant(int id);
void ApplyStaticOption(StaticRecord& control, int id);

// Caption (96), description (97), position and size (98..101, fallback 5).
void SetStaticField(StaticRecord& control, int id, std::string_view text);
std::string StaticFieldText(const StaticRecord& control, int id);
[[nodiscard]] bool IsStaticField(int id);

// The colour buttons (144, 145) and the font button (94).
void StaticCommand(StaticRecord& control, int id, Ui& ui);

// The image kind's pictures: " Static control with bitmap" / "... icon" (168 / 169) with the template copied
// when the control has no such file yet, "Select New Background Image" and the set-dimension commands.
std::filesystem::path StaticBitmapFile(const StaticRecord& control, const std::filesystem::path& folder);
std::filesystem::path StaticIconFile(const StaticRecord& control, const std::filesystem::path& folder);
void ChooseStaticImageKind(StaticRecord& control, bool icon, const std::filesystem::path& programFolder,
                           const std::filesystem::path& folder);
void SelectStaticIcon(StaticRecord& control, bool standard, const std::filesystem::path& folder, Ui& ui);
void SelectStaticBitmap(StaticRecord& control, const std::filesystem::path& folder, Ui& ui);
std::optional<RectangleSize> StaticImageSize(const StaticRecord& control, const std::filesystem::path& folder);
void SetStaticDimensionsFromImage(StaticRecord& control, int command, const std::filesystem::path& folder);

// How the placement preview handles a static: etched horizontal lines keep their height and etched vertical
// lines their width; every other static is sized freely.
preview::PlacementElement PlacementElementOf(const StaticRecord& control);

}  // namespace gux
