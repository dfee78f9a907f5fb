/*
 * Builds the default records for new windows, controls and background images, and derives every
 * name and identifier that depends on a window and position. Each New* function fills fixed
 * preview defaults and calls NameForPosition last, so the position-dependent fields always come
 * from its two numbers. NameForPosition alone renames a record that moves. Image names use
 * zero-padded printf formats, and control identifiers offset the position number by control kind.
 */
#include "model/new_controls.h"

#include <cstdio>

#include "model/colour.h"
#include "model/style_tables.h"

namespace gux {
namespace {

// Pads to three digits, so ("Button", 1, 2) gives "Button_001_002". A number past 999 takes more
// digits, and snprintf cuts the result to the 40-byte buffer.
std::string Numbered(const char* prefix, int window, int number) {
    char name[40];
    std::snprintf(name, sizeof name, "%s_%03d_%03d", prefix, window, number);
    return name;
}

// Sets brush kind 1 with `background` as its value and `text` as the text colour, the same form
// NewStatic sets on its own fields.
ColourBlock Colours(std::int32_t background, std::int32_t text) {
    ColourBlock colours;
    colours.BrushKind = 1;
    colours.BrushValue = background;
    colours.TextColor = text;
    return colours;
}

}  // namespace

LogFont DefaultLogFont() {
    LogFont font;
    // A negative LOGFONT height asks for a character height of 13 pixels rather than a cell
    // height.
    font.Height = -13;
    font.Weight = 400;
    font.CharSet = 0;          // ANSI_CHARSET
    font.OutPrecision = 3;     // OUT_STROKE_PRECIS
    font.ClipPrecision = 2;    // CLIP_STROKE_PRECIS
    font.Quality = 1;          // DRAFT_QUALITY
    font.PitchAndFamily = 34;  // VARIABLE_PITCH | FF_SWISS
    font.FaceName.AssignCaption("Arial");
    return font;
}

// Unlike control names, the position is padded to two digits, so (1, 2) gives "Back_001_02".
std::string BackgroundImageName(int window, int number) {
    char name[40];
    std::snprintf(name, sizeof name, "Back_%03d_%02d", window, number);
    return name;
}

// Both the record and its image block take the bitmap's width and height. The file name and
// ImageNumber come last, through NameForPosition.
BackgroundImageRecord NewBackgroundImage(int window, int number, const BitmapHeader& bitmap) {
    BackgroundImageRecord image;
    image.PlacementMode = 1;  // centred
    image.SizeFromImage = 1;
    image.Width = bitmap.Width;
    image.Height = bitmap.Height;
    ImageBlock& block = image.Image;
    block.DrawMode = 3;  // 1:1 from the top-left corner
    block.TransparentColor = Rgb(255, 255, 255);
    block.ImageWidth = bitmap.Width;
    block.ImageHeight = bitmap.Height;
    block.FrameWidth = 2;
    block.FrameHeight = 2;
    block.ImageRect = {100, 100, 500, 500};
    block.FrameColor = Rgb(255, 255, 0);
    NameForPosition(image, window, number);
    return image;
}

std::string WindowIconName(int windowNumber) {
    char name[24];
    std::snprintf(name, sizeof name, "Wnd_%03d", windowNumber);
    return name;
}
// Window 1's small icon is "Wnd_001s", and the cursor shares the icon's base name.
std::string WindowSmallIconName(int windowNumber) {
    return WindowIconName(windowNumber) + "s";
}
std::string WindowCursorName(int windowNumber) {
    return WindowIconName(windowNumber);
}

std::string ButtonImageName(int window, int number) {
    return Numbered("Button", window, number);
}

std::string StaticImageName(int window, int number) {
    return Numbered("Static", window, number);
}

// Each kind has its own range, so a button, an edit box and a listbox at position 3 get 3, 103 and
// 203.
int ButtonControlId(int number) {
    return number;
}
int EditBoxControlId(int number) {
    return 100 + number;
}
int ListBoxControlId(int number) {
    return 200 + number;
}

// The four state images share one base name with suffixes. Window 1, position 2 gives
// "Button_001_002", plus "_Focus", "_Down" and "_Dis". WndNumber and ControlId follow the same
// position.
void NameForPosition(ButtonRecord& button, int window, int number) {
    const std::string name = ButtonImageName(window, number);
    button.WndNumber = window;
    button.ImageFile().Assign(name);
    button.HotImageFile().Assign(name + "_Focus");
    button.PushedImageFile().Assign(name + "_Down");
    button.DisabledImageFile().Assign(name + "_Dis");
    button.ControlId = ButtonControlId(number);
}
void NameForPosition(StaticRecord& control, int window, int number) {
    control.WndNumber = window;
    control.ImageFile().Assign(StaticImageName(window, number));
}
void NameForPosition(EditBoxRecord& box, int window, int number) {
    box.WndNumber = window;
    box.ControlId = EditBoxControlId(number);
}
void NameForPosition(ListBoxRecord& box, int window, int number) {
    box.WndNumber = window;
    box.ControlId = ListBoxControlId(number);
}
// A background image takes no window number or control identifier; only its number and file name
// change.
void NameForPosition(BackgroundImageRecord& image, int window, int number) {
    image.Image.ImageNumber = number;
    image.Image.ImageFile.Assign(BackgroundImageName(window, number));
}

// Styles are set by name through the style tables. NameForPosition runs last, so the window, image
// names and identifier match the position.
ButtonRecord NewButton(int window, int number) {
    ButtonRecord button;
    button.Description.Assign("Default window button. Purpose - start calculations...");
    button.Text.AssignCaption("Start");
    button.Width = 50;
    button.Height = 35;
    button.XLeft = 10;
    button.YTop = 10;
    button.UnusedPair = {2, 4};
    button.ImageMargins = {10, 0, 40, 20};
    button.UnusedColour = Rgb(0, 0, 0);
    button.ImageKind = 2;
    SetSwitches(kWindowStyleTable, button.WindowStyleFlags, {"WS_CHILD", "WS_TABSTOP", "WS_VISIBLE"});
    SetSwitches(kButtonStyleTable, button.ButtonStyleFlags, {"BS_PUSHBUTTON", "BS_CENTER", "BS_VCENTER"});
    button.Font = DefaultLogFont();
    button.Tooltip = 1;
    button.Action = 0;
    NameForPosition(button, window, number);
    return button;
}

StaticRecord NewStatic(int window, int number) {
    StaticRecord control;
    control.Description.Assign("Standard Text Static Control...");
    control.Text.AssignCaption("Text Static Control");
    control.Width = 190;
    control.Height = 25;
    control.XLeft = 20;
    control.YTop = 20;
    control.BrushKind = 1;
    control.BrushValue = Rgb(0, 255, 0);
    control.UnusedFour = {10, 0, 40, 20};
    control.TextColor = Rgb(0, 0, 0);
    control.StdIcon = 1;
    SetSwitches(kWindowStyleTable, control.WindowStyleFlags, {"WS_CHILD", "WS_VISIBLE"});
    SetSwitches(kStaticStyleTable, control.StaticStyleFlags, {"SS_CENTER"});
    control.Font = DefaultLogFont();
    NameForPosition(control, window, number);
    return control;
}

EditBoxRecord NewEditBox(int window, int number) {
    EditBoxRecord box;
    box.Description.Assign("Standard Edit Box Control");
    box.Text.AssignCaption("Edit");
    box.Width = 100;
    box.Height = 20;
    box.XLeft = 10;
    box.YTop = 10;
    box.Colours = Colours(Rgb(0, 255, 0), Rgb(0, 0, 0));
    box.ReadOnlyColours = Colours(Rgb(0, 0, 255), Rgb(255, 0, 0));
    SetSwitches(kWindowStyleTable, box.WindowStyleFlags, {"WS_CHILD", "WS_TABSTOP", "WS_VISIBLE"});
    SetSwitches(kEditStyleTable, box.EditStyleFlags, {"ES_LEFT"});
    box.Font = DefaultLogFont();
    box.Tooltip = 1;
    NameForPosition(box, window, number);
    return box;
}

// DirList is 0 and Tooltip is off, unlike the other controls, and the directory pattern is "*.*".
ListBoxRecord NewListBox(int window, int number) {
    ListBoxRecord box;
    box.Description.Assign("GUX Listbox Control");
    box.DirPath.AssignCaption("*.*");
    box.Width = 100;
    box.Height = 100;
    box.XLeft = 10;
    box.YTop = 10;
    box.Colours = Colours(Rgb(255, 255, 255), Rgb(255, 0, 0));
    SetSwitches(kWindowStyleTable, box.WindowStyleFlags, {"WS_CHILD", "WS_TABSTOP", "WS_VISIBLE"});
    SetSwitches(kListBoxStyleTable, box.ListBoxStyleFlags, {"LBS_STANDARD"});
    SetSwitches(kDirAttrTable, box.DirAttrFlags, {"DDL_ARCHIVE"});
    box.DirList = 0;
    box.ColumnWidth = 50;
    box.Font = DefaultLogFont();
    box.Tooltip = 0;
    NameForPosition(box, window, number);
    return box;
}

// Brush, icon and cursor kinds are stored as table positions, looked up by the Windows constant's
// name. The small icon copies the large icon's kind. The three file names follow the window
// number, so window 2 gets "Wnd_002", "Wnd_002s" and "Wnd_002".
WindowRecord NewWindow(int number) {
    WindowRecord window;
    window.WindowTitle.AssignCaption("Window " + std::to_string(number));
    window.ParentMode = 1;
    window.ParentWndNumber = 1;
    window.WindowType = 0;
    window.AppearanceAnimated = 0;
    window.AppearanceTime = 500;  // ready when the user turns the animation on
    window.SizeMode = 0;
    window.WindowWidth = 300;
    window.WindowHeight = 200;
    window.XLeft = 50;  // ready for placement by coordinates
    window.YTop = 100;
    window.PlacementMode = 0;
    window.PlacementPosition = 4;  // the centre cell
    window.BrushKind = 2;          // a system colour: the face colour of forms
    window.BrushValue = kSystemColourTable.IndexOf("COLOR_BTNFACE");
    window.IconKind = kStandardIconTable.IndexOf("IDI_APPLICATION");
    window.IconFile.Assign(WindowIconName(number));
    window.SmallIconKind = window.IconKind;
    window.SmallIconFile.Assign(WindowSmallIconName(number));
    window.CursorKind = kStandardCursorTable.IndexOf("IDC_ARROW");
    window.CursorFile.Assign(WindowCursorName(number));
    SetSwitches(kClassStyleTable, window.ClassStyleFlags, {"CS_HREDRAW", "CS_VREDRAW"});
    SetSwitches(kWindowStyleTable, window.WindowStyleFlags, {"WS_OVERLAPPEDWINDOW", "WS_CLIPSIBLINGS", "WS_VISIBLE"});
    // As the main window has them, for when the user makes it a dialog.
    SetSwitches(kDialogStyleTable, window.DialogStyleFlags, {"DS_3DLOOK", "DS_SETFONT"});
    window.DialogFontName.AssignCaption("Arial");
    window.DialogFontSize = 16;
    return window;
}

}  // namespace gux
