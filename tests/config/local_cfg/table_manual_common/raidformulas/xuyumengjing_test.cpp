/*
 * Checks the drop rows of xuyumengjing and plotDungeon and the monster experience of both.
 * Dream-realm rows are chosen by difficulty and a floor key of one hundred times the floor; plot
 * rows are chosen by the bossIndex in a record, with the roles ignored. Expected rows are put
 * together with times and operator+, and a case without a row demands an empty result. Further
 * tests look at the shape of the whole dream-realm table and at whether one result can affect the
 * next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/build.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

using Row = std::vector<double>;
using Rows = std::vector<Row>;

Row times(double id, int n) { return Row(static_cast<std::size_t>(n), id); }
// Takes the left row by value, so both operands stay as they were. The order of the parts is kept
// and counts, since rows are compared entry by entry.
Row operator+(Row a, const Row& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class DreamRealmAndPlot : public test::RaidTest {
 protected:
  Values dream(Value difficult, Value floorKey) {
    return call("xuyumengjing", "dropByDifficult", {difficult, floorKey});
  }
};

// Both inputs must match exactly and nothing is rounded to a neighbour, so difficulty 2.5 or floor
// key 150 gives nothing. An id is repeated once per drop: difficulty 9 on floor key 400 has 4 + 2
// + 3 = 9 entries.
TEST_F(DreamRealmAndPlot, DreamRealmRowByDifficultyAndFloorKey) {
  struct Case {
    double difficult, floor_key;
    std::optional<Row> row;  // nullopt: nothing
  } cases[] = {
      {1, 100, times(205001, 4)},
      {10, 100, times(205001, 12)},
      {2, 200, times(205001, 5)},
      {8, 300, times(205001, 10)},
      {11, 300, times(205001, 14)},
      {1, 400, Row{205002, 205003, 205004}},  // the only row without 205001
      {3, 400, times(205001, 2) + Row{205002, 205007, 205008, 205014}},
      {6, 400, times(205001, 3) + Row{205002, 205017, 205020, 205016}},
      {9, 400, times(205001, 4) + times(205002, 2) + Row{205023, 205024, 205016}},
      {11, 400, times(205001, 8) + times(205002, 4) + Row{205023, 205026, 205016}},
      {1, 1, std::nullopt},  // a plain floor number is no floor key
      {1, 4, std::nullopt},
      {1, 0, std::nullopt},
      {1, 500, std::nullopt},
      {1, 150, std::nullopt},
      {1, 100.5, std::nullopt},
      {0, 100, std::nullopt},
      {12, 100, std::nullopt},
      {2.5, 100, std::nullopt},
      {-1, 400, std::nullopt},
      {NAN, 100, std::nullopt},
      {1, NAN, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficult) + " floor key " + std::to_string(c.floor_key));
    Values r = dream(c.difficult, c.floor_key);
    if (!c.row) {
      EXPECT_TRUE(r.empty());
      continue;
    }
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(test::rows(r.first()), Rows{*c.row});
  }
  EXPECT_TRUE(dream(1, Value()).empty());
  EXPECT_TRUE(dream("1", 100).empty());
}

// The whole table's shape: floors 1-3 pay only 205001, never less often at a higher difficulty
// or floor; 205016 closes the floor-4 row from difficulty 5 on.
TEST_F(DreamRealmAndPlot, DreamRealmRowsRiseWithDifficulty) {
  std::size_t before = 0;
  for (int d = 1; d <= 11; ++d) {
    SCOPED_TRACE(d);
    for (int f = 1; f <= 3; ++f) {
      auto rows = test::rows(dream(d, 100 * f).first());
      ASSERT_TRUE(rows && rows->size() == 1u);
      const Row& row = rows->front();
      // Comparing with a row of the same length made of one id checks the content without fixing
      // the length.
      EXPECT_EQ(row, times(205001, static_cast<int>(row.size())));
      EXPECT_GE(row.size(), before);
      before = row.size();
    }
    // Starts the next difficulty's comparison from floor 1 of this one rather than from floor 3,
    // whose row may be longer. The unchecked read relies on the loop above having asserted one row
    // for the same call.
    before = test::rows(dream(d, 100).first())->front().size();
    auto last = test::rows(dream(d, 400).first());
    ASSERT_TRUE(last && last->size() == 1u && !last->front().empty());
    // Both sides are booleans, so the check works in both directions: below difficulty 5 the row
    // must end in something other than 205016.
    EXPECT_EQ(last->front().back() == 205016, d >= 5);
  }
}

TEST_F(DreamRealmAndPlot, EveryCallBuildsAFreshRow) {
  Value a = dream(10, 100).first();
  // Writes into the first result; the next call must still give the original twelve ids.
  a.get(1).set(1, 7);
  EXPECT_EQ(test::rows(dream(10, 100).first()), Rows{times(205001, 12)});
  Value b = call("plotDungeon", "dropnormal", {Value(), rec({{"bossIndex", 101}})}).first();
  b.get(1).set(1, 7);
  EXPECT_EQ(test::rows(call("plotDungeon", "dropnormal", {Value(), rec({{"bossIndex", 101}})}).first()),
            (Rows{{203017, 203002, 203003, 203007}}));
}

TEST_F(DreamRealmAndPlot, PlotStageRowByBossIndexAlone) {
  struct Case {
    double boss;
    std::optional<Row> row;
  } cases[] = {
      {101, Row{203017, 203002, 203003, 203007}},
      {108, Row{203024, 203027, 203028, 203006, 203010, 203015}},
      {100, std::nullopt},
      {109, std::nullopt},
      {1, std::nullopt},
      {101.5, std::nullopt},
      {NAN, std::nullopt},
  };
  rt::StandIn& s = w.standin();
  Value ten = test::award_roles(s, {1, 50, 100, 150, 200, 250, 300, 350, 400, 999});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boss);
    for (Value roles : {Table::make(), ten, Value()}) {
      // Drops whatever was recorded earlier, so the check below covers this call alone.
      s.clear_calls();
      Values r = call("plotDungeon", "dropnormal", {roles, rec({{"bossIndex", c.boss}})});
      EXPECT_TRUE(s.calls().empty());  // no role is asked its level
      if (!c.row) {
        EXPECT_TRUE(r.empty());
        continue;
      }
      ASSERT_EQ(r.size(), 1u);
      EXPECT_EQ(test::rows(r.first()), Rows{*c.row});
    }
  }
  // Between the first and the last stage every boss has a row of its own, led by the stage's own drop.
  std::set<Row> seen;
  for (int boss = 101; boss <= 108; ++boss) {
    Values r = call("plotDungeon", "dropnormal", {ten, rec({{"bossIndex", boss}})});
    ASSERT_EQ(r.size(), 1u) << boss;
    const Rows rows = test::rows(r.first()).value_or(Rows{});
    ASSERT_EQ(rows.size(), 1u) << boss;
    // The leading id follows the stage: boss 101 gives 203017 and boss 108 gives 203024.
    EXPECT_EQ(rows[0].front(), 203016 + (boss - 100)) << boss;
    EXPECT_TRUE(seen.insert(rows[0]).second) << boss;
  }
  // bossIndex must be a number inside a record; a bare 101 or the string 101 is not accepted.
  for (Value doInfo : {Value(), Table::make(), Value(101), rec({{"bossIndex", "101"}})})
    EXPECT_TRUE(call("plotDungeon", "dropnormal", {ten, doInfo}).empty());
}

// The result is neither clamped nor rounded: -20 gives -9 and 250.5 gives 261.5.
TEST_F(DreamRealmAndPlot, MonsterExperienceIsLevelPlusEleven) {
  struct Case {
    double level, exp;
  } cases[] = {{89, 100}, {0, 11}, {250.5, 261.5}, {-20, -9}};
  for (const char* key : {"xuyumengjing_monsterexp", "plotDungeon_monsterexp"})
    for (const auto& c : cases) {
      Values r = call(key, "expformulas", {c.level});
      ASSERT_EQ(r.size(), 1u) << key;
      EXPECT_EQ(r.first(), Value(c.exp)) << key << " at " << c.level;
    }
}

}  // namespace
}  // namespace gc
