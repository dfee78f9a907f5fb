/*
 * Lists the picture paths a record's file names give in a folder. Each path comes from
 * StoredFileIn using the name's visible text and a fixed extension. Records without pictures give
 * an empty list.
 */
#include "editors/framework/image_files.h"

#include <string>

#include "model/plain_file_name.h"

namespace gux {

namespace fs = std::filesystem;

namespace {

// Uses the visible form of the stored name.
fs::path In(const fs::path& folder, const PathText& name, const char* extension) {
    return StoredFileIn(folder, name.Visible(), extension);
}

}  // namespace

std::vector<fs::path> FilesOf(const ButtonRecord& button, const fs::path& folder) {
    // One image name gives both a .bmp and an .ico path. The order is fixed, so lists built for
    // two places pair up by index.
    return {In(folder, button.ImageFile(), ".bmp"), In(folder, button.ImageFile(), ".ico"),
            In(folder, button.HotImageFile(), ".bmp"), In(folder, button.PushedImageFile(), ".bmp"),
            In(folder, button.DisabledImageFile(), ".bmp")};
}

std::vector<fs::path> FilesOf(const StaticRecord& control, const fs::path& folder) {
    return {In(folder, control.ImageFile(), ".bmp"), In(folder, control.ImageFile(), ".ico")};
}

std::vector<fs::path> FilesOf(const EditBoxRecord&, const fs::path&) {
    return {};
}

std::vector<fs::path> FilesOf(const ListBoxRecord&, const fs::path&) {
    return {};
}

std::vector<fs::path> FilesOf(const BackgroundImageRecord& image, const fs::path& folder) {
    // A single bitmap path, the same one ImageFileOf gives.
    return {ImageFileOf(image, folder)};
}

fs::path ImageFileOf(const BackgroundImageRecord& image, const fs::path& projectFolder) {
    return In(projectFolder, image.Image.ImageFile, ".bmp");
}

}  // namespace gux
