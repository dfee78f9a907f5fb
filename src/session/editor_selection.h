#pragma once

#include <string>

#include "model/records.h"

namespace gux {

// The kinds of element that the property editor opens.
enum class ElementKind {
    Program = 0,
    Wallpaper = 1,
    BackgroundImage = 2,
    Window = 3,
    DialogWindow = 4,  // the window of a dialog-based application
    Button = 5,
    Static = 6,
    EditBox = 7,
    ListBox = 8,
};

// Which element is open in the property editor.
struct EditorSelection {
    ElementKind Kind = ElementKind::Program;
    int WndNumber = 0;      // 0 for the program and the wallpaper
    int ControlNumber = 0;  // button, static, edit box, listbox or image number; 0 where not applicable

    friend bool operator==(const EditorSelection&, const EditorSelection&) = default;
};

// Structure tree item codes. The program, the wallpaper, its image and the windows have fixed codes
// 0 to 4; window contents are kind x 1 000 000 + window x 1 000 + number, wide enough for the
// 100th control of a kind in the 100th window.
inline constexpr int kProgramItemCode = 0;
inline constexpr int kWallpaperItemCode = 1;
inline constexpr int kWallpaperImageItemCode = 2;
inline constexpr int kWindowItemCode = 3;
inline constexpr int kDialogWindowItemCode = 4;

// Window `wndNumber` as the editor opens it: a dialog window in a dialog-based application.
EditorSelection WindowSelection(const Project& project, int wndNumber);

// A control by its kind and number: "Button_002", "Static_001", "EditBox_003", "Listbox_001".
std::string ControlName(ElementKind kind, int number);

// The element as the wizard names it in the steps of the history: "the program", "the wallpaper", "Window_001",
// "Back_001_02", "Button_002 of Window_001", "Listbox_001 of Window_003".
std::string ElementName(const EditorSelection& selection);

int ContentItemCode(ElementKind kind, int wndNumber, int number);
EditorSelection DecodeItemCode(int code);

}  // namespace gux
