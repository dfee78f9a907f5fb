/*
 * Checks the name typed into a project name dialog and supplies each dialog kind's texts.
 * CheckTypedName cuts the typed text to kMaxTypedNameLength and rejects a blank name. It then
 * applies the Windows folder-name rules in FolderNameProblem. Last, it looks the name up in the
 * dialog's list without regard to case, giving result 1 for a new name or the index plus 2 for a
 * listed one.
 */
#include "session/name_dialog.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace gux {
namespace {

// Indexed by the NameDialogKind value, so rows must stay in enum order: CreateProject,
// LoadProject, SaveProject, GenerateProgram.
constexpr std::array<NameDialogTexts, 4> kTexts{{
    {"Create New Project...", "Create New Project...", "Create",
     " Current Projects List : ", " Enter New Project Name : "},
    {"Load Project...", "Load Project...", "Load", " Current Projects List : ", " Selected Project : "},
    {"Save Project...", "Save Project...", "Save", " Current Projects List : ", " Enter Project Name : "},
    {"Create FORTRAN Project Directory...", "Create Fortran Project...", "Create Project",
     " Current FORTRAN Projects List : ", " Enter FORTRAN Project Name : "},
}};

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The size test must come first, because std::equal with three iterators assumes b is at least
    // as long as a; the cast to unsigned char keeps tolower defined for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsDeviceName(std::string_view name) {
    // Only the part before the first dot counts, so "con.txt" is tested as "con"; with no dot,
    // find gives npos and substr keeps the whole name.
    const std::string_view base = name.substr(0, name.find('.'));
    static constexpr std::array<std::string_view, 4> kPlain{"CON", "PRN", "AUX", "NUL"};
    for (std::string_view device : kPlain) {
        if (EqualIgnoringCase(base, device)) return true;
    }
    // "LPT4" passes: four characters, last one '4', stem "LPT"; "COM0" and "COM10" are not treated
    // as devices.
    if (base.size() == 4 && base[3] >= '1' && base[3] <= '9') {
        const std::string_view stem = base.substr(0, 3);
        return EqualIgnoringCase(stem, "COM") || EqualIgnoringCase(stem, "LPT");
    }
    return false;
}

std::string_view TrimTrailingBlanks(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    // "ab  " gives "ab"; an empty or all-blank text gives an empty view.
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

}  // namespace

const NameDialogTexts& TextsOf(NameDialogKind kind) {
    return kTexts.at(static_cast<std::size_t>(kind));
}

std::string FolderNameProblem(std::string_view name) {
    const std::string quoted = "The name <<" + std::string(name) + ">> cannot be used as a folder name:\r";
    if (name == "." || name == "..") return quoted + "\".\" and \"..\" are reserved names.";
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 32 || c == 127) return quoted + "it holds a control character.";
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) {
            return quoted + "it must not hold any of the characters \\ / : * ? \" < > |";
        }
    }
    // name must not be empty here; CheckTypedName only passes a text with a non-blank character,
    // and since it does not trim, "abc " is refused at this step.
    if (name.front() == ' ' || name.back() == ' ') return quoted + "it must not begin or end with a blank.";
    if (name.back() == '.') return quoted + "it must not end with a dot.";
    if (IsDeviceName(name)) return quoted + "it is the name of a device (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9).";
    return {};
}

int FindEntry(const std::vector<std::string>& entries, std::string_view name) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (EqualIgnoringCase(entries[i], name)) return static_cast<int>(i);
    }
    return -1;
}

NameCheck CheckTypedName(NameDialogKind kind, std::string_view typed, const std::vector<std::string>& entries) {
    NameCheck check;
    // A text longer than 99 characters is cut silently; the check, the search and the returned
    // Name all use the cut text.
    const std::string_view taken = typed.substr(0, std::min(typed.size(), kMaxTypedNameLength));
    if (TrimTrailingBlanks(taken).empty()) {
        check.Message = kind == NameDialogKind::CreateProject ? "Sorry, but you forgot to enter the project name..."
                                                              : "Sorry,but you forgot to enter the project name...";
        return check;
    }
    check.Message = FolderNameProblem(taken);
    if (!check.Message.empty()) return check;
    const int index = FindEntry(entries, taken);
    check.Accepted = true;
    check.Name = std::string(taken);
    // With entries {"Alpha", "Beta"}, typing "beta" finds index 1 and gives Result 3, while
    // "Gamma" gives 1; Name keeps the typed casing, not the listed one.
    check.Result = index < 0 ? kNameDialogNewName : index + kNameDialogListedName;
    return check;
}

}  // namespace gux
