#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "model/records.h"
#include "session/ui.h"

// The pictures of buttons and image statics: the texts that differ between them, the template copied when a
// control first needs a picture, the bitmap and icon flows of "Select New Background Image", and the size of
// the current picture for the set-dimension commands.

namespace gux {

struct ImageFlowTexts {
    const char* DialogTitle;      // "Select new image"
    const char* CancelCaption;    // "New image selection...": the file dialog cancelled, and the question
    const char* BitmapQuestion;   // "You selected new image for button.\rWould you like to replace current image?"
    const char* BitmapReplaced;   // "Button image was replaced..."
    const char* ReplacedCaption;  // "New image selection..."
    const char* IconCopied;       // "Icon for button was copied..."
};
extern const ImageFlowTexts kButtonImageTexts;
extern const ImageFlowTexts kStaticImageTexts;
extern const ImageFlowTexts kWindowImageTexts;  // the image that gives a window its size; no icons
extern const ImageFlowTexts kWallpaperImageTexts;
extern const ImageFlowTexts kBackgroundImageTexts;  // "Replace Image" of a window's background images

// The set-dimension commands of buttons and image statics.
inline constexpr int kImageDimensionsId = 131;
inline constexpr int kImageHeightId = 132;
inline constexpr int kImageWidthId = 133;

// Copies "Templates\<templateName>" of the program folder to `target` when no file is there yet.
void CopyTemplateIfMissing(const std::filesystem::path& programFolder, const char* templateName,
                           const std::filesystem::path& target);

// Copies a file the user chose over `target` (nothing to do when it is that file); a failure is told, naming
// the file.
bool CopyChosenFile(const std::filesystem::path& chosen, const std::filesystem::path& target, Ui& ui);

// A chosen file that is not a bitmap Windows can load is refused with a message; true when it is one.
bool AcceptBitmap(const std::filesystem::path& chosen, Ui& ui);

// A bitmap from a file dialog copied over `target` after the question; true when it was replaced.
bool ReplaceBitmap(const std::filesystem::path& target, const ImageFlowTexts& texts, Ui& ui);

// A standard icon (stdIcon := 1..6) or a custom one copied over `target` (stdIcon := 0).
void SelectIcon(std::int32_t& stdIcon, bool standard, const std::filesystem::path& target, const ImageFlowTexts& texts,
                Ui& ui);

// The size of a control's picture: `imageKind` 1 an icon (a standard icon is 32 x 32), else a bitmap.
std::optional<RectangleSize> PictureSize(std::int32_t imageKind, std::int32_t stdIcon,
                                         const std::filesystem::path& bitmap, const std::filesystem::path& icon);

// Commands 131 (both), 132 (height) and 133 (width) from a picture's size.
void SetDimensionsFromPicture(std::int32_t& width, std::int32_t& height, int command,
                              const std::optional<RectangleSize>& size);

}  // namespace gux
