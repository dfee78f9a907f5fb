#pragma once

#include <filesystem>
#include <string>

#include "editors/framework/editor_session.h"
#include "editors/framework/image_area.h"
#include "session/ui.h"

// The wallpaper editor's rules: its choices, which fields take input, its save in order with every message,
// and the wallpaper's picture ("Wallpaper.bmp" in the project's folder).

namespace gux {

// Ids of the wallpaper page (its area and position choices are those of image_area.h).
inline constexpr int kWallpaperImmediatelyId = 10;
inline constexpr int kWallpaperAnimatedId = 11;
inline constexpr int kWallpaperColourId = 12;
inline constexpr int kWallpaperImageAbsentId = 13;
inline constexpr int kWallpaperImagePresentId = 14;
inline constexpr int kWallpaperSelectImageId = 27;
inline constexpr int kWallpaperAppearanceTimeField = 57;
inline constexpr int kWallpaperTimeDelayField = 60;

// The wallpaper's picture in the project's folder, and its name in the record.
inline constexpr const char* kWallpaperImageName = "Wallpaper";
std::filesystem::path WallpaperImageFile(const std::filesystem::path& projectFolder);

// The options 10, 11, 13, 14 and the area and position choices; false for another id.
bool ChooseWallpaperOption(WallpaperRecord& wallpaper, int id);

// Which fields and choices take input (in edit mode).
struct WallpaperFieldsEnabled {
    bool AppearanceTime = false;
    bool ImageChoices = false;  // the area and position choices: only with an image present
    ImageAreaEnabled Area;
    friend bool operator==(const WallpaperFieldsEnabled&, const WallpaperFieldsEnabled&) = default;
};
[[nodiscard]] WallpaperFieldsEnabled EnabledWallpaperFields(const WallpaperRecord& wallpaper);

struct WallpaperTexts {
    std::string AppearanceTime;
    std::string TimeDelay;
    ImageAreaTexts Area;
};
// The checks in order (appearance time when animated, time delay, the area's fields), then the commit.
// False when a check failed; `checks` names the field to focus.
bool SaveWallpaper(EditorSession& editor, const WallpaperTexts& texts, SaveTimeFields& checks);

// "Select New Image": the first picture is copied as "Wallpaper.bmp" (and shown from then on); a later one
// replaces it after a question. A file that is not a bitmap is refused.
void SelectWallpaperImage(WallpaperRecord& wallpaper, const std::filesystem::path& projectFolder, Ui& ui);

}  // namespace gux
