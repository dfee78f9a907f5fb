// Reading the numeric and text fields of the editor pages.

#include <gtest/gtest.h>

#include <optional>

#include "dialogs/integer_field.h"
#include "dialogs/save_time_fields.h"
#include "scripted_ui.h"

namespace gux {
namespace {

using Shown = ScriptedUi::Shown;

// One optional sign must sit right before the digits, blanks may only surround the number, and
// leading zeros are read. The minimum is written as -2147483647 - 1 because the literal 2147483648
// does not fit an int before negation.
TEST(ParseFreeInteger, FreeFormatWithinThirtyTwoBits) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {" 42 ", 42},
        {"+7", 7},
        {"-3", -3},
        {"0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"4x", std::nullopt},
        {"1 2", std::nullopt},
        {"- 3", std::nullopt},
        {"+-3", std::nullopt},
        {"--3", std::nullopt},
        {"-", std::nullopt},
        {"3.5", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseFreeInteger(c.text), c.value);
    }
}

// Zero is kept, but empty, unreadable, negative or out-of-range text gives back the caller's
// fallback.
TEST(LiveFieldValue, EmptyUnreadableAndNegativeTextsGiveTheFallback) {
    EXPECT_EQ(LiveFieldValue(" 120", 5), 120);
    EXPECT_EQ(LiveFieldValue("0", 5), 0);
    EXPECT_EQ(LiveFieldValue("", 5), 5);
    EXPECT_EQ(LiveFieldValue("12a", 10), 10);
    EXPECT_EQ(LiveFieldValue("-1", 10), 10);
    EXPECT_EQ(LiveFieldValue("2147483648", 50), 50);
}

// Text longer than the field keeps its first 259 characters and a final blank; shorter text is
// padded with blanks, so "short" takes 255 more to fill 260.
TEST(StoreTextField, KeepsAtMost259CharactersBlankPadded) {
    FixedText<260> field;
    StoreTextField(field, std::string(300, 'x'));
    EXPECT_EQ(field.Raw(), std::string(259, 'x') + ' ');
    StoreTextField(field, "short");
    EXPECT_EQ(field.Raw(), "short" + std::string(255, ' '));
}

// Each message pair holds the text for an empty field first and then the text for an unreadable
// one.
class SaveTimeFieldsTest : public ::testing::Test {
protected:
    static constexpr FieldMessages kWidth{"Fill the field for window width, please...",
                                          "Check out the field for window width, please..."};
    static constexpr FieldMessages kHeight{"Fill the field for window height, please...",
                                           "Check out the field for window height, please..."};
    ScriptedUi ui_;
    // Binding fields_ to ui_ sends every failure message into ui_.shown.
    SaveTimeFields fields_{ui_};
};

// On success Integer returns the parsed value, including a negative one, and Require shows
// nothing.
TEST_F(SaveTimeFieldsTest, AllFieldsReadWhenEveryOnePasses) {
    EXPECT_EQ(fields_.Integer(1, " 300 ", kWidth), 300);
    EXPECT_TRUE(fields_.Require(1, true, "never shown"));
    EXPECT_EQ(fields_.Integer(2, "-20", kHeight), -20);
    EXPECT_TRUE(fields_.Ok());
    EXPECT_EQ(fields_.FailedField(), std::nullopt);
    EXPECT_TRUE(ui_.shown.empty());
}

// After the first failure no later Integer or Require call shows another message, Require returns
// false, and FailedField keeps the number of the first failing field.
TEST_F(SaveTimeFieldsTest, TheFirstFailureWinsWithItsMessageAndField) {
    const struct {
        const char* width;
        const char* height;
        Shown message;
        int field;
    } cases[] = {
        {"", "", {"Fill the field for window width, please...", "Error", MessageStyle::Error}, 1},
        {"3 4", "", {"Check out the field for window width, please...", "Error", MessageStyle::Error}, 1},
        {"300", "", {"Fill the field for window height, please...", "Error", MessageStyle::Error}, 2},
        {"300", "tall", {"Check out the field for window height, please...", "Error", MessageStyle::Error}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.width) + "|" + c.height);
        // Each case gets a fresh ui and field reader, since a failure sticks for the rest of a
        // reader's life.
        ScriptedUi ui;
        SaveTimeFields fields(ui);
        fields.Integer(1, c.width, kWidth);
        fields.Integer(2, c.height, kHeight);
        EXPECT_FALSE(fields.Require(3, false, "a later range check is not looked at"));
        EXPECT_EQ(ui.shown, std::vector<Shown>{c.message});
        EXPECT_EQ(fields.FailedField(), c.field);
    }
}

// A failed range check fails field 1, so the empty height is then not read and gives no message.
TEST_F(SaveTimeFieldsTest, ARangeCheckFailsItsField) {
    EXPECT_EQ(fields_.Integer(1, "0", kWidth), 0);
    EXPECT_FALSE(fields_.Require(1, false, "The width must be positive..."));
    EXPECT_EQ(fields_.Integer(2, "", kHeight), std::nullopt);  // not read after the failure
    EXPECT_EQ(ui_.shown, (std::vector<Shown>{{"The width must be positive...", "Error", MessageStyle::Error}}));
    EXPECT_EQ(fields_.FailedField(), 1);
}

}  // namespace
}  // namespace gux
