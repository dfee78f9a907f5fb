/*
 * Holds the page-independent rules of the background image editor over one ImageBlock of the
 * working copy. That block is the wallpaper's when the selected window number is 0, and the
 * background image record's otherwise. ChooseImageDrawing maps a click id to the block's fields,
 * and DrawingCellOf inverts the cell table so the page can check the matching grid button.
 * SaveBackgroundImage checks the frame sizes and commits, and the Describe functions build the
 * texts shown for the bitmap file and the drawing area.
 */
#include "editors/images/background_image_editor.h"

#include <system_error>

#include "editors/framework/control_colours.h"
#include "editors/framework/image_area.h"
#include "model/plain_file_name.h"
#include "preview/image_placement.h"
#include "session/ui.h"

namespace gux {
namespace {

namespace fs = std::filesystem;
using preview::DrawMode;

// The 1:1 draw mode of each grid cell, rows top, centre, bottom by columns left, centre, right.
constexpr DrawMode kCellDrawModes[9] = {
    DrawMode::TopLeft,     DrawMode::TopCentre,  DrawMode::TopRight,     DrawMode::LeftCentre,  DrawMode::Centred,
    DrawMode::RightCentre, DrawMode::BottomLeft, DrawMode::BottomCentre, DrawMode::BottomRight,
};

bool EditsWallpaper(const EditorSession& editor) {
    return editor.Selection().WndNumber == 0;
}

std::string SizeText(std::int32_t width, std::int32_t height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// Below 24 bits the colour count is 2 to the power of the bit count: 8 gives "256 colors (8 bits
// per pixel)" and 1 gives "2 colors (1 bit per pixel)". A value of 32 gives "True color (32 bits
// per pixel)".
std::string ResolutionText(std::int32_t bitsPerPixel) {
    std::string text = bitsPerPixel >= 24 ? std::string("True color") : std::to_string(1L << bitsPerPixel) + " colors";
    text.append(" (").append(std::to_string(bitsPerPixel)).append(bitsPerPixel == 1 ? " bit" : " bits");
    text.append(" per pixel)");
    return text;
}

}  // namespace

ImageBlock& EditedImageBlock(EditorSession& editor) {
    if (EditsWallpaper(editor)) return editor.Working<WallpaperRecord>().Image;
    return editor.Working<BackgroundImageRecord>().Image;
}

// Each pair of radio ids shares one 0/1 field, which is set to 1 only for the second id of the
// pair. Tiled and Stretched overwrite DrawMode, as a grid cell does below.
bool ChooseImageDrawing(ImageBlock& image, int id) {
    switch (id) {
        case kFromFileId:
        case kFromResourceId:
            image.LoadFromResource = id == kFromResourceId ? 1 : 0;
            return true;
        case kTiledId:
            image.DrawMode = static_cast<std::int32_t>(DrawMode::Tiled);
            return true;
        case kStretchedId:
            image.DrawMode = static_cast<std::int32_t>(DrawMode::Stretched);
            return true;
        case kStandardSchemeId:
        case kTransparentSchemeId:
            image.Transparent = id == kTransparentSchemeId ? 1 : 0;
            return true;
        case kNoFrameId:
        case kDrawFrameId:
            image.Frame = id == kDrawFrameId ? 1 : 0;
            return true;
        default:
            break;
    }
    // Grid ids are tested after the fixed ids. The offset from the first grid id picks the cell:
    // offset 4 sets Centred and offset 0 sets TopLeft.
    if (id < kPositionGridFirstId || id >= kPositionGridFirstId + 9) return false;
    image.DrawMode = static_cast<std::int32_t>(kCellDrawModes[id - kPositionGridFirstId]);
    return true;
}

// Tiled and Stretched are not in the cell table, so for them, or for any value the table lacks, no
// cell is given.
std::optional<int> DrawingCellOf(std::int32_t drawMode) {
    for (int cell = 0; cell < 9; ++cell) {
        if (static_cast<std::int32_t>(kCellDrawModes[cell]) == drawMode) return cell;
    }
    return std::nullopt;
}

// Only a value of exactly 1 enables a field; any other value counts as off.
ImageDrawingEnabled EnabledDrawingFields(const ImageBlock& image) {
    return {image.Transparent == 1, image.Frame == 1};
}

void ChooseTransparentColour(ImageBlock& image, const fs::path& imageFile, Ui& ui) {
    constexpr const char* kCaption = "New transparent color selection...";
    const Answer answer = ui.ShowMessage(
        "To select new transparent color, click, please:\rYES - if you want use standard scheme for color "
        "selection\rNO - if you want to select the color from image\rCANCEL - if you don't want to change "
        "transparent color",
        kCaption, MessageStyle::Choice);
    // Cancel leaves the colour alone. A pick from the image that gives no colour only shows the
    // cancel notice.
    if (answer == Answer::Yes) {
        ChooseColourValue(image.TransparentColor, "Select new transparent color", kCaption, ui);
    } else if (answer == Answer::No) {
        if (const std::optional<std::int32_t> picked = ui.PickColourFromImage(imageFile)) {
            image.TransparentColor = *picked;
        } else {
            ui.ShowMessage(kCanceledMessage, kCaption, MessageStyle::Notice);
        }
    }
}

void ChooseFrameColour(ImageBlock& image, Ui& ui) {
    ChooseColourValue(image.FrameColor, "Select new frame color", "New frame color selection...", ui);
}

bool SaveBackgroundImage(EditorSession& editor, const std::string& frameWidth, const std::string& frameHeight,
                         SaveTimeFields& checks) {
    ImageBlock& image = EditedImageBlock(editor);
    // Without a frame the border texts are not read and the stored sizes stay. Both fields are
    // checked before Ok is asked, and the optionals are read only after Ok passes. The commit
    // happens in either case.
    if (image.Frame == 1) {
        const std::optional<int> width =
            checks.Integer(kFrameWidthField, frameWidth,
                           {"Fill the field for frame border width value, please...",
                            "Check out the field for frame border width value, please..."});
        const std::optional<int> height =
            checks.Integer(kFrameHeightField, frameHeight,
                           {"Fill the field for frame border height value, please...",
                            "Check out the field for frame border height value, please..."});
        if (!checks.Ok()) return false;
        image.FrameWidth = *width;
        image.FrameHeight = *height;
    }
    editor.Commit();
    return true;
}

fs::path EditedImageFile(EditorSession& editor) {
    return StoredFileIn(editor.CurrentSession().CurrentProjectFolder(), EditedImageBlock(editor).ImageFile.Visible(),
                        ".bmp");
}

// Each fact falls back on its own, so an unreadable header still leaves the byte size. file_size
// with an error_code reports a missing file instead of throwing.
ImageFileFacts DescribeImageFile(const fs::path& file) {
    ImageFileFacts facts{"unknown", "unknown", "unknown"};
    if (const std::optional<BitmapHeader> header = ReadBitmapHeader(file)) {
        facts.Dimensions = SizeText(header->Width, header->Height);
        facts.ColourResolution = ResolutionText(header->BitsPerPixel);
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (!error) facts.FileSize = std::to_string(size) + " bytes";
    return facts;
}

DrawingAreaText DescribeDrawingArea(EditorSession& editor) {
    const bool wallpaper = EditsWallpaper(editor);
    // Generic so that one body serves both record types, each of which gives PlacementMode,
    // SizeFromImage, Width and Height. A full area needs no value. Otherwise the record's size is
    // shown, and the bitmap's own size replaces it when the area follows the image.
    const auto describe = [&](const auto& record) -> DrawingAreaText {
        const ImageArea area = AreaOf(record.PlacementMode, record.SizeFromImage);
        if (area == ImageArea::Full) {
            return {wallpaper ? "Drawing area - full screen area" : "Drawing area - full window client area", ""};
        }
        std::string size = SizeText(record.Width, record.Height);
        if (area == ImageArea::ImageDimensions) {
            const std::optional<BitmapHeader> header = ReadBitmapHeader(EditedImageFile(editor));
            // When the header cannot be read, the value is only "image dimensions", with no
            // numbers.
            size = header ? SizeText(header->Width, header->Height) + " (image dimensions)" : "image dimensions";
        }
        if (record.PlacementMode == static_cast<std::int32_t>(preview::ImagePlacement::Centre)) {
            return {wallpaper ? "Centering the image rectangle inside full screen area"
                              : "Centering the image rectangle inside window client area",
                    size};
        }
        // Any placement other than Centre gets the plain rectangle label.
        return {"Rectangular area -", size};
    };
    if (wallpaper) return describe(editor.Working<WallpaperRecord>());
    return describe(editor.Working<BackgroundImageRecord>());
}

}  // namespace gux
