// The design view of a window of 400 controls (100 of each kind), as the user sees it. Opening the "Design" tab until
// the window is painted, against the same controls made by plain calls in a plain window, shown and painted; and
// dragging: from a mouse move on the design surface to everything it changed painted, for one control and for a line
// of ten, against one control moved by a plain SetWindowPos among the same 400 plain controls, painted.
// Usage (under Wine, with a display): design_drag_bench.exe PROGRAM_FOLDER [MOVES]

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "editors/design/design_page_win.h"
#include "editors/editor_window_win.h"
#include "editors/window/window_editor.h"
#include "large_window.h"
#include "shell/main_window_win.h"
#include "shell/wizard_win.h"

namespace {

using bench::Clock;
using bench::Pump;
using bench::Seconds;

struct Timings {
    double Median = 0;
    double Worst = 0;
};

Timings Summary(std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    return {seconds[seconds.size() / 2], seconds.back()};
}

// Everything pending painted now, children included.
void PaintNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    GdiFlush();
}

LPARAM At(int x, int y) {
    return MAKELPARAM(x, y);
}

// A drag starting at `from` on the surface, `moves` steps of (3, 2) pixels; the time of each step until painted.
Timings TimeDrag(HWND surface, POINT from, int moves) {
    SendMessageA(surface, WM_LBUTTONDOWN, MK_LBUTTON, At(from.x, from.y));
    PaintNow(surface);
    std::vector<double> seconds;
    for (int step = 1; step <= moves; ++step) {
        const auto start = Clock::now();
        SendMessageA(surface, WM_MOUSEMOVE, MK_LBUTTON, At(from.x + 3 * step, from.y + 2 * step));
        PaintNow(surface);
        seconds.push_back(Seconds(Clock::now() - start));
    }
    SendMessageA(surface, WM_LBUTTONUP, 0, At(from.x + 3 * moves, from.y + 2 * moves));
    PaintNow(surface);
    return Summary(seconds);
}

// The floor: one plain control among 400 moved by SetWindowPos, each step painted.
Timings TimePlainMoves(HINSTANCE instance, const gux::WindowRecord& record, int moves) {
    HWND window = bench::MakePlainControls(instance, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, record);
    HWND control = GetWindow(window, GW_CHILD);
    std::vector<double> seconds;
    for (int step = 1; step <= moves; ++step) {
        const auto start = Clock::now();
        SetWindowPos(control, nullptr, 3 * step, 2 * step, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        PaintNow(window);
        seconds.push_back(Seconds(Clock::now() - start));
    }
    DestroyWindow(window);
    Pump();
    return Summary(seconds);
}

// The "Design" tab opened from the window editor's first tab, until the surface and its controls are painted.
double TimeOpening(gux::EditorWindow& editor) {
    editor.ShowTab(0);
    Pump();
    const auto start = Clock::now();
    editor.ShowTab(gux::kDesignTab);
    auto* page = dynamic_cast<gux::design::DesignPage*>(editor.Page());
    if (page == nullptr) {
        std::fputs("design_drag_bench: the design tab did not open\n", stderr);
        std::exit(1);
    }
    PaintNow(page->Surface().Hwnd());
    return Seconds(Clock::now() - start);
}

void Print(const char* what, const Timings& timings) {
    std::printf("%-44s median %6.1f ms   worst %6.1f ms\n", what, timings.Median * 1000, timings.Worst * 1000);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("Usage: design_drag_bench.exe PROGRAM_FOLDER [MOVES]\n", stderr);
        return 2;
    }
    const int moves = argc > 2 ? std::max(2, std::atoi(argv[2])) : 60;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    auto wizard = std::make_unique<gux::Wizard>(instance);
    if (const std::string problem = wizard->Initialise(argv[1]); !problem.empty()) {
        std::fprintf(stderr, "design_drag_bench: %s\n", problem.c_str());
        return 1;
    }
    wizard->CreateBackdrop(false);
    wizard->CreateMainWindow(false);
    Pump();
    bench::FillWindowOne(*wizard->CurrentSession().Current);
    SendMessageA(wizard->MainHwnd(), WM_COMMAND, gux::kCmdEdit, 0);
    Pump();
    wizard->OpenEditor({gux::ElementKind::Window, 1, 0});
    gux::EditorWindow* editor = wizard->Editor();
    if (editor == nullptr) {
        std::fputs("design_drag_bench: the window editor did not open\n", stderr);
        return 1;
    }
    constexpr int kOpenings = 5;
    double opened = 1e9;
    double plainOpened = 1e9;
    for (int run = 0; run < kOpenings; ++run) {
        opened = std::min(opened, TimeOpening(*editor));
        plainOpened = std::min(plainOpened, bench::TimePlainControls(instance, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                                                     wizard->CurrentSession().Current->Window(1)));
    }
    HWND surface = dynamic_cast<gux::design::DesignPage&>(*editor->Page()).Surface().Hwnd();

    const Timings one = TimeDrag(surface, {5, 5}, moves);
    // A band over the first line of buttons selects ten, which are then dragged together.
    SendMessageA(surface, WM_KEYDOWN, VK_ESCAPE, 0);
    SendMessageA(surface, WM_LBUTTONDOWN, MK_LBUTTON, At(990, 1));
    SendMessageA(surface, WM_MOUSEMOVE, MK_LBUTTON, At(200, 8));
    SendMessageA(surface, WM_LBUTTONUP, 0, At(200, 8));
    Pump();
    const Timings ten = TimeDrag(surface, {300, 20}, moves);
    const Timings floor = TimePlainMoves(instance, wizard->CurrentSession().Current->Window(1), moves);

    std::printf("design tab of a window of 400 controls opened   %.3f s  (best of %d)\n", opened, kOpenings);
    std::printf("the same controls by plain calls                %.3f s\n", plainOpened);
    std::printf("ratio (goal <= 1.15x)                           %.2fx\n", opened / plainOpened);
    Print("drag of one control (goal < 30 ms)", one);
    Print("drag of ten controls (goal < 30 ms)", ten);
    Print("one plain control moved by SetWindowPos", floor);
    std::printf("ratio of the medians (one control / plain, goal <= 2x)  %.1fx\n", one.Median / floor.Median);
    wizard.reset();
    return 0;
}
