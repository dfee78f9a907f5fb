#pragma once

#include <string>

#include "model/bitmap_header.h"
#include "model/records.h"

// The records of new controls and background images, as the contents commands add them to window `window` at
// position `number`: the preview's default size and style, the image names of that position and the control
// identifier.

namespace gux {

// The LOGFONT of every new control: Arial, 13 pixels, normal weight.
LogFont DefaultLogFont();

// A plain overlapped window of 300 x 200 pixels in the middle of its owner, with the standard icon and arrow,
// no controls and no images. It is a secondary window owned by the main frame, which opens it.
WindowRecord NewWindow(int number);
ButtonRecord NewButton(int window, int number);
StaticRecord NewStatic(int window, int number);
EditBoxRecord NewEditBox(int window, int number);
ListBoxRecord NewListBox(int window, int number);
// A background image of the size `bitmap` gives, centred in the client area at its own size, drawn 1:1.
BackgroundImageRecord NewBackgroundImage(int window, int number, const BitmapHeader& bitmap);

// The image names of a control at a position, without extension: "Button_001_002", "Static_001_002".
// The files a window's own pictures are copied to, in the project's folder, without extension.
std::string WindowIconName(int windowNumber);       // "Wnd_001"
std::string WindowSmallIconName(int windowNumber);  // "Wnd_001s"
std::string WindowCursorName(int windowNumber);     // "Wnd_001"
std::string ButtonImageName(int window, int number);
std::string StaticImageName(int window, int number);
// A background image's file name at a position, without extension: "Back_001_02".
std::string BackgroundImageName(int window, int number);

// Control identifiers by position: a button's is its number, an edit box's 100 + its number, a listbox's
// 200 + its number.
int ButtonControlId(int number);
int EditBoxControlId(int number);
int ListBoxControlId(int number);

// Gives a record the names of position `number` in window `window`: its owning window, its image names and its
// control identifier (a background image: its image name and number). A record that moves takes them anew.
void NameForPosition(ButtonRecord& button, int window, int number);
void NameForPosition(StaticRecord& control, int window, int number);
void NameForPosition(EditBoxRecord& box, int window, int number);
void NameForPosition(ListBoxRecord& box, int window, int number);
void NameForPosition(BackgroundImageRecord& image, int window, int number);

// A copy of `record` named for position `number` of window `window`.
template <class Record>
Record Positioned(Record record, int window, int number) {
    NameForPosition(record, window, number);
    return record;
}

}  // namespace gux
