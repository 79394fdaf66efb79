/*
 * Checks the growth rules of the game configuration: combat power of skills, the strengthening
 * multipliers, and the gain of the next strengthening. Skill functions are looked up by table and
 * skill and then called with a level. Gain functions are chosen by next_strong_gain_function from
 * a strengthening level and a value id, then called with the current value alone. Absent skills,
 * levels outside the bands and ids without a formula must give nil.
 */
#include <cmath>

#include "tests/config/table_manual_common/gameconfig/support.h"

namespace gc::test {
namespace {

namespace V = valueIDList;
using Growth = GameConfig;

TEST_F(Growth, SkillCombatPower) {
  struct Case {
    const char* table;
    int skill;
    double level;
    std::optional<double> power;  // nullopt: no such skill
    double tolerance;
  } cases[] = {
      {"roleSkillGrade", 1, 1, 5, 0},
      {"roleSkillGrade", 1, 10, 130.91, kCents},
      {"roleSkillGrade", 7, 10, 392.73, kCents},
      {"roleSkillGrade", 6, 10, std::nullopt, 0},
      {"roleSkillGrade", 8, 10, std::nullopt, 0},
      {"petSkillGrade", 1, 1, 0, 0},
      {"petSkillGrade", 1, 500, 0, 0},
      {"petSkillGrade", 2, 10, 157.09, kCents},
      {"petSkillGrade", 6, 10, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    Value f = at(c.table).get(c.skill);
    // An unknown skill has no function at all, unlike pet skill 1, which has one that answers 0 at
    // both levels tried.
    if (!c.power) {
      EXPECT_TRUE(f.is_nil()) << c.table << " " << c.skill;
      continue;
    }
    auto r = number(f(c.level));
    ASSERT_TRUE(r) << c.table << " " << c.skill;
    EXPECT_NEAR(*r, *c.power, c.tolerance) << c.table << " " << c.skill << " " << c.level;
  }
  // A level below 0, beyond any number's power, NaN or infinite has no power: nothing, never NaN.
  for (const char* table : {"roleSkillGrade", "petSkillGrade"})
    for (double level : {-1.0, -0.5, 1e300, double(NAN), kInf, -kInf})
      EXPECT_TRUE(at(table).get(2)(level).empty()) << table << " " << level;
  // Level 0 is the lowest level accepted: its power is a real 0, whereas -0.5 gives nothing.
  EXPECT_EQ(number(at("roleSkillGrade").get(2)(0)), 0.0);
}

TEST_F(Growth, StrengtheningMultipliersCoverLevelsOneToFifteen) {
  Value grades = at("equip_strong_to_grade");
  ASSERT_EQ(grades.table()->length(), 15u);
  // The tolerance of 0.005 admits entries rounded to two decimals: 1.15 squared is 1.3225, and
  // 1.32 would pass.
  for (int n = 1; n <= 15; ++n) EXPECT_NEAR(grades.get(n).number(), std::pow(1.15, n), 0.005 + kUlps) << n;
  // The table does not clamp: just outside 1 to 15 there is no entry.
  EXPECT_TRUE(grades.get(0).is_nil());
  EXPECT_TRUE(grades.get(16).is_nil());
}

TEST_F(Growth, GainOfTheNextStrengthening) {
  // Gains are rounded up to whole numbers: a value of 1 already gains 1, and 3,300 gains 892
  // because its product lies a hair above 891.
  struct Case {
    int value_id;
    double v, gain;  // whole numbers: compared exactly
  } cases[] = {
      {V::total_grade, 0, 0},         {V::total_grade, 1, 1},          {V::total_grade, 588, 206},
      {V::total_grade, 589, 189},   // not monotonic at a threshold
      {V::total_grade, 3300, 892},  // 3,300 × 0.27 lies just above 891 in double precision
      {V::total_grade, 73277, 10992}, {V::total_grade, 100000, 15000}, {V::fangyu_plus, 27, 10},
      {V::fangyu_plus, 28, 9},        {V::maxhp_plus, 747, 262},       {V::maxhp_plus, 748, 240},
      {V::maxgong_plus, 60, 21},      {V::mingong_plus, 61, 20},
  };
  // Levels 0 and 15 are the ends of the first band, 16 and a million lie in the second; the gains
  // must be the same in both.
  for (double level : {0.0, 15.0, 16.0, 1e6}) {
    for (const auto& c : cases) {
      Value f = cfg::next_strong_gain_function(cfg, level, c.value_id);
      EXPECT_EQ(number(f(c.v)), c.gain) << c.value_id << " " << c.v << " at strengthening " << level;
    }
  }
}

TEST_F(Growth, StrengtheningBands) {
  Value bands = at("equip_next_strong_formula");
  ASSERT_EQ(bands.table()->length(), 2u);
  // The last band has no upper end, so no whole level above 15 is left without a formula.
  EXPECT_EQ(bands.get(2).get("max"), Value(kInf));
  Value band1 = bands.get(1).get("formula"), band2 = bands.get(2).get("formula");
  EXPECT_EQ(cfg::next_strong_gain_function(cfg, 15, V::total_grade).identity(), band1.get(V::total_grade).identity());
  EXPECT_EQ(cfg::next_strong_gain_function(cfg, 16, V::total_grade).identity(), band2.get(V::total_grade).identity());
  for (int id : {V::total_grade, V::maxhp_plus, V::maxgong_plus, V::mingong_plus, V::fangyu_plus})
    EXPECT_TRUE(band1.get(id).is_function() && band1.get(id).identity() == band2.get(id).identity()) << id;
  EXPECT_TRUE(cfg::next_strong_gain_function(cfg, -1, V::total_grade).is_nil());
  // The bands end at 15 and start again at 16, so a fractional level between them belongs to
  // neither.
  EXPECT_TRUE(cfg::next_strong_gain_function(cfg, 15.5, V::total_grade).is_nil());
  // Level 3 is inside a band, so the nil comes from the value id, which has no formula there.
  EXPECT_TRUE(cfg::next_strong_gain_function(cfg, 3, V::yuanbao).is_nil());
}

TEST_F(Growth, NoExperienceItems) {
  Value items = at("itemExpendFunc");
  // Asserted first because the next line reads through table(); the key must hold an empty table,
  // not be absent.
  ASSERT_TRUE(items.is_table());
  EXPECT_TRUE(items.table()->empty());
}

}  // namespace
}  // namespace gc::test
