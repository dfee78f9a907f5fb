// Writes the program folder of the full-capacity project, for the whole-process benchmark.
// Usage: write_full_capacity_project FOLDER [WINDOWS]   (fewer windows than the capacity, each full)

#include <cstdio>
#include <cstdlib>

#include "full_capacity.h"

int main(int argc, char** argv) {
    const int windows = argc == 3 ? std::atoi(argv[2]) : gux::kMaxWindows;
    if (argc < 2 || argc > 3 || windows < 1 || windows > gux::kMaxWindows) {
        std::fputs("Usage: write_full_capacity_project FOLDER [WINDOWS]\n", stderr);
        return 2;
    }
    WriteFullCapacityInstallation(*FullProject(windows), argv[1]);
    return 0;
}
