/*
 * Names windows for display and finds which window a button opens.
 */
#include "model/window_names.h"

#include <cstdio>

namespace gux {

std::string WindowName(int number) {
    char name[24];
    // %03d pads to at least three digits: 7 gives "Window_007", while 1234 gives "Window_1234".
    std::snprintf(name, sizeof name, "Window_%03d", number);
    return name;
}

std::string WindowLabel(const Project& project, int number) {
    return WindowName(number) + " - " + std::string(project.Window(number).WindowTitle.Visible());
}

int WindowOpenedBy(const Project& project, const ButtonRecord& button) {
    const int target = button.WindowToOpen;
    // Any Action other than 3, or a target outside 1..WindowCount(), gives 0.
    return button.Action == 3 && target >= 1 && target <= project.WindowCount() ? target : 0;
}

}  // namespace gux
