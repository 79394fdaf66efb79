/*
 * Pins raid formula entries by calling them by key and kind ("formulas", "dropnormal",
 * "expformulas") and comparing the returned values with literal ones. An empty result means the
 * entry refused its input, so the tests check for emptiness apart from checking values. The
 * experience tests first put ratios into the shared world, because those formulas read the ratio
 * by whole level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/enums.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"
#include "tests/support/world.h"

namespace gc {
namespace {

using Rows = std::vector<std::vector<double>>;

class GhostPurgeAndRealms : public test::RaidTest {
 protected:
  Value roles(std::initializer_list<double> levels) { return test::award_roles(w.standin(), levels); }
};

// Bands are 20 levels wide with an inclusive lower edge: 19.9 still reads the first row and 20 the
// second. Twenty-four of them reach up to 480, and the twenty-fifth is open-ended. Negative levels
// take the first band.
TEST_F(GhostPurgeAndRealms, GhostAndPurgeScaleByTwentyFiveBandsOfTheHeavySet) {
  const test::BandValues cases[] = {
      {0, 0.02, 0.01, 0.03, 0.01},      {19.9, 0.02, 0.01, 0.03, 0.01},
      {20, 0.1, 0.08, 0.1, 0.01},       {199, 1, 1, 1, 0.4},
      {200, 1.43, 1.27, 1.27, 0.76},    {380, 13.44, 7.66, 7.38, 6.51},
      {479, 23, 12.01, 11.08, 10.52},   {480, 26.3, 13.22, 12.14, 11.68},
      {900, 26.3, 13.22, 12.14, 11.68}, {1e12, 26.3, 13.22, 12.14, 11.68},
      {-5, 0.02, 0.01, 0.03, 0.01},
  };
  for (const char* key : {"zhuagui", "suqingluandao"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(key) + " at " + std::to_string(c.level));
      test::expect_band(call(key, "formulas", {c.level}).first(), c);
    }
    // NaN compares false with every bound, so it has to be refused explicitly instead of falling
    // into an end band.
    EXPECT_TRUE(call(key, "formulas", {NAN}).empty());
    EXPECT_TRUE(call(key, "formulas", {}).empty());
  }
  // The 7.5 step is less than half a band, so every band is sampled at least twice, at whole and
  // fractional levels, from below zero to well past 480.
  for (double level = -20; level <= 1000; level += 7.5)
    EXPECT_TRUE(
        deep_equal(call("zhuagui", "formulas", {level}).first(), call("suqingluandao", "formulas", {level}).first()))
        << level;
}

// The award roles are not read: no role, many roles, roles without a level or no table at all.
TEST_F(GhostPurgeAndRealms, FixedDropsWhoeverIsPaid) {
  struct Case {
    const char* key;
    Rows rows;
  } cases[] = {
      {"zhuagui", {{212303}}},   {"suqingluandao", {{217003, 217004}}},
      {"lianyao_1", {{210001}}}, {"lianyao_2", {{210002}}},
      {"lianyao_3", {{210003}}}, {"lianyao_4", {{210004}}},
      {"lianyao_5", {{210005}}}, {"lianyao_6", {{210006}}},
      {"lianyao_7", {{210007}}}, {"lianyao_8", {{210008}}},
  };
  // One role whose table is empty, so reading its level gives nil.
  Value levelless = rec({{1, Table::make()}});
  for (const auto& c : cases) {
    for (Value who : {roles({}), roles({50}), roles({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), levelless, Value()}) {
      Values r = call(c.key, "dropnormal", {who});
      ASSERT_EQ(r.size(), 1u) << c.key;
      EXPECT_EQ(test::rows(r.first()), c.rows) << c.key;
    }
  }
  // A fresh list each time: changing one leaves the next alone.
  call("zhuagui", "dropnormal", {}).first().get(1).set(1, 0);
  // The write above hit the first id of the first row, so a list shared between calls would show 0
  // here.
  EXPECT_EQ(test::rows(call("zhuagui", "dropnormal", {}).first()), (Rows{{212303}}));
}

TEST_F(GhostPurgeAndRealms, RealmsFixTheirLevelAndTakeTheRoleCountAsLife) {
  // Levels climb by 60 from 168: n = 3 gives 168 + 120 = 288, and n = 8 gives 588.
  for (int n = 1; n <= 8; ++n) {
    std::string key = "lianyao_" + std::to_string(n);
    double level = 168 + 60 * (n - 1);
    SCOPED_TRACE(key);
    for (double count : {1, 2, 3}) {
      Value t = call(key, "formulas", {500, count}).first();
      ASSERT_TRUE(t.is_table());
      EXPECT_EQ(t.table()->size(), 2u);
      EXPECT_EQ(t.get(valueIDList::maxhp_base), Value(count));
      EXPECT_EQ(t.get("level"), Value(level));
    }
    // Outside 1..3 (or no count): "level" alone.
    for (Value count : {Value(0), Value(4), Value(1.5), Value(-1), Value(NAN), Value("2"), Value()}) {
      // 1.5 lies inside the range but is not whole, and the string "2" is not converted to a
      // number, so both lose the life entry.
      Value t = call(key, "formulas", {10, count}).first();
      ASSERT_TRUE(t.is_table());
      EXPECT_EQ(t.table()->size(), 1u);
      EXPECT_EQ(t.get("level"), Value(level));
    }
  }
  // The level passed plays no part, not even when it is missing.
  EXPECT_TRUE(
      deep_equal(call("lianyao_3", "formulas", {500, 2}).first(), rec({{valueIDList::maxhp_base, 2}, {"level", 288}})));
  EXPECT_TRUE(
      deep_equal(call("lianyao_3", "formulas", {Value(), 2}).first(), call("lianyao_3", "formulas", {1, 2}).first()));
}

TEST_F(GhostPurgeAndRealms, RealmExperienceScalesTheCallersBaseByTheRoleCount) {
  rt::StandIn& s = w.standin();
  // Ratios are stored for whole levels, so 300.7 must be floored before the lookup: 0.29 × 1000 ×
  // 3 = 870.
  s.set_exp_ratio(300, 0.29);
  s.set_exp_ratio(40, 1.5);
  struct Case {
    double level, expConfig;
    Value roleCount;
    std::optional<double> exp;
  } cases[] = {
      {300.7, 1000, 3, 870},  // the ratio of level 300
      {300, 100, 3, 86},      // (0.29 × 100) × 3 is just under 87: multiplied in that order, floored once
      {300, 100, 1, 28},      // 0.29 × 100 is just under 29
      {40, 1, 2, 3},          // floor(1.5 × 1 × 2), one more than twice floor(1.5 × 1)
      {40, 1, 1, 1},
      {300, 100, 0, std::nullopt},
      {300, 100, 4, std::nullopt},
      {300, 100, 2.5, std::nullopt},
      {300, 100, Value(), std::nullopt},
  };
  for (const auto& c : cases) {
    Values r = call("lianyao_exp", "expformulas", {c.level, Value(), c.expConfig, c.roleCount});
    // No expected value stands for an empty result, which leaves nothing to compare below.
    if (!c.exp) {
      EXPECT_TRUE(r.empty()) << c.level;
      continue;
    }
    ASSERT_EQ(r.size(), 1u) << c.level;
    EXPECT_EQ(r.first(), Value(*c.exp)) << c.level << " " << c.expConfig;
  }
  EXPECT_TRUE(call("lianyao_exp", "expformulas", {300, Value(), Value(), 2}).empty());  // no base
}

TEST_F(GhostPurgeAndRealms, GhostExperienceIgnoresTheCallersBase) {
  w.standin().set_exp_ratio(250, 1.37);
  // 1.37 × 4155277 is about 5692729.49, so the floor gives 5692729. Level 250.9 has to read the
  // ratio set for 250.
  const double want = std::floor(1.37 * 4155277);
  for (Value base : {Value(0), Value(1000), Value(1e9), Value()})
    EXPECT_EQ(call("zhuagui_exp", "expformulas", {250.9, Value(), base}).first(), Value(want));
  EXPECT_TRUE(call("zhuagui_exp", "expformulas", {NAN}).empty());
}

}  // namespace
}  // namespace gc
