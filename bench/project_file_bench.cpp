// Writing and reading a project at full capacity, against copying the same number of bytes to a
// file and back.

#include <filesystem>
#include <fstream>
#include <memory>

#include "full_capacity.h"
#include "model/default_project.h"
#include "model/project_file.h"
#include "ratio_report.h"

namespace {

namespace fs = std::filesystem;

// Unlike the header's FillWindow, every window here is a copy of window 1 filled to capacity, so
// all windows are equal and carry none of the numbered names.
std::unique_ptr<gux::Project> FullProject() {
    auto project = std::make_unique<gux::Project>();
    gux::FillDefaultProject(*project);
    FillWindowToCapacity(project->Window(1));
    FillToCapacity(project->Windows);
    // Every window, window 1 included, is assigned the content of window 1.
    for (gux::WindowRecord& window : project->Windows) window = project->Window(1);
    return project;
}

// Built on the first call and reused by every later one.
const gux::Project& Full() {
    static const std::unique_ptr<gux::Project> project = FullProject();
    return *project;
}

fs::path BenchFile(const char* name) {
    return fs::temp_directory_path() / name;
}

void BM_WriteProjectFile(benchmark::State& state) {
    const fs::path file = BenchFile("gux-bench-write.gux");
    for (auto _ : state) {
        if (!gux::WriteProjectFile(Full(), file).Ok()) state.SkipWithError("write failed");
    }
    // Bytes per iteration come from the size of the file the last write left.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(file)));
}

void BM_ReadProjectFile(benchmark::State& state) {
    const fs::path file = BenchFile("gux-bench-read.gux");
    // Written once before the loop, so only reading is timed.
    if (!gux::WriteProjectFile(Full(), file).Ok()) state.SkipWithError("write failed");
    for (auto _ : state) {
        std::unique_ptr<gux::Project> project;
        // A fresh, empty pointer on each pass, so each read fills a new result.
        if (!gux::ReadProjectFile(file, project).Ok()) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(project.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(file)));
}

// The baseline: the same number of bytes, already in memory, written to a file in one piece.
void BM_PlainWrite(benchmark::State& state) {
    // Only the length of the serialized project is kept, and the content is all 'x'. The baseline
    // therefore moves the same number of bytes without the format's work.
    const std::string bytes(gux::SerializeProject(Full()).size(), 'x');
    const fs::path file = BenchFile("gux-bench-plain.bin");
    for (auto _ : state) {
        // Opened with trunc on each pass, so every write starts from an empty file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The baseline: the same number of bytes read back from a file into memory.
void BM_PlainRead(benchmark::State& state) {
    const std::string bytes(gux::SerializeProject(Full()).size(), 'x');
    const fs::path file = BenchFile("gux-bench-plain-read.bin");
    // The file is written before timing; only opening and reading are measured.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        // A new buffer on each pass, so its allocation is timed too.
        std::string copy(bytes.size(), '\0');
        in.read(copy.data(), static_cast<std::streamsize>(copy.size()));
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_WriteProjectFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadProjectFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

}  // namespace

// Each pair puts a project file operation over its plain baseline; RunWithRatios prints their
// ratio after all runs.
int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"BM_WriteProjectFile", "BM_PlainWrite"}, {"BM_ReadProjectFile", "BM_PlainRead"}});
}
