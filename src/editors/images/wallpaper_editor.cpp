/*
 * Keeps the wallpaper editor's rules apart from any window. Radio choices become 0/1 flags in the
 * working WallpaperRecord, and the enabled fields are derived from that record. Saving checks the
 * typed texts through SaveTimeFields before committing the editor session. Picking a picture
 * copies a chosen bitmap into the project's folder under a fixed name, or replaces the one already
 * there, and records that name.
 */
#include "editors/images/wallpaper_editor.h"

#include <system_error>

#include "editors/framework/control_images.h"
#include "model/plain_file_name.h"
#include "session/ui.h"

namespace gux {

namespace fs = std::filesystem;

// Both selection and the page's thumbnail build the path here, from the project folder, the fixed
// name and ".bmp", so they look at the same file.
fs::path WallpaperImageFile(const fs::path& projectFolder) {
    return StoredFileIn(projectFolder, kWallpaperImageName, ".bmp");
}

// Each pair of ids sets one flag; for example, id 11 sets AppearanceAnimated to 1 and id 10 sets
// it to 0. Other ids go to the shared area handling, and its result tells the caller whether
// anything changed.
bool ChooseWallpaperOption(WallpaperRecord& wallpaper, int id) {
    switch (id) {
        case kWallpaperImmediatelyId:
        case kWallpaperAnimatedId:
            wallpaper.AppearanceAnimated = id == kWallpaperAnimatedId ? 1 : 0;
            return true;
        case kWallpaperImageAbsentId:
        case kWallpaperImagePresentId:
            wallpaper.ImagePresent = id == kWallpaperImagePresentId ? 1 : 0;
            return true;
        default:
            return ChooseImageArea(AreaFieldsOf(wallpaper), id);
    }
}

WallpaperFieldsEnabled EnabledWallpaperFields(const WallpaperRecord& wallpaper) {
    WallpaperFieldsEnabled enabled;
    enabled.AppearanceTime = wallpaper.AppearanceAnimated == 1;
    enabled.ImageChoices = wallpaper.ImagePresent == 1;
    // Without an image the area entries keep their false defaults, so those controls are disabled
    // whatever the placement mode.
    if (enabled.ImageChoices) enabled.Area = EnabledAreaFields(wallpaper.PlacementMode, wallpaper.SizeFromImage);
    return enabled;
}

bool SaveWallpaper(EditorSession& editor, const WallpaperTexts& texts, SaveTimeFields& checks) {
    WallpaperRecord& wallpaper = editor.Working<WallpaperRecord>();
    std::optional<int> time;
    if (wallpaper.AppearanceAnimated == 1) {
        time = checks.Integer(kWallpaperAppearanceTimeField, texts.AppearanceTime,
                              {"Fill the field for appearance time value, please...",
                               "Check out the field for appearance time value, please..."});
    }
    // The time delay is checked every time, after the appearance time, so its message comes
    // second. Ok() is asked only once both checks have run.
    const std::optional<int> delay = checks.Integer(
        kWallpaperTimeDelayField, texts.TimeDelay,
        {"Fill the field for time delay value, please...", "Check out the field for time delay value, please..."});
    if (!checks.Ok()) return false;
    // The area's fields are only looked at while the picture is shown; they keep their values otherwise.
    WallpaperRecord stored = wallpaper;
    if (stored.ImagePresent == 1 && !ReadImageAreaFields(AreaFieldsOf(stored), texts.Area, checks)) return false;
    // When the wallpaper is not animated, the stored appearance time keeps its old value.
    if (time) stored.AppearanceTime = *time;
    stored.TimeDelay = *delay;
    wallpaper = stored;
    editor.Commit();
    return true;
}

void SelectWallpaperImage(WallpaperRecord& wallpaper, const fs::path& projectFolder, Ui& ui) {
    const fs::path target = WallpaperImageFile(projectFolder);
    std::error_code error;
    if (fs::exists(target, error)) {
        // An existing picture is overwritten only through ReplaceBitmap. The name is recorded
        // again only if that succeeded, and ImagePresent is left as it was.
        if (ReplaceBitmap(target, kWallpaperImageTexts, ui)) wallpaper.Image.ImageFile.Assign(kWallpaperImageName);
        return;
    }
    const std::optional<std::filesystem::path> chosen =
        ui.ChooseFileToOpen("Select background image for the wallpaper", "BMP-files (*.bmp)|*.bmp||");
    if (!chosen) {
        ui.ShowMessage(kCanceledMessage, "Wallpaper image selection...", MessageStyle::Notice);
        return;
    }
    // A new file must pass the bitmap check and be copied before the record names it and marks the
    // image present. If either step fails, the record is unchanged.
    if (!AcceptBitmap(*chosen, ui) || !CopyChosenFile(*chosen, target, ui)) return;
    wallpaper.Image.ImageFile.Assign(kWallpaperImageName);
    wallpaper.ImagePresent = 1;
    ui.ShowMessage("Wallpaper image was selected OK...", "Wallpaper selection...", MessageStyle::Notice);
}

}  // namespace gux
