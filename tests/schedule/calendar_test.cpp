/*
 * Checks the calendar arithmetic under the schedules: weekdays, month lengths, serial day numbers,
 * and the strict reading and writing of times. Tables of known dates cover the edge cases, and a
 * walk over 800 years ties the month lengths, serial days and weekdays to one another. The last
 * tests cover which texts `parse_time` refuses, with what message, and which instants count as
 * valid.
 */
#include <gtest/gtest.h>

#include "tests/schedule/support.h"

namespace gc::sched {
namespace {

using testing::at;

// Sunday is 1 and Saturday 7, so 2026-12-26, a Saturday, gives 7 and the next day 1. Gregorian
// rules are applied backwards to year 1 as well.
TEST(ScheduleCalendar, WeekdaysCountFromSunday) {
  struct Case {
    int y, m, d, weekday;
  };
  const Case cases[] = {
      {2026, 12, 26, 7}, {2026, 12, 27, 1}, {2026, 12, 28, 2}, {1970, 1, 1, 5}, {2000, 1, 1, 7},
      {1900, 1, 1, 2},   {2024, 2, 29, 5},  {1600, 2, 29, 3},  {1, 1, 1, 2},    {9999, 12, 31, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(weekday(c.y, c.m, c.d), c.weekday) << c.y << "-" << c.m << "-" << c.d;
}

// Century years are leap only when divisible by 400: 1900 and 2100 have 28 days in February, 2000
// and 2400 have 29. Years 0 and -4 follow the same rule, and a month outside 1 to 12 has 0 days.
TEST(ScheduleCalendar, LeapYearsAndMonthLengths) {
  struct Case {
    int y, m, days;
  };
  const Case cases[] = {
      {2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29},  {2100, 2, 28}, {2400, 2, 29},
      {0, 2, 29},    {-4, 2, 29},   {2026, 4, 30}, {2026, 12, 31}, {2026, 0, 0},  {2026, 13, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(days_in_month(c.y, c.m), c.days) << c.y << "-" << c.m;
}

// Walking day by day over two full 400-year cycles, the serial day and the weekday advance by one.
TEST(ScheduleCalendar, SerialDaysAreContinuous) {
  // Starts on the day before the walk, because the loop advances both counters before it compares
  // them.
  std::int64_t serial = days_from_civil(1599, 12, 31);
  int wd = weekday(1599, 12, 31);
  for (int y = 1600; y < 2400; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= days_in_month(y, m); ++d) {
        // ASSERT ends the test at the first break; otherwise one slip could be reported for each
        // later day of the 292194.
        ASSERT_EQ(days_from_civil(y, m, d), ++serial) << y << "-" << m << "-" << d;
        // Steps from 1 to 7 and back to 1: 6 % 7 + 1 = 7, then 7 % 7 + 1 = 1.
        wd = wd % 7 + 1;
        ASSERT_EQ(weekday(y, m, d), wd) << y << "-" << m << "-" << d;
      }
  // The walk proves only steps of one, which would hold with any starting number; this fixes day
  // 0.
  EXPECT_EQ(days_from_civil(1970, 1, 1), 0);
}

// Seconds may be left out and then count as 0, and year 0000 is accepted.
TEST(ScheduleCalendar, ParsesStrictTimes) {
  EXPECT_EQ(at("2026-12-26T09:05"), (Instant{2026, 12, 26, 9, 5, 0}));
  EXPECT_EQ(at("2024-02-29T23:59:59"), (Instant{2024, 2, 29, 23, 59, 59}));
  EXPECT_EQ(at("0000-01-01T00:00"), (Instant{0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(format_time(at("2026-01-02T03:04:05")), "2026-01-02T03:04:05");
}

// A text of the wrong shape gets the general format message, while a well-formed one with a bad
// value is told which part is out of range. A sign, a single-digit month and a trailing Z all
// count as wrong shape, and second 60 is refused.
TEST(ScheduleCalendar, RefusesMalformedTimes) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"2025-02-30T00:00", "day 30 is not in 2025-02 (28 days)"},
      {"2100-02-29T00:00", "day 29 is not in 2100-02 (28 days)"},
      {"2025-04-31T00:00", "day 31 is not in 2025-04 (30 days)"},
      {"2025-01-00T00:00", "day 0"},
      {"2025-13-01T00:00", "month 13 is out of range 1-12"},
      {"2025-00-01T00:00", "month 0 is out of range 1-12"},
      {"2025-01-01T24:00", "00:00:00-23:59:59"},
      {"2025-01-01T12:60", "00:00:00-23:59:59"},
      {"2025-01-01T12:00:60", "00:00:00-23:59:59"},
      {"2025-1-01T00:00", "expected YYYY-MM-DDTHH:MM"},
      {"2025-01-01 00:00", "expected YYYY-MM-DDTHH:MM"},
      {"2025-01-01T00:00:", "expected YYYY-MM-DDTHH:MM"},
      {"2025-01-01T00:00Z", "expected YYYY-MM-DDTHH:MM"},
      {"2025-01-01T00:00:00Z", "expected YYYY-MM-DDTHH:MM"},
      {"+025-01-01T00:00", "expected YYYY-MM-DDTHH:MM"},
      {"2025-01-01T0a:00", "expected YYYY-MM-DDTHH:MM"},
      {"", "expected YYYY-MM-DDTHH:MM"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that a message left from the previous case can't satisfy this
    // one.
    std::string error;
    EXPECT_FALSE(parse_time(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
  }
}

// An Instant can be filled in without parsing, so `valid` has to catch bad fields itself,
// including a negative second and a year just above kMaxYear.
TEST(ScheduleCalendar, ValidityOfInstants) {
  EXPECT_TRUE(valid(Instant{2024, 2, 29, 23, 59, 59}));
  EXPECT_FALSE(valid(Instant{2025, 2, 29, 0, 0, 0}));
  EXPECT_FALSE(valid(Instant{2025, 1, 1, 24, 0, 0}));
  EXPECT_FALSE(valid(Instant{2025, 1, 1, 0, 0, -1}));
  EXPECT_FALSE(valid(Instant{kMaxYear + 1, 1, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace gc::sched
