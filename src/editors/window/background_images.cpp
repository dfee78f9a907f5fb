/*
 * Runs the commands over one window's list of background images and the page helpers that show and
 * store them. Each image's bitmap file is named by its position (`PositionFile`), so add, delete
 * and move rename files on disk through `FileRenames` before touching the records. A failed rename
 * is undone and nothing in the project changes. A successful command renames the records to their
 * new positions, commits one session step and returns the selection to show. When the window takes
 * its size from image 1, deleting or moving that image first asks the user, and deletion may fix
 * the current size.
 */
#include "editors/window/background_images.h"

#include <cstdio>

#include "editors/framework/control_images.h"
#include "editors/framework/file_renames.h"
#include "model/new_controls.h"
#include "model/plain_file_name.h"
#include "session/ui.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNoImages = "There are no background images for this window...";
constexpr const char* kSelectionCaption = "New image selection...";
constexpr const char* kDeleteCaption = "Delete image...";
constexpr const char* kEditCaption = "Edit image parameters...";
constexpr const char* kDefinesSize = "This image dimensions define the size of current window.";

// The window's size comes from an image only in SizeMode 1, and then always from image 1.
bool DefinesWindowSize(const WindowRecord& window, int number) {
    return window.SizeMode == 1 && number == 1;
}

// The file of a position.
fs::path PositionFile(const fs::path& folder, int window, int number) {
    return StoredFileIn(folder, BackgroundImageName(window, number), ".bmp");
}

// The commands over one window's list of images.
class ImageCommands {
public:
    // `window_` refers into the session's current project, so the commands change the committed
    // record directly. `number_` is the window's number used in file and record names.
    ImageCommands(Session& session, int window)
        : session_(session), number_(window), window_(session.Current->Window(window)) {}

    // The bitmap is overwritten in place at the same position, so no names change; only the stored
    // dimensions are refreshed from the new file.
    ContentChange Replace(int selection, Ui& ui) {
        if (Count() == 0) return Refuse(ui, kNoImages, "Replace image...", selection);
        if (!Selected(selection)) return AskForSelection(ui, "Replace image...", selection);
        BackgroundImageRecord& image = window_.Image(selection);
        const fs::path file = ImageFileOf(image, Folder());
        if (!ReplaceBitmap(file, kBackgroundImageTexts, ui)) return {false, selection};
        TakeBitmapSize(image, file);
        return Changed(selection, "Replace " + Name(selection), {Image(selection), Image(selection)});
    }

    ContentChange Add(Ui& ui) {
        if (window_.Images.Full()) {
            return Refuse(ui, "Maximal number of background images was achieved...", kSelectionCaption, Count());
        }
        const std::optional<std::filesystem::path> chosen =
            ui.ChooseFileToOpen("Add new image", "BMP-files (*.bmp)|*.bmp||");
        if (!chosen) return Notice(ui, kCanceledMessage, kSelectionCaption, Count());
        if (ui.ShowMessage("You selected new image...\rWould you like to add this image?", kSelectionCaption,
                           MessageStyle::Question) != Answer::Yes) {
            return Notice(ui, kCanceledMessage, "Saving...", Count());
        }
        // An unreadable header goes to `AcceptBitmap` and nothing is added or copied.
        const std::optional<BitmapHeader> header = ReadBitmapHeader(*chosen);
        if (!header) {
            AcceptBitmap(*chosen, ui);
            return {false, Count()};
        }
        // A new image takes the next position, so with three images its file becomes position 4's
        // file.
        const int number = Count() + 1;
        const fs::path file = PositionFile(Folder(), number_, number);
        if (!CopyChosenFile(*chosen, file, ui)) return {false, Count()};
        // If the record cannot be added, the copied file is removed so no file is left for a
        // position that has no record.
        if (!window_.Images.Add(NewBackgroundImage(number_, number, *header))) {
            RemoveFiles({file});
            return {false, Count()};
        }
        ui.ShowMessage("New image was added...", kSelectionCaption, MessageStyle::Notice);
        return Changed(number, "Add " + Name(number), {Window(), Image(number)});
    }

    ContentChange Delete(int selection, Ui& ui) {
        const int count = Count();
        if (count == 0) return Refuse(ui, kNoImages, kDeleteCaption, selection);
        if (!Selected(selection)) return AskForSelection(ui, kDeleteCaption, selection);
        // `fixSize` is set only when the deleted image gave the window its size.
        bool fixSize = false;
        if (DefinesWindowSize(window_, selection)) {
            if (ui.ShowMessage(std::string(kDefinesSize) + "\rAre you sure deleting this image?", kDeleteCaption,
                               MessageStyle::Question) != Answer::Yes) {
                return Notice(ui, kCanceledMessage, kDeleteCaption, selection);
            }
            // Without another image nothing could give the window its size: it keeps the one it has.
            fixSize = count == 1 ||
                      ui.ShowMessage(std::string(kDefinesSize) +
                                         "\rWould you like to fix current window dimensions (or they'll be \rchanged "
                                         "to dimensions of new first image)?",
                                     "Window dimensions...", MessageStyle::Question) == Answer::Yes;
        }
        const fs::path deleted = ImageFileOf(window_.Image(selection), Folder());
        // The size is read before the file is parked under a temporary name.
        const std::optional<BitmapHeader> deletedSize = ReadBitmapHeader(deleted);

        // The deleted file is parked, then each later file moves down one position in increasing
        // order, so every target name has just been freed. Deleting 2 of 4 gives 2→parked, 3→2,
        // 4→3.
        FileRenames renames(Folder());
        const fs::path parked = renames.Temporary();
        bool moved = renames.Move(deleted, parked);
        for (int later = selection + 1; moved && later <= count; ++later) {
            moved =
                renames.Move(ImageFileOf(window_.Image(later), Folder()), PositionFile(Folder(), number_, later - 1));
        }
        if (!moved) {
            renames.Undo();
            ShowRenameFailure(ui, renames.Failed(), kDeleteCaption);
            return {false, selection};
        }
        // The parked file is removed only after every move succeeded, so `Undo` could still
        // restore it.
        RemoveFiles({parked});
        window_.Images.Remove(selection);
        // Records after the deleted one take the names of their new positions.
        for (int number = selection; number <= Count(); ++number)
            NameForPosition(window_.Image(number), number_, number);
        // SizeMode 2 keeps the client area at the deleted bitmap's size. If that header was
        // unreadable, the previous width and height stay.
        if (fixSize) {
            // The client area keeps the size the image gave it.
            window_.SizeMode = 2;
            if (deletedSize) {
                window_.WindowWidth = deletedSize->Width;
                window_.WindowHeight = deletedSize->Height;
            }
        }
        return Changed(selection, "Delete " + Name(selection), {Image(selection), Window()});
    }

    ContentChange Move(int selection, int step, Ui& ui) {
        const char* caption = step < 0 ? "Move Up image..." : "Move Down image...";
        if (Count() < 2) return Refuse(ui, "There are no images for moving...", caption, selection);
        if (!Selected(selection)) return AskForSelection(ui, caption, selection);
        const int other = selection + step;
        if (other < 1 || other > Count()) return {false, selection};
        // Either image of the pair may be image 1, so both are checked.
        if (DefinesWindowSize(window_, selection) || DefinesWindowSize(window_, other)) {
            const char* question =
                "You want to replace the image, which defines the window size...\rWould you like to replace current "
                "image ( new window size\rwill be based on new image dimensions )?";
            if (ui.ShowMessage(question, step < 0 ? "Move Up Image..." : "Move Down Image...",
                               MessageStyle::Question) != Answer::Yes) {
                return {false, selection};
            }
        }
        // Each file's target is the other's current name, so both are parked before either takes
        // its new name. If a step fails, the `&&` chain stops and everything is undone.
        FileRenames renames(Folder());
        const fs::path first = ImageFileOf(window_.Image(selection), Folder());
        const fs::path second = ImageFileOf(window_.Image(other), Folder());
        const fs::path firstParked = renames.Temporary();
        const fs::path secondParked = renames.Temporary();
        const bool swapped = renames.Move(first, firstParked) && renames.Move(second, secondParked) &&
                             renames.Move(firstParked, PositionFile(Folder(), number_, other)) &&
                             renames.Move(secondParked, PositionFile(Folder(), number_, selection));
        if (!swapped) {
            renames.Undo();
            ShowRenameFailure(ui, renames.Failed(), caption);
            return {false, selection};
        }
        // Records are exchanged only after the files succeeded, then renamed for their new
        // positions. The returned selection is `other`, following the moved image.
        window_.Images.Exchange(selection, other);
        NameForPosition(window_.Image(selection), number_, selection);
        NameForPosition(window_.Image(other), number_, other);
        return Changed(other, "Move " + Name(selection) + (step < 0 ? " up" : " down"),
                       {Image(selection), Image(other)});
    }

private:
    [[nodiscard]] fs::path Folder() const { return session_.CurrentProjectFolder(); }
    [[nodiscard]] int Count() const { return window_.ImageCount(); }
    [[nodiscard]] bool Selected(int selection) const { return selection >= 1 && selection <= Count(); }

    static ContentChange Refuse(Ui& ui, const char* message, const char* caption, int selection) {
        ui.ShowMessage(message, caption, MessageStyle::Error);
        return {false, selection};
    }
    static ContentChange Notice(Ui& ui, const char* message, const char* caption, int selection) {
        ui.ShowMessage(message, caption, MessageStyle::Notice);
        return {false, selection};
    }
    static ContentChange AskForSelection(Ui& ui, const char* caption, int selection) {
        return Refuse(ui, "Select the image in the list first, please...", caption, selection);
    }
    // Only successful commands reach this point, and it is the only place a session step is
    // committed.
    ContentChange Changed(int selection, std::string step, StepFocus focus) {
        session_.Commit(std::move(step), focus);
        return {true, selection};
    }
    [[nodiscard]] EditorSelection Image(int number) const { return {ElementKind::BackgroundImage, number_, number}; }
    [[nodiscard]] EditorSelection Window() const { return WindowSelection(*session_.Current, number_); }
    [[nodiscard]] std::string Name(int number) const { return ElementName(Image(number)); }
    // An unreadable bitmap leaves the stored size as it was.
    static void TakeBitmapSize(BackgroundImageRecord& image, const fs::path& file) {
        if (const std::optional<BitmapHeader> header = ReadBitmapHeader(file)) {
            image.Image.ImageWidth = header->Width;
            image.Image.ImageHeight = header->Height;
        }
    }

    Session& session_;
    int number_;
    WindowRecord& window_;
};

}  // namespace

// The file's header is preferred over the stored dimensions. A file whose header reads 640 x 480
// shows "name (640 x 480)" even if the record holds other numbers.
std::vector<std::string> ImageListItems(const WindowRecord& window, const fs::path& projectFolder) {
    std::vector<std::string> items;
    for (const BackgroundImageRecord& image : window.Images) {
        const std::optional<BitmapHeader> header = ReadBitmapHeader(ImageFileOf(image, projectFolder));
        const int width = header ? header->Width : image.Image.ImageWidth;
        const int height = header ? header->Height : image.Image.ImageHeight;
        items.push_back(std::string(image.Image.ImageFile.Visible()) + " (" + std::to_string(width) + " x " +
                        std::to_string(height) + ")");
    }
    return items;
}

std::string ImageCountCaption(const WindowRecord& window) {
    return " Number of images for this window = " + std::to_string(window.ImageCount());
}

// A selection outside 1..count names no image.
std::string SelectedImageCaption(const WindowRecord& window, int selection) {
    if (selection < 1 || selection > window.ImageCount()) return "Selected Image - None";
    return " Selected Image - " + std::string(window.Image(selection).Image.ImageFile.Visible());
}

ContentChange ReplaceImage(Session& session, int window, int selection, Ui& ui) {
    return ImageCommands(session, window).Replace(selection, ui);
}
ContentChange AddImage(Session& session, int window, Ui& ui) {
    return ImageCommands(session, window).Add(ui);
}
ContentChange DeleteImage(Session& session, int window, int selection, Ui& ui) {
    return ImageCommands(session, window).Delete(selection, ui);
}
ContentChange MoveImageUp(Session& session, int window, int selection, Ui& ui) {
    return ImageCommands(session, window).Move(selection, -1, ui);
}
ContentChange MoveImageDown(Session& session, int window, int selection, Ui& ui) {
    return ImageCommands(session, window).Move(selection, 1, ui);
}

// The commands above change the committed window, so the editor's working copy takes the images
// and the size fields `Delete` may have changed; otherwise a later page save would write back the
// old list.
void TakeCommittedImages(EditorSession& editor) {
    const WindowRecord& committed = editor.CurrentSession().Current->Window(editor.Selection().WndNumber);
    WindowRecord& working = editor.Working<WindowRecord>();
    working.Images = committed.Images;
    working.SizeMode = committed.SizeMode;
    working.WindowWidth = committed.WindowWidth;
    working.WindowHeight = committed.WindowHeight;
}

// Image 1 of a window in SizeMode 1 sets the window size and cannot be edited here.
bool MayEditImage(const WindowRecord& window, int selection, Ui& ui) {
    if (selection < 1 || selection > window.ImageCount()) {
        ui.ShowMessage("There is no image for edit...", kEditCaption, MessageStyle::Error);
        return false;
    }
    if (DefinesWindowSize(window, selection)) {
        ui.ShowMessage("You can't edit parameters of the image, which defines the current window dimensions...",
                       kEditCaption, MessageStyle::Error);
        return false;
    }
    return true;
}

// An image that fills the full area has no position to choose.
bool MayPlaceImage(const BackgroundImageRecord& image, Ui& ui) {
    if (AreaOf(image.PlacementMode, image.SizeFromImage) != ImageArea::Full) return true;
    ui.ShowMessage("Sorry, but you select full screen drawing option for this image...", "Select image position...",
                   MessageStyle::Error);
    return false;
}

// Placement switches the image to corner coordinates and stores the offset. The size is kept as
// "from image" only when it already was and the placed size equals the bitmap's. A 100 x 50 bitmap
// placed at 120 x 50 gets SizeFromImage 0 and Width 120.
void TakeImagePlacement(BackgroundImageRecord& image, const preview::Geometry& placed,
                        const std::optional<BitmapHeader>& bitmap) {
    ChooseImageArea(AreaFieldsOf(image), kCornerCoordinatesId);
    image.OffsetX = placed.X;
    image.OffsetY = placed.Y;
    const bool bitmapSize = bitmap && placed.Width == bitmap->Width && placed.Height == bitmap->Height;
    if (image.SizeFromImage == 1 && bitmapSize) return;
    image.SizeFromImage = 0;
    image.Width = placed.Width;
    image.Height = placed.Height;
}

// The fields are read into a copy, so a failed read leaves the working image untouched. Only the
// selected image is then copied into the committed window.
bool SaveSelectedImage(EditorSession& editor, int selection, const ImageAreaTexts& texts, SaveTimeFields& checks) {
    WindowRecord& working = editor.Working<WindowRecord>();
    if (selection < 1 || selection > working.ImageCount()) return false;
    BackgroundImageRecord stored = working.Image(selection);
    if (!ReadImageAreaFields(AreaFieldsOf(stored), texts, checks)) return false;
    working.Image(selection) = stored;
    editor.CommitWindowPage(
        [selection](const WindowRecord& from, WindowRecord& to) { to.Image(selection) = from.Image(selection); });
    return true;
}

}  // namespace gux
