/*
 * Builds the resource script of the generated project, together with the list of files to copy
 * beside it. BuildResourceScript writes the fixed head, then passes the embedded project file, the
 * wallpaper, and each window's icons, cursor, background images, buttons and statics through one
 * ScriptBuilder. That builder drops a second resource line of the same type and name, and a second
 * copy of the same file name, comparing names without regard to case. The menus and their
 * accelerator tables then go straight into the text, and closing preprocessor lines end it.
 */
#include "generator/resource_script.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <utility>

#include "generator/generate_cvf_project.h"

namespace gux {
namespace {

// Each type is padded to eight characters, so the memory option that follows starts in the same
// column for every type.
constexpr std::string_view kIcon = "ICON    ";
constexpr std::string_view kCursor = "CURSOR  ";
constexpr std::string_view kBitmap = "BITMAP  ";

// Resource and file names are case-insensitive on Windows.
std::string Folded(std::string_view name) {
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return folded;
}

// Shared by every Add function of one script, so duplicates are caught across windows, buttons and
// statics alike.
class ScriptBuilder {
public:
    explicit ScriptBuilder(ResourceScript& script) : script_(script) {}

    // A resource line: name, type, memory option and quoted file name in their columns. A resource of the
    // same type and name is written once: the resource compiler refuses duplicates.
    void Line(std::string_view name, std::string_view type, std::string_view file) {
        // The key is the type together with the folded name, so "ok" and "OK" as icons give one
        // line, while an icon and a bitmap of the same name give two.
        if (!lines_.emplace(type, Folded(name)).second) return;
        const std::string quoted = std::string("\"").append(file).append("\"");
        script_.Text.Line(Column{name, 24}, type, "DISCARDABLE     ", Column{quoted, 30});
    }

    // Copying is kept apart from naming, since some files are copied but never named in the
    // script. Examples are the wallpaper bitmap and background images that are not loaded from the
    // resources.
    void Copy(ImageCopy::Folder from, std::string fileName) {
        if (copies_.insert(Folded(fileName)).second) script_.Copies.push_back({from, std::move(fileName)});
    }

    // A file of the project folder that is copied and named in the script.
    void Embed(const PathText& bareName, std::string_view extension, std::string_view type) {
        const std::string name = FreeText(bareName);
        const std::string file = name + std::string(extension);
        Copy(ImageCopy::Folder::Project, file);
        Line(name, type, file);
    }

private:
    ResourceScript& script_;
    // Holds the type views as passed in; every caller passes the constants above or a string
    // literal.
    std::set<std::pair<std::string_view, std::string>> lines_;
    std::set<std::string> copies_;
};

void WriteHead(TextFileWriter& text, std::string_view targetName) {
    text.Line("//Microsoft Developer Studio generated resource script.");
    text.Line("//");
    text.Line("#include \"resource.h\"");
    text.Line("#define APSTUDIO_READONLY_SYMBOLS");
    text.Line("#include \"afxres.h\"");
    text.Line("#undef APSTUDIO_READONLY_SYMBOLS");
    text.Line("#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)");
    text.Line("#ifdef _WIN32");
    text.Line("LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US");
    text.Line("#pragma code_page(1252)");
    text.Line("#endif //_WIN32");
    // The manifest is named after the target, e.g. a targetName of "Demo" gives
    // "Demo.exe.manifest".
    text.Line("CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"", targetName, ".exe.manifest\"");
}

void AddWallpaper(ScriptBuilder& builder, const ProgramParameters& parameters) {
    if (parameters.WallpaperPresent == 0) return;
    // GUX_W.ico comes from the libraries folder, while the wallpaper bitmap comes from the project
    // folder. The bitmap is copied whenever its image is present, but it is named as WALLPAPER
    // only when LoadFromResource is set.
    builder.Copy(ImageCopy::Folder::Libraries, "GUX_W.ico");
    builder.Line("GUX_W", kIcon, "GUX_W.ico");
    const WallpaperRecord& wallpaper = parameters.Wallpaper;
    if (wallpaper.ImagePresent == 0) return;
    builder.Copy(ImageCopy::Folder::Project, "Wallpaper.bmp");
    if (wallpaper.Image.LoadFromResource != 0) builder.Line("WALLPAPER", kBitmap, "Wallpaper.bmp");
}

void AddButton(ScriptBuilder& builder, const ButtonRecord& button) {
    if (button.ImageKind == 0) return;
    // With ButtonKind 1, an icon is embedded only for ImageKind 1 with StdIcon 0, and a bitmap for
    // ImageKind 2. With ButtonKind 2, a bitmap is embedded for each image slot. Every other
    // combination adds nothing.
    if (button.ButtonKind == 1 && button.ImageKind == 1 && button.StdIcon == 0) {
        builder.Embed(button.ImageFile(), ".ico", kIcon);
    } else if (button.ButtonKind == 1 && button.ImageKind == 2) {
        builder.Embed(button.ImageFile(), ".bmp", kBitmap);
    } else if (button.ButtonKind == 2) {
        for (const ImageSlot& slot : button.ImageSlots) builder.Embed(slot.Image.ImageFile, ".bmp", kBitmap);
    }
}

void AddStatic(ScriptBuilder& builder, const StaticRecord& control) {
    // Statics whose StaticKind is not 2, or whose ImageKind is 0, add no resource.
    if (control.ImageKind == 0 || control.StaticKind != 2) return;
    if (control.ImageKind == 1 && control.StdIcon == 0) {
        builder.Embed(control.ImageFile(), ".ico", kIcon);
    } else if (control.ImageKind == 2) {
        builder.Embed(control.ImageFile(), ".bmp", kBitmap);
    }
}

void AddWindow(ScriptBuilder& builder, const WindowRecord& window) {
    // Each of the three files is embedded only when its kind is 0. The same file named as both
    // icon and small icon gives one copy and one line.
    if (window.IconKind == 0) builder.Embed(window.IconFile, ".ico", kIcon);
    if (window.SmallIconKind == 0) builder.Embed(window.SmallIconFile, ".ico", kIcon);
    if (window.CursorKind == 0) builder.Embed(window.CursorFile, ".cur", kCursor);
    // Window images are numbered from 1 to ImageCount.
    for (int number = 1; number <= window.ImageCount(); ++number) {
        // A background image not loaded from the resources is loaded from the program's folder at run time.
        const ImageBlock& image = window.Image(number).Image;
        const std::string name = FreeText(image.ImageFile);
        builder.Copy(ImageCopy::Folder::Project, name + ".bmp");
        if (image.LoadFromResource != 0) builder.Line(name, kBitmap, name + ".bmp");
    }
    for (int number = 1; number <= window.ButtonCount(); ++number) AddButton(builder, window.Button(number));
    for (int number = 1; number <= window.StaticCount(); ++number) AddStatic(builder, window.Static(number));
}

// A text in double quotes as the resource compiler reads it: a quote is doubled, and a backslash, which would start
// an escape, is written as two.
std::string Quoted(std::string_view text) {
    // E.g. Say "hi" gives "Say ""hi""", and C:\x gives "C:\\x".
    std::string quoted("\"");
    for (const char c : text) {
        if (c == '"') quoted += "\"\"";
        else if (c == '\\') quoted += "\\\\";
        else quoted += c;
    }
    return quoted + "\"";
}

std::string Indent(int depth) {
    // Four blanks per level, e.g. depth 2 gives eight.
    return std::string(static_cast<std::size_t>(depth) * 4, ' ');
}

void WriteMenuEntries(TextFileWriter& text, const std::vector<MenuEntry>& entries, int depth) {
    const std::string indent = Indent(depth);
    for (const MenuEntry& entry : entries) {
        switch (entry.Kind) {
            case MenuEntryKind::Separator:
                text.Line(indent, "MENUITEM SEPARATOR");
                break;
            case MenuEntryKind::Submenu:
                text.Line(indent, "POPUP ", Quoted(entry.Caption));
                text.Line(indent, "BEGIN");
                // A submenu's entries are written one level deeper, between its own BEGIN and END.
                WriteMenuEntries(text, entry.Entries, depth + 1);
                // The resource compiler makes an empty POPUP a plain item of command 0: a separator keeps it a
                // submenu.
                if (entry.Entries.empty()) text.Line(Indent(depth + 1), "MENUITEM SEPARATOR");
                text.Line(indent, "END");
                break;
            case MenuEntryKind::Item: {
                // The shortcut follows the caption behind the escape of a TAB, which right-aligns it in the menu.
                std::string label = Quoted(entry.Caption);
                // The insertion point is just before the closing quote. E.g. caption Open with
                // shortcut Ctrl+O gives "Open\tCtrl+O", where \t is a backslash and t for the
                // resource compiler to read.
                if (!entry.Shortcut.empty()) label.insert(label.size() - 1, "\\t" + entry.Shortcut);
                // The same MenuCommandId is used for the accelerator below, so the key and the
                // menu item send one command.
                text.Line(indent, "MENUITEM ", label, ", ", MenuCommandId(entry),
                          entry.Checked ? ", CHECKED" : "", entry.Disabled ? ", GRAYED" : "");
                break;
            }
        }
    }
}

// The key of an accelerator: a letter or digit as itself in quotes, any other key by its virtual-key code, so
// that the script needs no header for the VK_ names.
std::string AcceleratorKey(const MenuShortcut& shortcut) {
    const bool letterOrDigit = (shortcut.VirtualKey >= 'A' && shortcut.VirtualKey <= 'Z') ||
                               (shortcut.VirtualKey >= '0' && shortcut.VirtualKey <= '9');
    // E.g. a VirtualKey of 'S' gives "S" in quotes, and a code of 112 gives 0x70.
    if (letterOrDigit) return std::string("\"") + static_cast<char>(shortcut.VirtualKey) + "\"";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(shortcut.VirtualKey));
    return hex;
}

void WriteAccelerators(TextFileWriter& text, const WindowMenu& menu) {
    std::vector<std::pair<const MenuShortcut*, int>> keys;
    // Items are numbered from 1. An item without a shortcut, or one whose shortcut
    // FindMenuShortcut does not return, is skipped, so an unknown shortcut shows in the menu
    // caption but has no key.
    for (int number = 1; number <= MenuItemCount(menu); ++number) {
        const MenuEntry* item = FindMenuItem(menu, number);
        if (item == nullptr || item->Shortcut.empty()) continue;
        if (const MenuShortcut* shortcut = FindMenuShortcut(item->Shortcut)) keys.emplace_back(shortcut, MenuCommandId(*item));
    }
    // A menu with no usable shortcut gets no accelerator table at all.
    if (keys.empty()) return;
    // The table's name carries the window number, e.g. window 2 gives GUX_ACCEL_2, matching
    // GUX_MENU_2 above it.
    text.Line("GUX_ACCEL_", menu.Window, " ACCELERATORS DISCARDABLE");
    text.Line("BEGIN");
    for (const auto& [shortcut, command] : keys) {
        text.Line(Indent(1), AcceleratorKey(*shortcut), ", ", command, ", VIRTKEY", shortcut->Control ? ", CONTROL" : "",
                  shortcut->Shift ? ", SHIFT" : "", shortcut->Alt ? ", ALT" : "");
    }
    text.Line("END");
}

void AddMenus(TextFileWriter& text, const ProjectMenus& menus) {
    // The menus are written in the order of menus.Windows, each followed by its own accelerator
    // table. They bypass ScriptBuilder, so nothing here is deduplicated.
    for (const WindowMenu& menu : menus.Windows) {
        text.Line("GUX_MENU_", menu.Window, " MENU DISCARDABLE");
        text.Line("BEGIN");
        WriteMenuEntries(text, menu.Bar, 1);
        text.Line("END");
        WriteAccelerators(text, menu);
    }
}

}  // namespace

ResourceScript BuildResourceScript(const Project& project, const ProjectMenus& menus, std::string_view targetName) {
    ResourceScript script;
    WriteHead(script.Text, targetName);
    ScriptBuilder builder(script);
    // The embedded project file is only named here, with no Copy entry, so it does not appear in
    // script.Copies.
    builder.Line("GUI_DATA", "GUXFILE ", kEmbeddedProjectFileName);
    AddWallpaper(builder, project.Parameters);
    for (int number = 1; number <= project.WindowCount(); ++number) AddWindow(builder, project.Window(number));
    AddMenus(script.Text, menus);
    // This closes the #if opened in WriteHead; the #ifndef pair after it is empty.
    script.Text.Line("#endif    // English (U.S.) resources");
    script.Text.Line("#ifndef APSTUDIO_INVOKED");
    script.Text.Line("#endif    // not APSTUDIO_INVOKED");
    return script;
}

}  // namespace gux
