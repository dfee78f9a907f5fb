//{{NO_DEPENDENCIES}}
// resource.h - resource identifiers of a program made by GUX Wizard (C view; resource.fd is the Fortran view).
//
// The generated resource script includes this file. Its resources are named by strings: the project file
// "GUI_DATA" of type "GUXFILE", the wallpaper icon "GUX_W", the wallpaper bitmap "WALLPAPER", and every
// icon, cursor and bitmap under its file name. Never define a macro with one of those names here: the
// resource compiler would put its value in place of the name.
//
#define GUX_MANIFEST_ID     1
#define GUX_MANIFEST_TYPE   24
#define GUX_DATA_NAME       "GUI_DATA"
#define GUX_DATA_TYPE       "GUXFILE"
#define GUX_WALL_ICON       "GUX_W"
#define GUX_WALL_BITMAP     "WALLPAPER"

// The script names the manifest with the Windows names, which headers older than Windows XP lack.
#ifndef CREATEPROCESS_MANIFEST_RESOURCE_ID
#define CREATEPROCESS_MANIFEST_RESOURCE_ID GUX_MANIFEST_ID
#endif
#ifndef RT_MANIFEST
#define RT_MANIFEST GUX_MANIFEST_TYPE
#endif

// Next default values for new objects of the resource editor.
#ifdef APSTUDIO_INVOKED
#ifndef APSTUDIO_READONLY_SYMBOLS
#define _APS_NEXT_RESOURCE_VALUE        101
#define _APS_NEXT_COMMAND_VALUE         40001
#define _APS_NEXT_CONTROL_VALUE         1000
#define _APS_NEXT_SYMED_VALUE           101
#endif
#endif
