/*
 * Converts a font description between the model's LogFont and Win32's LOGFONTA, field by field.
 * Only the face name needs care: it is a fixed array in LOGFONTA and a text object in LogFont.
 */
#include "win/log_font_win.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace gux::win {

LOGFONTA ToLogFontA(const LogFont& font) {
    // Value-initialised, so lfFaceName is all zeros and the copied face ends up NUL-terminated
    // without writing the NUL.
    LOGFONTA out{};
    out.lfHeight = font.Height;
    out.lfWidth = font.Width;
    out.lfEscapement = font.Escapement;
    out.lfOrientation = font.Orientation;
    out.lfWeight = font.Weight;
    out.lfItalic = font.Italic;
    out.lfUnderline = font.Underline;
    out.lfStrikeOut = font.StrikeOut;
    out.lfCharSet = font.CharSet;
    out.lfOutPrecision = font.OutPrecision;
    out.lfClipPrecision = font.ClipPrecision;
    out.lfQuality = font.Quality;
    out.lfPitchAndFamily = font.PitchAndFamily;
    const std::string_view face = font.FaceName.Visible();
    // At most LF_FACESIZE - 1, that is 31 characters, are copied, so the last byte stays zero; the
    // Visible form of the face is what is copied.
    std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), out.lfFaceName);
    return out;
}

LogFont FromLogFontA(const LOGFONTA& font) {
    LogFont out;
    out.Height = font.lfHeight;
    out.Width = font.lfWidth;
    out.Escapement = font.lfEscapement;
    out.Orientation = font.lfOrientation;
    out.Weight = font.lfWeight;
    out.Italic = font.lfItalic;
    out.Underline = font.lfUnderline;
    out.StrikeOut = font.lfStrikeOut;
    out.CharSet = font.lfCharSet;
    out.OutPrecision = font.lfOutPrecision;
    out.ClipPrecision = font.lfClipPrecision;
    out.Quality = font.lfQuality;
    out.PitchAndFamily = font.lfPitchAndFamily;
    // strnlen stops at LF_FACESIZE, so a face array without a NUL yields at most 32 characters
    // instead of reading past the array.
    out.FaceName.AssignCaption(std::string_view(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE)));
    return out;
}

}  // namespace gux::win
