/*
 * Checks the drops, experience and monster ids of yinbi and wanmobaoku, which are looked up by
 * difficulty or index and, for some kinds, a boss number. rows_of and number_of turn a result into
 * an optional, so that paid and unpaid cases go through the same comparison. Expected rows are
 * built with repeat and join.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/bind.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

using Row = std::vector<double>;
using Rows = std::vector<Row>;

class TreasureCaves : public test::RaidTest {};

// What a call gave: nothing, or its rows / its number.
std::optional<Rows> rows_of(const Values& v) { return v.empty() ? std::nullopt : test::rows(v.first()); }
// A value that is not a number also reads as nullopt, so a list returned in place of a bare id
// fails against the expected id.
std::optional<double> number_of(const Values& v) {
  return v.empty() || !v.first().is_number() ? std::nullopt : std::optional<double>(v.first().number());
}

Row repeat(double id, int n) { return Row(static_cast<std::size_t>(n), id); }
Row join(std::initializer_list<Row> parts) {
  Row out;
  for (const Row& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Each difficulty has two ids of its own, given 3 and 6 times in one row of 9. The lookup is
// exact, so 1.5 is not rounded to a neighbour.
TEST_F(TreasureCaves, SilverCaveByDifficulty) {
  struct Case {
    double difficult;
    std::optional<Rows> rows;  // one row
    std::optional<double> exp, monster;
  } cases[] = {
      {1, Rows{join({repeat(11401, 3), repeat(11402, 6)})}, 27, 243010001},
      {2, Rows{join({repeat(11403, 3), repeat(11404, 6)})}, 31, 243010002},
      {3, Rows{join({repeat(11405, 3), repeat(11406, 6)})}, 34, 243010003},
      {0, std::nullopt, std::nullopt, std::nullopt},
      {4, std::nullopt, std::nullopt, std::nullopt},
      {1.5, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.difficult);
    EXPECT_EQ(rows_of(call("yinbi", "dropByDifficult", {c.difficult})), c.rows);
    EXPECT_EQ(number_of(call("yinbi", "expByDifficult", {c.difficult})), c.exp);
    EXPECT_EQ(number_of(call("yinbi", "monsterIDs", {c.difficult})), c.monster);  // a bare id, not a list
  }
}

// The ids follow 241010000 + 1000 × index + boss, so index 2 with boss 7 gives 241012007. Index
// runs from 1 to 3 and boss from 1 to 9; a value outside, a fraction or a missing boss gives
// nothing.
TEST_F(TreasureCaves, DemonHordeCaveMonstersByIndexAndBoss) {
  struct Case {
    Value index, boss;
    std::optional<double> monster;
  } cases[] = {
      {1, 1, 241011001},      {1, 9, 241011009},          {2, 7, 241012007},    {3, 9, 241013009},
      {3, 10, std::nullopt},  {0, 1, std::nullopt},       {4, 1, std::nullopt}, {2, 0, std::nullopt},
      {2, 2.5, std::nullopt}, {2, Value(), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(number_of(call("wanmobaoku", "monsterIDs", {c.index, c.boss})), c.monster);
  }
}

TEST_F(TreasureCaves, DemonHordeCaveDropsAndExperienceByDifficulty) {
  // {11412} is a row holding that one id, not a row of that length. The same half comes twice: 2 +
  // 1 + 2 + 1 = 6 entries here, 10 in d2 and 14 in d3.
  const Row d1 = join({repeat(11411, 2), {11412}, repeat(11411, 2), {11412}});
  const Row d2 = join({repeat(11411, 4), {11412}, repeat(11411, 4), {11412}});
  const Row d3 = join({repeat(11411, 6), {11412}, repeat(11411, 6), {11412}});
  ASSERT_EQ(d3.size(), 14u);
  const Row* by_difficulty[] = {&d1, &d2, &d3};
  for (int d = 1; d <= 3; ++d)
    for (int b = 1; b <= 9; ++b)
      EXPECT_EQ(test::rows(call("wanmobaoku", "dropByDifficult", {d, b}).first()), Rows{*by_difficulty[d - 1]})
          << d << " " << b;
  for (auto [d, b] : {std::pair{3, 10}, {4, 1}, {0, 1}, {3, 0}})
    EXPECT_TRUE(call("wanmobaoku", "dropByDifficult", {d, b}).empty()) << d << " " << b;
  EXPECT_TRUE(call("wanmobaoku", "dropByDifficult", {3}).empty());  // no boss number

  // Experience depends on the difficulty alone, so no boss number is passed.
  const std::pair<double, std::optional<double>> exp[] = {
      {1, 56}, {2, 88}, {3, 108}, {0, std::nullopt}, {4, std::nullopt}};
  for (const auto& [d, e] : exp) EXPECT_EQ(number_of(call("wanmobaoku", "expByDifficult", {d})), e) << d;
}

}  // namespace
}  // namespace gc
