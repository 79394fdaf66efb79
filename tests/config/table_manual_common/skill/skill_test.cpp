/*
 * Checks the skill table's contents. Before each test the fixture loads the table through the test
 * world and indexes its rows by typeID, and the tests then read rows through that index. The first
 * test fixes the set of ids and their main numbers, the second the fields that differ between
 * skills. The last calls the loader directly, to show that a change to one load does not reach the
 * next.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>

#include "config/table_manual_common/skill.h"
#include "core/build.h"
#include "tests/support/world.h"

namespace gc {
namespace {

class Skills : public ::testing::Test {
 protected:
  void SetUp() override {
    const Table* rows = w.lookup("TableCommon_LoadSkill").table();
    ASSERT_TRUE(rows);
    // With no key outside the sequence, the loop below sees every row.
    ASSERT_EQ(rows->size(), rows->length());  // a plain list
    for (const Value& r : rows->sequence()) {
      double id = r.get("typeID").number_or(NAN);
      // emplace keeps the first row of an id and returns false for a repeat, so a duplicate fails
      // here instead of being dropped unnoticed.
      EXPECT_TRUE(by_id.emplace(id, r).second) << "typeID " << id << " twice";
    }
  }
  // Looks before it reads, because operator[] would insert a nil row for an unknown id and change
  // by_id.size().
  Value row(double id) { return by_id.count(id) ? by_id[id] : Value(); }

  test::World w;
  std::map<double, Value> by_id;
};

TEST_F(Skills, TheWarriorsFirstSkills) {
  using D = std::optional<std::pair<double, double>>;
  const struct {
    double id, range, postposeCD, cd;
    D damage;
    double delay, index;
  } cases[] = {
      {101001001, 8, 0.4, 0, {{20, 0.6}}, 0.35, 1},    {101002001, 8, 0.4, 0, {{40, 0.66}}, 0.35, 1},
      {101003001, 8, 0.4, 0, {{80, 0.72}}, 0.35, 1},   {101004001, 8, 0.4, 0, {{160, 0.78}}, 0.35, 1},
      {101005001, 8, 0.4, 0, {{320, 0.84}}, 0.35, 1},  {202001001, 8, 0.64, 3, {{40, 1.3}}, 0.55, 2},
      {202002001, 8, 0.64, 3, {{80, 1.43}}, 0.55, 2},  {202003001, 8, 0.64, 3, {{160, 1.56}}, 0.55, 2},
      {202004001, 8, 0.64, 3, {{320, 1.69}}, 0.55, 2}, {202005001, 8, 0.64, 3, {{640, 1.82}}, 0.55, 2},
      {203001001, 10, 0.704, 5, {}, 0.68, 3},          {203002001, 10, 0.704, 5, {}, 0.68, 3},
      {203003001, 10, 0.704, 5, {}, 0.68, 3},          {203004001, 10, 0.704, 5, {}, 0.68, 3},
      {203005001, 10, 0.704, 5, {}, 0.68, 3},          {202006001, 14, 0.5, 8, {{50, 1.6}}, 0.2, 4},
  };
  // The 16 ids below are distinct and each must be found, so equal counts mean the table holds no
  // other row.
  EXPECT_EQ(by_id.size(), std::size(cases));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Value r = row(c.id);
    ASSERT_TRUE(r.is_table());
    EXPECT_EQ(r.get("range"), Value(c.range));
    EXPECT_EQ(r.get("postposeCD"), Value(c.postposeCD));
    EXPECT_EQ(r.get("cd"), Value(c.cd));
    EXPECT_EQ(r.get("delay"), Value(c.delay));
    EXPECT_EQ(r.get("index"), Value(c.index));
    if (c.damage)
      EXPECT_TRUE(deep_equal(r.get("damage"), list(c.damage->first, c.damage->second)));
    else
      EXPECT_TRUE(r.get("damage").is_nil());
  }
}

TEST_F(Skills, TargetsAreasAndBuffs) {
  // Skill 2 hits an area with no target: one aoe per grade, no damage pair.
  for (int grade = 1; grade <= 5; ++grade) {
    // Grade 1 gives row 203001001 with aoe 1001001, grade 5 row 203005001 with aoe 1005001.
    Value r = row(203000001 + grade * 1000);
    EXPECT_EQ(r.get("hasTarget"), Value(false)) << grade;
    EXPECT_TRUE(deep_equal(r.get("aoe"), list(1000001 + grade * 1000))) << grade;
  }
  // Every other row leaves hasTarget out (it has a target) and has no aoe.
  for (const auto& [id, r] : by_id) {
    if (id >= 203000000 && id < 204000000) continue;
    EXPECT_TRUE(r.get("hasTarget").is_nil()) << id;
    EXPECT_TRUE(r.get("aoe").is_nil()) << id;
    EXPECT_TRUE(r.get("isBig").is_nil()) << id;
  }
  EXPECT_TRUE(deep_equal(row(202006001).get("preFromBuff"), list(20001001)));
  EXPECT_TRUE(row(202001001).get("preFromBuff").is_nil());
}

TEST_F(Skills, ASkillIdMayEqualAnItemId) {
  // 203001001 is also a material item elsewhere; here it is skill 2's first grade.
  EXPECT_EQ(row(203001001).get("index"), Value(3));
  Value fresh = cfg::TableCommon_LoadSkill().first();
  // If both loads shared one table, this 0 would show up in the second, which must still read 8.
  fresh.get(1).set("range", 0);
  EXPECT_EQ(cfg::TableCommon_LoadSkill().first().get(1).get("range"), Value(8));
}

}  // namespace
}  // namespace gc
