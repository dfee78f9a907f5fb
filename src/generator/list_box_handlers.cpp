/*
 * Writes the Fortran listbox handler source: GUX_ListBox_PreCreate, GUX_ListBox_OnInit and
 * ListBoxDefinedAction, in that order, separated by CommentRule(77) lines. When the project has no
 * listboxes, each subroutine gets a dummy body. Otherwise a select over windows holds, for each
 * listbox of each window that passes the filter, a commented block with the box's description and
 * the management calls the user may make. PreCreate also filters windows: only those with a
 * directory listbox get a case. It has its own dummy text when the project has listboxes but none
 * shows a directory. All totals are sums over windows taken with ProjectTotal.
 */
#include "generator/control_handlers.h"
#include "generator/handler_source_parts.h"

namespace gux {
namespace {

constexpr std::string_view kNoListBoxes = "! You have no listboxes in your program.";
// Each call list is a one-element array, so it can be passed where a span of calls is expected.
constexpr ManagementCall kPathCall[] = {{"SetGUXDirectoryListBoxPath", ",text_string)"}};
constexpr ManagementCall kSendMessageCall[] = {{"SendMessageToGUXListBox", ",message,wparam,lparam,iret)"}};

// Any nonzero DirList marks the box as a directory listbox.
bool ShowsDirectory(const ListBoxRecord& box) {
    return box.DirList != 0;
}

int DirectoryListBoxCount(const WindowRecord& window) {
    int count = 0;
    // Listboxes are numbered from 1 through ListBoxCount inclusive. The bool adds 1 for each
    // directory box, so a window with boxes whose DirList values are 0, 3 and 1 counts 2.
    for (int number = 1; number <= window.ListBoxCount(); ++number) count += ShowsDirectory(window.ListBox(number));
    return count;
}

// This is the window filter for PreCreate, so a window with no directory listbox gets no case
// there.
bool HasDirectoryListBox(const WindowRecord& window) {
    return DirectoryListBoxCount(window) != 0;
}

// Every listbox of every window for which `hasCase` holds gets a block that lists `calls`.
template <typename HasCase>
void WriteListBoxSelect(TextFileWriter& writer, const Project& project, HasCase hasCase,
                        std::span<const ManagementCall> calls) {
    // The filter only picks windows. Inside a chosen window, every listbox gets a block, so a
    // window with one directory box and two plain ones gets three blocks in PreCreate.
    WriteWindowSelect(writer, project, "\t\t\tselect case(ListBoxNumber)", hasCase,
                      [&](int window, const WindowRecord& record) {
                          for (int number = 1; number <= record.ListBoxCount(); ++number) {
                              writer.Line("\t\t\t\tcase(", number, ")");
                              writer.Line(kBlockRule);
                              writer.Line(kCallComment);
                              writer.Line(kCallComment, "  Listbox description:");
                              WriteDescriptionLines(writer, kCallComment, record.ListBox(number).Description);
                              WriteManagementComment(writer, "function", {calls}, window, number);
                              writer.Line(kBlockRule);
                          }
                      });
}

void WritePreCreate(TextFileWriter& writer, const Project& project, int listBoxes) {
    WriteSubroutineHeader(writer, {"subroutine GUX_ListBox_PreCreate(WndNumber,ListBoxNumber)",
                                   "integer*4 WndNumber,ListBoxNumber",
                                   {"! Purpose - modify, if necessary the path for listbox with directory",
                                    "!           structure inside."},
                                   {
                                       "!\t\t       WndNumber     - current window number",
                                       "!\t\t       ListBoxNumber - current listbox number",
                                   }});
    // The check for no listboxes at all comes first. With zero boxes the general message is
    // written, even though the directory count is also zero.
    if (listBoxes == 0) {
        WriteDummyBody(writer, kNoListBoxes);
    } else if (ProjectTotal(project, DirectoryListBoxCount) == 0) {
        WriteDummyBody(writer, "! You have no listboxes with directory stucture in your program.");
    } else {
        WriteListBoxSelect(writer, project, HasDirectoryListBox, kPathCall);
    }
    WriteSubroutineEnd(writer);
}

}  // namespace

void WriteListBoxHandlers(const Project& project, TextFileWriter& writer) {
    // Counted once here and passed to all three subroutines, which each choose between a dummy
    // body and a select from it.
    const int listBoxes = ProjectTotal(project, [](const WindowRecord& w) { return w.ListBoxCount(); });

    WritePreCreate(writer, project, listBoxes);

    writer.Line(CommentRule(77));

    WriteSubroutineHeader(writer, {"subroutine GUX_ListBox_OnInit(WndNumber,ListBoxNumber,hWnd,hWndCtrl)",
                                   "integer*4 WndNumber,ListBoxNumber,hWnd,hWndCtrl",
                                   {"! Purpose - set listbox parameters (fill) at control creation"},
                                   {
                                       "!\t\t       WndNumber     - current window number",
                                       "!\t\t       ListBoxNumber - current listbox number",
                                       "!\t\t       hWnd          - parent window handle",
                                       "!\t\t       hWndCtrl      - control handle",
                                   }});
    if (listBoxes == 0) {
        WriteDummyBody(writer, kNoListBoxes);
    } else {
        // Unlike PreCreate, this passes EveryWindow rather than the directory filter, and it lists
        // SendMessageToGUXListBox instead of the path call.
        WriteListBoxSelect(writer, project, EveryWindow, kSendMessageCall);
    }
    WriteSubroutineEnd(writer);

    writer.Line(CommentRule(77));

    WriteSubroutineHeader(writer,
                          {"subroutine ListBoxDefinedAction(WndNumber,ListBoxNumber,ListBoxHandle,wparam,lparam)",
                           "integer*4 WndNumber,ListBoxNumber,ListBoxHandle,lparam,wparam",
                           {"! Purpose - handler for created listbox"},
                           {
                               "!\t\t       WndNumber     - current window number",
                               "!\t\t       ListBoxNumber - current listbox number",
                               "!\t\t       ListBoxHandle - current listbox handle",
                               "!\t\t       lparam,wparam - parameters came from window procedure",
                           }});
    if (listBoxes == 0) {
        WriteDummyBody(writer, kNoListBoxes);
    } else {
        // Same body as GUX_ListBox_OnInit: every window and every listbox, with the send-message
        // call.
        WriteListBoxSelect(writer, project, EveryWindow, kSendMessageCall);
    }
    WriteSubroutineEnd(writer);
}

}  // namespace gux
