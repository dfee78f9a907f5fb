/*
 * Builds the text appended to GUX_Removed_User_Code.f90. RemovedUserCodeHeader gives the banner
 * that opens a new file. RemovedUserCodeSections gives, for each removed block, a heading line
 * that names where the block came from, followed by the block's lines commented out. Every line
 * ends with CR LF.
 */
#include "generator/removed_user_code.h"

#include "generator/handler_source_parts.h"
#include "generator/menu_handlers.h"

namespace gux {
namespace {

void AppendLine(std::string& text, std::string_view line) {
    text.append(line).append("\r\n");
}

// "From GUX_Button_Handlers.f90, subroutine ButtonDefinedAction, window 1, control 3:"; the cases of the menu
// handlers are items. Lines before any subroutine have no subroutine to name.
std::string Heading(std::string_view fileName, const BlockKey& block) {
    // The heading begins with a blank and "!", so it is itself a comment line. A window or control
    // of 0 means the block lay outside that case, so the part is left out.
    std::string heading = " ! From " + std::string(fileName);
    if (!block.Subroutine.empty()) heading += ", subroutine " + block.Subroutine;
    if (block.Window != 0) heading += ", window " + std::to_string(block.Window);
    // The same Control number is called an item in the menu handlers' file and a control in every
    // other file.
    const std::string_view caseName = fileName == kMenuHandlersFileName ? ", item " : ", control ";
    if (block.Control != 0) heading += std::string(caseName) + std::to_string(block.Control);
    if (block.Part == SourcePart::AfterControls) heading += ", after its controls";
    return heading + ":";
}

}  // namespace

std::string RemovedUserCodeHeader() {
    std::string text;
    AppendLine(text, " " + kRule67);
    AppendLine(text, " ! Code of windows and controls that were removed from the design, moved");
    AppendLine(text, " ! here, commented out, when the program was generated again.");
    AppendLine(text, " " + kRule67);
    return text;
}

std::string RemovedUserCodeSections(std::string_view fileName, std::span<const RemovedCode> removed) {
    std::string text;
    for (const RemovedCode& code : removed) {
        AppendLine(text, Heading(fileName, code.Block));
        // The "!" goes before the line as it stands, so the user's own leading blank and
        // indentation follow the mark and the whole line stays a comment.
        for (const std::string& line : code.Lines) AppendLine(text, "!" + line);
    }
    return text;
}

}  // namespace gux
