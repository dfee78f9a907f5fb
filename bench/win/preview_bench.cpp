// The preview of a window of 400 controls (100 of each kind) as the user waits for it: from the click on the
// structure panel's "Preview" to the window shown and painted, in the wizard started in this process. The floor
// in the same run: the same 400 controls made by plain CreateWindowEx calls in a plain window, shown and painted.
// Usage (under Wine, with a display): preview_bench.exe PROGRAM_FOLDER [RUNS]

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "large_window.h"
#include "preview/preview_win.h"
#include "shell/main_window_win.h"
#include "shell/structure_panel_win.h"
#include "shell/wizard_win.h"

namespace {

using bench::Clock;
using bench::Pump;
using bench::PumpUntil;
using bench::Seconds;

// One preview through the structure panel, until window 1 is shown and painted; the preview is then closed.
double TimePreview(gux::Wizard& wizard) {
    SendMessageA(wizard.MainHwnd(), WM_COMMAND, gux::kCmdEdit, 0);
    Pump();
    HWND panel = FindWindowExA(wizard.Main()->PageHwnd(), nullptr, "WizardDescriptionWindowClass", nullptr);
    HWND button = panel ? GetDlgItem(panel, gux::kPanelPreviewId) : nullptr;
    if (button == nullptr) {
        std::fputs("preview_bench: the structure panel's Preview button was not found\n", stderr);
        std::exit(1);
    }
    const auto start = Clock::now();
    SendMessageA(panel, WM_COMMAND, MAKEWPARAM(gux::kPanelPreviewId, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    HWND window = nullptr;
    if (!PumpUntil([&] { return (window = gux::preview::PreviewWindowHandle(1)) != nullptr; }, 10000)) {
        std::fputs("preview_bench: the preview of window 1 did not appear\n", stderr);
        std::exit(1);
    }
    UpdateWindow(window);
    Pump();
    GdiFlush();
    const double seconds = Seconds(Clock::now() - start);
    SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    PumpUntil([&] { return IsWindowVisible(wizard.MainHwnd()) != FALSE && !gux::preview::PreviewRunning(); }, 10000);
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("Usage: preview_bench.exe PROGRAM_FOLDER [RUNS]\n", stderr);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    auto wizard = std::make_unique<gux::Wizard>(instance);
    if (const std::string problem = wizard->Initialise(argv[1]); !problem.empty()) {
        std::fprintf(stderr, "preview_bench: %s\n", problem.c_str());
        return 1;
    }
    wizard->CreateBackdrop(false);
    wizard->CreateMainWindow(false);
    Pump();
    bench::FillWindowOne(*wizard->CurrentSession().Current);

    double preview = 1e9;
    double floor = 1e9;
    for (int run = 0; run < runs; ++run) {
        preview = std::min(preview, TimePreview(*wizard));
        floor = std::min(floor, bench::TimePlainControls(instance, WS_OVERLAPPEDWINDOW,
                                                         wizard->CurrentSession().Current->Window(1)));
    }
    std::printf("preview of a window of 400 controls  %.3f s\n", preview);
    std::printf("the same controls by plain calls     %.3f s\n", floor);
    std::printf("ratio (goal <= 1.15x)                %.2fx\n", preview / floor);
    wizard.reset();
    return 0;
}
