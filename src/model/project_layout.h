/*
 * Walks a project field by field in the one stored order. The head comes first: its parameters,
 * the window count and the wallpaper, with signature blocks 1 to 12 between them. Each window
 * follows with its own fields and its counted lists of background images, buttons, static
 * controls, edit boxes and listboxes. Because the same templates serve reading and writing,
 * changing an order here changes the file format for both at once. Enter calls keep the current
 * record named for error reasons, and Ok checks between lists and records stop the walk once the
 * reader has refused the file.
 */
#pragma once

// The stored order of every item of a project file, written once and used by both the writer
// and the reader. `Io` supplies:
//   Int(x), Byte(x), Text(x)            transfer one item
//   FileName(x, field)                  a text naming a file of the project folder; the reader refuses
//                                       one that is not a plain file name, naming `field`
//   Ints(array)                         a run of integers
//   Signature(block)                    a signature block at this place
//   Count(list, kind)                   the count of a record list; the reader refuses a count
//                                       outside 0..capacity and otherwise sizes the list by it
//   WindowCount(list)                   the same for the windows (1..capacity)
//   Records(list)                       the records to transfer after the count (the reader may
//                                       hand out one scratch record again and again)
//   Enter(kind, window, number)         names the record being transferred, for error reasons
//   Ok()                                false once the reader has refused the file
// `P` is `Project` for reading and `const Project` for writing.

#include <array>
#include <cstddef>
#include <type_traits>

#include "model/records.h"

namespace gux::layout {

// The constraint admits both LogFont and const LogFont, so the same function reads into a font and
// writes one out.
template <class Io, class F>
void Transfer(Io& io, F& font) requires std::is_same_v<std::remove_const_t<F>, LogFont> {
    // Five integers, then eight bytes, then the face name, in this order.
    io.Int(font.Height);
    io.Int(font.Width);
    io.Int(font.Escapement);
    io.Int(font.Orientation);
    io.Int(font.Weight);
    io.Byte(font.Italic);
    io.Byte(font.Underline);
    io.Byte(font.StrikeOut);
    io.Byte(font.CharSet);
    io.Byte(font.OutPrecision);
    io.Byte(font.ClipPrecision);
    io.Byte(font.Quality);
    io.Byte(font.PitchAndFamily);
    io.Text(font.FaceName);
}

template <class Io, class A>
void TransferInts(Io& io, A& integers) {
    io.Ints(integers);
}

template <class Io, class R>
void TransferRect(Io& io, R& rect) {
    io.Int(rect.Left);
    io.Int(rect.Top);
    io.Int(rect.Right);
    io.Int(rect.Bottom);
}

// The 17 integers of an image block, without its file name (the wallpaper interleaves signatures).
template <class Io, class B>
void TransferImageIntegers(Io& io, B& image) {
    // Twelve integers, the four of ImageRect and FrameColor make the 17. TransferHead spells the
    // same order out by hand for the wallpaper, so a change here must be repeated there.
    io.Int(image.ImageNumber);
    io.Int(image.BitmapHandle);
    io.Int(image.LoadFromResource);
    io.Int(image.DrawMode);
    io.Int(image.Transparent);
    io.Int(image.SourceDc);
    io.Int(image.TransparentColor);
    io.Int(image.ImageWidth);
    io.Int(image.ImageHeight);
    io.Int(image.FrameWidth);
    io.Int(image.FrameHeight);
    io.Int(image.Frame);
    TransferRect(io, image.ImageRect);
    io.Int(image.FrameColor);
}

// `field` names the image file of the record in messages about it.
template <class Io, class R>
void TransferBackgroundImage(Io& io, R& record, const char* field = "ImageFile") {
    // Six placement integers come first, then the 17 image integers, and the file name last; the
    // reader checks that name as a plain file name.
    io.Int(record.PlacementMode);
    io.Int(record.SizeFromImage);
    io.Int(record.Width);
    io.Int(record.Height);
    io.Int(record.OffsetX);
    io.Int(record.OffsetY);
    TransferImageIntegers(io, record.Image);
    io.FileName(record.Image.ImageFile, field);
}

template <class Io, class C>
void TransferColours(Io& io, C& colours) {
    // The six colour fields in order; an edit box holds two such blocks, one for normal use and
    // one in ReadOnlyColours.
    io.Int(colours.CustomColors);
    io.Int(colours.BrushKind);
    io.Int(colours.BrushValue);
    io.Int(colours.Brush);
    io.Int(colours.OpaqueBackground);
    io.Int(colours.TextColor);
}

template <class Io, class R>
void TransferControlHead(Io& io, R& record) {
    io.Int(record.Hwnd);
    io.Int(record.WndNumber);
    io.Int(record.ParentHwnd);
}

template <class Io, class R>
void TransferFontBlock(Io& io, R& record) {
    io.Int(record.CustomFont);
    Transfer(io, record.Font);
    io.Int(record.FontHandle);
    io.Int(record.Tooltip);
}

template <class Io, class R>
void TransferButton(Io& io, R& button) {
    io.Text(button.Description);
    io.Text(button.Text);
    TransferControlHead(io, button);
    io.Int(button.ButtonKind);
    io.Int(button.ImageAlign);
    io.Int(button.Width);
    io.Int(button.Height);
    io.Int(button.XLeft);
    io.Int(button.YTop);
    TransferInts(io, button.UnusedPair);
    TransferRect(io, button.ImageMargins);
    io.Int(button.UnusedColour);
    io.Int(button.ImageKind);
    io.Int(button.StdIcon);
    io.Int(button.CheckState);
    io.Int(button.WindowToOpen);
    TransferInts(io, button.UnusedAfterWindowToOpen);
    // The field names in slot order, so a refused file name in ImageSlots[2] is reported as
    // PushedImageFile.
    static constexpr std::array<const char*, 4> kSlotFiles{"ImageFile", "HotImageFile", "PushedImageFile",
                                                           "DisabledImageFile"};
    for (std::size_t slot = 0; slot < kSlotFiles.size(); ++slot) {
        TransferBackgroundImage(io, button.ImageSlots[slot], kSlotFiles[slot]);
    }
    TransferInts(io, button.WindowStyleFlags);
    TransferInts(io, button.ExStyleFlags);
    TransferInts(io, button.ButtonStyleFlags);
    TransferFontBlock(io, button);
    io.Int(button.ControlId);
    io.Int(button.Action);
}

template <class Io, class R>
void TransferStatic(Io& io, R& control) {
    io.Text(control.Description);
    io.Text(control.Text);
    TransferControlHead(io, control);
    io.Int(control.StaticKind);
    io.Int(control.UnusedAfterKind);
    io.Int(control.Width);
    io.Int(control.Height);
    io.Int(control.XLeft);
    io.Int(control.YTop);
    // These colour fields are written inline, not by TransferColours, because UnusedFour falls
    // between OpaqueBackground and TextColor.
    io.Int(control.CustomColors);
    io.Int(control.BrushKind);
    io.Int(control.BrushValue);
    io.Int(control.Brush);
    io.Int(control.OpaqueBackground);
    TransferInts(io, control.UnusedFour);
    io.Int(control.TextColor);
    io.Int(control.ImageKind);
    io.Int(control.StdIcon);
    io.Int(control.ImageHandle);
    TransferInts(io, control.UnusedThree);
    // The default field name, ImageFile, names this image in reasons.
    TransferBackgroundImage(io, control.Image);
    TransferInts(io, control.WindowStyleFlags);
    TransferInts(io, control.ExStyleFlags);
    TransferInts(io, control.StaticStyleFlags);
    TransferFontBlock(io, control);
}

template <class Io, class R>
void TransferEditBox(Io& io, R& box) {
    io.Text(box.Description);
    io.Text(box.Text);
    TransferControlHead(io, box);
    io.Int(box.Width);
    io.Int(box.Height);
    io.Int(box.XLeft);
    io.Int(box.YTop);
    TransferColours(io, box.Colours);
    TransferColours(io, box.ReadOnlyColours);
    TransferInts(io, box.WindowStyleFlags);
    TransferInts(io, box.ExStyleFlags);
    TransferInts(io, box.EditStyleFlags);
    TransferFontBlock(io, box);
    io.Int(box.ControlId);
}

template <class Io, class R>
void TransferListBox(Io& io, R& box) {
    io.Text(box.Description);
    // DirPath takes the place that the other controls give to Text.
    io.Text(box.DirPath);
    TransferControlHead(io, box);
    io.Int(box.Width);
    io.Int(box.Height);
    io.Int(box.XLeft);
    io.Int(box.YTop);
    io.Int(box.UnusedAfterPosition);
    TransferColours(io, box.Colours);
    TransferInts(io, box.WindowStyleFlags);
    TransferInts(io, box.ExStyleFlags);
    TransferInts(io, box.ListBoxStyleFlags);
    TransferInts(io, box.DirAttrFlags);
    io.Int(box.DirList);
    TransferFontBlock(io, box);
    io.Int(box.ControlId);
    io.Int(box.ColumnWidth);
}

// A count followed by that many records; stops at the first refusal.
template <class Io, class Records, class F>
void TransferCounted(Io& io, int window, const char* kind, Records& records, F transferOne) {
    // Number 0 names the window itself, so a refused count is reported against the window.
    io.Enter("window", window, 0);
    // When reading, the count sizes the list that Records then walks.
    io.Count(records, kind);
    int number = 0;
    for (auto& record : io.Records(records)) {
        // Checked before each record, so a refusal inside one record stops the next. A refusal in
        // the last record is left to the caller's own Ok check.
        if (!io.Ok()) return;
        // Records are numbered from 1 within their list.
        io.Enter(kind, window, ++number);
        transferOne(io, record);
    }
    // Names the window again, so that a refusal in the window fields that follow does not blame
    // the last record.
    io.Enter("window", window, 0);
}

template <class Io, class W>
void TransferWindow(Io& io, int number, W& window) {
    // Named before the title, so that any refusal in the window's own fields names this window.
    io.Enter("window", number, 0);
    io.Text(window.WindowTitle);
    io.Int(window.Hwnd);
    io.Int(window.TooltipHwnd);
    io.Int(window.ParentMode);
    io.Int(window.ParentWndNumber);
    io.Int(window.WindowType);
    io.Int(window.AppearanceAnimated);
    io.Int(window.AppearanceTime);
    io.Int(window.SizeMode);
    io.Int(window.PlacementMode);
    io.Int(window.XLeft);
    io.Int(window.YTop);
    io.Int(window.WindowWidth);
    io.Int(window.WindowHeight);
    TransferCounted(io, number, "background image", window.Images,
                    [](Io& o, auto& r) { TransferBackgroundImage(o, r); });
    // Stops at a refusal inside the image list, so nothing after it is read from a file already
    // refused.
    if (!io.Ok()) return;
    io.Int(window.PlacementPosition);
    TransferInts(io, window.ClassStyleFlags);
    io.Int(window.BrushKind);
    io.Int(window.BrushValue);
    io.Int(window.IconKind);
    // The icon, small-icon and cursor files are each read as plain file names and are named by
    // their field.
    io.FileName(window.IconFile, "IconFile");
    io.Int(window.SmallIconKind);
    io.FileName(window.SmallIconFile, "SmallIconFile");
    io.Int(window.CursorKind);
    io.FileName(window.CursorFile, "CursorFile");
    TransferInts(io, window.WindowStyleFlags);
    TransferInts(io, window.ExStyleFlags);
    io.Text(window.DialogFontName);
    io.Int(window.DialogFontSize);
    TransferInts(io, window.DialogStyleFlags);
    TransferCounted(io, number, "button", window.Buttons, [](Io& o, auto& r) { TransferButton(o, r); });
    if (!io.Ok()) return;
    TransferCounted(io, number, "static control", window.Statics, [](Io& o, auto& r) { TransferStatic(o, r); });
    if (!io.Ok()) return;
    TransferCounted(io, number, "edit box", window.EditBoxes, [](Io& o, auto& r) { TransferEditBox(o, r); });
    if (!io.Ok()) return;
    // No check follows the last list; the loop in TransferProject checks Ok before the next
    // window.
    TransferCounted(io, number, "listbox", window.ListBoxes, [](Io& o, auto& r) { TransferListBox(o, r); });
}

// The file head: parameters, wallpaper and the twelve signature blocks.
template <class Io, class P>
void TransferHead(Io& io, P& project) {
    auto& parameters = project.Parameters;
    auto& wallpaper = parameters.Wallpaper;
    io.Enter("head", 0, 0);
    io.Text(parameters.Version);
    // The signatures sit in a fixed order between the head fields: blocks 1 to 8 come here, and 9
    // to 12 come inside the wallpaper image.
    io.Signature(1);
    io.Text(parameters.ApplicationName);
    io.Signature(2);
    io.Text(parameters.Designer);
    io.Signature(3);
    io.Text(parameters.Description);
    io.Signature(4);
    io.Text(parameters.Created);
    io.Signature(5);
    io.Int(parameters.WallpaperPresent);
    io.Signature(6);
    io.Int(parameters.ApplicationType);
    io.Signature(7);
    // When reading, this refuses a window count outside 1..capacity and sizes Windows, which
    // TransferProject walks later.
    io.WindowCount(project.Windows);
    io.Signature(8);
    io.Enter("wallpaper", 0, 0);
    io.Int(wallpaper.FirstWindowHandle);
    io.Int(wallpaper.TimeDelay);
    io.Int(wallpaper.FirstWindowOpened);
    io.Int(wallpaper.TimerId);
    io.Int(wallpaper.AppearanceAnimated);
    io.Int(wallpaper.AppearanceTime);
    io.Int(wallpaper.BrushKind);
    io.Int(wallpaper.PlacementMode);
    io.Int(wallpaper.ImagePresent);
    io.Int(wallpaper.SizeFromImage);
    io.Int(wallpaper.OffsetX);
    io.Int(wallpaper.OffsetY);
    io.Int(wallpaper.Width);
    io.Int(wallpaper.Height);
    io.Int(wallpaper.BrushValue);
    io.FileName(wallpaper.IconFile, "IconFile");
    io.FileName(wallpaper.SmallIconFile, "SmallIconFile");
    io.Int(wallpaper.BackBitmap);
    io.Int(wallpaper.PreviousBitmap);
    // The image integers are spelled out instead of calling TransferImageIntegers, because
    // signatures 9 to 12 fall after FrameHeight, Frame, ImageRect and FrameColor.
    auto& image = wallpaper.Image;
    io.Int(image.ImageNumber);
    io.Int(image.BitmapHandle);
    io.Int(image.LoadFromResource);
    io.Int(image.DrawMode);
    io.Int(image.Transparent);
    io.Int(image.SourceDc);
    io.Int(image.TransparentColor);
    io.Int(image.ImageWidth);
    io.Int(image.ImageHeight);
    io.Int(image.FrameWidth);
    io.Int(image.FrameHeight);
    io.Signature(9);
    io.Int(image.Frame);
    io.Signature(10);
    TransferRect(io, image.ImageRect);
    io.Signature(11);
    io.Int(image.FrameColor);
    io.Signature(12);
    io.FileName(image.ImageFile, "ImageFile");
}

// The head of a project of which only the parameters and the number of windows are at hand (for writing).
template <class Io>
void TransferHeadOf(Io& io, const ProgramParameters& parameters, int windowCount) {
    // WindowTally takes the place of the window list and offers only Count(), so the head can be
    // written from a number alone.
    struct WindowTally {
        int count;
        [[nodiscard]] int Count() const { return count; }
    };
    struct Head {
        const ProgramParameters& Parameters;
        WindowTally Windows;
    };
    // Head gives TransferHead the two members it uses, Parameters and Windows, without a whole
    // Project.
    const Head head{parameters, {windowCount}};
    TransferHead(io, head);
}

template <class Io, class P>
void TransferProject(Io& io, P& project) {
    // The head comes first, so that when reading, the window list is sized by WindowCount before
    // the loop below walks it.
    TransferHead(io, project);
    int number = 0;
    for (auto& window : io.Records(project.Windows)) {
        // A refusal in the head or in the previous window ends the walk before another window is
        // entered.
        if (!io.Ok()) return;
        // Windows are numbered from 1, and these are the numbers that Enter reports.
        TransferWindow(io, ++number, window);
    }
}

}  // namespace gux::layout
