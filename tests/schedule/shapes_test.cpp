/*
 * Checks what is built on top of expressions for a given instant: which segment of a cycle is in
 * force, whether a window is open, and what a treasure activity shows. The answers follow from the
 * most recent occurrences at or before the instant, so the minute of an occurrence already belongs
 * to what it begins. The tables therefore probe the boundaries on the exact minute and just before
 * it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/schedule/support.h"

namespace gc::sched {
namespace {

using testing::at;
using testing::expr;
using testing::show;

// expr() reports a refused text as a test failure and returns a default Expr, so the list keeps
// its length and the points keep their indexes.
std::vector<Expr> exprs(std::initializer_list<const char*> texts) {
  std::vector<Expr> out;
  for (const char* text : texts) out.push_back(expr(text));
  return out;
}

// 2026-12-26 is a Saturday, 2026-12-27 a Sunday.
TEST(ScheduleSegments, SegmentInForce) {
  struct Case {
    std::vector<Expr> points;
    const char* time;
    int segment;
    const char* since;
  };
  const std::vector<Expr> luak = exprs({"0 9 * * *", "0 12 * * *", "0 18 * * *", "0 21 * * *"});
  const std::vector<Expr> honour = exprs({"30 21 * * 1", "35 21 * * 1"});
  // The point at index i begins segment i + 1, and the last one wraps to 0. At 08:59 on the 26th
  // the latest occurrence in luak is 21:00 on the 25th, from the last of four points, which gives
  // segment 0 since that time. With a single point the wrap leaves only segment 0.
  const Case cases[] = {
      {luak, "2026-12-26T08:59", 0, "2026-12-25T21:00"},
      {luak, "2026-12-26T09:00", 1, "2026-12-26T09:00"},
      {luak, "2026-12-26T11:59:59", 1, "2026-12-26T09:00"},
      {luak, "2026-12-26T12:00", 2, "2026-12-26T12:00"},
      {luak, "2026-12-26T20:59", 3, "2026-12-26T18:00"},
      {luak, "2026-12-26T21:00", 0, "2026-12-26T21:00"},
      {luak, "2027-01-01T00:00", 0, "2026-12-31T21:00"},
      {honour, "2026-12-27T21:29", 0, "2026-12-20T21:35"},
      {honour, "2026-12-27T21:30", 1, "2026-12-27T21:30"},
      {honour, "2026-12-27T21:34", 1, "2026-12-27T21:30"},
      {honour, "2026-12-27T21:35", 0, "2026-12-27T21:35"},
      {honour, "2026-12-30T12:00", 0, "2026-12-27T21:35"},
      {exprs({"0 21 * * *"}), "2026-12-26T20:59", 0, "2026-12-25T21:00"},
      {exprs({"0 21 * * *"}), "2026-12-26T21:00", 0, "2026-12-26T21:00"},
      // Points at the same minute: the one listed later has begun.
      {exprs({"0 9 * * *", "0 9 * * 7", "0 18 * * *"}), "2026-12-26T09:00", 2, "2026-12-26T09:00"},
      // A point that never fires never begins a segment.
      {exprs({"0 0 30 2 *", "0 12 * * *"}), "2026-12-26T11:00", 0, "2026-12-25T12:00"},
  };
  for (const Case& c : cases) {
    const std::optional<Segment> s = segment_at(c.points, at(c.time));
    ASSERT_TRUE(s) << c.time;
    EXPECT_EQ(s->index, c.segment) << c.points.front().text() << " at " << c.time;
    EXPECT_EQ(show(s->since), show(c.since)) << c.points.front().text() << " at " << c.time;
  }
  // With no points, or none that can fire, no segment has begun and there is no answer.
  EXPECT_FALSE(segment_at(std::vector<Expr>{}, at("2026-12-26T00:00")));
  EXPECT_FALSE(segment_at(exprs({"0 0 30 2 *"}), at("2026-12-26T00:00")));
}

// A countdown tip's three phases, each a list of expressions: 1 counting down, 2 pop-up, 0 idle.
TEST(ScheduleSegments, CountdownPhases) {
  using Phases = std::vector<std::vector<Expr>>;
  // Lists take the place of single points: the first begins phase 1, the second phase 2 and the
  // last wraps to 0. In drop the idle phase crosses midnight, so at 00:04 the latest occurrence is
  // 23:59 of the day before.
  const Phases raid{exprs({"45 12 * * *"}), exprs({"00 13 * * *"}), exprs({"05 13 * * *"})};
  const Phases drop{exprs({"05 00 * * *"}), exprs({"20 00 * * *"}), exprs({"59 23 * * *"})};
  // Any expression of a list begins that list's phase, so at 17:50 the 17:45 of the first list has
  // brought phase 1 back.
  const Phases twice{exprs({"45 12 * * *", "45 17 * * *"}), exprs({"00 13 * * *", "00 18 * * *"}),
                     exprs({"05 13 * * *", "05 18 * * *"})};
  struct Case {
    const Phases* phases;
    const char* time;
    int phase;
  };
  const Case cases[] = {
      {&raid, "2026-12-26T12:44", 0},  {&raid, "2026-12-26T12:45", 1},  {&raid, "2026-12-26T12:59", 1},
      {&raid, "2026-12-26T13:00", 2},  {&raid, "2026-12-26T13:04", 2},  {&raid, "2026-12-26T13:05", 0},
      {&drop, "2026-12-26T00:04", 0},  {&drop, "2026-12-26T00:05", 1},  {&drop, "2026-12-26T00:20", 2},
      {&drop, "2026-12-26T23:58", 2},  {&drop, "2026-12-26T23:59", 0},  {&twice, "2026-12-26T13:02", 2},
      {&twice, "2026-12-26T15:00", 0}, {&twice, "2026-12-26T17:50", 1}, {&twice, "2026-12-26T18:05", 0},
  };
  for (const Case& c : cases) {
    const std::optional<Segment> s = segment_at(*c.phases, at(c.time));
    ASSERT_TRUE(s) << c.time;
    EXPECT_EQ(s->index, c.phase) << c.time;
  }
}

TEST(ScheduleWindows, OpenFromStartUntilTheNextEnd) {
  const Window nether = *parse_window("0 14 * * *", "0 2 * * *");
  // Open for the whole of Tuesday, Thursday and Saturday: weekday 3 starts it and 4 ends it, then
  // 5 and 6, then 7 and 1.
  const Window crystal = *parse_window("0 0 * * 3,5,7", "0 0 * * 4,6,1");
  struct Case {
    const Window* w;
    const char* time;
    bool open;
  };
  // A window is open while its latest start is later than its latest end. For nether at 01:59 on
  // the 27th these are 14:00 and 02:00 on the 26th, so it is open; at 02:00 a new end has come and
  // it is shut.
  const Case cases[] = {
      {&nether, "2026-12-26T14:00", true},   {&nether, "2026-12-27T01:59", true},
      {&nether, "2026-12-27T02:00", false},  {&nether, "2026-12-27T13:59", false},
      {&crystal, "2026-12-29T00:00", true},  // Tuesday
      {&crystal, "2026-12-29T23:59", true},  {&crystal, "2026-12-30T00:00", false},
      {&crystal, "2026-12-31T12:00", true},                                            // Thursday
      {&crystal, "2027-01-01T12:00", false}, {&crystal, "2027-01-02T23:59:59", true},  // Saturday
      {&crystal, "2027-01-03T00:00", false}, {&crystal, "2027-01-04T12:00", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(window_open(*c.w, at(c.time)), c.open) << c.w->startTime.text() << " at " << c.time;

  const WindowState s = window_state(nether, at("2026-12-27T01:59"));
  EXPECT_TRUE(s.open);
  EXPECT_EQ(show(s.opened), show("2026-12-26T14:00"));
  EXPECT_EQ(show(s.closes), show("2026-12-27T02:00"));
  EXPECT_EQ(window_state(nether, at("2026-12-27T02:00")).opened, std::nullopt);
}

TEST(ScheduleWindows, DegenerateWindows) {
  // A start and an end at the same minute: the end is not earlier, so the window stays shut.
  EXPECT_FALSE(window_open(*parse_window("0 0 * * *", "0 0 * * *"), at("2026-12-26T12:00")));
  // An end that never fires never closes it; a start that never fires never opens it.
  const WindowState endless = window_state(*parse_window("0 0 * * *", "0 0 30 2 *"), at("2026-12-26T12:00"));
  EXPECT_TRUE(endless.open);
  // closes can be empty while open is true, so a reader has to check it separately.
  EXPECT_EQ(endless.closes, std::nullopt);
  EXPECT_FALSE(window_open(*parse_window("0 0 30 2 *", "0 0 * * *"), at("2026-12-26T12:00")));
}

TEST(ScheduleWindows, ListIsOpenWhileAnyIs) {
  const std::vector<Window> both{*parse_window("0 0 * * 3,5,7", "0 0 * * 4,6,1"),
                                 *parse_window("0 14 * * *", "0 2 * * *")};
  EXPECT_TRUE(any_window_open(both, at("2026-12-29T10:00")));  // Tuesday, the first
  EXPECT_TRUE(any_window_open(both, at("2026-12-30T15:00")));  // Wednesday, the second
  // By 10:00 on Wednesday the first window has ended at midnight and the second at 02:00. An empty
  // list counts as shut.
  EXPECT_FALSE(any_window_open(both, at("2026-12-30T10:00")));
  EXPECT_FALSE(any_window_open(std::vector<Window>{}, at("2026-12-30T10:00")));
}

TEST(ScheduleWindows, ParseNamesTheBadExpression) {
  std::string error;
  EXPECT_FALSE(parse_window("0 14 * *", "0 2 * * *", &error));
  // rfind with position 0 can match only at the front, so the message has to start with the name
  // of the expression at fault.
  EXPECT_EQ(error.rfind("startTime: expected 5 fields", 0), 0u) << error;
  EXPECT_FALSE(parse_window("0 14 * * *", "0 2 * * 8", &error));
  EXPECT_EQ(error.rfind("endTime: weekday field \"8\"", 0), 0u) << error;
}

TEST(ScheduleTreasure, InstancesOnlyWhileTheActivityIsUp) {
  const TreasureConfig treasure{expr("50  9 * * *"), expr("0  24 * * *"), expr("25 * * * *"), expr("0  * * * *")};
  struct Case {
    const char* time;
    TreasureState state;
  };
  // The instance comes on at minute 0 and goes off at minute 25, but shows only while the activity
  // is up, from 09:50 until midnight. So 09:00 and 00:10 give false for both, although the hourly
  // cycle alone would be on.
  const Case cases[] = {
      {"2026-12-26T09:00", {false, false}}, {"2026-12-26T09:49", {false, false}}, {"2026-12-26T09:50", {true, false}},
      {"2026-12-26T09:55", {true, false}},  {"2026-12-26T10:00", {true, true}},   {"2026-12-26T10:24:59", {true, true}},
      {"2026-12-26T10:25", {true, false}},  {"2026-12-26T11:00", {true, true}},   {"2026-12-26T23:00", {true, true}},
      {"2026-12-26T23:25", {true, false}},  {"2026-12-26T23:59", {true, false}},  {"2026-12-27T00:00", {false, false}},
      {"2026-12-27T00:10", {false, false}}, {"2026-12-27T09:00", {false, false}},
  };
  for (const Case& c : cases) {
    const TreasureState s = treasure_state(treasure, at(c.time));
    EXPECT_EQ(s.up, c.state.up) << c.time;
    EXPECT_EQ(s.instance, c.state.instance) << c.time;
  }
}

}  // namespace
}  // namespace gc::sched
