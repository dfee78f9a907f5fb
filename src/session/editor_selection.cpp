/*
 * Turns the property editor's selections into the names used in the history's steps and into
 * structure-tree item codes, and turns codes back into selections. The fixed codes 0 to 4 stand
 * for the program, the wallpaper, its image and the two window kinds. Any other code packs a kind,
 * a window and a number into one int: ContentItemCode multiplies them out and DecodeItemCode takes
 * them apart again with division and remainder. For example, Button (5) in window 2, number 3
 * gives 5 002 003, which decodes back to {Button, 2, 3}.
 */
#include "session/editor_selection.h"

#include <cstdio>

#include "model/new_controls.h"
#include "model/window_names.h"

namespace gux {
namespace {

constexpr int kKindFactor = 1'000'000;
constexpr int kWindowFactor = 1'000;

}  // namespace

EditorSelection WindowSelection(const Project& project, int wndNumber) {
    // A nonzero application type is taken as dialog-based, so the window opens as a DialogWindow
    // rather than a Window.
    const bool dialogBased = project.Parameters.ApplicationType != 0;
    return {dialogBased ? ElementKind::DialogWindow : ElementKind::Window, wndNumber, 0};
}

std::string ControlName(ElementKind kind, int number) {
    // Any kind other than Button, Static or EditBox gets the listbox prefix.
    const char* prefix = kind == ElementKind::Button   ? "Button_"
                         : kind == ElementKind::Static ? "Static_"
                         : kind == ElementKind::EditBox ? "EditBox_"
                                                        : "Listbox_";
    // 24 bytes hold the longest prefix (8 characters), any int's digits and sign (up to 11) and
    // the terminator, so nothing is cut; %03d pads 2 to "002", and numbers of 1000 or more print
    // in full.
    char text[24];
    std::snprintf(text, sizeof text, "%s%03d", prefix, number);
    return text;
}

std::string ElementName(const EditorSelection& selection) {
    switch (selection.Kind) {
        case ElementKind::Program:
            return "the program";
        case ElementKind::Wallpaper:
            return "the wallpaper";
        case ElementKind::BackgroundImage:
            // The wallpaper's image is selected with window 0, as DecodeItemCode produces for its
            // fixed code.
            if (selection.WndNumber == 0) return "the wallpaper's image";
            return BackgroundImageName(selection.WndNumber, selection.ControlNumber);
        case ElementKind::Window:
        case ElementKind::DialogWindow:
            return WindowName(selection.WndNumber);
        default:
            return ControlName(selection.Kind, selection.ControlNumber) + " of " + WindowName(selection.WndNumber);
    }
}

int ContentItemCode(ElementKind kind, int wndNumber, int number) {
    return static_cast<int>(kind) * kKindFactor + wndNumber * kWindowFactor + number;
}

EditorSelection DecodeItemCode(int code) {
    switch (code) {
        case kProgramItemCode:
            return {ElementKind::Program, 0, 0};
        case kWallpaperItemCode:
            return {ElementKind::Wallpaper, 0, 0};
        case kWallpaperImageItemCode:
            return {ElementKind::BackgroundImage, 0, 1};
        // Window items open window 1, the single window that projects have.
        case kWindowItemCode:
            return {ElementKind::Window, 1, 0};
        case kDialogWindowItemCode:
            return {ElementKind::DialogWindow, 1, 0};
        default:
            return {static_cast<ElementKind>(code / kKindFactor), (code % kKindFactor) / kWindowFactor,
                    code % kWindowFactor};
    }
}

}  // namespace gux
