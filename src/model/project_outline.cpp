/*
 * Turns a project and its menu bars into indented plain-text outlines, built in a string stream
 * and returned as a string. OutlineProject writes the program parameters and the wallpaper. It
 * then walks windows 1 to WindowCount, giving each window's type, size and control counts, its
 * image file names, and one line per control through OutlineControls. OutlineMenus gives one
 * header per window menu bar and walks its entries through OutlineMenuEntries, which recurses into
 * submenus. Neither function changes what it is given, and every fixed-width text goes through
 * Visible() before it is printed.
 */
#include "model/project_outline.h"

#include <sstream>

namespace gux {
namespace {

// Any stored value other than 0, 1 or 2 gives "unknown window type", so an odd value in a file
// still outlines rather than failing.
const char* WindowTypeName(int type) {
    switch (type) {
        case 0:
            return "standard window";
        case 1:
            return "modeless dialog";
        case 2:
            return "modal dialog";
        default:
            return "unknown window type";
    }
}

// Numbers the lines from 1 within each call, so every kind starts again at 1. Example: two buttons
// and one static give "Button 1", "Button 2", then "Static 1". The caption comes from captionOf;
// the text after the dash is always the record's Description.
void OutlineControls(std::ostringstream& out, const char* kind, const auto& records, auto captionOf) {
    int number = 0;
    for (const auto& record : records) {
        out << "    " << kind << ' ' << ++number << ": \"" << captionOf(record) << "\" - "
            << record.Description.Visible() << '\n';
    }
}

void OutlineMenuEntries(std::ostringstream& out, const std::vector<MenuEntry>& entries, int depth) {
    // Two spaces per level. OutlineMenus starts at depth 2, so top-level entries get four spaces,
    // a submenu's entries six, and a nested submenu's entries eight.
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    for (const MenuEntry& entry : entries) {
        switch (entry.Kind) {
            case MenuEntryKind::Separator:
                out << indent << "----\n";
                break;
            case MenuEntryKind::Submenu:
                out << indent << "Menu \"" << entry.Caption << "\"\n";
                // The submenu's own entries follow its header one level deeper, so nesting in the
                // output follows nesting in the menu.
                OutlineMenuEntries(out, entry.Entries, depth + 1);
                break;
            case MenuEntryKind::Item:
                out << indent << "Item " << entry.Number << ": \"" << entry.Caption << '"';
                // The optional parts are appended only when they are set, and always in this
                // order: shortcut, checked, disabled, exit, description.
                if (!entry.Shortcut.empty()) out << ", " << entry.Shortcut;
                if (entry.Checked) out << ", checked";
                if (entry.Disabled) out << ", disabled";
                if (entry.Exit) out << ", closes window 1";
                if (!entry.Description.empty()) out << " - " << entry.Description;
                out << '\n';
                break;
        }
    }
}

}  // namespace

std::string OutlineMenus(const ProjectMenus& menus) {
    std::ostringstream out;
    for (const WindowMenu& menu : menus.Windows) {
        out << "  Menu bar of window " << menu.Window << ": " << MenuItemCount(menu) << " items\n";
        OutlineMenuEntries(out, menu.Bar, 2);
    }
    return out.str();
}

std::string OutlineProject(const Project& project) {
    const ProgramParameters& parameters = project.Parameters;
    std::ostringstream out;
    // Only ApplicationType 1 prints "dialog-based"; 0 and every other value print "classic".
    out << "Project:     " << parameters.ApplicationName.Visible() << '\n'
        << "Description: " << parameters.Description.Visible() << '\n'
        << "Designer:    " << parameters.Designer.Visible() << '\n'
        << "Created:     " << parameters.Created.Visible() << '\n'
        << "Type:        " << (parameters.ApplicationType == 1 ? "dialog-based" : "classic") << '\n';
    if (parameters.WallpaperPresent != 0) {
        const WallpaperRecord& wallpaper = parameters.Wallpaper;
        out << "Wallpaper:   present";
        // The stored name is printed with ".bmp" added to it. The image part appears only when
        // ImagePresent is nonzero.
        if (wallpaper.ImagePresent != 0) out << ", image \"" << wallpaper.Image.ImageFile.Visible() << ".bmp\"";
        out << '\n';
    } else {
        out << "Wallpaper:   none\n";
    }
    out << "Windows:     " << project.WindowCount() << '\n';
    // Counts from 1 because Project::Window takes 1-based numbers and throws std::out_of_range
    // outside 1 to WindowCount().
    for (int number = 1; number <= project.WindowCount(); ++number) {
        const WindowRecord& window = project.Window(number);
        out << "  Window " << number << ": \"" << window.WindowTitle.Visible() << "\", "
            << WindowTypeName(window.WindowType) << ", " << window.WindowWidth << " x " << window.WindowHeight << ", "
            << window.ImageCount() << " images, " << window.ButtonCount() << " buttons, " << window.StaticCount()
            << " statics, " << window.EditBoxCount() << " edit boxes, " << window.ListBoxCount() << " listboxes\n";
        for (int i = 1; i <= window.ImageCount(); ++i) {
            out << "    Image " << i << ": \"" << window.Image(i).Image.ImageFile.Visible() << ".bmp\"\n";
        }
        // One generic lambda serves buttons, statics and edit boxes, which all have Text. List
        // boxes have no Text, so their caption is DirPath.
        const auto text = [](const auto& record) { return record.Text.Visible(); };
        OutlineControls(out, "Button", window.Buttons, text);
        OutlineControls(out, "Static", window.Statics, text);
        OutlineControls(out, "Edit box", window.EditBoxes, text);
        OutlineControls(out, "Listbox", window.ListBoxes,
                        [](const ListBoxRecord& record) { return record.DirPath.Visible(); });
    }
    return out.str();
}

}  // namespace gux
