#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dialogs/save_time_fields.h"

// Where a picture drawn behind a window lies: the area it is drawn in (the bitmap's own size, a rectangle of
// given size, or the whole client area or screen) and, unless it fills the whole area, its position (one of
// nine cells, or top-left corner coordinates). The wallpaper and every background image share these choices;
// they are kept in the records' PlacementMode (0 whole area, 1..9 the cells, 10 coordinates), SizeFromImage,
// Width, Height, OffsetX and OffsetY.

namespace gux {

// Ids of the area and position choices.
inline constexpr int kUseRectangleId = 28;
inline constexpr int kUseImageDimensionsOnlyId = 29;
inline constexpr int kUseFullAreaId = 30;
inline constexpr int kPredefinedPositionId = 49;
inline constexpr int kCornerCoordinatesId = 50;
inline constexpr int kPositionGridFirstId = 18;  // 18..26: "(X-left,Y-top)", "(X-center,Y-top)", ...
// Ids of their fields.
inline constexpr int kAreaWidthField = 58;
inline constexpr int kAreaHeightField = 59;
inline constexpr int kAreaXLeftField = 62;
inline constexpr int kAreaYTopField = 63;

enum class ImageArea { ImageDimensions, Rectangle, Full };

// The names of the nine cells, in grid order (the grid buttons' tooltips).
extern const char* const kPositionCellNames[9];

// The record fields the choices work on.
struct ImageAreaFields {
    std::int32_t& PlacementMode;
    std::int32_t& SizeFromImage;
    std::int32_t& Width;
    std::int32_t& Height;
    std::int32_t& OffsetX;
    std::int32_t& OffsetY;
};
template <class Record>
ImageAreaFields AreaFieldsOf(Record& record) {
    return {record.PlacementMode, record.SizeFromImage, record.Width, record.Height, record.OffsetX, record.OffsetY};
}

[[nodiscard]] ImageArea AreaOf(std::int32_t placementMode, std::int32_t sizeFromImage);
// The grid cell 0..8 of a predefined position; nothing for the whole area or coordinates.
[[nodiscard]] std::optional<int> PositionCellOf(std::int32_t placementMode);
[[nodiscard]] bool UsesCoordinates(std::int32_t placementMode);

// The choices 28..30, 49, 50 and 18..26; false for another id. Leaving the whole area puts the picture in
// the centre cell.
bool ChooseImageArea(const ImageAreaFields& fields, int id);

// Which of the choices and fields take input (in edit mode).
struct ImageAreaEnabled {
    bool Size = false;         // width and height
    bool Position = false;     // 49, 50
    bool Grid = false;         // 18..26
    bool Coordinates = false;  // x_left and y_top
    friend bool operator==(const ImageAreaEnabled&, const ImageAreaEnabled&) = default;
};
[[nodiscard]] ImageAreaEnabled EnabledAreaFields(std::int32_t placementMode, std::int32_t sizeFromImage);

// The fields' texts when the values are stored.
struct ImageAreaTexts {
    std::string Width;
    std::string Height;
    std::string XLeft;
    std::string YTop;
};
// The rectangle's width and height (rectangle area) and the coordinates (coordinates position) are checked
// in that order and stored; the other fields are not looked at. False when a check failed.
bool ReadImageAreaFields(const ImageAreaFields& fields, const ImageAreaTexts& texts, SaveTimeFields& checks);

}  // namespace gux
