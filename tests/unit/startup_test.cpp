// The start-up rules that do not need Windows: the smallest screen and the critical error text.

#include "shell/startup.h"

#include <gtest/gtest.h>

namespace gux {
namespace {

// Both bounds are inclusive and are checked independently. 1023x768 and 1024x767 each fail on one
// side only.
TEST(Startup, ScreenOfAtLeast1024x768IsLargeEnough) {
    EXPECT_TRUE(ScreenIsLargeEnough(1024, 768));
    EXPECT_TRUE(ScreenIsLargeEnough(1920, 1080));
    EXPECT_FALSE(ScreenIsLargeEnough(1023, 768));
    EXPECT_FALSE(ScreenIsLargeEnough(1024, 767));
    EXPECT_FALSE(ScreenIsLargeEnough(800, 600));
}

// Damaged and SignatureMismatch give the "damaged or corrupted" text. NotFound, NoPermission and
// CannotOpen give "cannot be read". Every case then appends "\r" and the failure's reason.
TEST(Startup, DefaultProjectIsCalledDamagedOnlyWhenItsBytesAreWrong) {
    struct Case {
        FileErrorKind Kind;
        const char* Expected;
    };
    const Case cases[] = {
        {FileErrorKind::Damaged, "Initial data file is damaged or corrupted...\rthe reason"},
        {FileErrorKind::SignatureMismatch, "Initial data file is damaged or corrupted...\rthe reason"},
        {FileErrorKind::NotFound, "Initial data file cannot be read...\rthe reason"},
        {FileErrorKind::NoPermission, "Initial data file cannot be read...\rthe reason"},
        {FileErrorKind::CannotOpen, "Initial data file cannot be read...\rthe reason"},
    };
    for (const Case& c : cases) {
        // The kind's number is streamed so that a failure names its case.
        EXPECT_EQ(DefaultProjectFailure(FileStatus::Failure(c.Kind, "the reason")), c.Expected)
            << static_cast<int>(c.Kind);
    }
}

}  // namespace
}  // namespace gux
