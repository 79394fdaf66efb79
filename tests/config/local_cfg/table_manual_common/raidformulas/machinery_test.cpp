#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"
#include "runtime/enums.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

using namespace cfg::raid;

const double inf = std::numeric_limits<double>::infinity();

// ---- Coefficient sets ----

struct NamedSet {
  const char* name;
  const CoefficientSet* set;
  // Written out here and not taken from the set, so a list that gains or loses a value is noticed.
  int bands;
};
const NamedSet kSets[] = {
    {"light", &light_twenty, 25},         {"heavy", &heavy_twenty, 25},    {"long", &long_twenty, 46},
    {"long cut", &long_twenty_cut, 41},   {"five-level", &five_level, 16}, {"strong", &strong_five, 16},
    {"strong 37", &strong_five_long, 37}, {"boss", &boss_five, 12},        {"grade tier", &grade_tier_set, 16},
};

TEST(CoefficientSets, EveryListHasTheSetsLengthNeverFallsAndHasTwoDecimals) {
  for (const auto& s : kSets) {
    EXPECT_EQ(s.set->bands(), s.bands) << s.name;
    const CoefficientSet& c = *s.set;
    for (auto l : {c.life, c.max_attack, c.min_attack, c.defence, c.hit, c.dodge, c.crit, c.crit_res}) {
      if (l.empty()) continue;  // a list the set does not hold
      // The lists of a set are read with one band index, so those it holds must be equally long.
      ASSERT_EQ(static_cast<int>(l.size()), s.bands) << s.name;
      for (std::size_t i = 0; i < l.size(); ++i) {
        if (i > 0) {
          EXPECT_GE(l[i], l[i - 1]) << s.name << " band " << i + 1;
        }
        // A tolerance is needed because a two-decimal number times 100 need not come out whole in
        // binary: 0.29 * 100 gives 28.999999999999996.
        EXPECT_NEAR(l[i] * 100, std::round(l[i] * 100), 1e-6) << s.name << " band " << i + 1;
      }
    }
  }
  // Which lists a set holds.
  EXPECT_TRUE(five_level.life.empty());
  for (auto l : {grade_tier_set.hit, grade_tier_set.dodge, grade_tier_set.crit, grade_tier_set.crit_res})
    EXPECT_TRUE(l.empty());
  // at() gives 0 for a list the set does not hold, so a missing list and a coefficient of 0 look
  // alike to its caller.
  EXPECT_EQ(grade_tier_set.at(5).hit, 0);
}

TEST(CoefficientSets, TellingBands) {
  struct Case {
    const char* name;
    const CoefficientSet* set;
    int band;
    Attrs want;  // life, max attack, min attack, defence, hit, dodge, crit, crit resistance
  } cases[] = {
      {"light", &light_twenty, 1, {0, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01}},
      {"light", &light_twenty, 11, {0.38, 0.84, 0.84, 0.76, 0.76, 0.76, 0.76, 0.76}},
      {"light", &light_twenty, 15, {1.53, 4.72, 4.72, 2.2, 3.06, 3.06, 3.06, 3.06}},
      {"light", &light_twenty, 25, {5.84, 18, 18, 8.4, 11.68, 11.68, 11.68, 11.68}},
      {"heavy", &heavy_twenty, 1, {0.02, 0.01, 0.01, 0.03, 0.01, 0.01, 0.01, 0.01}},
      {"heavy", &heavy_twenty, 2, {0.1, 0.08, 0.08, 0.1, 0.01, 0.01, 0.01, 0.01}},
      {"heavy", &heavy_twenty, 10, {1, 1, 1, 1, 0.4, 0.4, 0.4, 0.4}},
      {"heavy", &heavy_twenty, 11, {1.43, 1.27, 1.27, 1.27, 0.76, 0.76, 0.76, 0.76}},
      {"heavy", &heavy_twenty, 20, {13.44, 7.66, 7.66, 7.38, 6.51, 6.51, 6.51, 6.51}},
      {"heavy", &heavy_twenty, 25, {26.3, 13.22, 13.22, 12.14, 11.68, 11.68, 11.68, 11.68}},
      {"long", &long_twenty, 1, {0.01, 0.01, 0.01, 0.02, 0.01, 0.01, 0.01, 0.01}},
      {"long", &long_twenty, 3, {0.1, 0.08, 0.08, 0.1, 0.02, 0.02, 0.02, 0.02}},
      {"long", &long_twenty, 6, {0.32, 0.31, 0.31, 0.34, 0.1, 0.1, 0.1, 0.1}},
      {"long", &long_twenty, 10, {0.81, 0.81, 0.81, 0.82, 0.4, 0.4, 0.4, 0.4}},
      {"long", &long_twenty, 11, {1, 1, 1, 1, 0.76, 0.76, 0.76, 0.76}},
      {"long", &long_twenty, 12, {1.3, 1.27, 1.27, 1.27, 1.22, 1.22, 1.22, 1.22}},
      {"long", &long_twenty, 20, {8.38, 6.77, 6.77, 6.55, 6.51, 6.51, 6.51, 6.51}},
      {"long", &long_twenty, 21, {9.6, 7.66, 7.66, 7.38, 7.43, 7.43, 7.43, 7.43}},
      {"long", &long_twenty, 25, {15.8, 12.01, 12.01, 11.08, 11.68, 11.68, 11.68, 11.68}},
      {"long", &long_twenty, 30, {25.66, 19.35, 19.35, 17.78, 19, 19, 19, 19}},
      {"long", &long_twenty, 31, {28.23, 21.29, 21.29, 19.56, 20.9, 20.9, 20.9, 20.9}},
      {"long", &long_twenty, 40, {52.36, 39.51, 39.51, 36.27, 38.77, 38.77, 38.77, 38.77}},
      {"long", &long_twenty, 41, {55.5, 41.88, 41.88, 38.45, 41.1, 41.1, 41.1, 41.1}},
      {"long", &long_twenty, 44, {66.1, 49.87, 49.87, 45.8, 48.95, 48.95, 48.95, 48.95}},
      {"long", &long_twenty, 45, {70.07, 52.86, 52.86, 48.55, 51.89, 51.89, 51.89, 51.89}},
      {"long", &long_twenty, 46, {74.27, 56.03, 56.03, 51.46, 55, 55, 55, 55}},
      {"long cut", &long_twenty_cut, 41, {55.5, 41.88, 41.88, 38.45, 41.1, 41.1, 41.1, 41.1}},
      {"five-level", &five_level, 1, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"five-level", &five_level, 4, {0, 0.18, 0.18, 0.81, 2.28, 4.65, 1.76, 0}},
      {"five-level", &five_level, 11, {0, 7.07, 7.07, 17.28, 5.81, 10.19, 11.78, 2.65}},
      {"five-level", &five_level, 16, {0, 9.4, 9.4, 26.15, 5.81, 10.19, 11.78, 2.65}},
      {"strong", &strong_five, 1, {1.2, 0.18, 0.18, 0.87, 3.18, 6.95, 2.52, 0.33}},
      {"strong", &strong_five, 9, {10.68, 3.46, 3.46, 6.15, 4.37, 7.98, 5.31, 1.33}},
      {"strong", &strong_five, 16, {48, 13, 13, 44, 5.81, 10.19, 11.78, 2.65}},
      {"strong 37", &strong_five_long, 13, {26, 13, 13, 34, 5.81, 10.19, 11.78, 2.65}},
      {"strong 37", &strong_five_long, 19, {50, 13, 13, 34, 5.81, 10.19, 11.78, 2.65}},
      {"strong 37", &strong_five_long, 20, {60, 13, 13, 34, 5.81, 10.19, 11.78, 2.65}},
      {"strong 37", &strong_five_long, 37, {230, 13, 13, 34, 5.81, 10.19, 11.78, 2.65}},
      {"boss", &boss_five, 1, {2.8, 0.48, 0.48, 1.17, 3.18, 6.95, 2.52, 0.33}},
      {"boss", &boss_five, 2, {3.5, 1.3, 1.3, 1.35, 3.18, 6.95, 3.4, 0.76}},
      {"boss", &boss_five, 9, {26, 13, 13, 34, 5.81, 10.19, 11.78, 2.65}},
      {"boss", &boss_five, 12, {55, 17, 17, 38, 5.81, 10.19, 11.78, 2.65}},
      {"grade tier", &grade_tier_set, 1, {1, 1, 1, 1, 0, 0, 0, 0}},
      {"grade tier", &grade_tier_set, 9, {71.48, 14.06, 14.06, 13.24, 0, 0, 0, 0}},
      {"grade tier", &grade_tier_set, 11, {120.81, 20.24, 20.24, 19.06, 0, 0, 0, 0}},
      {"grade tier", &grade_tier_set, 12, {157.05, 28.34, 26.32, 22.87, 0, 0, 0, 0}},
      {"grade tier", &grade_tier_set, 16, {441.64, 108.88, 80.95, 987.88, 0, 0, 0, 0}},
  };
  // Heavy bands of which the Parts give all but attack.
  EXPECT_EQ(heavy_twenty.at(13).life, 2.32);
  EXPECT_EQ(heavy_twenty.at(13).defence, 1.81);
  EXPECT_EQ(heavy_twenty.at(13).hit, 1.89);
  EXPECT_EQ(heavy_twenty.at(17).life, 8.09);
  EXPECT_EQ(heavy_twenty.at(17).defence, 4.73);
  EXPECT_EQ(heavy_twenty.at(17).hit, 4.19);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " band " + std::to_string(c.band));
    Attrs a = c.set->at(c.band);
    // Compared exactly: at() has to hand out the listed value untouched, with no arithmetic that
    // could round it.
    EXPECT_EQ(a.life, c.want.life);
    EXPECT_EQ(a.max_attack, c.want.max_attack);
    EXPECT_EQ(a.min_attack, c.want.min_attack);
    EXPECT_EQ(a.defence, c.want.defence);
    EXPECT_EQ(a.hit, c.want.hit);
    EXPECT_EQ(a.dodge, c.want.dodge);
    EXPECT_EQ(a.crit, c.want.crit);
    EXPECT_EQ(a.crit_res, c.want.crit_res);
  }
}

TEST(CoefficientSets, IdentitiesBetweenSets) {
  for (int b = 1; b <= 25; ++b) {
    SCOPED_TRACE("band " + std::to_string(b));
    // The light and heavy hit family is the long one's first 25 values.
    EXPECT_EQ(light_twenty.at(b).hit, long_twenty.at(b).hit);
    EXPECT_EQ(heavy_twenty.at(b).hit, long_twenty.at(b).hit);
    // Heavy band b is long band b + 1 for attack and defence throughout, for life in bands 1 to 10.
    EXPECT_EQ(heavy_twenty.at(b).max_attack, long_twenty.at(b + 1).max_attack);
    // At b = 25 this reads long band 26, still inside the 46 bands, so the clamp in at() plays no
    // part.
    EXPECT_EQ(heavy_twenty.at(b).defence, long_twenty.at(b + 1).defence);
    // Band 10 is the last match: heavy band 10 and long band 11 both have life 1.
    if (b <= 10) {
      EXPECT_EQ(heavy_twenty.at(b).life, long_twenty.at(b + 1).life);
    }
  }
  EXPECT_NE(heavy_twenty.at(11).life, long_twenty.at(12).life);  // 1.43 against 1.30: the values win
  for (int b = 1; b <= 41; ++b) {
    Attrs cut = long_twenty_cut.at(b), whole = long_twenty.at(b);
    EXPECT_EQ(cut.life, whole.life);
    EXPECT_EQ(cut.max_attack, whole.max_attack);
    EXPECT_EQ(cut.defence, whole.defence);
    EXPECT_EQ(cut.hit, whole.hit);
  }
  // Boss band 1 and five-level band 5 stand for the same levels.
  for (int b = 1; b <= 12; ++b) {
    // With b = 12 this reaches five-level band 16, the last one; a longer loop would compare
    // clamped bands.
    Attrs boss = boss_five.at(b), five = five_level.at(b + 4);
    EXPECT_EQ(boss.hit, five.hit);
    EXPECT_EQ(boss.dodge, five.dodge);
    EXPECT_EQ(boss.crit, five.crit);
    EXPECT_EQ(boss.crit_res, five.crit_res);
  }
  // The 37-band lists begin with the strong set: life 1-13, defence 1-12, the others 1-16.
  for (int b = 1; b <= 16; ++b) {
    Attrs s = strong_five.at(b), l = strong_five_long.at(b);
    if (b <= 13) {
      EXPECT_EQ(l.life, s.life);
    }
    // Strong band 16 has defence 44 while the 37-band list stays at 34 from band 13 on, so the two
    // cannot be compared to the end.
    if (b <= 12) {
      EXPECT_EQ(l.defence, s.defence);
    }
    EXPECT_EQ(l.max_attack, s.max_attack);
    EXPECT_EQ(l.hit, s.hit);
    EXPECT_EQ(l.dodge, s.dodge);
    EXPECT_EQ(l.crit, s.crit);
    EXPECT_EQ(l.crit_res, s.crit_res);
  }
  // From band 20 life goes up by 10 a band: band 37 gives 60 + 10 × 17 = 230.
  for (int b = 20; b <= 37; ++b) EXPECT_EQ(strong_five_long.at(b).life, 60 + 10 * (b - 20));
  // The grade tiers' two attack lists agree up to tier 11.
  for (int t = 1; t <= 11; ++t) EXPECT_EQ(grade_tier_set.at(t).max_attack, grade_tier_set.at(t).min_attack);
  // In the twenty-level and five-level sets both attack members read one list.
  for (const auto& s : kSets) {
    // The grade tiers are left out because their two attack lists part at tier 12, with 28.34
    // against 26.32.
    if (s.set != &grade_tier_set) {
      // Compares addresses, not values: both members must view the same storage, so an edit to the
      // list reaches both.
      EXPECT_EQ(s.set->max_attack.data(), s.set->min_attack.data()) << s.name;
    }
  }
}

TEST(CoefficientSets, ABandOutsideTheListsIsClamped) {
  // Bands count from 1, so 0 and below read the first entry, and 99 reads band 46.
  EXPECT_EQ(long_twenty.at(0).life, 0.01);
  EXPECT_EQ(long_twenty.at(-7).life, 0.01);
  EXPECT_EQ(long_twenty.at(99).life, 74.27);
  // with_life supplies the list that five_level lacks; band 16 then gives the strong set's last
  // life value.
  EXPECT_EQ(five_level.with_life(strong_five.life).at(16).life, 48);
}

// ---- Band rules ----

TEST(BandRules, TwentyLevelBand) {
  // The band is floor(level / 20) + 1, held between 1 and the cap: 479 / 20 = 23.95 gives 24, and
  // 480 gives 25. The infinities end at the two limits, while NaN has no band.
  struct Case {
    double level;
    int cap;
    std::optional<int> band;
  } cases[] = {
      {0, 25, 1},    {19, 25, 1},   {20, 25, 2},   {479, 25, 24},   {480, 25, 25},           {10000, 25, 25},
      {-5, 25, 1},   {-inf, 25, 1}, {inf, 25, 25}, {199.5, 45, 10}, {879, 45, 44},           {880, 45, 45},
      {900, 45, 45}, {779, 40, 39}, {780, 40, 40}, {1e300, 40, 40}, {NAN, 25, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(twenty_band(c.level, c.cap), c.band) << c.level << " cap " << c.cap;
}

TEST(BandRules, FiveLevelBand) {
  // Levels below 25 share band 1, then every five levels open a new one up to the cap: 72 rounds
  // down to 70, and (70 - 20) / 5 + 1 = 11.
  struct Case {
    double level;
    int cap;
    int band;
    // The level rounded down to a multiple of 5. It is not clamped along with the band: 137 stays
    // in band 16 but has r = 135, and -3 gives -5.
    double r;
  } cases[] = {
      {0, 16, 1, 0},      {24, 16, 1, 20},    {25, 16, 2, 25},  {29, 16, 2, 25},    {72, 16, 11, 70},
      {94, 16, 15, 90},   {95, 16, 16, 95},   {97, 16, 16, 95}, {137, 16, 16, 135}, {3, 16, 1, 0},
      {199, 37, 36, 195}, {200, 37, 37, 200}, {-3, 16, 1, -5},
  };
  for (const auto& c : cases) {
    auto b = five_band(c.level, c.cap);
    ASSERT_TRUE(b) << c.level;
    EXPECT_EQ(b->index, c.band) << c.level;
    EXPECT_EQ(b->r, c.r) << c.level;
  }
  EXPECT_FALSE(five_band(NAN, 16));
  EXPECT_EQ(five_band(inf, 16)->index, 16);
}

TEST(BandRules, BossFiveLevelBand) {
  // Band 1 starts at 40 and a band spans five levels: 49 gives floor(9 / 5) + 1 = 2.
  struct Case {
    double raised;
    int cap;
    int band;
    // 1 plus 0.05 for each level past the last multiple of 5. The cap on the band does not change
    // it: 103 is 3 past 100 and gives 1.15, although its band is held at 12, which starts at 95.
    double offset;
  } cases[] = {
      {49, 12, 2, 1.2}, {50, 12, 3, 1}, {103, 12, 12, 1.15}, {40, 9, 1, 1}, {87, 9, 9, 1.1}, {44, 12, 1, 1.2},
  };
  for (const auto& c : cases) {
    auto b = boss_five_band(c.raised, c.cap);
    ASSERT_TRUE(b) << c.raised;
    EXPECT_EQ(b->index, c.band) << c.raised;
    EXPECT_DOUBLE_EQ(b->offset, c.offset) << c.raised;
  }
  // Infinity has no position within its five levels, so there is no offset and the whole result is
  // empty, unlike five_band, which still gives the cap.
  EXPECT_FALSE(boss_five_band(inf, 12));
  EXPECT_FALSE(boss_five_band(NAN, 12));
}

TEST(BandRules, GradeTier) {
  // The tiers differ in width, so the cases sit close to the borders: 179.5 is tier 1 and 180 is
  // tier 2, while 450 to 519.99 lies in tier 9.
  struct Case {
    double level;
    int tier;
  } cases[] = {{-inf, 1}, {0, 1},      {179.5, 1}, {180, 2},  {229.9, 2}, {230, 3}, {450, 9},
               {500, 9},  {519.99, 9}, {520, 10},  {699, 15}, {700, 16},  {inf, 16}};
  for (const auto& c : cases) EXPECT_EQ(grade_tier(c.level), c.tier) << c.level;
  EXPECT_FALSE(grade_tier(NAN));
}

TEST(BandRules, FloorCurve) {
  struct Case {
    // top is the last floor with an answer: 501 is refused when top is 500 and accepted when it is
    // 1000.
    double floor, top;
    double life, attack, defence;
  } cases[] = {
      {1, 500, 1, 1, 1},
      {8, 500, std::pow(1.28, 7), std::pow(1.28, 7), std::pow(1.141, 7)},  // a multiple of 4 with no step
      {9, 500, 6.1262, 20.13036, 2.518},
      {12, 500, 0.0075 * 144 + 0.3783 * 12 + 2.114, 22.03584 * 1.05, 2.518},
      {50, 500, 39.779, 120.582, 2.518},
      {51, 500, 41.0506, 129.6725, 2.518},
      {500, 1000, 0.0225 * 250000 + 1.1349 * 500 - 829.957, (0.1146 * 250000 - 0.8833 * 500 - 3411.501) * 1.02, 2.518},
      {1000, 1000, 0.08 * 1e6 + 1.1 * 1000 - 15245.0296, (0.1146 * 1e6 - 0.8833 * 1000 - 3411.501) * 1.02, 2.518},
  };
  for (const auto& c : cases) {
    auto t = floor_curve(c.floor, c.top);
    ASSERT_TRUE(t) << c.floor;
    EXPECT_NEAR(t->life, c.life, 1e-9) << c.floor;
    EXPECT_NEAR(t->attack, c.attack, 1e-9) << c.floor;
    EXPECT_NEAR(t->defence, c.defence, 1e-9) << c.floor;
  }
  EXPECT_LT(floor_curve(301, 500)->attack, floor_curve(300, 500)->attack);  // 300 takes its step, 301 none
  EXPECT_FALSE(floor_curve(501, 500));
  EXPECT_TRUE(floor_curve(501, 1000));
  EXPECT_FALSE(floor_curve(1001, 1000));
  EXPECT_FALSE(floor_curve(NAN, 1000));
}

TEST(BandRules, RoleCountFactors) {
  const std::array<double, 3> boss{1, 1.2, 1.5};
  struct Case {
    double count;
    // step takes the factor of the highest count reached, so 2.5 counts as 2 and -3 as 1. list
    // accepts exactly 1, 2 or 3 and has no value for other counts.
    std::optional<double> step, list;
  } cases[] = {{1, 1, 1},
               {0, 1, std::nullopt},
               {-3, 1, std::nullopt},
               {2, 1.2, 2},
               {2.5, 1.2, std::nullopt},
               {3, 1.5, 3},
               {4, 1.5, std::nullopt},
               {NAN, std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(role_step_factor(c.count, boss), c.step) << c.count;
    EXPECT_EQ(role_list_factor(c.count), c.list) << c.count;
  }
}

// ---- Award roles, bands and drop shapes ----

class RaidMachinery : public ::testing::Test {
 protected:
  Value roles(std::initializer_list<double> levels) { return test::award_roles(w.standin(), levels); }
  test::World w;
};

TEST_F(RaidMachinery, AverageAwardLevel) {
  // An empty list averages to 0 and so still has band 0; a value that is no list of roles has no
  // average at all.
  EXPECT_EQ(average_award_level(Table::make()), 0.0);
  EXPECT_EQ(average_award_level(roles({50, 71})), 60.5);
  EXPECT_EQ(average_award_level(roles({119.9})), 119.9);
  EXPECT_EQ(average_award_level(roles({1, 2, 4})), 7.0 / 3);  // real, not rounded
  EXPECT_FALSE(average_award_level(Value()));
  EXPECT_FALSE(average_award_level(Value(3)));
  EXPECT_FALSE(average_award_level(list(1, 2)));  // numbers are no roles
  EXPECT_EQ(award_band(Table::make(), 10), 0.0);
  // floor(119.9 / 10) = 11. Rounding the average first would give 12.
  EXPECT_EQ(award_band(roles({119.9}), 10), 11.0);
  EXPECT_EQ(award_band(roles({120}), 10), 12.0);
  // The last argument is where band 0 starts: floor((99.9 - 100) / 30) = -1, and floor((519.9 -
  // 100) / 30) = 13. A negative band comes back as it is, and rows_for_band then finds no entry
  // for it in a table that begins at 0.
  EXPECT_EQ(award_band(roles({99.9}), 30, 100), -1.0);
  EXPECT_EQ(award_band(roles({519.9}), 30, 100), 13.0);
  EXPECT_EQ(boss_index(rec({{"bossIndex", 98}})), 98.0);
  EXPECT_FALSE(boss_index(Value()));
  EXPECT_FALSE(boss_index(rec({{"bossIndex", "1"}})));
}

TEST_F(RaidMachinery, NothingNoRowsAndOneEmptyRowStayApart) {
  const int row[] = {11501, 11502, 11501};
  // An entry reads first band, last band, row and number of copies. An empty row and no copies are
  // different things: {3, 3, {}, 1} gives one row without ids, {4, 4, row, 0} gives a list without
  // rows.
  const BandRows table[] = {{0, 2, row, 3}, {3, 3, {}, 1}, {4, 4, row, 0}};
  EXPECT_EQ(test::rows(*rows_for_band(table, 0)),
            (std::vector<std::vector<double>>{{11501, 11502, 11501}, {11501, 11502, 11501}, {11501, 11502, 11501}}));
  EXPECT_EQ(test::rows(*rows_for_band(table, 3)), std::vector<std::vector<double>>(1));   // one empty row
  EXPECT_EQ(test::rows(*rows_for_band(table, 4)), (std::vector<std::vector<double>>{}));  // no rows
  // 1.5 lies between the limits of the first entry but is refused, as a band must be whole.
  for (double band : {-1.0, 5.0, 1.5, double(NAN), inf}) EXPECT_FALSE(rows_for_band(table, band)) << band;  // nothing
  const cfg::raid::Run runs[] = {{11102, 6}, {11103, 3}, {11104, 1}};
  // A run is an id and its repeat count, laid out in the given order: 6 + 3 + 1 = 10 ids in a
  // single row.
  EXPECT_EQ(test::numbers(drop_row_runs(runs)),
            (std::vector<double>{11102, 11102, 11102, 11102, 11102, 11102, 11103, 11103, 11103, 11104}));
  EXPECT_EQ(test::numbers(drop_row({10005, 10005})), (std::vector<double>{10005, 10005}));
}

TEST_F(RaidMachinery, SpawnGroups) {
  Value groups = spawn_groups(400101002, 8);
  ASSERT_EQ(groups.table()->length(), 8u);
  for (const Value& g : groups.table()->sequence()) EXPECT_EQ(test::numbers(g), std::vector<double>{400101002});
  // The groups are separate tables although they hold the same id, so changing the first leaves
  // the second as it was.
  EXPECT_NE(groups.get(1).identity(), groups.get(2).identity());
  EXPECT_EQ(spawn_groups(200570002, 1).table()->length(), 1u);
}

TEST_F(RaidMachinery, ExperienceForms) {
  w.standin().set_exp_ratio(250, 1.37);
  w.standin().set_exp_ratio(300, 2.5);
  Value role = w.standin().make_role(250, 7);
  // Cleared after the role is made, so that the log holds just what the formula asks.
  w.standin().clear_calls();
  EXPECT_EQ(exp_by_ratio()(250.7, role, 1000).first(), Value(std::floor(1.37 * 1000)));
  ASSERT_EQ(w.standin().calls().size(), 1u);
  EXPECT_EQ(w.standin().calls()[0].name, "m_tableMgr:queryExpRatioByIndex");
  // The level is floored before the lookup, so 250.7 asks for the ratio of 250.
  EXPECT_EQ(w.standin().calls()[0].args[0], Value(250));
  EXPECT_EQ(w.standin().calls()[0].args[1], Value(1));
  EXPECT_TRUE(exp_by_ratio()(250, role).empty());  // no base from the caller
  // A base of 0 counts as given and pays 0, whereas a missing base gives no result.
  EXPECT_EQ(exp_by_ratio()(250, role, 0).first(), Value(0));
  // A constant base: the caller's base plays no part.
  EXPECT_EQ(exp_by_ratio(4155277)(300, role, 1).first(), Value(std::floor(2.5 * 4155277)));
  EXPECT_EQ(exp_by_ratio(4155277)(300, role, 99).first(), Value(std::floor(2.5 * 4155277)));
  EXPECT_TRUE(exp_by_ratio(1236)(NAN).empty());
  EXPECT_EQ(exp_linear(12, 22)(100).first(), Value(1222));
  Value by_difficulty = exp_by_difficulty({27, 31, 34});
  // Difficulties count from 1, and 1.5 is refused below, not rounded to a neighbour.
  EXPECT_EQ(by_difficulty(1).first(), Value(27));
  EXPECT_EQ(by_difficulty(3).first(), Value(34));
  for (double d : {0.0, 4.0, 1.5, -1.0, double(NAN)}) EXPECT_TRUE(by_difficulty(d).empty()) << d;
}

TEST_F(RaidMachinery, CoefficientTables) {
  // The eight coefficients all differ, so a value that lands in the wrong member shows up: the
  // third is minimum attack, the eighth crit resistance.
  Value full = coefficient_table({1, 2, 3, 4, 5, 6, 7, 8}, 49);
  EXPECT_EQ(full.table()->size(), 15u);
  EXPECT_EQ(full.get(valueIDList::mingong_base), Value(3));
  EXPECT_EQ(full.get(valueIDList::kangbaoji_base), Value(8));
  // No coefficient feeds this member, yet it is present as 0 and not left out.
  EXPECT_EQ(full.get(valueIDList::mianyibaoshang_base), Value(0));
  EXPECT_EQ(full.get("level"), Value(49));
  Value life = life_table(2, 288);
  EXPECT_EQ(life.table()->size(), 2u);
  EXPECT_EQ(life.get(valueIDList::maxhp_base), Value(2));
  EXPECT_EQ(life_table(26000924.55).table()->size(), 1u);  // no "level"
  Value guard = max_attack_table(39.51, 800);
  EXPECT_EQ(guard.table()->size(), 2u);
  EXPECT_EQ(guard.get(valueIDList::maxgong_base), Value(39.51));
}

TEST_F(RaidMachinery, AKeyGivenTwiceFailsTheLoad) {
  Value t = Table::make();
  add_entry(*t.table(), "zhanshendian", Table::make());
  // The second add throws and does not replace the first entry, so two raids cannot share a key
  // unnoticed.
  EXPECT_THROW(add_entry(*t.table(), "zhanshendian", Table::make()), std::invalid_argument);
  // The key is new to this table, so the refusal here is not about a repeat: the value is a number
  // and not a table.
  EXPECT_THROW(add_entry(*t.table(), "pve", Value(1)), std::invalid_argument);
}

}  // namespace
}  // namespace gc
