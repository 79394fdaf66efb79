/*
 * Checks the fights with many players: coefficient tables for "territoryFight", "battleWar" and
 * "pveboss", and the buffs, monster count and experience that go with them. The tests call the
 * functions through RaidTest and hand each coefficient table to expect_fight, which compares the
 * full set of members. Levels are expected back as multiples of 5, while a slot or a grade changes
 * only the life or the buff. Arguments that cannot be used mostly give an empty result, but the
 * buff list has a default for odd grades.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/build.h"
#include "runtime/enums.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

class ManyPlayerFights : public test::RaidTest {};

// What a fight's table holds: the slot's life, half the attack on both attack members, the five
// lists of the strong set, and the level cut down to a multiple of 5.
struct Fight {
  double level;  // the returned level
  double life, attack, defence, hit, dodge, crit, crit_res;
};

// Compares the whole table: eight values here, six zeros in expect_always_zero and "level" make
// the 15 members, so an extra member fails the size check. EXPECT_EQ adds no tolerance, so
// expected products must round to the same double as the result. A failed ASSERT_TRUE leaves only
// this helper, and the calling test goes on.
void expect_fight(const Value& t, const Fight& f) {
  ASSERT_TRUE(t.is_table());
  EXPECT_EQ(t.table()->size(), 15u);
  EXPECT_EQ(t.get(valueIDList::maxhp_base), Value(f.life));
  EXPECT_EQ(t.get(valueIDList::maxgong_base), Value(f.attack));
  EXPECT_EQ(t.get(valueIDList::mingong_base), Value(f.attack));
  EXPECT_EQ(t.get(valueIDList::fangyu_base), Value(f.defence));
  EXPECT_EQ(t.get(valueIDList::mingzhong_base), Value(f.hit));
  EXPECT_EQ(t.get(valueIDList::shanbi_base), Value(f.dodge));
  EXPECT_EQ(t.get(valueIDList::baoji_base), Value(f.crit));
  EXPECT_EQ(t.get(valueIDList::kangbaoji_base), Value(f.crit_res));
  test::expect_always_zero(t);
  EXPECT_EQ(t.get("level"), Value(f.level));
}

TEST_F(ManyPlayerFights, TerritoryFightBySlotAndFiveLevelBand) {
  // Life is 90 times the band's coefficient for slots 10 and 20, and 36 times for 11, 12, 21 and
  // 22. Slot 11 at level 62 gives 36 * 10.68 = 384.48 and returns level 60; level 24.9 returns 20
  // and level 3 returns 0.
  struct Case {
    double slot, level;
    Fight fight;
  } cases[] = {
      {10, 62, {60, 90 * 10.68, 1.73, 6.15, 4.37, 7.98, 5.31, 1.33}},
      {20, 62, {60, 90 * 10.68, 1.73, 6.15, 4.37, 7.98, 5.31, 1.33}},
      {11, 62, {60, 384.48, 1.73, 6.15, 4.37, 7.98, 5.31, 1.33}},
      {22, 62, {60, 36 * 10.68, 1.73, 6.15, 4.37, 7.98, 5.31, 1.33}},
      {10, 3, {0, 90 * 1.2, 0.5 * 0.18, 0.87, 3.18, 6.95, 2.52, 0.33}},
      {12, 24.9, {20, 36 * 1.2, 0.5 * 0.18, 0.87, 3.18, 6.95, 2.52, 0.33}},
      {21, 30, {30, 36 * 1.8, 0.5 * 0.38, 0.97, 3.18, 6.95, 2.52, 0.33}},
      {10, 94, {90, 90 * 39, 6.5, 39, 5.81, 10.19, 11.78, 2.65}},
      {10, 137, {135, 90 * 48, 6.5, 44, 5.81, 10.19, 11.78, 2.65}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + " at " + std::to_string(c.level));
    expect_fight(call("territoryFight", "formulas", {c.slot, c.level}).first(), c.fight);
  }
  // The product in double, a hair below the decimal 961.2: no rounding is applied.
  EXPECT_NEAR(call("territoryFight", "formulas", {10, 62}).first().get(valueIDList::maxhp_base).number(), 961.2, 1e-9);
}

TEST_F(ManyPlayerFights, UnknownSlotsAndMissingArgumentsGiveNothing) {
  // Slots match exactly: 10.5 is not cut to 10, and the sign of -10 is not dropped.
  for (double slot : {0.0, 1.0, 13.0, 30.0, 10.5, -10.0})
    EXPECT_TRUE(call("territoryFight", "formulas", {slot, 100}).empty()) << slot;
  // The two fights know different slots: 11 and 21 are valid for territoryFight only, and 30,
  // refused above, is valid here.
  for (double slot : {11.0, 21.0, 0.0, 40.0})
    EXPECT_TRUE(call("battleWar", "formulas", {slot, 100, 500000}).empty()) << slot;
  EXPECT_TRUE(call("territoryFight", "formulas", {10}).empty());
  EXPECT_TRUE(call("territoryFight", "formulas", {10, NAN}).empty());
  EXPECT_TRUE(call("battleWar", "formulas", {10, 100}).empty());
  EXPECT_TRUE(call("battleWar", "formulas", {10, 100, NAN}).empty());
  // A level given as a numeric string is not converted.
  EXPECT_TRUE(call("battleWar", "formulas", {10, "100", 500000}).empty());
  EXPECT_TRUE(call("pveboss", "formulas", {NAN}).empty());
}

TEST_F(ManyPlayerFights, BattlefieldLifeTakesTheGradeFactor) {
  // A step begins at its lower edge: grade 399999 still has factor 1 and 400000 has 2.8. Both ends
  // are open, so -5 gives 1 and 1e12 gives 35.
  struct Case {
    double slot, grade, factor;
  } cases[] = {
      {30, 1850000, 22.5}, {10, 1850000, 22.5}, {20, 1850000, 22.5}, {10, -5, 1},        {10, 0, 1},
      {10, 399999, 1},     {10, 400000, 2.8},   {10, 600000, 6},     {10, 800000, 12.5}, {10, 1000000, 14},
      {10, 1200000, 16},   {10, 1400000, 18},   {10, 1600000, 20},   {10, 1799999, 20},  {10, 2000000, 25},
      {10, 2200000, 27},   {10, 2400000, 29},   {10, 2600000, 31},   {10, 2800000, 33},  {10, 2999999, 33},
      {10, 3000000, 35},   {10, 1e12, 35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + " grade " + std::to_string(c.grade));
    // Slot 30 has a base of 18 against 45 for slots 10 and 20. The level stays at 100, so only
    // slot and grade move the life.
    double per_slot = c.slot == 30 ? 18 : 45;
    expect_fight(call("battleWar", "formulas", {c.slot, 100, c.grade}).first(),
                 {100, per_slot * c.factor * 48, 6.5, 44, 5.81, 10.19, 11.78, 2.65});
  }
  // Written as plain numbers to check the product itself: 18 * 22.5 * 48 = 19440, and 45 * 22.5 *
  // 48 = 48600 for slot 10.
  EXPECT_EQ(call("battleWar", "formulas", {30, 100, 1850000}).first().get(valueIDList::maxhp_base), Value(19440));
  EXPECT_EQ(call("battleWar", "formulas", {10, 100, 1850000}).first().get(valueIDList::maxhp_base), Value(48600));
  // A lower band with factor 1: level 57 comes back as 55 and takes that band's coefficients.
  expect_fight(call("battleWar", "formulas", {20, 57, 0}).first(), {55, 45 * 8.48, 1.13, 4.79, 3.18, 6.95, 3.99, 1.04});
}

TEST_F(ManyPlayerFights, BattlefieldBuffsByAverageGrade) {
  const double inf = std::numeric_limits<double>::infinity();
  // The highest buff has an upper limit: 9989999 still gives 12110004, but 9990000 drops back to
  // 12110001. Negative, infinite and NaN grades get that same first buff, not an empty result.
  struct Case {
    double grade, buff;
  } cases[] = {
      {800000, 12110004}, {9989999, 12110004}, {799999, 12110003}, {600000, 12110003},  {599999, 12110002},
      {400000, 12110002}, {399999, 12110001},  {0, 12110001},      {9990000, 12110001}, {1e9, 12110001},
      {-1, 12110001},     {inf, 12110001},     {-inf, 12110001},   {NAN, 12110001},
  };
  for (const auto& c : cases) {
    Values r = call("battleWar", "raidBuffs", {c.grade});
    ASSERT_EQ(r.size(), 1u) << c.grade;
    EXPECT_EQ(test::numbers(r.first()), std::vector<double>{c.buff}) << c.grade;
  }
  // The caller's own list.
  Value a = call("battleWar", "raidBuffs", {0}).first();
  // Overwrites the returned list. If calls shared one list, the next call would read 7 here.
  a.set(1, 7);
  EXPECT_EQ(call("battleWar", "raidBuffs", {0}).first().get(1), Value(12110001));
  // A missing grade is not treated like NaN: it gives no list at all.
  EXPECT_TRUE(call("battleWar", "raidBuffs", {}).empty());
}

TEST_F(ManyPlayerFights, GodSlayingOverThirtySevenBands) {
  // From level 75 on, the bands in these cases are five levels wide, so 79 is band 12 and 85 is
  // band 14. Band 37 is the last: level 5000 keeps its coefficients, yet the returned level is
  // 5000, not 200.
  struct Case {
    double level;
    Fight fight;
  } cases[] = {
      {0, {0, 90 * 1.2, 0.09, 0.87, 3.18, 6.95, 2.52, 0.33}},
      {84, {80, 90 * 26, 6.5, 34, 5.81, 10.19, 11.78, 2.65}},        // band 13: defence 34 already
      {79, {75, 90 * 20.01, 4.7, 26.15, 5.81, 10.19, 11.78, 2.65}},  // band 12
      {85, {85, 90 * 30, 6.5, 34, 5.81, 10.19, 11.78, 2.65}},        // band 14: life leaves the strong set
      {110, {110, 4500, 6.5, 34, 5.81, 10.19, 11.78, 2.65}},         // band 19
      {115, {115, 90 * 60, 6.5, 34, 5.81, 10.19, 11.78, 2.65}},      // band 20
      {199, {195, 90 * 220, 6.5, 34, 5.81, 10.19, 11.78, 2.65}},     // band 36
      {200, {200, 20700, 6.5, 34, 5.81, 10.19, 11.78, 2.65}},        // band 37
      {5000, {5000, 20700, 6.5, 34, 5.81, 10.19, 11.78, 2.65}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    expect_fight(call("pveboss", "formulas", {c.level}).first(), c.fight);
  }
}

TEST_F(ManyPlayerFights, GodSlayingMonsterCount) {
  struct Case {
    double roles;
    std::optional<double> count;
  } cases[] = {
      {1, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 7}, {10, 13}, {17, 21}, {26, 31}, {0, {}}, {0.5, {}}, {-3, {}}, {NAN, {}},
  };
  for (const auto& c : cases) {
    Values r = call("shishenzhizhan", "formulas", {c.roles});
    // An absent count means that no value may be returned, which is different from returning 0.
    // Half a role counts as too few.
    if (!c.count) {
      EXPECT_TRUE(r.empty()) << c.roles;
    } else {
      ASSERT_EQ(r.size(), 1u) << c.roles;
      EXPECT_EQ(r.first(), Value(*c.count)) << c.roles;
    }
  }
}

TEST_F(ManyPlayerFights, PreparationAreaExperience) {
  // Both cases fit the argument plus 11: 80 gives 91 and 0 gives 11, so 0 is a valid argument.
  EXPECT_EQ(call("battleWarZhunbei", "expformulas", {80}).first(), Value(91));
  EXPECT_EQ(call("battleWarZhunbei", "expformulas", {0}).first(), Value(11));
  EXPECT_TRUE(call("battleWarZhunbei", "expformulas", {}).empty());
}

}  // namespace
}  // namespace gc
