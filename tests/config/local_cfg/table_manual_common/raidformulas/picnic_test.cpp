#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/build.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

class BanquetAndFairyland : public ::testing::Test {
 protected:
  void SetUp() override {
    w.standin().set_exp_ratio(250, 1.5);
    w.standin().set_exp_ratio(900, 2);
    w.standin().set_exp_ratio(950, 9);  // never read by the banquet: its level stops at 900
  }
  Values call(std::string_view key, std::string_view kind, std::initializer_list<Value> args) {
    Value f = w.lookup("TableCommon_LoadRaidFormulas").get(key).get(kind);
    return f.call(std::span<const Value>(args.begin(), args.size()));
  }
  // The ratio levels the table manager was asked for since the last clear.
  std::vector<double> asked_levels() {
    std::vector<double> out;
    for (const auto& c : w.standin().calls())
      if (c.name == "m_tableMgr:queryExpRatioByIndex") out.push_back(c.args.first().number());
    return out;
  }

  test::World w;
};

// floor(ratio × 37101 × (1 + vipRate + blanket bonus)), one floor at the end.
TEST_F(BanquetAndFairyland, BanquetAwardByLevelVipAndBlanket) {
  struct Case {
    double level, vip, blanket;
    std::optional<double> exp;
  } cases[] = {
      {250, 0, 0, 55651},       // 55651.5
      {250.7, 0, 1, 55651},     // ratio of level 250; blankets 0 and 1 alike
      {250, 0, 2, 111303},      // twice level 0
      {250, 0, 3, 111303},      // blankets 2 and 3 alike
      {250, 0.5, 3, 139128},    // factor 2.5, not 3: the bonuses add
      {250, 0.5, 0, 83477},     // 83477.25; flooring before the VIP factor would give 83476
      {900, 0, 0, 74202},       //
      {950, 0, 0, 74202},       // capped at 900
      {900.5, 0.5, 2, 185505},  // capped at 900: 74202 × 2.5
      {250, 0, -1, std::nullopt},  {250, 0, 4, std::nullopt}, {250, 0, 1.5, std::nullopt},
      {250, 0, NAN, std::nullopt}, {NAN, 0, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " vip " + std::to_string(c.vip) + " blanket " + std::to_string(c.blanket));
    Values r = call("picnic", "expByBlanket", {c.level, c.vip, c.blanket});
    if (!c.exp) {
      EXPECT_TRUE(r.empty());
      continue;
    }
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r.first(), Value(*c.exp));
  }
  EXPECT_TRUE(call("picnic", "expByBlanket", {250, 0}).empty());  // no blanket level
}

// The cap is applied before the ratio is looked up; nothing is raised from below.
TEST_F(BanquetAndFairyland, BanquetAsksTheRatioOfTheCappedWholeLevel) {
  w.standin().clear_calls();
  call("picnic", "expByBlanket", {1000.9, 0, 0});
  call("picnic", "expByBlanket", {-3.5, 0, 0});
  EXPECT_EQ(asked_levels(), (std::vector<double>{900, -4}));
}

// floor(ratio of floor(level) × 26500); the caller's base has no effect and there is no cap.
TEST_F(BanquetAndFairyland, FairylandPaysAFixedBase) {
  struct Case {
    double level, exp;
  } cases[] = {{250, 39750}, {250.7, 39750}, {900, 53000}, {950, 238500}};
  for (const auto& c : cases) {
    for (Value base : {Value(1000), Value(5), Value()}) {
      Values r = call("yaochixianjing", "expformulas", {c.level, Value(), base});
      ASSERT_EQ(r.size(), 1u) << c.level;
      EXPECT_EQ(r.first(), Value(c.exp)) << c.level;
    }
  }
  EXPECT_TRUE(call("yaochixianjing", "expformulas", {}).empty());
}

}  // namespace
}  // namespace gc
