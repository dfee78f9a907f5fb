/*
 * Builds the five window event handler sources and writes each of them as a Fortran subroutine.
 * WindowEventSources holds a table of file names and header lines, in the order the sources are
 * written, and hands out a view of it. WriteWindowEventHandler takes one table entry and the
 * project, and writes the subroutine header. It then writes a select case over WndNumber with one
 * empty case per window, and closes the subroutine. The WM_COMMAND and WM_MOUSEMOVE entries share
 * one list of parameter lines.
 */
#include "generator/window_event_handlers.h"

#include <array>

namespace gux {
namespace {

// Parameter lines shared by the handlers of WM_COMMAND and WM_MOUSEMOVE.
const std::initializer_list<std::string_view> kMessageParameters = {
    "!\t\t       WndNumber     - current window number",
    "!\t\t       hWnd          - current window handle",
    "!\t\t       lparam,wparam - parameters came from window procedure",
};

}  // namespace

std::span<const WindowEventSource> WindowEventSources() {
    // A function-local static is built once, on the first call. The returned span points into it,
    // so the span stays valid for the rest of the run.
    static const std::array<WindowEventSource, 5> sources{{
        {"GUX_Window_ON_WM_CREATE.f90",
         {"subroutine GUX_Window_ON_WM_CREATE(WndNumber,hWnd)",
          "integer*4 WndNumber,hWnd",
          {"! Purpose - user's entry point on window creation event"},
          {
              "!\t\t       WndNumber - current window number",
              "!\t\t       hWnd      - current window handle",
          }}},
        {"GUX_Window_ON_WM_COMMAND.f90",
         {"subroutine GUX_Window_ON_WM_COMMAND(WndNumber,hWnd,wparam,lparam)",
          "integer*4 WndNumber,hWnd,lparam,wparam",
          {"! Purpose - user's entry point on WM_COMMAND event"},
          kMessageParameters}},
        {"GUX_Window_ON_WM_MOUSEMOVE.f90",
         {"subroutine GUX_Window_ON_WM_MOUSEMOVE(WndNumber,hWnd,wparam,lparam)",
          "integer*4 WndNumber,hWnd,lparam,wparam",
          {"! Purpose - user's entry point on WM_MOUSEMOVE event"},
          kMessageParameters}},
        {"GUX_Window_ON_WM_PAINT.f90",
         {"subroutine GUX_Window_ON_WM_PAINT(WndNumber,hWnd,hDC)",
          "integer*4 WndNumber,hWnd,hDC",
          {"! Purpose - user's entry point on WM_PAINT event"},
          {
              "!\t\t       WndNumber     - current window number",
              "!\t\t       hWnd          - current window handle",
              "!\t\t       hDC           - handle to context device",
          }}},
        {"GUX_Window_ON_WM_DESTROY.f90",
         {"subroutine GUX_Window_ON_WM_DESTROY(WndNumber,hWnd)",
          "integer*4 WndNumber,hWnd",
          {"! Purpose - user's entry point on WM_DESTROY event"},
          {
              "!\t\t       WndNumber     - current window number",
              "!\t\t       hWnd          - current window handle",
          }}},
    }};
    return sources;
}

// Writing the header first and the end last brackets the select block, so the cases always lie
// inside the subroutine.
void WriteWindowEventHandler(const Project& project, const WindowEventSource& source, TextFileWriter& writer) {
    WriteSubroutineHeader(writer, source.Header);
    writer.Line("\tselect case(WndNumber)");
    // Window numbers run from 1 to WindowCount: with 3 windows the lines are case(1), case(2) and
    // case(3). With no windows the select holds no case at all.
    for (int number = 1; number <= project.WindowCount(); ++number) writer.Line("\t\tcase(", number, ")");
    writer.Line("\tend select");
    WriteSubroutineEnd(writer);
}

}  // namespace gux
