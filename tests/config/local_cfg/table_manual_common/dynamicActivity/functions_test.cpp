#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/config/local_cfg/table_manual_common/dynamicActivity/support.h"

namespace gc {
namespace {

using test::DynamicActivity;

const double inf = std::numeric_limits<double>::infinity();

TEST_F(DynamicActivity, OrderFunGivesTheFirstBandHoldingTheRankElseTheLastTier) {
  struct Case {
    double id;
    double rank;
    double tier;
  } cases[] = {
      // six bands: 1, 2-3, 4-6, 7-10, 11-20, 21 and beyond
      {8, 1, 1},
      {8, 2, 2},
      {8, 3, 2},
      {8, 4, 3},
      {8, 5, 3},
      {8, 6, 3},
      {8, 7, 4},
      {8, 10, 4},
      {8, 11, 5},
      {8, 20, 5},
      {8, 21, 6},
      {8, 5000, 6},
      {8, inf, 6},
      {8, 0, 6},
      {8, -3, 6},
      {8, NAN, 6},
      // four bands: 1, 2-3, 4-10, 11-50; every rank beyond 50 falls back to tier 4
      {3006, 1, 1},
      {3006, 3, 2},
      {3006, 4, 3},
      {3006, 10, 3},
      {3006, 11, 4},
      {3006, 50, 4},
      {3006, 51, 4},
      {3006, 1e9, 4},
      {3006, 0, 4},
      {3006, -1, 4},
  };
  for (const auto& c : cases) {
    Values r = server(c.id).get("orderFun")(c.rank);
    ASSERT_EQ(r.size(), 1u) << c.id << " rank " << c.rank;
    EXPECT_EQ(r.first(), Value(c.tier)) << c.id << " rank " << c.rank;
  }
  // Each entry's function holds its own bands.
  EXPECT_NE(server(8).get("orderFun").identity(), server(3006).get("orderFun").identity());
  // Something that is no rank has no tier.
  for (Value bad : {Value(), Value("5"), Value(true), Table::make()})
    EXPECT_TRUE(server(8).get("orderFun")(bad).empty()) << static_cast<int>(bad.kind());
}

TEST_F(DynamicActivity, SiegeLifeCoefficientInTheWrittenOrder) {
  Value g = w.standin().root();
  Value rate_fun = server(49).get("monsterAttrRateFun");
  auto rate = [&](double world_level, double logged_in) {
    g.set("m_worldMaxLevel", world_level);
    g.set("m_lastLoginCount", logged_in);
    Value t = rate_fun().first();
    EXPECT_EQ(t.table() ? t.table()->size() : 0, 1u);  // maxhp_base alone
    return t.get(valueIDList::maxhp_base).number_or(NAN);
  };
  EXPECT_EQ(rate(219, 100), 0);
  EXPECT_EQ(rate(0, 6), 0);
  EXPECT_EQ(rate(220, 6), 0);   // 220 takes the formula
  EXPECT_EQ(rate(220, 2), 0);   // fewer than 6 count as 6
  EXPECT_EQ(rate(220, 16), 1);  // ((1 + 1) + 0) - 1
  EXPECT_EQ(rate(420, 56), 5.3);
  // 1 + 0.3 - 1 is not 0.3 in doubles: the sum is taken as written, not simplified.
  EXPECT_EQ(rate(420, 6), 0.30000000000000004);
  EXPECT_NE(rate(420, 6), 0.1 * (6 - 6) + 0.0015 * (420 - 220));
  EXPECT_EQ(rate(220, 7), 0.10000000000000009);  // one player more: about 0.1
  EXPECT_DOUBLE_EQ(rate(300, 9), 0.3 + 0.12);

  // Read when called; a world without the numbers gives nothing rather than a rate.
  for (Value bad : {Value(), Value("420"), Value(NAN), Value(inf)}) {
    g.set("m_worldMaxLevel", bad);
    g.set("m_lastLoginCount", 10);
    EXPECT_TRUE(rate_fun().empty());
  }
  g.set("m_worldMaxLevel", 420);
  g.set("m_lastLoginCount", Value());
  EXPECT_TRUE(rate_fun().empty());
  // Both sieges carry the same rule.
  g.set("m_lastLoginCount", 56);
  EXPECT_TRUE(deep_equal(server(51).get("monsterAttrRateFun")().first(), rate_fun().first()));
}

}  // namespace
}  // namespace gc
