#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/text_file_writer.h"
#include "model/menus.h"
#include "model/records.h"

namespace gux {

// An image file that the resource script names, or one the generated program loads from its folder: it is
// copied into the generated project under the same name.
struct ImageCopy {
    enum class Folder { Project, Libraries };
    Folder From;
    std::string FileName;
};

struct ResourceScript {
    TextFileWriter Text{RecordLimit::None};
    std::vector<ImageCopy> Copies;  // in the order the script names them, each file once
};

// The resource script of the generated project "<targetName>": the manifest, the embedded project file, the
// icons, cursors and bitmaps of the wallpaper, the windows, the buttons and the static controls, then for every
// window with a menu bar its menu "GUX_MENU_<window>" and, when an item has a shortcut, its accelerator table
// "GUX_ACCEL_<window>".
ResourceScript BuildResourceScript(const Project& project, const ProjectMenus& menus, std::string_view targetName);

}  // namespace gux
