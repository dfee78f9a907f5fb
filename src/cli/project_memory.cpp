#include "cli/project_memory.h"

#include <algorithm>
#include <cstdint>  // on Linux, also defines __GLIBC__ when the C library is glibc

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace gux {

void PrepareMemoryForProject(std::uintmax_t fileBytes) {
#if defined(__linux__) && defined(__GLIBC__)
    constexpr std::uintptr_t kLargePage = 2 << 20;
    constexpr int kLargestList = 1 << 20;  // 100 records of a few KB
    if (fileBytes < 4 * kLargePage) return;
    // The records take about as much memory as the file.
    const std::uintmax_t wanted = std::min<std::uintmax_t>(fileBytes + 4 * kLargePage, 1U << 30);
    // Every record list comes from the heap, not from a mapping of its own, and the heap keeps what it grew to;
    // larger blocks, such as whole texts, still get mappings that they give back.
    mallopt(M_MMAP_THRESHOLD, kLargestList);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // Grows the heap once by the whole size, then marks the new part for large pages before anything touches it.
    mallopt(M_TOP_PAD, static_cast<int>(wanted));
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void* volatile growth = malloc(kLargestList / 2);  // volatile: the compiler must not drop the allocation
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    free(growth);
    mallopt(M_TOP_PAD, 128 << 10);     // glibc's default
    if (end - start < wanted) return;  // the heap could not grow
    const std::uintptr_t first = (end - wanted + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = end & ~(kLargePage - 1);
    if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)fileBytes;
#endif
}

}  // namespace gux
