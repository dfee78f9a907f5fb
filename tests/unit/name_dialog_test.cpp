// What a name dialog does with the name typed into it.

#include "session/name_dialog.h"

#include <gtest/gtest.h>

namespace gux {
namespace {

const std::vector<std::string> kEntries{"Beam", "Default project", "Plate"};

// Every case is accepted and keeps the name exactly as typed, even when its case differs from the
// list entry, so only Result tells a match from a new name. A match with the k-th entry of
// kEntries, counting from 0, gives k + 2: "beam" gives 2 and "DEFAULT PROJECT" gives 3. A name not
// in the list gives 1, and "Plates" shows that the whole name must match, not a prefix.
TEST(NameDialog, FindsNamesInTheListWithoutRegardToCase) {
    const struct {
        const char* typed;
        int result;
    } cases[] = {
        {"Beam", 2}, {"beam", 2}, {"DEFAULT PROJECT", 3}, {"Plate", 4}, {"Plates", 1}, {"New one", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const NameCheck check = CheckTypedName(NameDialogKind::SaveProject, c.typed, kEntries);
        EXPECT_TRUE(check.Accepted);
        EXPECT_EQ(check.Result, c.result);
        EXPECT_EQ(check.Name, c.typed);
    }
}

// A 120-character name is still accepted, but it comes back cut to its first 99 characters instead
// of being refused.
TEST(NameDialog, TakesAtMost99Characters) {
    const NameCheck check = CheckTypedName(NameDialogKind::CreateProject, std::string(120, 'x'), kEntries);
    EXPECT_TRUE(check.Accepted);
    EXPECT_EQ(check.Name, std::string(99, 'x'));
}

// The create message has a blank after "Sorry," and the other three kinds do not, so each kind
// carries its own expected text.
TEST(NameDialog, AnEmptyNameKeepsTheDialogOpen) {
    const struct {
        NameDialogKind kind;
        const char* message;
        const char* caption;
    } cases[] = {
        {NameDialogKind::CreateProject, "Sorry, but you forgot to enter the project name...", "Create New Project..."},
        {NameDialogKind::LoadProject, "Sorry,but you forgot to enter the project name...", "Load Project..."},
        {NameDialogKind::SaveProject, "Sorry,but you forgot to enter the project name...", "Save Project..."},
        {NameDialogKind::GenerateProgram, "Sorry,but you forgot to enter the project name...",
         "Create Fortran Project..."},
    };
    for (const auto& c : cases) {
        // A name of blanks only counts as empty, so it is refused with the same message as the
        // empty string.
        for (const char* typed : {"", "   "}) {
            const NameCheck check = CheckTypedName(c.kind, typed, kEntries);
            EXPECT_FALSE(check.Accepted);
            EXPECT_EQ(check.Message, c.message);
            EXPECT_STREQ(TextsOf(c.kind).MessageCaption, c.caption);
        }
    }
}

TEST(NameDialog, RefusesNamesThatCannotBeFolderNames) {
    // The refused names cover characters Windows forbids in folder names, a tab, the names "." and
    // "..", a leading or trailing blank, and a trailing dot. They also cover device names in any
    // case, with or without an extension.
    const char* refused[] = {"a\\b",      "a/b",     "C:",  "what?",    "star*",     "\"quoted\"", "<in>",    "pipe|",
                             "tab\there", ".",       "..",  " leading", "trailing ", "dot.",       "CON",     "con",
                             "Nul",       "PRN.txt", "AUX", "COM1",     "com9",      "LPT1",       "lpt5.dat"};
    for (const char* typed : refused) {
        SCOPED_TRACE(typed);
        const NameCheck check = CheckTypedName(NameDialogKind::GenerateProgram, typed, kEntries);
        EXPECT_FALSE(check.Accepted);
        // rfind from position 0 checks only the prefix: the name between << and >>, a fixed phrase
        // and a carriage return. Any text after the \r is not checked.
        EXPECT_EQ(check.Message.rfind("The name <<" + std::string(typed) + ">> cannot be used as a folder name:\r", 0),
                  0u)
            << check.Message;
    }
    // These near misses pass: COM10 and LPT0 lie outside the device digits 1 to 9, Console only
    // begins with CON, and inner dots and blanks are allowed.
    for (const char* typed : {"COM10", "LPT0", "Console", "A.B c", "Project 1"}) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(CheckTypedName(NameDialogKind::GenerateProgram, typed, kEntries).Accepted);
    }
}

}  // namespace
}  // namespace gux
