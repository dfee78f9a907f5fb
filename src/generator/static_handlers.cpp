/*
 * Writes the Fortran subroutine GUX_StaticControl_OnInit into a handler source. After its header
 * comes either a dummy body, when the project has no statics, or a select over the windows. Inside
 * that select, each static whose StaticKind is 0 gets a control case holding, as comments, its
 * caption, its description and the management calls the user may write. WriteSubroutineEnd closes
 * the subroutine in both cases.
 */
#include "generator/control_handlers.h"
#include "generator/handler_source_parts.h"

namespace gux {
namespace {

// Each entry pairs a routine name with the end of its argument list, which begins with a comma or
// the closing parenthesis.
constexpr ManagementCall kStaticCalls[] = {
    {"SetGUXStaticCaption", ",text_string)"},
    {"ClearGUXStaticCaption", ")"},
    {"WriteRealToGUXStaticAsFormatted", ",value,fmt_string)"},
    {"WriteRealToGUXStaticUnFormatted", ",value)"},
    {"WriteDRealToGUXStaticAsFormatted", ",value,fmt_string)"},
    {"WriteDRealToGUXStaticUnFormatted", ",value)"},
    {"WriteIntegerToGUXStaticAsFormatted", ",value,fmt_string)"},
    {"WriteIntegerToGUXStaticUnFormatted", ",value)"},
    {"SendMessageToGUXStatic", ",message,wparam,lparam,iret)"},
};

void WriteStaticBlock(TextFileWriter& writer, int window, int number, const StaticRecord& control) {
    // Line puts a blank before this, giving the " \t\t\t\tcase(N)" prefix that the structure
    // reader takes as a control case. That is how the user's lines are later matched to this
    // static by its number.
    writer.Line("\t\t\t\tcase(", number, ")");
    writer.Line(kBlockRule);
    writer.Line("\t\t\t\t!  Set control caption for static control #", number);
    writer.Line("\t\t\t\t!  Static control initial caption:");
    WriteCaptionLine(writer, kCallComment, control.Text);
    writer.Line(kCallComment, "  Static control description:");
    WriteDescriptionLines(writer, kCallComment, control.Description);
    // The window and static numbers are passed so the listed calls can name this very control.
    WriteManagementComment(writer, "functions", {kStaticCalls}, window, number);
    writer.Line(kBlockRule);
}

}  // namespace

void WriteStaticHandlers(const Project& project, TextFileWriter& writer) {
    WriteSubroutineHeader(writer, {"subroutine GUX_StaticControl_OnInit(WndNumber,StaticNumber,hWnd,hWndCtrl)",
                                   "integer*4 WndNumber,StaticNumber,hWnd,hWndCtrl",
                                   {"! Purpose - set static control caption at control creation"},
                                   {
                                       "!\t\t       WndNumber    - current window number",
                                       "!\t\t       StaticNumber - current static control number",
                                       "!\t\t       hWnd         - parent window handle",
                                       "!\t\t       hWndCtrl     - control handle",
                                   }});
    // ProjectTotal counts statics of every kind. A project whose statics all have a non-zero
    // StaticKind therefore gets the window select rather than the dummy body, with no static case
    // inside it.
    if (ProjectTotal(project, [](const WindowRecord& w) { return w.StaticCount(); }) == 0) {
        WriteDummyBody(writer, "! You have no static controls in your program.");
    } else {
        WriteWindowSelect(writer, project, "\t\t\tselect case(StaticNumber)", EveryWindow,
                          [&](int window, const WindowRecord& record) {
                              // Only a text static control has a caption to set.
                              for (int number = 1; number <= record.StaticCount(); ++number) {
                                  const StaticRecord& control = record.Static(number);
                                  // The case number stays the static's position among all of the
                                  // window's statics, so skipped statics leave gaps. E.g. static 1
                                  // of StaticKind 2 and static 2 of StaticKind 0 give only
                                  // case(2).
                                  if (control.StaticKind == 0) WriteStaticBlock(writer, window, number, control);
                              }
                          });
    }
    WriteSubroutineEnd(writer);
}

}  // namespace gux
