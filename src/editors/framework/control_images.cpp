/*
 * Copies bitmap and icon files that the user chooses into the project's picture paths, with
 * per-editor text sets supplying every caption and question. ReplaceBitmap runs the file dialog,
 * the confirmation, the bitmap check and then CopyChosenFile in that order. Each step that fails
 * shows its message and returns false before the target is touched. CopyChosenFile passes the
 * target through KeepBeforeChange before overwriting it atomically. PictureSize reads the current
 * picture's header, and SetDimensionsFromPicture turns that size into width and height for
 * commands 131 to 133.
 */
#include "editors/framework/control_images.h"

#include "model/atomic_file.h"
#include "model/bitmap_header.h"
#include "model/unicode_text.h"
#include "session/file_keeping.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCanceled = "Operation was canceled...";
constexpr const char* kBitmapFilter = "BMP-files (*.bmp)|*.bmp||";

}  // namespace

bool CopyChosenFile(const fs::path& chosen, const fs::path& target, Ui& ui) {
    std::error_code error;
    // Picking the target itself counts as done and copies nothing; when the check reports an
    // error, for example because no target exists yet, it yields false and the copy goes ahead.
    if (fs::equivalent(chosen, target, error)) return true;
    // The target is overwritten only after KeepBeforeChange agrees; a refusal copies nothing.
    if (!KeepBeforeChange(target)) {
        ui.ShowMessage(kFileChangeRefused, "Error", MessageStyle::Error);
        return false;
    }
    // `error` is reused here, and a non-zero error_code from the copy means it failed.
    if ((error = CopyFileAtomically(chosen, target))) {
        ui.ShowMessage(
            "The file \"" + Utf8FromPath(chosen) + "\" could not be copied into the project: " + error.message(),
            "Error", MessageStyle::Error);
        return false;
    }
    // A copy of a read-only file stays read-only; the project's copy must be replaceable next time.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, error);
    return true;
}

// ReplaceBitmap reads only the first five fields and SelectIcon reads only IconCopied; the window,
// wallpaper and background sets leave IconCopied empty.
const ImageFlowTexts kButtonImageTexts{"Select new image",
                                       "New image selection...",
                                       "You selected new image for button.\rWould you like to replace current image?",
                                       "Button image was replaced...",
                                       "New image selection...",
                                       "Icon for button was copied..."};
const ImageFlowTexts kStaticImageTexts{
    "Select new image",
    "New image selection...",
    "You selected new image for static control.\rWould you like to replace current image?",
    "Static control image was replaced...",
    "New image selection...",
    "Icon for static control was copied..."};
const ImageFlowTexts kWindowImageTexts{
    "Select new image",
    "New image selection...",
    "You selected new image as background for window.\rWould you like to replace current image?",
    "Window image was replaced...",
    "New window image selection...",
    ""};
const ImageFlowTexts kWallpaperImageTexts{
    "Select new background image for the wallpaper",
    "New wallpaper image selection...",
    "You selected new image for use in wallpaper.\rWould you like to replace current image?",
    "Wallpaper image was replaced...",
    "Wallpaper selection...",
    ""};
const ImageFlowTexts kBackgroundImageTexts{"Replace current image",
                                           "New image selection...",
                                           "You selected new image...\rWould you like to replace current image?",
                                           "Current image was replaced...",
                                           "Replace image...",
                                           ""};

// An existing target is never replaced, even by a newer template. A KeepBeforeChange refusal skips
// the copy, and the copy's own result is discarded.
void CopyTemplateIfMissing(const fs::path& programFolder, const char* templateName, const fs::path& target) {
    std::error_code error;
    if (fs::exists(target, error)) return;
    if (KeepBeforeChange(target)) (void)CopyFileAtomically(programFolder / "Templates" / templateName, target);
}

bool AcceptBitmap(const fs::path& chosen, Ui& ui) {
    // Acceptance rests solely on ReadBitmapHeader returning a header.
    if (ReadBitmapHeader(chosen)) return true;
    ui.ShowMessage("The file \"" + Utf8FromPath(chosen) + "\" is not a bitmap that can be used...", "Error",
                   MessageStyle::Error);
    return false;
}

bool ReplaceBitmap(const fs::path& target, const ImageFlowTexts& texts, Ui& ui) {
    const std::optional<fs::path> chosen = ui.ChooseFileToOpen(texts.DialogTitle, kBitmapFilter);
    if (!chosen) {
        ui.ShowMessage(kCanceled, texts.CancelCaption, MessageStyle::Notice);
        return false;
    }
    // The question is asked before the file is checked, so a non-bitmap is refused only after the
    // user confirms; any answer but Yes cancels under "Saving...".
    if (ui.ShowMessage(texts.BitmapQuestion, texts.CancelCaption, MessageStyle::Question) != Answer::Yes) {
        ui.ShowMessage(kCanceled, "Saving...", MessageStyle::Notice);
        return false;
    }
    if (!AcceptBitmap(*chosen, ui)) return false;
    if (!CopyChosenFile(*chosen, target, ui)) return false;
    ui.ShowMessage(texts.BitmapReplaced, texts.ReplacedCaption, MessageStyle::Notice);
    return true;
}

void SelectIcon(std::int32_t& stdIcon, bool standard, const fs::path& target, const ImageFlowTexts& texts, Ui& ui) {
    if (standard) {
        // Values outside 1..6, including the 0 that marks a custom file, open the list with
        // nothing preselected.
        const std::optional<int> current = stdIcon >= 1 && stdIcon <= 6 ? std::optional<int>(stdIcon) : std::nullopt;
        if (const auto chosen = ui.PickFromList(ListPicker::StandardIcon, "Select new standard icon", current)) {
            stdIcon = *chosen;
        } else {
            ui.ShowMessage(kCanceled, "New button icon selection...", MessageStyle::Notice);
        }
        return;
    }
    const std::optional<fs::path> chosen = ui.ChooseFileToOpen("Select new icon", "Icons (*.ico)|*.ico||");
    if (!chosen) {
        ui.ShowMessage(kCanceled, "New icon selection...", MessageStyle::Notice);
        return;
    }
    if (!CopyChosenFile(*chosen, target, ui)) return;
    // stdIcon is cleared only after a successful copy, so a failed copy keeps the previous
    // standard icon.
    stdIcon = 0;
    ui.ShowMessage(texts.IconCopied, "New icon selection...", MessageStyle::Notice);
}

std::optional<RectangleSize> PictureSize(std::int32_t imageKind, std::int32_t stdIcon, const fs::path& bitmap,
                                         const fs::path& icon) {
    // Every imageKind other than 1 reads the bitmap; with kind 1, stdIcon 3 gives 32 x 32 without
    // reading a file, while stdIcon 0 reads the icon's header.
    if (imageKind != 1) {
        const std::optional<BitmapHeader> header = ReadBitmapHeader(bitmap);
        if (!header) return std::nullopt;
        return RectangleSize{header->Width, header->Height};
    }
    if (stdIcon >= 1 && stdIcon <= 6) return RectangleSize{32, 32};
    const std::optional<BitmapHeader> header = ReadIconHeader(icon);
    if (!header) return std::nullopt;
    return RectangleSize{header->Width, header->Height};
}

void SetDimensionsFromPicture(std::int32_t& width, std::int32_t& height, int command,
                              const std::optional<RectangleSize>& size) {
    // With size 48 x 20, command 133 sets width to 48 and leaves height alone, while 131 sets
    // both; no size or any other command changes nothing.
    if (!size) return;
    if (command == kImageDimensionsId || command == kImageWidthId) width = size->Width;
    if (command == kImageDimensionsId || command == kImageHeightId) height = size->Height;
}

}  // namespace gux
