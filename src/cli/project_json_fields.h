#pragma once

// The fields of the JSON twin of a project file, record by record: every stored field under its name in the
// model, in the order of the file (model/project_layout.h), with the form it takes in the text. Export and
// import both walk this one description; the designer signature blocks are not fields (they follow from the
// Designer text) and neither are the counts (each list is as long as it is).
// `V` supplies:
//   Int(name, x), Byte(name, x)        a number
//   Colour(name, x)                    a COLORREF, "#RRGGBB"
//   BrushValue(name, x, kind)          a colour when the brush kind is 1 (a solid colour), else a number
//   Text(name, text)                   a fixed-width text: its visible text, and its stored bytes after it
//   FileName(name, text)               a text naming a file of the project folder: a plain file name or none
//   Designer(name, text)               the Designer text, which must be the designer signature's
//   Numbers(name, array)               a fixed run of numbers
//   Switches(name, array, table)       the switches of a style table that are on
//   Object(name, record, fields)       a nested object, whose fields `fields(v, record)` walks
//   Objects(name, array, fields)       a fixed run of such objects
//   List(name, list, kind, least, fields)
//                                      a record list, as long as the project's: `least` up to the list's
//                                      capacity records (`kind` is their plural, for messages)
// A record is `const` for export.

#include <cstdint>
#include <string_view>

#include "model/records.h"
#include "model/style_tables.h"

namespace gux::json_fields {

// The brush kind whose BrushValue is a COLORREF.
inline constexpr std::int32_t kSolidColourBrush = 1;
// A text's stored bytes after its visible text go under its name followed by this ("WindowTitle+").
inline constexpr char kAfterSuffix = '+';

inline constexpr auto Rect = [](auto& v, auto& rect) {
    v.Int("Left", rect.Left);
    v.Int("Top", rect.Top);
    v.Int("Right", rect.Right);
    v.Int("Bottom", rect.Bottom);
};

inline constexpr auto Font = [](auto& v, auto& font) {
    v.Int("Height", font.Height);
    v.Int("Width", font.Width);
    v.Int("Escapement", font.Escapement);
    v.Int("Orientation", font.Orientation);
    v.Int("Weight", font.Weight);
    v.Byte("Italic", font.Italic);
    v.Byte("Underline", font.Underline);
    v.Byte("StrikeOut", font.StrikeOut);
    v.Byte("CharSet", font.CharSet);
    v.Byte("OutPrecision", font.OutPrecision);
    v.Byte("ClipPrecision", font.ClipPrecision);
    v.Byte("Quality", font.Quality);
    v.Byte("PitchAndFamily", font.PitchAndFamily);
    v.Text("FaceName", font.FaceName);
};

// The 17 integers of an image block; the wallpaper's file name follows them, as everyone's does.
inline constexpr auto ImageBlock = [](auto& v, auto& image) {
    v.Int("ImageNumber", image.ImageNumber);
    v.Int("BitmapHandle", image.BitmapHandle);
    v.Int("LoadFromResource", image.LoadFromResource);
    v.Int("DrawMode", image.DrawMode);
    v.Int("Transparent", image.Transparent);
    v.Int("SourceDc", image.SourceDc);
    v.Colour("TransparentColor", image.TransparentColor);
    v.Int("ImageWidth", image.ImageWidth);
    v.Int("ImageHeight", image.ImageHeight);
    v.Int("FrameWidth", image.FrameWidth);
    v.Int("FrameHeight", image.FrameHeight);
    v.Int("Frame", image.Frame);
    v.Object("ImageRect", image.ImageRect, Rect);
    v.Colour("FrameColor", image.FrameColor);
    v.FileName("ImageFile", image.ImageFile);
};

// A background image, and every image slot of a control.
inline constexpr auto BackgroundImage = [](auto& v, auto& record) {
    v.Int("PlacementMode", record.PlacementMode);
    v.Int("SizeFromImage", record.SizeFromImage);
    v.Int("Width", record.Width);
    v.Int("Height", record.Height);
    v.Int("OffsetX", record.OffsetX);
    v.Int("OffsetY", record.OffsetY);
    v.Object("Image", record.Image, ImageBlock);
};

inline constexpr auto Colours = [](auto& v, auto& colours) {
    v.Int("CustomColors", colours.CustomColors);
    v.Int("BrushKind", colours.BrushKind);
    v.BrushValue("BrushValue", colours.BrushValue, colours.BrushKind);
    v.Int("Brush", colours.Brush);
    v.Int("OpaqueBackground", colours.OpaqueBackground);
    v.Colour("TextColor", colours.TextColor);
};

inline constexpr auto ControlHead = [](auto& v, auto& control) {
    v.Int("Hwnd", control.Hwnd);
    v.Int("WndNumber", control.WndNumber);
    v.Int("ParentHwnd", control.ParentHwnd);
};

inline constexpr auto FontBlock = [](auto& v, auto& control) {
    v.Int("CustomFont", control.CustomFont);
    v.Object("Font", control.Font, Font);
    v.Int("FontHandle", control.FontHandle);
    v.Int("Tooltip", control.Tooltip);
};

inline constexpr auto Button = [](auto& v, auto& button) {
    v.Text("Description", button.Description);
    v.Text("Text", button.Text);
    ControlHead(v, button);
    v.Int("ButtonKind", button.ButtonKind);
    v.Int("ImageAlign", button.ImageAlign);
    v.Int("Width", button.Width);
    v.Int("Height", button.Height);
    v.Int("XLeft", button.XLeft);
    v.Int("YTop", button.YTop);
    v.Numbers("UnusedPair", button.UnusedPair);
    v.Object("ImageMargins", button.ImageMargins, Rect);
    v.Colour("UnusedColour", button.UnusedColour);
    v.Int("ImageKind", button.ImageKind);
    v.Int("StdIcon", button.StdIcon);
    v.Int("CheckState", button.CheckState);
    v.Int("WindowToOpen", button.WindowToOpen);
    v.Numbers("UnusedAfterWindowToOpen", button.UnusedAfterWindowToOpen);
    v.Objects("ImageSlots", button.ImageSlots, BackgroundImage);
    v.Switches("WindowStyleFlags", button.WindowStyleFlags, kWindowStyleTable);
    v.Switches("ExStyleFlags", button.ExStyleFlags, kExStyleTable);
    v.Switches("ButtonStyleFlags", button.ButtonStyleFlags, kButtonStyleTable);
    FontBlock(v, button);
    v.Int("ControlId", button.ControlId);
    v.Int("Action", button.Action);
};

inline constexpr auto Static = [](auto& v, auto& control) {
    v.Text("Description", control.Description);
    v.Text("Text", control.Text);
    ControlHead(v, control);
    v.Int("StaticKind", control.StaticKind);
    v.Int("UnusedAfterKind", control.UnusedAfterKind);
    v.Int("Width", control.Width);
    v.Int("Height", control.Height);
    v.Int("XLeft", control.XLeft);
    v.Int("YTop", control.YTop);
    v.Int("CustomColors", control.CustomColors);
    v.Int("BrushKind", control.BrushKind);
    v.BrushValue("BrushValue", control.BrushValue, control.BrushKind);
    v.Int("Brush", control.Brush);
    v.Int("OpaqueBackground", control.OpaqueBackground);
    v.Numbers("UnusedFour", control.UnusedFour);
    v.Colour("TextColor", control.TextColor);
    v.Int("ImageKind", control.ImageKind);
    v.Int("StdIcon", control.StdIcon);
    v.Int("ImageHandle", control.ImageHandle);
    v.Numbers("UnusedThree", control.UnusedThree);
    v.Object("Image", control.Image, BackgroundImage);
    v.Switches("WindowStyleFlags", control.WindowStyleFlags, kWindowStyleTable);
    v.Switches("ExStyleFlags", control.ExStyleFlags, kExStyleTable);
    v.Switches("StaticStyleFlags", control.StaticStyleFlags, kStaticStyleTable);
    FontBlock(v, control);
};

inline constexpr auto EditBox = [](auto& v, auto& box) {
    v.Text("Description", box.Description);
    v.Text("Text", box.Text);
    ControlHead(v, box);
    v.Int("Width", box.Width);
    v.Int("Height", box.Height);
    v.Int("XLeft", box.XLeft);
    v.Int("YTop", box.YTop);
    v.Object("Colours", box.Colours, Colours);
    v.Object("ReadOnlyColours", box.ReadOnlyColours, Colours);
    v.Switches("WindowStyleFlags", box.WindowStyleFlags, kWindowStyleTable);
    v.Switches("ExStyleFlags", box.ExStyleFlags, kExStyleTable);
    v.Switches("EditStyleFlags", box.EditStyleFlags, kEditStyleTable);
    FontBlock(v, box);
    v.Int("ControlId", box.ControlId);
};

inline constexpr auto ListBox = [](auto& v, auto& box) {
    v.Text("Description", box.Description);
    v.Text("DirPath", box.DirPath);
    ControlHead(v, box);
    v.Int("Width", box.Width);
    v.Int("Height", box.Height);
    v.Int("XLeft", box.XLeft);
    v.Int("YTop", box.YTop);
    v.Int("UnusedAfterPosition", box.UnusedAfterPosition);
    v.Object("Colours", box.Colours, Colours);
    v.Switches("WindowStyleFlags", box.WindowStyleFlags, kWindowStyleTable);
    v.Switches("ExStyleFlags", box.ExStyleFlags, kExStyleTable);
    v.Switches("ListBoxStyleFlags", box.ListBoxStyleFlags, kListBoxStyleTable);
    v.Switches("DirAttrFlags", box.DirAttrFlags, kDirAttrTable);
    v.Int("DirList", box.DirList);
    FontBlock(v, box);
    v.Int("ControlId", box.ControlId);
    v.Int("ColumnWidth", box.ColumnWidth);
};

inline constexpr auto Window = [](auto& v, auto& window) {
    v.Text("WindowTitle", window.WindowTitle);
    v.Int("Hwnd", window.Hwnd);
    v.Int("TooltipHwnd", window.TooltipHwnd);
    v.Int("ParentMode", window.ParentMode);
    v.Int("ParentWndNumber", window.ParentWndNumber);
    v.Int("WindowType", window.WindowType);
    v.Int("AppearanceAnimated", window.AppearanceAnimated);
    v.Int("AppearanceTime", window.AppearanceTime);
    v.Int("SizeMode", window.SizeMode);
    v.Int("PlacementMode", window.PlacementMode);
    v.Int("XLeft", window.XLeft);
    v.Int("YTop", window.YTop);
    v.Int("WindowWidth", window.WindowWidth);
    v.Int("WindowHeight", window.WindowHeight);
    v.List("Images", window.Images, "background images", 0, BackgroundImage);
    v.Int("PlacementPosition", window.PlacementPosition);
    v.Switches("ClassStyleFlags", window.ClassStyleFlags, kClassStyleTable);
    v.Int("BrushKind", window.BrushKind);
    v.BrushValue("BrushValue", window.BrushValue, window.BrushKind);
    v.Int("IconKind", window.IconKind);
    v.FileName("IconFile", window.IconFile);
    v.Int("SmallIconKind", window.SmallIconKind);
    v.FileName("SmallIconFile", window.SmallIconFile);
    v.Int("CursorKind", window.CursorKind);
    v.FileName("CursorFile", window.CursorFile);
    v.Switches("WindowStyleFlags", window.WindowStyleFlags, kWindowStyleTable);
    v.Switches("ExStyleFlags", window.ExStyleFlags, kExStyleTable);
    v.Text("DialogFontName", window.DialogFontName);
    v.Int("DialogFontSize", window.DialogFontSize);
    v.Switches("DialogStyleFlags", window.DialogStyleFlags, kDialogStyleTable);
    v.List("Buttons", window.Buttons, "buttons", 0, Button);
    v.List("Statics", window.Statics, "static controls", 0, Static);
    v.List("EditBoxes", window.EditBoxes, "edit boxes", 0, EditBox);
    v.List("ListBoxes", window.ListBoxes, "listboxes", 0, ListBox);
};

// The file stores the wallpaper's fields in an order of its own: BrushValue after Height, the two bitmap
// handles after the icon names, back bitmap first.
inline constexpr auto Wallpaper = [](auto& v, auto& wallpaper) {
    v.Int("FirstWindowHandle", wallpaper.FirstWindowHandle);
    v.Int("TimeDelay", wallpaper.TimeDelay);
    v.Int("FirstWindowOpened", wallpaper.FirstWindowOpened);
    v.Int("TimerId", wallpaper.TimerId);
    v.Int("AppearanceAnimated", wallpaper.AppearanceAnimated);
    v.Int("AppearanceTime", wallpaper.AppearanceTime);
    v.Int("BrushKind", wallpaper.BrushKind);
    v.Int("PlacementMode", wallpaper.PlacementMode);
    v.Int("ImagePresent", wallpaper.ImagePresent);
    v.Int("SizeFromImage", wallpaper.SizeFromImage);
    v.Int("OffsetX", wallpaper.OffsetX);
    v.Int("OffsetY", wallpaper.OffsetY);
    v.Int("Width", wallpaper.Width);
    v.Int("Height", wallpaper.Height);
    v.BrushValue("BrushValue", wallpaper.BrushValue, wallpaper.BrushKind);
    v.FileName("IconFile", wallpaper.IconFile);
    v.FileName("SmallIconFile", wallpaper.SmallIconFile);
    v.Int("BackBitmap", wallpaper.BackBitmap);
    v.Int("PreviousBitmap", wallpaper.PreviousBitmap);
    v.Object("Image", wallpaper.Image, ImageBlock);
};

inline constexpr auto Parameters = [](auto& v, auto& parameters) {
    v.Text("Version", parameters.Version);
    v.Text("ApplicationName", parameters.ApplicationName);
    v.Designer("Designer", parameters.Designer);
    v.Text("Description", parameters.Description);
    v.Text("Created", parameters.Created);
    v.Int("WallpaperPresent", parameters.WallpaperPresent);
    v.Int("ApplicationType", parameters.ApplicationType);
    v.Object("Wallpaper", parameters.Wallpaper, Wallpaper);
};

// The windows' count is stored in the file head, before the wallpaper; here it is the length of the list.
inline constexpr auto Project = [](auto& v, auto& project) {
    v.Object("Parameters", project.Parameters, Parameters);
    v.List("Windows", project.Windows, "windows", 1, Window);
};

}  // namespace gux::json_fields
