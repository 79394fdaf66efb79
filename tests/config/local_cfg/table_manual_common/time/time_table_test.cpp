// The schedule table as the runtime loads it: every entry present, written exactly as configured,
// of its shape, and behaving as the game's calendar needs when read through the table.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <unordered_set>

#include "config/shared/schedule_shapes.h"
#include "core/build.h"
#include "core/keypath.h"
#include "tests/schedule/support.h"
#include "tests/support/world.h"

namespace gc {
namespace {

using sched::testing::at;
using sched::testing::show;

// Selects the check reads_as applies, so entries whose readers return different types can share
// one table of cases.
enum class Shape { point, segments, window, windows, treasure, broadcasts };

// Whether the value reads as the shape; the reader's message in `error` when not.
bool reads_as(Shape shape, const Value& v, std::string& error) {
  // Only success or failure comes back; the parsed value is dropped.
  switch (shape) {
    case Shape::point: return cfg::read_point(v, &error).has_value();
    case Shape::segments: return cfg::read_segments(v, &error).has_value();
    case Shape::window: return cfg::read_window(v, &error).has_value();
    case Shape::windows: return cfg::read_windows(v, &error).has_value();
    case Shape::treasure: return cfg::read_treasure(v, &error).has_value();
    case Shape::broadcasts:  // pairs of an expression and a broadcast id
      // error is left untouched for a value that is no list or a row of the wrong form; only a bad
      // expression in a row fills it.
      if (!cfg::is_list(v)) return false;
      for (const Value& row : v.table()->sequence())
        if (!row.table() || row.table()->length() != 2 || !row.get(2).is_number() ||
            !reads_as(Shape::point, row.get(1), error))
          return false;
      return true;
  }
  return false;
}

// Dates used below: 2026-12-26 is a Saturday, 12-27 a Sunday, 12-29 a Tuesday, 12-30 a Wednesday.
class ScheduleTable : public ::testing::Test {
 protected:
  test::World w;
  // Looked up from w, so it must stay declared after it.
  Value table = w.lookup("TableServer_Time");

  Value entry(std::string_view path) const {
    std::string error;
    // A path such as broadCast.1.2 goes by key and then by position, counted from 1: the second
    // item of the first row.
    std::optional<Value> v = walk(table, *parse_keypath(path), &error);
    EXPECT_TRUE(v) << path << ": " << error;
    // A path that leads nowhere is a non-fatal failure; the caller goes on with an empty value.
    return v.value_or(Value());
  }
  // Unwraps a reader's result, or records its message and goes on with an empty T. error is taken
  // by reference, so a call that passes the reader's result and its error string together sees the
  // text the reader wrote, whichever argument is evaluated first.
  template <class T>
  static T must(std::optional<T> v, const std::string& error, std::string_view key) {
    EXPECT_TRUE(v) << key << ": " << error;
    return v ? std::move(*v) : T{};
  }
  // The outer list holds the points that begin segments; an inner list holds the expressions of
  // one point, since a point may have more than one.
  std::vector<std::vector<sched::Expr>> segments(std::string_view key) const {
    std::string error;
    return must(cfg::read_segments(entry(key), &error), error, key);
  }
};

TEST_F(ScheduleTable, EveryStringParses) {
  std::size_t count = 0;
  // Tables already visited, by address. A table reachable by two paths is checked once, and a
  // cycle cannot recurse forever.
  std::unordered_set<const void*> seen;
  std::function<void(const Value&, const std::string&)> visit = [&](const Value& v, const std::string& path) {
    if (v.is_string()) {
      ++count;
      std::string error;
      EXPECT_TRUE(sched::parse_expr(v.str(), &error)) << path << " \"" << v.str() << "\": " << error;
    }
    if (const Table* t = v.table(); t && seen.insert(t).second)
      for (const auto& [k, x] : t->sorted_pairs())
        visit(x, path + "." + (k.is_string() ? std::string(k.str()) : std::to_string(static_cast<int>(k.number()))));
  };
  ASSERT_TRUE(table.is_table());
  visit(table, "TableServer_Time");
  // Guards against a walk that passes because it found hardly any strings.
  EXPECT_GT(count, 40u);
}

// Every key has its shape, and the reader of that shape accepts it.
TEST_F(ScheduleTable, EveryEntryHasItsShape) {
  // Used in both directions below: a key in the table but not here fails the first loop, and each
  // key listed here must read as its shape in the second. Adding a schedule entry therefore means
  // adding its key here.
  const std::map<std::string, Shape> shapes = {
      {"roadRefreshPoint", Shape::point},
      {"rankRefreshPoint", Shape::point},
      {"dungeonRefreshPoint", Shape::point},
      {"rankDailyMailPoint", Shape::point},
      {"spaceTowerRefreshPoint", Shape::point},
      {"dailyTaskRefreshPoint", Shape::point},
      {"honourFightRefreshPoint", Shape::point},
      {"honourFightPoints", Shape::segments},
      {"factionTreeRefreshPoint", Shape::point},
      {"MallDailyPoint", Shape::point},
      {"MallWeekPoint", Shape::point},
      {"MallQingYuan", Shape::point},
      {"storeRefershPoint", Shape::point},
      {"luakStore", Shape::segments},
      {"otherStore", Shape::segments},
      {"runTaskDailyPoint", Shape::point},
      {"runTaskWeekPoint", Shape::point},
      {"desireWorldPoint", Shape::point},
      {"plantSeedPoint", Shape::point},
      {"netherWorldPoint", Shape::point},
      {"teamRaid", Shape::point},
      {"netherWorldOpenPoints", Shape::window},
      {"crystalLand", Shape::windows},
      {"treasureConfig", Shape::treasure},
      {"broadCast", Shape::broadcasts},
      {"worldBossOpenPoints", Shape::windows},
      {"escortOpenPoints", Shape::window},
      {"mysteryStore", Shape::segments},
      {"factionWeekRefreshPoint", Shape::point},
      {"crossServerStatuePoint", Shape::point},
  };
  for (const auto& [key, value] : table.table()->sorted_pairs())
    EXPECT_TRUE(key.is_string() && shapes.count(std::string(key.str()))) << "unexpected key " << key.str_or("#");
  for (const auto& [key, shape] : shapes) {
    std::string error;
    EXPECT_TRUE(reads_as(shape, table.get(key), error)) << key << ": " << error;
  }
}

// The texts stand exactly as configured: the scheduler splits on runs of blanks, so the double
// blanks of the treasure times stay in the table, and the closing midnight is hour 24.
TEST_F(ScheduleTable, TextsAsConfigured) {
  const std::pair<const char*, const char*> texts[] = {
      {"treasureConfig.totalCreate", "50  9 * * *"},
      {"treasureConfig.totalRelease", "0  24 * * *"},
      {"treasureConfig.clockCreate", "0  * * * *"},
  };
  // The whole text is compared, so collapsing the two blanks into one would fail here even though
  // the scheduler would split it the same way.
  for (const auto& [path, text] : texts) EXPECT_EQ(entry(path), Value(text)) << path;
  // A marquee row is the expression, then the broadcast id.
  EXPECT_TRUE(entry("broadCast.1.1").is_string());
  EXPECT_TRUE(entry("broadCast.1.2").is_number());
  for (const auto& [key, length] :
       {std::pair{"honourFightPoints", 2u}, {"luakStore", 4u}, {"otherStore", 1u}, {"crystalLand", 1u}})
    EXPECT_EQ(table.get(key).table()->length(), length) << key;
}

// Each point begins a segment, and the last point goes back to segment 0. luakStore has four
// points, so 09:00, 12:00 and 18:00 begin segments 1 to 3 and 21:00 begins 0, which lasts through
// the night until 09:00. otherStore has one point, so both sides of 21:00 give 0.
TEST_F(ScheduleTable, SegmentsInForce) {
  struct Case {
    const char* key;
    const char* time;
    int segment;
  };
  const Case cases[] = {
      {"luakStore", "2026-12-26T08:59", 0},         {"luakStore", "2026-12-26T09:00", 1},
      {"luakStore", "2026-12-26T12:00", 2},         {"luakStore", "2026-12-26T17:59", 2},
      {"luakStore", "2026-12-26T18:00", 3},         {"luakStore", "2026-12-26T20:59", 3},
      {"luakStore", "2026-12-26T21:00", 0},         {"luakStore", "2026-12-27T03:00", 0},
      {"honourFightPoints", "2026-12-27T21:29", 0}, {"honourFightPoints", "2026-12-27T21:30", 1},
      {"honourFightPoints", "2026-12-27T21:34", 1}, {"honourFightPoints", "2026-12-27T21:35", 0},
      {"honourFightPoints", "2026-12-28T21:30", 0},  // Monday: the fight is on Sundays only
      {"otherStore", "2026-12-26T20:59", 0},        {"otherStore", "2026-12-26T21:00", 0},
  };
  for (const Case& c : cases) {
    const std::optional<sched::Segment> s = sched::segment_at(segments(c.key), at(c.time));
    ASSERT_TRUE(s) << c.key << " at " << c.time;
    EXPECT_EQ(s->index, c.segment) << c.key << " at " << c.time;
  }
}

// A window includes its opening minute and excludes its closing one. The nether window opens at
// 14:00 and closes at 02:00 the next day, so 01:59 is inside and 02:00 outside. The crystal window
// covers whole days, so it closes at the midnight that begins Wednesday or Sunday.
TEST_F(ScheduleTable, WindowsOpenAndClose) {
  std::string error;
  const sched::Window nether = must(cfg::read_window(entry("netherWorldOpenPoints"), &error), error, "nether");
  const std::vector<sched::Window> crystal = must(cfg::read_windows(entry("crystalLand"), &error), error, "crystal");
  struct Case {
    bool crystal;
    const char* time;
    bool open;
  };
  const Case cases[] = {
      {false, "2026-12-26T14:00", true},  {false, "2026-12-27T01:59", true},
      {false, "2026-12-27T02:00", false}, {false, "2026-12-27T13:59", false},
      {true, "2026-12-29T00:00", true},   {true, "2026-12-29T23:59", true},   // Tuesday
      {true, "2026-12-30T00:00", false},  {true, "2026-12-31T12:00", true},   // Wednesday, Thursday
      {true, "2027-01-02T23:59", true},   {true, "2027-01-03T00:00", false},  // Saturday into Sunday
  };
  for (const Case& c : cases) {
    const bool open = c.crystal ? sched::any_window_open(crystal, at(c.time)) : sched::window_open(nether, at(c.time));
    EXPECT_EQ(open, c.open) << (c.crystal ? "crystalLand" : "netherWorldOpenPoints") << " at " << c.time;
  }
}

// up follows the daily pair of times and instance the hourly pair, and an instance needs the
// activity to be up. At 09:00 the hourly creation falls before the daily one at 09:50, so nothing
// stands; 10:00 creates an instance and 10:25 removes it. The daily release at hour 24 is the next
// day's 00:00, where the hourly creation also falls but gives no instance.
TEST_F(ScheduleTable, TreasureActivity) {
  std::string error;
  const sched::TreasureConfig treasure = must(cfg::read_treasure(entry("treasureConfig"), &error), error, "treasure");
  struct Case {
    const char* time;
    bool up;
    bool instance;
  };
  const Case cases[] = {
      {"2026-12-26T09:00", false, false}, {"2026-12-26T09:55", true, false},  {"2026-12-26T10:00", true, true},
      {"2026-12-26T10:25", true, false},  {"2026-12-26T23:00", true, true},   {"2026-12-26T23:25", true, false},
      {"2026-12-27T00:00", false, false}, {"2026-12-27T01:00", false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sched::treasure_state(treasure, at(c.time)), (sched::TreasureState{c.up, c.instance})) << c.time;
}

// The starting moment itself does not count: clockRelease asked from 10:25 first fires at 11:25.
// The broadcast case asks for six moments, to show the five of one day followed by the next day's
// first.
TEST_F(ScheduleTable, PointsFire) {
  struct Case {
    const char* key;
    const char* from;
    std::vector<const char*> next;
  };
  const Case cases[] = {
      // The first broadcast row, five times a day.
      {"broadCast.1.1",
       "2026-12-26T00:00",
       {"2026-12-26T09:55", "2026-12-26T10:55", "2026-12-26T14:55", "2026-12-26T16:55", "2026-12-26T21:55",
        "2026-12-27T09:55"}},
      // The end of every day, once, at the midnight that ends it (the year's end included).
      {"treasureConfig.totalRelease", "2026-12-30T12:00", {"2026-12-31T00:00", "2027-01-01T00:00", "2027-01-02T00:00"}},
      {"MallWeekPoint", "2026-12-26T12:00", {"2026-12-28T00:00", "2027-01-04T00:00"}},  // Mondays
      {"treasureConfig.clockRelease", "2026-12-26T10:25", {"2026-12-26T11:25"}},
      {"treasureConfig.clockCreate", "2026-12-26T10:25", {"2026-12-26T11:00"}},
  };
  for (const Case& c : cases) {
    std::string error;
    const sched::Expr e = must(cfg::read_point(entry(c.key), &error), error, c.key);
    const std::vector<sched::Instant> got = sched::next_occurrences(e, at(c.from), c.next.size());
    // Fewer moments than asked for may come back, so the size is asserted before indexing.
    ASSERT_EQ(got.size(), c.next.size()) << c.key;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(show(got[i]), show(c.next[i])) << c.key << " #" << i + 1;
  }
}

// The readers name what is wrong, so that the tool and the check can report it.
TEST(ScheduleShapes, ReadersNameTheFault) {
  struct Case {
    Value v;
    Shape shape;
    const char* error;
  };
  // Messages lead from the outer part to the fault. In "point 2.2" the second point is itself a
  // list, and its second expression has four fields instead of five; "window 1: endTime" names the
  // first window's closing time, where weekday 9 is refused.
  const Case cases[] = {
      {Value(5), Shape::point, "a number, not an expression text"},
      {Value("0 25 * * *"), Shape::point, "hour field \"25\": 25 is out of range 0-24"},
      {list("0 9 * * *", 7), Shape::segments, "point 2: a number, not an expression text or a list of them"},
      {list("0 9 * * *", list("0 1 * * *", "0 0 * *")), Shape::segments, "point 2.2: expected 5 fields"},
      {Value("0 9 * * *"), Shape::segments, "a string, not a segmented schedule"},
      {rec({{"startTime", "0 14 * * *"}}), Shape::window, "endTime: missing"},
      {list("0 14 * * *", "0 2 * * *"), Shape::window, "a list, not a window"},
      {list(rec({{"startTime", "0 14 * * *"}, {"endTime", "0 2 * * 9"}})), Shape::windows,
       "window 1: endTime: weekday field"},
      {Table::make(), Shape::windows, "an empty table, not a list of windows"},
      {rec({{"totalCreate", "50  9 * * *"}, {"totalRelease", "0  24 * * *"}, {"clockRelease", "25 * * * *"}}),
       Shape::treasure, "clockCreate: missing"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(reads_as(c.shape, c.v, error)) << c.error;
    // rfind from position 0 can match only at the very start, so each expected text is a prefix
    // and the reader may add detail after it.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

}  // namespace
}  // namespace gc
