#include "model/default_project.h"

#include "model/colour.h"
#include "model/style_tables.h"

namespace gux {
namespace {

void SetSwitches(const StyleTable& table, std::span<std::int32_t> switches,
                 std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) SetSwitch(table, switches, name);
}

void FillParameters(ProgramParameters& parameters) {
    parameters.Version.Assign("3.02");
    parameters.ApplicationName.Assign(kDefaultProjectName);
    parameters.Designer = DesignerText;
    parameters.Description.Assign(
        "Standard/default project - starting point for beginners. It could serve as initial template for new "
        "applications.");
    parameters.Created.Assign("01 December 2001");
    parameters.WallpaperPresent = 1;
    parameters.ApplicationType = 0;
}

void FillWallpaper(WallpaperRecord& wallpaper) {
    wallpaper.TimeDelay = 200;
    wallpaper.AppearanceAnimated = 0;
    wallpaper.AppearanceTime = 500;
    wallpaper.BrushKind = 2;
    wallpaper.BrushValue = 4;
    wallpaper.ImagePresent = 1;
    wallpaper.PlacementMode = 1;
    wallpaper.SizeFromImage = 1;
    wallpaper.Width = 100;
    wallpaper.Height = 100;
    wallpaper.IconFile.Assign("GUX_W");
    wallpaper.SmallIconFile.Assign("GUX_W");
    ImageBlock& image = wallpaper.Image;
    image.DrawMode = 1;
    image.TransparentColor = Rgb(255, 255, 255);
    image.FrameWidth = 2;
    image.FrameHeight = 2;
    image.Frame = 1;
    image.ImageRect = {100, 100, 500, 500};
    image.FrameColor = Rgb(255, 255, 0);
    image.ImageFile.Assign("Wallpaper");
}

void FillWindow(WindowRecord& window) {
    window.WindowTitle.AssignCaption("First Application Window");
    window.ParentMode = 1;
    window.ParentWndNumber = 0;
    window.WindowType = 0;
    window.AppearanceAnimated = 1;
    window.AppearanceTime = 500;
    window.SizeMode = 0;
    window.WindowWidth = 300;
    window.WindowHeight = 200;
    window.XLeft = 50;
    window.YTop = 100;
    window.PlacementMode = 0;
    window.PlacementPosition = 4;
    window.BrushKind = 2;
    window.BrushValue = 4;
    window.IconKind = 1;
    window.IconFile.Assign("Wnd_001");
    window.SmallIconKind = 1;
    window.SmallIconFile.Assign("Wnd_001s");
    window.CursorKind = 2;
    window.CursorFile.Assign("Wnd_001");
    SetSwitches(kClassStyleTable, window.ClassStyleFlags, {"CS_HREDRAW", "CS_OWNDC", "CS_SAVEBITS", "CS_VREDRAW"});
    SetSwitches(kWindowStyleTable, window.WindowStyleFlags,
                {"WS_CAPTION", "WS_CLIPSIBLINGS", "WS_SYSMENU", "WS_VISIBLE"});
    SetSwitches(kExStyleTable, window.ExStyleFlags, {"WS_EX_CLIENTEDGE", "WS_EX_STATICEDGE"});
    SetSwitches(kDialogStyleTable, window.DialogStyleFlags, {"DS_3DLOOK", "DS_SETFONT"});
    window.DialogFontName.AssignCaption("Arial");
    window.DialogFontSize = 16;
}

void FillButton(ButtonRecord& button) {
    button.Description.Assign("Default window button. Purpose - start calculations...");
    button.Text.AssignCaption("Start");
    button.WndNumber = 1;
    button.Width = 50;
    button.Height = 35;
    button.XLeft = 10;
    button.YTop = 10;
    button.UnusedPair = {2, 4};
    button.ImageMargins = {10, 0, 40, 20};
    button.UnusedColour = Rgb(0, 0, 0);
    button.ImageKind = 2;
    button.ImageFile().Assign("Button_001_001");
    button.HotImageFile().Assign("Button_001_001_Focus");
    button.PushedImageFile().Assign("Button_001_001_Down");
    button.DisabledImageFile().Assign("Button_001_001_Dis");
    SetSwitches(kWindowStyleTable, button.WindowStyleFlags, {"WS_CHILD", "WS_TABSTOP", "WS_VISIBLE"});
    SetSwitches(kButtonStyleTable, button.ButtonStyleFlags, {"BS_PUSHBUTTON", "BS_CENTER", "BS_VCENTER"});
    button.Font = DefaultLogFont();
    button.Tooltip = 1;
    button.ControlId = 1;
    button.Action = 0;
}

void FillStatic(StaticRecord& control) {
    control.Description.Assign("Standard Text Static Control...");
    control.Text.AssignCaption("Text Static Control");
    control.WndNumber = 1;
    control.Width = 190;
    control.Height = 25;
    control.XLeft = 20;
    control.YTop = 20;
    control.BrushKind = 1;
    control.BrushValue = Rgb(0, 255, 0);
    control.UnusedFour = {10, 0, 40, 20};
    control.TextColor = Rgb(0, 0, 0);
    control.StdIcon = 1;
    control.ImageFile().Assign("Static_001_001");
    SetSwitches(kWindowStyleTable, control.WindowStyleFlags, {"WS_CHILD", "WS_VISIBLE"});
    SetSwitches(kStaticStyleTable, control.StaticStyleFlags, {"SS_CENTER"});
    control.Font = DefaultLogFont();
}

}  // namespace

LogFont DefaultLogFont() {
    LogFont font;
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

void FillDefaultProject(Project& project) {
    project = Project{};
    FillParameters(project.Parameters);
    FillWallpaper(project.Parameters.Wallpaper);
    WindowRecord window;
    FillWindow(window);
    ButtonRecord button;
    FillButton(button);
    StaticRecord control;
    FillStatic(control);
    // One window with one button and one static is far within every capacity.
    (void)window.Buttons.Add(button);
    (void)window.Statics.Add(control);
    (void)project.Windows.Add(window);
}

}  // namespace gux
