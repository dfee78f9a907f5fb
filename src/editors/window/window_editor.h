#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/save_time_fields.h"
#include "editors/framework/editor_session.h"
#include "model/new_controls.h"
#include "preview/placement_rules.h"
#include "session/ui.h"

// The window editor's rules: the choices of its pages, their saves in order with every message, and the
// files that custom icons, cursors and the size-giving image are copied to.

namespace gux {

// Ids of the "Type/Appearance/Size" page (tab 0).
inline constexpr int kImmediatelyId = 10;
inline constexpr int kAnimatedId = 11;
inline constexpr int kSelectNewImageId = 27;
inline constexpr int kStandardWindowId = 44;
inline constexpr int kModelessDialogId = 45;
inline constexpr int kModalDialogId = 46;
inline constexpr int kUseImageDimensionsId = 47;
inline constexpr int kSelectInPreviewId = 48;
inline constexpr int kPredefinedPlacementId = 49;
inline constexpr int kCoordinatesPlacementId = 50;
inline constexpr int kManualSizeId = 52;
inline constexpr int kDefaultPlacementId = 53;
inline constexpr int kFixClientAreaId = 66;
inline constexpr int kPlacementGridFirstId = 18;  // 18..26: rows top, centre, bottom x columns left, centre, right
// Its fields.
inline constexpr int kAppearanceTimeField = 57;
inline constexpr int kWindowWidthField = 58;
inline constexpr int kWindowHeightField = 59;
inline constexpr int kClientWidthField = 67;
inline constexpr int kClientHeightField = 68;
inline constexpr int kXLeftField = 62;
inline constexpr int kYTopField = 63;
// The header's title field.
inline constexpr int kWindowTitleField = 40;
// Ids of the "Background Data" page (tab 1).
inline constexpr int kSelectBackgroundColourId = 12;
inline constexpr int kSelectIconId = 54;
inline constexpr int kSelectSmallIconId = 55;
inline constexpr int kSelectCursorId = 56;
// Ids of the "Window Style(s)" page (tab 2).
inline constexpr int kDialogFontNameId = 65;
inline constexpr int kDialogFontSizeField = 64;

// The tabs of the window editor, in order, with their tooltips; the menu bar's before the last, the design view.
struct EditorTab {
    const char* Caption;
    const char* Tooltip;
};
extern const EditorTab kWindowEditorTabs[8];
inline constexpr int kMenuTab = 6;
inline constexpr int kDesignTab = 7;

// Tab 0's choices.
void ChooseWindowType(WindowRecord& window, int type);
// " Immediately" or " Animated"; " Animated" is refused for a modal dialog with a notice.
void ChooseAppearance(WindowRecord& window, bool animated, Ui& ui);

// Which of tab 0's fields take input, by the working copy's modes (in edit mode).
struct WindowSizeFieldsEnabled {
    bool AppearanceTime = false;
    bool WindowSize = false;
    bool ClientSize = false;
    bool ImageSelection = false;
    bool PlacementGrid = false;
    bool Coordinates = false;
    friend bool operator==(const WindowSizeFieldsEnabled&, const WindowSizeFieldsEnabled&) = default;
};
WindowSizeFieldsEnabled EnabledFields(const WindowRecord& window);

// The texts of tab 0's fields and of the header's title when "Save Parameters Values" is pressed.
struct WindowSizeTexts {
    std::string AppearanceTime;
    std::string WindowWidth;
    std::string WindowHeight;
    std::string ClientWidth;
    std::string ClientHeight;
    std::string XLeft;
    std::string YTop;
    std::string Title;
};

// Tab 0's save: the checks in order (first failure wins; `fields` names the field to focus), then the
// values, the size of the first background image in size mode 1, and the title are committed. The window's
// other fields stay as committed. False when a check failed.
bool SaveWindowTypeAndSize(EditorSession& editor, const WindowSizeTexts& texts, const std::filesystem::path& folder,
                           SaveTimeFields& fields);
// Tab 1's save: background, icons, cursor and class styles.
void SaveWindowClassData(EditorSession& editor);
// Tab 2's save: the font height checked, then the window, extended and dialog styles and the dialog font.
bool SaveWindowStyles(EditorSession& editor, std::string_view fontHeight, std::string_view fontName,
                      SaveTimeFields& fields);

// The geometry the window placement preview handed back becomes the window's position and size; the window
// switches to the modes that use them (top-left coordinates, and the outer size unless its image gives it).
void TakePlacement(WindowRecord& window, const preview::Geometry& placed);

// The colour menu's commands on the window's background (System Color, Custom Color, System Brush).
void ChooseWindowBackground(WindowRecord& window, int command, Ui& ui);
// The icon menus' commands; a custom icon is copied into `folder`.
void ChooseWindowIcon(WindowRecord& window, int windowNumber, bool small, int command,
                      const std::filesystem::path& folder, Ui& ui);
// The cursor menu's commands; a custom cursor is copied into `folder`.
void ChooseWindowCursor(WindowRecord& window, int windowNumber, int command, const std::filesystem::path& folder,
                        Ui& ui);

// " Use Image Dimensions" on a window without background images: the template "Templates\WND_BACKGROUND.bmp"
// becomes its first image, in the project's folder. Returns a message for the user when it cannot.
std::optional<std::string> ProvideSizeImage(Project& project, int windowNumber,
                                            const std::filesystem::path& programFolder,
                                            const std::filesystem::path& folder);
// "Select New Image": another bitmap as the window's first image, after a question.
void ReplaceSizeImage(Project& project, int windowNumber, const std::filesystem::path& folder, Ui& ui);

}  // namespace gux
