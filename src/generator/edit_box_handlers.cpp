/*
 * Writes the Fortran source of the edit box handlers: the subroutines GUX_EditBox_OnInit and
 * EditBoxDefinedAction, each built as an outer select on the window number and an inner select on
 * the edit box number. Each edit box gets a commented block showing its initial caption, its
 * description and the run-time calls that manage it. The first subroutine lists the write and
 * send-message calls, and the second adds the read calls between them. When no window holds an
 * edit box, both subroutines get the same dummy body instead. The framing lines and the select
 * structure come from the shared handler source parts.
 */
#include "generator/control_handlers.h"
#include "generator/handler_source_parts.h"

namespace gux {
namespace {

// Both subroutines put this line into their dummy body, so the two always agree on whether the
// project has edit boxes.
constexpr std::string_view kNoEditBoxes = "! You have no edit boxes in your program.";

// Each entry renders as "call Routine(window,number" followed by its tail; for window 2 and box 3
// the second entry gives "call ClearGUXEditBoxCaption(2,3)".
constexpr ManagementCall kWriteCalls[] = {
    {"SetGUXEditBoxCaption", ",text_string)"},
    {"ClearGUXEditBoxCaption", ")"},
    {"WriteRealToGUXEditBoxAsFormatted", ",value,fmt_string)"},
    {"WriteRealToGUXEditBoxUnFormatted", ",value)"},
    {"WriteDRealToGUXEditBoxAsFormatted", ",value,fmt_string)"},
    {"WriteDRealToGUXEditBoxUnFormatted", ",value)"},
    {"WriteIntegerToGUXEditBoxAsFormatted", ",value,fmt_string)"},
    {"WriteIntegerToGUXEditBoxUnFormatted", ",value)"},
};
// Listed only in EditBoxDefinedAction.
constexpr ManagementCall kReadCalls[] = {
    {"ReadDRealFromGUXEditBox", ",value,ierror)"},
    {"ReadRealFromGUXEditBox", ",value,ierror)"},
    {"ReadIntegerFromGUXEditBox", ",value,ierror)"},
};
// Kept as a one-element array so it can be passed as a call group alongside the other arrays.
constexpr ManagementCall kSendMessageCall[] = {{"SendMessageToGUXEditBox", ",message,wparam,lparam,iret)"}};

// A block of either subroutine: `purpose` is its third line, `calls` the management calls it lists.
void WriteEditBoxBlock(TextFileWriter& writer, std::string_view purpose,
                       std::initializer_list<std::span<const ManagementCall>> calls, int window, int number,
                       const EditBoxRecord& box) {
    // Inner case label: boxes are numbered from 1 within their own window, so the same number
    // recurs across windows.
    writer.Line("\t\t\t\tcase(", number, ")");
    writer.Line(kBlockRule);
    // The purpose text ends in "#", and the box number is appended to it, e.g. "...edit box #3".
    writer.Line(purpose, number);
    writer.Line("\t\t\t\t!  Edit box initial caption:");
    WriteCaptionLine(writer, kCallComment, box.Text);
    writer.Line(kCallComment, "  Edit box description:");
    WriteDescriptionLines(writer, kCallComment, box.Description);
    // The groups are listed in the order given, so the send-message call always comes last.
    WriteManagementComment(writer, "functions", calls, window, number);
    writer.Line(kBlockRule);
}

}  // namespace

void WriteEditBoxHandlers(const Project& project, TextFileWriter& writer) {
    // Totalled once over all windows and reused by both subroutines.
    const bool anyEditBox = ProjectTotal(project, [](const WindowRecord& w) { return w.EditBoxCount(); }) != 0;

    WriteSubroutineHeader(writer, {"subroutine GUX_EditBox_OnInit(WndNumber,EditBoxNumber,hWnd,hWndCtrl)",
                                   "integer*4 WndNumber,EditBoxNumber,hWnd,hWndCtrl",
                                   {"! Purpose - set edit box caption at control creation"},
                                   {
                                       "!\t\t       WndNumber     - current window number",
                                       "!\t\t       EditBoxNumber - current edit box number",
                                       "!\t\t       hWnd          - parent window handle",
                                       "!\t\t       hWndCtrl      - control handle",
                                   }});
    if (anyEditBox) {
        // EveryWindow gives every window a case, so a window without edit boxes still gets an
        // empty inner select.
        WriteWindowSelect(writer, project, "\t\t\tselect case(EditBoxNumber)", EveryWindow,
                          [&](int window, const WindowRecord& record) {
                              // The same number feeds the case label, the purpose line, the call
                              // arguments and the record lookup.
                              for (int number = 1; number <= record.EditBoxCount(); ++number) {
                                  WriteEditBoxBlock(writer, "\t\t\t\t!  Set control caption for edit box #",
                                                    {kWriteCalls, kSendMessageCall}, window, number,
                                                    record.EditBox(number));
                              }
                          });
    } else {
        WriteDummyBody(writer, kNoEditBoxes);
    }
    WriteSubroutineEnd(writer);

    // An 87-hyphen rule separates the two subroutines.
    writer.Line(CommentRule(87));

    WriteSubroutineHeader(writer,
                          {"subroutine EditBoxDefinedAction(WndNumber,EditBoxNumber,EditBoxHandle,wparam,lparam)",
                           "integer*4 WndNumber,EditBoxNumber,EditBoxHandle,lparam,wparam",
                           {"! Purpose - handler for created edit box"},
                           {
                               "!\t\t       WndNumber     - current window number",
                               "!\t\t       EditBoxNumber - current edit box number",
                               "!\t\t       EditBoxHandle - current edit box handle",
                               "!\t\t       lparam,wparam - parameters came from window procedure",
                           }});
    if (anyEditBox) {
        WriteWindowSelect(writer, project, "\t\t\tselect case(EditBoxNumber)", EveryWindow,
                          [&](int window, const WindowRecord& record) {
                              for (int number = 1; number <= record.EditBoxCount(); ++number) {
                                  WriteEditBoxBlock(writer, "\t\t\t\t!  Put here the handler for edit box #",
                                                    {kWriteCalls, kReadCalls, kSendMessageCall}, window, number,
                                                    record.EditBox(number));
                              }
                          });
    } else {
        WriteDummyBody(writer, kNoEditBoxes);
    }
    WriteSubroutineEnd(writer);
}

}  // namespace gux
