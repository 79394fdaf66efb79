#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/enums.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"
#include "tests/support/world.h"

namespace gc {
namespace {

class TimeLimitedBossAndFeast : public test::RaidTest {
 protected:
  // The life figure of the boss at `index` after a previous kill of `time` seconds.
  double life(double time, double index) {
    // The kill time goes first and the position second.
    Value t = call("timeLimitBoss", "formulas", {time, index}).first();
    EXPECT_TRUE(t.is_table());
    EXPECT_EQ(t.table() ? t.table()->size() : 0, 1u);  // maxhp_base alone, no "level"
    // NaN fails every comparison in these tests, so a missing life cannot pass as a number.
    return t.get(valueIDList::maxhp_base).number_or(NAN);
  }
};

TEST_F(TimeLimitedBossAndFeast, BossLifeFromPositionAndPreviousKillTime) {
  // Time 0 gives the plain curve 20000000 * 2.71828^(0.2624 * index), which is 26000924.55 at
  // index 1. A kill in 600 seconds lowers that to 24914628.70. At 0, 7.5 and 15 the plain curve
  // holds even with a time of 300.
  struct Case {
    double time, index, life;
  } cases[] = {
      {0, 1, 26000924.55},      {0, 14, 787867400.72},
      {1, 1, 82756109.78},      {600, 1, 24914628.70},
      {600, 14, 816514351.39},  {60, 14, 1817365162.85},
      {300, 15, 1024264042.12}, {0, 15, 1024264042.12},
      {300, 0, 20000000},       {300, 7.5, 20000000 * std::pow(2.71828, 0.2624 * 7.5)},
  };
  for (const auto& c : cases) EXPECT_NEAR(life(c.time, c.index), c.life, 0.01) << c.time << " s, boss " << c.index;
  EXPECT_EQ(life(0, 0), 20000000);  // exactly
}

TEST_F(TimeLimitedBossAndFeast, AFasterKillGivesMoreLife) {
  // Positions 1 to 14 are the ones where the time counts; at 15 the strict comparisons would fail
  // on equal lives.
  for (int index = 1; index <= 14; ++index) {
    EXPECT_GT(life(60, index), life(600, index)) << index;
    EXPECT_GT(life(600, index), life(6000, index)) << index;
  }
}

TEST_F(TimeLimitedBossAndFeast, BossLifeNeedsBothNumbers) {
  for (auto args : {std::initializer_list<Value>{NAN, 1}, {0, NAN}, {0}, {}, {"0", 1}})
    EXPECT_TRUE(call("timeLimitBoss", "formulas", args).empty());
}

TEST_F(TimeLimitedBossAndFeast, FeastScalesTheLongSetWithLifePerSixRoles) {
  // Life is the band's coefficient / 6 * roles, so 3 roles at level 200 give 0.5. No roles give a
  // life of 0, not an empty result.
  struct Case {
    double level, roles;
    test::BandValues want;
  } cases[] = {
      {200, 3, {200, 0.5, 1, 1, 0.76}},
      {200, 6, {200, 1, 1, 1, 0.76}},
      {200, 12, {200, 2, 1, 1, 0.76}},  // the count is not clamped
      {200, 0, {200, 0, 1, 1, 0.76}},
      {19.9, 6, {19.9, 0.01, 0.01, 0.02, 0.01}},
      {-5, 6, {-5, 0.01, 0.01, 0.02, 0.01}},
      {880, 6, {880, 70.07, 52.86, 48.55, 51.89}},
      {1000, 6, {1000, 70.07, 52.86, 48.55, 51.89}},
      {1000, 1, {1000, 70.07 / 6 * 1, 52.86, 48.55, 51.89}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.roles));
    test::expect_band(call("weddingFeast_level", "formulas", {c.level, c.roles}).first(), c.want);
  }
  EXPECT_TRUE(call("weddingFeast_level", "formulas", {200}).empty());  // no role count
  EXPECT_TRUE(call("weddingFeast_level", "formulas", {NAN, 3}).empty());
}

TEST_F(TimeLimitedBossAndFeast, FeastExperienceOnItsTwoBases) {
  // Set for level 300 only; the call with 300.5 must find the same ratio. The product is floored:
  // 1.37 * 1236 = 1693.32 gives 1693.
  w.standin().set_exp_ratio(300, 1.37);
  struct Case {
    const char* key;
    double exp;
  } cases[] = {{"weddingFeast_exp", std::floor(1.37 * 1236)},
               {"weddingFeast_calledmonster_exp", std::floor(1.37 * 12985)}};
  for (const auto& c : cases) {
    EXPECT_EQ(call(c.key, "expformulas", {300.5, Value()}).first(), Value(c.exp)) << c.key;
    EXPECT_EQ(call(c.key, "expformulas", {300, Value(), 99999}).first(), Value(c.exp)) << c.key;  // no caller's base
    EXPECT_TRUE(call(c.key, "expformulas", {}).empty()) << c.key;
  }
}

}  // namespace
}  // namespace gc
