#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/build.h"
#include "runtime/enums.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

class DemonCaves : public test::RaidTest {};

// A grade-tier table: its two attack ends apart, hit to crit resistance 0.
struct TierValues {
  double life, min_attack, max_attack, defence;
  double level;  // the returned level
};

// A failed ASSERT leaves this helper but not the calling test, so the remaining cases still run.
// The size of 15 is the four values checked singly, the ten that must be 0 and the level; an extra
// field would fail it.
void expect_tier(const Value& t, const TierValues& c) {
  ASSERT_TRUE(t.is_table());
  EXPECT_EQ(t.table()->size(), 15u);
  // Life may be a product such as 71.48 * 1.2, hence the tolerant comparison. A missing life reads
  // as NaN, which equals nothing and so fails.
  EXPECT_DOUBLE_EQ(t.get(valueIDList::maxhp_base).number_or(NAN), c.life);
  EXPECT_EQ(t.get(valueIDList::mingong_base), Value(c.min_attack));
  EXPECT_EQ(t.get(valueIDList::maxgong_base), Value(c.max_attack));
  EXPECT_EQ(t.get(valueIDList::fangyu_base), Value(c.defence));
  for (int id :
       {valueIDList::mingzhong_base, valueIDList::shanbi_base, valueIDList::baoji_base, valueIDList::kangbaoji_base,
        valueIDList::baoshang_base, valueIDList::wushigongji_base, valueIDList::wushifangyu_base,
        valueIDList::wushimingzhong_base, valueIDList::wushishanbi_base, valueIDList::mianyibaoshang_base})
    EXPECT_EQ(t.get(id), Value(0)) << id;  // present, not left out
  EXPECT_EQ(t.get("level"), Value(c.level));
}

// Tier edges, compared without flooring; the monsters stand 50 levels above.
TEST_F(DemonCaves, DemonAuraCaveByGradeTier) {
  // 179.5 stays in the first tier and 180 starts the next. The returned level keeps its fraction:
  // 229.99 + 50 = 279.99. A level as low as -100 uses the first tier, and 1e6 uses the last.
  struct Case {
    double level;
    TierValues want;
  } cases[] = {
      {100, {1, 1, 1, 1, 150}},
      {179.5, {1, 1, 1, 1, 229.5}},
      {-100, {1, 1, 1, 1, -50}},
      {180, {1.39, 1.36, 1.36, 1.7, 230}},
      {229.99, {1.39, 1.36, 1.36, 1.7, 279.99}},
      {230, {9.33, 3.98, 3.98, 3.99, 280}},
      {449, {54.99, 11.72, 11.72, 11.03, 499}},
      {579, {120.81, 20.24, 20.24, 19.06, 629}},
      {580, {157.05, 26.32, 28.34, 22.87, 630}},  // the attack ends part from tier 12 on
      {699, {345.03, 57.82, 77.77, 39.52, 749}},
      {700, {441.64, 80.95, 108.88, 987.88, 750}},
      {1e6, {441.64, 80.95, 108.88, 987.88, 1e6 + 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    expect_tier(call("yaoqidongxue", "formulas", {c.level}).first(), c.want);
  }
  EXPECT_TRUE(call("yaoqidongxue", "formulas", {NAN}).empty());
}

// Life × 1, 1.2 or 1.5 by the roles inside; attack and defence do not change; 20 levels above.
TEST_F(DemonCaves, ManorBossByTierAndRoleCount) {
  // The role count works by thresholds: the factor is 1 below 2 roles, 1.2 from 2 to below 3, and
  // 1.5 from 3 on. So 1.99 and -3 leave life at 71.48, 2.5 gives 71.48 × 1.2 = 85.776, and 40
  // roles give no more than 3.
  struct Case {
    double level, roles;
    TierValues want;
  } cases[] = {
      {500, 2, {71.48 * 1.2, 14.06, 14.06, 13.24, 520}},  {500, 2.5, {71.48 * 1.2, 14.06, 14.06, 13.24, 520}},
      {500, 1.99, {71.48, 14.06, 14.06, 13.24, 520}},     {500, 3, {71.48 * 1.5, 14.06, 14.06, 13.24, 520}},
      {500, 40, {71.48 * 1.5, 14.06, 14.06, 13.24, 520}}, {500, 0, {71.48, 14.06, 14.06, 13.24, 520}},
      {500, -3, {71.48, 14.06, 14.06, 13.24, 520}},       {700, 1, {441.64, 80.95, 108.88, 987.88, 720}},
      {650, 3, {265.41 * 1.5, 44.48, 55.55, 32.93, 670}}, {0, 1e9, {1.5, 1, 1, 1, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.roles));
    expect_tier(call("xianfuyaodong", "formulas", {c.level, c.roles}).first(), c.want);
  }
  EXPECT_TRUE(call("xianfuyaodong", "formulas", {500}).empty());  // no role count
  EXPECT_TRUE(call("xianfuyaodong", "formulas", {500, NAN}).empty());
}

// The long set up to band 40, life × 1, 1.5 or 2; the level as passed.
TEST_F(DemonCaves, ManorMinionsByBandAndRoleCount) {
  // The role thresholds are those of the manor boss, with larger factors. The base values step up
  // between 779 and 780 and then stay: level 5000 with 2.5 roles gives life 52.36 × 1.5 = 78.54.
  struct Case {
    double level, roles;
    test::BandValues want;  // "level" is the level passed
  } cases[] = {
      {219, 3, {219, 1 * 2.0, 1, 1, 0.76}},
      {219, 2, {219, 1 * 1.5, 1, 1, 0.76}},
      {219, 1, {219, 1, 1, 1, 0.76}},
      {219, 0, {219, 1, 1, 1, 0.76}},
      {0, 2, {0, 0.01 * 1.5, 0.01, 0.02, 0.01}},
      {779, 1, {779, 48.89, 36.89, 33.86, 36.2}},
      {780, 1, {780, 52.36, 39.51, 36.27, 38.77}},
      {5000, 2.5, {5000, 52.36 * 1.5, 39.51, 36.27, 38.77}},  // band 40, never 45
      {-5, 1, {-5, 0.01, 0.01, 0.02, 0.01}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.roles));
    test::expect_band(call("xianfuyaodong_monster", "formulas", {c.level, c.roles}).first(), c.want);
  }
  EXPECT_TRUE(call("xianfuyaodong_monster", "formulas", {219}).empty());
  EXPECT_TRUE(call("xianfuyaodong_monster", "formulas", {NAN, 1}).empty());
}

// Exp-ratio experience of the first role's level on constant bases; the caller's base is unused.
TEST_F(DemonCaves, TrainingExperienceOnFixedBases) {
  // The ratio is set for level 300 alone. There the bases grow by half, 596250 × 1.5 = 894375 and
  // 1236 × 1.5 = 1854, while level 10 gives the bare base. 300.7 must find the ratio of 300.
  w.standin().set_exp_ratio(300, 1.5);
  struct Case {
    const char* key;
    double level, exp;
  } cases[] = {
      {"xiulian_exp", 300, 894375},  {"xiulian_exp", 300.7, 894375},  {"xiulian_exp", 10, 596250},
      {"xiulian_minexp", 300, 1854}, {"xiulian_minexp", 300.7, 1854}, {"xiulian_minexp", 10, 1236},
  };
  for (const auto& c : cases) {
    for (Value base : {Value(), Value(0), Value(99999)}) {
      Values r = call(c.key, "expformulas", {c.level, Value(), base});
      ASSERT_EQ(r.size(), 1u) << c.key;
      EXPECT_EQ(r.first(), Value(c.exp)) << c.key << " at " << c.level;
    }
  }
}

}  // namespace
}  // namespace gc
