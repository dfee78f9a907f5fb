/*
 * Builds the project a beginner starts from. FillDefaultProject resets the whole project, then
 * fills its parameters, the wallpaper held inside them, and one window; it adds a button and a
 * static to that window before appending it to the project's windows. The helpers only write
 * fields and keep no state of their own.
 */
#include "model/default_project.h"

#include "model/colour.h"
#include "model/new_controls.h"
#include "model/style_tables.h"

namespace gux {
namespace {

void FillParameters(ProgramParameters& parameters) {
    parameters.Version.Assign("3.02");
    parameters.ApplicationName.Assign(kDefaultProjectName);
    parameters.Designer = DesignerText;
    parameters.Description.Assign(
        "Standard/default project - starting point for beginners. It could serve as initial template for new "
        "applications.");
    parameters.Created.Assign("01 December 2001");
    // Marks the wallpaper as present, matching the wallpaper record that FillDefaultProject fills
    // right after this.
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
    // AssignCaption puts a NUL right after the text, inside the blank padding, which is how
    // captions are kept; the dialog font name below is stored the same way.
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
    // Each call names the flags to switch on as text, using the names of the style table that
    // matches the flag field.
    SetSwitches(kClassStyleTable, window.ClassStyleFlags, {"CS_HREDRAW", "CS_OWNDC", "CS_SAVEBITS", "CS_VREDRAW"});
    SetSwitches(kWindowStyleTable, window.WindowStyleFlags,
                {"WS_CAPTION", "WS_CLIPSIBLINGS", "WS_SYSMENU", "WS_VISIBLE"});
    SetSwitches(kExStyleTable, window.ExStyleFlags, {"WS_EX_CLIENTEDGE", "WS_EX_STATICEDGE"});
    SetSwitches(kDialogStyleTable, window.DialogStyleFlags, {"DS_3DLOOK", "DS_SETFONT"});
    window.DialogFontName.AssignCaption("Arial");
    window.DialogFontSize = 16;
}

}  // namespace

void FillDefaultProject(Project& project) {
    // Resetting first means that every field the helpers leave alone holds its default, not
    // whatever the project held before.
    project = Project{};
    FillParameters(project.Parameters);
    FillWallpaper(project.Parameters.Wallpaper);
    // The window is filled completely before its controls are added and it is appended to the
    // project.
    WindowRecord window;
    FillWindow(window);
    // One window with one button and one static is far within every capacity.
    (void)window.Buttons.Add(NewButton(1, 1));
    (void)window.Statics.Add(NewStatic(1, 1));
    (void)project.Windows.Add(window);
}

}  // namespace gux
