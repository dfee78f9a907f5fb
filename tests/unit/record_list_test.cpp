/*
 * Tests RecordList, a list with a fixed capacity whose records are numbered from 1, through a list
 * of at most three one-int records. Values flattens a list to its ints for comparison, and ListOf
 * builds one by Add, failing the test if any Add is refused. The tests cover refusing at capacity,
 * resizing, removing and exchanging, and throwing std::out_of_range for numbers outside the count.
 * The last test shows Project exposing its lists through counts and numbered accessors, and that a
 * copied Project shares nothing with the original.
 */
#include "model/record_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "model/default_project.h"
#include "model/records.h"

namespace gux {
namespace {

struct Numbered {
    int Value = 0;
    friend bool operator==(const Numbered&, const Numbered&) = default;
};
using ThreeAtMost = RecordList<Numbered, 3>;

std::vector<int> Values(const ThreeAtMost& list) {
    std::vector<int> values;
    for (const Numbered& record : list) values.push_back(record.Value);
    return values;
}

ThreeAtMost ListOf(std::initializer_list<int> values) {
    ThreeAtMost list;
    for (int value : values) EXPECT_TRUE(list.Add({value}));
    return list;
}

TEST(RecordList, AddStopsAtTheCapacityAndChangesNothingThen) {
    ThreeAtMost list = ListOf({1, 2, 3});
    EXPECT_TRUE(list.Full());
    // A full list refuses the fourth record with false and keeps its three.
    EXPECT_FALSE(list.Add({4}));
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
}

TEST(RecordList, ResizeKeepsTheFirstRecordsAndRefusesCountsOutsideTheCapacity) {
    ThreeAtMost list = ListOf({1, 2});
    // A negative count, one past the capacity and the int maximum are each refused, and the list
    // is left as it was.
    for (int refused : {-1, 4, 0x7FFFFFFF}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(list.Resize(refused));
        EXPECT_EQ(Values(list), (std::vector<int>{1, 2}));
    }
    EXPECT_TRUE(list.Resize(3));
    // Growing fills the new slot with a default record, whose Value is 0.
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(list.Resize(1));
    EXPECT_EQ(Values(list), (std::vector<int>{1}));
    EXPECT_TRUE(list.Resize(0));
    EXPECT_EQ(list.Count(), 0);
}

TEST(RecordList, RemoveMovesTheFollowingRecordsDownAndExchangeSwapsTwo) {
    ThreeAtMost list = ListOf({1, 2, 3});
    // Exchange takes 1-based numbers: swapping 1 and 3 of {1, 2, 3} gives {3, 2, 1}.
    list.Exchange(1, 3);
    EXPECT_EQ(Values(list), (std::vector<int>{3, 2, 1}));
    list.Remove(2);
    EXPECT_EQ(Values(list), (std::vector<int>{3, 1}));
    // After Remove(2), the record that was number 3 is now number 2.
    EXPECT_EQ(list.At(2).Value, 1);
    list.Remove(1);
    EXPECT_EQ(Values(list), (std::vector<int>{1}));
}

TEST(RecordList, NumbersOutsideTheCountAreProgrammingErrors) {
    ThreeAtMost list = ListOf({1, 2});
    const ThreeAtMost& constant = list;
    // 0 and -1 lie below the 1-based range, and 3 lies past the count of 2 even though it is
    // within the capacity.
    for (int number : {0, 3, -1}) {
        SCOPED_TRACE(number);
        EXPECT_THROW(list.At(number), std::out_of_range);
        EXPECT_THROW(constant.At(number), std::out_of_range);
        EXPECT_THROW(list.Remove(number), std::out_of_range);
        EXPECT_THROW(list.Exchange(1, number), std::out_of_range);
    }
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2}));
}

TEST(Project, CountsAreTheSizesOfTheListsAndACopyIsIndependent) {
    Project project;
    EXPECT_EQ(project.WindowCount(), 0);
    FillDefaultProject(project);
    // The default project has one window holding one button and one static. Numbers past those
    // counts throw.
    ASSERT_EQ(project.WindowCount(), 1);
    const WindowRecord& window = project.Window(1);
    EXPECT_EQ(window.ImageCount(), 0);
    EXPECT_EQ(window.ButtonCount(), 1);
    EXPECT_EQ(window.StaticCount(), 1);
    EXPECT_EQ(window.EditBoxCount(), 0);
    EXPECT_EQ(window.ListBoxCount(), 0);
    EXPECT_THROW((void)window.Image(1), std::out_of_range);
    EXPECT_THROW((void)project.Window(2), std::out_of_range);

    // Changing the copy's caption and adding an edit box to it must leave the original's "Start"
    // and its empty edit box list untouched.
    Project copy = project;
    EXPECT_EQ(copy, project);
    copy.Window(1).Button(1).Text.AssignCaption("Stop");
    ASSERT_TRUE(copy.Window(1).EditBoxes.Add());
    EXPECT_NE(copy, project);
    EXPECT_EQ(project.Window(1).Button(1).Text.Visible(), "Start");
    EXPECT_EQ(project.Window(1).EditBoxCount(), 0);
}

}  // namespace
}  // namespace gux
