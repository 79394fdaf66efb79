/*
 * Checks two formula groups, danrenboss and provingGround, by calling them through the fixture and
 * comparing what comes back with literal values. Monster ids and experience are compared case by
 * case, while the drop rows are held to rules that link one boss to the next. The drop tests read
 * rows through one helper that unwraps the single row into plain numbers. A boss or stage that is
 * out of range, fractional or absent must give an empty result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "config/local_cfg/table_manual_common/raidformulas.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

using Rows = std::vector<std::vector<double>>;

class PersonalBossAndProvingGround : public test::RaidTest {
 protected:
  // Asks with index 2, the one the drop test expects to pay. A wrong shape is recorded as a
  // non-fatal failure and an empty row comes back, so a caller must check the size before it reads
  // positions.
  std::vector<double> boss_row(double boss) {
    Values r = call("danrenboss", "dropByDifficult", {boss, 2});
    auto rows = r.size() == 1 ? test::rows(r.first()) : std::nullopt;
    if (!rows || rows->size() != 1) {
      ADD_FAILURE() << "boss " << boss << " has no list of one row";
      return {};
    }
    return rows->front();
  }
};

TEST_F(PersonalBossAndProvingGround, MonsterOfEachBossIsABareId) {
  const std::pair<double, double> cases[] = {
      {1, 200530013},  {2, 200530018},  {3, 200530014},  {4, 200530001},  {5, 200530002},
      {14, 200530011}, {15, 200530012}, {16, 200530015}, {17, 200530016}, {18, 200530019},
  };
  for (auto [boss, id] : cases) EXPECT_EQ(call("danrenboss", "monsterIDs", {boss}).first(), Value(id)) << boss;
  // The string "1" must not be taken as the number 1.
  for (Value other : {Value(0), Value(19), Value(1.5), Value(-1), Value(NAN), Value(), Value("1")})
    EXPECT_TRUE(call("danrenboss", "monsterIDs", {other}).empty());
}

// The form every boss row keeps: a length that never falls from one boss to the next (5 to 16), the
// six copies of the boss's first id and one or two of the next, and the drop sets shared across bosses.
TEST_F(PersonalBossAndProvingGround, EveryBossRowKeepsItsForm) {
  EXPECT_EQ(boss_row(1).size(), 5u);
  EXPECT_EQ(boss_row(18).size(), 16u);
  for (int boss = 1; boss <= 18; ++boss) {
    SCOPED_TRACE(boss);
    std::vector<double> row = boss_row(boss);
    if (boss > 1) {
      EXPECT_GE(row.size(), boss_row(boss - 1).size());
    }
    // Guards the reads below: positions 0 to 7 are used from boss 4 on, and an empty row from a
    // failed lookup stops here. A failure ends the whole test, so later bosses go unchecked.
    ASSERT_GE(row.size(), boss <= 3 ? 5u : 9u);
    for (double id : row) EXPECT_TRUE(302001 <= id && id <= 302117) << id;
    auto holds = [&](double id) { return std::count(row.begin(), row.end(), id) > 0; };
    // Bosses 1 to 3 have a short row without the six leading copies, so just its last id is
    // pinned.
    if (boss <= 3) {
      EXPECT_EQ(row.back(), 302087);
      continue;
    }
    EXPECT_EQ(std::count(row.begin(), row.begin() + 6, row[0]), 6);
    // Bosses 4 to 6 hold the second id once, later ones twice. The count runs over the whole row,
    // so the id may not turn up again further on.
    const int next = boss <= 6 ? 1 : 2;
    EXPECT_EQ(std::count(row.begin(), row.end(), row[6]), next);
    EXPECT_NE(row[6], row[0]);
    if (next == 2) {
      EXPECT_EQ(row[7], row[6]);
    }
    EXPECT_TRUE(holds(302029));
    EXPECT_TRUE(holds(302037));
    // Comparing with the condition checks both ways: the id must be absent for bosses 4 to 11 and
    // present from 12.
    EXPECT_EQ(holds(302078), boss >= 12);
    EXPECT_EQ(holds(302112), boss >= 13);
  }
}

TEST_F(PersonalBossAndProvingGround, DropsOnlyForTheBossMonster) {
  for (Value index : {Value(1), Value(3), Value(), Value("2")})
    EXPECT_TRUE(call("danrenboss", "dropByDifficult", {2, index}).empty());
  for (Value boss : {Value(0), Value(19), Value(2.5), Value()})
    EXPECT_TRUE(call("danrenboss", "dropByDifficult", {boss, 2}).empty());
  // Fresh on every call.
  Value a = call("danrenboss", "dropByDifficult", {1, 2}).first();
  // Position 1 is the first id. Were the table shared between calls, the next row would start with
  // 0 instead of 302079.
  a.get(1).set(1, 0);
  EXPECT_EQ(boss_row(1).front(), 302079);
}

TEST_F(PersonalBossAndProvingGround, ProvingGroundExperienceByStageAndMonster) {
  struct Case {
    Value stage, index;
    double exp;
  } cases[] = {
      {1, 1, 10}, {1, 2, 1500}, {2, 2, 10}, {2, 1, 10}, {16, 2, 10}, {5, 7, 10}, {1, 7, 10}, {1, Value(), 10},
  };
  // Only stage 1 with index 2 pays 1500 here. An index of 7 or none at all still pays 10, so the
  // stage is validated but the index is not.
  for (const auto& c : cases) {
    Values r = call("provingGround", "expByDifficult", {c.stage, c.index});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r.first(), Value(c.exp)) << c.stage.number() << "/" << c.index.number_or(-1);
  }
  for (Value stage : {Value(0), Value(17), Value(1.5), Value(), Value(NAN)})
    EXPECT_TRUE(call("provingGround", "expByDifficult", {stage, 2}).empty());
}

}  // namespace
}  // namespace gc
