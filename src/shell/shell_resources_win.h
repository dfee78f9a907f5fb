#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "win/handles_win.h"

namespace gux {

// The fonts made at start-up, by use.
enum class ShellFont {
    EditorPage,             // Times New Roman 18 bold
    CommandButton,          // Times New Roman 16: File page buttons, "Preview"
    Impact28,               // Impact 28, kept for the editors
    GroupTitle,             // Times New Roman 22 bold: File page group boxes and titles
    Value,                  // Times New Roman 22: File page values, structure panel title
    EditorTitle,            // Times New Roman 24 bold
    CurrentProjectHeading,  // Impact 30
};
inline constexpr std::size_t kShellFontCount = 7;

// The system cursors kept for the rectangle picker, in the order they are loaded.
enum class ShellCursor { Arrow, SizeAll, SizeWe, SizeNs, SizeNwse };

// The shell's GDI objects, image lists and cursors: made once at start-up and released at exit.
struct ShellResources {
    win::UniqueBrush PanelBrush;                   // RGB(239, 239, 239), the structure panel's class background
    std::array<win::UniqueBrush, 4> SolidBrushes;  // navy, maroon, green, grey, for the editors
    std::array<win::UniqueFont, kShellFontCount> Fonts;
    std::array<HCURSOR, 5> Cursors{};   // shared system cursors: never destroyed
    win::UniqueImageList TreeImages;    // the nine structure tree pictures
    win::UniqueImageList EditorImages;  // "BMP4" and "BMP4S"
    win::UniqueImageList SizeImages;    // "SIZES"

    [[nodiscard]] HFONT Font(ShellFont use) const { return Fonts.at(static_cast<std::size_t>(use)).Get(); }
    [[nodiscard]] HCURSOR Cursor(ShellCursor use) const { return Cursors.at(static_cast<std::size_t>(use)); }
};

// The bitmaps of the tree image list, in image index order (see TreeImage).
inline constexpr std::array<const char*, 9> kTreeBitmapNames{
    "PGM_ICON", "WALL_ICON", "IMG_ICON", "WND_ICON", "DLG_ICON", "BUT_ICON", "STA_ICON", "EDITB_ICON", "LISTB_ICON"};

// Loads the cursors, builds the image lists from the program's bitmaps and creates the fonts and the
// editors' brushes (the panel brush is made before the classes are registered). Returns an empty text,
// or what failed.
[[nodiscard]] std::string CreateShellPictures(HINSTANCE instance, ShellResources& resources);

}  // namespace gux
