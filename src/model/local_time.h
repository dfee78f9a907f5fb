#pragma once

namespace gux {

// A moment of the computer's local time, to the second, as dates and folder names show it.
struct LocalTime {
    int Year = 0;
    int Month = 0;  // 1-12
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

LocalTime CurrentLocalTime();

}  // namespace gux
