#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/build.h"
#include "runtime/enums.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

using Rows = std::vector<std::vector<double>>;
using Row = std::vector<double>;

// A row of runs: each id `count` times, in order.
Row runs(std::initializer_list<std::pair<double, int>> rs) {
  Row out;
  // The count is an int and the id a double, which selects the count-and-value insert: {{11901,
  // 2}, {11903, 1}} becomes 11901, 11901, 11903.
  for (auto [id, n] : rs) out.insert(out.end(), n, id);
  return out;
}

class SnatchDefenceNestIdle : public test::RaidTest {
 protected:
  Value roles(std::initializer_list<double> levels) { return test::award_roles(w.standin(), levels); }
  // nullopt demands an empty result, while Rows{{}} demands one value holding one empty row. The
  // two are not interchangeable.
  void expect_rows(const Values& r, const std::optional<Rows>& rows) {
    if (!rows) {
      EXPECT_TRUE(r.empty());
      return;
    }
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(test::rows(r.first()), rows);
  }
};

// ---- Treasure snatching ----

TEST_F(SnatchDefenceNestIdle, TreasureSnatchingByDifficultyAndMonster) {
  const Row first = runs({{11901, 12}, {11902, 12}, {11903, 1}, {11904, 1}});
  // Only the number of 11904 varies: two at difficulty 1, three at difficulties 2 and 3.
  const auto second = [](int chests) { return runs({{11901, 18}, {11902, 12}, {11903, 1}, {11904, chests}}); };
  // An empty optional means that kind must give nothing. Index 3 has a monster at every difficulty
  // from 1 to 3 but neither experience nor a drop, so the three kinds are checked independently.
  struct Case {
    double difficult, index;
    std::optional<double> monster, exp;
    std::optional<Row> row;
  } cases[] = {
      {1, 1, 331091001, 480, first},
      {1, 2, 331094001, 720, second(2)},
      {1, 3, 331090001, {}, {}},
      {2, 1, 331092001, 960, first},
      {2, 2, 331095001, 1440, second(3)},
      {2, 3, 331090002, {}, {}},
      {3, 1, 331093001, 1440, first},
      {3, 2, 331096001, 2160, second(3)},
      {3, 3, 331090003, {}, {}},
      {0, 1, {}, {}, {}},
      {4, 1, {}, {}, {}},
      {2, 0, {}, {}, {}},
      {2, 4, {}, {}, {}},
      {1.5, 1, {}, {}, {}},
      {NAN, 1, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.difficult) + "/" + std::to_string(c.index));
    Values id = call("duobao", "monsterIDs", {c.difficult, c.index});
    if (c.monster) {
      ASSERT_EQ(id.size(), 1u);
      EXPECT_EQ(id.first(), Value(*c.monster));  // a bare type id, not a spawn group
    } else {
      EXPECT_TRUE(id.empty());
    }
    Values exp = call("duobao", "expByDifficult", {c.difficult, c.index});
    if (c.exp) {
      ASSERT_EQ(exp.size(), 1u);
      EXPECT_EQ(exp.first(), Value(*c.exp));
    } else {
      EXPECT_TRUE(exp.empty());
    }
    expect_rows(call("duobao", "dropByDifficult", {c.difficult, c.index}),
                c.row ? std::optional<Rows>(Rows{*c.row}) : std::nullopt);
  }
  // These check the expected lists themselves, not the formula: 12 + 12 + 1 + 1 = 26, and 18 + 12
  // + 1 plus 2 or 3 gives 33 or 34.
  EXPECT_EQ(first.size(), 26u);
  EXPECT_EQ(second(2).size(), 33u);
  EXPECT_EQ(second(3).size(), 34u);
}

TEST_F(SnatchDefenceNestIdle, TreasureSnatchingNeedsBothNumbers) {
  // There is no default index, and a numeric string does not count as a number.
  for (const char* kind : {"monsterIDs", "expByDifficult", "dropByDifficult"}) {
    EXPECT_TRUE(call("duobao", kind, {}).empty()) << kind;
    EXPECT_TRUE(call("duobao", kind, {1}).empty()) << kind;
    EXPECT_TRUE(call("duobao", kind, {"1", 1}).empty()) << kind;
  }
}

// ---- Goddess defence ----

TEST_F(SnatchDefenceNestIdle, DefenceScalesByTheHeavySetWithoutAttack) {
  // The attack column is 0 in every case. Values change at multiples of 20, as 19.9 against 20 and
  // 479 against 480 show; from 480 on they stay at the top band, and negative levels take the
  // first.
  const test::BandValues cases[] = {
      {0, 0.02, 0, 0.03, 0.01},      {19.9, 0.02, 0, 0.03, 0.01},   {20, 0.1, 0, 0.1, 0.01},
      {199, 1, 0, 1, 0.4},           {200, 1.43, 0, 1.27, 0.76},    {250, 2.32, 0, 1.81, 1.89},
      {320, 8.09, 0, 4.73, 4.19},    {479, 23, 0, 11.08, 10.52},    {480, 26.3, 0, 12.14, 11.68},
      {9999, 26.3, 0, 12.14, 11.68}, {1e12, 26.3, 0, 12.14, 11.68}, {-3, 0.02, 0, 0.03, 0.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    test::expect_band(call("defendCastle", "formulas", {c.level}).first(), c);
  }
  EXPECT_TRUE(call("defendCastle", "formulas", {NAN}).empty());
}

// The average level decides, not any single role: {90, 140} averages 115 and pays, while {500,
// 540} averages 520 and pays nothing although one role is below the limit. Averages from 100 up to
// but not including 520 pay. For boss 98 the two counts step up at 280 and then every 30 levels to
// 490, with a single 201004 in each chest.
TEST_F(SnatchDefenceNestIdle, DefenceDropsForTheSmallBossAndTheChest) {
  const auto chest = [](int a, int b) { return Rows{runs({{201002, a}, {201003, b}, {201004, 1}})}; };
  struct Case {
    double boss;
    std::initializer_list<double> levels;
    std::optional<Rows> rows;
  } cases[] = {
      {1, {99.9}, std::nullopt},   {1, {100}, Rows{{201001}}},     {1, {519.9}, Rows{{201001}}},
      {1, {520}, std::nullopt},    {1, {}, std::nullopt},  // average 0: below 100
      {98, {99.9}, std::nullopt},  {98, {100}, chest(7, 4)},       {98, {90, 140}, chest(7, 4)},
      {98, {279.9}, chest(7, 4)},  {98, {280}, chest(7, 6)},       {98, {310}, chest(8, 6)},
      {98, {340}, chest(9, 6)},    {98, {370}, chest(10, 6)},      {98, {400}, chest(10, 8)},
      {98, {430}, chest(11, 8)},   {98, {460}, chest(12, 8)},      {98, {490}, chest(13, 8)},
      {98, {519.9}, chest(13, 8)}, {98, {500, 540}, std::nullopt}, {2, {200}, std::nullopt},
      {97, {200}, std::nullopt},   {99, {200}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("boss " + std::to_string(c.boss) + " roles " + std::to_string(c.levels.size()));
    expect_rows(call("defendCastle", "dropOrder", {roles(c.levels), rec({{"bossIndex", c.boss}})}), c.rows);
  }
  // The largest chest: 13 + 8 + 1 ids.
  EXPECT_EQ(chest(13, 8)[0].size(), 22u);
  // Both arguments are required: the roles first, then the record that carries bossIndex.
  EXPECT_TRUE(call("defendCastle", "dropOrder", {roles({200}), Value()}).empty());
  EXPECT_TRUE(call("defendCastle", "dropOrder", {Value(), rec({{"bossIndex", 1}})}).empty());
}

// ---- Spider nest ----

TEST_F(SnatchDefenceNestIdle, NestScalesByTheLightSet) {
  // The cases at 199 and 200 straddle a band edge. Level 5000 must equal 480, the top band, and -1
  // must equal level 0.
  const test::BandValues cases[] = {
      {0, 0, 0.01, 0.01, 0.01},    {199, 0.2, 0.4, 0.4, 0.4},    {200, 0.38, 0.84, 0.76, 0.76},
      {480, 5.84, 18, 8.4, 11.68}, {5000, 5.84, 18, 8.4, 11.68}, {-1, 0, 0.01, 0.01, 0.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    test::expect_band(call("yunzhonghuahai", "formulas", {c.level}).first(), c);
  }
}

TEST_F(SnatchDefenceNestIdle, NestOrdinaryMonstersPayOneEmptyRowWhatever) {
  // A list whose one entry is a table with no level. It must get the same empty row as the rest,
  // so the formula may not depend on reading a level.
  Value levelless = rec({{1, Table::make()}});
  for (Value r : {roles({}), roles({50}), roles({5000}), roles({-100}), levelless, Value()})
    expect_rows(call("yunzhonghuahai", "dropnormal", {r}), Rows{{}});
}

// ---- VIP idle dungeon ----

TEST_F(SnatchDefenceNestIdle, IdleScalesByTheFiveLevelSetWithItsOwnLife) {
  // Bands are five levels wide: 24.9 still reads the band of 20, and 25 starts the next. Life is
  // not monotonic, falling from 2.52 to 2.45 at 45 and from 4.7 to 3.99 at 70, so a drop there is
  // expected. Between 94 and 97 only life changes, and 97 already has the values that level 1e6
  // gets.
  struct Case {
    double level;
    double life, attack, defence, hit, dodge, crit, crit_res;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0},
      {24, 0, 0, 0, 0, 0, 0, 0},
      {24.9, 0, 0, 0, 0, 0, 0, 0},
      {25, 0.21, 0, 0.27, 0.3, 0, 0.59, 0},
      {44, 2.52, 0.48, 1.17, 3.18, 6.95, 2.52, 0.33},
      {45, 2.45, 1.3, 1.35, 3.18, 6.95, 3.4, 0.76},
      {69, 4.7, 4.94, 8.05, 4.37, 7.98, 5.31, 1.33},
      {70, 3.99, 7.07, 17.28, 5.81, 10.19, 11.78, 2.65},
      {94, 6.1, 9.4, 26.15, 5.81, 10.19, 11.78, 2.65},
      {97, 6.8, 9.4, 26.15, 5.81, 10.19, 11.78, 2.65},
      {1e6, 6.8, 9.4, 26.15, 5.81, 10.19, 11.78, 2.65},
      {-20, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // "level" as passed, not cut to a multiple of 5.
    test::expect_every(call("vipguaji", "formulas", {c.level}).first(),
                       {c.level, c.life, c.attack, c.defence, c.hit, c.dodge, c.crit, c.crit_res});
  }
}

// {100, 159.8} averages 129.9 and still pays; exactly 130 does not. An empty list counts as
// average 0 and pays, unlike in defendCastle, where 0 is under the minimum. A negative average
// pays nothing.
TEST_F(SnatchDefenceNestIdle, IdleDropsBelowAnAverageOf130) {
  struct Case {
    std::initializer_list<double> levels;
    std::optional<Rows> rows;
  } cases[] = {
      {{}, Rows{{10008}}},   {{129.9}, Rows{{10008}}}, {{100, 159.8}, Rows{{10008}}},
      {{130}, std::nullopt}, {{-1}, std::nullopt},
  };
  for (const auto& c : cases) expect_rows(call("vipguaji", "dropnormal", {roles(c.levels)}), c.rows);
  // Absent roles are not the same as an empty list: they give nothing.
  EXPECT_TRUE(call("vipguaji", "dropnormal", {Value()}).empty());
}

// ---- Experience ----

TEST_F(SnatchDefenceNestIdle, Experience) {
  // The vipguaji cases fit 2.22 per level with the result cut to a whole number: 101 gives 224.22,
  // so 224, and 0.9 gives 1.998, so 1. The level itself is therefore not cut first, or 0.9 would
  // pay 0. defendCastle_bossexp has a fixed part, paying 11 even at level 0.
  struct Case {
    const char* key;
    double level, exp;
  } cases[] = {
      {"defendCastle_monsterexp", 100, 111},
      {"defendCastle_bossexp", 100, 1211},
      {"yunzhonghuahai_monsterexp", 100, 111},
      {"yunzhonghuahai_monsterexp_high", 100, 1011},
      {"yunzhonghuahai_bossexp", 100, 1222},
      {"defendCastle_bossexp", 0, 11},
      {"vipguaji", 100, 222},
      {"vipguaji", 101, 224},
      {"vipguaji", 0.9, 1},
      {"vipguaji", 0, 0},
  };
  for (const auto& c : cases) {
    Values r = call(c.key, "expformulas", {c.level});
    // Stops the test before first() is read from an empty result.
    ASSERT_EQ(r.size(), 1u) << c.key;
    EXPECT_EQ(r.first(), Value(c.exp)) << c.key << " at " << c.level;
    EXPECT_TRUE(call(c.key, "expformulas", {}).empty()) << c.key;
  }
}

}  // namespace
}  // namespace gc
