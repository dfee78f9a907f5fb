#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "dialogs/save_time_fields.h"
#include "editors/framework/editor_session.h"
#include "model/bitmap_header.h"
#include "session/ui.h"

// The background image editor's rules: how the bitmap fills its area (tiled, stretched, or 1:1 at one of
// nine cells), the drawing scheme, the frame, their save, and the texts that describe the image. It edits the
// wallpaper's picture (window 0) or one background image of a window.

namespace gux {

// Ids of the background image page (its grid is 18..26, as the position grids).
inline constexpr int kFromFileId = 33;
inline constexpr int kFromResourceId = 34;
inline constexpr int kTiledId = 35;
inline constexpr int kStretchedId = 36;
inline constexpr int kStandardSchemeId = 37;
inline constexpr int kTransparentSchemeId = 38;
inline constexpr int kSelectTransparentColourId = 39;
inline constexpr int kNoFrameId = 40;
inline constexpr int kDrawFrameId = 41;
inline constexpr int kSelectFrameColourId = 42;
inline constexpr int kFrameWidthField = 64;
inline constexpr int kFrameHeightField = 65;

// The image block the editor works on: the wallpaper's or the window image's, in the working copy.
ImageBlock& EditedImageBlock(EditorSession& editor);

// The choices 33..38, 40, 41 and the grid 18..26 (the bitmap copied 1:1 at that cell); false for another id.
bool ChooseImageDrawing(ImageBlock& image, int id);
// The grid cell of a 1:1 draw mode; nothing when tiled or stretched.
[[nodiscard]] std::optional<int> DrawingCellOf(std::int32_t drawMode);

// Which fields take input (in edit mode).
struct ImageDrawingEnabled {
    bool TransparentColour = false;
    bool Frame = false;  // the frame colour and the border width and height
    friend bool operator==(const ImageDrawingEnabled&, const ImageDrawingEnabled&) = default;
};
[[nodiscard]] ImageDrawingEnabled EnabledDrawingFields(const ImageBlock& image);

// "Select New Transparent Color": the question, then the colour chooser (Yes) or the colour of a pixel of
// `imageFile` (No); Cancel changes nothing.
void ChooseTransparentColour(ImageBlock& image, const std::filesystem::path& imageFile, Ui& ui);
// "Select New Frame Color".
void ChooseFrameColour(ImageBlock& image, Ui& ui);

// With a frame, the border width and height are checked and stored; then the working copy is committed.
bool SaveBackgroundImage(EditorSession& editor, const std::string& frameWidth, const std::string& frameHeight,
                         SaveTimeFields& checks);

// The image's file in the project's folder.
std::filesystem::path EditedImageFile(EditorSession& editor);

// What the pages show of an image file: "120 x 80 pixels", "256 colors (8 bits per pixel)", "9078 bytes";
// "unknown" for what cannot be read.
struct ImageFileFacts {
    std::string Dimensions;
    std::string ColourResolution;
    std::string FileSize;
};
ImageFileFacts DescribeImageFile(const std::filesystem::path& file);

// The drawing area line of the page: its label and its value ("" when the label says it all).
struct DrawingAreaText {
    std::string Label;
    std::string Value;
    friend bool operator==(const DrawingAreaText&, const DrawingAreaText&) = default;
};
DrawingAreaText DescribeDrawingArea(EditorSession& editor);

}  // namespace gux
