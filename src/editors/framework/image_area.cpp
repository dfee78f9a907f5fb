/*
 * Converts between a picture's stored placement values and the editor's area and position choices.
 * AreaOf, PositionCellOf and UsesCoordinates read the stored mode. ChooseImageArea applies a
 * clicked choice by writing through the record references. EnabledAreaFields derives which
 * controls take input, and ReadImageAreaFields uses the same result to decide which texts to check
 * and store. The nine-entry cell table is what links grid ids, cell names and stored modes.
 */
#include "editors/framework/image_area.h"

#include "preview/image_placement.h"

namespace gux {
namespace {

using preview::ImagePlacement;

// The placement mode of each grid cell, rows top, centre, bottom by columns left, centre, right.
constexpr ImagePlacement kCellPlacements[9] = {
    ImagePlacement::TopLeft,    ImagePlacement::TopCentre,    ImagePlacement::TopRight,
    ImagePlacement::LeftCentre, ImagePlacement::Centre,       ImagePlacement::RightCentre,
    ImagePlacement::BottomLeft, ImagePlacement::BottomCentre, ImagePlacement::BottomRight,
};

// Index 4 of kCellPlacements is Centre, the cell used when the picture leaves the whole area.
constexpr std::int32_t kCentreCell = 4;

// The enumerator's underlying value is compared directly with the records' stored PlacementMode.
std::int32_t ModeOf(ImagePlacement placement) {
    return static_cast<std::int32_t>(placement);
}

}  // namespace

const char* const kPositionCellNames[9] = {
    "(X-left,Y-top)",     "(X-center,Y-top)", "(X-right,Y-top)",   "(X-left,Y-center)", "(X-center,Y-center)",
    "(X-right,Y-center)", "(X-left,Y-down)",  "(X-center,Y-down)", "(X-right,Y-down)",
};

ImageArea AreaOf(std::int32_t placementMode, std::int32_t sizeFromImage) {
    // The whole area wins whatever SizeFromImage holds. Otherwise any value other than 1 means a
    // rectangle: SizeFromImage 2 gives Rectangle.
    if (placementMode == ModeOf(ImagePlacement::Fill)) return ImageArea::Full;
    return sizeFromImage == 1 ? ImageArea::ImageDimensions : ImageArea::Rectangle;
}

// Fill and Offset are not in the table, so they give nothing.
std::optional<int> PositionCellOf(std::int32_t placementMode) {
    for (int cell = 0; cell < 9; ++cell) {
        if (ModeOf(kCellPlacements[cell]) == placementMode) return cell;
    }
    return std::nullopt;
}

bool UsesCoordinates(std::int32_t placementMode) {
    return placementMode == ModeOf(ImagePlacement::Offset);
}

bool ChooseImageArea(const ImageAreaFields& fields, int id) {
    // Records whether the picture filled the area before this choice.
    const bool full = fields.PlacementMode == ModeOf(ImagePlacement::Fill);
    switch (id) {
        case kUseFullAreaId:
            fields.PlacementMode = ModeOf(ImagePlacement::Fill);
            return true;
        case kUseImageDimensionsOnlyId:
        case kUseRectangleId:
            // Choosing 29 while in Fill sets SizeFromImage to 1 and the mode to Centre, so AreaOf
            // then gives ImageDimensions. Without the mode change, AreaOf would still report Full.
            fields.SizeFromImage = id == kUseImageDimensionsOnlyId ? 1 : 0;
            if (full) fields.PlacementMode = ModeOf(kCellPlacements[kCentreCell]);
            return true;
        case kPredefinedPositionId:
            // Coming from coordinates, the picture lands in the centre cell; a mode that is
            // already a cell keeps its cell.
            if (!PositionCellOf(fields.PlacementMode)) fields.PlacementMode = ModeOf(kCellPlacements[kCentreCell]);
            return true;
        case kCornerCoordinatesId:
            fields.PlacementMode = ModeOf(ImagePlacement::Offset);
            return true;
        default:
            break;
    }
    // Grid ids map straight to table cells: id 20 is cell 2, TopRight.
    if (id < kPositionGridFirstId || id >= kPositionGridFirstId + 9) return false;
    fields.PlacementMode = ModeOf(kCellPlacements[id - kPositionGridFirstId]);
    return true;
}

ImageAreaEnabled EnabledAreaFields(std::int32_t placementMode, std::int32_t sizeFromImage) {
    ImageAreaEnabled enabled;
    const ImageArea area = AreaOf(placementMode, sizeFromImage);
    // For example, mode Offset with SizeFromImage 1 gives Size false, Position true, Grid false
    // and Coordinates true.
    enabled.Size = area == ImageArea::Rectangle;
    enabled.Position = area != ImageArea::Full;
    enabled.Grid = enabled.Position && PositionCellOf(placementMode).has_value();
    enabled.Coordinates = enabled.Position && UsesCoordinates(placementMode);
    return enabled;
}

bool ReadImageAreaFields(const ImageAreaFields& fields, const ImageAreaTexts& texts, SaveTimeFields& checks) {
    const ImageAreaEnabled enabled = EnabledAreaFields(fields.PlacementMode, fields.SizeFromImage);
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> x;
    std::optional<int> y;
    // Every check is made whatever the earlier ones returned; Ok() below decides the outcome.
    if (enabled.Size) {
        width = checks.Integer(
            kAreaWidthField, texts.Width,
            {"Fill the field for width value, please...", "Check out the field for width value, please..."});
        height = checks.Integer(
            kAreaHeightField, texts.Height,
            {"Fill the field for height value, please...", "Check out the field for height value, please..."});
    }
    if (enabled.Coordinates) {
        x = checks.Integer(
            kAreaXLeftField, texts.XLeft,
            {"Fill the field for x_left value, please...", "Check out the field for x_left value, please..."});
        y = checks.Integer(
            kAreaYTopField, texts.YTop,
            {"Fill the field for y_top value, please...", "Check out the field for y_top value, please..."});
    }
    // Nothing is stored unless every check passed, so a refused save leaves the record's numbers
    // unchanged.
    if (!checks.Ok()) return false;
    if (width) fields.Width = *width;
    if (height) fields.Height = *height;
    if (x) fields.OffsetX = *x;
    if (y) fields.OffsetY = *y;
    return true;
}

}  // namespace gux
