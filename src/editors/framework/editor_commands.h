#pragma once

// The command ids that the property editor and its pages share.

namespace gux {

inline constexpr int kCmdEditParameters = 15;
inline constexpr int kCmdRestoreParameters = 16;
inline constexpr int kCmdSaveParameters = 17;
// Posted to the editor window when a placement preview closes.
inline constexpr int kCmdPlacementPreviewClosed = 134;

// The popup menus of the pages' colour, icon and cursor select buttons.
inline constexpr int kCmdSystemColor = 2001;
inline constexpr int kCmdCustomColor = 2002;
inline constexpr int kCmdSystemBrush = 2003;
inline constexpr int kCmdStandardIcon = 104;
inline constexpr int kCmdCustomIcon = 105;
inline constexpr int kCmdNoIcon = 106;
inline constexpr int kCmdStandardSmallIcon = 304;
inline constexpr int kCmdCustomSmallIcon = 305;
inline constexpr int kCmdStandardCursor = 107;
inline constexpr int kCmdCustomCursor = 108;
inline constexpr int kCmdNoCursor = 109;

}  // namespace gux
