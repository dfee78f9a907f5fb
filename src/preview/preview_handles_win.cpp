/*
 * Turns brush, icon, font and bitmap codings from records into GDI handles, wrapping created
 * handles as owned and system handles as shared. Each file picture goes through one replaceable
 * function pointer, so bitmaps and file icons come from the source that UsePictureSource last set,
 * or from LoadImageW on the file by default.
 */
#include "preview/preview_handles_win.h"

#include <algorithm>

#include "preview/preview_rules.h"
#include "win/log_font_win.h"

namespace gux::preview {

Brush MakeBrush(std::int32_t brushKind, std::int32_t brushValue) {
    const BrushChoice choice = ResolveBrush(brushKind, brushValue);
    switch (choice.What) {
        case BrushChoice::Kind::Solid:
            // Only the solid brush is created here, so it is the only one the Brush releases.
            return Brush::Owned(CreateSolidBrush(static_cast<COLORREF>(choice.Value)));
        case BrushChoice::Kind::SystemColour:
            return Brush::Shared(GetSysColorBrush(static_cast<int>(choice.Value)));
        case BrushChoice::Kind::Stock:
            return Brush::Shared(static_cast<HBRUSH>(GetStockObject(static_cast<int>(choice.Value))));
        case BrushChoice::Kind::None:
            break;
    }
    // With no brush, Get() returns null.
    return {};
}

Brush MakeClassBrush(std::int32_t brushKind, std::int32_t brushValue, HBRUSH fallback) {
    const BrushChoice choice = ResolveBrush(brushKind, brushValue);
    switch (choice.What) {
        case BrushChoice::Kind::Solid:
            return Brush::Owned(CreateSolidBrush(static_cast<COLORREF>(choice.Value)));
        case BrushChoice::Kind::SystemColour:
            // The colour index + 1 is passed as the handle value itself rather than as a real
            // brush, so it is shared and never deleted.
            return Brush::Shared(reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(choice.Value + 1)));
        case BrushChoice::Kind::Stock:
            return Brush::Shared(static_cast<HBRUSH>(GetStockObject(static_cast<int>(choice.Value))));
        case BrushChoice::Kind::None:
            break;
    }
    return Brush::Shared(fallback);
}

Icon MakeIcon(std::int32_t iconKind, const std::filesystem::path& file) {
    if (iconKind == 0) {
        // Kind 0 loads the file through the picture source and owns the result.
        return Icon::Owned(static_cast<HICON>(LoadPicture(file, IMAGE_ICON)));
    }
    if (const auto standard = StandardIcon(iconKind)) {
        return Icon::Shared(LoadIconA(nullptr, MAKEINTRESOURCEA(*standard)));
    }
    return {};
}

HFONT CreateStoredFont(const LogFont& font) {
    const LOGFONTA description = win::ToLogFontA(font);
    // The caller owns the returned font.
    return CreateFontIndirectA(&description);
}

HBITMAP LoadBitmapFile(const std::filesystem::path& file) {
    return static_cast<HBITMAP>(LoadPicture(file, IMAGE_BITMAP));
}

namespace {

HANDLE PictureFromFile(const std::filesystem::path& file, UINT type) {
    // A width and height of 0 with LR_LOADFROMFILE load the picture at its own size.
    return LoadImageW(nullptr, file.c_str(), type, 0, 0, LR_LOADFROMFILE);
}

PictureSource pictureSource = PictureFromFile;

}  // namespace

void UsePictureSource(PictureSource source) {
    // Passing null restores loading from the file.
    pictureSource = source != nullptr ? source : PictureFromFile;
}

HANDLE LoadPicture(const std::filesystem::path& file, UINT type) {
    return pictureSource(file, type);
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP description{};
    // A null handle, or one GetObjectA cannot read, gives 0 x 0.
    if (bitmap == nullptr || GetObjectA(bitmap, sizeof description, &description) == 0) return {0, 0};
    return {description.bmWidth, description.bmHeight};
}

}  // namespace gux::preview
