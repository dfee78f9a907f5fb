// What a project costs in memory, and copying the default project against copying the same number
// of bytes as its file holds. A copy is what undo, a safe roll-back or a comparison would take.

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "default_project.h"
#include "model/project_file.h"
#include "ratio_report.h"

namespace {

std::atomic<std::size_t> allocatedBytes{0};

}  // namespace

// Every allocation of this program is counted, so the heap a project holds can be measured. GCC takes
// the replaced pair for a mismatch of new and free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocatedBytes += size;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

void BM_CopyDefaultProject(benchmark::State& state) {
    const gux::Project& original = DefaultProject();
    for (auto _ : state) {
        gux::Project copy = original;
        benchmark::DoNotOptimize(&copy);
    }
    const std::size_t before = allocatedBytes;
    const gux::Project copy = original;
    state.counters["project_bytes"] = static_cast<double>(sizeof(gux::Project) + allocatedBytes - before);
}

// The baseline: the default project's file bytes copied into a fresh buffer.
void BM_CopyFileBytes(benchmark::State& state) {
    const std::string bytes = gux::SerializeProject(DefaultProject());
    for (auto _ : state) {
        std::string copy = bytes;
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

BENCHMARK(BM_CopyDefaultProject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyFileBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, {{"BM_CopyDefaultProject", "BM_CopyFileBytes"}});
}
