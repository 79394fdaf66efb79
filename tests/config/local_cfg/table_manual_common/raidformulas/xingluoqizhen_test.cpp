#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/bind.h"
#include "runtime/enums.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

using Rows = std::vector<std::vector<double>>;

class StoneArrayAndDesireRealm : public test::RaidTest {
 protected:
  Value roles(std::initializer_list<double> levels) { return test::award_roles(w.standin(), levels); }
  static Value boss(double n) { return rec({{"bossIndex", n}}); }
};

// A five-level band: every list of the set has its own value.
struct FiveCase {
  double level;
  double returned_level;
  double life, attack, defence, hit, dodge, crit, crit_res;
};

// The braces fix the order of comparison: the returned level first, then life to crit_res. The
// returned level has its own field because it is the start of the band, not the level asked for.
void expect_five(const Value& t, const FiveCase& c) {
  test::expect_every(t, {c.returned_level, c.life, c.attack, c.defence, c.hit, c.dodge, c.crit, c.crit_res});
}

// The level is floored to a multiple of five, not cut toward zero: 44.9 returns 40 and -3 returns
// -5. From 95 on the values stay at their last step while the returned level keeps rising, so 97
// gives life 29 with level 95 and 150 gives life 29 with level 150.
TEST_F(StoneArrayAndDesireRealm, DesireRealmScalesByFiveLevelBandAndCutsTheLevel) {
  const FiveCase cases[] = {
      {24, 20, 0, 0, 0, 0, 0, 0, 0},
      {-3, -5, 0, 0, 0, 0, 0, 0, 0},
      {25, 25, 0.21, 0, 0.27, 0.3, 0, 0.59, 0},
      {44.9, 40, 1.68, 0.48, 1.17, 3.18, 6.95, 2.52, 0.33},
      {72, 70, 12.77, 7.07, 17.28, 5.81, 10.19, 11.78, 2.65},
      {94, 90, 25, 9.4, 26.15, 5.81, 10.19, 11.78, 2.65},
      {97, 95, 29, 9.4, 26.15, 5.81, 10.19, 11.78, 2.65},
      {150, 150, 29, 9.4, 26.15, 5.81, 10.19, 11.78, 2.65},
      {1e12, 1e12, 29, 9.4, 26.15, 5.81, 10.19, 11.78, 2.65},
  };
  for (const char* key : {"yujiefuben_easy", "yujiefuben_normal", "yujiefuben_hard"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(key) + " at " + std::to_string(c.level));
      expect_five(call(key, "formulas", {c.level}).first(), c);
    }
  }
}

// Life alone differs from the desire realm: at 72 it is 15.96 instead of 12.77, while attack to
// crit_res match.
TEST_F(StoneArrayAndDesireRealm, StoneArrayHasItsOwnLifeList) {
  const FiveCase cases[] = {
      {24, 20, 0, 0, 0, 0, 0, 0, 0},
      {39, 35, 0.76, 0.18, 0.81, 2.28, 4.65, 1.76, 0},
      {72, 70, 15.96, 7.07, 17.28, 5.81, 10.19, 11.78, 2.65},
      {1000, 1000, 38.01, 9.4, 26.15, 5.81, 10.19, 11.78, 2.65},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    expect_five(call("xingluoqizhen", "formulas", {c.level}).first(), c);
  }
  // A string that looks like a number is refused just as a missing level or NaN is; it is not
  // converted.
  for (Value bad : {Value(), Value(NAN), Value("72")}) EXPECT_TRUE(call("xingluoqizhen", "formulas", {bad}).empty());
}

TEST_F(StoneArrayAndDesireRealm, DesireRealmBossPaysByBandsOfTwentyLevels) {
  // Each difficulty pays one row three times, by the band of the roles' average level: a low band
  // below 60 and a high band from 60 to below 160, each its own row; the difficulties differ.
  auto drop = [&](const char* key, std::initializer_list<double> levels) {
    return test::rows(call(key, "dropOrder", {roles(levels), boss(1)}).first()).value_or(Rows{});
  };
  const Rows easy_low = drop("yujiefuben_easy", {10}), easy_high = drop("yujiefuben_easy", {60}),
             normal_high = drop("yujiefuben_normal", {60}), hard_low = drop("yujiefuben_hard", {10}),
             hard_high = drop("yujiefuben_hard", {60});
  for (const Rows* rows : {&easy_low, &easy_high, &normal_high, &hard_low, &hard_high}) {
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0], (*rows)[1]);
    EXPECT_EQ((*rows)[0], (*rows)[2]);
  }
  // The expected rows come from the formula itself, so these inequalities give the case table its
  // force: if two bands paid the same row, a wrong band would go unnoticed.
  EXPECT_NE(easy_low, easy_high);
  EXPECT_NE(hard_low, hard_high);
  EXPECT_NE(easy_high, normal_high);
  EXPECT_NE(normal_high, hard_high);
  struct Case {
    const char* key;
    std::initializer_list<double> levels;
    double boss;
    std::optional<Rows> rows;
  } cases[] = {
      {"yujiefuben_easy", {}, 1, easy_low},         {"yujiefuben_easy", {59.99}, 1, easy_low},
      {"yujiefuben_easy", {50, 70}, 1, easy_high},  // average exactly 60
      {"yujiefuben_easy", {159.9}, 1, easy_high},   {"yujiefuben_easy", {160}, 1, std::nullopt},
      {"yujiefuben_easy", {80}, 2, std::nullopt},   {"yujiefuben_easy", {80}, 0, std::nullopt},
      {"yujiefuben_normal", {100}, 1, normal_high}, {"yujiefuben_hard", {10}, 1, hard_low},
      {"yujiefuben_hard", {120}, 1, hard_high},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " boss " + std::to_string(c.boss));
    Values r = call(c.key, "dropOrder", {roles(c.levels), boss(c.boss)});
    // An unpaid case must return no value at all, so it is settled before the result is read.
    if (!c.rows) {
      EXPECT_TRUE(r.empty());
      continue;
    }
    EXPECT_EQ(test::rows(r.first()), c.rows);
  }
  // No record naming the boss, or no roles to walk: nothing.
  EXPECT_TRUE(call("yujiefuben_easy", "dropOrder", {roles({80})}).empty());
  EXPECT_TRUE(call("yujiefuben_easy", "dropOrder", {Value(), boss(1)}).empty());
}

TEST_F(StoneArrayAndDesireRealm, DesireRealmRowsAreFreshCopies) {
  Value a = call("yujiefuben_hard", "dropOrder", {roles({80}), boss(1)}).first();
  ASSERT_TRUE(a.is_table());
  // Copies the ids out ahead of the write below, so the comparison at the end still has the
  // original content.
  const auto before = test::rows(a);
  EXPECT_NE(a.get(1).identity(), a.get(2).identity());
  a.get(1).set(1, 0);
  Value b = call("yujiefuben_hard", "dropOrder", {roles({80}), boss(1)}).first();
  EXPECT_EQ(test::rows(b), before);
}

// The roles do not matter: an empty set, levels of 500 and 900 and even a missing table pay the
// same. The boss record still counts, since boss 2 or no record gives nothing.
TEST_F(StoneArrayAndDesireRealm, StoneArrayPaysOneBandWhateverTheRoles) {
  const Rows boss_row = {{11102, 11102, 11102, 11102, 11102, 11102, 11103, 11103, 11103, 11104}};
  for (Value awardRoles : {roles({}), roles({1}), roles({500, 900}), Value()}) {
    EXPECT_EQ(test::rows(call("xingluoqizhen", "dropOrder", {awardRoles, boss(1)}).first()), boss_row);
    EXPECT_EQ(test::rows(call("xingluoqizhen", "dropnormal", {awardRoles}).first()), Rows{{11102}});
  }
  EXPECT_TRUE(call("xingluoqizhen", "dropOrder", {roles({50}), boss(2)}).empty());
  EXPECT_TRUE(call("xingluoqizhen", "dropOrder", {roles({50})}).empty());
}

TEST_F(StoneArrayAndDesireRealm, DesireRealmMonstersAlwaysPayOneRow) {
  for (Value awardRoles : {roles({}), roles({300}), Value()})
    EXPECT_EQ(test::rows(call("yujiefuben_monster_drop", "dropnormal", {awardRoles}).first()), Rows{{10008}});
}

// The numbers follow straight lines: level + 11 for the monster and 12 × level + 11 for the boss,
// as in 12 × 100 + 11 = 1211. yujiefuben_exp gives level - 8 but not less than 0, so 8 and -50
// give 0 and 9 gives 1.
TEST_F(StoneArrayAndDesireRealm, Experience) {
  struct Case {
    const char* key;
    double level, exp;
  } cases[] = {
      {"shanggushizhenmonsterexp", 100, 111},
      {"shanggushizhenbossexp", 100, 1211},
      {"shanggushizhenbossexp", 0, 11},
      {"yujiefuben_exp", 0, 0},
      {"yujiefuben_exp", 8, 0},
      {"yujiefuben_exp", 9, 1},
      {"yujiefuben_exp", 100, 92},
      {"yujiefuben_exp", -50, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(call(c.key, "expformulas", {c.level}).first(), Value(c.exp)) << c.key << c.level;
  EXPECT_TRUE(call("yujiefuben_exp", "expformulas", {NAN}).empty());
}

}  // namespace
}  // namespace gc
