#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/build.h"
#include "runtime/enums.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

class AllianceDefence : public test::RaidTest {};

// The long set up to band 45; a count passed second is ignored.
TEST_F(AllianceDefence, MonstersScaleByTheHighestLevelUpToBand45) {
  const test::BandValues cases[] = {
      {219, 1, 1, 1, 0.76},
      {220, 1.3, 1.27, 1.27, 1.22},  // band 12, not 11
      {0, 0.01, 0.01, 0.02, 0.01},
      {-5, 0.01, 0.01, 0.02, 0.01},  //
      {780, 52.36, 39.51, 36.27, 38.77},
      {879.9, 66.1, 49.87, 45.8, 48.95},  // bands 40 and 44
      {880, 70.07, 52.86, 48.55, 51.89},
      {1000, 70.07, 52.86, 48.55, 51.89},  //
      {1e12, 70.07, 52.86, 48.55, 51.89},
      {-1e12, 0.01, 0.01, 0.02, 0.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    test::expect_band(call("defendGoddess", "floorFormulas", {c.level, 7}).first(), c);
  }
  EXPECT_TRUE(call("defendGoddess", "floorFormulas", {NAN}).empty());
  EXPECT_TRUE(call("defendGoddess", "floorFormulas", {}).empty());
}

// Max attack alone, up to band 40: every level from 780 on gives the guards band 40.
TEST_F(AllianceDefence, GuardsGetMaxAttackUpToBand40) {
  struct Case {
    double level, attack;
  } cases[] = {
      {0, 0.01},    {39, 0.01},   {40, 0.08},    {220, 1.27},   {779, 36.89}, {780, 39.51},
      {800, 39.51}, {950, 39.51}, {1e12, 39.51}, {-1e12, 0.01}, {-100, 0.01}, {219.5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Value t = call("defendGoddess_guard", "floorFormulas", {c.level}).first();
    ASSERT_TRUE(t.is_table());
    EXPECT_EQ(t.table()->size(), 2u);  // no min attack, life, defence or other member
    EXPECT_EQ(t.get(valueIDList::maxgong_base), Value(c.attack));
    EXPECT_EQ(t.get("level"), Value(c.level));
  }
  EXPECT_TRUE(call("defendGoddess_guard", "floorFormulas", {NAN}).empty());
}

// Both experience lines: floor(ratio of floor(level) × the caller's base); the role is ignored.
TEST_F(AllianceDefence, KillsPayExpRatioExperienceOnTheCallersBase) {
  w.standin().set_exp_ratio(300, 1.5);
  Value role = w.standin().make_role(1, 1);
  struct Case {
    double level, base;
    Value role;
    double exp;
  } cases[] = {
      {300, 333, Value(), 499},  // 499.5
      {300.9, 333, role, 499},  {300, 0, role, 0},     {10, 0, Value(), 0},
      {5000, 0, Value(), 0},    {10, 77, Value(), 77},  // the default ratio, 1
  };
  for (const char* key : {"defendGoddess", "defendGoddess_expMonster"}) {
    for (const auto& c : cases) {
      Values r = call(key, "expformulas", {c.level, c.role, c.base});
      ASSERT_EQ(r.size(), 1u) << key;
      EXPECT_EQ(r.first(), Value(c.exp)) << key << " at " << c.level;
    }
    EXPECT_TRUE(call(key, "expformulas", {300, Value()}).empty()) << key;  // no base
    EXPECT_TRUE(call(key, "expformulas", {NAN, Value(), 10}).empty()) << key;
  }
}

}  // namespace
}  // namespace gc
