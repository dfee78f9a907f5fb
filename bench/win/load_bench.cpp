// Loading the largest project the format allows as the user waits for it: from the answer to "Load Project From
// Archive" to its structure tree shown on the Edit page, in the wizard started in this process. The floor in the same
// run: the project file read and checked, as "guxgen check" reads it.
// Usage (under Wine, with a display): load_bench.exe PROGRAM_FOLDER [RUNS]; the program folder's archive holds the
// project "Bench" (bench/write_full_capacity_project makes it).

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "large_window.h"
#include "model/default_project.h"
#include "model/program_folders.h"
#include "model/project_file.h"
#include "shell/main_window_win.h"
#include "shell/wizard_win.h"

namespace {

using bench::Clock;
using bench::Pump;
using bench::Seconds;

constexpr const char* kBenchProject = "Bench";

// One load of the bench project until every message it caused was handled, then the default project again.
double TimeLoad(gux::Wizard& wizard) {
    const auto start = Clock::now();
    wizard.LoadRecentProject(kBenchProject);
    Pump();
    GdiFlush();
    const double seconds = Seconds(Clock::now() - start);
    if (wizard.CurrentSession().ProjectToLoad != kBenchProject) {
        std::fputs("load_bench: the project \"Bench\" was not loaded\n", stderr);
        std::exit(1);
    }
    wizard.LoadRecentProject(gux::kDefaultProjectName);
    Pump();
    return seconds;
}

double TimeRead(const std::filesystem::path& file) {
    const auto start = Clock::now();
    std::unique_ptr<gux::Project> project;
    if (!gux::ReadProjectFile(file, project).Ok()) {
        std::fputs("load_bench: the project file of \"Bench\" cannot be read\n", stderr);
        std::exit(1);
    }
    return Seconds(Clock::now() - start);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("Usage: load_bench.exe PROGRAM_FOLDER [RUNS]\n", stderr);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    auto wizard = std::make_unique<gux::Wizard>(GetModuleHandleA(nullptr));
    if (const std::string problem = wizard->Initialise(argv[1]); !problem.empty()) {
        std::fprintf(stderr, "load_bench: %s\n", problem.c_str());
        return 1;
    }
    wizard->CreateBackdrop(false);
    wizard->CreateMainWindow(false);
    Pump();
    SendMessageA(wizard->MainHwnd(), WM_COMMAND, gux::kCmdEdit, 0);
    Pump();
    const std::filesystem::path file = gux::ProjectFilePath(gux::ProjectFolder(argv[1], kBenchProject), kBenchProject);

    double load = 1e9;
    double floor = 1e9;
    for (int run = 0; run < runs; ++run) {
        load = std::min(load, TimeLoad(*wizard));
        floor = std::min(floor, TimeRead(file));
    }
    std::printf("load of the largest project until its tree shows  %.3f s  (goal <= 0.5 s)\n", load);
    std::printf("its file read and checked                         %.3f s\n", floor);
    std::printf("ratio                                             %.1fx\n", load / floor);
    wizard.reset();
    return 0;
}
