/*
 * Writes two generated Fortran subroutines into the program's handler source: GUX_Button_OnInit,
 * with a commented case block for each button's init code, and ButtonDefinedAction, with a case
 * block for each button's handler. Each subroutine selects first by window through
 * WriteWindowSelect and then by ButtonNumber, with buttons numbered from 1 within each window. The
 * block texts come from the button record: caption, description, a warning for buttons that close
 * the window or the application, and a note for buttons that open another window. When the whole
 * project has no button, each subroutine gets a dummy body with one explanatory comment instead.
 */
#include "generator/button_handlers.h"

#include "generator/handler_source_parts.h"
#include "model/style_tables.h"
#include "model/window_names.h"
#include "model/window_types.h"

namespace gux {
namespace {

constexpr std::string_view kNoButtons = "! You have no buttons in your program.";
constexpr std::string_view kBlockPrefix = "\t\t\t\t!";
constexpr ManagementCall kButtonCalls[] = {{"SendMessageToGUXButton", ",message,wparam,lparam,iret)"}};

// A group box is a button whose type switch BS_GROUPBOX is on; it has nothing to handle.
bool IsGroupBox(const ButtonRecord& button) {
    // The index is looked up once and kept for all later calls. It counts from 1 while
    // ButtonStyleFlags counts from 0, hence the minus 1, and any nonzero flag means the switch is
    // on.
    static const int groupBox = kButtonStyleTable.IndexOf("BS_GROUPBOX");
    return button.ButtonStyleFlags.at(static_cast<std::size_t>(groupBox - 1)) != 0;
}

// Lines 4 to 10 of a block: caption and description.
void WriteButtonTexts(TextFileWriter& writer, const ButtonRecord& button) {
    writer.Line("\t\t\t\t!  Button caption:");
    WriteCaptionLine(writer, kBlockPrefix, button.Text);
    writer.Line("\t\t\t\t!  Button description:");
    WriteDescriptionLines(writer, kBlockPrefix, button.Description);
    writer.Line(kBlockPrefix);
}

// The warning of a button that closes its window (Action 1) or the application (Action 2) by itself.
void WriteCloseWarning(TextFileWriter& writer, std::int32_t action, std::string_view closesWindow,
                       std::string_view closesApplication) {
    // Any other action, Action 3 included, writes nothing here; WriteOpenNote covers Action 3.
    if (action != 1 && action != 2) return;
    writer.Line("\t\t\t\t!  Remember, please, that this button will close");
    writer.Line(action == 1 ? closesWindow : closesApplication);
}

// What the code of a block means for the button's Action 3.
enum class BlockCode { Init, Handler };

// The note of a button that opens a window (Action 3): which one, by number and title, and in a handler
// block when the user's code runs.
void WriteOpenNote(TextFileWriter& writer, const Project& project, const ButtonRecord& button, BlockCode code) {
    if (button.Action != 3) return;
    // A target of 0 means no window is chosen, so the note says that in one line and names no
    // window.
    const int target = WindowOpenedBy(project, button);
    if (target == 0) {
        writer.Line("\t\t\t\t!  This button should open a window, but none is chosen for it.");
        return;
    }
    const WindowRecord& opened = project.Window(target);
    writer.Line("\t\t\t\t!  Remember, please, that this button will open");
    writer.Line("\t\t\t\t!  window #", target, "  <<", opened.WindowTitle, ">>");
    // Init blocks stop after naming the window. Only a handler block adds when its code runs, and
    // that depends on whether the opened window is a modal dialog.
    if (code != BlockCode::Handler) return;
    const bool modal = opened.WindowType == static_cast<std::int32_t>(WindowType::ModalDialog);
    writer.Line(modal ? "\t\t\t\t!  The code you put here runs when that modal dialog has closed."
                      : "\t\t\t\t!  The code you put here runs when that window is open.");
}

void WriteInitBlock(TextFileWriter& writer, const Project& project, int window, int number,
                    const ButtonRecord& button) {
    // The case number is the button's number within its window, so the same numbers recur under
    // each window's case.
    writer.Line("\t\t\t\tcase(", number, ")");
    writer.Line(kBlockRule);
    writer.Line("\t\t\t\t!  Put here your init code (if necessary) for button #", number);
    WriteButtonTexts(writer, button);
    WriteCloseWarning(writer, button.Action, "\t\t\t\t!  current window.", "\t\t\t\t!  application.");
    WriteOpenNote(writer, project, button, BlockCode::Init);
    // Only init blocks list the SendMessageToGUXButton management call, with the window and button
    // number it needs; action blocks write kCallComment instead.
    WriteManagementComment(writer, "function", {kButtonCalls}, window, number);
    writer.Line(kBlockRule);
}

void WriteActionBlock(TextFileWriter& writer, const Project& project, int number, const ButtonRecord& button) {
    writer.Line("\t\t\t\tcase(", number, ")");
    writer.Line(kBlockRule);
    writer.Line("\t\t\t\t!  Put here your handler/subroutine for button #", number);
    WriteButtonTexts(writer, button);
    // This is the same warning as in init blocks, but its second line also tells the user they
    // can't do this manually.
    WriteCloseWarning(writer, button.Action, "\t\t\t\t!  current window. But you can't do this manualy",
                      "\t\t\t\t!  application. But you can't do this manualy");
    WriteOpenNote(writer, project, button, BlockCode::Handler);
    writer.Line(kCallComment);
    writer.Line(kBlockRule);
}

}  // namespace

void WriteButtonHandlers(const Project& project, TextFileWriter& writer) {
    // The button total over all windows is computed once and decides for both subroutines whether
    // they get select blocks or dummy bodies.
    const bool anyButton = ProjectTotal(project, [](const WindowRecord& w) { return w.ButtonCount(); }) != 0;

    WriteSubroutineHeader(writer, {"subroutine GUX_Button_OnInit(WndNumber,ButtonNumber,hWnd,hWndCtrl)",
                                   "integer*4 WndNumber,ButtonNumber,hWnd,hWndCtrl",
                                   {"! Purpose - initialization handler for created button(s)"},
                                   {
                                       "!\t\t       WndNumber     - current window number",
                                       "!\t\t       ButtonNumber  - current button number",
                                       "!\t\t       hWnd          - current window handle",
                                       "!\t\t       hWndCtrl      - current button handle",
                                   }});
    if (anyButton) {
        // Every button, group boxes included, gets an init block here.
        WriteWindowSelect(writer, project, "\t\t\tselect case(ButtonNumber)", EveryWindow,
                          [&](int window, const WindowRecord& record) {
                              for (int number = 1; number <= record.ButtonCount(); ++number) {
                                  WriteInitBlock(writer, project, window, number, record.Button(number));
                              }
                          });
    } else {
        WriteDummyBody(writer, kNoButtons);
    }
    WriteSubroutineEnd(writer);

    // A comment rule separates the two subroutines in the written file.
    writer.Line(CommentRule(85));

    WriteSubroutineHeader(writer, {"subroutine ButtonDefinedAction(WndNumber,ButtonNumber,ButtonHandle,wparam,lparam)",
                                   "integer*4 WndNumber,ButtonNumber,ButtonHandle,lparam,wparam",
                                   {"! Purpose - handler for created button(s)"},
                                   {
                                       "!\t\t       WndNumber     - current window number",
                                       "!\t\t       ButtonNumber  - current button number",
                                       "!\t\t       ButtonHandle  - current button handle",
                                       "!\t\t       lparam,wparam - parameters came from window procedure",
                                   }});
    if (anyButton) {
        WriteWindowSelect(writer, project, "\t\t\tselect case(ButtonNumber)", EveryWindow,
                          [&](int, const WindowRecord& record) {
                              for (int number = 1; number <= record.ButtonCount(); ++number) {
                                  // Group boxes get no handler block; the other buttons keep their
                                  // own numbers, so their case numbers still match ButtonNumber.
                                  if (!IsGroupBox(record.Button(number))) {
                                      WriteActionBlock(writer, project, number, record.Button(number));
                                  }
                              }
                          });
    } else {
        WriteDummyBody(writer, kNoButtons);
    }
    WriteSubroutineEnd(writer);
}

}  // namespace gux
