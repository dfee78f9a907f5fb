#pragma once

#include <filesystem>
#include <vector>

#include "model/records.h"

// The picture files a record's names give in the project's folder, in a fixed order, whether they exist or not:
// the files that go with the record when it moves or is deleted.

namespace gux {

// A button's bitmap and icon, then the bitmaps of its focused, pushed and disabled states.
std::vector<std::filesystem::path> FilesOf(const ButtonRecord& button, const std::filesystem::path& folder);
// A static's bitmap and icon.
std::vector<std::filesystem::path> FilesOf(const StaticRecord& control, const std::filesystem::path& folder);
// Edit boxes and listboxes own no pictures.
std::vector<std::filesystem::path> FilesOf(const EditBoxRecord& box, const std::filesystem::path& folder);
std::vector<std::filesystem::path> FilesOf(const ListBoxRecord& box, const std::filesystem::path& folder);
// A background image's bitmap.
std::vector<std::filesystem::path> FilesOf(const BackgroundImageRecord& image, const std::filesystem::path& folder);

// The background image's bitmap in the project's folder.
std::filesystem::path ImageFileOf(const BackgroundImageRecord& image, const std::filesystem::path& projectFolder);

}  // namespace gux
