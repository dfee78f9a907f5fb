#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "generator/text_file_writer.h"
#include "model/records.h"

// The pieces that the Fortran handler sources share: rule lines, subroutine headers, the dummy body of a
// project without such controls, the select structure over windows and controls, and the comment lines
// that show a control's caption, description and management calls.

namespace gux {

// "!" followed by `hyphens` hyphens.
std::string CommentRule(int hyphens);

inline const std::string kRule67 = CommentRule(67);
// The rule that frames a control's block inside the inner select.
inline const std::string kBlockRule = std::string("\t\t\t\t").append(CommentRule(56));
// Fifteen blanks and "!": the indentation of the comments that list a control's management calls.
inline constexpr std::string_view kCallComment = "               !";

struct SubroutineHeader {
    std::string_view Signature;                          // "subroutine Name(arguments)"
    std::string_view Declaration;                        // "integer*4 arguments"
    std::initializer_list<std::string_view> Purpose;     // "! Purpose - ..." and its continuation lines
    std::initializer_list<std::string_view> Parameters;  // one comment line per parameter
};

// The subroutine and declaration lines, then the purpose and parameter comments framed by two rules.
void WriteSubroutineHeader(TextFileWriter& writer, const SubroutineHeader& header);

// The body of a subroutine that the project gives nothing to do: `nothingLine` says what is missing.
void WriteDummyBody(TextFileWriter& writer, std::string_view nothingLine);

// "return", "end".
void WriteSubroutineEnd(TextFileWriter& writer);

// Writes "\tselect case(WndNumber)", then for every window for which `hasCase(window)` holds its case
// line, `innerSelect`, the blocks written by `writeBlocks(windowNumber, window)` and "\t\t\tend select",
// then "\tend select".
template <typename HasCase, typename WriteBlocks>
void WriteWindowSelect(TextFileWriter& writer, const Project& project, std::string_view innerSelect, HasCase hasCase,
                       WriteBlocks writeBlocks) {
    writer.Line("\tselect case(WndNumber)");
    for (int number = 1; number <= project.WindowCount(); ++number) {
        const WindowRecord& window = project.Window(number);
        if (!hasCase(window)) continue;
        writer.Line("\t\tcase(", number, ")");
        writer.Line(innerSelect);
        writeBlocks(number, window);
        writer.Line("\t\t\tend select");
    }
    writer.Line("\tend select");
}

inline bool EveryWindow(const WindowRecord&) {
    return true;
}

// The sum of `count(window)` over the project's windows.
template <typename Count>
int ProjectTotal(const Project& project, Count count) {
    int total = 0;
    for (int number = 1; number <= project.WindowCount(); ++number) total += count(project.Window(number));
    return total;
}

// prefix + "  <<" + caption + ">>".
void WriteCaptionLine(TextFileWriter& writer, std::string_view prefix, const FixedText<260>& caption);

// Three lines prefix + "  == " + characters 1-100, 101-200 and 201-260 of the description.
void WriteDescriptionLines(TextFileWriter& writer, std::string_view prefix, const FixedText<260>& description);

struct ManagementCall {
    std::string_view Routine;
    std::string_view Tail;  // the arguments after the window and control numbers, with ")"
};

// The comment that lists the run-time library calls managing control (or menu item) `control` of window `window`:
// P, P + "  You can use the next " + `functionWord` + " for " + `subject` + " management :", one line per call of
// the groups in order, P (P being the fifteen blanks and "!").
void WriteManagementComment(TextFileWriter& writer, std::string_view functionWord,
                            std::initializer_list<std::span<const ManagementCall>> callGroups, int window, int control,
                            std::string_view subject = "control");

}  // namespace gux
