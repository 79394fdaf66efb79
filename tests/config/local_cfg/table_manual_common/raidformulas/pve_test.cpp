#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/build.h"
#include "core/json.h"
#include "runtime/enums.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

using Rows = std::vector<std::vector<double>>;

constexpr int kBoost = g_macro::DYNAMIC_ACTIVITY::valentinesDay2;

class DemonInvasion : public test::RaidTest {
 protected:
  Value scale(double level, double roleCounts) { return call("pve", "formulas", {level, roleCounts}).first(); }
  Value models(double level = 200) { return scale(level, 6).get("resID"); }
  void boost(Value config) { w.standin().set_activity(kBoost, std::move(config)); }
  // Counts the questions for this one activity since the last clear_calls; a call with other
  // arguments is left out.
  int asked() {
    int n = 0;
    for (const auto& c : w.standin().calls())
      n += c.name == "m_DAMgr:getActivityConfig" && c.args.size() == 1 && c.args.first() == Value(kBoost);
    return n;
  }
};

// The long set's telling rows; life is the list value / 6 × the role count.
TEST_F(DemonInvasion, ScalesByTheLongSetWithLifePerPlayer) {
  // Levels from 880 on stay in band 45 with life 70.07; band 46 of the set, with 74.27, is not
  // reached.
  struct Case {
    double level, roles;
    double life, attack, defence, hit;  // life: the list value before the role-count factor
  } cases[] = {
      {0, 6, 0.01, 0.01, 0.02, 0.01},
      {19, 6, 0.01, 0.01, 0.02, 0.01},
      {20, 6, 0.02, 0.01, 0.03, 0.01},
      {40, 6, 0.1, 0.08, 0.1, 0.02},
      {199, 1, 0.81, 0.81, 0.82, 0.4},
      {200, 3, 1, 1, 1, 0.76},
      {200, 6, 1, 1, 1, 0.76},
      {200, 12, 1, 1, 1, 0.76},
      {400, 2, 9.6, 7.66, 7.38, 7.43},
      {600, 6, 28.23, 21.29, 19.56, 20.9},
      {879, 6, 66.1, 49.87, 45.8, 48.95},
      {880, 6, 70.07, 52.86, 48.55, 51.89},
      {2000, 1, 70.07, 52.86, 48.55, 51.89},
      {1e12, 6, 70.07, 52.86, 48.55, 51.89},
      {-7, 6, 0.01, 0.01, 0.02, 0.01},
      {200, 0, 1, 1, 1, 0.76},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.roles));
    Value t = scale(c.level, c.roles);
    ASSERT_TRUE(t.get("resID").is_table());
    // Taken out so that expect_band sees the scaling alone; the models have their own tests below.
    t.set("resID", Value());
    // Level 199 with one role has life 0.81 / 6 × 1 = 0.135. With 0 roles life is 0 and the other
    // members keep their values.
    test::expect_band(t, {c.level, c.life / 6 * c.roles, c.attack, c.defence, c.hit});
  }
  EXPECT_EQ(scale(200, 3).get(valueIDList::maxhp_base), Value(0.5));
  EXPECT_EQ(scale(200, 6).get(valueIDList::maxhp_base), Value(1));
}

TEST_F(DemonInvasion, ScalingNeedsALevelAndARoleCount) {
  // Text is not turned into a number: "200" fails both as a level and as a role count.
  for (Value bad : {Value(), Value(NAN), Value("200"), Table::make()}) {
    EXPECT_TRUE(call("pve", "formulas", {bad, 3}).empty());
    EXPECT_TRUE(call("pve", "formulas", {200, bad}).empty());
  }
}

TEST_F(DemonInvasion, ModelsComeFromTheBoostOnlyWhileItRuns) {
  // One text key and one number key: the result keeps the keys and takes just resID from each
  // record, so name is dropped.
  Value monsters = rec({{"boss", rec({{"resID", 300100001}})}, {7, rec({{"resID", 300100002}, {"name", "x"}})}});
  struct Case {
    const char* what;
    Value config;  // nil: none configured
    Value expected;
  } cases[] = {
      {"none configured", Value(), Table::make()},
      {"running", rec({{"state", 1}, {"monsterCfg", monsters}}), rec({{"boss", 300100001}, {7, 300100002}})},
      {"not running", rec({{"state", 0}, {"monsterCfg", monsters}}), Table::make()},
      {"state as text", rec({{"state", "1"}, {"monsterCfg", monsters}}), Table::make()},
      {"running without monsterCfg", rec({{"state", 1}}), Table::make()},
      {"running with monsterCfg not a map", rec({{"state", 1}, {"monsterCfg", 5}}), Table::make()},
      {"a record without resID", rec({{"state", 1}, {"monsterCfg", rec({{"a", rec({{"resID", 9}})}, {"b", 3}})}}),
       rec({{"a", 9}})},
  };
  for (const auto& c : cases) {
    boost(c.config);
    EXPECT_TRUE(deep_equal(models(), c.expected)) << c.what << ": " << to_json(models(), {false});
  }
}

// Asked on every call: the override starts and ends with the manager's answer, and the returned map
// is the caller's own.
TEST_F(DemonInvasion, BoostIsAskedAfreshOnEveryCall) {
  Value monsters = rec({{"boss", rec({{"resID", 300100001}})}});
  w.standin().clear_calls();
  EXPECT_TRUE(deep_equal(models(), Table::make()));
  boost(rec({{"state", 1}, {"monsterCfg", monsters}}));
  Value first = models();
  EXPECT_TRUE(deep_equal(first, rec({{"boss", 300100001}})));
  // Writing to the returned map must reach neither the next answer nor the configured record.
  first.set("boss", 1);
  EXPECT_EQ(models().get("boss"), Value(300100001));
  EXPECT_EQ(monsters.get("boss").get("resID"), Value(300100001));
  boost(rec({{"state", 0}, {"monsterCfg", monsters}}));
  EXPECT_TRUE(deep_equal(models(), Table::make()));
  // One question for each of the four models() calls above; a result kept between calls would
  // lower the count.
  EXPECT_EQ(asked(), 4);
}

TEST_F(DemonInvasion, WorldFileConfiguresTheBoost) {
  test::World boosted(R"({"activities": {"58": {"state": 1, "monsterCfg": {"boss": {"resID": 300100009}},
                                               "pveExpRate": 2}}})");
  ASSERT_TRUE(boosted.ok()) << boosted.error();
  // The JSON above names the activity by its number, so the test holds only as long as kBoost is
  // 58.
  ASSERT_EQ(kBoost, 58);
  Value table = boosted.lookup("TableCommon_LoadRaidFormulas");
  const Value scale_args[] = {Value(200), Value(6)};
  Value scaled = table.get("pve").get("formulas").call(scale_args).first();
  EXPECT_EQ(scaled.get("resID").get("boss"), Value(300100009));
  const Value exp_args[] = {Value(100), Value(), Value(50)};  // ratio 1: floor(50) × 2
  EXPECT_EQ(table.get("pve_exp").get("expformulas").call(exp_args).first(), Value(100));
}

TEST_F(DemonInvasion, BossDropsByBandsOfAHundred) {
  // The average level over 100, rounded down, is the band: no roles average 0 and fall in band 0,
  // 799.5 is in band 7, while 800 (band 8) and -1 (band -1) have no entry.
  struct Case {
    double boss;
    std::initializer_list<double> levels;
    std::optional<Rows> rows;
  } cases[] = {
      {1, {}, Rows{{}}},        {1, {50}, Rows{{}}},
      {1, {799.5}, Rows{{}}},   {1, {799, 800}, Rows{{}}},  // average 799.5
      {1, {800}, std::nullopt}, {1, {1000, 700}, std::nullopt},
      {1, {-1}, std::nullopt},  {2, {50}, std::nullopt},
      {0, {50}, std::nullopt},  {1.5, {50}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("boss " + std::to_string(c.boss) + " roles " + std::to_string(c.levels.size()));
    Values r = call("pve", "dropOrder", {test::award_roles(w.standin(), c.levels), rec({{"bossIndex", c.boss}})});
    if (!c.rows) {
      // No result is a different answer from one row without ids, which boss 1 gives in bands 0 to
      // 7.
      EXPECT_TRUE(r.empty());
    } else {
      ASSERT_EQ(r.size(), 1u);
      EXPECT_EQ(test::rows(r.first()), c.rows);
    }
  }
  EXPECT_TRUE(call("pve", "dropOrder", {test::award_roles(w.standin(), {50}), Value()}).empty());
  EXPECT_TRUE(call("pve", "dropOrder", {Value(), rec({{"bossIndex", 1}})}).empty());
}

// floor(ratio × expConfig), then × pveExpRate whenever the boost is configured, not floored again.
TEST_F(DemonInvasion, ExperienceTakesTheBoostRateWheneverConfigured) {
  w.standin().set_exp_ratio(150, 1.01);
  struct Case {
    const char* what;
    Value config;
    // From ratio 1.01 and base 100: floor(101) × 1.5 = 151.5, with state 0 as well. A rate that is
    // missing or is text leaves 101, but a rate of 0 is applied and pays 0.
    double exp;
  } cases[] = {
      {"none configured", Value(), 101},
      {"running", rec({{"state", 1}, {"pveExpRate", 1.5}}), 151.5},
      {"not running", rec({{"state", 0}, {"pveExpRate", 1.5}}), 151.5},
      {"no state at all", rec({{"pveExpRate", 2}}), 202},
      {"without a rate", rec({{"state", 1}}), 101},
      {"a rate that is no number", rec({{"state", 1}, {"pveExpRate", "2"}}), 101},
      {"a rate of 0", rec({{"state", 1}, {"pveExpRate", 0}}), 0},
  };
  for (const auto& c : cases) {
    boost(c.config);
    Values r = call("pve_exp", "expformulas", {150.7, Value(), 100});  // ratio of floor(150.7) = 150
    ASSERT_EQ(r.size(), 1u) << c.what;
    EXPECT_EQ(r.first(), Value(c.exp)) << c.what;
  }
  w.standin().clear_calls();
  call("pve_exp", "expformulas", {150, Value(), 100});
  EXPECT_EQ(asked(), 1);
}

TEST_F(DemonInvasion, ExperienceNeedsALevelABaseAndARatio) {
  // A running boost is in place, so the empty results show that its rate does not stand in for a
  // missing input.
  boost(rec({{"state", 1}, {"pveExpRate", 1.5}}));
  EXPECT_TRUE(call("pve_exp", "expformulas", {}).empty());
  EXPECT_TRUE(call("pve_exp", "expformulas", {100}).empty());  // no base
  EXPECT_TRUE(call("pve_exp", "expformulas", {NAN, Value(), 100}).empty());
  EXPECT_TRUE(call("pve_exp", "expformulas", {"100", Value(), 100}).empty());
}

}  // namespace
}  // namespace gc
