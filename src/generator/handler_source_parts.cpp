/*
 * Renders the lines that the Fortran handler sources share, all through a TextFileWriter. Callers
 * compose a subroutine as a header, then either a select structure of control blocks or a dummy
 * body, then the end lines.
 */
#include "generator/handler_source_parts.h"

namespace gux {

// For example, CommentRule(3) gives "!---".
std::string CommentRule(int hyphens) {
    std::string rule("!");
    rule.append(static_cast<std::size_t>(hyphens), '-');
    return rule;
}

void WriteSubroutineHeader(TextFileWriter& writer, const SubroutineHeader& header) {
    writer.Line(header.Signature);
    writer.Line(header.Declaration);
    writer.Line(kRule67);
    for (const std::string_view line : header.Purpose) writer.Line(line);
    writer.Line("! Parameters:");
    for (const std::string_view line : header.Parameters) writer.Line(line);
    writer.Line(kRule67);
}

void WriteDummyBody(TextFileWriter& writer, std::string_view nothingLine) {
    // Lines of six blanks frame the dummy body above and below.
    writer.Line("      ");
    writer.Line(kRule67);
    writer.Line(nothingLine);
    writer.Line("! This subroutine must stay as dummy driver, and");
    writer.Line("! you need no to insert something else here.");
    writer.Line(kRule67);
    writer.Line("      ");
}

void WriteSubroutineEnd(TextFileWriter& writer) {
    writer.Line("return");
    writer.Line("end");
}

void WriteCaptionLine(TextFileWriter& writer, std::string_view prefix, const FixedText<260>& caption) {
    writer.Line(prefix, "  <<", caption, ">>");
}

void WriteDescriptionLines(TextFileWriter& writer, std::string_view prefix, const FixedText<260>& description) {
    // Offsets 0, 100 and 200 with lengths 100, 100 and 60 together cover the 260-character field.
    writer.Line(prefix, "  == ", FreeTextPiece<260>{description, 0, 100});
    writer.Line(prefix, "  == ", FreeTextPiece<260>{description, 100, 100});
    writer.Line(prefix, "  == ", FreeTextPiece<260>{description, 200, 60});
}

void WriteManagementComment(TextFileWriter& writer, std::string_view functionWord,
                            std::initializer_list<std::span<const ManagementCall>> callGroups, int window,
                            int control, std::string_view subject) {
    // Bare kCallComment lines open and close the list.
    writer.Line(kCallComment);
    writer.Line(kCallComment, "  You can use the next ", functionWord, " for ", subject, " management :");
    for (const std::span<const ManagementCall> calls : callGroups) {
        for (const ManagementCall& call : calls) {
            // With window 1, control 4 and the tail ",value)", this writes "call
            // Routine(1,4,value)" after the prefix and two tabs.
            writer.Line(kCallComment, "\t\tcall ", call.Routine, "(", window, ",", control, call.Tail);
        }
    }
    writer.Line(kCallComment);
}

}  // namespace gux
