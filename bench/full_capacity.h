/*
 * Builds the largest project the format holds and lays it out on disk, for benchmarks of saving
 * and generating. FullProject starts from the default project, resizes the window list and hands
 * each window to FillWindow. FillWindow first grows every list of the window to its capacity, then
 * names its icons, cursor, images and controls through Numbered. WriteFullCapacityInstallation
 * saves such a project and writes a 20 KB file under each name built the same way, so the prefixes
 * and numbering in both functions must stay in step. A failed resize or save ends the process with
 * abort.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "model/capacities.h"
#include "model/default_project.h"
#include "model/project_file.h"
#include "model/records.h"

// Benchmarks measure projects at the model's full capacity: 100 windows, each with 10 background images and
// 100 controls of each of the four kinds.

inline constexpr const char* kFullCapacityProjectName = "Bench";

template <class List>
void FillToCapacity(List& records) {
    // A failed Resize aborts, so no benchmark ever runs on a list shorter than List::kCapacity.
    if (!records.Resize(List::kCapacity)) std::abort();
}

inline void FillWindowToCapacity(gux::WindowRecord& window) {
    FillToCapacity(window.Images);
    FillToCapacity(window.Buttons);
    FillToCapacity(window.Statics);
    FillToCapacity(window.EditBoxes);
    FillToCapacity(window.ListBoxes);
}

inline std::string Numbered(const char* prefix, int window, int item) {
    char name[40];
    // Example: Numbered("Image", 7, 3) gives "Image_007_003"; snprintf cuts anything past the
    // 40-byte buffer.
    std::snprintf(name, sizeof name, "%s_%03d_%03d", prefix, window, item);
    return name;
}

inline void FillWindow(gux::WindowRecord& window, int number) {
    window.IconKind = window.SmallIconKind = window.CursorKind = 0;
    window.IconFile.Assign(Numbered("Wnd", number, 0));
    window.SmallIconFile.Assign(Numbered("Wnd_s", number, 0));
    window.CursorFile.Assign(Numbered("Wnd", number, 0));
    // The lists must be at capacity before the loops below, which index images and controls from
    // 1.
    FillWindowToCapacity(window);
    for (int image = 1; image <= window.ImageCount(); ++image) {
        window.Image(image).Image.ImageFile.Assign(Numbered("Image", number, image));
        // Images alternate: odd numbers get 1, even numbers get 0.
        window.Image(image).Image.LoadFromResource = image % 2;
    }
    const std::string description =
        "A control of the benchmark project, described at some length so that its description fills "
        "two of the three description lines.";
    // Counts to kMaxControlsPerKind rather than to each list's size, so each control list must
    // hold at least that many after FillWindowToCapacity.
    for (int control = 1; control <= gux::kMaxControlsPerKind; ++control) {
        window.Button(control).Text.AssignCaption(Numbered("Button", number, control));
        window.Button(control).Description.Assign(description);
        // Action cycles 1, 2, 0 over buttons 1, 2, 3 and so on.
        window.Button(control).Action = control % 3;
        window.Static(control).Text.AssignCaption(Numbered("Static", number, control));
        window.Static(control).Description.Assign(description);
        window.EditBox(control).Text.AssignCaption("0.0");
        window.EditBox(control).Description.Assign(description);
        window.ListBox(control).Description.Assign(description);
        // DirList is 1 only for list boxes 10, 20, 30 and so on.
        window.ListBox(control).DirList = control % 10 == 0 ? 1 : 0;
    }
}

// The largest project the format allows, or the same with fewer windows, each full.
inline std::unique_ptr<gux::Project> FullProject(int windows = gux::kMaxWindows) {
    auto project = std::make_unique<gux::Project>();
    gux::FillDefaultProject(*project);
    project->Parameters.ApplicationName.Assign(kFullCapacityProjectName);
    if (!project->Windows.Resize(windows)) std::abort();
    for (int number = 1; number <= windows; ++number) FillWindow(project->Window(number), number);
    return project;
}

// A program folder at `root`: "Projects/Bench" with the full project saved in it and a picture of 20 KB for
// every file it names, and "LIBRARIES" with stand-ins of the support files.
inline void WriteFullCapacityInstallation(const gux::Project& project, const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    const auto put = [](const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    const fs::path projectFolder = root / "Projects" / kFullCapacityProjectName;
    fs::create_directories(projectFolder);
    // Saved as Projects/Bench/Bench.gux; the picture files go beside it.
    if (!gux::WriteProjectFile(project, projectFolder / (std::string(kFullCapacityProjectName) + ".gux")).Ok()) {
        std::abort();
    }
    const std::string picture(20 * 1024, 'p');
    for (int number = 1; number <= project.WindowCount(); ++number) {
        put(projectFolder / (Numbered("Wnd", number, 0) + ".ico"), picture);
        put(projectFolder / (Numbered("Wnd_s", number, 0) + ".ico"), picture);
        put(projectFolder / (Numbered("Wnd", number, 0) + ".cur"), picture);
        // File names follow FillWindow's "Image_www_iii" pattern, one for each number up to
        // kMaxImagesPerWindow.
        for (int image = 1; image <= gux::kMaxImagesPerWindow; ++image) {
            put(projectFolder / (Numbered("Image", number, image) + ".bmp"), picture);
        }
    }
    // Wallpaper.bmp is written once for the whole project, not once per window.
    put(projectFolder / "Wallpaper.bmp", picture);
    fs::create_directories(root / "LIBRARIES");
    for (const char* name : {"MSImg32.Lib", "GUX.lib", "GUX64.lib", "resource.h", "resource.fd", "GUX_User_On_Init.f90",
                             "GUX_User_On_Exit.f90", "GUX_W.ico"}) {
        put(root / "LIBRARIES" / name, picture);
    }
}
