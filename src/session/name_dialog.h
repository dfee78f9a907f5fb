#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gux {

enum class NameDialogKind { CreateProject, LoadProject, SaveProject, GenerateProgram };

// What a name dialog ended with: 0 cancelled, 1 a name that is not in the list, 2 or more a name
// in the list (its index + 2). `Name` is the name taken from the dialog (at most 99 characters).
struct NameDialogOutcome {
    int Result = 0;
    std::string Name;
};

inline constexpr int kNameDialogCancelled = 0;
inline constexpr int kNameDialogNewName = 1;
inline constexpr int kNameDialogListedName = 2;  // and above
inline constexpr std::size_t kMaxTypedNameLength = 99;

struct NameDialogTexts {
    const char* Caption;         // the dialog's caption
    const char* MessageCaption;  // the caption of the messages the dialog shows
    const char* OkButton;
    const char* ListGroup;
    const char* NameGroup;
};

const NameDialogTexts& TextsOf(NameDialogKind kind);

// The dialog's answer to OK: either it ends with `Result`, or it shows `Message` (captioned
// with the dialog's message caption) and stays open.
struct NameCheck {
    bool Accepted = false;
    int Result = kNameDialogCancelled;
    std::string Name;
    std::string Message;
};

NameCheck CheckTypedName(NameDialogKind kind, std::string_view typed, const std::vector<std::string>& entries);

// Why a name cannot be a folder name on Windows, or an empty text when it can.
std::string FolderNameProblem(std::string_view name);

// The index of the entry equal to `name` without regard to letter case, or -1 (as the list's exact search).
int FindEntry(const std::vector<std::string>& entries, std::string_view name);

}  // namespace gux
