/*
 * Turns a project into the flat item list of the structure tree and finds items in that list. Each
 * item stores its parent's index, so a parent always comes before its children. The program,
 * wallpaper and window items share fixed codes, while a content item gets ContentItemCode of its
 * kind, window number and 1-based number. ItemToSelect and ItemShowing map a code or an editor
 * selection back to an index, falling back to 0, the program item.
 */
#include "shell/structure_tree_items.h"

namespace gux {
namespace {

int Append(std::vector<StructureTreeItem>& items, int parent, std::string text, TreeImage image, int code) {
    items.push_back({parent, std::move(text), image, code});
    // Returns the new item's index, which later items use as their parent.
    return static_cast<int>(items.size()) - 1;
}

void AppendContents(std::vector<StructureTreeItem>& items, int parent, int wndNumber, const char* text, TreeImage image,
                    ElementKind kind, int count) {
    // Numbers run from 1 to count; a count of 0 adds nothing.
    for (int number = 1; number <= count; ++number) {
        Append(items, parent, text, image, ContentItemCode(kind, wndNumber, number));
    }
}

}  // namespace

std::vector<StructureTreeItem> StructureTreeItems(const Project& project) {
    const ProgramParameters& parameters = project.Parameters;
    std::vector<StructureTreeItem> items;
    // The program item is index 0 with parent -1, the root that every fallback selects.
    const int program = Append(items, -1, "GUX Program - " + std::string(parameters.ApplicationName.Visible()),
                               TreeImage::Program, kProgramItemCode);
    // The wallpaper item appears only when WallpaperPresent is nonzero, and its image only beneath
    // it.
    if (parameters.WallpaperPresent != 0) {
        const int wallpaper = Append(items, program, "GUX Wallpaper", TreeImage::Wallpaper, kWallpaperItemCode);
        if (parameters.Wallpaper.ImagePresent != 0) {
            Append(items, wallpaper, "GUX Background Image", TreeImage::Image, kWallpaperImageItemCode);
        }
    }
    // A nonzero ApplicationType makes every window a dialog window, with that picture and code.
    const bool dialogBased = parameters.ApplicationType != 0;
    // Windows are numbered from 1, as the WndNumber in the content codes is.
    for (int w = 1; w <= project.WindowCount(); ++w) {
        const WindowRecord& window = project.Window(w);
        const int item = Append(items, program, "GUX Window", dialogBased ? TreeImage::DialogWindow : TreeImage::Window,
                                dialogBased ? kDialogWindowItemCode : kWindowItemCode);
        AppendContents(items, item, w, "GUX Background Image", TreeImage::Image, ElementKind::BackgroundImage,
                       window.ImageCount());
        AppendContents(items, item, w, "GUX Button", TreeImage::Button, ElementKind::Button, window.ButtonCount());
        AppendContents(items, item, w, "GUX Static Control", TreeImage::Static, ElementKind::Static,
                       window.StaticCount());
        AppendContents(items, item, w, "GUX Edit Box", TreeImage::EditBox, ElementKind::EditBox, window.EditBoxCount());
        AppendContents(items, item, w, "GUX Listbox", TreeImage::ListBox, ElementKind::ListBox, window.ListBoxCount());
    }
    return items;
}

int ItemToSelect(const std::vector<StructureTreeItem>& items, int code) {
    // The search runs from the end, so it returns the last item with the code; all window items
    // share one code, so the last window wins.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        if (items[static_cast<std::size_t>(i)].Code == code) return i;
    }
    // Not found: the program item.
    return 0;
}

int ItemShowing(const std::vector<StructureTreeItem>& items, const EditorSelection& selection) {
    switch (selection.Kind) {
        case ElementKind::Program:
            return 0;
        case ElementKind::Wallpaper:
            return ItemToSelect(items, kWallpaperItemCode);
        case ElementKind::BackgroundImage:
            // A background image with window number 0 is the wallpaper's; any other goes to the
            // content-code search below.
            if (selection.WndNumber == 0) return ItemToSelect(items, kWallpaperImageItemCode);
            break;
        case ElementKind::Window:
        case ElementKind::DialogWindow: {
            // Window items share one code, so window n is found by counting: with three windows,
            // WndNumber 2 is the second window item in list order.
            int windows = 0;
            for (std::size_t i = 0; i < items.size(); ++i) {
                const int code = items[i].Code;
                if ((code == kWindowItemCode || code == kDialogWindowItemCode) && ++windows == selection.WndNumber) {
                    return static_cast<int>(i);
                }
            }
            // A window number beyond the count of windows gives the program item.
            return 0;
        }
        default:
            break;
    }
    // A content element is found by its own code; the second button of window 1, for example, by
    // ContentItemCode(Button, 1, 2).
    return ItemToSelect(items, ContentItemCode(selection.Kind, selection.WndNumber, selection.ControlNumber));
}

}  // namespace gux
