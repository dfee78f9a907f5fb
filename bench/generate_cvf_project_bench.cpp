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

#include "full_capacity.h"
#include "generator/generate_cvf_project.h"
#include "ratio_report.h"

namespace {

namespace fs = std::filesystem;

// A program folder with the project saved in it, its images, and the support files.
class BenchFolder {
public:
    BenchFolder() : project_(FullProject()) {
        fs::remove_all(root_);
        WriteFullCapacityInstallation(*project_, root_);
        fs::create_directories(Paths().TargetFolder);
        fs::create_directories(Baseline());
    }
    ~BenchFolder() { fs::remove_all(root_); }

    [[nodiscard]] gux::GenerationPaths Paths() const {
        return {root_, root_ / "Projects" / kFullCapacityProjectName, root_ / "FORTRAN PROGRAMS" / "Bench"};
    }
    [[nodiscard]] fs::path Baseline() const { return root_ / "baseline"; }
    [[nodiscard]] const gux::Project& Project() const { return *project_; }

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
