#pragma once

// A tab of a control editor: its caption and the title drawn at the top of its page.

namespace gux {

struct ControlTab {
    const char* Caption;
    const char* Title;
};

// Ids shared by the control editors' pages.
inline constexpr int kTooltipYesId = 90;
inline constexpr int kTooltipNoId = 91;
inline constexpr int kStandardFontId = 92;
inline constexpr int kCustomFontId = 93;
inline constexpr int kSelectFontId = 94;
inline constexpr int kPlacementCommandId = 95;
inline constexpr int kCaptionFieldId = 96;
inline constexpr int kDescriptionFieldId = 97;
inline constexpr int kFieldXLeftId = 98;
inline constexpr int kFieldYTopId = 99;
inline constexpr int kFieldWidthId = 100;
inline constexpr int kFieldHeightId = 101;
// The colour scheme of statics, edit boxes and listboxes (edit boxes: of the standard state).
inline constexpr int kSchemeCustomId = 142;
inline constexpr int kSchemeDefaultId = 143;
inline constexpr int kTextColourId = 144;
inline constexpr int kBackgroundColourId = 145;
inline constexpr int kTransparentId = 146;
inline constexpr int kOpaqueId = 147;
// The same six of an edit box's read-only state.
inline constexpr int kReadOnlySchemeCustomId = 184;
inline constexpr int kReadOnlySchemeDefaultId = 185;
inline constexpr int kReadOnlyTextColourId = 186;
inline constexpr int kReadOnlyBackgroundColourId = 187;
inline constexpr int kReadOnlyTransparentId = 188;
inline constexpr int kReadOnlyOpaqueId = 189;

}  // namespace gux
