#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "config/local_cfg/table_manual_common/raidformulas.h"
#include "runtime/enums.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

class CoupleAndElementInvasion : public test::RaidTest {
 protected:
  Value roles(std::initializer_list<double> levels) { return test::award_roles(w.standin(), levels); }
};

constexpr const char* kScaled[] = {"fuqi", "yuansuruqin"};

// The twenty-level band over the long set, clamped to 45: the 46th value is never read.
TEST_F(CoupleAndElementInvasion, ScaleByTheFortyFiveBandsOfTheLongSet) {
  const test::BandValues cases[] = {
      {0, 0.01, 0.01, 0.02, 0.01},
      {19, 0.01, 0.01, 0.02, 0.01},
      {20, 0.02, 0.01, 0.03, 0.01},
      {-5, 0.01, 0.01, 0.02, 0.01},
      {-1e12, 0.01, 0.01, 0.02, 0.01},
      {100, 0.32, 0.31, 0.34, 0.1},
      {219, 1, 1, 1, 0.76},
      {219.5, 1, 1, 1, 0.76},
      {220, 1.3, 1.27, 1.27, 1.22},
      {400, 9.6, 7.66, 7.38, 7.43},
      {499, 15.8, 12.01, 11.08, 11.68},
      {600, 28.23, 21.29, 19.56, 20.9},
      {819, 55.5, 41.88, 38.45, 41.1},
      {879, 66.1, 49.87, 45.8, 48.95},
      {880, 70.07, 52.86, 48.55, 51.89},
      {900, 70.07, 52.86, 48.55, 51.89},
      {919, 70.07, 52.86, 48.55, 51.89},
      {5000, 70.07, 52.86, 48.55, 51.89},
      {1e12, 70.07, 52.86, 48.55, 51.89},
  };
  for (const char* key : kScaled) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(key) + " at " + std::to_string(c.level));
      test::expect_band(call(key, "formulas", {c.level}).first(), c);
    }
  }
}

TEST_F(CoupleAndElementInvasion, ScalingWithoutALevelGivesNothing) {
  for (const char* key : kScaled)
    for (Value bad : {Value(), Value(NAN), Value("200"), Table::make()})
      EXPECT_TRUE(call(key, "formulas", {bad}).empty()) << key << " " << static_cast<int>(bad.kind());
}

// One empty row whatever the roles, and never nothing: the ordinary monsters drop nothing.
TEST_F(CoupleAndElementInvasion, OrdinaryMonstersGetOneEmptyRow) {
  using Rows = std::vector<std::vector<double>>;
  for (Value awardRoles : {roles({}), roles({1}), roles({150, 900, 12.5}), Value(), Value(7), rec({{1, 2}})}) {
    Values r = call("yuansuruqin", "dropnormal", {awardRoles});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(test::rows(r.first()), Rows{{}});
  }
  // The roles are not even asked their level.
  w.standin().clear_calls();
  call("yuansuruqin", "dropnormal", {roles({10, 20})});
  for (const auto& c : w.standin().calls()) EXPECT_NE(c.name, "role:level");
  // Each call builds its own list.
  Value a = call("yuansuruqin", "dropnormal", {}).first();
  a.get(1).table()->push(5);
  EXPECT_EQ(test::rows(call("yuansuruqin", "dropnormal", {}).first()), Rows{{}});
}

// Exp-ratio experience on the caller's base: floor(ratio of floor(level) × expConfig).
TEST_F(CoupleAndElementInvasion, ExperienceOnTheCallersBase) {
  rt::StandIn& s = w.standin();
  s.set_exp_ratio(300, 0.29);
  s.set_exp_ratio(40, 1.5);
  struct Case {
    double level;
    Value expConfig;
    std::optional<double> exp;
  } cases[] = {
      {300, 100, 28},      // 0.29 × 100 is just under 29 in double
      {300.9, 1000, 290},  // the ratio of level 300
      {40, 3, 4},          // floor(4.5)
      {40, 0, 0},
      {1, 12345, 12345},  // the stand-in's default ratio 1
      {300, Value(), std::nullopt},
      {300, "100", std::nullopt},
  };
  for (const char* key : {"yuansuruqin_monsterexp", "yuansuruqin_bossexp"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(key) + " at " + std::to_string(c.level));
      Values r = call(key, "expformulas", {c.level, s.make_role(1, 9), c.expConfig});
      if (!c.exp) {
        EXPECT_TRUE(r.empty());
        continue;
      }
      ASSERT_EQ(r.size(), 1u);
      EXPECT_EQ(r.first(), Value(*c.exp));
    }
    // The role plays no part: none, or one of another level, pays the same.
    EXPECT_EQ(call(key, "expformulas", {300, Value(), 1000}).first(), Value(290));
    EXPECT_TRUE(call(key, "expformulas", {NAN, Value(), 1000}).empty());
  }
  s.clear_calls();
  call("yuansuruqin_bossexp", "expformulas", {300.9, Value(), 1000});
  ASSERT_EQ(s.calls().size(), 1u);
  EXPECT_EQ(s.calls()[0].name, "m_tableMgr:queryExpRatioByIndex");
  EXPECT_EQ(s.calls()[0].args.first(), Value(300));
  EXPECT_EQ(s.calls()[0].args[1], Value(1));  // column 1
}

}  // namespace
}  // namespace gc
