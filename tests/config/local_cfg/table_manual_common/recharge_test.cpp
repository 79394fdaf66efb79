/*
 * Checks the diamond store and day recharge tables, both as configured data and through the
 * helpers that search them. The fixture takes the "default" channel entry of each table from a
 * test world. Literal rows pin the configuration, while the helper tests pin product lookup by
 * amount and the award tiers reached by a day's total or a number of qualifying days.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/local_cfg/table_manual_common/dayRecharge.h"
#include "config/local_cfg/table_manual_common/diamondStore.h"
#include "core/build.h"
#include "runtime/channel.h"
#include "tests/support/world.h"

namespace gc {
namespace {

class Recharge : public ::testing::Test {
 protected:
  Value store() { return w.lookup("TableCommon_LoadDiamondStore").get("default"); }
  // Repeated lookups hand back the same loaded table, whereas calling the loader directly builds a
  // new one; the identity checks at the end depend on that difference.
  Value days() { return w.lookup("TableCommon_LoadDayRecharge").get("default"); }
  Value item(int typeID, int count, int effect = 0) {
    Value v = rec({{"typeID", typeID}, {"count", count}});
    // A zero effect leaves the key out altogether, since a row holding effectID 0 is not the same
    // table as a row without it.
    if (effect) v.set("effectID", effect);
    return v;
  }
  test::World w;
};

TEST_F(Recharge, TheGiftPackAndTheSixYuanPackAsConfigured) {
  // The position in the list is not the itemIndex: this product sits at 1 but carries 101. Its
  // toIndexDiamondCount of 120 identifies it, while its diamondCount of 0 is what it credits.
  Value gift = store().get("allItemList").get(1);
  EXPECT_TRUE(deep_equal(
      gift,
      rec({{"itemIndex", 101},
           {"itemType", 5},
           {"cost", 12.0},
           {"diamondCount", 0},
           {"extraBangyuan", 0},
           {"dayLimit", 1},
           {"mailID", 1001003},
           {"items", list(item(203002026, 1, 1254), item(203002025, 1, 1254), item(203002049, 2, 1254),
                          item(203002050, 2, 1254))},
           {"toIndexDiamondCount", 120},
           {"vipExp", 120},
           {"textIndex", 4},
           {"prices",
            rec({{"CNY", rec({{"unit", "RMB"}, {"price", 12.0}, {"showPrice", "12 元"}, {"clientShowIdx", 1}})}})}})));
  Value pack = store().get("allItemList").get(2);
  EXPECT_TRUE(deep_equal(
      pack,
      rec({{"itemIndex", 2},
           {"itemType", 1},
           {"cost", 6.0},
           {"diamondCount", 60},
           {"extraBangyuan", 6},
           {"toIndexDiamondCount", 60},
           {"vipExp", 60},
           {"prices",
            rec({{"CNY", rec({{"unit", "RMB"}, {"price", 6.0}, {"showPrice", "6 元"}, {"clientShowIdx", 2}})}})}})));
  EXPECT_TRUE(store().get("channelToProductID").table()->empty());
}

TEST_F(Recharge, EveryProductIsFoundByItsOwnIdentityAmount) {
  Value all = store().get("allItemList");
  for (const auto& [slot, p] : all.table()->sorted_pairs()) {
    // The helper returns the list slot. Because a shared amount finds nothing, passing for every
    // product also proves that no two products have the same toIndexDiamondCount; adding one with
    // a used amount breaks both.
    EXPECT_EQ(cfg::product_by_amount(all, p.get("toIndexDiamondCount").number()), slot.number()) << slot.number();
    // Only diamond packs credit diamonds; the field is never left out.
    ASSERT_TRUE(p.get("diamondCount").is_number());
    if (p.get("itemType") != Value(1)) {
      EXPECT_EQ(p.get("diamondCount"), Value(0)) << slot.number();
    }
  }
  // The loop above would also pass on an empty list, so a few slots are required by number.
  for (int slot : {1, 2, 3, 8, 11, 12, 21, 23}) EXPECT_TRUE(all.get(slot).is_table()) << slot;
  EXPECT_FALSE(cfg::product_by_amount(all, 61.5));
  // Two products that share an amount cannot be told apart: neither is found.
  Value twins = rec({{1, rec({{"toIndexDiamondCount", 60}})}, {2, rec({{"toIndexDiamondCount", 60}})}});
  EXPECT_FALSE(cfg::product_by_amount(twins, 60));
  // A list that is not a table yields no product.
  EXPECT_FALSE(cfg::product_by_amount(Value(3), 60));
}

// Thresholds are inclusive and awards accumulate: 679 earns the 60 and 300 awards, and 680 adds
// the third. Totals beyond the last threshold earn nothing more.
TEST_F(Recharge, DailyAwardsByDayTotal) {
  const std::pair<double, std::vector<double>> cases[] = {
      {0, {}},
      {59, {}},
      {60, {60}},
      {299, {60}},
      {300, {60, 300}},
      {679, {60, 300}},
      {680, {60, 300, 680}},
      {1e9, {60, 300, 680}},
  };
  for (const auto& [total, values] : cases) {
    Value earned = cfg::daily_awards_earned(days(), total);
    ASSERT_EQ(earned.table()->length(), values.size()) << total;
    // Table lists count from 1, the vector from 0.
    for (std::size_t i = 0; i < values.size(); ++i)
      EXPECT_EQ(earned.get(double(i + 1)).get("value"), Value(values[i])) << total;
  }
  // Without a configuration the result is still a table, an empty one, so it can be used without a
  // nil check.
  EXPECT_TRUE(cfg::daily_awards_earned(Value(), 680).table()->empty());
}

// A tier is reached at 2, 4 and 6 days. Odd counts round down, and a seventh day stays at three
// tiers.
TEST_F(Recharge, WeeklyTiersByQualifyingDays) {
  const std::pair<double, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}};
  for (auto [qualifying, tiers] : cases)
    EXPECT_EQ(cfg::weekly_tiers_earned(days(), qualifying).table()->length(), std::size_t(tiers)) << qualifying;
  // One threshold for every tier.
  Value week = days().get("weekDayRechargeAwards");
  for (double i = 1; i <= 3; ++i) EXPECT_EQ(week.get(i).get("value"), Value(300));
  EXPECT_TRUE(deep_equal(week.get(3).get("awards"), list(item(206002036, 1, 1254))));
}

TEST_F(Recharge, DayRechargeTableAsConfigured) {
  // Kept for the identity check below: the fallback for a channel with no entry must return this
  // very table, not an equal copy.
  Value d = days();
  EXPECT_EQ(d.get("dayRechargeMail"), Value(1001194));
  Value first = d.get("dayRechargeAwards").get("firstAwards");
  EXPECT_TRUE(deep_equal(first, rec({{"value", 60},
                                     {"awards", list(item(202001002, 1), item(203002043, 5), item(12, 120),
                                                     item(211000101, 1), item(211000201, 1), item(211000301, 1))}})));
  Value tier2 = d.get("dayRechargeAwards").get("totalAwards").get(2);
  EXPECT_TRUE(deep_equal(tier2.get("awards"), list(item(202001004, 1, 1254), item(203001006, 1, 1254), item(12, 300),
                                                   item(211000103, 2), item(211000203, 2), item(211000303, 2))));
  // A channel without its own entry reads the default.
  EXPECT_EQ(rt::by_channel(w.lookup("TableCommon_LoadDayRecharge"), "pavi-kr").identity(), d.identity());
  // Fresh on every call.
  EXPECT_NE(cfg::TableCommon_LoadDayRecharge().first().identity(),
            cfg::TableCommon_LoadDayRecharge().first().identity());
}

}  // namespace
}  // namespace gc
