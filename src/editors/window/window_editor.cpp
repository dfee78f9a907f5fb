/*
 * Holds the window editor's rules apart from any dialog code: what each choice on the type,
 * class-data and style pages does to the working WindowRecord, how each page's save reads and
 * checks its texts, and where custom icons, cursors and the size-giving image are copied. Each
 * save follows the same order. It reads the typed fields into SaveTimeFields, writes to the
 * working copy only when every check passed, then hands the editor a copier that moves just that
 * page's fields into the committed record. The Ui supplies every picker, file dialog and notice,
 * so the rules can run without the Win32 pages.
 */
#include "editors/window/window_editor.h"

#include "dialogs/picker_rules.h"
#include "editors/framework/control_images.h"
#include "editors/framework/editor_commands.h"
#include "model/atomic_file.h"
#include "model/bitmap_header.h"
#include "model/new_controls.h"
#include "model/plain_file_name.h"
#include "model/unicode_text.h"
#include "session/file_keeping.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

// Shared text for every cancelled picker or file dialog; the caption passed with it tells the user
// which choice was dropped.
constexpr const char* kCanceled = "Operation was canceled...";
constexpr const char* kBackgroundCaption = "New background color selection...";

// A size or position field: filled, readable and, for sizes, not negative.
std::optional<int> SizeField(SaveTimeFields& fields, int id, std::string_view text, const FieldMessages& messages) {
    // Integer records the empty or unreadable case itself. Require then adds only the sign check,
    // so an empty field passes this condition. Example: "-5" reads as -5, fails here with the
    // CheckOut message, and the caller gets nullopt.
    const std::optional<int> value = fields.Integer(id, text, messages);
    if (!fields.Require(id, !value || *value >= 0, messages.CheckOut)) return std::nullopt;
    return value;
}

// Tab 0's fields, in the form CommitWindowPage takes: a copier naming exactly what the commit
// moves between records, so the other pages' unsaved edits stay out.
void CopyTypeAndSize(const WindowRecord& from, WindowRecord& to) {
    to.WindowTitle = from.WindowTitle;
    to.WindowType = from.WindowType;
    to.AppearanceAnimated = from.AppearanceAnimated;
    to.AppearanceTime = from.AppearanceTime;
    to.SizeMode = from.SizeMode;
    to.WindowWidth = from.WindowWidth;
    to.WindowHeight = from.WindowHeight;
    to.PlacementMode = from.PlacementMode;
    to.PlacementPosition = from.PlacementPosition;
    to.XLeft = from.XLeft;
    to.YTop = from.YTop;
}

// Tab 1's fields: background brush, both icons, cursor and class styles.
void CopyClassData(const WindowRecord& from, WindowRecord& to) {
    to.BrushKind = from.BrushKind;
    to.BrushValue = from.BrushValue;
    to.IconKind = from.IconKind;
    to.IconFile = from.IconFile;
    to.SmallIconKind = from.SmallIconKind;
    to.SmallIconFile = from.SmallIconFile;
    to.CursorKind = from.CursorKind;
    to.CursorFile = from.CursorFile;
    to.ClassStyleFlags = from.ClassStyleFlags;
}

// Tab 2's fields: the three style flag sets and the dialog font.
void CopyStyles(const WindowRecord& from, WindowRecord& to) {
    to.WindowStyleFlags = from.WindowStyleFlags;
    to.ExStyleFlags = from.ExStyleFlags;
    to.DialogStyleFlags = from.DialogStyleFlags;
    to.DialogFontName = from.DialogFontName;
    to.DialogFontSize = from.DialogFontSize;
}

// A list picker whose choice sets a kind and value; a cancel says so under `cancelCaption`.
std::optional<int> PickOrSayCanceled(Ui& ui, ListPicker picker, std::string_view title, std::optional<int> preselected,
                                     const char* cancelCaption) {
    // The result is the picked entry itself; callers store it unchanged as the new kind or value.
    const std::optional<int> chosen = ui.PickFromList(picker, title, preselected);
    if (!chosen) ui.ShowMessage(kCanceled, cancelCaption, MessageStyle::Notice);
    return chosen;
}

// A custom picture chosen in a file dialog and copied into the project's folder as `name` + `extension`.
bool CopyPictureFile(Ui& ui, const char* title, const char* filter, const char* cancelCaption, const fs::path& folder,
                     const std::string& name, const char* extension) {
    // A cancelled dialog yields false after the notice, and so does a failed copy. In either case
    // callers leave the record as it was, so a kind never points at a file that was not copied.
    const std::optional<std::filesystem::path> chosen = ui.ChooseFileToOpen(title, filter);
    if (!chosen) {
        ui.ShowMessage(kCanceled, cancelCaption, MessageStyle::Notice);
        return false;
    }
    return CopyChosenFile(*chosen, StoredFileIn(folder, name, extension), ui);
}

}  // namespace

// The order matches the tab numbers used by CreateWindowEditorPage, kMenuTab (6) and kDesignTab
// (7).
const EditorTab kWindowEditorTabs[8] = {
    {"Type/Appearance/Size",
     "Here you can set basic parameters - window type (standard or dialog), appearance type, window size and "
     "position..."},
    {"Background Data",
     "Here you can set basic parameters of window class - icons, cursor, style and background color..."},
    {"Window Style(s)", "Here you can set style and extended style for window..."},
    {"Background Images", "Here you can insert various background images to be displayed on the window..."},
    {"Buttons and Static Controls",
     "Here you can insert control elements - buttons and static controls on your window..."},
    {"Edit Boxes and Listboxes", "Here you can insert control elements - edit boxes and listboxes on your window..."},
    {"Menu", "Here you can give the window a menu bar: its menus, items, shortcuts and separators..."},
    {"Design", "Here you can place, size, align, copy and delete the window's controls with the mouse..."},
};

// Type numbers are 0 standard window, 1 modeless dialog and 2 modal dialog. The page computes them
// as the radio id minus kStandardWindowId.
void ChooseWindowType(WindowRecord& window, int type) {
    window.WindowType = type;
    if (type == 2) window.AppearanceAnimated = 0;  // a modal dialog appears at once
}

void ChooseAppearance(WindowRecord& window, bool animated, Ui& ui) {
    // Refused rather than applied, so a modal dialog keeps AppearanceAnimated at 0, which
    // ChooseWindowType also enforces.
    if (animated && window.WindowType == 2) {
        ui.ShowMessage("For modal dialogs this option is not available...", "Your choice...", MessageStyle::Notice);
        return;
    }
    window.AppearanceAnimated = animated ? 1 : 0;
}

// Size modes are 0 manual outer size, 1 size taken from the first background image and 2 fixed
// client area. Placement modes are 0 the nine-cell grid, 1 coordinates and 2 default; mode 2
// enables no field.
WindowSizeFieldsEnabled EnabledFields(const WindowRecord& window) {
    WindowSizeFieldsEnabled enabled;
    enabled.AppearanceTime = window.AppearanceAnimated == 1;
    enabled.WindowSize = window.SizeMode == 0;
    enabled.ImageSelection = window.SizeMode == 1;
    enabled.ClientSize = window.SizeMode == 2;
    enabled.PlacementGrid = window.PlacementMode == 0;
    enabled.Coordinates = window.PlacementMode == 1;
    return enabled;
}

bool SaveWindowTypeAndSize(EditorSession& editor, const WindowSizeTexts& texts, const fs::path& folder,
                           SaveTimeFields& fields) {
    WindowRecord& window = editor.Working<WindowRecord>();
    // Only the fields that the current modes use are read. The rest stay empty and leave the
    // record's stored values alone.
    std::optional<int> time, width, height, x, y;
    if (window.AppearanceAnimated == 1) {
        time = fields.Integer(kAppearanceTimeField, texts.AppearanceTime,
                              {"Fill the field for appearance time value, please...",
                               "Check out the field for appearance time value, please..."});
    }
    if (window.SizeMode == 0) {
        width = SizeField(
            fields, kWindowWidthField, texts.WindowWidth,
            {"Fill the field for window width, please...", "Check out the field for window width, please..."});
        height = SizeField(
            fields, kWindowHeightField, texts.WindowHeight,
            {"Fill the field for window height, please...", "Check out the field for window height, please..."});
    }
    // Client-area sizes land in WindowWidth and WindowHeight as well; SizeMode tells later readers
    // which size they are.
    if (window.SizeMode == 2) {
        width = SizeField(fields, kClientWidthField, texts.ClientWidth,
                          {"Fill the field for client area width, please...",
                           "Check out the field for client area width, please..."});
        height = SizeField(fields, kClientHeightField, texts.ClientHeight,
                           {"Fill the field for client area height, please...",
                            "Check out the field for client area height, please..."});
    }
    if (window.PlacementMode == 1) {
        x = fields.Integer(
            kXLeftField, texts.XLeft,
            {"Fill the field for x_left value, please...", "Check out the field for x_left value, please..."});
        y = fields.Integer(
            kYTopField, texts.YTop,
            {"Fill the field for y_top value, please...", "Check out the field for y_top value, please..."});
    }
    // The first failure wins and nothing has been written yet, so a failed save leaves the working
    // copy untouched.
    if (!fields.Ok()) return false;

    if (time) window.AppearanceTime = *time;
    if (width) window.WindowWidth = *width;
    if (height) window.WindowHeight = *height;
    if (x) window.XLeft = *x;
    if (y) window.YTop = *y;
    // The image comes from the committed project, because images are added there directly, not
    // through the working copy.
    const Project& project = *editor.CurrentSession().Current;
    const WindowRecord& committed = project.Window(editor.Selection().WndNumber);
    if (window.SizeMode == 1 && committed.ImageCount() > 0) {
        const fs::path image = StoredFileIn(folder, committed.Image(1).Image.ImageFile.Visible(), ".bmp");
        // An unreadable bitmap keeps the width and height that were already stored.
        if (const std::optional<BitmapHeader> header = ReadBitmapHeader(image)) {
            window.WindowWidth = header->Width;
            window.WindowHeight = header->Height;
        }
    }
    // The cut counts bytes, not characters: a 200-byte title keeps its first 119 bytes.
    window.WindowTitle.AssignCaption(
        std::string_view(texts.Title).substr(0, std::min<std::size_t>(texts.Title.size(), 119)));
    editor.CommitWindowPage(CopyTypeAndSize);
    return true;
}

void SaveWindowClassData(EditorSession& editor) {
    editor.CommitWindowPage(CopyClassData);
}

// The font texts are passed as strings even for a classic window, whose page sends its stored
// values back through the same check.
bool SaveWindowStyles(EditorSession& editor, std::string_view fontHeight, std::string_view fontName,
                      SaveTimeFields& fields) {
    const std::optional<int> size = fields.Integer(
        kDialogFontSizeField, fontHeight,
        {"Fill the field for font height value, please...", "Check out the field for font height value, please..."});
    // Only the height is checked here; the name is taken as given, cut to its first 63 bytes.
    if (!size) return false;
    WindowRecord& window = editor.Working<WindowRecord>();
    window.DialogFontSize = *size;
    window.DialogFontName.AssignCaption(fontName.substr(0, std::min<std::size_t>(fontName.size(), 63)));
    editor.CommitWindowPage(CopyStyles);
    return true;
}

// In size mode 1 the image fixes the size, so only the position is taken and SizeMode stays 1.
// Otherwise the window switches to manual size 0 with the previewed width and height.
void TakePlacement(WindowRecord& window, const preview::Geometry& placed) {
    window.XLeft = placed.X;
    window.YTop = placed.Y;
    window.PlacementMode = 1;
    if (window.SizeMode == 1) return;
    window.WindowWidth = placed.Width;
    window.WindowHeight = placed.Height;
    window.SizeMode = 0;
}

// Commands outside the three colour commands leave the brush unchanged.
void ChooseWindowBackground(WindowRecord& window, int command, Ui& ui) {
    switch (command) {
        case kCmdSystemColor:
            if (const auto chosen = PickOrSayCanceled(
                    ui, ListPicker::SystemColour, "Select system color",
                    PreselectedEntry(ColourKind::System, window.BrushKind, window.BrushValue), kBackgroundCaption)) {
                window.BrushKind = static_cast<int>(ColourKind::System);
                window.BrushValue = *chosen;
            }
            break;
        case kCmdCustomColor:
            if (const auto colour =
                    ui.ChooseColour("Select new background color", window.BrushKind == 1 ? window.BrushValue : 0)) {
                window.BrushKind = static_cast<int>(ColourKind::Custom);
                window.BrushValue = *colour;
            } else {
                ui.ShowMessage(kCanceled, kBackgroundCaption, MessageStyle::Notice);
            }
            break;
        case kCmdSystemBrush:
            if (const auto chosen = PickOrSayCanceled(
                    ui, ListPicker::SystemBrush, "Select system brush",
                    PreselectedEntry(ColourKind::Brush, window.BrushKind, window.BrushValue), kBackgroundCaption)) {
                window.BrushKind = static_cast<int>(ColourKind::Brush);
                window.BrushValue = *chosen;
            }
            break;
        default:
            break;
    }
}

void ChooseWindowIcon(WindowRecord& window, int windowNumber, bool small, int command, const fs::path& folder, Ui& ui) {
    // References to the large or small pair, so one body serves both icon menus.
    std::int32_t& kind = small ? window.SmallIconKind : window.IconKind;
    PathText& file = small ? window.SmallIconFile : window.IconFile;
    switch (command) {
        case kCmdStandardIcon:
        case kCmdStandardSmallIcon: {
            // Only kinds 1 to 6 have an entry in the standard list to preselect; 0 (custom file)
            // and 7 (none) open it with nothing selected.
            const std::optional<int> current = kind >= 1 && kind <= 6 ? std::optional<int>(kind) : std::nullopt;
            if (const auto chosen = PickOrSayCanceled(ui, ListPicker::StandardIcon, "Select new standard icon", current,
                                                      "New window icon selection...")) {
                kind = *chosen;
            }
            break;
        }
        case kCmdCustomIcon:
        case kCmdCustomSmallIcon: {
            // The file name is fixed per window and icon size, so a new custom icon overwrites
            // that window's earlier one.
            const std::string name = small ? WindowSmallIconName(windowNumber) : WindowIconName(windowNumber);
            if (!CopyPictureFile(ui, "Select new icon", "Icons (*.ico)|*.ico||", "New icon selection...", folder, name,
                                 ".ico")) {
                break;
            }
            // Kind 0 marks a custom file, whose stem is stored in the record; the extension is
            // added again when the file is loaded.
            kind = 0;
            file.Assign(name);
            ui.ShowMessage(small ? "Window small icon was copied..." : "Window icon was copied...",
                           "New window icon selection...", MessageStyle::Notice);
            break;
        }
        case kCmdNoIcon:
            // Kind 7 is set only for the large icon; for the small icon this command leaves the
            // record as it is.
            if (!small) kind = 7;
            break;
        default:
            break;
    }
}

void ChooseWindowCursor(WindowRecord& window, int windowNumber, int command, const fs::path& folder, Ui& ui) {
    switch (command) {
        case kCmdStandardCursor: {
            const int kind = window.CursorKind;
            // Standard cursors are kinds 1 to 13, 0 is a custom file and 14 is no cursor.
            const std::optional<int> current = kind >= 1 && kind <= 13 ? std::optional<int>(kind) : std::nullopt;
            if (const auto chosen = PickOrSayCanceled(ui, ListPicker::StandardCursor, "Select new standard cursor",
                                                      current, "New window cursor selection...")) {
                window.CursorKind = *chosen;
            }
            break;
        }
        case kCmdCustomCursor: {
            const std::string name = WindowCursorName(windowNumber);
            if (!CopyPictureFile(ui, "Select new cursor", "Cursors (*.cur)|*.cur||", "New cursor selection...", folder,
                                 name, ".cur")) {
                break;
            }
            window.CursorKind = 0;
            window.CursorFile.Assign(name);
            ui.ShowMessage("Window cursor was copied...", "New cursor icon selection...", MessageStyle::Notice);
            break;
        }
        case kCmdNoCursor:
            window.CursorKind = 14;
            break;
        default:
            break;
    }
}

// Success and "nothing to do" both return nullopt, so a window that already has images is left as
// it is.
std::optional<std::string> ProvideSizeImage(Project& project, int windowNumber, const fs::path& programFolder,
                                            const fs::path& folder) {
    WindowRecord& window = project.Window(windowNumber);
    if (window.ImageCount() > 0) return std::nullopt;
    // The template ships in the program's folder, not the project's.
    const fs::path source = programFolder / "Templates" / "WND_BACKGROUND.bmp";
    const std::string name = BackgroundImageName(windowNumber, 1);
    // The template is read before anything is written, so an unreadable template leaves the
    // project's folder unchanged.
    const std::optional<BitmapHeader> header = ReadBitmapHeader(source);
    if (!header) return "The template image \"" + Utf8FromPath(source) + "\" cannot be read.";
    const fs::path target = StoredFileIn(folder, name, ".bmp");
    // The existing target is kept before it is overwritten; a refusal stops the whole step.
    if (!KeepBeforeChange(target)) return kFileChangeRefused;
    if (const std::error_code failed = CopyFileAtomically(source, target)) {
        return "The template image could not be copied into the project: " + failed.message();
    }
    // The record takes the template's width and height from the header read above.
    BackgroundImageRecord image = NewBackgroundImage(windowNumber, 1, *header);
    image.PlacementMode = 0;  // the window is the image's size: the image is its whole client area
    if (!window.Images.Add(image)) return "Maximal number of background images was achieved...";
    return std::nullopt;
}

// Without an image there is nothing to replace, so the button does nothing.
void ReplaceSizeImage(Project& project, int windowNumber, const fs::path& folder, Ui& ui) {
    WindowRecord& window = project.Window(windowNumber);
    if (window.ImageCount() == 0) return;
    BackgroundImageRecord& image = window.Image(1);
    const fs::path target = StoredFileIn(folder, image.Image.ImageFile.Visible(), ".bmp");
    // A declined question or failed replacement leaves the stored size as it was.
    if (!ReplaceBitmap(target, kWindowImageTexts, ui)) return;
    // If the new file cannot be read back, the old dimensions stay in the record.
    if (const std::optional<BitmapHeader> header = ReadBitmapHeader(target)) {
        image.Image.ImageWidth = header->Width;
        image.Image.ImageHeight = header->Height;
    }
}

}  // namespace gux
