#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "config/local_cfg/table_manual_common/raidformulas.h"
#include "runtime/enums.h"
#include "standin/vip.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

using Rows = std::vector<std::vector<double>>;
constexpr int kVipDrop = g_macro::NEW_VIP_RIGHT::moLongMiBaoDrop;

class SealingAndDivineBeast : public test::RaidTest {
 protected:
  // Only the level and the roles vary between tests; the two arguments in between stay fixed at 1
  // and 100.
  Values seal(std::string_view key, Value level, Value roles) {
    return call(key, "dropByDifficult", {level, 1, 100, roles});
  }
  // A role holding the VIP extra row `row` (or no right for nil).
  Value role(double id, Value row = Value()) {
    Value r = w.standin().make_role(100, id);
    // False is not nil, so role(id, false) stores a right whose answer is false, while leaving out
    // the row stores no right.
    if (!row.is_nil()) {
      EXPECT_TRUE(rt::vip::set_right(r, kVipDrop, row));
    }
    return r;
  }
};

std::vector<double> sealing_row(int copies, bool rare) {
  // Parentheses choose the constructor that takes a count and a value; braces would mean a list of
  // two numbers. With 3 copies and rare set, the row is 214001 three times, then 214002 and
  // 214003.
  std::vector<double> row(static_cast<std::size_t>(copies), 214001);
  row.push_back(214002);
  if (rare) row.push_back(214003);
  return row;
}

TEST_F(SealingAndDivineBeast, SealingRowByLevel) {
  // Indexed by level - 1. The last step is 2, so level 7 has 10 copies and level + 2 does not hold
  // for it.
  const int copies[] = {3, 4, 5, 6, 7, 8, 10};
  for (int level = 1; level <= 7; ++level) {
    for (bool rare : {false, true}) {
      const char* key = rare ? "xiyou_xiangyaofumo" : "xiangyaofumo";
      Values r = seal(key, level, list(role(1001)));
      ASSERT_EQ(r.size(), 1u) << key << " " << level;
      EXPECT_EQ(r.first().table()->size(), 1u);
      EXPECT_EQ(test::rows(r.first()), (Rows{sealing_row(copies[level - 1], rare)})) << key << " " << level;
    }
  }
}

TEST_F(SealingAndDivineBeast, EntitledRolesGetTheirVipRowUnderTheirId) {
  Value extra = list(5001, 5001, 5002);
  Value roles = list(role(1001), role(1002, extra));
  roles.set("more", role(1003, list(6001)));  // roles are walked in full, not 1..n
  for (auto [key, rare] : {std::pair{"xiangyaofumo", false}, {"xiyou_xiangyaofumo", true}}) {
    Value r = seal(key, 1, roles).first();
    ASSERT_TRUE(r.is_table());
    // The three members are key 1 and the ids 1002 and 1003. Role 1001 has no right and so adds no
    // key.
    EXPECT_EQ(r.table()->size(), 3u) << key;
    EXPECT_EQ(test::numbers(r.get(1)), sealing_row(3, rare));    // position 1 stays the shared row
    EXPECT_EQ(r.get(1002).identity(), extra.identity()) << key;  // exactly what the right answered
    EXPECT_EQ(test::numbers(r.get(1003)), (std::vector<double>{6001}));
    EXPECT_TRUE(r.get(1001).is_nil());
  }
}

TEST_F(SealingAndDivineBeast, OnlyEntitledRolesAreAskedTheirId) {
  // One role without the right, one with a row and one whose right answers false. All three are
  // asked for the right, but only 1002 is asked for its id.
  Value roles = list(role(1001), role(1002, list(5001)), role(1003, false));
  // Cleared after the roles are built, so the log holds only what the drop call causes.
  w.standin().clear_calls();
  Value r = seal("xiangyaofumo", 7, roles).first();
  std::vector<std::string> names;
  for (const auto& c : w.standin().calls()) {
    names.push_back(c.name);
    if (c.name == "m_newVip:getVipOneRights") {
      EXPECT_EQ(c.args[0], Value(kVipDrop));
    }
  }
  // Sorted because the roles may be walked in any order; only the number of calls of each name
  // matters.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"m_newVip:getVipOneRights", "m_newVip:getVipOneRights",
                                             "m_newVip:getVipOneRights", "role:id"}));
  EXPECT_EQ(r.table()->size(), 2u);  // a right answered false is no right
}

TEST_F(SealingAndDivineBeast, LevelOutsideTheMapGivesNothingAndAsksNoOne) {
  // The role is entitled, so if roles were looked at before the level was rejected, the log below
  // would not be empty.
  Value roles = list(role(1002, list(5001)));
  w.standin().clear_calls();
  for (Value level : {Value(0), Value(8), Value(1.5), Value(-1), Value(NAN), Value(), Value("1")})
    EXPECT_TRUE(seal("xiangyaofumo", level, roles).empty());
  EXPECT_TRUE(w.standin().calls().empty());
}

TEST_F(SealingAndDivineBeast, TheSharedRowIsNeverReplaced) {
  // A role whose id would fall on the shared row, or is no key at all, keeps no extra row.
  Value keyless = rec({{"m_newVip", role(0, list(5001)).get("m_newVip")}});
  // Also mixes in a number and an empty table, which must be passed over without stopping the
  // walk: role 1002 comes last and still gets its row.
  Value roles = list(role(1, list(5001)), keyless, 42, Table::make(), role(1002, list(5002)));
  w.env().log().clear();
  // Without a usable role list the shared row is still paid; level 2 has 4 copies.
  for (Value awardRoles : {roles, Value(), Value(7)}) {
    Value r = seal("xiangyaofumo", 2, awardRoles).first();
    EXPECT_EQ(test::numbers(r.get(1)), sealing_row(4, false));
  }
  EXPECT_EQ(seal("xiangyaofumo", 2, roles).first().table()->size(), 2u);  // the row and role 1002's
  EXPECT_FALSE(w.env().log().entries().empty());
}

// The runtime reads each extra row by role id and pays key 1 to every rewarded role, so an entitled
// role with id 1 keeps the shared row intact (whatever the walk order), loses only its own extra row,
// and the loss is logged under the entry's key; a role of id 1 without the right is no loss at all.
TEST_F(SealingAndDivineBeast, AnEntitledRoleOfId1LeavesTheSharedRowToEveryone) {
  for (auto [key, rare] : {std::pair{"xiangyaofumo", false}, {"xiyou_xiangyaofumo", true}}) {
    SCOPED_TRACE(key);
    Value kept = list(5002);
    Value roles = list(role(2, kept), role(1003), role(1, list(5001, 5001)));
    w.env().log().clear();
    Value r = seal(key, 5, roles).first();
    // The kept role has id 2 so that the keys form the sequence 1 and 2; test::rows gives nothing
    // for a table with gaps or other keys. Role 1003 has no right and adds no row.
    EXPECT_EQ(test::rows(r), (Rows{sealing_row(7, rare), {5002}}));  // keys 1 and 2 only
    EXPECT_EQ(r.get(2).identity(), kept.identity());
    ASSERT_EQ(w.env().log().entries().size(), 1u);
    // Searching from position 0 makes this a test of the prefix. It matters because one key ends
    // with the other, so a plain search would accept the wrong entry.
    EXPECT_EQ(w.env().log().entries()[0].rfind(std::string(key) + ":", 0), 0u) << w.env().log().entries()[0];

    // Cleared again so that the empty log below speaks for the second call only.
    w.env().log().clear();
    EXPECT_EQ(test::rows(seal(key, 5, list(role(1), role(2, kept))).first()), (Rows{sealing_row(7, rare), {5002}}));
    EXPECT_TRUE(w.env().log().entries().empty());
  }
}

TEST_F(SealingAndDivineBeast, VipRowsStayInTheirCall) {
  Value first = seal("xiangyaofumo", 3, list(role(1002, list(5001)))).first();
  Value second = seal("xiangyaofumo", 3, list(role(1003))).first();
  // Compares identities, not contents: both calls must build their own result and, below, their
  // own shared row, even though the level is the same.
  EXPECT_NE(first.identity(), second.identity());
  EXPECT_EQ(second.table()->size(), 1u);
  EXPECT_NE(first.get(1).identity(), second.get(1).identity());
}

TEST_F(SealingAndDivineBeast, BeastScalesByTheLongSetAndTheCount) {
  // Life is the band's coefficient / 20 * count, written in that order to match the rounding of
  // doubles: level 400 with 10 gives 9.6 / 20 * 10 = 4.8. The other members do not depend on the
  // count.
  struct Case {
    double level, count;
    test::BandValues band;
  } cases[] = {
      {210, 20, {210, 1.0 / 20 * 20, 1, 1, 0.76}},
      {210, 0, {210, 1.0 / 20, 1, 1, 0.76}},  // a count of 0 or less counts as 1
      {210, -3, {210, 1.0 / 20, 1, 1, 0.76}},
      {0, 1, {0, 0.01 / 20, 0.01, 0.02, 0.01}},
      {45, 2, {45, 0.1 / 20 * 2, 0.08, 0.1, 0.02}},
      {400, 10, {400, 9.6 / 20 * 10, 7.66, 7.38, 7.43}},
      {879, 1, {879, 66.1 / 20, 49.87, 45.8, 48.95}},
      {880, 1, {880, 70.07 / 20, 52.86, 48.55, 51.89}},
      {5000, 20, {5000, 70.07 / 20 * 20, 52.86, 48.55, 51.89}},  // band 45, never 46
      {-1e12, 1, {-1e12, 0.01 / 20, 0.01, 0.02, 0.01}},
      {45, 2.5, {45, 0.1 / 20 * 2.5, 0.08, 0.1, 0.02}},  // the count as given, never cut to a whole one
      {45, 1e300, {45, 0.1 / 20 * 1e300, 0.08, 0.1, 0.02}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " count " + std::to_string(c.count));
    test::expect_band(call("factionGrowBoss", "floorFormulas", {c.level, c.count}).first(), c.band);
  }
  EXPECT_TRUE(call("factionGrowBoss", "floorFormulas", {NAN, 1}).empty());
  EXPECT_TRUE(call("factionGrowBoss", "floorFormulas", {100}).empty());
}

// The tier-1 to tier-5 rows of difficulty band k (1-3) as the rules give them.
Rows tier_rows(int k) {
  // First id of the band's own block: 304001, 304011 and 304021 for k = 1, 2 and 3.
  const double b = 304001 + 10 * (k - 1);
  // Builds the part common to all tiers: the tier's own id, two of b, five of b + 1, three of b +
  // 2, and b3 copies of b + 3. The repeats are real entries of the row.
  auto head = [b](double first, int b3) {
    std::vector<double> row{first, b, b, b + 1, b + 1, b + 1, b + 1, b + 1, b + 2, b + 2, b + 2};
    row.insert(row.end(), static_cast<std::size_t>(b3), b + 3);
    return row;
  };
  // The last id of tiers 1 and 2, chosen by band.
  const double extra12[] = {304201, 304202, 304204};
  Rows rows = {head(304301, 2), head(304302, 2), head(304303, 2), head(304304, 3), head(304305, 3)};
  rows[0].insert(rows[0].end(), {b + 4, b + 5, extra12[k - 1]});
  rows[1].insert(rows[1].end(), {b + 4, b + 6, extra12[k - 1]});
  rows[2].insert(rows[2].end(), {b + 4, b + 7});
  rows[3].push_back(b + 8);
  rows[4].push_back(b + 4);
  // Band 1 gets none of these additions. They must come after the inserts above, because rows are
  // compared position by position.
  if (k == 2) rows[2].push_back(304203);
  if (k == 3) {
    rows[2].push_back(304205);
    rows[3].push_back(304205);
    rows[4].push_back(304206);
  }
  return rows;
}

TEST_F(SealingAndDivineBeast, BeastDropsByTheGuildsHighestLevel) {
  // Pins the helper to a row written out in full, so a mistake in tier_rows cannot hide behind the
  // comparisons below.
  EXPECT_EQ(tier_rows(1)[0], (std::vector<double>{304301, 304001, 304001, 304002, 304002, 304002, 304002, 304002,
                                                  304003, 304003, 304003, 304004, 304004, 304005, 304006, 304201}));
  struct Case {
    // Levels on both sides of each edge: 240 is the last of band 1 and 241 the first of band 2,
    // then 270 and 271 for band 3.
    double level;
    int band;
  } cases[] = {{1, 1}, {240, 1}, {241, 2}, {270, 2}, {271, 3}, {295, 3}};
  for (const auto& c : cases) {
    Values r = call("factionGrowBoss", "dropByDifficult", {c.level, 1});
    ASSERT_EQ(r.size(), 1u) << c.level;
    EXPECT_EQ(test::rows(r.first()), tier_rows(c.band)) << c.level;
  }
  // Above 295 further bands of the same form, the top one open: every guild level is paid.
  for (double level : {296.0, 400.0, 1e6}) {
    auto rows = test::rows(call("factionGrowBoss", "dropByDifficult", {level, 1}).first());
    ASSERT_TRUE(rows) << level;
    ASSERT_EQ(rows->size(), 5u);
    // The leading id depends on the tier alone, so it stays 304301 to 304305 in the higher bands
    // while the rest of the rows differ from band 3.
    for (int tier = 1; tier <= 5; ++tier) EXPECT_EQ((*rows)[tier - 1].front(), 304300 + tier);
    EXPECT_NE(*rows, tier_rows(3));
  }
  // Level 240.5 lies between two paid levels and still gives nothing: fractions are not rounded
  // into a band.
  for (Value level : {Value(0), Value(-1), Value(240.5), Value(NAN), Value()})
    EXPECT_TRUE(call("factionGrowBoss", "dropByDifficult", {level, 1}).empty());
}

TEST_F(SealingAndDivineBeast, BeastRewardTierByDamageRank) {
  // Tiers cover rank 1, ranks 2 to 3, 4 to 6, 7 to 15, and 16 upward without an end, so even
  // infinity gives tier 5.
  const std::pair<double, double> cases[] = {
      {1, 1}, {2, 2},  {3, 2},  {4, 3},     {6, 3},
      {7, 4}, {15, 4}, {16, 5}, {10000, 5}, {std::numeric_limits<double>::infinity(), 5}};
  for (auto [rank, tier] : cases)
    EXPECT_EQ(call("factionGrowBoss", "dropOrderFunction", {rank}).first(), Value(tier)) << rank;
  for (Value rank : {Value(0), Value(-1), Value(0.5), Value(NAN), Value()})  // no fallback tier
    EXPECT_TRUE(call("factionGrowBoss", "dropOrderFunction", {rank}).empty());
}

TEST_F(SealingAndDivineBeast, BeastExperienceAndActivityPoints) {
  // Both results fit 30 * level + 168: 300 gives 9000 + 168 = 9168. The second argument can be
  // left out.
  EXPECT_EQ(call("factionGrowBoss", "expByDifficult", {300, 1}).first(), Value(9168));
  EXPECT_EQ(call("factionGrowBoss", "expByDifficult", {0}).first(), Value(168));
  EXPECT_TRUE(call("factionGrowBoss", "expByDifficult", {"300"}).empty());
  // Unlike the experience, the points ignore the level, so a nil or a string still gives 500.
  for (Value level : {Value(1), Value(300), Value(), Value("x")})
    EXPECT_EQ(call("factionGrowBoss", "huoyueByDifficult", {level, 2}).first(), Value(500));
}

}  // namespace
}  // namespace gc
