/*
 * Implements Ui with Windows message boxes and the project's dialogs, each owned by owner_. Most
 * methods forward to a Run function. ShowMessage maps styles to MessageBox flags and the pressed
 * button back to an answer. RunNameDialog adds a describer that reads a project's head file under
 * the program folder.
 */
#include "dialogs/win32_ui_win.h"

#include <string>

#include "dialogs/colour_from_image_win.h"
#include "dialogs/common_dialogs_win.h"
#include "dialogs/name_dialog_win.h"
#include "dialogs/pickers_win.h"
#include "model/program_folders.h"
#include "model/project_file.h"
#include "model/project_head.h"
#include "win/unicode_win.h"

namespace gux::win {

// Every style adds MB_TASKMODAL. The final return covers a value outside the enumerators.
UINT Win32Ui::MessageBoxFlags(MessageStyle style) {
    switch (style) {
        case MessageStyle::Error:
            return MB_ICONHAND | MB_TASKMODAL;
        case MessageStyle::Notice:
            return MB_ICONINFORMATION | MB_TASKMODAL;
        case MessageStyle::Question:
            return MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL;
        case MessageStyle::StopQuestion:
            return MB_YESNO | MB_ICONHAND | MB_TASKMODAL;
        case MessageStyle::Choice:
            return MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL;
    }
    return MB_ICONHAND | MB_TASKMODAL;
}

Answer Win32Ui::ShowMessage(std::string_view text, std::string_view caption, MessageStyle style) {
    const int pressed = ShowUtf8MessageBox(owner_, text, caption, MessageBoxFlags(style));
    // Yes, No and Cancel map to their own answers, while OK and any other result, including a
    // failed box, count as Ok.
    switch (pressed) {
        case IDYES:
            return Answer::Yes;
        case IDNO:
            return Answer::No;
        case IDCANCEL:
            return Answer::Cancel;
        default:
            return Answer::Ok;
    }
}

NameDialogOutcome Win32Ui::RunNameDialog(NameDialogKind kind, const std::vector<std::string>& entries,
                                         std::string_view preselected) {
    // Finds the named project's file inside its folder under programFolder_, and an unreadable
    // head gives an empty description. The lambda captures this, so it holds only while this
    // object lives, which covers the modal call below.
    const ProjectDescriber describe = [this](const std::string& name) {
        const auto file = ProjectFilePath(ProjectFolder(programFolder_, name), name);
        return ReadProjectHeadDescription(file).value_or(std::string{});
    };
    return RunNameDialogWindow(instance_, owner_, kind, entries, preselected, describe);
}

std::string Win32Ui::AskControlDescription(ElementKind kind) {
    return RunDescriptionPicker(instance_, owner_, kind);
}

std::optional<int> Win32Ui::PickFromList(ListPicker picker, std::string_view title, std::optional<int> preselected) {
    return RunListPicker(instance_, owner_, picker, title, preselected);
}

std::optional<RectangleSize> Win32Ui::PickBoundingRectangle() {
    return RunBoundingRectanglePicker(instance_, owner_);
}

std::optional<std::int32_t> Win32Ui::ChooseColour(std::string_view title, std::int32_t initial) {
    return RunColourChooser(owner_, title, initial);
}

std::optional<LogFont> Win32Ui::ChooseFont(const LogFont& initial) {
    return RunFontChooser(owner_, initial);
}

std::optional<std::filesystem::path> Win32Ui::ChooseFileToOpen(std::string_view title, std::string_view filter) {
    return RunOpenFileDialog(owner_, title, filter);
}

std::optional<std::int32_t> Win32Ui::PickColourFromImage(const std::filesystem::path& file) {
    return RunColourFromImagePicker(instance_, owner_, file);
}

}  // namespace gux::win
