/*
 * Runs one set of checks over ten vaults, whose rules share a shape and differ in their numbers.
 * Monster attributes ignore the level passed in, boss drops depend on the boss number alone, and
 * experience is a plain multiple of the level. Results are also altered on purpose, to show that a
 * caller gets tables of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "config/local_cfg/table_manual_common/raidformulas.h"
#include "runtime/enums.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

using Rows = std::vector<std::vector<double>>;

class TreasureVaults : public test::RaidTest {
 protected:
  Value roles(std::initializer_list<double> levels) { return test::award_roles(w.standin(), levels); }
  // Wraps the number in the record that dropOrder takes as its second argument.
  Value boss(Value index) { return rec({{"bossIndex", index}}); }
};

// Keep these in ascending order: the formulas test compares each vault with the one before it.
const char* const kVaults[] = {"baokufuben01", "baokufuben02", "baokufuben03", "baokufuben04", "baokufuben05",
                               "baokufuben06", "baokufuben07", "baokufuben08", "baokufuben09", "baokufuben10"};

// The same table whatever level is passed, even none at all; from vault to vault every coefficient
// and the monster level rise (the hit family never falls).
TEST_F(TreasureVaults, FormulasGiveTheVaultsFixedTable) {
  const double inf = std::numeric_limits<double>::infinity();
  // Nil until the first vault is done, which is how the loop skips the comparison that has no
  // predecessor.
  Value previous;
  for (const char* key : kVaults) {
    SCOPED_TRACE(key);
    // Level 1 serves as the reference. The other levels, including infinite, nil and text values,
    // must reproduce this table.
    const Value fixed = call(key, "formulas", {1}).first();
    ASSERT_TRUE(fixed.is_table());
    EXPECT_EQ(fixed.table()->size(), 15u);
    test::expect_always_zero(fixed);
    EXPECT_EQ(fixed.get(valueIDList::mingong_base), fixed.get(valueIDList::maxgong_base));
    // Dodge, crit and crit resistance repeat the hit value, so checking hit against the previous
    // vault covers all four.
    for (int id : {valueIDList::shanbi_base, valueIDList::baoji_base, valueIDList::kangbaoji_base})
      EXPECT_EQ(fixed.get(id), fixed.get(valueIDList::mingzhong_base)) << id;
    for (Value level : {Value(900), Value(0), Value(-50), Value(inf), Value(NAN), Value(), Value("x")})
      EXPECT_TRUE(deep_equal(call(key, "formulas", {level}).first(), fixed));
    if (previous.is_table()) {
      for (int id : {valueIDList::maxhp_base, valueIDList::maxgong_base, valueIDList::fangyu_base})
        EXPECT_GT(fixed.get(id).number(), previous.get(id).number()) << id;
      // Hit may stay level between two vaults, hence the weaker comparison than for life, attack
      // and defence.
      EXPECT_GE(fixed.get(valueIDList::mingzhong_base).number(), previous.get(valueIDList::mingzhong_base).number());
      EXPECT_GT(fixed.get("level").number(), previous.get("level").number());
    }
    previous = fixed;
  }
  EXPECT_TRUE(call("baokufuben05", "formulas", {}).first().is_table());
  // Each call a table of its own.
  Value a = call("baokufuben05", "formulas", {1}).first();
  // Saved before the write below. If calls shared one table, the next result would show 0 in place
  // of this value.
  const Value life = a.get(valueIDList::maxhp_base);
  a.set(valueIDList::maxhp_base, 0);
  EXPECT_EQ(call("baokufuben05", "formulas", {1}).first().get(valueIDList::maxhp_base), life);
}

// One row, the boss's own, whoever is rewarded; any other boss number gives nothing. The first boss
// drops one item, the second one to three.
TEST_F(TreasureVaults, BossDropsByBossIndexAlone) {
  for (const char* key : kVaults) {
    SCOPED_TRACE(key);
    // Rows are taken with no rewarded roles at all and then serve as the reference for the other
    // role lists.
    const auto boss1 = test::rows(call(key, "dropOrder", {roles({}), boss(1)}).first());
    const auto boss2 = test::rows(call(key, "dropOrder", {roles({}), boss(2)}).first());
    ASSERT_TRUE(boss1 && boss2);
    ASSERT_EQ(boss1->size(), 1u);
    ASSERT_EQ(boss2->size(), 1u);
    EXPECT_EQ((*boss1)[0].size(), 1u);
    EXPECT_GE((*boss2)[0].size(), 1u);
    EXPECT_LE((*boss2)[0].size(), 3u);
    // One role, several roles in mixed order, and nil in place of a list; none of them may add or
    // remove a row.
    for (Value awardRoles : {roles({100}), roles({1000, 1, 500}), Value()}) {
      EXPECT_EQ(test::rows(call(key, "dropOrder", {awardRoles, boss(1)}).first()), boss1);
      EXPECT_EQ(test::rows(call(key, "dropOrder", {awardRoles, boss(2)}).first()), boss2);
    }
    // Here the call returns no value, which differs from returning an empty list. The number must
    // match exactly: 1.5 is not cut to 1 and the text "1" is not converted.
    for (Value index : {Value(0), Value(3), Value(1.5), Value(-1), Value(NAN), Value("1"), Value()})
      EXPECT_TRUE(call(key, "dropOrder", {roles({100}), boss(index)}).empty());
    EXPECT_TRUE(call(key, "dropOrder", {roles({100}), Value()}).empty());   // no doInfo
    EXPECT_TRUE(call(key, "dropOrder", {roles({100}), Value(1)}).empty());  // doInfo not a record
  }
  // A fresh list every time.
  Value a = call("baokufuben04", "dropOrder", {roles({}), boss(2)}).first();
  const auto want = test::rows(a);
  // Writes into the inner row, not the outer list, so a new list around shared rows would fail as
  // well.
  a.get(1).table()->push(1);
  EXPECT_EQ(test::rows(call("baokufuben04", "dropOrder", {roles({}), boss(2)}).first()), want);
}

TEST_F(TreasureVaults, ExperienceIsTwoOrEightPerLevel) {
  struct Case {
    // Monsters give 2 per level and bosses 8: level 145.5 yields 291 and 1164. Zero and negative
    // levels are multiplied like the rest, with no floor.
    double level, monster, boss;
  } cases[] = {{600, 1200, 4800}, {0, 0, 0}, {1, 2, 8}, {145.5, 291, 1164}, {-10, -20, -80}};
  for (const char* vault : kVaults) {
    const std::string key = vault;
    for (const auto& c : cases) {
      // Further arguments are ignored; the product is not rounded.
      EXPECT_EQ(call(key + "_monsterexp", "expformulas", {c.level, Value(), 1000}).first(), Value(c.monster)) << key;
      EXPECT_EQ(call(key + "_bossexp", "expformulas", {c.level}).first(), Value(c.boss)) << key;
    }
    // Without a level there is nothing to multiply, and the result is no value rather than 0.
    EXPECT_TRUE(call(key + "_bossexp", "expformulas", {}).empty()) << key;
  }
}

}  // namespace
}  // namespace gc
