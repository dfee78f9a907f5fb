#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"
#include "session/editor_selection.h"
#include "session/name_dialog.h"

namespace gux {

// How a message box looks and which buttons it offers.
enum class MessageStyle {
    Error,         // stop icon, OK
    Notice,        // information icon, OK
    Question,      // question icon, Yes and No
    StopQuestion,  // stop icon, Yes and No
    Choice,        // question icon, Yes, No and Cancel
};

enum class Answer { Ok, Yes, No, Cancel };

// The notice of a command the user cancelled.
inline constexpr const char* kCanceledMessage = "Operation was canceled...";

// The pickers that show one of the lookup tables (behind the editors' colour, icon and cursor menus).
enum class ListPicker { SystemColour, SystemBrush, StandardCursor, StandardIcon };

struct RectangleSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const RectangleSize&, const RectangleSize&) = default;
};

// Everything the core needs from the person at the screen. The wizard shows real dialogs;
// tests answer from a script and record what they were shown.
class Ui {
public:
    virtual ~Ui() = default;
    // `text` and `caption` are UTF-8, so that a path in them keeps every letter; the Windows-1252 texts of a
    // project are converted where they are put into a message (Utf8FromWindows1252).
    virtual Answer ShowMessage(std::string_view text, std::string_view caption, MessageStyle style) = 0;
    // Runs a name dialog over `entries` (the folder's entries in list order), with `preselected`
    // selected when it is in the list.
    virtual NameDialogOutcome RunNameDialog(NameDialogKind kind, const std::vector<std::string>& entries,
                                            std::string_view preselected) = 0;

    // The description of a control being added (Button, Static, EditBox, ListBox); never cancelled.
    virtual std::string AskControlDescription(ElementKind kind) = 0;
    // A 1-based entry of the picker's table, `preselected` selected at first; nothing when cancelled.
    virtual std::optional<int> PickFromList(ListPicker picker, std::string_view title,
                                            std::optional<int> preselected) = 0;
    // The size of the bounding rectangle of a window placement preview; nothing when cancelled.
    virtual std::optional<RectangleSize> PickBoundingRectangle() = 0;
    // The colour chooser: a COLORREF; nothing when cancelled.
    virtual std::optional<std::int32_t> ChooseColour(std::string_view title, std::int32_t initial) = 0;
    // The font chooser; nothing when cancelled.
    virtual std::optional<LogFont> ChooseFont(const LogFont& initial) = 0;
    // The file dialog, `filter` written as "Icons (*.ico)|*.ico||"; the chosen file, nothing when cancelled.
    virtual std::optional<std::filesystem::path> ChooseFileToOpen(std::string_view title, std::string_view filter) = 0;
    // Shows the bitmap `file` and returns the colour (a COLORREF) of the pixel clicked; nothing when cancelled.
    virtual std::optional<std::int32_t> PickColourFromImage(const std::filesystem::path& file) = 0;
};

}  // namespace gux
