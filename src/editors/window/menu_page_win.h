#pragma once

#include <memory>

#include "editors/framework/editor_page_win.h"

namespace gux {

// The window editor's "Menu" page: the window's menu bar as a tree, its commands and the selected entry's fields,
// all changed in edit mode and saved with "Save Parameters Values".
std::unique_ptr<EditorPage> CreateMenuPage(const PageContext& context);

// Ids of the page's controls.
inline constexpr int kMenuTreeId = 300;
inline constexpr int kMenuAddItemId = 301;
inline constexpr int kMenuAddSubmenuId = 302;
inline constexpr int kMenuAddSeparatorId = 303;
inline constexpr int kMenuDeleteId = 304;
inline constexpr int kMenuMoveUpId = 305;
inline constexpr int kMenuMoveDownId = 306;
inline constexpr int kMenuMoveInId = 307;
inline constexpr int kMenuMoveOutId = 308;
inline constexpr int kMenuStandardFileId = 309;
inline constexpr int kMenuCaptionField = 310;
inline constexpr int kMenuShortcutId = 311;
inline constexpr int kMenuCheckedId = 312;
inline constexpr int kMenuDisabledId = 313;
inline constexpr int kMenuNumberField = 314;
inline constexpr int kMenuDescriptionField = 315;

}  // namespace gux
