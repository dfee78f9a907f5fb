// The description read from a project file's head for the load dialog.

#include "model/project_head.h"

#include <gtest/gtest.h>

#include <fstream>

#include "bytes.h"
#include "model/default_project.h"
#include "model/project_file.h"
#include "temp_folder.h"

namespace gux {
namespace {

// Checks ReadProjectHeadDescription, which takes the 260 bytes at offsets 508 to 767 of a file as
// the description for the load dialog. A project written by WriteProjectFile reads back its
// caption. Raw bytes written by WriteBytes in binary mode read back whatever sits in that range,
// and the rest of the head is not checked.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(ProjectHeadDescription, IsTheDescriptionOfAWrittenProject) {
    TempFolder folder;
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    project->Parameters.Description.AssignCaption("A calculator for beams");
    const auto file = folder.Path() / "Beams.gux";
    ASSERT_TRUE(WriteProjectFile(*project, file).Ok());
    EXPECT_EQ(ReadProjectHeadDescription(file), "A calculator for beams");
}

TEST(ProjectHeadDescription, TakesBytes508To767WithoutVerifying) {
    TempFolder folder;
    std::string bytes(900, 'x');  // no valid version, signature or anything else
    const std::string description = Padded("Left as it is   ", 260);
    // 508 + 260 = 768, so the field ends inside the 900 bytes and the bytes after it are left as
    // they are.
    bytes.replace(508, 260, description);
    const auto file = folder.Path() / "odd.gux";
    WriteBytes(file, bytes);
    // The three trailing blanks of the padded text are dropped.
    EXPECT_EQ(ReadProjectHeadDescription(file), "Left as it is");

    bytes[508 + 4] = '\0';  // the visible text ends at a NUL
    WriteBytes(file, bytes);
    // Byte 512 is the blank after "Left"; as a NUL it ends the text there.
    EXPECT_EQ(ReadProjectHeadDescription(file), "Left");
}

TEST(ProjectHeadDescription, FullWidthDescriptionIsKeptWhole) {
    TempFolder folder;
    // 768 bytes is the shortest file that holds the whole field; marking its first and last byte
    // shows neither end is cut.
    std::string bytes(768, 'v');
    bytes[508] = 'A';
    bytes[767] = 'Z';
    const auto file = folder.Path() / "full.gux";
    WriteBytes(file, bytes);
    const auto read = ReadProjectHeadDescription(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), 260u);
    EXPECT_EQ(read->front(), 'A');
    EXPECT_EQ(read->back(), 'Z');
}

TEST(ProjectHeadDescription, NothingForAMissingOrShortFile) {
    TempFolder folder;
    EXPECT_EQ(ReadProjectHeadDescription(folder.Path() / "missing.gux"), std::nullopt);
    const auto file = folder.Path() / "short.gux";
    WriteBytes(file, std::string(767, 'x'));  // one byte short of the description's end
    // A missing file and a file of 767 bytes both give no value rather than a shortened text.
    EXPECT_EQ(ReadProjectHeadDescription(file), std::nullopt);
}

}  // namespace
}  // namespace gux
