/*
 * Calls the formulas held as functions in the game constants and compares their numbers: damage by
 * attacker and target, the hit and dodge curves, and the experience given by items. Most come from
 * the test variant; the curve tests also call the main table to show where the two differ. Damage,
 * Curves and Items are aliases of one fixture, so they share its setup but appear as separate
 * suites. Formulas that depend on chance or on the experience ratio read them from the world, so a
 * test installs those before it calls.
 */
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "tests/config/table_manual_common/gameconfig-test/support.h"

namespace gc::test {
namespace {

// A random source that answers the low or the high end of every range it is asked for, and keeps the ranges.
class EndRandom final : public rt::Random {
 public:
  // The list is borrowed and must live as long as this source is in use. It belongs to the test
  // because the source itself is given away to the world and later replaced.
  EndRandom(bool high, std::vector<std::pair<std::int64_t, std::int64_t>>* asked) : high_(high), asked_(asked) {}
  double uniform() override { return 0; }
  std::int64_t between(std::int64_t lo, std::int64_t hi) override {
    asked_->emplace_back(lo, hi);
    return high_ ? hi : lo;
  }

 private:
  bool high_;
  std::vector<std::pair<std::int64_t, std::int64_t>>* asked_;
};

using Damage = Variant;

TEST_F(Damage, HeroAndPetHitsGoByTheTargetLevelAlone) {
  struct Case {
    double target_level, damage;
  } cases[] = {{100, 409}, {10, 5}, {12, 6}, {1, 1}, {0, 0}};
  for (int key : {1003, 2003}) {
    for (const Case& c : cases) {
      // Attack, defence and the attacker's level are not read: odd ones change nothing.
      EXPECT_EQ(number(hurt(key)(1000, 1000, 50, c.target_level)), c.damage) << key << " " << c.target_level;
      EXPECT_EQ(number(hurt(key)(Value(), "x", Value(), c.target_level)), c.damage) << key << " " << c.target_level;
    }
    // With three arguments the target level is missing, and the result is no value rather than 0.
    EXPECT_TRUE(hurt(key)(1000, 1000, 50).empty()) << key;  // no target level: nothing
  }
  // From level 12 up the default life, ceil(L² / 7), falls at the fourth hit and not before.
  for (double L = 12; L <= 3000; ++L) {
    // At level 12 life is ceil(144 / 7) = 21 and a hit is 6, so three hits take 18 and four take
    // 24. Level 10 would break the claim: life is 15 and three hits of 5 already use it up.
    double life = std::ceil(L * L / 7), hit = *number(hurt(1003)(0, 0, 0, L));
    ASSERT_TRUE(3 * hit < life && life <= 4 * hit) << L;
  }
}

TEST_F(Damage, RobotHitsArePenalisedButNeverBelowOne) {
  // The penalty starts above a gap of 20 levels, and the minimum of 1 comes with it: attack 0
  // gives 1 across a gap of 199 but 0 at a gap of 20. Rows with tolerance 0 must match exactly.
  struct Case {
    double g, d, from_level, to_level, damage, tolerance;
  } cases[] = {
      {1000, 1000, 50, 70, 125.89, kCents},  // a gap of exactly 20 has no penalty
      {1000, 1000, 50, 71, 122.82, kCents},
      {1000, 1000, 50, 110, 62.95, kCents},  // factor 0.5
      {10, 10, 1, 22, 4.89, kCents},         // penalised, still above 1
      {0, 100, 1, 200, 1, 0},                // penalised to nothing: raised to 1
      {1, 1000, 1, 500, 1, 0},
      {0, 0, 1, 200, 1, 0},
      {0, 0, 50, 70, 0, 0},  // at most 20 levels above, an attack of 0 gives 0
      {0, 100, 50, 50, 0, 0},
  };
  for (const Case& c : cases) {
    auto r = number(hurt(6003)(c.g, c.d, c.from_level, c.to_level));
    ASSERT_TRUE(r) << c.g << " " << c.to_level;
    EXPECT_NEAR(*r, c.damage, c.tolerance) << c.g << " " << c.d << " " << c.from_level << " " << c.to_level;
  }
  // From attacker level 1 the sweep starts at 22, a gap of 21, the first whole gap where the
  // minimum of 1 holds.
  for (double g : {0.0, 0.5, 3.0, 50.0})
    for (double T = 22; T <= 2000; T += 7) EXPECT_GE(*number(hurt(6003)(g, 5000, 1, T)), 1) << g << " " << T;
  EXPECT_TRUE(hurt(6003)(1000, 1000, 50).empty());
}

TEST_F(Damage, DefaultAndMonsterHitsDrawAWholeNumberFromTenToTwenty) {
  std::vector<std::pair<std::int64_t, std::int64_t>> asked;
  for (bool high : {false, true}) {
    // The world takes ownership of the new source, which replaces the one from the round before.
    w.env().set_random(std::make_unique<EndRandom>(high, &asked));
    for (const Value& key : {Value("default"), Value(3001)}) {
      EXPECT_EQ(number(hurt(key)(1000, 100, 50, 50)), high ? 20 : 10);
      EXPECT_EQ(number(hurt(key)()), high ? 20 : 10);  // it reads no argument
    }
  }
  // Two ends, two keys and two calls for each make eight requests, and each must ask for 10 to 20.
  EXPECT_EQ(asked, (std::vector<std::pair<std::int64_t, std::int64_t>>(8, {10, 20})));

  // A real generator takes over here, which also ends the use of the borrowed list. The fixed seed
  // keeps the run repeatable.
  w.env().set_random(std::make_unique<rt::SeededRandom>(7));
  std::map<double, int> seen;
  for (int i = 0; i < 2000; ++i) ++seen[*number(hurt(i % 2 ? Value(3001) : Value("default"))(1e9, 0, 900, 1))];
  // Eleven distinct values, with lowest 10, highest 20 and no fractions, mean that every whole
  // number from 10 to 20 came up.
  EXPECT_EQ(seen.size(), 11u);
  EXPECT_EQ(seen.begin()->first, 10);
  EXPECT_EQ(seen.rbegin()->first, 20);
  for (const auto& [d, n] : seen) EXPECT_EQ(d, std::floor(d));
}

TEST_F(Damage, HitsWithoutAnEntryFallBackToDefault) {
  // Outside the siege the key is attacker × 1000 + target, so 6 and 3 give 6003. A key without an
  // entry leads to the default.
  struct Case {
    double attacker, target;
    bool siege;
    Value key;
  } cases[] = {
      {1, 1, false, Value("default")},  // hero → hero: no 1001
      {1, 3, true, Value("default")},   // inside the monster siege: no 10003
      {1, 3, false, Value(1003)},      {2, 3, false, Value(2003)},      {6, 3, false, Value(6003)},
      {3, 1, false, Value(3001)},      {2, 1, false, Value("default")}, {1, 7, false, Value("default")},
  };
  // Compares the functions themselves, not their results: default and 3001 draw from the same
  // range, so a number could not tell them apart.
  for (const Case& c : cases)
    EXPECT_EQ(cfg::damage_formula(variant, c.attacker, c.target, c.siege).identity(), hurt(c.key).identity())
        << c.attacker << " " << c.target << " " << c.siege;
  EXPECT_EQ(at("hurt_formulas").table()->size(), 5u);
}

using Curves = Variant;

TEST_F(Curves, HitAndDodgeKeepOneSlopeFromTwentyThousand) {
  // From 20000 on the variant rises by 0.000008 per point: 180000 points add 1.44 to 1.35, giving
  // 2.79. The main table agrees up to 200000 and is flatter in the last two rows. Hit minus dodge
  // is 0.7 in every row.
  struct Case {
    double x, hit, dodge, main_hit, main_dodge;
  } cases[] = {
      {0, 0.7, 0, 0.7, 0},
      {1000, 0.775, 0.075, 0.775, 0.075},
      {5000, 0.975, 0.275, 0.975, 0.275},
      {20000, 1.35, 0.65, 1.35, 0.65},
      {200000, 2.79, 2.09, 2.79, 2.09},
      {600000, 5.99, 5.29, 3.99, 3.29},
      {1000000, 9.19, 8.49, 4.39, 3.69},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(*number(at("mingzhongRatio")(c.x)), c.hit, 1e-9) << c.x;
    EXPECT_NEAR(*number(at("shanBiRatio")(c.x)), c.dodge, 1e-9) << c.x;
    EXPECT_NEAR(*number(main_table.get("mingzhongRatio")(c.x)), c.main_hit, 1e-9) << c.x;
    EXPECT_NEAR(*number(main_table.get("shanBiRatio")(c.x)), c.main_dodge, 1e-9) << c.x;
  }
}

TEST_F(Curves, TheHitChanceLiesWithinPointFourAndOne) {
  struct Case {
    double ratio, chance;
  } cases[] = {{0.3, 0.4}, {1.2, 1}, {0.45, 0.45}, {0.4, 0.4}, {1, 1}, {0.99, 0.99}, {-kInf, 0.4}, {kInf, 1}};
  for (const Case& c : cases) EXPECT_EQ(number(at("finalMingZhong")(c.ratio)), c.chance) << c.ratio;
  // The main table caps the same ratio at 0.98, where the variant reaches 1.
  EXPECT_EQ(number(main_table.get("finalMingZhong")(1.2)), 0.98);
}

using Items = Variant;

TEST_F(Items, FixedExperienceByItemNumber) {
  const std::map<int, double> fixed = {{2, 2514247},  {3, 2744811},  {4, 3260836},  {5, 3760391},
                                       {6, 4060300},  {7, 4358000},  {8, 4655700},  {9, 4953400},
                                       {10, 5251100}, {11, 5548800}, {12, 5846500}, {21, 20000000},
                                       {22, 6600000}, {23, 5660000}, {33, 2050000}, {34, 102100000}};
  Value items = at("itemExpendFunc");
  for (const auto& [item, exp] : fixed) {
    EXPECT_EQ(number(items.get(item)(1)), exp) << item;
    EXPECT_EQ(number(items.get(item)()), exp) << item;  // the level is not read
  }
  // Items 6 to 12 rise by a fixed step: 4060300 + 297700 = 4358000 for item 7.
  for (int item = 6; item < 12; ++item)
    EXPECT_EQ(*number(items.get(item + 1)(1)) - *number(items.get(item)(1)), 297700) << item;
  // Walks past both ends of the numbers in use, so an extra or a lost item is noticed. Items 31
  // and 32 exist too but depend on the level, so they are not in fixed.
  for (int item = 0; item <= 40; ++item)
    EXPECT_EQ(items.get(item).is_nil(), !fixed.count(item) && item != 31 && item != 32) << item;
}

TEST_F(Items, RecoveryPillsGoByTheExperienceRatio) {
  w.standin().set_exp_ratio(80, 1.5);
  // Item 31 gives 700000 times the ratio and item 32 gives 2000000 times it, so 1.5 makes 1050000
  // and 3000000. Level 81 has no ratio set here and counts as 1.
  struct Case {
    int item;
    double level, exp;
  } cases[] = {{31, 80, 1050000}, {31, 80.9, 1050000}, {32, 80, 3000000}, {31, 81, 700000}, {32, 81, 2000000}};
  for (const Case& c : cases) {
    // Emptied for each case, so that the single call checked below belongs to this case.
    w.standin().clear_calls();
    EXPECT_EQ(number(at("itemExpendFunc").get(c.item)(c.level)), c.exp) << c.item << " " << c.level;
    ASSERT_EQ(w.standin().calls().size(), 1u);
    EXPECT_EQ(w.standin().calls()[0].name, "m_tableMgr:queryExpRatioByIndex");
    // The level is rounded down before the query: 80.9 asks for 80.
    EXPECT_EQ(w.standin().calls()[0].args[0], Value(std::floor(c.level)));
    EXPECT_EQ(w.standin().calls()[0].args[1], Value(1));
  }
  w.standin().set_exp_ratio(90, 1.0000001);  // floor of the product: 700,000.07 gives 700,000
  EXPECT_EQ(number(at("itemExpendFunc").get(31)(90)), 700000);
  EXPECT_TRUE(at("itemExpendFunc").get(31)().empty());  // no level: nothing
}

}  // namespace
}  // namespace gc::test
