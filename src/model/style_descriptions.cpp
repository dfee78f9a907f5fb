/*
 * Maps the names of Win32 window styles, dialog, control and listing flags, standard cursors and
 * icons, system colours and stock brushes to one-line help texts. The table is written grouped by
 * family, then copied and sorted by name entirely at compile time, and a second compile-time check
 * rejects any name listed twice. StyleDescription binary-searches the sorted copy and returns the
 * stored text, or an empty view when the name is not listed. There is no mutable state: every
 * value is a constant, so lookups need no locking and can be made from any thread or during static
 * initialisation.
 */
#include "model/style_descriptions.h"

#include <algorithm>
#include <array>

namespace gux {
namespace {

// One table row pairing a style name with its help text. Both members are string_views into string
// literals, so the struct is a literal type that can sit in constexpr arrays and be copied and
// sorted by constexpr algorithms. Copying a Description copies two pointer-and-length pairs, never
// the characters, which keeps the compile-time sort cheap.
struct Description {
    // The lookup key. Only this field takes part in ordering and searching, and matching is exact
    // and case-sensitive, so "ws_border" is not the same key as "WS_BORDER". It must be unique
    // across the whole table, which the assertion after the sort enforces at compile time.
    std::string_view name;
    // The text handed back to callers unchanged. The entries write it as the name, a dash and the
    // explanation, so a caller that shows it needs no separate label. Nothing in this file reads
    // it except StyleDescription's return; the search probe leaves it empty because ByName ignores
    // it.
    std::string_view text;
};

// Grouped by family for reading; sorted by name at compile time below. The style tables are built during
// static initialisation and call StyleDescription then, so this table must be constant-initialised.
constexpr Description kUnsorted[] = {
    // Class styles
    {"CS_BYTEALIGNCLIENT", "CS_BYTEALIGNCLIENT - Aligns the client area of the window on a byte boundary in the x "
                           "direction, which affects the width and horizontal position of the window on the display."},
    {"CS_BYTEALIGNWINDOW", "CS_BYTEALIGNWINDOW - Aligns the whole window on a byte boundary in the x direction, which "
                           "affects the width and horizontal position of the window on the display."},
    {"CS_CLASSDC", "CS_CLASSDC - Allocates one device context that all windows of the class share."},
    {"CS_DBLCLKS", "CS_DBLCLKS - Sends a double-click message to the window procedure when the user double-clicks "
                   "the mouse inside a window of the class."},
    {"CS_GLOBALCLASS", "CS_GLOBALCLASS - Makes the class an application global class, which every module of the "
                       "process can use to create windows."},
    {"CS_HREDRAW", "CS_HREDRAW - Redraws the entire window when a move or size change alters the width of the "
                   "client area."},
    {"CS_NOCLOSE", "CS_NOCLOSE - Disables the Close item of the window menu."},
    {"CS_OWNDC", "CS_OWNDC - Gives every window of the class a device context of its own."},
    {"CS_PARENTDC", "CS_PARENTDC - Sets the clipping rectangle of a child window to that of its parent, so that the "
                    "child can draw on the parent. The child still takes its device context from the common cache."},
    {"CS_SAVEBITS", "CS_SAVEBITS - Saves the part of the screen covered by a window of the class as a bitmap and "
                    "restores it when the window goes away, so that the windows underneath need not be repainted. "
                    "Meant for small windows shown briefly, such as menus and dialog boxes."},
    {"CS_VREDRAW", "CS_VREDRAW - Redraws the entire window when a move or size change alters the height of the "
                   "client area."},

    // Window styles
    {"WS_BORDER", "WS_BORDER - The window has a thin-line border."},
    {"WS_CAPTION", "WS_CAPTION - The window has a title bar; this includes the WS_BORDER style."},
    {"WS_CHILD", "WS_CHILD - The window is a child window. It cannot have a menu bar and cannot be combined with "
                 "WS_POPUP."},
    {"WS_CHILDWINDOW", "WS_CHILDWINDOW - The window is a child window; the same as WS_CHILD."},
    {"WS_CLIPCHILDREN", "WS_CLIPCHILDREN - Leaves out the area occupied by child windows when the parent window "
                        "draws. Used when the parent window is created."},
    {"WS_CLIPSIBLINGS", "WS_CLIPSIBLINGS - Clips child windows against each other: when one child is painted, the "
                        "areas of its overlapping siblings are left out of its update region. Without it a child may "
                        "draw over its siblings."},
    {"WS_DISABLED", "WS_DISABLED - The window is initially disabled and receives no input from the user."},
    {"WS_DLGFRAME", "WS_DLGFRAME - The window has a border of the kind used by dialog boxes. A window with this style "
                    "cannot have a title bar."},
    {"WS_GROUP", "WS_GROUP - The window is the first control of a group; the user moves among the controls of a "
                 "group with the arrow keys. The next control with this style begins the next group."},
    {"WS_HSCROLL", "WS_HSCROLL - The window has a horizontal scroll bar."},
    {"WS_ICONIC", "WS_ICONIC - The window is initially minimized; the same as WS_MINIMIZE."},
    {"WS_MAXIMIZE", "WS_MAXIMIZE - The window is initially maximized."},
    {"WS_MAXIMIZEBOX", "WS_MAXIMIZEBOX - The window has a maximize button. WS_SYSMENU must be given too, and "
                       "WS_EX_CONTEXTHELP cannot be."},
    {"WS_MINIMIZE", "WS_MINIMIZE - The window is initially minimized; the same as WS_ICONIC."},
    {"WS_MINIMIZEBOX", "WS_MINIMIZEBOX - The window has a minimize button. WS_SYSMENU must be given too, and "
                       "WS_EX_CONTEXTHELP cannot be."},
    {"WS_OVERLAPPED", "WS_OVERLAPPED - The window is an overlapped window, with a title bar and a border; the same as "
                      "WS_TILED."},
    {"WS_OVERLAPPEDWINDOW", "WS_OVERLAPPEDWINDOW - The window is an overlapped window with WS_OVERLAPPED, WS_CAPTION, "
                            "WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX and WS_MAXIMIZEBOX; the same as "
                            "WS_TILEDWINDOW."},
    {"WS_POPUP", "WS_POPUP - The window is a pop-up window. It cannot be combined with WS_CHILD."},
    {"WS_POPUPWINDOW", "WS_POPUPWINDOW - The window is a pop-up window with WS_POPUP, WS_BORDER and WS_SYSMENU. "
                       "WS_CAPTION must be added to make the window menu visible."},
    {"WS_SIZEBOX", "WS_SIZEBOX - The window has a sizing border; the same as WS_THICKFRAME."},
    {"WS_SYSMENU", "WS_SYSMENU - The window has a window menu on its title bar. WS_CAPTION must be given too."},
    {"WS_TABSTOP", "WS_TABSTOP - The control receives the keyboard focus when the user presses TAB, which moves the "
                   "focus to the next control with this style."},
    {"WS_THICKFRAME", "WS_THICKFRAME - The window has a sizing border; the same as WS_SIZEBOX."},
    {"WS_TILED", "WS_TILED - The window is an overlapped window, with a title bar and a border; the same as "
                 "WS_OVERLAPPED."},
    {"WS_TILEDWINDOW", "WS_TILEDWINDOW - The window is an overlapped window with a title bar, window menu, sizing "
                       "border and minimize and maximize buttons; the same as WS_OVERLAPPEDWINDOW."},
    {"WS_VISIBLE", "WS_VISIBLE - The window is initially visible."},
    {"WS_VSCROLL", "WS_VSCROLL - The window has a vertical scroll bar."},

    // Extended window styles
    {"WS_EX_ACCEPTFILES", "WS_EX_ACCEPTFILES - The window accepts files dragged and dropped onto it."},
    {"WS_EX_APPWINDOW", "WS_EX_APPWINDOW - Puts a top-level window on the taskbar while it is visible."},
    {"WS_EX_CLIENTEDGE", "WS_EX_CLIENTEDGE - The window has a border with a sunken edge."},
    {"WS_EX_COMPOSITED", "WS_EX_COMPOSITED - Paints all descendants of the window from bottom to top with double "
                         "buffering, which avoids flicker."},
    {"WS_EX_CONTEXTHELP", "WS_EX_CONTEXTHELP - The title bar has a question-mark button. When the user clicks it and "
                          "then a child window, the child receives a WM_HELP message. Cannot be combined with "
                          "WS_MAXIMIZEBOX or WS_MINIMIZEBOX."},
    {"WS_EX_CONTROLPARENT", "WS_EX_CONTROLPARENT - The window contains child windows that take part in dialog box "
                            "navigation: the user moves among them with TAB and the arrow keys."},
    {"WS_EX_DLGMODALFRAME", "WS_EX_DLGMODALFRAME - The window has a double border; with WS_CAPTION it can also have a "
                            "title bar."},
    {"WS_EX_LAYERED", "WS_EX_LAYERED - The window is a layered window, whose opacity and transparency colour can be "
                      "set."},
    {"WS_EX_LAYOUTRTL", "WS_EX_LAYOUTRTL - For right-to-left languages: the horizontal origin of the window is at its "
                        "right edge and x values grow to the left."},
    {"WS_EX_LEFT", "WS_EX_LEFT - The window has generic left-aligned properties. This is the default."},
    {"WS_EX_LEFTSCROLLBAR", "WS_EX_LEFTSCROLLBAR - For right-to-left languages, the vertical scroll bar, if any, is "
                            "on the left of the client area. Ignored for other languages."},
    {"WS_EX_LTRREADING", "WS_EX_LTRREADING - The window text is shown in left-to-right reading order. This is the "
                         "default."},
    {"WS_EX_MDICHILD", "WS_EX_MDICHILD - The window is a child window of a multiple-document interface (MDI) "
                       "client."},
    {"WS_EX_NOACTIVATE", "WS_EX_NOACTIVATE - A top-level window with this style does not become the foreground window "
                         "when the user clicks it, and is not shown on the taskbar by default."},
    {"WS_EX_NOINHERITLAYOUT", "WS_EX_NOINHERITLAYOUT - The window does not pass its layout on to its child windows."},
    {"WS_EX_NOPARENTNOTIFY", "WS_EX_NOPARENTNOTIFY - A child window with this style does not send WM_PARENTNOTIFY to "
                             "its parent when it is created or destroyed."},
    {"WS_EX_OVERLAPPEDWINDOW", "WS_EX_OVERLAPPEDWINDOW - The window is an overlapped window with a raised and a sunken "
                               "edge: WS_EX_WINDOWEDGE and WS_EX_CLIENTEDGE combined."},
    {"WS_EX_PALETTEWINDOW", "WS_EX_PALETTEWINDOW - The window is a palette window, a modeless dialog box that offers "
                            "a set of commands: WS_EX_WINDOWEDGE, WS_EX_TOOLWINDOW and WS_EX_TOPMOST combined."},
    {"WS_EX_RIGHT", "WS_EX_RIGHT - The window has generic right-aligned properties, depending on its class. Has an "
                    "effect only for right-to-left languages."},
    {"WS_EX_RIGHTSCROLLBAR", "WS_EX_RIGHTSCROLLBAR - The vertical scroll bar, if any, is on the right of the client "
                             "area. This is the default."},
    {"WS_EX_RTLREADING", "WS_EX_RTLREADING - For right-to-left languages, the window text is shown in right-to-left "
                         "reading order. Ignored for other languages."},
    {"WS_EX_STATICEDGE", "WS_EX_STATICEDGE - The window has a three-dimensional border, meant for items that take no "
                         "input from the user."},
    {"WS_EX_TOOLWINDOW", "WS_EX_TOOLWINDOW - The window is a tool window, a floating toolbar with a shorter title bar "
                         "and a smaller title font. It is not shown on the taskbar or in the ALT+TAB list."},
    {"WS_EX_TOPMOST", "WS_EX_TOPMOST - The window stays above all windows that are not topmost, even when it is "
                      "inactive."},
    {"WS_EX_TRANSPARENT", "WS_EX_TRANSPARENT - The window is painted only after the sibling windows beneath it have "
                          "been painted, so that it appears transparent."},
    {"WS_EX_WINDOWEDGE", "WS_EX_WINDOWEDGE - The window has a border with a raised edge."},

    // Dialog styles
    {"DS_3DLOOK", "DS_3DLOOK - Gives the dialog box a three-dimensional look. 32-bit Windows does this for every "
                  "dialog box, so the style is kept only for compatibility."},
    {"DS_ABSALIGN", "DS_ABSALIGN - The coordinates of the dialog box are screen coordinates rather than coordinates "
                    "relative to the client area of the owner window."},
    {"DS_CENTER", "DS_CENTER - Centres the dialog box in the working area of the monitor that holds the owner window, "
                  "or of the primary monitor when there is no owner."},
    {"DS_CENTERMOUSE", "DS_CENTERMOUSE - Centres the dialog box on the mouse cursor."},
    {"DS_CONTEXTHELP", "DS_CONTEXTHELP - The title bar of the dialog box has a question-mark button. When the user "
                       "clicks it and then a control, the control receives a WM_HELP message."},
    {"DS_CONTROL", "DS_CONTROL - Makes the dialog box work as a child window of another dialog box, like a page of a "
                   "property sheet: the user moves among its controls and those of the parent with the keyboard."},
    {"DS_FIXEDSYS", "DS_FIXEDSYS - The dialog box uses SYSTEM_FIXED_FONT instead of the default SYSTEM_FONT."},
    {"DS_MODALFRAME", "DS_MODALFRAME - The dialog box has a modal dialog frame. With WS_CAPTION and WS_SYSMENU it also "
                      "has a title bar and a window menu."},
    {"DS_NOFAILCREATE", "DS_NOFAILCREATE - Creates the dialog box even when errors occur, for example when a child "
                        "window cannot be created."},
    {"DS_NOIDLEMSG", "DS_NOIDLEMSG - Stops the WM_ENTERIDLE messages that the owner window would otherwise receive "
                     "while the dialog box is shown."},
    {"DS_SETFONT", "DS_SETFONT - The dialog box template names the font used for the text of the dialog box and its "
                   "controls."},
    {"DS_SETFOREGROUND", "DS_SETFOREGROUND - Brings the dialog box to the foreground when it is shown."},
    {"DS_SHELLFONT", "DS_SHELLFONT - The dialog box uses the shell font of the system: DS_SETFONT and DS_FIXEDSYS "
                     "combined."},
    {"DS_SYSMODAL", "DS_SYSMODAL - Gives the dialog box the WS_EX_TOPMOST style. Unlike 16-bit Windows, the dialog "
                    "box is not system modal."},

    // Button styles
    {"BS_3STATE", "BS_3STATE - A check box that can be grayed as well as checked or cleared; the grayed state shows "
                  "that the setting is not determined."},
    {"BS_AUTO3STATE", "BS_AUTO3STATE - A three-state check box whose state changes by itself each time the user "
                      "selects it: checked, grayed, cleared."},
    {"BS_AUTOCHECKBOX", "BS_AUTOCHECKBOX - A check box that switches by itself between checked and cleared each time "
                        "the user selects it."},
    {"BS_AUTORADIOBUTTON", "BS_AUTORADIOBUTTON - A radio button that checks itself when the user selects it and clears "
                           "every other radio button of its group."},
    {"BS_CHECKBOX", "BS_CHECKBOX - A small empty check box with text. The text is shown to the right of the box "
                    "unless BS_LEFTTEXT or BS_RIGHTBUTTON is given."},
    {"BS_DEFPUSHBUTTON", "BS_DEFPUSHBUTTON - A push button with a heavy border that is the default button: the user "
                         "selects it by pressing ENTER."},
    {"BS_GROUPBOX", "BS_GROUPBOX - A rectangle in which other controls are grouped, with its text in the upper left "
                    "corner."},
    {"BS_LEFTTEXT", "BS_LEFTTEXT - Puts the text on the left side of a radio button or check box; the same as "
                    "BS_RIGHTBUTTON."},
    {"BS_OWNERDRAW", "BS_OWNERDRAW - An owner-drawn button: the owner window receives WM_DRAWITEM whenever an aspect "
                     "of the button changes. Not to be combined with other button styles."},
    {"BS_PUSHBUTTON", "BS_PUSHBUTTON - A push button that sends WM_COMMAND to its owner window when the user clicks "
                      "it."},
    {"BS_RADIOBUTTON", "BS_RADIOBUTTON - A small circle with text, shown to the right of the circle unless "
                       "BS_LEFTTEXT or BS_RIGHTBUTTON is given. Used for groups of choices that exclude one another."},
    {"BS_BITMAP", "BS_BITMAP - The button shows a bitmap instead of text."},
    {"BS_BOTTOM", "BS_BOTTOM - Puts the text at the bottom of the button rectangle."},
    {"BS_CENTER", "BS_CENTER - Centres the text horizontally in the button rectangle."},
    {"BS_ICON", "BS_ICON - The button shows an icon instead of text."},
    {"BS_FLAT", "BS_FLAT - The button is drawn flat, without the default three-dimensional shading."},
    {"BS_LEFT", "BS_LEFT - Aligns the text to the left of the button rectangle. For a check box or radio button "
                "whose box is on the left, the text starts just right of the box."},
    {"BS_MULTILINE", "BS_MULTILINE - Wraps the text onto several lines when it is too long for one line of the button "
                     "rectangle."},
    {"BS_NOTIFY", "BS_NOTIFY - The button sends BN_SETFOCUS and BN_KILLFOCUS notifications to its parent window. "
                  "BN_CLICKED is sent with or without this style."},
    {"BS_PUSHLIKE", "BS_PUSHLIKE - A check box or radio button that looks and acts like a push button: raised when "
                    "cleared, sunken when checked."},
    {"BS_RIGHT", "BS_RIGHT - Aligns the text to the right of the button rectangle. For a check box or radio button "
                 "whose box is on the right, the text ends just left of the box."},
    {"BS_RIGHTBUTTON", "BS_RIGHTBUTTON - Puts the circle of a radio button or the box of a check box on the right "
                       "side of the button rectangle; the same as BS_LEFTTEXT."},
    {"BS_TEXT", "BS_TEXT - The button shows text. This is the default."},
    {"BS_TOP", "BS_TOP - Puts the text at the top of the button rectangle."},
    {"BS_VCENTER", "BS_VCENTER - Centres the text vertically in the button rectangle."},

    // Static control styles
    {"SS_BITMAP", "SS_BITMAP - The control shows a bitmap; its text names the bitmap resource. The control takes the "
                  "size of the bitmap, whatever width and height are given."},
    {"SS_BLACKFRAME", "SS_BLACKFRAME - A box whose frame has the colour of window frames, black in the default colour "
                      "scheme."},
    {"SS_BLACKRECT", "SS_BLACKRECT - A rectangle filled with the colour of window frames, black in the default colour "
                     "scheme."},
    {"SS_CENTER", "SS_CENTER - Simple text centred in the rectangle; words that pass the end of a line wrap onto the "
                  "next line."},
    {"SS_CENTERIMAGE", "SS_CENTERIMAGE - Centres a bitmap or icon in the control without resizing it, filling the "
                       "margins with the colour of the bitmap's top left pixel. With text, centres a single line "
                       "vertically."},
    {"SS_ENDELLIPSIS", "SS_ENDELLIPSIS - When the end of the text does not fit in the rectangle, it is cut off and "
                       "replaced by an ellipsis."},
    {"SS_ENHMETAFILE", "SS_ENHMETAFILE - The control shows an enhanced metafile, scaled to the size of the control."},
    {"SS_ETCHEDFRAME", "SS_ETCHEDFRAME - Draws the frame of the control with an etched edge."},
    {"SS_ETCHEDHORZ", "SS_ETCHEDHORZ - Draws the top and bottom edges of the control with an etched edge."},
    {"SS_ETCHEDVERT", "SS_ETCHEDVERT - Draws the left and right edges of the control with an etched edge."},
    {"SS_GRAYFRAME", "SS_GRAYFRAME - A box whose frame has the colour of the screen background, gray in the default "
                     "colour scheme."},
    {"SS_GRAYRECT", "SS_GRAYRECT - A rectangle filled with the colour of the screen background, gray in the default "
                    "colour scheme."},
    {"SS_ICON", "SS_ICON - The control shows an icon; its text names the icon resource. The control takes the size of "
                "the icon."},
    {"SS_LEFT", "SS_LEFT - Simple text aligned to the left of the rectangle; words that pass the end of a line wrap "
                "onto the next line."},
    {"SS_LEFTNOWORDWRAP", "SS_LEFTNOWORDWRAP - Text aligned to the left without word wrapping: tabs are expanded and "
                          "text past the end of a line is clipped."},
    {"SS_NOPREFIX", "SS_NOPREFIX - An ampersand in the text is shown as it is instead of underlining the character "
                    "after it."},
    {"SS_NOTIFY", "SS_NOTIFY - The control sends STN_CLICKED, STN_DBLCLK, STN_ENABLE and STN_DISABLE notifications to "
                  "its parent window."},
    {"SS_OWNERDRAW", "SS_OWNERDRAW - The owner window draws the control and receives WM_DRAWITEM whenever it must be "
                     "drawn."},
    {"SS_PATHELLIPSIS", "SS_PATHELLIPSIS - Replaces characters in the middle of the text with an ellipsis so that it "
                        "fits in the rectangle, keeping as much as possible of the part after the last backslash."},
    {"SS_REALSIZECONTROL", "SS_REALSIZECONTROL - Scales the bitmap or icon to the size of the control."},
    {"SS_REALSIZEIMAGE", "SS_REALSIZEIMAGE - Shows a bitmap or icon at its own size instead of resizing it; an image "
                         "larger than the control is clipped."},
    {"SS_RIGHT", "SS_RIGHT - Simple text aligned to the right of the rectangle; words that pass the end of a line wrap "
                 "onto the next line."},
    {"SS_RIGHTJUST", "SS_RIGHTJUST - With SS_BITMAP or SS_ICON, the lower right corner of the control stays in place "
                     "when the control takes the size of its image."},
    {"SS_SIMPLE", "SS_SIMPLE - A single line of text aligned to the left; the parent cannot change it later, and it is "
                  "not grayed when the control is disabled."},
    {"SS_SUNKEN", "SS_SUNKEN - Draws a half-sunken border around the control."},
    {"SS_WHITEFRAME", "SS_WHITEFRAME - A box whose frame has the colour of window backgrounds, white in the default "
                      "colour scheme."},
    {"SS_WHITERECT", "SS_WHITERECT - A rectangle filled with the colour of window backgrounds, white in the default "
                     "colour scheme."},
    {"SS_WORDELLIPSIS", "SS_WORDELLIPSIS - Cuts off any word that does not fit in the rectangle and adds an "
                        "ellipsis."},

    // Edit box styles
    {"ES_AUTOHSCROLL", "ES_AUTOHSCROLL - Scrolls the text ten characters to the right when the user types at the end "
                       "of the line; ENTER scrolls it back to the start."},
    {"ES_AUTOVSCROLL", "ES_AUTOVSCROLL - Scrolls the text up one page when the user presses ENTER on the last line."},
    {"ES_CENTER", "ES_CENTER - Centres the text in the edit box."},
    {"ES_LEFT", "ES_LEFT - Aligns the text to the left. This is the default."},
    {"ES_LOWERCASE", "ES_LOWERCASE - Converts every character to lowercase as it is typed."},
    {"ES_MULTILINE", "ES_MULTILINE - The edit box has several lines; ENTER starts a new line only with "
                     "ES_WANTRETURN. Without this style the edit box has a single line."},
    {"ES_NOHIDESEL", "ES_NOHIDESEL - The selection stays highlighted when the edit box loses the keyboard focus."},
    {"ES_NUMBER", "ES_NUMBER - Only digits can be typed into the edit box."},
    {"ES_OEMCONVERT", "ES_OEMCONVERT - Converts the text typed into the edit box from the Windows character set to "
                      "the OEM character set and back; useful for file names."},
    {"ES_PASSWORD", "ES_PASSWORD - Shows an asterisk for every character typed, so that the text cannot be read. "
                    "Single-line edit boxes only."},
    {"ES_READONLY", "ES_READONLY - The user cannot type or change the text of the edit box."},
    {"ES_RIGHT", "ES_RIGHT - Aligns the text to the right."},
    {"ES_UPPERCASE", "ES_UPPERCASE - Converts every character to uppercase as it is typed."},
    {"ES_WANTRETURN", "ES_WANTRETURN - In a multiline edit box, ENTER inserts a line break instead of pressing the "
                      "default button of the dialog box. No effect on a single-line edit box."},

    // Listbox styles
    {"LBS_DISABLENOSCROLL", "LBS_DISABLENOSCROLL - Shows a disabled vertical scroll bar when the list box holds too "
                            "few items to scroll, instead of hiding it."},
    {"LBS_EXTENDEDSEL", "LBS_EXTENDEDSEL - Lets the user select several items with SHIFT and the mouse or with special "
                        "key combinations."},
    {"LBS_HASSTRINGS", "LBS_HASSTRINGS - The items are strings kept by the list box, so that LB_GETTEXT can return "
                       "them. List boxes that are not owner-drawn have this style by default."},
    {"LBS_MULTICOLUMN", "LBS_MULTICOLUMN - A list box of several columns that scrolls horizontally; LB_SETCOLUMNWIDTH "
                        "sets the width of the columns."},
    {"LBS_MULTIPLESEL", "LBS_MULTIPLESEL - Each click or double-click on a string turns its selection on or off; any "
                        "number of strings can be selected."},
    {"LBS_NODATA", "LBS_NODATA - A no-data list box for more than a thousand items. Needs LBS_OWNERDRAWFIXED and "
                   "excludes LBS_SORT and LBS_HASSTRINGS."},
    {"LBS_NOINTEGRALHEIGHT", "LBS_NOINTEGRALHEIGHT - The list box keeps exactly the size it was given, instead of "
                             "being shrunk so that no item is partly shown."},
    {"LBS_NOREDRAW", "LBS_NOREDRAW - The list box is not redrawn when it changes; WM_SETREDRAW switches this at any "
                     "time."},
    {"LBS_NOSEL", "LBS_NOSEL - The items can be seen but not selected."},
    {"LBS_NOTIFY", "LBS_NOTIFY - Notifies the parent window when the user clicks or double-clicks a string."},
    {"LBS_OWNERDRAWFIXED", "LBS_OWNERDRAWFIXED - The owner window draws the contents of the list box; all items have "
                           "the same height."},
    {"LBS_OWNERDRAWVARIABLE", "LBS_OWNERDRAWVARIABLE - The owner window draws the contents of the list box; the items "
                              "may differ in height."},
    {"LBS_SORT", "LBS_SORT - Sorts the strings of the list box alphabetically."},
    {"LBS_STANDARD", "LBS_STANDARD - Sorts the strings alphabetically, notifies the parent window of clicks and "
                     "double-clicks, and gives a border and a vertical scroll bar: LBS_NOTIFY, LBS_SORT, WS_VSCROLL "
                     "and WS_BORDER combined."},
    {"LBS_USETABSTOPS", "LBS_USETABSTOPS - Expands tab characters when the strings are drawn; the default tab stops "
                        "are 32 dialog units apart."},
    {"LBS_WANTKEYBOARDINPUT", "LBS_WANTKEYBOARDINPUT - The owner window receives WM_VKEYTOITEM whenever the user "
                              "presses a key while the list box has the keyboard focus."},

    // Directory listing attributes
    {"DDL_ARCHIVE", "DDL_ARCHIVE - Lists archived files."},
    {"DDL_DIRECTORY", "DDL_DIRECTORY - Lists subdirectories, with their names in square brackets."},
    {"DDL_DRIVES", "DDL_DRIVES - Lists all mapped drives, each as [-x-] where x is the drive letter."},
    {"DDL_EXCLUSIVE", "DDL_EXCLUSIVE - Lists only files with the given attributes; read-write files are left out "
                      "unless DDL_READWRITE is given too."},
    {"DDL_HIDDEN", "DDL_HIDDEN - Lists hidden files."},
    {"DDL_READONLY", "DDL_READONLY - Lists read-only files."},
    {"DDL_READWRITE", "DDL_READWRITE - Lists read-write files that have no other attributes. This is the default."},
    {"DDL_SYSTEM", "DDL_SYSTEM - Lists system files."},
    {"DDL_POSTMSGS", "DDL_POSTMSGS - The list box is filled through posted messages (PostMessage) instead of sent ones "
                     "(SendMessage)."},

    // Standard cursors
    {"IDC_APPSTARTING", "IDC_APPSTARTING - The standard arrow with a small hourglass, shown while an application "
                        "starts."},
    {"IDC_ARROW", "IDC_ARROW - The standard arrow."},
    {"IDC_CROSS", "IDC_CROSS - A crosshair."},
    {"IDC_HELP", "IDC_HELP - An arrow with a question mark."},
    {"IDC_IBEAM", "IDC_IBEAM - An I-beam, for text."},
    {"IDC_NO", "IDC_NO - A slashed circle: the action is not allowed."},
    {"IDC_SIZEALL", "IDC_SIZEALL - A four-pointed arrow pointing north, south, east and west, for moving."},
    {"IDC_SIZENESW", "IDC_SIZENESW - A double-pointed arrow pointing northeast and southwest."},
    {"IDC_SIZENS", "IDC_SIZENS - A double-pointed arrow pointing north and south."},
    {"IDC_SIZENWSE", "IDC_SIZENWSE - A double-pointed arrow pointing northwest and southeast."},
    {"IDC_SIZEWE", "IDC_SIZEWE - A double-pointed arrow pointing west and east."},
    {"IDC_UPARROW", "IDC_UPARROW - A vertical arrow."},
    {"IDC_WAIT", "IDC_WAIT - An hourglass: the application is busy."},

    // Standard icons
    {"IDI_APPLICATION", "IDI_APPLICATION - The default application icon."},
    {"IDI_ASTERISK", "IDI_ASTERISK - The asterisk icon, the same as the information icon."},
    {"IDI_EXCLAMATION", "IDI_EXCLAMATION - The exclamation-point icon, the same as the warning icon."},
    {"IDI_HAND", "IDI_HAND - The hand-shaped icon, the same as the error icon."},
    {"IDI_QUESTION", "IDI_QUESTION - The question-mark icon."},
    {"IDI_WINLOGO", "IDI_WINLOGO - The Windows logo icon; newer versions of Windows show the default application icon "
                    "instead."},

    // System colours
    {"COLOR_ACTIVEBORDER", "COLOR_ACTIVEBORDER - The colour of the border of the active window."},
    {"COLOR_ACTIVECAPTION", "COLOR_ACTIVECAPTION - The colour of the title bar of the active window."},
    {"COLOR_APPWORKSPACE", "COLOR_APPWORKSPACE - The background colour of multiple-document interface (MDI) "
                           "applications."},
    {"COLOR_BACKGROUND", "COLOR_BACKGROUND - The colour of the desktop."},
    {"COLOR_BTNFACE", "COLOR_BTNFACE - The face colour of three-dimensional elements such as buttons, and the "
                      "background of dialog boxes."},
    {"COLOR_BTNSHADOW", "COLOR_BTNSHADOW - The shadow colour of three-dimensional elements, on the edges facing away "
                        "from the light."},
    {"COLOR_BTNTEXT", "COLOR_BTNTEXT - The colour of the text on push buttons."},
    {"COLOR_CAPTIONTEXT", "COLOR_CAPTIONTEXT - The colour of the text in title bars, the size box and the scroll bar "
                          "arrow boxes."},
    {"COLOR_GRAYTEXT", "COLOR_GRAYTEXT - The colour of grayed (disabled) text."},
    {"COLOR_HIGHLIGHT", "COLOR_HIGHLIGHT - The colour of items selected in a control."},
    {"COLOR_HIGHLIGHTTEXT", "COLOR_HIGHLIGHTTEXT - The colour of the text of items selected in a control."},
    {"COLOR_INACTIVEBORDER", "COLOR_INACTIVEBORDER - The colour of the border of an inactive window."},
    {"COLOR_INACTIVECAPTION", "COLOR_INACTIVECAPTION - The colour of the title bar of an inactive window."},
    {"COLOR_MENU", "COLOR_MENU - The background colour of menus."},
    {"COLOR_MENUTEXT", "COLOR_MENUTEXT - The colour of the text in menus."},
    {"COLOR_SCROLLBAR", "COLOR_SCROLLBAR - The colour of the gray area of scroll bars."},
    {"COLOR_WINDOW", "COLOR_WINDOW - The background colour of windows."},
    {"COLOR_WINDOWFRAME", "COLOR_WINDOWFRAME - The colour of window frames."},
    {"COLOR_WINDOWTEXT", "COLOR_WINDOWTEXT - The colour of the text in windows."},

    // Stock brushes
    {"BLACK_BRUSH", "BLACK_BRUSH - The stock black brush."},
    {"DKGRAY_BRUSH", "DKGRAY_BRUSH - The stock dark gray brush."},
    {"GRAY_BRUSH", "GRAY_BRUSH - The stock gray brush."},
    {"LTGRAY_BRUSH", "LTGRAY_BRUSH - The stock light gray brush."},
    {"NULL_BRUSH", "NULL_BRUSH - The stock null brush, which paints nothing; the same as HOLLOW_BRUSH."},
    {"WHITE_BRUSH", "WHITE_BRUSH - The stock white brush."},
};

// std::size on a built-in array yields its element count as a compile-time constant. It sizes the
// sorted std::array below, so that copy always holds exactly as many rows as the grouped source
// table, with no separate count to keep in step.
constexpr std::size_t kCount = std::size(kUnsorted);
// 11 CS + 27 WS + 26 WS_EX + 14 DS + 25 BS + 28 SS + 14 ES + 16 LBS + 9 DDL + 13 IDC + 6 IDI + 19 COLOR + 6 brushes.
static_assert(kCount == 214, "every name of the style and lookup tables has one description");

// Orders rows by name alone, using std::string_view's operator<, which compares characters one by
// one and treats a shorter prefix as smaller. Uppercase letters sort before digits' successors
// only by code value: '3' comes before 'A', and '_' comes after every uppercase letter. So
// "BS_3STATE" sorts before "BS_AUTO3STATE", and "SS_LEFT" sorts before "SS_LEFTNOWORDWRAP". The
// same comparator is passed to both std::sort and std::lower_bound; if the two used different
// orderings, the binary search would miss names that are present.
constexpr bool ByName(const Description& a, const Description& b) { return a.name < b.name; }

// Produces the lookup order from the grouped table. Because its result initialises a constexpr
// variable, the copy and the sort run inside the compiler, which needs the constexpr overloads of
// std::copy and std::sort that the language provides from C++20 onwards. At run time only the
// finished sorted array exists.
constexpr std::array<Description, kCount> SortedByName() {
    // The braces value-initialise every row to two empty views. A constant expression may not read
    // uninitialised members, so every element starts in a defined state before std::copy
    // overwrites it.
    std::array<Description, kCount> sorted{};
    // Copies all kCount rows in source order; the grouped table itself stays untouched, so its
    // family order remains for readers only and plays no part in the search.
    std::copy(std::begin(kUnsorted), std::end(kUnsorted), sorted.begin());
    // std::sort is not stable, so rows with equal names could end up in either order. That cannot
    // matter here, because any equal names make NamesAreUnique fail the build. As an example,
    // "BS_BITMAP" is written after "BS_RADIOBUTTON" in the source but is placed before "BS_BOTTOM"
    // and "BS_CENTER" by this sort.
    std::sort(sorted.begin(), sorted.end(), ByName);
    // Returned by value: the result is a literal-type std::array, which is what lets it initialise
    // a constexpr variable.
    return sorted;
}

// Declaring this constexpr forces the whole sort to finish at compile time, so the sorted rows are
// constant-initialised along with kUnsorted. No dynamic initialiser remains whose order relative
// to initialisers in other files could leave the array unsorted or empty when StyleDescription is
// first called.
constexpr auto kDescriptions = SortedByName();

// Checks that no name is listed twice. After sorting, equal names always sit next to each other,
// so one pass of std::adjacent_find over neighbouring pairs finds any duplicate. If, say,
// "WS_BORDER" were written in two families, its two rows would be neighbours and the search would
// stop there instead of at the end.
constexpr bool NamesAreUnique() {
    // The lambda compares only names, not texts, so two rows with the same name but different
    // texts still count as a duplicate. Lambdas are implicitly constexpr since C++17, which lets
    // this call run inside the static_assert.
    return std::adjacent_find(kDescriptions.begin(), kDescriptions.end(), [](const auto& a, const auto& b) {
               // Exact equality is used here, while the sort uses operator<; for std::string_view
               // these agree, so no two rows can be unequal under one and tied under the other.
               return a.name == b.name;
           }) == kDescriptions.end();
}
// Evaluated at compile time, so a duplicate name stops the build rather than surfacing at run
// time. Without it, a repeated name would make lower_bound return whichever copy the unstable sort
// placed first, and the other text would be unreachable.
static_assert(NamesAreUnique(), "a style name is described twice");

}  // namespace

// Looks up the help text for an exact name by binary search over the sorted rows. With 214 rows
// the search needs at most about eight name comparisons. There is no error type: an empty view
// means the name is not listed, and since every stored text is non-empty, callers can test the
// result with empty() to tell the two cases apart.
std::string_view StyleDescription(std::string_view name) {
    // The probe row carries the requested name and an empty text, which ByName never reads.
    // lower_bound returns the first row whose name is not less than the request: the matching row
    // when there is one, otherwise the row where the name would be inserted, or the end.
    const auto it = std::lower_bound(kDescriptions.begin(), kDescriptions.end(), Description{name, {}}, ByName);
    // Both checks are needed because lower_bound also succeeds on names that are absent. "SS_LEF"
    // lands on "SS_LEFT", the next larger name, and only the equality test rejects it. "ws_border"
    // compares greater than every uppercase name, because lowercase letters have higher code
    // values, so it lands past the last row, and the end test stops the dereference.
    if (it == kDescriptions.end() || it->name != name) return {};
    // The view points into a string literal with static storage duration, so it remains valid
    // after the call returns and for the life of the program. Callers may store it without
    // copying.
    return it->text;
}

}  // namespace gux
