#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/name_dialog.h"

namespace gux {

// How a message box looks and which buttons it offers.
enum class MessageStyle {
    Error,         // stop icon, OK
    Notice,        // information icon, OK
    Question,      // question icon, Yes and No
    StopQuestion,  // stop icon, Yes and No
};

enum class Answer { Ok, Yes, No };

// Everything the core needs from the person at the screen. The wizard shows real dialogs;
// tests answer from a script and record what they were shown.
class Ui {
public:
    virtual ~Ui() = default;
    virtual Answer ShowMessage(std::string_view text, std::string_view caption, MessageStyle style) = 0;
    // Runs a name dialog over `entries` (the folder's entries in list order), with `preselected`
    // selected when it is in the list.
    virtual NameDialogOutcome RunNameDialog(NameDialogKind kind, const std::vector<std::string>& entries,
                                            std::string_view preselected) = 0;
};

}  // namespace gux
