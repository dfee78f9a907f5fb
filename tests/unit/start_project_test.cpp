// The argument the wizard is started with: which project file it names, and whether that file is in the archive.

#include "shell/start_project.h"

#include <gtest/gtest.h>

#include "file_bytes.h"
#include "temp_folder.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

// The test builds a program folder holding Projects/Demo/Demo.gux and an outside
// Mail/Beam/Beam.gux. By these cases, a folder argument names the .gux file called after that
// folder, and a dot-dot or trailing separator is normalised away. InArchive is true only for
// Projects/<Name>/<Name>.gux under the program folder, even when the file is missing. A file not
// named after its folder, a project elsewhere, and the Projects folder itself are not in the
// archive.
TEST(StartProject, AFileOrAFolderNamesTheProjectFileAndTheArchiveIsRecognised) {
    TempFolder root;
    const fs::path program = root.Path() / "GUX";
    const fs::path projects = program / "Projects";
    fs::create_directories(projects / "Demo");
    PutFileBytes(projects / "Demo" / "Demo.gux", "project");
    fs::create_directories(root.Path() / "Mail" / "Beam");
    PutFileBytes(root.Path() / "Mail" / "Beam" / "Beam.gux", "project");
    const struct {
        const char* context;
        fs::path argument;
        fs::path file;
        const char* name;
        bool inArchive;
    } cases[] = {
        {"a project file of the archive", projects / "Demo" / "Demo.gux", projects / "Demo" / "Demo.gux", "Demo", true},
        {"a project folder of the archive", projects / "Demo", projects / "Demo" / "Demo.gux", "Demo", true},
        {"a folder with a separator at its end", projects / "Demo" / "", projects / "Demo" / "Demo.gux", "Demo", true},
        {"through a dot-dot", projects / "Demo" / ".." / "Demo" / "Demo.gux", projects / "Demo" / "Demo.gux", "Demo",
         true},
        {"a missing project of the archive", projects / "Gone" / "Gone.gux", projects / "Gone" / "Gone.gux", "Gone",
         true},
        {"a file not named after its folder", projects / "Demo" / "Other.gux", projects / "Demo" / "Other.gux", "Other",
         false},
        {"a project file elsewhere", root.Path() / "Mail" / "Beam" / "Beam.gux",
         root.Path() / "Mail" / "Beam" / "Beam.gux", "Beam", false},
        {"a project folder elsewhere", root.Path() / "Mail" / "Beam", root.Path() / "Mail" / "Beam" / "Beam.gux",
         "Beam", false},
        {"the archive itself", projects, projects / "Projects.gux", "Projects", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        // program is root/GUX, so the archive checked against is root/GUX/Projects.
        const StartProject start = StartProjectOf(c.argument, program);
        EXPECT_EQ(start.File, c.file);
        EXPECT_EQ(start.Name, c.name);
        EXPECT_EQ(start.InArchive, c.inArchive);
    }
}

// Here root is passed as the program folder, so the archive is root/Projects, and the relative
// argument must resolve there.
TEST(StartProject, ARelativePathIsTakenFromTheWorkingDirectory) {
    TempFolder root;
    fs::create_directories(root.Path() / "Projects" / "Demo");
    PutFileBytes(root.Path() / "Projects" / "Demo" / "Demo.gux", "project");
    const fs::path before = fs::current_path();
    // The working directory belongs to the whole test process. It is restored right after the
    // call, before the checks, so later tests run where they started.
    fs::current_path(root.Path());
    const StartProject start = StartProjectOf(fs::path("Projects") / "Demo" / "Demo.gux", root.Path());
    fs::current_path(before);
    EXPECT_EQ(start.File, root.Path() / "Projects" / "Demo" / "Demo.gux");
    EXPECT_TRUE(start.InArchive);
}

}  // namespace
}  // namespace gux
