#include "preview/preview_handles_win.h"

#include <algorithm>

#include "preview/preview_rules.h"

namespace gux::preview {

Brush MakeBrush(std::int32_t brushKind, std::int32_t brushValue) {
    const BrushChoice choice = ResolveBrush(brushKind, brushValue);
    switch (choice.What) {
        case BrushChoice::Kind::Solid:
            return Brush::Owned(CreateSolidBrush(static_cast<COLORREF>(choice.Value)));
        case BrushChoice::Kind::SystemColour:
            return Brush::Shared(GetSysColorBrush(static_cast<int>(choice.Value)));
        case BrushChoice::Kind::Stock:
            return Brush::Shared(static_cast<HBRUSH>(GetStockObject(static_cast<int>(choice.Value))));
        case BrushChoice::Kind::None:
            break;
    }
    return {};
}

Brush MakeClassBrush(std::int32_t brushKind, std::int32_t brushValue, HBRUSH fallback) {
    const BrushChoice choice = ResolveBrush(brushKind, brushValue);
    switch (choice.What) {
        case BrushChoice::Kind::Solid:
            return Brush::Owned(CreateSolidBrush(static_cast<COLORREF>(choice.Value)));
        case BrushChoice::Kind::SystemColour:
            return Brush::Shared(reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(choice.Value + 1)));
        case BrushChoice::Kind::Stock:
            return Brush::Shared(static_cast<HBRUSH>(GetStockObject(static_cast<int>(choice.Value))));
        case BrushChoice::Kind::None:
            break;
    }
    return Brush::Shared(fallback);
}

Icon MakeIcon(std::int32_t iconKind, const std::string& file) {
    if (iconKind == 0) {
        return Icon::Owned(static_cast<HICON>(LoadImageA(nullptr, file.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)));
    }
    if (const auto standard = StandardIcon(iconKind)) {
        return Icon::Shared(LoadIconA(nullptr, MAKEINTRESOURCEA(*standard)));
    }
    return {};
}

HFONT CreateStoredFont(const LogFont& font) {
    LOGFONTA description{};
    description.lfHeight = font.Height;
    description.lfWidth = font.Width;
    description.lfEscapement = font.Escapement;
    description.lfOrientation = font.Orientation;
    description.lfWeight = font.Weight;
    description.lfItalic = font.Italic;
    description.lfUnderline = font.Underline;
    description.lfStrikeOut = font.StrikeOut;
    description.lfCharSet = font.CharSet;
    description.lfOutPrecision = font.OutPrecision;
    description.lfClipPrecision = font.ClipPrecision;
    description.lfQuality = font.Quality;
    description.lfPitchAndFamily = font.PitchAndFamily;
    // The face as a C string: a face of 32 characters has no room for its NUL and loses its last one.
    const std::string_view face = font.FaceName.Visible();
    std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), description.lfFaceName);
    return CreateFontIndirectA(&description);
}

HBITMAP LoadBitmapFile(const std::string& file) {
    return static_cast<HBITMAP>(LoadImageA(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP description{};
    if (bitmap == nullptr || GetObjectA(bitmap, sizeof description, &description) == 0) return {0, 0};
    return {description.bmWidth, description.bmHeight};
}

}  // namespace gux::preview
