/*
 * Declares plain structs that mirror the stored project records, field for field and in stored
 * order. A Project holds its ProgramParameters and a RecordList of windows. Each WindowRecord
 * holds RecordLists of background images and of four control kinds, each capped by a capacity from
 * capacities.h. Fixed arrays (FixedText, Switches, ImageSlots) keep every record's stored size
 * constant. Defaulted == on every struct compares all members, run-time slots included, so a
 * project that is read and then written can be compared as a whole. Record accessors take 1-based
 * numbers and pass them to RecordList::At.
 */
#pragma once

#include <array>
#include <cstdint>

#include "model/capacities.h"
#include "model/fixed_text.h"
#include "model/record_list.h"

// The project records hold every stored field in stored order, run-time slots and unused
// integers included, so that a file read and written back is the same file byte for byte.
// Run-time slots keep whatever value was read; live handles never live here.

namespace gux {

using PathText = FixedText<260>;

// A run of N stored integers. N comes from the counts in capacities.h, so changing one changes the
// stored size of every record that uses it.
template <int N>
using Switches = std::array<std::int32_t, N>;

// Four integers in Left, Top, Right, Bottom order: 16 stored bytes.
struct Rect32 {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    friend bool operator==(const Rect32&, const Rect32&) = default;
};

// A Win32 LOGFONTA as stored (60 bytes).
struct LogFont {
    std::int32_t Height = 0;
    std::int32_t Width = 0;
    std::int32_t Escapement = 0;
    std::int32_t Orientation = 0;
    std::int32_t Weight = 0;
    // The eight single-byte fields follow the five integers: 20 + 8 + 32 face-name bytes make the
    // 60.
    std::uint8_t Italic = 0;
    std::uint8_t Underline = 0;
    std::uint8_t StrikeOut = 0;
    std::uint8_t CharSet = 0;
    std::uint8_t OutPrecision = 0;
    std::uint8_t ClipPrecision = 0;
    std::uint8_t Quality = 0;
    std::uint8_t PitchAndFamily = 0;
    FixedText<32> FaceName;
    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// Shared by the wallpaper and every background image or control image slot.
struct ImageBlock {
    std::int32_t ImageNumber = 0;
    // Run-time slots are 32-bit integers that keep the value read, so they are written back
    // unchanged.
    std::int32_t BitmapHandle = 0;  // run-time
    std::int32_t LoadFromResource = 0;
    std::int32_t DrawMode = 0;
    std::int32_t Transparent = 0;
    std::int32_t SourceDc = 0;  // run-time
    std::int32_t TransparentColor = 0;
    std::int32_t ImageWidth = 0;   // run-time
    std::int32_t ImageHeight = 0;  // run-time
    std::int32_t FrameWidth = 0;
    std::int32_t FrameHeight = 0;
    std::int32_t Frame = 0;
    Rect32 ImageRect;
    std::int32_t FrameColor = 0;
    // The image file name is a PathText; the outline shows it with ".bmp" appended.
    PathText ImageFile;
    friend bool operator==(const ImageBlock&, const ImageBlock&) = default;
};

// Stored size: 6 integers (24 bytes) plus an ImageBlock of 12 integers (48), a Rect32 (16),
// FrameColor (4) and a 260-byte path. That is 24 + 328 = 352, matching kBackgroundImageSize.
struct BackgroundImageRecord {
    std::int32_t PlacementMode = 0;
    std::int32_t SizeFromImage = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;
    ImageBlock Image;
    friend bool operator==(const BackgroundImageRecord&, const BackgroundImageRecord&) = default;
};

// Control image slots have the layout of a background image record; only the file name is used.
using ImageSlot = BackgroundImageRecord;

struct WallpaperRecord {
    // The wallpaper's run-time slots sit among its stored settings; they are kept only so that the
    // record is written back byte for byte.
    std::int32_t FirstWindowHandle = 0;  // run-time
    std::int32_t TimeDelay = 0;
    std::int32_t FirstWindowOpened = 0;  // run-time
    std::int32_t TimerId = 0;            // run-time
    std::int32_t AppearanceAnimated = 0;
    std::int32_t AppearanceTime = 0;
    std::int32_t BrushKind = 0;
    std::int32_t BrushValue = 0;
    // Only a nonzero value makes the outline name the image. The image block is stored whether or
    // not it is set.
    std::int32_t ImagePresent = 0;
    std::int32_t PlacementMode = 0;
    std::int32_t SizeFromImage = 0;
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t PreviousBitmap = 0;  // run-time
    std::int32_t BackBitmap = 0;      // run-time
    PathText IconFile;
    PathText SmallIconFile;
    ImageBlock Image;
    friend bool operator==(const WallpaperRecord&, const WallpaperRecord&) = default;
};

// The five texts take 8 + 100 + 100 + 260 + 40 = 508 stored bytes ahead of the two integers and
// the wallpaper.
struct ProgramParameters {
    FixedText<8> Version;
    FixedText<100> ApplicationName;
    // Must equal DesignerText; otherwise the reader's Finish refuses the file with
    // SignatureMismatch, even when the three signature copies match.
    FixedText<100> Designer;
    FixedText<260> Description;
    FixedText<40> Created;
    // 0 means no wallpaper, and any nonzero value counts as present. The Wallpaper record is
    // stored either way.
    std::int32_t WallpaperPresent = 0;
    std::int32_t ApplicationType = 0;
    // The stored WindowCount is the number of the project's windows (Project::WindowCount).
    WallpaperRecord Wallpaper;
    friend bool operator==(const ProgramParameters&, const ProgramParameters&) = default;
};

// Six integers (24 bytes). Edit boxes carry two of these and list boxes one, while statics spell
// the same fields out.
struct ColourBlock {
    std::int32_t CustomColors = 0;
    std::int32_t BrushKind = 0;
    std::int32_t BrushValue = 0;
    std::int32_t Brush = 0;  // run-time
    std::int32_t OpaqueBackground = 0;
    std::int32_t TextColor = 0;
    friend bool operator==(const ColourBlock&, const ColourBlock&) = default;
};

// The four image slots alone take 4 × 352 = 1408 of the record's 2412 stored bytes.
struct ButtonRecord {
    FixedText<260> Description;
    FixedText<260> Text;
    // Controls store their handles as 32-bit integers; values read are written back as they are,
    // never refreshed here.
    std::int32_t Hwnd = 0;  // run-time
    std::int32_t WndNumber = 0;
    std::int32_t ParentHwnd = 0;  // run-time
    std::int32_t ButtonKind = 0;
    std::int32_t ImageAlign = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t XLeft = 0;
    std::int32_t YTop = 0;
    // Unused integers are kept, not skipped, so that whatever a file holds there is written back
    // unchanged.
    std::array<std::int32_t, 2> UnusedPair{};
    Rect32 ImageMargins;
    std::int32_t UnusedColour = 0;
    std::int32_t ImageKind = 0;
    std::int32_t StdIcon = 0;
    std::int32_t CheckState = 0;
    // The window a button of Action 3 opens (0: none chosen); it takes the first of four integers no
    // other field uses, so older files read as "none chosen".
    std::int32_t WindowToOpen = 0;
    std::array<std::int32_t, 3> UnusedAfterWindowToOpen{};
    // ImageFile, HotImageFile, PushedImageFile, DisabledImageFile live in these slots.
    std::array<ImageSlot, 4> ImageSlots;
    Switches<kWindowStyleCount> WindowStyleFlags{};
    Switches<kExStyleCount> ExStyleFlags{};
    Switches<kButtonStyleCount> ButtonStyleFlags{};
    std::int32_t CustomFont = 0;
    LogFont Font;
    std::int32_t FontHandle = 0;  // run-time
    std::int32_t Tooltip = 0;
    std::int32_t ControlId = 0;
    std::int32_t Action = 0;

    // Each accessor picks a fixed slot, 0 to 3, in the order named above; only the slot's file
    // name is exposed.
    PathText& ImageFile() { return ImageSlots[0].Image.ImageFile; }
    PathText& HotImageFile() { return ImageSlots[1].Image.ImageFile; }
    PathText& PushedImageFile() { return ImageSlots[2].Image.ImageFile; }
    PathText& DisabledImageFile() { return ImageSlots[3].Image.ImageFile; }
    const PathText& ImageFile() const { return ImageSlots[0].Image.ImageFile; }
    const PathText& HotImageFile() const { return ImageSlots[1].Image.ImageFile; }
    const PathText& PushedImageFile() const { return ImageSlots[2].Image.ImageFile; }
    const PathText& DisabledImageFile() const { return ImageSlots[3].Image.ImageFile; }
    friend bool operator==(const ButtonRecord&, const ButtonRecord&) = default;
};

struct StaticRecord {
    FixedText<260> Description;
    FixedText<260> Text;
    std::int32_t Hwnd = 0;  // run-time
    std::int32_t WndNumber = 0;
    std::int32_t ParentHwnd = 0;  // run-time
    std::int32_t StaticKind = 0;
    std::int32_t UnusedAfterKind = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t XLeft = 0;
    std::int32_t YTop = 0;
    std::int32_t CustomColors = 0;
    std::int32_t BrushKind = 0;
    std::int32_t BrushValue = 0;
    std::int32_t Brush = 0;  // run-time
    std::int32_t OpaqueBackground = 0;
    // Because these four integers sit between OpaqueBackground and TextColor, the static's colours
    // cannot be a ColourBlock and are spelled out instead.
    std::array<std::int32_t, 4> UnusedFour{};
    std::int32_t TextColor = 0;
    std::int32_t ImageKind = 0;
    std::int32_t StdIcon = 0;
    std::int32_t ImageHandle = 0;  // run-time
    std::array<std::int32_t, 3> UnusedThree{};
    // A single slot, with the layout of a background image record; ImageFile() reaches its file
    // name.
    ImageSlot Image;  // ImageFile lives here
    Switches<kWindowStyleCount> WindowStyleFlags{};
    Switches<kExStyleCount> ExStyleFlags{};
    Switches<kStaticStyleCount> StaticStyleFlags{};
    std::int32_t CustomFont = 0;
    LogFont Font;
    std::int32_t FontHandle = 0;  // run-time
    std::int32_t Tooltip = 0;

    PathText& ImageFile() { return Image.Image.ImageFile; }
    const PathText& ImageFile() const { return Image.Image.ImageFile; }
    friend bool operator==(const StaticRecord&, const StaticRecord&) = default;
};

struct EditBoxRecord {
    FixedText<260> Description;
    FixedText<260> Text;
    std::int32_t Hwnd = 0;  // run-time
    std::int32_t WndNumber = 0;
    std::int32_t ParentHwnd = 0;  // run-time
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t XLeft = 0;
    std::int32_t YTop = 0;
    ColourBlock Colours;
    ColourBlock ReadOnlyColours;  // used while the edit box is read-only or disabled
    Switches<kWindowStyleCount> WindowStyleFlags{};
    Switches<kExStyleCount> ExStyleFlags{};
    Switches<kEditStyleCount> EditStyleFlags{};
    std::int32_t CustomFont = 0;
    LogFont Font;
    std::int32_t FontHandle = 0;  // run-time
    std::int32_t Tooltip = 0;
    std::int32_t ControlId = 0;
    friend bool operator==(const EditBoxRecord&, const EditBoxRecord&) = default;
};

// DirPath sits where the other controls keep Text, and the outline uses it as the list box's
// caption.
struct ListBoxRecord {
    FixedText<260> Description;
    FixedText<260> DirPath;
    std::int32_t Hwnd = 0;  // run-time
    std::int32_t WndNumber = 0;
    std::int32_t ParentHwnd = 0;  // run-time
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t XLeft = 0;
    std::int32_t YTop = 0;
    // Kept between the position and the colours so the stored layout is preserved.
    std::int32_t UnusedAfterPosition = 0;
    ColourBlock Colours;
    Switches<kWindowStyleCount> WindowStyleFlags{};
    Switches<kExStyleCount> ExStyleFlags{};
    Switches<kListBoxStyleCount> ListBoxStyleFlags{};
    Switches<kDirAttrCount> DirAttrFlags{};
    std::int32_t DirList = 0;
    std::int32_t CustomFont = 0;
    LogFont Font;
    std::int32_t FontHandle = 0;  // run-time
    std::int32_t Tooltip = 0;
    std::int32_t ControlId = 0;
    std::int32_t ColumnWidth = 0;
    friend bool operator==(const ListBoxRecord&, const ListBoxRecord&) = default;
};

struct WindowRecord {
    FixedText<120> WindowTitle;
    std::int32_t Hwnd = 0;  // run-time
    std::int32_t ParentMode = 0;
    std::int32_t ParentWndNumber = 0;
    std::int32_t TooltipHwnd = 0;  // run-time
    // The outline names 0, 1 and 2 as standard window, modeless dialog and modal dialog, and any
    // other value as unknown.
    std::int32_t WindowType = 0;
    std::int32_t AppearanceAnimated = 0;
    std::int32_t AppearanceTime = 0;
    std::int32_t SizeMode = 0;
    std::int32_t WindowWidth = 0;
    std::int32_t WindowHeight = 0;
    std::int32_t XLeft = 0;
    std::int32_t YTop = 0;
    std::int32_t PlacementMode = 0;
    std::int32_t PlacementPosition = 0;
    std::int32_t BrushKind = 0;
    std::int32_t BrushValue = 0;
    std::int32_t IconKind = 0;
    PathText IconFile;
    std::int32_t SmallIconKind = 0;
    PathText SmallIconFile;
    std::int32_t CursorKind = 0;
    PathText CursorFile;
    Switches<kClassStyleCount> ClassStyleFlags{};
    Switches<kWindowStyleCount> WindowStyleFlags{};
    Switches<kExStyleCount> ExStyleFlags{};
    Switches<kDialogStyleCount> DialogStyleFlags{};
    FixedText<64> DialogFontName;
    std::int32_t DialogFontSize = 0;
    // The stored counts are the sizes of these lists.
    RecordList<BackgroundImageRecord, kMaxImagesPerWindow> Images;
    RecordList<ButtonRecord, kMaxControlsPerKind> Buttons;
    RecordList<StaticRecord, kMaxControlsPerKind> Statics;
    RecordList<EditBoxRecord, kMaxControlsPerKind> EditBoxes;
    RecordList<ListBoxRecord, kMaxControlsPerKind> ListBoxes;

    // The counts are the list sizes; no separate count field exists that could disagree with the
    // records.
    [[nodiscard]] int ImageCount() const { return Images.Count(); }
    [[nodiscard]] int ButtonCount() const { return Buttons.Count(); }
    [[nodiscard]] int StaticCount() const { return Statics.Count(); }
    [[nodiscard]] int EditBoxCount() const { return EditBoxes.Count(); }
    [[nodiscard]] int ListBoxCount() const { return ListBoxes.Count(); }

    // Records are addressed by their 1-based number.
    BackgroundImageRecord& Image(int number) { return Images.At(number); }
    // RecordList::At throws std::out_of_range for numbers outside 1 to Count(). Example:
    // Button(0), or Button(3) with two buttons, throws.
    ButtonRecord& Button(int number) { return Buttons.At(number); }
    StaticRecord& Static(int number) { return Statics.At(number); }
    EditBoxRecord& EditBox(int number) { return EditBoxes.At(number); }
    ListBoxRecord& ListBox(int number) { return ListBoxes.At(number); }
    const BackgroundImageRecord& Image(int number) const { return Images.At(number); }
    const ButtonRecord& Button(int number) const { return Buttons.At(number); }
    const StaticRecord& Static(int number) const { return Statics.At(number); }
    const EditBoxRecord& EditBox(int number) const { return EditBoxes.At(number); }
    const ListBoxRecord& ListBox(int number) const { return ListBoxes.At(number); }
    // Compares run-time slots too, so two windows that differ only in a stored handle compare
    // unequal.
    friend bool operator==(const WindowRecord&, const WindowRecord&) = default;
};

// The one design held at a time. It costs memory in proportion to what it holds.
struct Project {
    ProgramParameters Parameters;
    // The reader's WindowCount refuses a count below 1 or above kMaxWindows, so a project read
    // from a file always has Window(1).
    RecordList<WindowRecord, kMaxWindows> Windows;

    // This is the value written as the stored window count, so the count and the list cannot
    // disagree.
    [[nodiscard]] int WindowCount() const { return Windows.Count(); }
    WindowRecord& Window(int number) { return Windows.At(number); }
    const WindowRecord& Window(int number) const { return Windows.At(number); }
    friend bool operator==(const Project&, const Project&) = default;
};

// The constant designer text: "Gregori T.Halvorsenkov" padded with blanks to 100 characters.
inline const FixedText<100> DesignerText{"Gregori T.Halvorsenkov"};

}  // namespace gux
