#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "model/plain_file_name.h"
#include "model/project_file.h"

namespace {

// Every name an accepted file joins to its folder is empty or a plain file name.
bool NamesOnlyPlainFiles(const gux::Project& project) {
    const auto plain = [](const gux::PathText& name) {
        return name.Visible().empty() || gux::IsPlainFileName(name.Visible());
    };
    const gux::WallpaperRecord& wallpaper = project.Parameters.Wallpaper;
    if (!plain(wallpaper.Image.ImageFile) || !plain(wallpaper.IconFile) || !plain(wallpaper.SmallIconFile)) {
        return false;
    }
    for (const gux::WindowRecord& window : project.Windows) {
        if (!plain(window.IconFile) || !plain(window.SmallIconFile) || !plain(window.CursorFile)) return false;
        for (const gux::BackgroundImageRecord& image : window.Images) {
            if (!plain(image.Image.ImageFile)) return false;
        }
        for (const gux::ButtonRecord& button : window.Buttons) {
            for (const gux::ImageSlot& slot : button.ImageSlots) {
                if (!plain(slot.Image.ImageFile)) return false;
            }
        }
        for (const gux::StaticRecord& control : window.Statics) {
            if (!plain(control.ImageFile())) return false;
        }
    }
    return true;
}

}  // namespace

// Any byte string must be either refused with a reason or read into a project that writes back
// to exactly the same bytes and names only plain files; the check that holds no records must come to the same
// outcome.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<gux::Project> project;
    const gux::FileStatus status = gux::ParseProject(bytes, project);
    if (status.Ok()) {
        if (gux::SerializeProject(*project) != bytes || !NamesOnlyPlainFiles(*project)) __builtin_trap();
    } else if (project != nullptr || status.Reason.empty()) {
        __builtin_trap();
    }
    const gux::FileStatus checked = gux::CheckProject(bytes);
    if (checked.Kind != status.Kind || checked.Reason != status.Reason) __builtin_trap();
    return 0;
}
