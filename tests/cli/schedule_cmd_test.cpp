// `gamecfg schedule` end to end, and the check of every schedule expression in the loaded tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "cli/schedule_cmd.h"
#include "core/build.h"
#include "core/json.h"
#include "schedule/schedule.h"
#include "tests/support/cost.h"
#include "tests/support/tool.h"
#include "tests/support/world.h"

namespace gc {
namespace {

using test::json_of;

Value schedule(std::vector<std::string> args) {
  args.insert(args.begin(), "schedule");
  const test::ToolRun r = test::run_tool(args);
  EXPECT_EQ(r.code, 0) << r.err;
  return json_of(r);
}

// 2026-12-26 is a Saturday.
TEST(ScheduleCommand, NextOccurrences) {
  Value out = schedule({"0 0 * * 2", "--at", "2026-12-26T13:37", "--next", "3"});
  EXPECT_EQ(out.get("expression"), Value("0 0 * * 2"));
  EXPECT_EQ(out.get("at"), Value("2026-12-26T13:37:00 Sat"));
  EXPECT_EQ(out.get("fires"), Value(true));
  ASSERT_EQ(out.get("next").table() ? out.get("next").table()->length() : 0u, 3u);
  EXPECT_EQ(out.get("next").get(1), Value("2026-12-28T00:00:00 Mon"));
  EXPECT_EQ(out.get("next").get(3), Value("2027-01-11T00:00:00 Mon"));

  // One occurrence by default; a key path names the table's entry, kept exactly as written.
  out = schedule({"TableServer_Time.treasureConfig.totalCreate", "--at", "2026-12-26T09:50"});
  EXPECT_EQ(out.get("key"), Value("TableServer_Time.treasureConfig.totalCreate"));
  EXPECT_EQ(out.get("expression"), Value("50  9 * * *"));
  ASSERT_EQ(out.get("next").table()->length(), 1u);
  EXPECT_EQ(out.get("next").get(1), Value("2026-12-27T09:50:00 Sun"));

  out = schedule({"0 0 29 2 *", "--at", "2026-03-01T00:00"});
  EXPECT_EQ(out.get("next").get(1), Value("2028-02-29T00:00:00 Tue"));

  // An expression that can never fire says so at once.
  out = schedule({"0 0 30 2 *", "--at", "2026-03-01T00:00", "--next", "5"});
  EXPECT_EQ(out.get("fires"), Value(false));
  EXPECT_TRUE(out.get("next").is_nil());
}

TEST(ScheduleCommand, PreviousOccurrence) {
  Value out = schedule({"TableServer_Time.honourFightPoints.1", "--at", "2026-12-30T12:00", "--prev"});
  EXPECT_EQ(out.get("prev"), Value("2026-12-27T21:30:00 Sun"));
  // At or before: the instant itself counts.
  out = schedule({"0  24 * * *", "--at", "2027-01-01T00:00:00", "--prev"});
  EXPECT_EQ(out.get("prev"), Value("2027-01-01T00:00:00 Fri"));
}

TEST(ScheduleCommand, SegmentInForce) {
  Value out = schedule({"TableServer_Time.luakStore", "--at", "2026-12-26T20:59", "--segment"});
  EXPECT_EQ(out.get("points"), Value(4));
  EXPECT_EQ(out.get("segment"), Value(3));
  EXPECT_EQ(out.get("since"), Value("2026-12-26T18:00:00 Sat"));
  EXPECT_EQ(out.get("until"), Value("2026-12-26T21:00:00 Sat"));
  out = schedule({"TableServer_Time.luakStore", "--at", "2026-12-26T21:00", "--segment"});
  EXPECT_EQ(out.get("segment"), Value(0));
  EXPECT_EQ(out.get("until"), Value("2026-12-27T09:00:00 Sun"));
}

TEST(ScheduleCommand, OpenState) {
  Value out = schedule({"TableServer_Time.netherWorldOpenPoints", "--at", "2026-12-27T01:59", "--open"});
  EXPECT_EQ(out.get("open"), Value(true));
  EXPECT_EQ(out.get("opened"), Value("2026-12-26T14:00:00 Sat"));
  EXPECT_EQ(out.get("closes"), Value("2026-12-27T02:00:00 Sun"));

  out = schedule({"TableServer_Time.crystalLand", "--at", "2026-12-30T00:00", "--open"});  // Wednesday
  EXPECT_EQ(out.get("open"), Value(false));
  EXPECT_EQ(out.get("windows").get(1).get("open"), Value(false));

  // The guild's defence event writes its window as startCron and endCron: Wednesday and Friday,
  // 19:40 to 20:10 (2026-12-30 is a Wednesday).
  struct Case {
    const char* at;
    bool open;
  } defence[] = {{"2026-12-30T19:39", false}, {"2026-12-30T19:40", true},  {"2026-12-30T20:09:59", true},
                 {"2026-12-30T20:10", false}, {"2026-12-31T19:50", false}, {"2027-01-01T19:50", true}};
  for (const Case& c : defence) {
    out = schedule({"TableCommon_LoadFaction.defendGoddessConfig", "--at", c.at, "--open"});
    EXPECT_EQ(out.get("open"), Value(c.open)) << c.at;
  }
  EXPECT_EQ(out.get("opened"), Value("2027-01-01T19:40:00 Fri"));
  EXPECT_EQ(out.get("closes"), Value("2027-01-01T20:10:00 Fri"));

  out = schedule({"TableServer_Time.treasureConfig", "--at", "2026-12-26T10:00", "--open"});
  EXPECT_EQ(out.get("up"), Value(true));
  EXPECT_EQ(out.get("instance"), Value(true));
}

// A usage error (an option missing, out of range or in conflict, an argument of the wrong form)
// exits 2, a fault of what is asked about 1.
TEST(ScheduleCommand, ErrorsAreOneLineWithTheirExitStatus) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* says;
  };
  const Case cases[] = {
      {{"schedule", "TableServer_Time.luakStor", "--at", "2026-12-26T10:00"},
       1,
       "no key \"luakStor\"; did you mean \"luakStore\"?"},
      {{"schedule", "NoSuchTable.x", "--at", "2026-12-26T10:00"}, 1, "unknown name \"NoSuchTable\""},
      // A malformed expression is a malformed argument.
      {{"schedule", "0 25 * * *", "--at", "2026-12-26T10:00"}, 2, "expression \"0 25 * * *\": hour field \"25\""},
      {{"schedule", "0 0 * *", "--at", "2026-12-26T10:00"}, 2, "expected 5 fields"},
      {{"schedule", "0 0 * * 8", "--at", "2026-12-26T10:00"}, 2, "weekday field \"8\""},
      {{"schedule", "0 0 * * 2", "--at", "2026-02-30T10:00"}, 2, "--at: time \"2026-02-30T10:00\": day 30"},
      {{"schedule", "0 0 * * 2", "--at", "2026-12-26 10:00"}, 2, "expected YYYY-MM-DDTHH:MM"},
      {{"schedule", "0 0 * * 2"}, 2, "--at TIME is required"},
      {{"schedule", "TableServer_Time.luakStore", "--at", "2026-12-26T10:00", "--prev", "--segment"},
       2,
       "choose one of"},
      {{"schedule", "0 0 * * 2", "--at", "2026-12-26T10:00", "--next", "2", "--prev"}, 2, "choose one of"},
      {{"schedule", "0 0 * * 2", "--at", "2026-12-26T10:00", "--segment"}, 2, "--segment needs the key path"},
      {{"schedule", "0 0 * * 2", "--at", "2026-12-26T10:00", "--next", "0"},
       2,
       "--next \"0\": expected a whole number"},
      {{"schedule", "0 0 * * 2", "--at", "2026-12-26T10:00", "--next", "many"}, 2, "--next \"many\""},
      {{"schedule", "0 0 * * 2", "--at", "2026-12-26T10:00", "--next"}, 2, "--next \"\": expected a whole number"},
      {{"schedule", "TableServer_Time.crystalLand.1", "--at", "2026-12-26T10:00"},
       1,
       "a record, not an expression text"},
      {{"schedule", "TableServer_Time.MallWeekPoint", "--at", "2026-12-26T10:00", "--open"},
       1,
       "a string, not a window"},
      {{"schedule", "TableServer_Time.crystalLand.1", "--at", "2026-12-26T10:00", "--segment"},
       1,
       "a record, not a segmented"},
      {{"schedule", "0", "0", "*", "*", "2", "--at", "2026-12-26T10:00"}, 2, "expected one EXPR-OR-KEYPATH, got 5"},
      {{"--world", "/nonexistent/world.json", "schedule", "0 0 * * 2", "--at", "2026-12-26T10:00"},
       1,
       "cannot read world file"},
  };
  for (const Case& c : cases) {
    const test::ToolRun r = test::run_tool(c.args);
    EXPECT_EQ(r.code, c.code) << c.says;
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(r.err.rfind("gamecfg: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;  // one line
  }
}

std::vector<std::vector<sched::Expr>> points_of(const std::vector<std::vector<const char*>>& texts) {
  std::vector<std::vector<sched::Expr>> points;
  for (const auto& any : texts) {
    points.emplace_back();
    for (const char* t : any) points.back().push_back(*sched::parse_expr(t));
  }
  return points;
}

// The earliest firings of a list of points are those of every point's own, merged: in time order,
// of two at one minute the point listed first, and never more than there are.
TEST(ScheduleCommand, NextOfAListOfPointsIsTheEarliestOfAll) {
  const sched::Instant at{2026, 12, 26, 13, 37, 0};
  const struct {
    std::vector<std::vector<const char*>> points;
    std::size_t count;
  } cases[] = {
      {{{"0 9 * * *"}, {"0 12 * * *"}, {"0 21 * * *"}}, 7},
      {{{"0 12 * * *"}, {"0 12 * * *", "30 12 * * *"}}, 5},  // one minute twice: the point listed first leads
      {{{"0 0 30 2 *"}, {"0 0 * * 2"}}, 3},                  // a point that never fires gives nothing
      {{{"0 0 1 1 *"}}, 1000},                               // no more than there are before 9999-12-31
      {{{"0 0 30 2 *"}}, 4},
  };
  for (const auto& c : cases) {
    const auto points = points_of(c.points);
    std::vector<cli::Firing> all;
    for (std::size_t p = 0; p < points.size(); ++p)
      for (const sched::Expr& e : points[p])
        for (const sched::Instant& t : sched::next_occurrences(e, at, c.count)) all.push_back({t, p + 1, &e});
    std::stable_sort(all.begin(), all.end(), [](const auto& x, const auto& y) { return x.at < y.at; });
    if (all.size() > c.count) all.resize(c.count);
    const std::vector<cli::Firing> got = cli::earliest_firings(points, at, c.count);
    ASSERT_EQ(got.size(), all.size()) << c.points.front().front();
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].at, all[i].at) << i;
      EXPECT_EQ(got[i].point, all[i].point) << i;
      EXPECT_EQ(got[i].expr, all[i].expr) << i;
    }
  }
}

// The N earliest of many points cost about what the first does: keeping N of every point costs a
// thousand times more here (and memory to match).
TEST(ScheduleCommand, ManyPointsCostTheirEarliestFiringsOnly) {
  std::vector<std::vector<sched::Expr>> points;
  for (int i = 0; i < 20000; ++i) {
    const std::string text =
        std::to_string(i % 60) + " " + std::to_string(i / 60 % 24) + " * * " + std::to_string(i % 7 + 1);
    points.push_back({*sched::parse_expr(text)});
  }
  const sched::Instant at{2026, 12, 26, 13, 37, 0};
  EXPECT_EQ(cli::earliest_firings(points, at, 1000).size(), 1000u);
  EXPECT_LT(testing::cost_ratio([&] { cli::earliest_firings(points, at, 1000); },
                                [&] { cli::earliest_firings(points, at, 1); }),
            5.0);
}

TEST(ScheduleCheck, WhatCountsAsAnExpression) {
  const std::pair<const char*, bool> cases[] = {
      {"0 0 * * 2", true}, {"50  9 * * *", true},  {"45 4-23/5 1,10,22 * *", true}, {"0 25 * * *", true},
      {"0 0 * *", false},  {"0 0 * * * *", false}, {"2026-12-26 10:00", false},     {"a b c d e", false},
      {"", false},         {"\t1 2 3 4 5 ", true},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(cli::looks_like_schedule_expression(text), expected) << text;
}

// Bad strings slipped into the loaded tables are found, with where they stand; the shipped tables
// have none.
TEST(ScheduleCheck, FindsEveryBadExpression) {
  test::World w;
  std::size_t clean = 0;
  EXPECT_TRUE(cli::bad_schedule_expressions(w, clean).empty());
  EXPECT_GT(clean, 40u);

  Value time = w.lookup("TableServer_Time");
  time.get("luakStore").set(2, Value("0 12 * *"));  // in the schedule table every string counts
  time.set("extraNote", Value("open at noon"));
  Value other = w.lookup("TableCommon_LoadLocalGameConfig");
  other.set("reset", Value("0 0 31 13 *"));  // elsewhere, what looks like an expression
  other.set("note", Value("1 2 3 4"));       // four fields: not an expression
  std::size_t checked = 0;
  const auto bad = cli::bad_schedule_expressions(w, checked);
  EXPECT_EQ(checked, clean + 2);
  ASSERT_EQ(bad.size(), 3u);
  std::map<std::string, std::string> by_where(bad.begin(), bad.end());
  EXPECT_NE(by_where["TableServer_Time.luakStore.2"].find("expected 5 fields"), std::string::npos);
  EXPECT_NE(by_where["TableServer_Time.extraNote"].find("expected 5 fields"), std::string::npos);
  EXPECT_NE(by_where["TableCommon_LoadLocalGameConfig.reset"].find("month field"), std::string::npos);
}

// Every schedule window of the loaded tables reads, whatever its two field names; one that does not
// is listed where it stands. A dated window of date-time records is not a schedule window.
TEST(ScheduleCheck, FindsEveryWindowItCannotRead) {
  test::World w;
  std::size_t checked = 0;
  ASSERT_TRUE(cli::bad_schedule_expressions(w, checked).empty());
  Value faction = w.lookup("TableCommon_LoadFaction");
  faction.set("halfWindow", rec({{"startCron", "40 19 * * 4"}}));
  faction.set("mixedWindow", rec({{"startCron", "40 19 * * 4"}, {"endTime", "10 20 * * 4"}}));
  faction.set("datedWindow", rec({{"startTime", rec({{"year", 2026}})}, {"endTime", rec({{"year", 2027}})}}));
  // A window whose expression does not parse is one fault, the window's, not two.
  faction.set("badWindow", rec({{"startCron", "40 19 * * 4"}, {"endCron", "10 20 * *"}}));
  const auto bad = cli::bad_schedule_expressions(w, checked);
  std::map<std::string, std::string> by_where(bad.begin(), bad.end());
  ASSERT_EQ(bad.size(), 3u);
  EXPECT_NE(by_where["TableCommon_LoadFaction.badWindow"].find("expected 5 fields"), std::string::npos);
  EXPECT_NE(by_where["TableCommon_LoadFaction.halfWindow"].find("endCron: missing"), std::string::npos);
  EXPECT_NE(by_where["TableCommon_LoadFaction.mixedWindow"].find(": missing"), std::string::npos);
}

}  // namespace
}  // namespace gc
