/*
 * Checks the monster ids and drop rows of "vipbossraid" and "noobboss". Both are looked up by boss
 * number, and numbers outside the known range give an empty result. The shapes differ: a VIP
 * monster is a bare id and a newcomer monster is a list holding one group, while drops are lists
 * of rows in both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"
#include "tests/support/world.h"

namespace gc {
namespace {

using Row = std::vector<double>;
using Rows = std::vector<Row>;

class VipAndNewcomerBosses : public test::RaidTest {
 protected:
  // The one row that VIP boss n pays for the boss itself.
  std::optional<Row> vip_row(double n) {
    auto rows = test::rows(call("vipbossraid", "dropByDifficult", {n, 1}).first());
    // One row is part of the rule, so an answer with more rows counts as a failure instead of
    // having its first row read.
    if (!rows || rows->size() != 1) return std::nullopt;
    return rows->front();
  }
};

TEST_F(VipAndNewcomerBosses, VipMonsterIsABareIdByBossNumber) {
  for (double n = 1; n <= 15; ++n) EXPECT_EQ(call("vipbossraid", "monsterIDs", {n}).first(), Value(200540000 + n));
  for (Value bad : {Value(0), Value(16), Value(-1), Value(1.5), Value("1"), Value()})
    EXPECT_TRUE(call("vipbossraid", "monsterIDs", {bad}).empty()) << static_cast<int>(bad.kind());
}

TEST_F(VipAndNewcomerBosses, VipRowsStartAlikeAndGrowWithTheGrade) {
  // Ids per row, bosses 1 to 15.
  const size_t lengths[] = {10, 11, 11, 11, 11, 14, 14, 14, 14, 15, 15, 15, 15, 15, 15};
  for (int n = 1; n <= 15; ++n) {
    SCOPED_TRACE(n);
    auto row = vip_row(n);
    ASSERT_TRUE(row);
    // The checks below use fixed positions and iterator offsets, so the length must hold first.
    ASSERT_EQ(row->size(), lengths[n - 1]);
    // Together with the next check this puts all five copies at the front and none later in the
    // row.
    EXPECT_EQ(std::count(row->begin(), row->end(), row->front()), 5);  // five copies, each paid
    EXPECT_TRUE(std::all_of(row->begin(), row->begin() + 5, [&](double id) { return id == row->front(); }));
    EXPECT_EQ((*row)[7], 305022);
    // Bosses 1 to 4 have neither of these two ids, 5 to 9 have only 305038, and from 10 on both
    // are present, once each.
    EXPECT_EQ(std::count(row->begin(), row->end(), 305038), n >= 5 ? 1 : 0);
    EXPECT_EQ(std::count(row->begin(), row->end(), 305070), n >= 10 ? 1 : 0);
  }
  EXPECT_EQ(vip_row(1), (Row{305001, 305001, 305001, 305001, 305001, 305002, 305003, 305022, 305023, 305032}));
  EXPECT_EQ(vip_row(15), (Row{305075, 305075, 305075, 305075, 305075, 305076, 305077, 305022, 305078, 305053, 305038,
                              305070, 305071, 305072, 305073}));
  // The same two sets in opposite orders.
  Row seven = *vip_row(7), eight = *vip_row(8);
  // Positions count from 0 here, so these are the tenth and eleventh ids. Rows compare by order,
  // so swapping the two ids would fail.
  EXPECT_EQ(Row(seven.begin() + 9, seven.begin() + 11), (Row{305038, 305039}));
  EXPECT_EQ(Row(eight.begin() + 9, eight.begin() + 11), (Row{305039, 305038}));
}

TEST_F(VipAndNewcomerBosses, VipPaysOnlyTheBossOfAKnownNumber) {
  // The boss number must be known and the monster index must be exactly 1: {1, 2} fails on the
  // index, {16, 1} on the number, and neither 2.5 nor 1.5 is rounded.
  const double cases[][2] = {{1, 2}, {1, 0}, {16, 1}, {0, 1}, {2.5, 1}, {1, 1.5}};
  for (const auto& c : cases)
    EXPECT_TRUE(call("vipbossraid", "dropByDifficult", {c[0], c[1]}).empty()) << c[0] << "," << c[1];
  EXPECT_TRUE(call("vipbossraid", "dropByDifficult", {1}).empty());  // no monster index
}

TEST_F(VipAndNewcomerBosses, RowsAreFreshOnEveryCall) {
  Value a = call("vipbossraid", "dropByDifficult", {3, 1}).first();
  // Writes into the inner row, so the test also fails if only the outer list is new and the rows
  // are shared.
  a.get(1).set(1, 0);
  EXPECT_EQ(vip_row(3)->front(), 305007);
  Value b = call("noobboss", "dropByDifficult", {1}).first();
  b.get(1).set(1, 0);
  EXPECT_EQ(test::rows(call("noobboss", "dropByDifficult", {1}).first())->front().front(), 320037);
}

TEST_F(VipAndNewcomerBosses, NewcomerMonsterIsOneSpawnGroup) {
  for (int k = 1; k <= 4; ++k) {
    auto groups = test::rows(call("noobboss", "monsterIDs", {k}).first());
    EXPECT_EQ(groups, (Rows{{200570000.0 + k}})) << k;
  }
  for (Value bad : {Value(0), Value(5), Value(2.5), Value()})
    EXPECT_TRUE(call("noobboss", "monsterIDs", {bad}).empty());
}

TEST_F(VipAndNewcomerBosses, NewcomerDropsByRank) {
  // A boss's rows share their first two ids. Rank 1 adds 320039, rank 2 adds 320040, and rank 3
  // adds nothing.
  const Rows by_boss[] = {
      {{320037, 320038, 320039}, {320037, 320038, 320040}, {320037, 320038}},
      {{320041, 320042, 320039}, {320041, 320042, 320040}, {320041, 320042}},
      {{320043, 320044, 320039}, {320043, 320044, 320040}, {320043, 320044}},
      {{320045, 320046, 320039}, {320045, 320046, 320040}, {320045, 320046}},
  };
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(test::rows(call("noobboss", "dropByDifficult", {k}).first()), by_boss[k - 1]) << k;  // ranks 1, 2, 3
  for (Value bad : {Value(0), Value(5), Value(1.5), Value()})
    EXPECT_TRUE(call("noobboss", "dropByDifficult", {bad}).empty());
}

}  // namespace
}  // namespace gc
