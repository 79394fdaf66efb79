/*
 * Takes schedule expressions from text to search results: fixed tables cover parsing, error
 * messages, the matching of one instant and the search for the next and previous occurrence. The
 * expected values rest on a few rules: weekday 1 is Sunday, hour 24 is midnight at the end of the
 * named day, and a search answers nothing when no date qualifies. A fixture at the end builds
 * random expressions and compares both searches with a plain walk that asks matches() minute by
 * minute, so that check is only as good as matches() itself.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/schedule/support.h"

namespace gc::sched {
namespace {

using testing::at;
using testing::expr;
using testing::show;

TEST(ScheduleExpr, KeepsTheTextAsWritten) {
  for (const char* text : {"50  9 * * *", "0  24 * * *", "05 00 * * *", " 0 0 * * *\t"})
    EXPECT_EQ(expr(text).text(), text);
}

// Forms that must read the same: compared over their next occurrences.
TEST(ScheduleExpr, EquivalentForms) {
  struct Case {
    const char* a;
    const char* b;
  };
  // Extra blanks, leading zeros, list order and repeated values make no difference: 1-3,2 names
  // the same weekdays as 1,2,3. Steps count from the start of their range, so 4-23/5 gives 4, 9,
  // 14 and 19.
  const Case cases[] = {
      {"00 13 * * *", "0 13 * * *"},          {"05 00 * * *", "5 0 * * *"},
      {"0  24 * * *", "0 24 * * *"},          {"0  24 * * *", "0 0 * * *"},
      {"  0\t0 * *  *  ", "0 0 * * *"},       {"0 0 * * 4,6,1", "0 0 * * 1,4,6"},
      {"0 0 * * 1-3", "0 0 * * 1,2,3"},       {"0 0 * * 1-3,2", "0 0 * * 1,2,3"},
      {"*/15 * * * *", "0,15,30,45 * * * *"}, {"45 4-23/5 1,10,22 * *", "45 4,9,14,19 1,10,22 * *"},
      {"0 */6 * * *", "0 0,6,12,18 * * *"},   {"0 20-24/2 * * *", "0 20,22,24 * * *"},
      {"0 0 * 1-12 1-7", "0 0 * * *"},        {"0 0 1-31 * *", "0 0 * * *"},
  };
  const Instant from = at("2026-12-20T00:00");
  for (const Case& c : cases) {
    const std::vector<Instant> a = next_occurrences(expr(c.a), from, 200);
    EXPECT_EQ(a.size(), 200u) << c.a;
    EXPECT_EQ(a, next_occurrences(expr(c.b), from, 200)) << c.a << " vs " << c.b;
  }
}

TEST(ScheduleExpr, RefusesMalformedNamingTheField) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Some pairs are refused though each field is fine alone: 0,30 with 23,24 would ask for 24:30,
  // and 1-31 with 1-7 excludes no day yet breaks the rule that one of the two is written as *.
  // Spaces and tabs separate fields, but a newline counts as a character of the last field.
  const Case cases[] = {
      {"60 0 * * *", "minute field \"60\": 60 is out of range 0-59"},
      {"0 25 * * *", "hour field \"25\": 25 is out of range 0-24"},
      {"0 0 0 * *", "day of month field \"0\": 0 is out of range 1-31"},
      {"0 0 32 * *", "day of month field \"32\": 32 is out of range 1-31"},
      {"0 0 * 13 *", "month field \"13\": 13 is out of range 1-12"},
      {"0 0 * 0 *", "month field \"0\": 0 is out of range 1-12"},
      {"0 0 * * 0", "weekday field \"0\": 0 is out of range 1-7"},
      {"0 0 * * 1-8", "weekday field \"1-8\": 8 is out of range 1-7"},
      {"0 99999999999 * * *", "hour field \"99999999999\": 99999999999 is out of range 0-24"},
      {"0 0 * *", "expected 5 fields (minute hour day-of-month month weekday), found 4 in \"0 0 * *\""},
      {"0 0 * * * *", "found 6"},
      {"", "found 0"},
      {"   ", "found 0"},
      {"0 0 * * Mon", "weekday field \"Mon\": unexpected character 'M'"},
      {"0 0 * * 1;2", "weekday field \"1;2\": unexpected character ';'"},
      {"0 0 * * *\n", "weekday field \"*\n\": unexpected character byte 0x0a"},
      {"0 -1 * * *", "hour field \"-1\": unexpected character '-'"},
      {"0 1-2-3 * * *", "hour field \"1-2-3\": unexpected character '-'"},
      {"0 ** * * *", "hour field \"**\": unexpected character '*'"},
      {"30 24 * * *", "minute field \"30\": hour 24 (the end of the day) needs minute 0"},
      {"* 24 * * *", "minute field \"*\": hour 24"},
      {"0,30 23,24 * * *", "minute field \"0,30\": hour 24"},
      {"0 0 1 * 2", "day of month field \"1\" and weekday field \"2\": one of the two must be *"},
      {"0 0 1-31 * 1-7", "one of the two must be *"},
      {"0 5-3 * * *", "hour field \"5-3\": range 5-3 runs backwards"},
      {"0 1,,2 * * *", "hour field \"1,,2\": empty list item"},
      {"0 1, * * *", "hour field \"1,\": empty list item"},
      {"0 ,1 * * *", "empty list item"},
      {"0 1- * * *", "hour field \"1-\": incomplete item \"1-\""},
      {"0 4/5 * * *", "hour field \"4/5\": a step /n must follow a range or *"},
      {"0 */0 * * *", "hour field \"*/0\": a step must be at least 1"},
      {"0 */ * * *", "hour field \"*/\": incomplete item"},
      {"0 1-5/2x * * *", "unexpected character 'x'"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parse_expr(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(ScheduleExpr, MatchesMinutes) {
  struct Case {
    const char* expr;
    const char* time;
    bool match;
  };
  // Weekdays run from 1 for Sunday to 7 for Saturday. Hour 24 is checked against the day that has
  // just ended: 0 24 28 2 * matches 2024-02-29T00:00, when 28 February ended, and not
  // 2024-03-01T00:00, when the 29th did.
  const Case cases[] = {
      {"0 0 * * 2", "2026-12-28T00:00", true},                                                    // Monday
      {"0 0 * * 2", "2026-12-27T00:00", false},     {"30 21 * * 1", "2026-12-27T21:30", true},    // Sunday
      {"20 20 * * 1-3", "2026-12-27T20:20", true},  {"20 20 * * 1-3", "2026-12-29T20:20", true},  // Tuesday
      {"20 20 * * 1-3", "2026-12-30T20:20", false}, {"0 0 * * 4,6,1", "2026-12-30T00:00", true},  // Wednesday
      {"0 0 * * 4,6,1", "2027-01-01T00:00", true},                                                // Friday
      {"0 0 * * 4,6,1", "2026-12-31T00:00", false}, {"0 0 * * 7", "2026-12-26T00:00", true},      // Saturday
      {"05 00 * * *", "2026-12-26T00:05", true},    {"05 00 * * *", "2026-12-26T05:00", false},
      {"25 * * * *", "2026-12-26T13:25", true},     {"25 * * * *", "2026-12-26T13:26", false},
      {"0  * * * *", "2026-12-26T07:00", true},     {"0  * * * *", "2026-12-26T07:01", false},
      {"0 13 * * *", "2026-12-26T13:00:59", true},  // seconds do not matter
      {"0 0 29 2 *", "2024-02-29T00:00", true},     {"0  24 * * *", "2026-12-26T00:00", true},
      {"0  24 * * *", "2026-12-26T23:59", false},   {"0 24 * * 7", "2026-12-27T00:00", true},  // the end of Saturday
      {"0 24 * * 7", "2026-12-26T00:00", false},    {"0 24 31 12 *", "2027-01-01T00:00", true},
      {"0 24 31 12 *", "2026-12-31T00:00", false},  {"0 24 28 2 *", "2024-02-29T00:00", true},
      {"0 24 28 2 *", "2024-03-01T00:00", false},   {"0 24 * 2 *", "2024-03-01T00:00", true},  // the end of 29 February
      {"0 0 30 2 *", "2024-03-01T00:00", false},
  };
  for (const Case& c : cases) EXPECT_EQ(matches(expr(c.expr), at(c.time)), c.match) << c.expr << " at " << c.time;
}

// Next occurrence strictly after the instant, most recent at or before it.
TEST(ScheduleExpr, NextAndPreviousOccurrences) {
  struct Case {
    const char* expr;
    const char* from;
    const char* next;
    const char* prev;
  };
  // An instant that is itself an occurrence is its own prev but not its own next. The 29 February
  // row from 2097 has to reach 2104, because 2100 is no leap year, so a search that gives up after
  // four years would miss it. For 0 24 31 12 * the occurrence after 9999-12-31T00:00 would fall in
  // year 10000, hence none.
  const Case cases[] = {
      {"0 0 * * *", "2026-12-26T00:00", "2026-12-27T00:00", "2026-12-26T00:00"},
      {"0 0 * * *", "2026-12-26T00:00:30", "2026-12-27T00:00", "2026-12-26T00:00"},
      {"0 0 * * *", "2026-12-31T23:59", "2027-01-01T00:00", "2026-12-31T00:00"},
      {"* * * * *", "2026-12-31T23:59:59", "2027-01-01T00:00", "2026-12-31T23:59"},
      {"0 0 1 * *", "2026-01-31T12:00", "2026-02-01T00:00", "2026-01-01T00:00"},
      {"0 0 31 * *", "2026-04-15T00:00", "2026-05-31T00:00", "2026-03-31T00:00"},
      {"0 0 31 4,6,9,11,12 *", "2026-01-01T00:00", "2026-12-31T00:00", "2025-12-31T00:00"},
      {"0 0 * 2 *", "2026-03-01T00:00", "2027-02-01T00:00", "2026-02-28T00:00"},
      {"0 0 29 2 *", "2024-03-01T00:00", "2028-02-29T00:00", "2024-02-29T00:00"},
      {"0 0 29 2 *", "2097-03-01T00:00", "2104-02-29T00:00", "2096-02-29T00:00"},
      {"0 0 29 2 *", "2000-02-28T23:59", "2000-02-29T00:00", "1996-02-29T00:00"},
      {"59 23 31 12 *", "2026-12-31T23:59", "2027-12-31T23:59", "2026-12-31T23:59"},
      {"0 0 * * 2", "2026-12-26T00:00", "2026-12-28T00:00", "2026-12-21T00:00"},
      {"*/15 9-10 * * *", "2026-12-26T10:50", "2026-12-27T09:00", "2026-12-26T10:45"},
      {"*/15 9-10 * * *", "2026-12-26T08:59", "2026-12-26T09:00", "2026-12-25T10:45"},
      {"55 9,10,14,16,21 * * *", "2026-12-26T16:55", "2026-12-26T21:55", "2026-12-26T16:55"},
      {"0 24 31 12 *", "2025-06-01T00:00", "2026-01-01T00:00", "2025-01-01T00:00"},
      {"0 24 31 12 *", "2026-01-01T00:00", "2027-01-01T00:00", "2026-01-01T00:00"},
      {"0  24 * * *", "2026-12-26T00:00", "2026-12-27T00:00", "2026-12-26T00:00"},
      {"0 24 * * 7", "2026-12-26T12:00", "2026-12-27T00:00", "2026-12-20T00:00"},
      {"0 24 29 2 *", "2024-02-29T12:00", "2024-03-01T00:00", "2020-03-01T00:00"},
      {"0 23,24 * * *", "2026-12-26T23:30", "2026-12-27T00:00", "2026-12-26T23:00"},
      {"0 0,24 * * *", "2026-12-26T00:00", "2026-12-27T00:00", "2026-12-26T00:00"},
      {"0 12,24 * * 7", "2026-12-26T13:00", "2026-12-27T00:00", "2026-12-26T12:00"},
      {"0 12,24 * * 7", "2026-12-27T06:00", "2027-01-02T12:00", "2026-12-27T00:00"},
      {"0 0 30 2 *", "2026-01-01T00:00", "none", "none"},
      {"0 0 31 4,6,9,11 *", "2026-01-01T00:00", "none", "none"},
      {"0 0 31 2,4 *", "2026-01-01T00:00", "none", "none"},
      {"0 24 30 2 *", "2026-01-01T00:00", "none", "none"},
      // Answers stay inside the years a time can be written in: 0000 to 9999.
      {"0 0 29 2 *", "0000-01-01T00:00", "0000-02-29T00:00", "none"},
      {"0 0 29 2 *", "0000-03-01T00:00", "0004-02-29T00:00", "0000-02-29T00:00"},
      {"0 0 1 1 *", "9999-06-01T00:00", "none", "9999-01-01T00:00"},
      {"0 24 31 12 *", "9999-12-31T00:00", "none", "9999-01-01T00:00"},
      {"* * * * *", "9999-12-31T23:59", "none", "9999-12-31T23:59"},
  };
  for (const Case& c : cases) {
    const Expr e = expr(c.expr);
    EXPECT_EQ(show(next_occurrence(e, at(c.from))), show(c.next)) << c.expr << " after " << c.from;
    EXPECT_EQ(show(prev_occurrence(e, at(c.from))), show(c.prev)) << c.expr << " at or before " << c.from;
  }
}

TEST(ScheduleExpr, ImpossibleExpressionsAreKnownAtParse) {
  // No year has a 30 February, and April, June, September and November end on the 30th. 29
  // February is rare but does come, so it counts as able to fire.
  EXPECT_FALSE(expr("0 0 30 2 *").can_fire());
  EXPECT_FALSE(expr("0 0 31 4,6,9,11 *").can_fire());
  EXPECT_TRUE(expr("0 0 29 2 *").can_fire());
  EXPECT_TRUE(next_occurrences(expr("0 0 30 2 *"), at("2026-01-01T00:00"), 5).empty());
}

TEST(ScheduleExpr, BroadcastRowFiresFiveTimesADay) {
  // Asks for one more than a day holds, so the sixth entry shows the roll over to the next
  // morning.
  const std::vector<Instant> got = next_occurrences(expr("55 9,10,14,16,21 * * *"), at("2026-12-26T00:00"), 6);
  std::vector<std::string> shown;
  for (const Instant& t : got) shown.push_back(show(t));
  EXPECT_EQ(shown, (std::vector<std::string>{"2026-12-26T09:55:00", "2026-12-26T10:55:00", "2026-12-26T14:55:00",
                                             "2026-12-26T16:55:00", "2026-12-26T21:55:00", "2026-12-27T09:55:00"}));
}

TEST(ScheduleExpr, InvalidInstantsAnswerNothing) {
  const Expr e = expr("* * * * *");
  // Built from its fields, so 30 February reaches the functions without passing the text parser.
  // The expression matches any valid minute, which leaves the bad date as the only reason for an
  // empty answer.
  const Instant bad{2025, 2, 30, 0, 0, 0};
  EXPECT_FALSE(matches(e, bad));
  EXPECT_FALSE(next_occurrence(e, bad));
  EXPECT_FALSE(prev_occurrence(e, bad));
  EXPECT_FALSE(next_occurrence(Expr{}, at("2026-01-01T00:00")));
}

// The field-by-field searches against a minute-by-minute walk over random expressions.
class ScheduleExprWalk : public ::testing::Test {
 protected:
  // The fixed seed repeats the same draws from run to run, so a failing expression comes up again.
  std::mt19937 rng{20261226};

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  std::string field(int lo, int hi) {
    switch (pick(0, 4)) {
      case 0: return "*";
      case 1: return std::to_string(pick(lo, hi));
      case 2: {
        // The lower end is drawn first and bounds the second draw, because the parser refuses a
        // range that runs backwards.
        const int a = pick(lo, hi);
        return std::to_string(a) + "-" + std::to_string(pick(a, hi));
      }
      case 3:
        return std::to_string(pick(lo, hi)) + "," + std::to_string(pick(lo, hi)) + "," + std::to_string(pick(lo, hi));
      default: return "*/" + std::to_string(pick(2, 9));
    }
  }

  // Month stays `*` so that the walk stays short; month jumps are covered by the tables above.
  std::string expression() {
    // About one expression in six uses hour 24, alone or after an ordinary hour as in 13,24. Its
    // minute is then 0, since the parser refuses hour 24 with any other.
    const bool end_of_day = pick(0, 5) == 0;
    const std::string minute = end_of_day ? "0" : field(0, 59);
    const std::string hour = end_of_day ? (pick(0, 1) ? "24" : std::to_string(pick(0, 23)) + ",24") : field(0, 23);
    // Day of month and weekday can't both be restricted, so a coin toss decides which one gets a
    // random field.
    const bool by_weekday = pick(0, 1);
    return minute + " " + hour + " " + (by_weekday ? "*" : field(1, 31)) + " * " + (by_weekday ? field(1, 7) : "*");
  }

  Instant instant() {
    const int y = pick(1999, 2101);
    const int m = pick(1, 12);
    // The day is limited by the month just drawn. The factor of 0 or 1 puts about half of the
    // instants on a whole minute; the others carry seconds.
    return {y, m, pick(1, days_in_month(y, m)), pick(0, 23), pick(0, 59), pick(0, 1) * pick(0, 59)};
  }

  // Moves one minute forward or back, drops the seconds and carries by hand, so the walk doesn't
  // lean on the searches it checks. Only 1 and -1 work, as a larger step would lose its remainder
  // in the carries. From 2026-12-31T23:59 a step forward passes through minute 60, hour 24, day 32
  // and month 13 before it settles on 2027-01-01T00:00.
  static Instant step(Instant t, int minutes) {
    t.second = 0;
    t.minute += minutes;
    if (t.minute == 60) t = {t.year, t.month, t.day, t.hour + 1, 0, 0};
    if (t.minute < 0) t = {t.year, t.month, t.day, t.hour - 1, 59, 0};
    if (t.hour == 24) t = {t.year, t.month, t.day + 1, 0, 0, 0};
    if (t.hour < 0) t = {t.year, t.month, t.day - 1, 23, 59, 0};
    if (t.day > days_in_month(t.year, t.month)) t = {t.year, t.month + 1, 1, 0, 0, 0};
    // Day 0 stands for the last day of the previous month, with the time already at 23:59: a step
    // back from 2024-03-01T00:00 gives 2024-02-29T23:59.
    if (t.day < 1) {
      t.month -= 1;
      if (t.month < 1)
        t = {t.year - 1, 12, 31, 23, 59, 0};
      else
        t.day = days_in_month(t.year, t.month);
    }
    if (t.month > 12) t = {t.year + 1, 1, 1, 0, 0, 0};
    return t;
  }
};

TEST_F(ScheduleExprWalk, AgreesWithMinuteByMinute) {
  // The longest gap comes from day 31 alone, 61 days from 31 August to 31 October, so 70 days or
  // 100800 minutes are enough. A random month would need a far larger limit.
  constexpr int kLimit = 70 * 24 * 60;  // every expression of this shape fires within two months
  for (int n = 0; n < 150; ++n) {
    const std::string text = expression();
    std::string error;
    const std::optional<Expr> e = parse_expr(text, &error);
    ASSERT_TRUE(e) << text << ": " << error;
    const Instant from = instant();

    std::optional<Instant> next;
    // The first candidate strictly after from is the next whole minute: both 10:00:00 and 10:00:30
    // begin at 10:01.
    Instant t = step(from, 1);
    for (int i = 0; i < kLimit && !next; ++i, t = step(t, 1))
      if (matches(*e, t)) next = t;
    EXPECT_EQ(show(next_occurrence(*e, from)), show(next)) << text << " after " << show(from);

    std::optional<Instant> prev;
    // The minute of from itself counts as at or before, so the walk back starts there with the
    // seconds cleared: 10:00:30 begins at 10:00.
    t = Instant{from.year, from.month, from.day, from.hour, from.minute, 0};
    for (int i = 0; i < kLimit && !prev; ++i, t = step(t, -1))
      if (matches(*e, t)) prev = t;
    EXPECT_EQ(show(prev_occurrence(*e, from)), show(prev)) << text << " at or before " << show(from);
  }
}

}  // namespace
}  // namespace gc::sched
