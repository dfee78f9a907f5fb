#pragma once

#include <string_view>

#include "generator/text_file_writer.h"
#include "model/menus.h"

namespace gux {

// The handler source of the menu items, written only for a project with menus.
inline constexpr std::string_view kMenuHandlersFileName = "GUX_Menu_Handlers.f90";

// MenuItemSelected: a case for every window with a menu bar, in it a block for every item in number order. Nothing
// at all for a project without menus.
void WriteMenuHandlers(const ProjectMenus& menus, TextFileWriter& writer);

}  // namespace gux
