// The list of recent projects: its order, its length, its file, and projects gone from the archive.

#include "shell/recent_projects.h"

#include <gtest/gtest.h>

#include "file_bytes.h"
#include "temp_folder.h"

namespace gux {
namespace {

using Names = std::vector<std::string>;

// Each case hands `before` and `name` to WithRecentProject and expects `after`. A name already in
// the list matches without regard to letter case and is moved to the top in its new spelling:
// "PLATE" over {"Beam", "Plate"} gives {"PLATE", "Beam"}. A sixth name drops the last of five,
// while repeating "E" among five keeps all five with E moved to the top.
TEST(RecentProjects, TheLatestGoesFirstOnceAndFiveAreKept) {
    const struct {
        const char* context;
        Names before;
        const char* name;
        Names after;
    } cases[] = {
        {"first of all", {}, "Beam", {"Beam"}},
        {"a new one on top", {"Beam", "Plate"}, "Truss", {"Truss", "Beam", "Plate"}},
        {"the top one again", {"Beam", "Plate"}, "Beam", {"Beam", "Plate"}},
        {"a duplicate moves up", {"Beam", "Plate", "Truss"}, "Truss", {"Truss", "Beam", "Plate"}},
        {"in another letter case", {"Beam", "Plate"}, "PLATE", {"PLATE", "Beam"}},
        {"the sixth pushes the oldest out", {"A", "B", "C", "D", "E"}, "F", {"F", "A", "B", "C", "D"}},
        {"a duplicate of five keeps all", {"A", "B", "C", "D", "E"}, "E", {"E", "A", "B", "C", "D"}},
    };
    for (const auto& c : cases) {
        // All cases share one EXPECT, so the trace labels a failure with its case.
        SCOPED_TRACE(c.context);
        EXPECT_EQ(WithRecentProject(c.before, c.name), c.after);
    }
}

// ParseRecentProjects accepts CR LF or bare LF and a missing last line end. It drops blank and
// whitespace-only lines and keeps the first five names. It also drops names that could not be a
// single archive folder: parent steps, drive paths, a device name and a trailing space.
TEST(RecentProjects, TheFileHoldsOneNameALine) {
    const struct {
        const char* context;
        const char* text;
        Names names;
    } cases[] = {
        {"empty", "", {}},
        {"CR LF", "Beam\r\nPlate\r\n", {"Beam", "Plate"}},
        {"LF only, no last line end", "Beam\nPlate", {"Beam", "Plate"}},
        {"blank lines left out", "Beam\r\n\r\n   \r\nPlate\r\n", {"Beam", "Plate"}},
        {"inner blanks kept", "My beam\r\n", {"My beam"}},
        {"names that are no folder of the archive left out",
         "..\\Secret\r\nBeam\r\nC:\\Data\r\n..\r\nNUL\r\nx \r\n",
         {"Beam"}},
        {"Windows-1252 bytes kept", "Tr\xe4ger\r\n", {"Tr\xe4ger"}},
        {"five at most", "A\nB\nC\nD\nE\nF\nG\n", {"A", "B", "C", "D", "E"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        EXPECT_EQ(ParseRecentProjects(c.text), c.names);
    }
    // Every name, the last included, ends with CR LF, and bytes above 127 pass through unchanged.
    EXPECT_EQ(FormatRecentProjects({"Beam", "Tr\xe4ger"}), "Beam\r\nTr\xe4ger\r\n");
    EXPECT_EQ(FormatRecentProjects({}), "");
}

// The file sits in a folder that does not exist yet, so remembering must create it, and reading a
// missing file gives an empty list.
TEST(RecentProjects, RememberingWritesTheFileAndItsFolder) {
    TempFolder home;
    const auto file = home.Path() / "GUX Wizard" / "Recent projects.txt";
    EXPECT_EQ(ReadRecentProjects(file), Names{});
    RememberRecentProject(file, "Beam");
    RememberRecentProject(file, "Plate");
    // "beam" matches "Beam" regardless of case, so it replaces that entry at the top rather than
    // adding a third.
    RememberRecentProject(file, "beam");
    EXPECT_EQ(FileBytes(file), "beam\r\nPlate\r\n");
    EXPECT_EQ(ReadRecentProjects(file), (Names{"beam", "Plate"}));
}

TEST(RecentProjects, ProjectsNoLongerInTheArchiveAreLeftOut) {
    TempFolder program;
    const auto projects = program.Path() / "Projects";
    std::filesystem::create_directories(projects / "Beam");
    PutFileBytes(projects / "Beam" / "Beam.gux", "project");
    std::filesystem::create_directories(projects / "Folder only");
    std::filesystem::create_directories(projects / "Renamed");
    PutFileBytes(projects / "Renamed" / "Old name.gux", "project");
    // A name counts only when Projects/<name>/<name>.gux exists. "Gone" has no folder, "Folder
    // only" has no project file and "Renamed" holds one under another name, so only Beam remains.
    EXPECT_EQ(ExistingRecentProjects({"Gone", "Beam", "Folder only", "Renamed"}, program.Path()), Names{"Beam"});
}

}  // namespace
}  // namespace gux
