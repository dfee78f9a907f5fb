#include "generator/resource_script.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "generator/generate_cvf_project.h"

namespace gux {
namespace {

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

class ScriptBuilder {
public:
    explicit ScriptBuilder(ResourceScript& script) : script_(script) {}

    // A resource line: name, type, memory option and quoted file name in their columns. A resource of the
    // same type and name is written once: the resource compiler refuses duplicates.
    void Line(std::string_view name, std::string_view type, std::string_view file) {
        if (!lines_.emplace(type, Folded(name)).second) return;
        const std::string quoted = std::string("\"").append(file).append("\"");
        script_.Text.Line(Column{name, 24}, type, "DISCARDABLE     ", Column{quoted, 30});
    }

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
    text.Line("CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"", targetName, ".exe.manifest\"");
}

void AddWallpaper(ScriptBuilder& builder, const ProgramParameters& parameters) {
    if (parameters.WallpaperPresent == 0) return;
    builder.Copy(ImageCopy::Folder::Libraries, "GUX_W.ico");
    builder.Line("GUX_W", kIcon, "GUX_W.ico");
    const WallpaperRecord& wallpaper = parameters.Wallpaper;
    if (wallpaper.ImagePresent == 0) return;
    builder.Copy(ImageCopy::Folder::Project, "Wallpaper.bmp");
    if (wallpaper.Image.LoadFromResource != 0) builder.Line("WALLPAPER", kBitmap, "Wallpaper.bmp");
}

void AddButton(ScriptBuilder& builder, const ButtonRecord& button) {
    if (button.ImageKind == 0) return;
    if (button.ButtonKind == 1 && button.ImageKind == 1 && button.StdIcon == 0) {
        builder.Embed(button.ImageFile(), ".ico", kIcon);
    } else if (button.ButtonKind == 1 && button.ImageKind == 2) {
        builder.Embed(button.ImageFile(), ".bmp", kBitmap);
    } else if (button.ButtonKind == 2) {
        for (const ImageSlot& slot : button.ImageSlots) builder.Embed(slot.Image.ImageFile, ".bmp", kBitmap);
    }
}

void AddStatic(ScriptBuilder& builder, const StaticRecord& control) {
    if (control.ImageKind == 0 || control.StaticKind != 2) return;
    if (control.ImageKind == 1 && control.StdIcon == 0) {
        builder.Embed(control.ImageFile(), ".ico", kIcon);
    } else if (control.ImageKind == 2) {
        builder.Embed(control.ImageFile(), ".bmp", kBitmap);
    }
}

void AddWindow(ScriptBuilder& builder, const WindowRecord& window) {
    if (window.IconKind == 0) builder.Embed(window.IconFile, ".ico", kIcon);
    if (window.SmallIconKind == 0) builder.Embed(window.SmallIconFile, ".ico", kIcon);
    if (window.CursorKind == 0) builder.Embed(window.CursorFile, ".cur", kCursor);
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

}  // namespace

ResourceScript BuildResourceScript(const Project& project, std::string_view targetName) {
    ResourceScript script;
    WriteHead(script.Text, targetName);
    ScriptBuilder builder(script);
    builder.Line("GUI_DATA", "GUXFILE ", kEmbeddedProjectFileName);
    AddWallpaper(builder, project.Parameters);
    for (int number = 1; number <= project.WindowCount(); ++number) AddWindow(builder, project.Window(number));
    script.Text.Line("#endif    // English (U.S.) resources");
    script.Text.Line("#ifndef APSTUDIO_INVOKED");
    script.Text.Line("#endif    // not APSTUDIO_INVOKED");
    return script;
}

}  // namespace gux
