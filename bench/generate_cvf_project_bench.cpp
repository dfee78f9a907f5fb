// Generating the compiler project of a project at full capacity (100 windows, each with 10 background
// images and 100 controls of each of the four kinds), against writing the same number of bytes into the
// same number of files.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "generator/generate_cvf_project.h"
#include "model/default_project.h"
#include "model/project_file.h"
#include "full_capacity.h"
#include "ratio_report.h"

namespace {

namespace fs = std::filesystem;

std::string Numbered(const char* prefix, int window, int item) {
    char name[40];
    std::snprintf(name, sizeof name, "%s_%03d_%03d", prefix, window, item);
    return name;
}

void FillWindow(gux::WindowRecord& window, int number) {
    window.IconKind = window.SmallIconKind = window.CursorKind = 0;
    window.IconFile.Assign(Numbered("Wnd", number, 0));
    window.SmallIconFile.Assign(Numbered("Wnd_s", number, 0));
    window.CursorFile.Assign(Numbered("Wnd", number, 0));
    FillWindowToCapacity(window);
    for (int image = 1; image <= window.ImageCount(); ++image) {
        window.Image(image).Image.ImageFile.Assign(Numbered("Image", number, image));
        window.Image(image).Image.LoadFromResource = image % 2;
    }
    const std::string description =
        "A control of the benchmark project, described at some length so that its description fills "
        "two of the three description lines.";
    for (int control = 1; control <= gux::kMaxControlsPerKind; ++control) {
        window.Button(control).Text.AssignCaption(Numbered("Button", number, control));
        window.Button(control).Description.Assign(description);
        window.Button(control).Action = control % 3;
        window.Static(control).Text.AssignCaption(Numbered("Static", number, control));
        window.Static(control).Description.Assign(description);
        window.EditBox(control).Text.AssignCaption("0.0");
        window.EditBox(control).Description.Assign(description);
        window.ListBox(control).Description.Assign(description);
        window.ListBox(control).DirList = control % 10 == 0 ? 1 : 0;
    }
}

std::unique_ptr<gux::Project> FullProject() {
    auto project = std::make_unique<gux::Project>();
    gux::FillDefaultProject(*project);
    project->Parameters.ApplicationName.Assign("Bench");
    FillToCapacity(project->Windows);
    for (int number = 1; number <= gux::kMaxWindows; ++number) FillWindow(project->Window(number), number);
    return project;
}

// A program folder with the project saved in it, its images, and the support files.
class BenchFolder {
public:
    BenchFolder() : project_(FullProject()) {
        fs::remove_all(root_);
        const fs::path projectFolder = Paths().ProjectFolder;
        fs::create_directories(projectFolder);
        fs::create_directories(Paths().TargetFolder);
        fs::create_directories(Baseline());
        if (!gux::WriteProjectFile(*project_, projectFolder / "Bench.gux").Ok()) std::abort();
        const std::string picture(20 * 1024, 'p');
        for (int number = 1; number <= gux::kMaxWindows; ++number) {
            Put(projectFolder / (Numbered("Wnd", number, 0) + ".ico"), picture);
            Put(projectFolder / (Numbered("Wnd_s", number, 0) + ".ico"), picture);
            Put(projectFolder / (Numbered("Wnd", number, 0) + ".cur"), picture);
            for (int image = 1; image <= gux::kMaxImagesPerWindow; ++image) {
                Put(projectFolder / (Numbered("Image", number, image) + ".bmp"), picture);
            }
        }
        Put(projectFolder / "Wallpaper.bmp", picture);
        fs::create_directories(root_ / "LIBRARIES");
        for (const char* name : {"MSImg32.Lib", "GUX.lib", "resource.h", "resource.fd", "GUX_User_On_Init.f90",
                                 "GUX_User_On_Exit.f90", "GUX_W.ico"}) {
            Put(root_ / "LIBRARIES" / name, picture);
        }
    }
    ~BenchFolder() { fs::remove_all(root_); }

    [[nodiscard]] gux::GenerationPaths Paths() const {
        return {root_, root_ / "Projects" / "Bench", root_ / "FORTRAN PROGRAMS" / "Bench"};
    }
    [[nodiscard]] fs::path Baseline() const { return root_ / "baseline"; }
    [[nodiscard]] const gux::Project& Project() const { return *project_; }

    static void Put(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    fs::path root_ = fs::temp_directory_path() / "gux-bench-generate";
    std::unique_ptr<gux::Project> project_;
};

BenchFolder& Folder() {
    static BenchFolder folder;
    return folder;
}

// The files of one generation with their sizes.
std::vector<std::pair<std::string, std::uintmax_t>> GeneratedFiles() {
    const gux::GenerationResult result = gux::GenerateCvfProject(Folder().Project(), Folder().Paths());
    std::vector<std::pair<std::string, std::uintmax_t>> files;
    for (const std::string& name : result.Written) {
        files.emplace_back(name, fs::file_size(Folder().Paths().TargetFolder / name));
    }
    return files;
}

std::int64_t TotalBytes(const std::vector<std::pair<std::string, std::uintmax_t>>& files) {
    std::int64_t total = 0;
    for (const auto& file : files) total += static_cast<std::int64_t>(file.second);
    return total;
}

void BM_GenerateCvfProject(benchmark::State& state) {
    const std::int64_t bytes = TotalBytes(GeneratedFiles());
    for (auto _ : state) {
        const gux::GenerationResult result = gux::GenerateCvfProject(Folder().Project(), Folder().Paths());
        if (!result.Status.Ok() || !result.Missing.empty()) state.SkipWithError("generation failed");
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

// The baseline: every file of a generation, as bytes already in memory, written in one piece.
void BM_WriteSameBytes(benchmark::State& state) {
    const auto files = GeneratedFiles();
    std::uintmax_t largest = 0;
    for (const auto& file : files) largest = std::max(largest, file.second);
    const std::string bytes(largest, 'x');
    for (auto _ : state) {
        for (const auto& [name, size] : files) {
            std::ofstream out(Folder().Baseline() / name, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(size));
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes(files));
}

BENCHMARK(BM_GenerateCvfProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, {{"BM_GenerateCvfProject", "BM_WriteSameBytes"}});
}
