#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editors/framework/editor_session.h"
#include "editors/framework/image_area.h"
#include "editors/framework/image_files.h"
#include "editors/window/window_contents.h"
#include "model/bitmap_header.h"
#include "preview/placement_rules.h"
#include "session/session.h"
#include "session/ui.h"

// The window editor's "Background Images" page: the list of a window's background images and the commands
// that replace, add, delete and move them at once, with the image that gives the window its size guarded;
// and the selected image's area and position, edited and saved like the other pages. Image files follow
// their records, whose file names always name the files of their position ("Back_001_02").

namespace gux {

// Ids of the page.
inline constexpr int kImageListId = 33;
inline constexpr int kReplaceImageId = 67;
inline constexpr int kAddImageId = 68;
inline constexpr int kDeleteImageId = 69;
inline constexpr int kMoveImageUpId = 70;
inline constexpr int kMoveImageDownId = 71;
inline constexpr int kPlaceImageInPreviewId = 51;

// "Back_001_01 (120 x 80)" for each image, in number order; the size is read from the file.
std::vector<std::string> ImageListItems(const WindowRecord& window, const std::filesystem::path& projectFolder);
// " Number of images for this window = 2".
std::string ImageCountCaption(const WindowRecord& window);
// " Selected Image - Back_001_02", or "Selected Image - None".
std::string SelectedImageCaption(const WindowRecord& window, int selection);

// The commands on image `selection` (1-based) of window `window`. Every change marks the project unsaved; the
// caller rebuilds the tree and the page. A rename or copy that fails changes nothing and names the file.
ContentChange ReplaceImage(Session& session, int window, int selection, Ui& ui);
ContentChange AddImage(Session& session, int window, Ui& ui);
ContentChange DeleteImage(Session& session, int window, int selection, Ui& ui);
ContentChange MoveImageUp(Session& session, int window, int selection, Ui& ui);
ContentChange MoveImageDown(Session& session, int window, int selection, Ui& ui);

// After a command: the window editor's working copy takes the window's images and size as the project has
// them now.
void TakeCommittedImages(EditorSession& editor);

// "Edit Parameters" for image `selection`: refused without an image and for the image that gives the window
// its size.
bool MayEditImage(const WindowRecord& window, int selection, Ui& ui);
// "Select Image/Rectangle Position in Preview Mode": refused for an image drawn over the whole client area.
bool MayPlaceImage(const BackgroundImageRecord& image, Ui& ui);
// The rectangle the image placement preview handed back: the image goes to those coordinates, in a rectangle
// of that size unless it still has its bitmap's size.
void TakeImagePlacement(BackgroundImageRecord& image, const preview::Geometry& placed,
                        const std::optional<BitmapHeader>& bitmap);

// The save of the selected image's area and position: the fields checked in order, then that image alone
// committed.
bool SaveSelectedImage(EditorSession& editor, int selection, const ImageAreaTexts& texts, SaveTimeFields& checks);

}  // namespace gux
