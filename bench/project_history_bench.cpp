// The cost of one undo step: a change to one window committed to the history, on the default project and on the
// largest project the format allows, against copying the whole project (what a history without shared windows
// would take for every step). The memory a step holds is shown as a counter. The same step with the journal of unsaved
// changes on disk (the changed window written and flushed) against the step without it.

#include <filesystem>
#include <string>

#include "default_project.h"
#include "full_capacity.h"
#include "ratio_report.h"
#include "model/project_file.h"
#include "session/change_journal.h"
#include "session/project_history.h"

namespace {

const gux::Project& LargestProject() {
    static const std::unique_ptr<gux::Project> project = FullProject();
    return *project;
}

// Commits a change of window 1 again and again; the history drops its oldest steps as it must.
void CommitSteps(benchmark::State& state, const gux::Project& original) {
    gux::Project project = original;
    gux::ProjectHistory history;
    gux::ProjectMenus menus;
    history.Start(project, menus);
    std::int32_t left = 0;
    for (auto _ : state) {
        project.Window(1).XLeft = ++left;
        history.Commit(project, menus, "Save window parameters");
    }
    state.counters["step_bytes"] = static_cast<double>(history.MemoryUsed()) / static_cast<double>(history.StepCount());
    state.counters["steps_kept"] = static_cast<double>(history.StepCount());
}

// The same steps, each also written to the journal of a project folder in the temporary folder.
void CommitJournaledSteps(benchmark::State& state, const gux::Project& original) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "gux-journal-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "Bench.gux";
    if (!gux::WriteProjectFile(original, file).Ok()) std::abort();
    gux::Project project = original;
    gux::ChangeJournal journal;
    if (journal.Claim(folder, file) != gux::LockOutcome::Taken) std::abort();
    gux::ProjectHistory history;
    gux::ProjectMenus menus;
    history.SetJournal(&journal);
    history.Start(project, menus);
    journal.Start(history.CurrentState());
    std::int32_t left = 0;
    for (auto _ : state) {
        project.Window(1).XLeft = ++left;
        history.Commit(project, menus, "Save window parameters");
    }
    journal.Release(true);
    std::filesystem::remove_all(folder);
}

void CopyProject(benchmark::State& state, const gux::Project& original) {
    for (auto _ : state) {
        gux::Project copy = original;
        benchmark::DoNotOptimize(&copy);
    }
}

void BM_StepDefaultProject(benchmark::State& state) {
    CommitSteps(state, DefaultProject());
}
void BM_CopyDefaultProject(benchmark::State& state) {
    CopyProject(state, DefaultProject());
}
void BM_StepLargestProject(benchmark::State& state) {
    CommitSteps(state, LargestProject());
}
void BM_JournaledStepLargestProject(benchmark::State& state) {
    CommitJournaledSteps(state, LargestProject());
}
void BM_CopyLargestProject(benchmark::State& state) {
    CopyProject(state, LargestProject());
}

BENCHMARK(BM_StepDefaultProject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyDefaultProject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepLargestProject)->Unit(benchmark::kMillisecond)->Iterations(150);
BENCHMARK(BM_JournaledStepLargestProject)->Unit(benchmark::kMillisecond)->Iterations(150);
BENCHMARK(BM_CopyLargestProject)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"BM_StepDefaultProject", "BM_CopyDefaultProject"},
                          {"BM_StepLargestProject/iterations:150", "BM_CopyLargestProject"},
                          {"BM_JournaledStepLargestProject/iterations:150", "BM_StepLargestProject/iterations:150"}});
}
