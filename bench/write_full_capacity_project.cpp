// Writes the program folder of the full-capacity project, for the whole-process benchmark.
// Usage: write_full_capacity_project FOLDER

#include <cstdio>

#include "full_capacity.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: write_full_capacity_project FOLDER\n", stderr);
        return 2;
    }
    WriteFullCapacityInstallation(*FullProject(), argv[1]);
    return 0;
}
