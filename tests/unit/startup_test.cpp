// The start-up rules that do not need Windows: the smallest screen and the critical error text.

#include "shell/startup.h"

#include <gtest/gtest.h>

namespace gux {
namespace {

TEST(Startup, ScreenOfAtLeast1024x768IsLargeEnough) {
    EXPECT_TRUE(ScreenIsLargeEnough(1024, 768));
    EXPECT_TRUE(ScreenIsLargeEnough(1920, 1080));
    EXPECT_FALSE(ScreenIsLargeEnough(1023, 768));
    EXPECT_FALSE(ScreenIsLargeEnough(1024, 767));
    EXPECT_FALSE(ScreenIsLargeEnough(800, 600));
}

TEST(Startup, UnreadableDefaultProjectNamesTheReasonAfterTheFixedText) {
    const FileStatus status = FileStatus::Failure(FileErrorKind::Damaged, "the file ends inside window 1");
    EXPECT_EQ(DefaultProjectFailure(status),
              "Initial data file is damaged or corrupted...\rthe file ends inside window 1");
}

}  // namespace
}  // namespace gux
