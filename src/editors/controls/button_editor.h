#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/framework/control_images.h"
#include "editors/framework/control_tabs.h"
#include "editors/framework/editor_session.h"
#include "session/ui.h"

// The button editor's rules: its kinds and tabs, the options of its pages as the flags they stand for, its
// live fields, its font and the images of the owner-drawn and XP-style kinds.

namespace gux {

// Header radios.
inline constexpr int kClassicButtonId = 80;
inline constexpr int kWindowsDrawnButtonId = 126;
inline constexpr int kXpButtonId = 127;
inline constexpr int kUserDrawnButtonId = 128;  // shown, never enabled
// Its pages use the shared ids of control_tabs.h; on the XP "Styles" page 98..101 are the image margins.
inline constexpr int kButtonPlacementId = kPlacementCommandId;
inline constexpr int kButtonCaptionId = kCaptionFieldId;
inline constexpr int kButtonDescriptionId = kDescriptionFieldId;
inline constexpr int kBitmapButtonId = 129;
inline constexpr int kIconButtonId = 130;
inline constexpr int kSelectButtonImageId = 27;
inline constexpr int kXpImageFirstId = 175;  // 175..178: "Default", "Moving Over", "Pushed", "Disable"
inline constexpr int kXpAlignFirstId = 179;  // 179..183: left, right, top, bottom margin, centre

// The tabs of a button kind.
std::vector<ControlTab> ButtonTabs(int kind);
// The texts of the button editor's tab tooltips, by tab index.
extern const char* const kButtonTabTooltips[4];

// Header: another kind for the working copy (BS_BITMAP / BS_ICON follow it), back to view mode. Nothing
// happens for the kind already chosen or for "by user".
void ChooseButtonKind(EditorSession& editor, int kind);

// Options that stand for a flag or a choice: whether option `id` is on, or nothing when `id` is not an option.
std::optional<bool> ButtonOptionState(const ButtonRecord& button, int id);
// The constant an option stands for (its tooltip names it), or nothing.
std::optional<std::string_view> ButtonOptionConstant(int id);
// Choosing option `id`: groups are exclusive, toggles flip; BS_LEFTTEXT and BS_PUSHLIKE are refused for
// push buttons and group boxes with their message.
void ApplyButtonOption(ButtonRecord& button, int id, Ui& ui);

// The live fields: caption, description, and four numbers (position and size, or the XP image margins on the
// XP "Styles" page); an empty, unreadable or negative number stores 5.
void SetButtonField(ButtonRecord& button, int id, std::string_view text, bool marginsPage);
std::string ButtonFieldText(const ButtonRecord& button, int id, bool marginsPage);

// "Select New Font".
void ChooseButtonFont(ButtonRecord& button, Ui& ui);

// The files of a button's pictures in `folder`.
std::filesystem::path ButtonBitmapFile(const ButtonRecord& button, const std::filesystem::path& folder);
std::filesystem::path ButtonIconFile(const ButtonRecord& button, const std::filesystem::path& folder);
std::filesystem::path XpStateFile(const ButtonRecord& button, int state, const std::filesystem::path& folder);

// " Button with bitmap" / " Button with icon": the image kind, and the template copied when the button has
// no such file yet.
void ChooseButtonImageKind(ButtonRecord& button, bool icon, const std::filesystem::path& programFolder,
                           const std::filesystem::path& folder);
// "Select New Background Image" of the owner-drawn kind: a standard or custom icon, or a bitmap after a question.
void SelectButtonIcon(ButtonRecord& button, bool standard, const std::filesystem::path& folder, Ui& ui);
void SelectButtonBitmap(ButtonRecord& button, const std::filesystem::path& folder, Ui& ui);
// The XP kind's state images: templates for those that do not exist, and "Select New Image" of a state.
void ProvideXpStateImages(const ButtonRecord& button, const std::filesystem::path& programFolder,
                          const std::filesystem::path& folder);
void SelectXpStateImage(ButtonRecord& button, int state, const std::filesystem::path& folder, Ui& ui);

// The size of the owner-drawn button's current image (a standard icon is 32 x 32); nothing when unreadable.
std::optional<RectangleSize> ButtonImageSize(const ButtonRecord& button, const std::filesystem::path& folder);
// Commands 131 (both), 132 (height) and 133 (width).
void SetButtonDimensionsFromImage(ButtonRecord& button, int command, const std::filesystem::path& folder);

// " Create new window ( control )" (Action 3) opens one of the application's other windows.
inline constexpr int kOpenWindowActionId = 125;
inline constexpr int kWindowToOpenTextId = 190;
inline constexpr int kSelectWindowToOpenId = 191;
// The windows a button of window `ownWindow` can open: every other window, in number order.
std::vector<int> WindowsToOpen(const Project& project, int ownWindow);
// "Select Window to Open": false, after saying why, when the application has no other window.
bool MayChooseWindowToOpen(const Project& project, int ownWindow, Ui& ui);
// Choosing the window also chooses Action 3.
void ChooseWindowToOpen(ButtonRecord& button, int window);
// Action 3 without a window that exists opens the first window it can.
void TakeFirstWindowToOpen(ButtonRecord& button, const Project& project, int ownWindow);
// The text beside the choice for Action 3: the window it opens, or that none is chosen; empty for another action.
std::string WindowToOpenText(const Project& project, const ButtonRecord& button);

}  // namespace gux
