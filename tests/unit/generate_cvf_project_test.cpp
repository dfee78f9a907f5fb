// What the generation puts into the generated project's folder besides the files it writes itself.

#include "generator/generate_cvf_project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "file_bytes.h"
#include "model/default_project.h"
#include "temp_folder.h"

namespace gux {
namespace {

const std::string kProjectBytes("3.02    \0\0\1\0 project\r\n", 22);

class GenerateCvfProjectTest : public ::testing::Test {
protected:
    GenerateCvfProjectTest() {
        std::filesystem::create_directories(ProjectFile().parent_path());
        PutFileBytes(ProjectFile(), kProjectBytes);
        std::filesystem::create_directories(Libraries());
        for (const char* name : {"MSImg32.Lib", "GUX.lib", "resource.h", "resource.fd", "GUX_User_On_Init.f90",
                                 "GUX_User_On_Exit.f90", "GUX_W.ico", "notes.txt"}) {
            PutFileBytes(Libraries() / name, std::string("contents of ") + name);
        }
        std::filesystem::create_directories(Target());
        FillDefaultProject(*project_);
        project_->Parameters.WallpaperPresent = 0;
    }

    [[nodiscard]] GenerationResult Generate() const {
        return GenerateCvfProject(*project_, {folder_.Path(), ProjectFile().parent_path(), Target()});
    }
    [[nodiscard]] std::filesystem::path ProjectFile() const {
        return folder_.Path() / "Projects" / "My project" / "My project.gux";
    }
    [[nodiscard]] std::filesystem::path Libraries() const { return folder_.Path() / "LIBRARIES"; }
    [[nodiscard]] std::filesystem::path Target() const { return folder_.Path() / "FORTRAN PROGRAMS" / "Demo"; }

    [[nodiscard]] std::set<std::string> TargetFiles() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Target())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

private:
    TempFolder folder_;
    std::unique_ptr<Project> project_ = std::make_unique<Project>();
};

TEST_F(GenerateCvfProjectTest, CopiesTheProjectFileAndTheSupportFiles) {
    const GenerationResult result = Generate();

    ASSERT_TRUE(result.Status.Ok()) << result.Status.Reason;
    const std::vector<std::string> copies(result.Written.begin(), result.Written.begin() + 7);
    const std::vector<std::string> expected{"GUX_GUI.gux", "MSImg32.Lib",          "GUX.lib",
                                            "resource.h",  "resource.fd",          "GUX_User_On_Init.f90",
                                            "GUX_User_On_Exit.f90"};
    EXPECT_EQ(copies, expected);
    EXPECT_TRUE(result.Missing.empty());
    EXPECT_EQ(FileBytes(Target() / "GUX_GUI.gux"), kProjectBytes);
    EXPECT_EQ(FileBytes(Target() / "GUX.lib"), "contents of GUX.lib");
    EXPECT_EQ(FileBytes(Target() / "GUX_User_On_Exit.f90"), "contents of GUX_User_On_Exit.f90");
}

TEST_F(GenerateCvfProjectTest, GeneratingAgainOverwritesEveryCopy) {
    ASSERT_TRUE(Generate().Status.Ok());
    PutFileBytes(Libraries() / "resource.h", "changed resource.h");
    PutFileBytes(ProjectFile(), "saved again");

    ASSERT_TRUE(Generate().Status.Ok());

    EXPECT_EQ(FileBytes(Target() / "resource.h"), "changed resource.h");
    EXPECT_EQ(FileBytes(Target() / "GUX_GUI.gux"), "saved again");
}

TEST_F(GenerateCvfProjectTest, AMissingSourceIsLeftOutAndTheRestIsCopied) {
    std::filesystem::remove(Libraries() / "GUX.lib");
    std::filesystem::remove(Libraries() / "resource.fd");

    const GenerationResult result = Generate();

    ASSERT_TRUE(result.Status.Ok()) << result.Status.Reason;
    const std::vector<std::string> missing{(Libraries() / "GUX.lib").string(), (Libraries() / "resource.fd").string()};
    EXPECT_EQ(result.Missing, missing);
    EXPECT_EQ(TargetFiles().count("GUX.lib"), 0u);
    EXPECT_EQ(TargetFiles().count("resource.h"), 1u);
}

}  // namespace
}  // namespace gux
