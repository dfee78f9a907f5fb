#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "editors/framework/file_renames.h"
#include "model/records.h"
#include "preview/placement_rules.h"
#include "session/session.h"
#include "session/ui.h"

// The window editor's contents pages: the lists of a window's buttons, static controls, edit boxes and
// listboxes, and the commands that add, move and delete them at once. The image files of buttons and
// statics follow their control, and the records' file names always name the files of their position.

namespace gux {

enum class ContentKind { Button, Static, EditBox, ListBox };

// Ids of the contents pages (tab 4: buttons left, statics right; tab 5: edit boxes left, listboxes right).
inline constexpr int kLeftListId = 78;
inline constexpr int kRightListId = 79;
inline constexpr int kLeftMoveUpId = 70;
inline constexpr int kLeftMoveDownId = 71;
inline constexpr int kLeftDeleteId = 72;
inline constexpr int kLeftAddId = 73;
inline constexpr int kRightMoveUpId = 74;
inline constexpr int kRightMoveDownId = 75;
inline constexpr int kRightDeleteId = 76;
inline constexpr int kRightAddId = 77;

// The texts of a kind's half of a page.
struct ContentTexts {
    const char* CountCaption;        // " Number of buttons for this window = "
    const char* ListCaption;         // "Buttons :"
    const char* DescriptionCaption;  // "Button Description :"
    const char* MoveUp;
    const char* MoveDown;
    const char* Delete;
    const char* Add;
};
const ContentTexts& TextsOf(ContentKind kind);

[[nodiscard]] int CountOf(const WindowRecord& window, ContentKind kind);
// The element the property editor opens for a control of the kind.
[[nodiscard]] ElementKind ElementKindOf(ContentKind kind);
// "Button_001", "Static_002", ... in number order.
std::vector<std::string> ContentListItems(const WindowRecord& window, ContentKind kind);
// The group caption with the count: " Number of buttons for this window = 3".
std::string CountCaption(const WindowRecord& window, ContentKind kind);
std::string DescriptionOf(const WindowRecord& window, ContentKind kind, int number);

// What a command did: whether the project changed, and the list's selection afterwards (1-based; a position
// beyond the count selects nothing).
struct ContentChange {
    bool Changed = false;
    int Selection = 0;
};

// The commands on control `selection` (1-based) of `kind` in window `window`; the image files are in the
// session's project folder. Every change marks the project unsaved; the caller rebuilds the tree and the
// pages. A rename that fails puts back what was renamed, changes nothing and names the file.
ContentChange MoveContentUp(Session& session, int window, ContentKind kind, int selection, Ui& ui);
ContentChange MoveContentDown(Session& session, int window, ContentKind kind, int selection, Ui& ui);
ContentChange DeleteContent(Session& session, int window, ContentKind kind, int selection, Ui& ui);
ContentChange AddContent(Session& session, int window, ContentKind kind, Ui& ui);
// The same add with the new control at `at` instead of its default place and size (a control drawn in the design view),
// without the notice that tells where to set the new control up: it stands where it was drawn.
ContentChange AddContentAt(Session& session, int window, ContentKind kind, const preview::Geometry& at, Ui& ui);

// Control `number` of `kind` deleted as one part of a larger change that the caller commits: no check, message or
// step. The later controls of the kind take the freed numbers and their files follow through `renames`; the deleted
// control's files are parked under temporary names, added to `parked` for the caller to remove once the whole
// change stands. False when a rename failed: the records are unchanged, and the caller puts back what `renames`
// did (its Failed() names the file).
bool DeleteContentUncommitted(Session& session, int window, ContentKind kind, int number, FileRenames& renames,
                              std::vector<std::filesystem::path>& parked);

// The refusal of a kind's add when its list is full: "Maximal number of buttons was reached..." with the caption
// of the kind's add, "Add New Button...".
void ShowCapacityReached(ContentKind kind, Ui& ui);

}  // namespace gux
