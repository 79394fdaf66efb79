/*
 * Checks the treasure draw on a role whose state steers it: special-item rules read how often an
 * item was given, and the matching after-rules go with them to leave new counts in two maps on
 * that role. A rule must run before its after-rule, since the after-rule needs the typeID the rule
 * filled in. The other cases cover the one-time prize at draw 1000, weights changed by luck, level
 * bands and the weighted pick. A fixed random source makes those picks repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "config/local_cfg/table_manual_common/newTreasure.h"
#include "runtime/enums.h"
#include "standin/standin.h"
#include "tests/support/world.h"

namespace gc {
namespace {

namespace special = g_macro::TREASURE_SPECIAL_ITEM;
namespace rarity = g_macro::ITEM_RARITY;
constexpr int kCounts = valueIDList::newTreasureSurafaceTiems;
constexpr int kLootCheck = valueIDList::newTreasureLootCheck;

// Always answers the same point of [0, 1).
class FixedRandom final : public rt::Random {
 public:
  explicit FixedRandom(double u) : u_(u) {}
  double uniform() override { return u_; }
  // Ignores the upper bound, so a range resolves to its smallest value.
  std::int64_t between(std::int64_t lo, std::int64_t) override { return lo; }

 private:
  double u_;
};

class Treasure : public ::testing::Test {
 protected:
  test::World w;
  Value table = w.lookup("TableCommon_NewTreasure");
  Value role = w.standin().make_role(100, 1);

  // getValue hands back a whole map for the value id, and the item's count is looked up in it.
  Value count_of(int valueID, int typeID) { return call_method(role, "getValue", valueID)[0].get(typeID); }
  // Draws one mount special prize through the table's rules, as the runtime does.
  Value draw_mount() {
    // A new record for each draw, without a typeID. The rule returns its choice in r[0], which is
    // why the after-rule receives r[0] and not this record.
    Value realItem = rec({{"specialItemID", special::mountsSurfaceID}, {"count", 1}});
    Values r = table.get("specialItemRules").get(special::mountsSurfaceID)(role, realItem);
    table.get("specialItemAfterRules").get(special::mountsSurfaceID)(role, r[0]);
    return r[0].get("typeID");
  }
};

TEST_F(Treasure, MountRotationMovesOnAfterSevenDrawsOfEachItem) {
  // Order matters here: each item has a limit of seven, so draws 1 to 7 give the first, 8 to 14
  // the second, and the fourth ends at draw 28.
  const int expected[] = {203002204, 203003106, 203002220, 203002229};
  for (int item : expected)
    for (int i = 0; i < 7; ++i) ASSERT_EQ(draw_mount(), Value(item)) << item << " draw " << i;
  // The fifth item is the last of the rotation and goes on past seven because nothing follows it.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(draw_mount(), Value(203001065));
  EXPECT_EQ(count_of(kCounts, 203001065), Value(10));
  EXPECT_EQ(count_of(kLootCheck, 203002204), Value(7));
}

TEST_F(Treasure, SpecialRuleReturnsTheLimitAndWritesOnlyTheCopy) {
  Value realItem = rec({{"specialItemID", special::soulSurfaceID}, {"count", 2}});
  Values r = table.get("specialItemRules").get(special::soulSurfaceID)(role, realItem);
  EXPECT_EQ(r[0].get("typeID"), Value(203002709));
  EXPECT_EQ(r[1], Value(7));
  // A row of count 2 still counts one draw in each map.
  table.get("specialItemAfterRules").get(special::soulSurfaceID)(role, r[0]);
  EXPECT_EQ(count_of(kCounts, 203002709), Value(1));
  EXPECT_EQ(count_of(kLootCheck, 203002709), Value(1));
  // The stored row for draw 1000 must still lack a typeID. A rule that wrote into shared
  // configuration would fix one role's prize for later draws.
  EXPECT_TRUE(table.get("lootTimesToItems").get(1000).get("typeID").is_nil());
}

TEST_F(Treasure, GetSpecialSurfaceIdFallsBackToTheLastEntry) {
  Value list =
      list_of(std::vector<Value>{rec({{"typeID", 11}, {"limitCount", 1}}), rec({{"typeID", 12}, {"limitCount", 2}})});
  // Item 11 has reached its limit (1 of 1) and item 12 is beyond its own (5 of 2), so no entry has
  // room and the last one is returned with its limit of 2.
  call_method(role, "setValue", kCounts, rec({{11, 1}, {12, 5}}), true);
  Values r = rt::global("getSpecialSurfaceID")(role, list);
  EXPECT_EQ(r[0], Value(12));
  EXPECT_EQ(r[1], Value(2));
  // With an empty list there is no last entry to fall back to, and the call returns no values at
  // all.
  EXPECT_TRUE(rt::global("getSpecialSurfaceID")(role, Table::make()).empty());
}

TEST_F(Treasure, PityRuleAtDrawThousand) {
  Value rule = table.get("lootTimesToRules").get(1000);
  // Nothing has been drawn yet, so the loot-check map does not name the mount and the prize is
  // due.
  EXPECT_EQ(rule(role)[0], Value(true));
  call_method(role, "setValue", kLootCheck, rec({{203002204, 0}}), true);  // an entry of 0 still counts
  EXPECT_EQ(rule(role)[0], Value(false));
  EXPECT_TRUE(table.get("lootTimesToRules").get(999).is_nil());
}

TEST_F(Treasure, PityDrawGivesTheCurrentMountUnboundAndCountsIt) {
  // Set before drawing. The point 0.0 falls in the first row of any weighted pool, which makes the
  // ordinary draw further down predictable too.
  w.env().set_random(std::make_unique<FixedRandom>(0.0));
  auto got = cfg::treasure::draw(table, role, 100, 1, 1000, 0);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->get("typeID"), Value(203002204));
  EXPECT_EQ(got->get("count"), Value(1));
  EXPECT_EQ(got->get("bind"), Value(g_macro::BIND_STATE::notbind));
  EXPECT_EQ(got->get("log"), Value(true));
  EXPECT_EQ(got->get("broadcast"), Value(true));
  EXPECT_EQ(count_of(kCounts, 203002204), Value(1));
  EXPECT_EQ(count_of(kLootCheck, 203002204), Value(1));
  EXPECT_TRUE(table.get("lootTimesToItems").get(1000).get("typeID").is_nil());  // the rule wrote a copy
  // Now the loot-check map names the item: draw 1000 is an ordinary draw from the pool.
  auto again = cfg::treasure::draw(table, role, 100, 1, 1000, 0);
  ASSERT_TRUE(again);
  // Both calls pass the same arguments; only the counts left by the first one differ. Point 0.0
  // now takes the pool's first row, which is bound, unlike the special prize.
  EXPECT_EQ(again->get("typeID"), Value(203002041));
  EXPECT_EQ(again->get("bind"), Value(g_macro::BIND_STATE::bind));
}

TEST_F(Treasure, WeightFormulasByRarity) {
  // On a base weight of 100, three points of luck add 30 for normal, 15 for rare and 3 for epic,
  // and take 3 from legend. Zero luck leaves the weight as it was.
  struct Case {
    int rarity;
    double luck, expected;
  } cases[] = {{rarity::normal, 0, 100}, {rarity::normal, 3, 130}, {rarity::rare, 3, 115},
               {rarity::epic, 3, 103},   {rarity::legend, 3, 97},  {rarity::legend, 0, 100}};
  for (const Case& c : cases)
    EXPECT_EQ(table.get("weightFormulas").get(c.rarity)(100, c.luck)[0], Value(c.expected)) << c.rarity;
}

TEST_F(Treasure, BandsAreMinInclusiveMaxExclusive) {
  Value bands = table.get("treasureConfig");
  // Level 259 is the last whole level of the first band; 260 already belongs to another one, so
  // neighbouring bands do not overlap at the border.
  EXPECT_EQ(cfg::treasure::band_for(bands, 259).get("maxLevel"), Value(260));
  EXPECT_NE(cfg::treasure::band_for(bands, 260).get("minLevel"), Value(1));
  EXPECT_TRUE(cfg::treasure::band_for(bands, 0).is_nil());
  Value mails = table.get("dayLootTimesToMailAward");
  auto mail_item = [&](double level) {
    return cfg::treasure::band_for(mails, level).get("timesToAward").get(10).get("items").get(1).get("typeID");
  };
  EXPECT_EQ(mail_item(1), Value(206002152));
  EXPECT_EQ(mail_item(694), Value(206002562));
  EXPECT_EQ(mail_item(695), Value(206002315));
  // The band that starts at 695 still holds for a huge level, while a level below 1 has no band.
  EXPECT_EQ(mail_item(1e9), Value(206002315));
}

TEST_F(Treasure, PickFollowsTheWeights) {
  // The pool's first three rows hold 73500 each out of the total; a point just inside the second
  // share picks the second row.
  double total = 0;
  // This must be the pool the draw below uses, level band 1 and profession 1, or the computed
  // point would not match its total.
  Value pool = table.get("treasureConfig").get(1).get("items").get(1);
  for (const Value& row : pool.table()->sequence()) total += row.get("weight").number();
  // Scaled back by the total, the point is 73501: past the first row's 73500 and short of 147000,
  // where the second row ends.
  w.env().set_random(std::make_unique<FixedRandom>(73501 / total));
  auto got = cfg::treasure::draw(table, role, 1, 1, 1, 0);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->get("typeID"), Value(203002042));
  EXPECT_EQ(got->get("count"), Value(3));
  // A profession or level that matches nothing yields an empty result instead of a default prize.
  EXPECT_FALSE(cfg::treasure::draw(table, role, 1, 4, 1, 0));    // no such profession
  EXPECT_FALSE(cfg::treasure::draw(table, role, NAN, 1, 1, 0));  // no band
}

TEST_F(Treasure, FixedData) {
  // Ten draws together cost 480, against 500 when bought one at a time.
  EXPECT_EQ(table.get("buyTenTreasureCost").get(valueIDList::yuanbao), Value(480));
  EXPECT_EQ(table.get("buyOneTreasureCost").get(valueIDList::yuanbao), Value(50));
  int rare = 0;
  // Keys are item type ids, not 1 to n, so entries are counted by visiting them; 66 + 5 makes 71.
  table.get("rareItems").table()->each([&](const Value&, const Value&) { ++rare; });
  EXPECT_EQ(rare, 3 * 22 + 5);
  EXPECT_EQ(table.get("rareItems").get(101160710), Value(true));
  EXPECT_EQ(table.get("rareItems").get(101360690), Value(true));
  EXPECT_TRUE(table.get("rareItems").get(101360620).is_nil());  // s = 2 only for profession 1
}

}  // namespace
}  // namespace gc
